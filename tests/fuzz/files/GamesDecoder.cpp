// The activity games' outside bytes: the question list "XQ_QA_C.dat", read
// as the question page loads it, and the picture-matching game's messages,
// which the activity hands on whole (a board, then an action result).
#include "DecoderFamily.h"
#include "FilesWorld.h"
#include "UiDataInstall.h"

#include "data/MessagePacket.h"
#include "society/games/FXqConGameMgr.h"
#include "society/games/FXqQAGameMgr.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace GamesDecoderLocal
{
volatile unsigned GSink;

void DecodeQAWords(const uint8_t* Bytes, size_t Size)
{
    ZkFuzz::InstallData("XQ_QA_C.dat", Bytes, Size);
    FXqQAGameMgr& QA = *ZkFuzz::FilesWorld().GetMgr()->m_FXqQAGameMgr;
    QA.LoadQAWords();
    for (WORD Number : {0, 1, 255, 65535})
    {
        QA.SetQAGameQusNo(Number);
        if (const FXQ_QAWords* Words = QA.GetQAData())
            GSink = Words->Question[0];
    }
    QA.QAGameExit();
}

// The first byte splits the input: the board's payload, then the action's.
void DecodeConGame(const uint8_t* Bytes, size_t Size)
{
    if (Size == 0)
        return;
    const size_t Split = std::min<size_t>(Bytes[0], Size - 1);
    auto Packet = std::make_unique<FSMessagePacket>();
    FXqConGameMgr Game;
    Packet->Add(reinterpret_cast<const char*>(Bytes + 1), static_cast<int>(Split));
    Game.Rcv171_6_GetMapDataFromServer(*Packet);
    Packet->Clear();
    Packet->Add(reinterpret_cast<const char*>(Bytes + 1 + Split), static_cast<int>(Size - 1 - Split));
    Game.Rcv171_5_GetActionResult(*Packet);
    Game.DeleteOnePairHint();
    for (INT i = 0; i < Game.GetAutoSearchDataCount(); i++)
        GSink = Game.GetAutoSearchData(i)->EndX;
}

ZK_FUZZ_DECODER(files, "XQ_QA_C.dat", DecodeQAWords)
ZK_FUZZ_DECODER(files, "ConGame171", DecodeConGame)
} // namespace GamesDecoderLocal
