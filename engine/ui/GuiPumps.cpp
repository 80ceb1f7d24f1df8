// The model's two pumps: Tick, once a frame from the game manager, and
// DelayTimeSet, from the GUI package with the time since its last call.
#include "ui/FZkGUIDataMgr.h"

#include "Pawn.h"
#include "combat/FZkFightMgr.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"

namespace
{
bool OwnPawnWalks()
{
    const APawn* Pawn = ZkGame::MyPawn();
    return Pawn && Pawn->bZkMoving;
}

bool InEventScene()
{
    const WORD Scene = ZkGame::SceneNo();
    return Scene >= 6038 && Scene <= 6041;
}
} // namespace

INT FZkGUIDataMgr::Tick(FLOAT DeltaSeconds)
{
    guard(FZkGUIDataMgr::Tick);
    TickEventBar();
    TickReturnScroll(DeltaSeconds);
    TickSystemAsk();
    if (InEventScene())
        bEventSceneFlag = 1;
    TickActivityAreas();
    TickExchangeCards();
    TickLuckyBags();
    if (bContinuousSell)
        SendContinuousSellItem();
    if (bCheckAllEquipPre)
        CheckAllEquipPre(DeltaSeconds);
    if (TTFontHUDTime > 0.f)
    {
        TTFontHUDTime -= DeltaSeconds;
        if (TTFontHUDTime <= 0.f)
            ClearTTFontHUD();
    }
    return 1;
    unguard;
}

// A safe trade or a walk ends the event bar, and the cast bar with it.
void FZkGUIDataMgr::TickEventBar()
{
    if (!bEventBar || (!bSafeTrade && !OwnPawnWalks()))
        return;
    if (ZkGame::Fight())
        ZkGame::Fight()->SetCastBarVisible(false, 0, 0.f, false, ECBT_Kungfu);
    SetEventBar(false);
}

// The question's pages show the time left.
void FZkGUIDataMgr::TickSystemAsk()
{
    if (SystemAskStart == 0.0 || !ZkUi::Present())
        return;
    ZkUi::UpdatePage(TEXT("ZKGUI.XQ_SystemAsk"), 0);
    ZkUi::UpdatePage(TEXT("ZKGUI.XQ_SystemAskTimeInJail"), 0);
}

void FZkGUIDataMgr::DelayTimeSet(FLOAT DeltaSeconds)
{
    guard(FZkGUIDataMgr::DelayTimeSet);
    if (ItemDelay.Running)
        SetItemTime(DeltaSeconds);
    if (ItemDelayII.Running)
        SetItemTimeII(DeltaSeconds);
    if (bPowerUpDelay)
        SetPowerUpTime(DeltaSeconds);
    if (FreshRunning)
        SetFreshTime(DeltaSeconds);
    SetTalkTime(DeltaSeconds);
    if (bEventMusic)
        SetPlayMusicDelta(DeltaSeconds);
    TickCommonCD(DeltaSeconds);
    SetCDTime(DeltaSeconds);
    if (ZkGame::InWorld())
    {
        CheckAutoUseItem(DeltaSeconds);
        CheckAutoUsePet(DeltaSeconds);
        CheckUseWugon(DeltaSeconds);
    }
    if (bAllyExpOn)
        CheckExpAdd(DeltaSeconds);
    if (PkCDMinutes)
        TickPkCD(DeltaSeconds);
    unguard;
}
