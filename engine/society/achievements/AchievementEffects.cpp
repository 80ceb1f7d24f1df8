// What the player sees and hears of a confirmed completion: an effect on the
// own pawn with the "Achieve" sound, the page's list of recent completions
// and the role's saved data.
#include "society/achievements/AchievementWorld.h"
#include "society/achievements/FVORN_AchievementMgr.h"

#include "Emitter.h"
#include "Engine.h"
#include "Pawn.h"
#include "combat/CI_ZkEffectMgr.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "roles/player/FZkPlayer.h"
#include "ui/FZkGUIDataMgr.h"

#include <algorithm>

namespace
{
// The phases around the shown time, in seconds.
constexpr FLOAT EdgePhase = 0.4f;

// Runs down the first phase that has time left.
void RunDown(AccomplishEffectType& Effect, FLOAT DeltaSeconds)
{
    FLOAT& Phase = Effect.FirstPhase > 0.f    ? Effect.FirstPhase
                   : Effect.SecondPhase > 0.f ? Effect.SecondPhase
                                              : Effect.ThirdPhase;
    Phase = std::max(0.f, Phase - DeltaSeconds);
}

bool RunOut(const AccomplishEffectType& Effect)
{
    return Effect.FirstPhase <= 0.f && Effect.SecondPhase <= 0.f && Effect.ThirdPhase <= 0.f;
}
} // namespace

void FVORN_AchievementMgr::AddAccomplishEffect(WORD AchieveID, FLOAT Duration)
{
    guard(FVORN_AchievementMgr::AddAccomplishEffect);
    if (Record(AchieveID))
        EffectList.AddItem({AchieveID, EdgePhase, Duration, EdgePhase, 0});
    unguard;
}

void FVORN_AchievementMgr::TickEffect(FLOAT DeltaSeconds)
{
    if (!EffectList.Num())
        return;
    AccomplishEffectType& First = EffectList(0);
    if (!First.bStarted)
    {
        AchieveBodyEmitter();
        First.bStarted = 1;
    }
    RunDown(First, DeltaSeconds);
    // A finished effect leaves the queue, so the next completion plays too.
    if (RunOut(EffectList(0)))
        EffectList.Remove(0);
}

void FVORN_AchievementMgr::AchieveBodyEmitter()
{
    guard(FVORN_AchievementMgr::AchieveBodyEmitter);
    APawn* Pawn = ZkGame::MyPawn();
    FZkPlayer* Player = ZkGame::MyPlayer();
    CI_ZkEffectMgr* Effects = ZkGame::Effects();
    if (Pawn && Player && Effects)
        if (AEmitter* Emitter = Effects->AddEffect(TEXT("L7043b"), Pawn->Location, Pawn->Rotation,
                                                   Player->GetScaleFactor(), false))
        {
            Emitter->bHardAttach = 1;
            Emitter->SetBase(Pawn);
        }
    USound* Sound = Cast<USound>(
        StaticLoadObject(USound::StaticClass(), nullptr, TEXT("Other.Achieve"), nullptr, LOAD_NoWarn));
    UAudioSubsystem* Audio = GGameEngine ? GGameEngine->Audio : nullptr;
    if (Sound && Audio && Pawn)
        Audio->PlaySound(Pawn, 0, Sound, Pawn->GetRootLocation(), 1.f, GAudioDefaultRadius, 1.f, 128, 0.f);
    unguard;
}

void FVORN_AchievementMgr::UpdateRecentCompleteAchieveSave(WORD AchieveID)
{
    guard(FVORN_AchievementMgr::UpdateRecentCompleteAchieveSave);
    FZkGUIDataMgr* GUIData = ZkGame::Ui();
    if (!GUIData)
        return;
    WORD(&Recent)[4] = GUIData->RecentAchievements;
    std::copy(std::begin(Recent) + 1, std::end(Recent), std::begin(Recent));
    Recent[3] = AchieveID;
    if (!ZkUi::Present())
        return;
    AchieveWorld::RefreshPage(1);
    ZkUi::SaveRoleData();
    unguard;
}
