// The NPC's own attacks landing: at each hit frame of its animation (or at
// once when the action cannot be animated) the head entry's targets take
// their share of the damage, with the missile of a ranged NPC, the cast's
// area effects, the flying kungfu's projectile and the absorb's return
// flight; a range attack waiting behind a plain attack lands at its last hit.
#include "roles/npc/FZkNpc.h"

#include "Emitter.h"
#include "Engine.h"
#include "MeshInstance.h"
#include "Pawn.h"
#include "Sound.h"
#include "combat/CI_ZkEffectMgr.h"
#include "combat/FZkFightMgr.h"
#include "combat/WogonDataType.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "pets/FTarget.h"
#include "pets/FTzPetMgr.h"
#include "roles/FZkChaseMgr.h"
#include "roles/RoleWorld.h"
#include "roles/effects/HitSound.h"
#include "roles/managers/NpcRecords.h"
#include "roles/npc/ListedTargets.h"
#include "roles/npc/NpcHitTargets.h"
#include "roles/npc/NpcServices.h"
#include "roles/player/FZkPlayer.h"

namespace
{
// Null when there is no fight manager, so each caller tests the result and falls back to zero
// effect numbers.
WogonDataType* ArtOf(WORD KungfuID)
{
    FZkFightMgr* Fight = ZkGame::Fight();
    return Fight ? Fight->GetWogonData(KungfuID) : nullptr;
}

// Only a victim on the own side, the own player or a pet of theirs, sets the pets on this NPC;
// hits on others leave them alone.
void WarnPets(const FNpcHitTarget& Victim, DWORD NpcID)
{
    FTzPetMgr* Pets = ZkGame::Pets();
    if (Pets && Victim.IsOwnSide())
        Pets->CheckEnemyAttackUs(ETT_Npc, NpcID);
}

// The name is built with a placeholder last letter, which is then swapped for Last: 7 with 'z'
// gives "L007b", then "L007z". Cutting by length keeps this right for numbers of more than three
// digits, such as 1234 to "L1234z".
FString EffectName(INT Number, TCHAR Last)
{
    FString Name = FString::Printf(TEXT("L%03db"), Number);
    return Name.Left(Name.Len() - 1) + FString::Chr(Last);
}

// An area effect: "b" at a point and "z" at another, with its sound there.
void ShowArea(AActor* Hearer, INT Number, FVector At, FVector Foot, FRotator Rotation, FLOAT Scale)
{
    if (CI_ZkEffectMgr* Effects = ZkNpc::Effects())
    {
        Effects->AddEffect(*EffectName(Number, 'b'), At, Rotation, Scale, false);
        Effects->AddEffect(*EffectName(Number, 'z'), Foot, Rotation, Scale, false);
    }
    ZkPlayEffectSoundAt(Hearer, EffectName(Number, 'b'), At);
}

// Unreal keeps a pawn's Location at the centre of its collision cylinder and CollisionHeight as
// half its height, so the subtraction puts the "z" part at the feet.
void ShowAreaAt(APawn& Pawn, INT Number, FLOAT Scale)
{
    ShowArea(&Pawn, Number, Pawn.Location, Pawn.Location - FVector(0, 0, Pawn.CollisionHeight), Pawn.Rotation,
             Scale);
}

// Frees the list and forgets it.
void FreeTargetList(FZkNpc::TargetList*& List)
{
    // The pointer is taken by reference so that the queue entry's own field becomes null.
    // ResolveCast tests that field, so a later notify for the same entry deals no second round of
    // hits.
    ZkFreeTargetList(List);
    List = nullptr;
}

// The hit kind of a cast by its kind and martial art.
ZkDamageQueueType CastDamageKind(DWORD Kind, const WogonDataType* Art)
{
    switch (Kind)
    {
    case FQ_CastInnerKungfu:
        return Art && Art->Type == WT_Weapon ? DQT_InnerHitB : DQT_InnerHit;
    case FQ_CastInnerKungfuB:
        return DQT_CastA;
    case FQ_CastInnerKungfuC:
        return DQT_CastB;
    case FQ_CastInnerKungfuD:
        return DQT_Heal;
    // FQ_CastInnerKungfuF ends up here. With no art record the result is DQT_CastResultB.
    default:
        return Art && Art->EntersStance() ? DQT_CastResultA : DQT_CastResultB;
    }
}

// Tries the two packages in order and returns the first match, or null if neither has the sound.
// The load flags keep a miss in the first package from being reported.
USound* LoadRangeSound()
{
    for (const TCHAR* Package : {TEXT("effect_s"), TEXT("effect_s2")})
        if (USound* Sound = LoadObject<USound>(nullptr, *FString::Printf(TEXT("%s.L7698z"), Package), nullptr,
                                               LOAD_NoWarn | LOAD_Quiet))
            return Sound;
    return nullptr;
}
} // namespace

