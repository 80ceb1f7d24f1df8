// The game manager's frame: the frame limiter, the lobby stages, the
// managers' ticks in their fixed order, the marks that follow their targets
// and the small timers of the own role and the window. Every timer here is a
// value counted by this tick; there are no threads.
#include "game/manager/FZkGameMgr.h"

#include "Client.h"
#include "Emitter.h"
#include "GameEngine.h"
#include "Material.h"
#include "Pawn.h"
#include "combat/FightRequests.h"
#include "data/ZKNet.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/GameManagers.h"
#include "game/manager/GameRequests.h"
#include "game/hooks/AZKDynamicProjector.h"
#include "game/login/LoginConnection.h"
#include "game/manager/ZkGame.h"
#include "pets/PetRequests.h"
#include "roles/RoleRequests.h"
#include "roles/player/FZkPlayer.h"
#include "world/CI_ZKGameMapDataManager.h"

namespace
{
// The frame limiter's period: 50 frames a second.
const FLOAT FramePeriod = 0.02f;
const FLOAT MinFrameSleep = 0.001f;

// Seconds of the timed actions of the own role.
const FLOAT CollectSeconds = 5.f;
const FLOAT SummonSeconds = 3.f;
// Seconds of idling before a random emotion may play.
const FLOAT IdleEmotionSeconds = 8.f;
// Range beyond which the area ring of a martial art is given up.
const FLOAT RangeMarkGiveUp = 1200.f;
// Minimized seconds before the window is restored.
const FLOAT MinimizedRestoreSeconds = 900.f;

// The game's Big5 texts as engine texts.
FString GameText(const char* Big5)
{
    return appBig5ToString(Big5);
}

UViewport* FirstViewport()
{
    UClient* Client = GGameEngine ? GGameEngine->Client : nullptr;
    return Client && Client->Viewports.Num() ? Client->Viewports(0) : nullptr;
}

FLOAT HorizontalDistance(const FVector& A, const FVector& B)
{
    const FLOAT DX = A.X - B.X;
    const FLOAT DY = A.Y - B.Y;
    return appSqrt(DX * DX + DY * DY);
}

void ShowHUD(const FColor& Color, FLOAT Seconds, const char* Big5)
{
    ZkUi::HudMsg(Color, Seconds, GameText(Big5));
}

// The yes-answer of the lower-quality question.
void AnswerLowerQuality()
{
    if (!GZkGameMgr || !GGUIController)
        return;
    ZkUi::CloseMenu(TEXT("ZKGUI.VORN_GameMenu"));
    GZkGameMgr->AdjustToLowSystemQuality();
    if (GZkGameMgr->m_eZkGameStage != FZkGameMgr::STAGE_InWorld)
        return;
    const FString SysSetting = TEXT("ZKGUI.VORN_SysSetting");
    if (GGUIController->eventFindZKUI(SysSetting) == -1)
        ZkUi::OpenMenu(SysSetting, TEXT("1"), TEXT(""));
    else
        ZkUi::CloseMenu(SysSetting);
}
} // namespace

INT FZkGameMgr::Tick(FLOAT DeltaSeconds)
{
    guard(FZkGameMgr::Tick);
    LimitFrameRate(DeltaSeconds);
    // The lost connection's question waits for a free box, not for a
    // travel that the lost connection will never finish.
    if (m_eZkGameStage == STAGE_ServerSelect)
        ZkAskLostConnectionAgain();
    if (bTravelling)
        return 0;
    if (!TickStage(DeltaSeconds))
        return 0;
    if (m_FZkGUIDataMgr)
        m_FZkGUIDataMgr->Tick(DeltaSeconds);
    if (m_CI_TimeThreadMgr)
        m_CI_TimeThreadMgr->Tick(DeltaSeconds);
    if (!MyPlayer)
        return 0;

    CheckClockConsistency(DeltaSeconds);
    m_FZkRoleLobby->CheckRelogin(DeltaSeconds);
    if (RestImprisonedTime > 0.f)
    {
        RestImprisonedTime -= DeltaSeconds;
        if (RestImprisonedTime < 0.f)
            RestImprisonedTime = 0.f;
    }
    CheckGarbage(DeltaSeconds);
    CheckPerformance(DeltaSeconds);
    CheckTouch(DeltaSeconds);
    CheckEvtBlock(DeltaSeconds);
    TickManagers(DeltaSeconds);
    TickDestMark(DeltaSeconds);
    if (DisplayTime > 0.f)
        DisplayTime -= DeltaSeconds;
    CheckDuration(DeltaSeconds);
    CheckRandEmotion(DeltaSeconds);
    CheckSendLeftClick(DeltaSeconds);
    ShowSysState();
    BattleVoiceTick(DeltaSeconds);
    UpdateTeamerPosByServer(DeltaSeconds);
    if (m_FZkGUIDataMgr && m_FZkGUIDataMgr->bChildAccount == 1)
    {
        ChildAAAskServerCountDown(DeltaSeconds);
        ChildAAUpdateTimeCountDown(DeltaSeconds);
    }
    TickLaterManagers(DeltaSeconds);
    FollowSpellMark();
    FollowRangeMark();
    TickGroundTarget();
    CheckRestoreFromMinimized(DeltaSeconds);
    TickAutoMinimize(DeltaSeconds);
    return 1;
    unguard;
}

