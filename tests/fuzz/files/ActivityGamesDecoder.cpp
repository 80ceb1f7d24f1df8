// The activity games' messages as the server sends them in a row: the
// first byte picks the game, then each record is a kind (even: a stage,
// odd: an action), a stage number or action code, a length and that many
// bytes of data; the game's timers run between the records, and the
// same-block page's search and fall run at the end.
#include "DecoderFamily.h"
#include "FilesWorld.h"

#include "data/MessagePacket.h"
#include "game/manager/FZkGameMgr.h"
#include "society/activity/FTzActivity.h"

#include <algorithm>
#include <memory>

namespace ActivityGamesDecoderLocal
{
const WORD Games[] = {5, 9, 10, 35, 41, 81, 91, 201};

std::string Le(unsigned V, int Width)
{
    std::string S;
    for (int i = 0; i < Width; i++)
        S += static_cast<char>((V >> (8 * i)) & 0xFF);
    return S;
}

void DecodeActivityGames(const uint8_t* Data, size_t Size)
{
    FTzActivity* Act = ZkFuzz::FilesWorld().GetMgr()->m_FTzActivity;
    if (Size == 0 || !Act)
        return;
    const WORD ID = Games[Data[0] % (sizeof(Games) / sizeof(Games[0]))];
    auto Packet = std::make_unique<FSMessagePacket>();
    Act->Clear();
    Packet->Clear();
    const std::string Start = Le(ID, 2) + Le(3, 1);
    Packet->Add(Start.data(), static_cast<int>(Start.size()));
    Act->Stage(*Packet);
    for (size_t At = 1; At + 3 <= Size;)
    {
        const bool bStage = (Data[At] & 1) == 0;
        const BYTE Code = Data[At + 1];
        const size_t Length = std::min<size_t>(Data[At + 2], Size - At - 3);
        const std::string Head = bStage ? Le(ID, 2) + Le(Code, 1) : Le(ID, 2) + Le(0, 4) + Le(Code, 2);
        Packet->Clear();
        Packet->Add(Head.data(), static_cast<int>(Head.size()));
        Packet->Add(reinterpret_cast<const char*>(Data + At + 3), static_cast<int>(Length));
        if (bStage)
            Act->Stage(*Packet);
        else
            Act->beAttack(*Packet);
        Act->Tick(0.3f);
        At += 3 + Length;
    }
    for (BYTE X : {0, 5, 9, 10})
        Act->findSameBlock(X, static_cast<BYTE>(9 - X % 10), 0);
    Act->cancelSameBlock();
    Act->Clear();
}

ZK_FUZZ_DECODER(files, "ActivityGames", DecodeActivityGames)
} // namespace ActivityGamesDecoderLocal
