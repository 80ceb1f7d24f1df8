// The model's small members: the state line, the cross-server battle flags,
// the experience logs, the next free skill-bar place and the item shop's
// door.
#include "ui/FZkGUIDataMgr.h"

#include "Engine.h"
#include "GameEngine.h"
#include "combat/FZkFightMgr.h"
#include "data/ZKNet.h"
#include "events/FZkEventMgr.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/FWTreasureMgr.h"
#include "ui/PageParts.h"
#include "ui/UiRequests.h"

#include <cstring>

namespace
{
// The NPCs of the battle flags, three a side.
const DWORD BattleFlagNpcs[FZkGUIDataMgr::SERVER_BATTLE_FLAGS] = {250966, 250967, 250968,
                                                                  250969, 250970, 250971};

// The learned martial arts of the role record: entries 1..255.
constexpr INT MartialEntries = 255;
} // namespace

// The text is stored before the page is told, so a page that reads it during the update finds the
// new one.
void FZkGUIDataMgr::SetSState(FString Text)
{
    guard(FZkGUIDataMgr::SetSState);
    SStateText = Text;
    ZkUi::UpdatePage(TEXT("ZKGUI.ZK_MainMenu"), ZkMainMenuPage::StateText);
    unguard;
}

// Takes no length, so Flags must point to at least sizeof(ServerBattleFlags) bytes. Null keeps the
// flags already held.
void FZkGUIDataMgr::SetServerBattleFlag(const BYTE* Flags)
{
    if (Flags)
        std::memcpy(ServerBattleFlags, Flags, sizeof(ServerBattleFlags));
}

// Finds the flag that the layout entry at Index stands for, by its EventID. The result is the
// flag's place within its side, 0 to 2, or 255 with OutFlag 0 when the entry is no battle flag.
// NPC 250970 is at p = 4, so OutFlag takes ServerBattleFlags[4] and the result is 4 % 3 = 1, the
// same place as 250967 on the other side.
BYTE FZkGUIDataMgr::GetServerBattleFlagIndex(const WORD& Index, BYTE& OutFlag)
{
    guard(FZkGUIDataMgr::GetServerBattleFlagIndex);
    OutFlag = 0;
    const FZkEventMgr* Events = ZkGame::Events();
    if (!Events || Index >= Events->EventNPC->GetLayoutCount())
        return 255;
    const R_NPCLayoutClient* Layout = Events->EventNPC->GetLayoutNPCByIndex(Index);
    if (!Layout)
        return 255;
    for (INT p = 0; p < SERVER_BATTLE_FLAGS; p++)
        if (Layout->EventID == BattleFlagNpcs[p])
        {
            OutFlag = ServerBattleFlags[p];
            return static_cast<BYTE>(p % 3);
        }
    return 255;
    unguard;
}

void FZkGUIDataMgr::ClearExPGet()
{
    ExpGainWindow = 600000;
    ExpGainLog.Empty();
}

// With bAllyExpOn at 0, DelayTimeSet stops calling CheckExpAdd.
void FZkGUIDataMgr::ClearExPGet_Ally()
{
    bAllyExpOn = 0;
    AllyExpInterval = 0;
    AllyExpValue = 0;
}

void FZkGUIDataMgr::ClearDPlotPrize()
{
    std::memset(PlotPrize, 0, sizeof(PlotPrize));
}

// Gives the first entry without a martial art, or 0 when there is none, which is why the search
// starts at 1. It ends at the smallest of the role's maximum, 255 and the skill bar's limit. With
// entries 1 and 2 taken and 3 empty, the result is 3.
INT FZkGUIDataMgr::GetNewSklIdx()
{
    guard(FZkGUIDataMgr::GetNewSklIdx);
    const _ZK_RoleDataType* Role = ZkGame::MyRoleData();
    const FZkFightMgr* Fight = ZkGame::Fight();
    if (!Role || !Fight)
        return 0;
    const INT Last = Min<INT>(static_cast<INT>(Fight->GetRoleMaxMartialNum()), MartialEntries);
    for (INT i = 1; i <= Last && i <= ZkGame::SkillBarLimit(); i++)
    {
        if (Role->Learned[i].WogonID == 0)
            return i;
    }
    return 0;
    unguard;
}

// Does not open the shop itself: it stores the type and the purpose, then sends the question about
// the trade lock.
void FZkGUIDataMgr::f_OpenTreasure(INT Type)
{
    guard(FZkGUIDataMgr::f_OpenTreasure);
    if (!ZkUi::Present() || !ZkGame::Root())
        return;
    FWTreasureMgr* Shop = ZkGame::Treasure();
    // A closed shop and a missing shop manager both fall through to the notice at the end.
    if (ZkGame::ItemShopOpened() && Shop)
    {
        Shop->SetOpenTreaType(static_cast<BYTE>(Type));
        // The trade lock's state is asked before the shop opens.
        *ZkGame::GoldKeyPurpose() = ZkUiRequest::GoldKeyItemShop;
        if (UZKNet* Net = ZkGame::Net())
            Net->Send_GoldKeyCommand(ZkUiRequest::GoldKeyAsk,
                                     reinterpret_cast<const char*>(ZkGame::GoldKeyPurpose()));
        return;
    }
    ZkUi::HudMsg(HUDNoticeColor, 3.f, appBig5ToString("目前商城關閉中！"));
    unguard;
}

void FZkGUIDataMgr::ClearXItemFlag()
{
    bXItemFlags[0] = 0;
    bXItemFlags[1] = 0;
}