void FZkGameMgr::LimitFrameRate(FLOAT DeltaSeconds)
{
    appSleep(DeltaSeconds < FramePeriod ? FramePeriod - DeltaSeconds : MinFrameSleep);
}

// The lobby's part of the frame by the stage; false when the frame ends here.
bool FZkGameMgr::TickStage(FLOAT DeltaSeconds)
{
    switch (m_eZkGameStage)
    {
    case STAGE_Idle:
        return false;
    case STAGE_ServerSelect:
        m_FZkRoleLobby->CheckSignal(DeltaSeconds);
        return true;
    case STAGE_Connecting:
        m_FZkRoleLobby->WaitConnectCoount(DeltaSeconds);
        return false;
    case STAGE_RoleLobby:
        m_FZkRoleLobby->Tick(DeltaSeconds);
        return true;
    case STAGE_ReLogin:
        m_FZkRoleLobby->CheckRelogin(DeltaSeconds);
        return true;
    default:
        return true;
    }
}

// The managers of the world, each ticked without a null test: they exist
// whenever the own player does.
void FZkGameMgr::TickManagers(FLOAT DeltaSeconds)
{
    m_FZkRoleMgr->Tick(DeltaSeconds);
    m_FZkNpcMgr->Tick(DeltaSeconds);
    m_FZkDeviceMgr->Tick(DeltaSeconds);
    m_FZkItemMgr->Tick(DeltaSeconds);
    m_FZkFightMgr->Tick(DeltaSeconds);
    m_FZkChaseMgr->Tick(DeltaSeconds);
    m_FZkPhantomMgr->Tick(DeltaSeconds);
    m_FTotemMgr->Tick(DeltaSeconds);
    m_FZkChatMgr->Tick(DeltaSeconds);
    m_Marquee->Tick(DeltaSeconds);
    m_CI_ZkEffectMgr->Tick(DeltaSeconds);
    m_FTzActivity->Tick(DeltaSeconds);
    m_FXqSocietyMgr->Tick(DeltaSeconds);
    m_FJqClosetMgr->Tick(DeltaSeconds);
    m_XQ_RookieGuideMgr->Tick(DeltaSeconds);
    m_RibbonEffectMgr->Tick(DeltaSeconds);
    m_VORN_ScenePathMgr->Tick(DeltaSeconds);
    m_FTzPetMgr->Tick(DeltaSeconds);
    PetPathMove.CheckMove(DeltaSeconds);
    m_FZkSimulator->Tick(DeltaSeconds);
    TickNearlookEye(DeltaSeconds);
}

// The destination mark runs down while the own pawn stands; at its end the
// mark is hidden and the arrival effect plays.
void FZkGameMgr::TickDestMark(FLOAT DeltaSeconds)
{
    if (DestMarkTime <= 0.f || (MyPawn && MyPawn->bZkMoving))
        return;
    DestMarkTime -= DeltaSeconds;
    if (DestMarkTime >= 0.f)
        return;
    DestMarkTime = 0.f;
    if (DestMark)
        DestMark->ZkFlags |= AZKDynamicProjector::FLAG_Hidden;
    if (DestActor)
    {
        m_CI_ZkEffectMgr->AddEffect(TEXT("L8003Z"), DestActor->Location, FRotator(0, 0, 0), 1.0f, false);
        DestActor->Location = FVector(0, 0, 0);
    }
}

