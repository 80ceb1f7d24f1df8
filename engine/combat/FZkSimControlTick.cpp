// Automatic play's frame: the assisted teammate, the attacker and
// unreachable lists, the state's work, and the exit actions' cooldowns.
#include "combat/FZkSimulator.h"

#include "combat/FightRequests.h"
#include "combat/SimHuntWorld.h"
#include "events/FZkEventMgr.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "roles/managers/FZkNpcMgr.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/RoleRequests.h"

#include <cstring>

namespace
{
const FLOAT AssistMessageSeconds = 2.f;
const FLOAT InnerKungfuLimit = 10.f;
const FLOAT ChannelLimit = 65.f;
const WORD EndlessInnerKungfu = 19; // the inner art that may stay activated
const TCHAR* const QuestTalkPage = TEXT("ZKGUI.XQ_QuestTalk");

// The configured teammate's name against a member's; an empty name never
// matches.
bool SameName(const char* Configured, const char* Member)
{
    // The empty setting is ruled out first because strncmp finds two empty names equal, so an
    // unset name would match a member without one. Names count as equal once their first
    // ASSIST_NAME_LEN bytes agree.
    return Configured[0] && Member &&
           std::strncmp(Configured, Member, SimulatorCondition::ASSIST_NAME_LEN) == 0;
}

// Hunting without fighting: neither walking (read from the pawn's speed) nor
// attacking (a queued action), nor activating or channelling an art.
bool StandsIdle(const FZkPlayer& Own)
{
    const bool bMoving = Own.Pawn && !Own.Pawn->Velocity.IsZero();
    const bool bAttacking = Own.FightQueue.Num() > 0;
    return !bMoving && !bAttacking && !ZkSim::IsCasting(Own);
}

// Entries lose the seconds; those run out are freed.
template <class TEntry> void Age(TArray<TEntry*>& List, FLOAT DeltaSeconds)
{
    // Runs from the end because Remove moves the later entries down one place; those have been
    // aged already, so no entry is skipped or aged twice.
    for (INT i = List.Num() - 1; i >= 0; --i)
    {
        List(i)->Seconds -= DeltaSeconds;
        if (List(i)->Seconds <= 0.f)
        {
            // The list holds bare pointers and Remove drops just the pointer, so the entry itself
            // has to be freed here first.
            delete List(i);
            List.Remove(i);
        }
    }
}
} // namespace

// The teammate is looked up and the lists are aged before the state's work, which reads both.
// CheckExit sets SIM_Off without touching bIsOn, so afterwards the lists and cooldowns still run
// down here while RunState does nothing.
void FZkSimulator::Tick(FLOAT DeltaSeconds)
{
    guard(FZkSimulator::Tick);
    if (!bIsOn || !ZkGame::Root())
        return;
    if (!OwnPlayer)
        OwnPlayer = ZkGame::MyPlayer();
    if (!OwnPlayer)
        return;
    if (!NpcMap && ZkGame::Npcs())
        NpcMap = &ZkGame::Npcs()->NpcMap;
    if (Condition.bAssist)
        FindAssistMate(DeltaSeconds);
    AgeLists(DeltaSeconds);
    RunState(DeltaSeconds);
    // Runs after RunState, so a cooldown that EndExitAction sets in this frame loses the frame's
    // seconds at once: 30 s in a frame of 0.1 s becomes 29.9 s.
    for (FLOAT& Cooldown : ActionCooldown)
        Cooldown = Cooldown > DeltaSeconds ? Cooldown - DeltaSeconds : 0.f;
    unguard;
}

