// The game's part of the engine object's frame, the game clock, and the
// condition the game puts on a client travel.
#include "GameEngine.h"

#include "Client.h"
#include "Controller.h"
#include "data/ZKNet.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/FZkGameMgr.h"
#include "game/login/FZkRoleLobby.h"
#include "world/CI_ZkSceneMgr.h"
#include "widen/TTFontInterface.h"

namespace
{
// Real milliseconds in one game minute.
const INT MillisPerGameMinute = 60;
} // namespace

void UGameEngine::GameTick(FLOAT DeltaSeconds)
{
    guard(UGameEngine::GameTick);
    if (ZKNet)
        ZKNet->Tick(DeltaSeconds);
    if (GZkGameMgr)
        GZkGameMgr->Tick(DeltaSeconds);
    AdvanceGameClock(DeltaSeconds);

    // Over the user interface nothing in the world is picked.
    if (GGUIController && GGUIController->eventCheckUI())
        ClearHitActor(DeltaSeconds);
    else
        UpdateHitActor(DeltaSeconds);

    if (GTTFontInterface)
        GTTFontInterface->Tick(DeltaSeconds);
    unguard;
}

void UGameEngine::AdvanceGameClock(FLOAT DeltaSeconds)
{
    // The fraction of a millisecond is dropped every frame, as the original
    // does.
    ClockMillis = static_cast<INT>(ClockMillis + DeltaSeconds * 1000.0f);
    bool bMinutePassed = false;
    while (ClockMillis >= MillisPerGameMinute)
    {
        ClockMillis -= MillisPerGameMinute;
        ClockMinute++;
        bMinutePassed = true;
    }
    if (!bMinutePassed)
        return;
    while (ClockMinute >= 60)
    {
        ClockMinute -= 60;
        ClockHour++;
    }
    while (ClockHour >= 24)
        ClockHour -= 24;
    // The level's light follows the clock minute by minute.
    if (GZkGameMgr && GZkGameMgr->m_CI_ZkSceneMgr)
        GZkGameMgr->m_CI_ZkSceneMgr->OnGameMinute(ClockHour, ClockMinute);
}

UBOOL UGameEngine::GameClientTravel()
{
    guard(UGameEngine::GameClientTravel);
    // Without a player controller there is no fade to wait for.
    UViewport* Viewport = Client && Client->Viewports.Num() ? Client->Viewports(0) : nullptr;
    const APlayerController* Controller = Viewport ? Viewport->Actor : nullptr;
    if (Controller)
    {
        const FLOAT Fade = Controller->ScreenFade;
        const bool bFading = Fade != 0.0f && Fade != 1.0f;
        if (bFading && ZKNet && ZKNet->GetConnectState() == UZKNet::CONNECT_Connected)
            return 0;
    }
    if (GZkGameMgr && GZkGameMgr->m_FZkRoleLobby)
        GZkGameMgr->m_FZkRoleLobby->RemoveLobbyRole(0);
    return 1;
    unguard;
}