void FZkGameMgr::TickLaterManagers(FLOAT DeltaSeconds)
{
    m_FXqExtractMgr->Tick(DeltaSeconds);
    m_FXqConGameMgr->Tick(DeltaSeconds);
    m_FXqQAGameMgr->Tick(DeltaSeconds);
    m_FWTreasureMgr->Tick(DeltaSeconds);
    if (GetUpdateRipple())
        DoUpdateRipple();
    m_FVORN_AchievementMgr->Tick(DeltaSeconds);
    m_CZkSlotMgr->Tick(DeltaSeconds);
}

// The spell ring follows the actor of the pending spell, or is given up when
// that actor went out of reach.
void FZkGameMgr::FollowSpellMark()
{
    if (!SpellMark || !SpellEmitterHigh || !SpellMark->AttachActor)
        return;
    AActor* Target = SpellMark->AttachActor;
    if (MyPawn && HorizontalDistance(Target->Location, MyPawn->Location) > SpellReach &&
        !MyPlayer->IsCastingChannelKungfu())
    {
        UpdateSpellMark(nullptr, 0, 0, 0);
        if (UZKNet* Net = ZkGame::Net())
            Net->Send_KungfuAttack(ZkFightRequest::RQ_Cancel, 0, 0, 0, 0);
        ShowHUD(FColor(255, 240, 0), 5.0f, "距離過遠無法使用");
        return;
    }
    const FVector Height(0, 0, Target->CollisionHeight);
    SpellMark->Location = Target->Location - Height;
    SpellEmitterHigh->Location = Target->Location + Height;
}

// The area ring is given up when its actor went far away; the selection
// ring then goes back to the selected actor.
void FZkGameMgr::FollowRangeMark()
{
    if (!RangeMark || !RangeMark->AttachActor || !MyPawn)
        return;
    if (HorizontalDistance(RangeMark->AttachActor->Location, MyPawn->Location) <= RangeMarkGiveUp)
        return;
    RangeMark->eventUpdateAttachActor(nullptr);
    m_FZkFightMgr->StopFight();
    if (LClickActor && SelectMark)
    {
        SelectMark->MarkScale = LClickActor->CollisionRadius * 0.01f;
        SelectMark->eventUpdateAttachActor(LClickActor);
    }
}

// The ground-target marker of a click-ground martial art follows the mouse
// and shows whether the point is within the art's range.
void FZkGameMgr::TickGroundTarget()
{
    UViewport* Viewport = FirstViewport();
    CI_ZKGameMapDataManager* MapData = GGameEngine ? GGameEngine->GetZKMapDataManager() : nullptr;
    if (!m_FZkFightMgr->IsClickGroundMode() || !MyPawn || !Viewport || !MapData || !GroundMark)
        return;
    FCheckResult Hit;
    if (!MapData->LineCheck(Viewport, Viewport->WindowsMouseX, Viewport->WindowsMouseY, Hit))
        return;
    if (GroundMark->AttachActor)
        GroundMark->eventUpdateAttachActor(nullptr);

    const FLOAT Distance = HorizontalDistance(Hit.Location, MyPawn->Location);
    const FLOAT MinRange = GroundMarkInnerRadius;
    const FLOAT MaxRange = GroundMarkOuterRadius;
    if (Distance >= MinRange && Distance < MaxRange)
    {
        if (!GroundMark->ProjTexture)
        {
            const FString Name = FString::Printf(TEXT("Mark.%da"), MyPlayer->School);
            GroundMark->ProjTexture = LoadObject<UMaterial>(nullptr, *Name, nullptr, LOAD_NoWarn);
        }
    }
    else
    {
        GroundMark->ProjTexture = nullptr;
        const DWORD Now = appTimeGetTime();
        if (!TickTimers.bRangeMsgTimeSet || Now - TickTimers.RangeMsgTime > 500)
        {
            TickTimers.bRangeMsgTimeSet = 1;
            TickTimers.RangeMsgTime = Now;
            ZkUi::LatestHudMsg(FColor(255, 0, 0), 1.0f,
                               GameText(Distance < MinRange ? "距離過近無法使用" : "距離過遠無法使用"));
        }
    }
    if (GroundMark->ModeValue != AZKDynamicProjector::MODE_GroundPoint)
    {
        GroundMark->ModeValue = AZKDynamicProjector::MODE_GroundPoint;
        GroundMark->MaxTraceDistance = 1000;
    }
    GroundMark->eventUpdateAttachLocation(Hit.Location + FVector(0, 0, 500.f));
    GroundMark->ZkFlags &= ~(AZKDynamicProjector::FLAG_Shown | AZKDynamicProjector::FLAG_Hidden);
}