// Leaves its result in AssistIndex and AssistPlayer for TryAssistArts. A valid index with a null
// player means that the teammate is in the team but no player object was found, so the two are
// tested apart and the lookup is repeated in the next frame.
void FZkSimulator::FindAssistMate(FLOAT DeltaSeconds)
{
    AssistMessageCountdown -= DeltaSeconds;
    FZkFightMgr* Fight = ZkSim::Fight();
    const INT Members = Fight ? Fight->GetTeamMemberCount() : 0;
    if (Members <= 0)
    {
        AssistIndex = -1;
        AssistPlayer = nullptr;
        ShowAssistMessage("目前尚未組隊，無法使用輔助隊友功能");
        return;
    }
    const char* Name = Condition.AssistName;
    // The bounds are tested before the name because the team may have shrunk since the index was
    // stored. The name is compared again because another member may now hold that place.
    if (AssistIndex >= 0 && AssistIndex < Members && SameName(Name, Fight->GetTeamMemberName(AssistIndex)))
    {
        if (!AssistPlayer)
            AssistPlayer = ZkGame::PlayerByID(Fight->GetTeamMemberID(AssistIndex));
    }
    else
    {
        AssistIndex = -1;
        AssistPlayer = nullptr;
        for (INT i = 0; i < Members; ++i)
            if (SameName(Name, Fight->GetTeamMemberName(i)))
            {
                AssistIndex = i;
                AssistPlayer = ZkGame::PlayerByID(Fight->GetTeamMemberID(i));
                break;
            }
    }
    if (AssistIndex < 0)
        ShowAssistMessage("隊員中找不到目標隊友，無法使用輔助隊友功能");
    else if (!AssistPlayer)
        ShowAssistMessage("目標隊友不在視野內，無法使用輔助隊友功能");
}

// At most one assist message every two seconds.
void FZkSimulator::ShowAssistMessage(const char* Big5)
{
    // One countdown serves all three messages, so a message with a different reason is dropped,
    // not queued, until the time of the last one is over.
    if (AssistMessageCountdown > 0.f)
        return;
    ZkUi::LatestHudMsg(FColor(255, 0, 0, 255), 5.0f, appBig5ToString(Big5));
    AssistMessageCountdown = AssistMessageSeconds;
}

// The besieged rules compare the length of AttackerList with their counts, so an attacker whose
// seconds have run out must leave the list before the state's work.
void FZkSimulator::AgeLists(FLOAT DeltaSeconds)
{
    Age(AttackerList, DeltaSeconds);
    Age(UnreachableList, DeltaSeconds);
}

// State is read once per call, so a state set during the work gets its own turn in the next frame.
void FZkSimulator::RunState(FLOAT DeltaSeconds)
{
    switch (State)
    {
    case SIM_Hunt:
        RunHunt(DeltaSeconds);
        break;
    case SIM_Rest:
        // Assisted play does not rest. When an exit action ends in SIM_Rest or SIM_ZenSit, one
        // frame goes by to set SIM_Hunt and the next one follows the teammate again.
        if (Condition.bAssist)
        {
            SetSimState(SIM_Hunt);
            break;
        }
        CheckExit(DeltaSeconds);
        CheckBreakDrugnZen(DeltaSeconds);
        CheckBuff(DeltaSeconds, OwnPlayer->IsFighting());
        break;
    case SIM_Rescan:
        CurrentTarget = nullptr;
        EngagedNpc = nullptr;
        ScanTarget(DeltaSeconds);
        break;
    case SIM_ZenSit:
        if (Condition.bAssist)
            SetSimState(SIM_Hunt);
        else
            CheckZenSit(DeltaSeconds);
        break;
    case SIM_Travel:
        CheckFightDrug(DeltaSeconds);
        ScanTarget(DeltaSeconds);
        CheckTravel(DeltaSeconds);
        CheckBuff(DeltaSeconds, OwnPlayer && OwnPlayer->IsFighting());
        break;
    case SIM_HandleExit:
        CheckHandle(DeltaSeconds);
        break;
    case SIM_Exit:
        CheckExit(DeltaSeconds);
        break;
    case SIM_InCity:
        CheckInsideCity(DeltaSeconds);
        break;
    default:
        break;
    }
}