// The class comes from the NPC type's record, by the attack now in use. A missing record or an
// index past the table gives ZDC_None.
ZkDamageClass FZkNpc::GetDamageClass() const
{
    if (ClientData && AttackIndex < ARRAY_COUNT(ClientData->DamageClass))
        return ZkDamageClass(ClientData->DamageClass[AttackIndex]);
    return ZDC_None;
}

// Launches the missile as a side effect of the test. The result tells only whether the type is
// ranged: it is true even if no missile could start, so the damage class does not depend on the
// visuals.
bool FZkNpc::CheckRangedAttackNpcType(APawn* TargetPawn)
{
    if (!ClientData || ClientData->RangedAttacker != 1)
        return false;
    if (FZkChaseMgr* Mgr = ZkGame::Chase(); Mgr && Pawn)
        Mgr->AddChase(TEXT("L7039b"), Pawn->Location, TargetPawn, 0.25f, CHASE_Line, 0.5f, FVector(0, 0, 0),
                      0);
    return true;
}

// Works on the head entry only, so the entry must stay at the front of the queue until its last
// hit has landed. Entry.Value is read by kind: the total damage for an attack or an absorb, but
// the target mode for a cast, which is why only attacks have it split here.
void FZkNpc::HitEffectSoundNotify(INT HitCount, bool, bool bLastHit, USound* Sound, USound* CriticalSound,
                                  FLOAT, INT)
{
    guard(FZkNpc::HitEffectSoundNotify);
    if (!FightQueue.Num())
        return;
    ZkFightQueueData& Entry = *FightQueue(0);
    const ZkDamageClass Class = GetDamageClass();
    // One hit in three sounds critical, whatever the hit was.
    if (appRand() % 3 == 0)
        Sound = CriticalSound;
    switch (Entry.Kind)
    {
    case FQ_AttackPlayer:
    case FQ_AttackNpc:
    case FQ_AttackDevice:
    case FQ_AttackPet:
    case FQ_AttackTotem:
        ResolveAttack(Entry, ZkNpcHitShare(Entry.Value, HitCount, bLastHit), bLastHit, Sound, Class);
        break;
    case FQ_MissPlayer:
    case FQ_MissNpc:
    case FQ_MissPet:
        ResolveMiss(Entry, bLastHit);
        break;
    case FQ_CastInnerKungfu:
    case FQ_CastInnerKungfuB:
    case FQ_CastInnerKungfuC:
    case FQ_CastInnerKungfuD:
    case FQ_CastInnerKungfuF:
        ResolveCast(Entry, HitCount, bLastHit, Sound, Class);
        break;
    case FQ_LaunchFlyingInnerKungfu:
        ResolveFlight(Entry, Sound);
        break;
    case FQ_AbsorbPlayer:
    case FQ_AbsorbNpc:
        ResolveAbsorb(Entry, Sound, Class);
        break;
    default:
        break;
    }
    unguard;
}

