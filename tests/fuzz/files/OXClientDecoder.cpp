// "OXClient.dat", the OX quiz's questions: loaded again into the world's
// activity manager, then every question's category, text and author and
// every category title read back, one past each end included.
#include "DecoderFamily.h"
#include "FilesWorld.h"
#include "FuzzInstall.h"

#include "game/manager/FZkGameMgr.h"
#include "society/activity/FTzActivity.h"

namespace OXClientDecoderLocal
{
volatile size_t GSink;

void DecodeOXClient(const uint8_t* Data, size_t Size)
{
    ZkFuzz::WriteInstallFile("Data/OXClient.dat", Data, Size);
    FTzActivity& Act = *ZkFuzz::FilesWorld().GetMgr()->m_FTzActivity;
    Act.ClearOXKind();
    Act.ClearOXTitle();
    Act.LoadOXWordsData();
    for (INT Q = -1; Q <= Act.OXCount; Q++)
    {
        GSink = Act.GetOXKindIdx(Q);
        GSink = appStrlen(Act.GetOXQuestion(Q)) + appStrlen(Act.GetOXAuthor(Q));
    }
    for (INT Kind = -1; Kind <= FTzActivity::OXKinds; Kind++)
        GSink = appStrlen(Act.GetOXTitleByKindIdx(Kind));
}

ZK_FUZZ_DECODER(files, "OXClient.dat", DecodeOXClient)
} // namespace OXClientDecoderLocal