void FZkSimulator::RunHunt(FLOAT DeltaSeconds)
{
    // Nothing records that the request was sent, so it is repeated in each hunting frame until the
    // posture has changed.
    if (OwnPlayer->GetSitStatus() == ZST_Zazen)
        if (UZKNet* Net = ZkSim::Net())
            Net->Send_Emotion(ZkRoleRequest::PostureKind, ZkRoleRequest::PostureStand, 0);
    CloseQuestTalk();
    CheckFightDrug(DeltaSeconds);
    if (Condition.bAssist)
    {
        CheckFollow(DeltaSeconds);
        CheckExit(DeltaSeconds);
    }
    else
    {
        ScanTarget(DeltaSeconds);
        // Separate idle spells add up: a busy frame adds nothing, but does not reset the sum here.
        // OwnPlayer is tested again because ScanTarget may have cleared it.
        if (OwnPlayer && StandsIdle(*OwnPlayer))
            IdleTime += DeltaSeconds;
    }
    // The steps above may have forgotten the own player (an actor purge).
    if (!OwnPlayer)
        return;
    CheckBuff(DeltaSeconds, OwnPlayer->IsFighting());
    CheckFightKungfu(DeltaSeconds);
    CheckHandle(DeltaSeconds);
    if (OwnPlayer)
        LimitLongCasts(DeltaSeconds);
}

// An open quest talk would hold the hunt: it is answered or dropped, then
// closed.
void FZkSimulator::CloseQuestTalk()
{
    if (!ZkUi::PageOpen(QuestTalkPage))
        return;
    FZkGUIDataMgr* Model = ZkSim::Gui();
    FZkEventMgr* Events = ZkGame::Events();
    if (Model && Model->bServerEventTalk)
    {
        if (UZKNet* Net = ZkSim::Net())
        {
            // A selected answer goes out before the close, since the close ends the talk; without
            // a selection the talk is closed unanswered.
            if (Events && Events->EventStr && Events->EventStr->HasSelection())
                Net->Send_EventTalkSelect();
            Net->Send_EventClose();
        }
    }
    else
    {
        if (Events)
            Events->bEventRunning = 0; // its talk flag
        ZkGame::SetNearlookTarget(nullptr);
    }
    ZkUi::CloseMenu(FString(QuestTalkPage));
}

// An inner art activated for 10 s (but art 19) is cancelled, a channel of
// 65 s is stopped.
void FZkSimulator::LimitLongCasts(FLOAT DeltaSeconds)
{
    UZKNet* Net = ZkSim::Net();
    if (OwnPlayer->IsActivatingInnerKungfu())
    {
        // Measures one unbroken activation: a single frame without one takes the else branch and
        // starts the count anew.
        InnerKungfuTime += DeltaSeconds;
        if (InnerKungfuTime >= InnerKungfuLimit)
        {
            // Reset for art 19 as well, so the ID is looked at again after another 10 s, by which
            // time a different art may be activating.
            InnerKungfuTime = 0.f;
            if (OwnPlayer->GetActivatingInnerKungfuID() != EndlessInnerKungfu)
            {
                if (Net)
                    Net->Send_KungfuAttack(ZkFightRequest::RQ_Cancel, 0, 0, 0, 0);
                // The player's own state is cancelled even without a connection; the channel below
                // is stopped in the same way.
                OwnPlayer->CancelActInnerKungfu();
            }
        }
    }
    else
        InnerKungfuTime = 0.f;
    if (OwnPlayer->IsCastingChannelKungfu())
    {
        ChannelTime += DeltaSeconds;
        if (ChannelTime >= ChannelLimit)
        {
            ChannelTime = 0.f;
            if (Net)
                Net->Send_KungfuAttack(ZkFightRequest::RQ_StopChannel, OwnPlayer->GetChannelKungfuID(), 0, 0,
                                       0);
            OwnPlayer->StopChannelKungfu(1);
        }
    }
    else
        ChannelTime = 0.f;
}
