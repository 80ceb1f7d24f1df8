// The sub ids of the arena family (the arena, the battlefield and the devil
// arena), the handlers of the battlefield's lists (NetRcvArenaLists.cpp) and
// of the devil arena (NetRcvArenaDevil.cpp), and what they share. Each
// handler returns false when its fields do not fit the message (then it
// changed nothing).
#pragma once

#include "Core.h"

class FPacketReader;
class FZkGameMgr;

enum class EArenaSub : BYTE
{
    SignUp = 1,
    EntryNotice = 2,
    Roster = 3,
    TopList = 4,
    Value = 5,
    ServerBattleFlag = 6,
    MessageTime = 7,
    FloatingScore = 8,
    BattlefieldByte = 9,
    StrongholdLists = 10,
    StrongholdStates = 11,
    DevilSignUp = 12,
    DevilPage = 13,
    DevilEnd = 14,
    DevilOpening = 15,
};

bool ZkRcvArenaRoster(FZkGameMgr& Mgr, FPacketReader& In);
bool ZkRcvArenaTopList(FZkGameMgr& Mgr, FPacketReader& In);
bool ZkRcvArenaStrongholdLists(FZkGameMgr& Mgr, FPacketReader& In);
bool ZkRcvArenaStrongholdStates(FZkGameMgr& Mgr, FPacketReader& In);
bool ZkRcvDevilArenaSignUp(FZkGameMgr& Mgr, FPacketReader& In);
bool ZkRcvDevilArenaPage(FZkGameMgr& Mgr, FPacketReader& In);
bool ZkRcvDevilArenaEnd(FZkGameMgr& Mgr, FPacketReader& In);
bool ZkRcvDevilArenaOpening(FZkGameMgr& Mgr, FPacketReader& In);

namespace ZkArena
{
// The small map shows the arena's (6) and the devil arena's (7) markers.
inline constexpr const TCHAR* SmallMapPage = TEXT("ZKGUI.ZK_NewSmallMap");
inline constexpr INT SmallMapArena = 6;
inline constexpr INT SmallMapDevilArena = 7;

// A sign-up result's text of a fixed-width Big5 table: a yellow HUD line
// for 5 seconds (results past the table show nothing).
void ShowSignUpLine(const char* Big5Text);
template <INT N> void ShowSignUpText(const char (&Texts)[N][20], BYTE Result)
{
    if (Result < N)
        ShowSignUpLine(Texts[Result]);
}

// An arena number as the pages take it.
FString Decimal(INT Number);
} // namespace ZkArena