// Runs once per hit frame with that frame's share. The victim is looked up anew each time, so one
// that has gone between two hits is skipped while the sound still plays.
void FZkNpc::ResolveAttack(ZkFightQueueData& Entry, DWORD Share, bool bLastHit, USound* Sound,
                           ZkDamageClass Class)
{
    const FNpcHitTarget Victim = FNpcHitTarget::Find(FNpcHitTarget::KindOfAttack(Entry.Kind), Entry.Target);
    const FRotator Rotation = Pawn ? Pawn->Rotation : FRotator(0, 0, 0);
    if (Victim.Exists())
    {
        // The call also sends the missile off, so a ranged NPC shows one for each hit frame. Its
        // hits carry class 14 in place of the class from the record.
        if (CheckRangedAttackNpcType(Victim.Pawn()))
            Class = ZkDamageClass(14);
        Victim.BeAttacked(DQT_Plain, Share, Entry.QueuedTime, bLastHit, Entry.HitKind, 0, Rotation, Class);
    }
    ZkPlayHitSound(Pawn, Sound, 1.f, 0);
    if (!bLastHit)
        return;
    // A repeated notify hits nothing more.
    Entry.Target = 0;
    // Victim was found before Entry.Target was cleared, so it can still give the pawn at which the
    // waiting range attack shows its impact. An attack on a device never sets off a range attack.
    if (Entry.Kind != FQ_AttackDevice && RangeAttackCount != 0 && Victim.Exists())
        HandleRangeAttack(Victim.Pawn());
}

void FZkNpc::ResolveMiss(ZkFightQueueData& Entry, bool bLastHit)
{
    const FNpcHitTarget Victim = FNpcHitTarget::Find(FNpcHitTarget::KindOfAttack(Entry.Kind), Entry.Target);
    if (Victim.Exists())
    {
        // Called for the missile alone; the result is not needed because a miss carries no damage
        // class.
        CheckRangedAttackNpcType(Victim.Pawn());
        Victim.BeAttacked(DQT_Miss, 0, 0, bLastHit, 0, 0, FRotator(0, 0, 0), ZDC_None);
    }
    if (bLastHit)
        Entry.Target = 0;
}

// The target list lives from the first hit frame to the last. Each frame shows the area effect and
// gives every target found its share of its own record's damage; the last frame frees the list.
void FZkNpc::ResolveCast(ZkFightQueueData& Entry, INT HitCount, bool bLastHit, USound* Sound,
                         ZkDamageClass Class)
{
    ZkPlayHitSound(Pawn, Sound, 1.f, 0);
    if (!Entry.TargetList)
        return;
    const WogonDataType* Art = ArtOf(Entry.SkillID);
    const INT Effect = Art ? Art->HitEffects[0] : 0;
    // Zero means no area effect, and every area branch below tests for it. HitEffects[1] counts
    // only when the art's AreaFlag reaches WOGON_AreaEffect.
    const INT Area = Art && Art->AreaFlag >= WOGON_AreaEffect ? Art->HitEffects[1] : 0;
    const ZkDamageQueueType DamageKind = CastDamageKind(Entry.Kind, Art);
    // Word is a fixed-point scale with 256 as one: 384 gives 1.5.
    const FLOAT Scale = Entry.Word / 256.f;
    if (Area && Pawn && Entry.Value == DWORD(EZkTargetMode::Ground))
    {
        // GroundPos packs two 16-bit coordinates, the first in the low half: 0x00200010 gives 0x10
        // and 0x20.
        const FVector At = ZkRoles::WorldPos(Entry.GroundPos & 0xFFFF,
                                             static_cast<WORD>(Entry.GroundPos >> 16), Pawn, FloorID);
        ShowArea(Pawn, Area, At, At - FVector(0, 0, 50), FRotator(0, 0, 0), Scale);
    }
    else if (Area && Pawn && Entry.Value == DWORD(EZkTargetMode::Self))
        ShowAreaAt(*Pawn, Area, Scale);
    const FRotator Rotation = Pawn ? Pawn->Rotation : FRotator(0, 0, 0);
    ZkForListedTargets(Entry,
                       [&](const FZkTargetGroup& Group, INT Nth, const ZkInnerKungfuTargetData& Record)
                       {
                           // Starts from the cast's kind for each record, so a labelled result
                           // changes the hit for that one target and not for those after it.
                           // Totems keep the cast's kind whatever their result says.
                           ZkDamageQueueType Kind = DamageKind;
                           if (Group.Kind != FTargetIndicator::TARGET_Totem &&
                               Record.Result == ZkInnerKungfuTargetData::RESULT_LabelledA)
                               Kind = DQT_LabelledA;
                           else if (Group.Kind != FTargetIndicator::TARGET_Totem &&
                                    Record.Result == ZkInnerKungfuTargetData::RESULT_LabelledB)
                               Kind = DQT_LabelledB;
                           const FNpcHitTarget Victim = FNpcHitTarget::Find(Group.Kind, Record.ID);
                           APawn* VictimPawn = Victim.Pawn();
                           // The effect belongs to the record numbered 0 of the group whose mode
                           // matches the cast's, so a cast on many targets does not repeat it on
                           // each. It is drawn before the Exists test but needs a pawn.
                           if (Area && Nth == 0 && Entry.Value == Group.Mode && VictimPawn)
                               ShowAreaAt(*VictimPawn, Area, Scale);
                           if (!Victim.Exists())
                               return;
                           Victim.BeAttacked(Kind, ZkNpcHitShare(Record.Damage, HitCount, bLastHit),
                                             Entry.QueuedTime, bLastHit, Entry.HitKind, Effect, Rotation,
                                             Class);
                           // This range test relies on the order of the ZkDamageQueueType values;
                           // a kind added or moved in that enum can change which hits alert the
                           // pets.
                           if (Kind >= DQT_InnerHit && Kind <= DQT_PetCastResultA)
                               WarnPets(Victim, NpcID);
                       });
    if (bLastHit)
        FreeTargetList(Entry.TargetList);
}

