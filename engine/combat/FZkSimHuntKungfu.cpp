// Automatic play's art rotation: which of the player's configured arts it
// tries in which order, the use of one art on the marked monster, and the
// buttons of the automatic-play bar.
#include "combat/FZkSimulator.h"

#include "combat/FightRequests.h"
#include "combat/SimHuntWorld.h"
#include "combat/WogonDataType.h"
#include "game/manager/ZkGame.h"
#include "roles/devices/FTotem.h"
#include "roles/devices/FTotemMgr.h"
#include "roles/pawns/PawnOwners.h"
#include "roles/RoleWorld.h"

namespace
{
const FLOAT RotationSeconds = 0.5f;
const FLOAT BusySeconds = 0.1f;
const FLOAT ChannelStopSeconds = 0.2f;
const BYTE TargetGround = 25;
const BYTE TypeChannelHeal = 51;
const WORD BerserkStatus = 171, BerserkArt = 205;
const WORD FuryStatus = 169, FuryArt = 503;
// The skill getters are numbered from 1 up to these limits, while the Off, Healthy and
// OpeningPending arrays start at 0, hence the N - 1 in the loops.
const INT AttackSkills = 20, SecondSkills = 10, BesiegedSkills = 6, HealthySkills = 5, HPMPSkills = 5;

// The art through the trigger when its own cooldown allows.
bool TriggerIfCool(WORD ArtID, bool bAtGround)
{
    FZkFightMgr* Fight = ZkSim::Fight();
    // Leaves out the target, status and range tests of AutoTriggerKungfu. An ID of 0 is an empty
    // slot and counts as not used.
    return ArtID && Fight && !ZkSim::ArtCoolingDown(ArtID) && Fight->TriggerKungfu(ArtID, false, bAtGround);
}
} // namespace

// "Try" an art of the rotation: set, its own cooldown free, and used.
bool FZkSimulator::TryArt(WORD ArtID)
{
    return ArtID && !ZkSim::ArtCoolingDown(ArtID) && AutoTriggerKungfu(ArtID, nullptr);
}

// False means that the art was not used, which sends the rotation on to its next art. Ground and
// helpful arts are settled first because they need no marked target; the remaining arts must pass
// the target, status and range tests.
bool FZkSimulator::AutoTriggerKungfu(WORD SkillID, WogonDataType* Data)
{
    guard(FZkSimulator::AutoTriggerKungfu);
    FZkFightMgr* Fight = ZkSim::Fight();
    if (!ZkGame::Root() || !Fight)
        return false;
    // Takes the mark off the teammate before an own art is tried; TryAssistArts puts it back when
    // it next runs.
    if (Condition.bAssist)
        ZkGame::UpdateLClickMark(nullptr, 0);
    if (!Data)
        Data = Fight->GetWogonData(SkillID);
    if (!Data)
        return false;
    if (Data->TargetKind == TargetGround)
        return Fight->TriggerKungfu(SkillID, false, true);
    if (Data->bHelpful == 1)
        return Fight->TriggerKungfu(SkillID, false, false);
    AActor* Target = ZkGame::LClickActor();
    APawn* OwnPawn = OwnPlayer ? OwnPlayer->Pawn : nullptr;
    if (!Target || !OwnPawn)
        return false;
    // An art with a status is used just on a monster that does not have it yet, so the rotation
    // moves on instead of repeating it. Any other kind of target is refused for such an art.
    if (const WORD Status = Data->ChannelStatusID)
    {
        FZkNpc* Npc = Target->IsAZkNpcPawn() ? ZkNpcOf(Target) : nullptr;
        if (!Npc || Npc->IsInStatus(Status))
            return false;
    }
    const INT Reach =
        Fight->GetAttackDistance(SkillID, 0, Data, false) + Fight->GetEffectRange(SkillID, 0, Data, false);
    // The margin of 10 keeps the player clearly inside the reach. With an attack distance of 300
    // and an effect range of 100, the art is tried below 390 and refused at 390. A reach of 10 or
    // less refuses at any distance.
    if (ZkSim::Dist2D(OwnPawn->Location, Target->Location) >= static_cast<FLOAT>(Reach - 10) ||
        (EngagedNpc && EngagedNpc->IsDead()))
        return false;
    return Fight->TriggerKungfu(SkillID, false, false);
    unguard;
}

