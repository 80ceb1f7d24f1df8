// "MQ_C.mq", the MQ words of the society manager: loaded as the script page
// asks for them, then every loaded word and one past them read back.
#include "DecoderFamily.h"
#include "FilesWorld.h"
#include "FuzzInstall.h"

#include "game/manager/FZkGameMgr.h"
#include "society/FXqSocietyMgr.h"

#include <cstring>

namespace MQWordsDecoderLocal
{
volatile size_t GSink;

void DecodeMQWords(const uint8_t* Data, size_t Size)
{
    ZkFuzz::WriteInstallFile("Data/MQ_C.mq", Data, Size);
    FXqSocietyMgr* Society = ZkFuzz::FilesWorld().GetMgr()->m_FXqSocietyMgr;
    Society->LoadMQAccount();
    for (INT i = -1; i <= Society->GetMQWordCount(); i++)
        GSink = std::strlen(Society->GetMQWord(i));
}

ZK_FUZZ_DECODER(files, "MQ_C.mq", DecodeMQWords)
} // namespace MQWordsDecoderLocal