// A window left minimized for a quarter of an hour is brought back, and the
// player's own minimize count-down starts.
void FZkGameMgr::CheckRestoreFromMinimized(FLOAT DeltaSeconds)
{
    UViewport* Viewport = FirstViewport();
    if (!Viewport || !Viewport->IsMinimized() || UserSetting.StopRestoreFromMinimized)
    {
        TickTimers.MinimizedTime = 0.f;
        return;
    }
    TickTimers.MinimizedTime += DeltaSeconds;
    if (TickTimers.MinimizedTime <= MinimizedRestoreSeconds)
        return;
    // The viewport's window comes back; the stand-in's viewport keeps the
    // state as a flag.
    Viewport->bMinimized = 0;
    if (UserSetting.bAutoMinTime)
    {
        TickTimers.AutoMinCountDown = static_cast<FLOAT>(UserSetting.AutoMinTime);
        m_FTzActivity->CountDown(TickTimers.AutoMinCountDown, true, 0.f);
    }
}

void FZkGameMgr::TickAutoMinimize(FLOAT DeltaSeconds)
{
    if (TickTimers.AutoMinCountDown <= 0.f)
        return;
    TickTimers.AutoMinCountDown -= DeltaSeconds;
    const FLOAT AutoMinTime = static_cast<FLOAT>(UserSetting.AutoMinTime);
    if (UserSetting.AutoMinTime <= 0)
    {
        m_FTzActivity->CountDown(0.1f, false, 0.f);
        TickTimers.AutoMinCountDown = 0.f;
    }
    else if (AutoMinTime < TickTimers.AutoMinCountDown)
    {
        TickTimers.AutoMinCountDown = AutoMinTime;
        m_FTzActivity->CountDown(AutoMinTime, true, 0.f);
    }
    else if (TickTimers.AutoMinCountDown < 0.f)
    {
        if (UViewport* Viewport = FirstViewport())
            Viewport->ConsoleCommand(TEXT("MINIMIZE"));
        TickTimers.AutoMinCountDown = 0.f;
    }
}

void FZkGameMgr::CheckGarbage(FLOAT) {}

void FZkGameMgr::CheckPerformance(FLOAT DeltaSeconds)
{
    guard(FZkGameMgr::CheckPerformance);
    FLOAT& PerfSampleTime = TickTimers.PerfSampleTime;
    FLOAT& PerfLowTime = TickTimers.PerfLowTime;
    INT& PerfAskCount = TickTimers.PerfAskCount;
    FLOAT& PerfAvgFrameTime = TickTimers.PerfAvgFrameTime;

    if (PerfSampleTime > 3000.f)
        return;
    PerfSampleTime += DeltaSeconds;
    if (PerfSampleTime < 5.f || PerfAskCount > 0)
        return;

    // The engine's time of the last frame is the frame time it passed in.
    const FLOAT FrameTime = DeltaSeconds;
    PerfAvgFrameTime = PerfAvgFrameTime == 0.f ? FrameTime : PerfAvgFrameTime * 0.98f + FrameTime * 0.02f;
    const INT FramesPerSecond = PerfAvgFrameTime != 0.f ? static_cast<INT>(1.f / PerfAvgFrameTime) : 0;
    const bool bInWorld = m_eZkGameStage == STAGE_InWorld;
    const bool bLow = FramesPerSecond > 0 && FramesPerSecond < (bInWorld ? 12 : 15);
    if (!bLow)
    {
        PerfSampleTime = 0.f;
        PerfLowTime = 0.f;
        return;
    }

    PerfLowTime += DeltaSeconds;
    UViewport* Viewport = FirstViewport();
    if (Viewport && Viewport->IsMinimized())
        return;
    const bool bDecide =
        (!bInWorld && PerfLowTime > 30.f) || (MyPlayer && !MyPlayer->IsFighting() && PerfLowTime > 60.f);
    if (!bDecide)
        return;
    if (!CheckIsLowestSystemQuality() && m_FZkGUIDataMgr)
        m_FZkGUIDataMgr->OpenMessageBox(GameText("繪圖效能不足|是否要自動調降繪圖效能需求?"),
                                        &AnswerLowerQuality, nullptr, 0, 0, false);
    PerfAskCount++;
    PerfSampleTime = 0.f;
    PerfLowTime = 0.f;
    unguard;
}