// Calls AutoTriggerKungfu directly, so the cooldown test that TryArt makes is not made here.
bool FZkSimulator::UseSimBtn(SimBtnInfo Btn)
{
    if (Btn.Kind == 1)
        return UseItem(Btn.ID);
    if (Btn.Kind == 2)
        return AutoTriggerKungfu(Btn.ID, nullptr);
    return false;
}

// While casting: the timer waits briefly; a channelled heal stops when the
// HP rule wants the HP skills instead.
void FZkSimulator::WaitForCast()
{
    // The short wait lets the rotation resume soon after the cast ends, instead of up to half a
    // second later.
    KungfuTimer = BusySeconds;
    if (!OwnPlayer->IsCastingChannelKungfu() || !Condition.bHPSkills ||
        ZkSim::OwnHPPercent() > Condition.HPSkillsPercent)
        return;
    FZkFightMgr* Fight = ZkSim::Fight();
    const WORD Channel = OwnPlayer->GetChannelKungfuID();
    const WogonDataType* Data = Fight ? Fight->GetWogonData(Channel) : nullptr;
    if (!Data || Data->Type != TypeChannelHeal)
        return;
    // Only the request is sent; the player's own channel state is left alone. If the channel still
    // shows after 0.2 s, the next call asks again.
    if (UZKNet* Net = ZkSim::Net())
        Net->Send_KungfuAttack(ZkFightRequest::RQ_StopChannel, Channel, 0, 0, 0);
    KungfuTimer = ChannelStopSeconds;
}

// The arts for the own needs: HP, MP, healthy and besieged lists.
bool FZkSimulator::TryOwnNeeds()
{
    // The order of the lists is their priority, and the first art used ends the round. A list
    // whose arts are all cooling down or refused lets the next list have its turn.
    const DWORD HP = ZkSim::OwnHPPercent(), MP = ZkSim::OwnMPPercent();
    if (Condition.bHPSkills && HP <= Condition.HPSkillsPercent)
        for (INT N = 1; N <= HPMPSkills; N++)
            if (TryArt(Condition.HPSkill(N)))
                return true;
    if (Condition.bMPSkills && MP <= Condition.MPSkillsPercent)
        for (INT N = 1; N <= HPMPSkills; N++)
            if (TryArt(Condition.MPSkill(N)))
                return true;
    if (Condition.bHealthy && HP >= Condition.HealthyPercent)
        for (INT N = 0; N < HealthySkills; N++)
            if (TryArt(Condition.Healthy[N]))
                return true;
    // A count of 0 has to be excluded, because an empty attacker list would already satisfy it.
    if (Condition.bBesiegedSkills && Condition.BesiegedSkillCount &&
        AttackerList.Num() >= Condition.BesiegedSkillCount)
    {
        // Cleared before the arts are tried, so even a round in which none works uses up the
        // siege, and the list must fill to the count again. WatchDangers counts the same list.
        ClearAttackers();
        for (INT N = 1; N <= BesiegedSkills; N++)
            if (TryArt(Condition.BesiegedSkill(N)))
                return true;
    }
    return false;
}

// The hunting rotation: openings, the totem, the second list, the attacks.
bool FZkSimulator::TryAttackArts()
{
    FZkFightMgr* Fight = ZkSim::Fight();
    if (Fight && Fight->OwnStatus.IsInStatus(FuryStatus))
    {
        // The result is ignored on purpose of the return below: while the status lasts, the round
        // ends here and no other attack art is tried, even if this one is cooling down.
        TriggerIfCool(FuryArt, false);
        return true;
    }
    if (Condition.bOpening)
        for (INT N = 1; N <= 4; N++)
            if (OpeningPending[N - 1] && TryArt(Condition.OpeningSkill(N)))
            {
                // Cleared only after success, so an opening that was refused stays pending for the
                // next round while a later one may go ahead of it.
                OpeningPending[N - 1] = 0;
                return true;
            }
    if (Condition.bTotem && Condition.TotemSkill && !OwnPlayer->bHasTotem &&
        TriggerIfCool(Condition.TotemSkill, true))
        return true;
    if (Condition.bSecond)
        for (INT N = 1; N <= SecondSkills; N++)
            if (!Condition.SecondOff[N - 1] && TryArt(Condition.SecondSkill(N)))
                return true;
    // Each round starts again at the first slot, so slot 2 gets its turn when slot 1 is empty,
    // switched off, cooling down or refused.
    if (Condition.bAttack)
        for (INT N = 1; N <= AttackSkills; N++)
            if (!Condition.AttackOff[N - 1] && TryArt(Condition.AttackSkill(N)))
                return true;
    return false;
}