// Starts the projectile and deals no damage itself. Entry.Target is cleared at the end, so later
// notifies for this entry only play the sound.
void FZkNpc::ResolveFlight(ZkFightQueueData& Entry, USound* Sound)
{
    ZkPlayHitSound(Pawn, Sound, 1.f, 0);
    if (!Entry.Target)
        return;
    const WogonDataType* Art = ArtOf(Entry.SkillID);
    const WORD Projectile = Art ? Art->HitEffects[2] : 0;
    FZkChaseMgr* Mgr = ZkGame::Chase();
    if (Projectile && Pawn && Mgr)
    {
        // The projectile leaves from the bone "wr01" when the mesh has it, otherwise from the
        // pawn's location.
        FVector Start = Pawn->Location;
        if (UMeshInstance* Instance = Pawn->Mesh ? Pawn->GetMeshInstance() : nullptr)
        {
            const INT Bone = Instance->MatchRefBone(FName(TEXT("wr01")));
            if (Bone != INDEX_NONE)
                Start = Instance->GetBoneCoords(Bone).Origin;
        }
        // Signed: a flight whose time ran out starts nothing.
        const INT Left = static_cast<INT>(Entry.QueuedTime + Entry.Word - appTimeGetTime());
        const FString Name = EffectName(Projectile, 'b');
        // Art cannot be null here, because Projectile is nonzero only when Art was found.
        const ChaseType Path = ChaseType(Art->Column77);
        if (Left > 0 && Entry.ByteB == BYTE(EZkTargetMode::Ground))
        {
            // In ground mode Entry.Target holds a packed position, not an ID: low half first, high
            // half second. In other modes the projectile follows the actor the NPC is targeting
            // now.
            const FVector Point = ZkRoles::WorldPos(Entry.Target & 0xFFFF,
                                                    static_cast<WORD>(Entry.Target >> 16), Pawn, FloorID) -
                                  FVector(0, 0, 30);
            Mgr->AddChase(*Name, Start, nullptr, Left * 0.001f, Path, ScaleFactor, Point, 0);
        }
        else if (Left > 0 && Target.TargetActor)
            Mgr->AddChase(*Name, Start, Target.TargetActor, Left * 0.001f, Path, ScaleFactor,
                          FVector(0, 0, 0), 0);
    }
    Entry.Target = 0;
}