void FZkGameMgr::CheckDuration(FLOAT DeltaSeconds)
{
    guard(FZkGameMgr::CheckDuration);
    FLOAT& DurationTime = TickTimers.DurationTime;
    UZKNet* Net = ZkGame::Net();
    INT& State = MyPlayer->RoleState;
    switch (State)
    {
    case FZkPlayer::STATE_CollectC:
    case FZkPlayer::STATE_CollectA:
        DurationTime += DeltaSeconds;
        if (DurationTime > CollectSeconds)
        {
            if (Net)
                Net->Send_ResourceCollect(State == FZkPlayer::STATE_CollectC ? ZkGameRequest::CollectTickC
                                                                             : ZkGameRequest::CollectTick,
                                          0, 0);
            DurationTime = 0.f;
        }
        break;
    case FZkPlayer::STATE_MountSummon:
    case FZkPlayer::STATE_PetAction:
        DurationTime += DeltaSeconds;
        if (DurationTime > SummonSeconds)
        {
            if (Net && State == FZkPlayer::STATE_MountSummon)
                Net->Send_Mount(ZkGameRequest::MountSummonFinished, 0, 0);
            else if (Net)
                Net->Send_PetCommand(ZkPetRequest::TimedAction, ZkPetRequest::ActionFinished, 0, 0, 0, 0, 0,
                                     0, 0);
            State = 0;
            DurationTime = 0.f;
        }
        break;
    default:
        DurationTime = 0.f;
        break;
    }
    unguard;
}

void FZkGameMgr::CheckRandEmotion(FLOAT DeltaSeconds)
{
    guard(FZkGameMgr::CheckRandEmotion);
    const FZkPlayer* P = MyPlayer;
    const bool bIdle = !(MyPawn && MyPawn->bZkMoving) && !P->IsMounting() && !P->IsCoMounting() &&
                       !P->IsActivatingInnerKungfu() && !P->IsCastingChannelKungfu() &&
                       P->GetSitStatus() == 0 && !P->IsFighting() && !P->IsCollecting() &&
                       !P->IsTrueAuraStatus() && !P->IsFlying() && !P->IsPlayingAnim() && !P->IsDazing() &&
                       !P->IsKnockDown() && !P->IsPlayingSheatheAnim();
    if (!bIdle)
    {
        RandEmotionTime = 0.f;
        return;
    }
    RandEmotionTime += DeltaSeconds;
    if (RandEmotionTime <= IdleEmotionSeconds)
        return;
    RandEmotionTime = 0.f;
    if (appRand() % 3 == 0)
        if (UZKNet* Net = ZkGame::Net())
            Net->Send_Emotion(ZkRoleRequest::EmotionKind, ZkEmotion::Leisure, 0);
    unguard;
}

void FZkGameMgr::ShowSysState()
{
    guard(FZkGameMgr::ShowSysState);
    const INT State = UserSetting.bAutoReconnecting ? 1 : 0;
    if (State == TickTimers.LastSysState)
        return;
    TickTimers.LastSysState = State;
    if (m_FZkGUIDataMgr)
        m_FZkGUIDataMgr->SetSState(State ? GameText("自動連線中") : FString());
    unguard;
}

// The frames' times against the real clock: a frame time that runs well
// ahead of the real clock over half a minute means the client's timing is
// being sped up. It is logged; the server decides what follows.
void FZkGameMgr::CheckClockConsistency(FLOAT DeltaSeconds)
{
    const DOUBLE Window = 30.0;
    const DOUBLE Now = appSeconds();
    if (ClockCheckRealStart == 0.0 && ClockCheckGameSum == 0.0)
    {
        ClockCheckRealStart = Now;
        return;
    }
    ClockCheckGameSum += DeltaSeconds;
    const DOUBLE Real = Now - ClockCheckRealStart;
    if (Real < Window)
        return;
    if (ClockCheckGameSum > Real * 1.5)
        GLog->Logf(TEXT("Clock check: %.1f s of frames in %.1f s"), ClockCheckGameSum, Real);
    ClockCheckRealStart = Now;
    ClockCheckGameSum = 0.0;
}