// Helping the teammate: its mark, heals, MP arts, buffs and the totem near it.
void FZkSimulator::TryAssistArts()
{
    FZkFightMgr* Fight = ZkSim::Fight();
    if (!ZkGame::Root() || !Fight || !AssistPlayer || AssistIndex < 0 || !AssistPlayer->Pawn)
        return;
    // The triggers below name no target, so the mark has to be on the teammate before the first of
    // them.
    if (ZkGame::LClickActor() != AssistPlayer->Pawn)
        ZkGame::UpdateLClickMark(AssistPlayer->Pawn, 1);
    const INT I = AssistIndex;
    if (Condition.bTeamHeals && ZkSim::Percent(Fight->GetTeamMemberCurHP(I), Fight->GetTeamMemberMaxHP(I)) <=
                                    Condition.TeamHealPercent)
        for (WORD Art : Condition.TeamHeals)
            if (TriggerIfCool(Art, false))
                return;
    if (Condition.bTeamMPSkills &&
        ZkSim::Percent(Fight->GetTeamMemberCurMP(I), Fight->GetTeamMemberMaxMP(I)) <= Condition.TeamMPPercent)
        for (WORD Art : Condition.TeamMPSkills)
            if (TriggerIfCool(Art, false))
                return;
    if (Condition.bTeamBuffs)
        for (WORD Art : Condition.TeamBuffs)
        {
            const WogonDataType* Data = Art ? Fight->GetWogonData(Art) : nullptr;
            FZkStatusArray* Statuses = Fight->GetTeamMemberStatus(I);
            // A buff whose status the teammate still has is passed over, so the round can reach
            // the next missing one. An unreadable status list skips the buff.
            if (Data && Statuses && !Statuses->IsInStatus(Data->ChannelStatusID) && TriggerIfCool(Art, false))
                return;
        }
    if (!Condition.bTeamTotem || !Condition.TeamTotemSkill || ZkSim::ArtCoolingDown(Condition.TeamTotemSkill))
        return;
    const WORD Totem = Condition.TeamTotemSkill;
    WogonDataType* Data = Fight->GetWogonData(Totem);
    FTotem* Own = ZkGame::Totems() ? ZkGame::Totems()->GetTotemByMasterID(ZkRoles::OwnRoleID()) : nullptr;
    // With an effect range of 200, an own totem up to 190 from the teammate is kept, and one
    // farther off leads to a new one. Without art data the range is 0, so any distance does.
    const FLOAT Range = Data ? static_cast<FLOAT>(Fight->GetEffectRange(Totem, 0, Data, false) - 10) : 0.f;
    if (!Own || !Own->Pawn || ZkSim::Dist2D(Own->Pawn->Location, AssistPlayer->Pawn->Location) > Range)
        Fight->TriggerKungfu(Totem, true, false);
}

void FZkSimulator::CheckFightKungfu(FLOAT DeltaSeconds)
{
    guard(FZkSimulator::CheckFightKungfu);
    KungfuTimer -= DeltaSeconds;
    if (KungfuTimer > 0.f || !OwnPlayer)
        return;
    if (ZkSim::IsCasting(*OwnPlayer) || ZkSim::CommonArtCooldown())
    {
        WaitForCast();
        return;
    }
    // Set before the arts are tried, so a round in which nothing could be used also waits the full
    // half second.
    KungfuTimer = RotationSeconds;
    FZkFightMgr* Fight = ZkSim::Fight();
    // Comes before the own needs. Unlike the other status in TryAttackArts, it does not hold up
    // the round when its art cannot be used.
    if (Fight && Fight->OwnStatus.IsInStatus(BerserkStatus) && TriggerIfCool(BerserkArt, false))
        return;
    if (TryOwnNeeds())
        return;
    if (!Condition.bAssist)
        TryAttackArts();
    else
        TryAssistArts();
    unguard;
}