void FZkNpc::ResolveAbsorb(ZkFightQueueData& Entry, USound* Sound, ZkDamageClass Class)
{
    ZkPlayHitSound(Pawn, Sound, 1.f, 0);
    if (!Entry.Target)
        return;
    const WogonDataType* Art = ArtOf(Entry.SkillID);
    const INT Effect = Art ? Art->HitEffects[0] : 0;
    static const ZkDamageQueueType Kinds[] = {DQT_Miss, DQT_AbsorbA, DQT_AbsorbB, DQT_AbsorbC};
    // ByteB picks the outcome: 0 is a miss, 1 to 3 are the absorb kinds, and anything higher
    // counts as a miss too.
    const ZkDamageQueueType Kind = Entry.ByteB < ARRAY_COUNT(Kinds) ? Kinds[Entry.ByteB] : DQT_Miss;
    const bool bOnPlayer = Entry.Kind == FQ_AbsorbPlayer;
    const FNpcHitTarget Victim = FNpcHitTarget::Find(
        bOnPlayer ? FTargetIndicator::TARGET_Player : FTargetIndicator::TARGET_Npc, Entry.Target);
    if (Victim.Exists())
    {
        Victim.BeAttacked(Kind, Entry.Value, Entry.QueuedTime, true, 0, Effect,
                          Pawn ? Pawn->Rotation : FRotator(0, 0, 0), Class);
        FZkChaseMgr* Mgr = ZkGame::Chase();
        // The effect flies from the victim back to the NPC, the reverse of a missile.
        if (Mgr && Pawn && Victim.Pawn())
            Mgr->AddChase(TEXT("IceAura"), Victim.Pawn()->Location, Pawn, 1.f, CHASE_Line, 1.f,
                          FVector(0, 0, 0), 0);
        if (bOnPlayer)
            WarnPets(Victim, NpcID);
    }
    FZkPlayer* Own = ZkGame::MyPlayer();
    CI_ZkEffectMgr* Effects = ZkNpc::Effects();
    // The number appears over the NPC, and only when the own player is the one absorbed from.
    if (bOnPlayer && Own && Own->RoleID == Entry.Target && Effects && Pawn)
        Effects->AddDamageValueEffect(Entry.Value, EDamageValueType(19), false, Pawn->Location);
    Entry.Target = 0;
}

// Lands the first range attack in the queue, which may be the head or one waiting behind a plain
// attack. Each listed target takes its full damage in one hit, without splitting.
void FZkNpc::HandleRangeAttack(APawn* ImpactPawn)
{
    guard(FZkNpc::HandleRangeAttack);
    INT Index = 0;
    while (Index < FightQueue.Num() && FightQueue(Index)->Kind != FQ_RangeAttack)
        Index++;
    if (Index == FightQueue.Num())
        return;
    ZkFightQueueData* Entry = FightQueue(Index);
    if (RangeAttackCount > 0)
        RangeAttackCount--;
    const ZkDamageClass Class = GetDamageClass();
    const FRotator Rotation = Pawn ? Pawn->Rotation : FRotator(0, 0, 0);
    ZkForListedTargets(*Entry,
                       [&](const FZkTargetGroup& Group, INT, const ZkInnerKungfuTargetData& Record)
                       {
                           const FNpcHitTarget Victim = FNpcHitTarget::Find(Group.Kind, Record.ID);
                           if (!Victim.Exists())
                               return;
                           Victim.BeAttacked(DQT_Plain, Record.Damage, Entry->QueuedTime, true, 0, 0,
                                             Rotation, Class);
                           WarnPets(Victim, NpcID);
                       });
    FreeTargetList(Entry->TargetList);
    if (!ImpactPawn)
        return;
    if (CI_ZkEffectMgr* Effects = ZkNpc::Effects())
        Effects->AddEffect(TEXT("L7698z"), ImpactPawn->Location - FVector(0, 0, ImpactPawn->CollisionHeight),
                           Rotation, Entry->Word / 256.f, false);
    ZkPlayHitSound(ImpactPawn, LoadRangeSound(), 1.f, 0);
    // The head stays for the queue to remove; a waiting one goes now.
    if (Index > 0 && FightQueue.Num() > Index && FightQueue(Index) == Entry)
    {
        FightQueue.Remove(Index);
        ZkFreeFightQueueData(Entry);
    }
    unguard;
}
