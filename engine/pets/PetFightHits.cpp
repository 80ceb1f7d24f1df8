// The pet's blows landing: at each hit frame of its animation (or at once
// when the action cannot be animated) the head entry's targets take their
// share of the damage, with the hit sound, the release's area effects and
// the projectile of a flying inner kungfu.
#include "pets/FTzPet.h"

#include "MeshInstance.h"
#include "Pawn.h"
#include "combat/CI_ZkEffectMgr.h"
#include "combat/TargetLists.h"
#include "combat/WogonDataType.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "pets/FTarget.h"
#include "pets/FTzPetMgr.h"
#include "pets/PetFightShared.h"
#include "pets/VORN_Pet_Look_Table.h"
#include "roles/DamageKinds.h"
#include "roles/FZkChaseMgr.h"
#include "roles/RoleWorld.h"
#include "roles/effects/HitKindRules.h"
#include "roles/effects/HitSound.h"
#include "roles/npc/ListedTargets.h"
#include "roles/npc/NpcHitTargets.h"
#include "roles/pawns/AZkPetPawn.h"
#include "roles/player/FightQueueArt.h"

namespace
{
// Turns one hit notify into results on the victims. HitEffectSoundNotify reads the head of
// FightQueue, which must still be queued at that moment, and sends single-target blows and misses
// to the victim's BeAttacked, area releases to ApplyAreaBlow and flights to ApplyFlightBlow.
// Victims are looked up by id at each notify, so no victim pointer is kept between hit frames. A
// spent entry is marked in the entry itself, by a zero Target or a null TargetList, while taking
// it off the queue is left to AnimEndNotify.
const DWORD NoReport = 0xFFFFFFFF;
// The art's stance kind (ZkFightArt::StanceKind) of an action that enters
// the fighting stance.
constexpr BYTE FightingStance = 2;

// The base hit kind of a release by its kind and martial art.
ZkDamageQueueType ReleaseDamageKind(DWORD Kind, const WogonDataType* Art)
{
    // Without the art's record every kind shows as a miss.
    if (!Art)
        return DQT_Miss;
    // FQ_CastInnerKungfuD and FQ_CastInnerKungfuDrain have no case of their own and reach the
    // default. Two of the cases read the art, so the null test has to stay ahead of the switch.
    switch (Kind)
    {
    case FQ_CastInnerKungfu:
        return ZkFightArt::SkillKind(*Art) == WT_Weapon ? DQT_PetInnerHitB : DQT_PetInnerHit;
    case FQ_CastInnerKungfuB:
        return DQT_CastA;
    case FQ_CastInnerKungfuC:
        return DQT_CastB;
    case FQ_CastInnerKungfuE:
        return DQT_Amount;
    case FQ_CastInnerKungfuF:
        return ZkFightArt::StanceKind(*Art) == FightingStance ? DQT_PetCastResultA : DQT_PetCastResultB;
    default: // kinds 33 and 35
        return DQT_Heal;
    }
}

// An area effect pair at a pawn: "b" at its location, "z" at its feet, and
// the effect's sound there.
void ShowAreaAt(APawn& Pawn, INT Number, FRotator Rotation, FLOAT Scale)
{
    // The name is built outside the manager test because the sound needs it too: without an effect
    // manager nothing is drawn, but the sound is still requested.
    const FString Name = ZkHitKinds::EffectName(Number, 'b');
    if (CI_ZkEffectMgr* Effects = PetFight::Effects())
    {
        Effects->AddEffect(*Name, Pawn.Location, Rotation, Scale, false);
        Effects->AddEffect(*ZkHitKinds::EffectName(Number, 'z'),
                           Pawn.Location - FVector(0, 0, Pawn.CollisionHeight), Rotation, Scale, false);
    }
    ZkPlayEffectSound(&Pawn, Name);
}

// Reports this pet as an attacker to the pet manager. ApplyAreaBlow calls it when a struck victim
// is on the own side; without a manager it does nothing.
void WarnPets(DWORD PetID)
{
    if (FTzPetMgr* Pets = ZkGame::Pets())
        Pets->CheckEnemyAttackUs(ETT_Pet, PetID);
}
} // namespace

// Runs once per hit frame, or a single time with HitCount 1 and bLastHit set when the Perform
// methods cannot animate the action. That direct call passes null sounds and must come before
// AnimEndNotify, which frees the head read here.
void FTzPet::HitEffectSoundNotify(INT HitCount, UBOOL, UBOOL bLastHit, USound* HitSound,
                                  USound* CriticalSound, FLOAT, INT)
{
    guard(FTzPet::HitEffectSoundNotify);
    if (!FightQueue.Num())
        return;
    ZkFightQueueData& Head = *FightQueue(0);
    // AttackVariant, picked in PerformAttackAction, shifts the damage class: variant 0 uses the
    // pet's base class and variant 2 the class two above it.
    const ZkDamageClass Class = PetData ? ZkDamageClass(PetData->DamageClass + AttackVariant) : ZDC_None;
    USound* Sound = Head.HitKind == ZkHitResult::Critical ? CriticalSound : HitSound;
    const FRotator Rotation = Pawn ? Pawn->Rotation : FRotator(0, 0, 0);
    const bool bOwn = IsOwnPet();
    switch (Head.Kind)
    {
    case FQ_AttackPlayer:
    case FQ_AttackNpc:
    case FQ_AttackDevice:
    case FQ_AttackPet:
    case FQ_AttackTotem:
    {
        const FNpcHitTarget Victim = FNpcHitTarget::Find(FNpcHitTarget::KindOfAttack(Head.Kind), Head.Target);
        // bLastHit goes in as the hit-point flag, so it is raised on the closing hit frame alone.
        // A player victim gets NoReport in place of the hit points stored in Extra.
        Victim.BeAttacked(DQT_Critical, ZkNpcHitShare(Head.Value, HitCount, bLastHit), Head.QueuedTime,
                          bLastHit, bOwn, Head.HitKind, 0, Rotation, Class,
                          Victim.Player ? NoReport : Head.Extra);
        ZkPlayHitSound(Pawn, Sound, 1.f, 0);
        break;
    }
    case FQ_MissPlayer:
    case FQ_MissNpc:
    case FQ_MissPet:
        // A miss carries no damage, time, hit kind or direction, and it plays no hit sound.
        FNpcHitTarget::Find(FNpcHitTarget::KindOfAttack(Head.Kind), Head.Target)
            .BeAttacked(DQT_MissB, 0, 0, bLastHit, bOwn, 0, 0, FRotator(0, 0, 0), ZDC_None, NoReport);
        break;
    case FQ_CastAtkSkill:
        // The entry holds no target type; CastAtkSkill stores an NPC id, so the lookup is fixed to
        // NPCs.
        FNpcHitTarget::Find(FTargetIndicator::TARGET_Npc, Head.Target)
            .BeAttacked(DQT_KungfuCritical, ZkNpcHitShare(Head.Value, HitCount, bLastHit), Head.QueuedTime,
                        bLastHit, bOwn, Head.HitKind, 0, Rotation, Class, Head.Extra);
        ZkPlayHitSound(Pawn, Sound, 1.f, 0);
        break;
    case FQ_CastInnerKungfu:
    case FQ_CastInnerKungfuB:
    case FQ_CastInnerKungfuC:
    case FQ_CastInnerKungfuD:
    case FQ_CastInnerKungfuE:
    case FQ_CastInnerKungfuDrain:
    case FQ_CastInnerKungfuF:
        ZkPlayHitSound(Pawn, Sound, 1.f, 0);
        // Returns past the Target reset below, because for releases the freed TargetList is what
        // stops a repeated notify.
        ApplyAreaBlow(Head, HitCount, bLastHit, Class);
        return;
    case FQ_LaunchFlyingInnerKungfu:
        ZkPlayHitSound(Pawn, Sound, 1.f, 0);
        ApplyFlightBlow(Head);
        return;
    default:
        return;
    }
    // A repeated notify hits nothing more.
    if (bLastHit)
        Head.Target = 0;
    unguard;
}

// Gives each listed victim its share of the release. It runs at every hit frame, so the list must
// survive until the last one; after that the null list makes further calls return at once.
void FTzPet::ApplyAreaBlow(ZkFightQueueData& Head, INT HitCount, UBOOL bLastHit, ZkDamageClass Class)
{
    if (!Head.TargetList)
        return;
    const WogonDataType* Art = PetFight::ArtOf(Head.SkillID);
    const INT Effect = Art ? Art->HitEffects[0] : 0;
    const INT Area = Art && Art->AreaFlag >= WOGON_AreaEffect ? Art->HitEffects[1] : 0;
    const ZkDamageQueueType BaseKind = ReleaseDamageKind(Head.Kind, Art);
    // Word is a fixed-point size with 256 as one: 256 gives scale 1.0 and 384 gives 1.5.
    const FLOAT Scale = Head.Word / 256.f;
    const FRotator Rotation = Pawn ? Pawn->Rotation : FRotator(0, 0, 0);
    const bool bOwn = IsOwnPet();
    // Value holds the release's target type here, not damage. Zero centres the area effect on the
    // pet; otherwise the effect goes to the first record of the group whose Mode equals Value.
    if (Area && Pawn && Head.Value == 0)
        ShowAreaAt(*Pawn, Area, Pawn->Rotation, Scale);
    ZkForListedTargets(
        Head,
        [&](const FZkTargetGroup& Group, INT Nth, const ZkInnerKungfuTargetData& Record)
        {
            // A record's own result overrides the kind derived from the release, so one release
            // can show different results on different victims.
            const ZkDamageQueueType Kind =
                Record.Result == ZkInnerKungfuTargetData::RESULT_LabelledA   ? DQT_PetLabelledA
                : Record.Result == ZkInnerKungfuTargetData::RESULT_LabelledB ? DQT_PetLabelledB
                                                                             : BaseKind;
            const FNpcHitTarget Victim = FNpcHitTarget::Find(Group.Kind, Record.ID);
            APawn* VictimPawn = Victim.Pawn();
            if (Area && Nth == 0 && Head.Value == Group.Mode && VictimPawn)
                ShowAreaAt(*VictimPawn, Area, Rotation, Scale);
            // Leaves this one record only; the walk goes on with the next.
            if (!Victim.Exists())
                return;
            Victim.BeAttacked(Kind, ZkNpcHitShare(Record.Damage, HitCount, bLastHit), Head.QueuedTime,
                              bLastHit, bOwn, Head.HitKind, Effect, Rotation, Class, Head.Extra);
            // A drain reports a second amount, Damage2, as a separate result with no impact
            // effect. Totems are left out of it.
            if (Head.Kind == FQ_CastInnerKungfuDrain && !Victim.Totem)
                Victim.BeAttacked(DQT_DrainAmount, ZkNpcHitShare(Record.Damage2, HitCount, bLastHit),
                                  Head.QueuedTime, bLastHit, bOwn, Head.HitKind, 0, Rotation, Class,
                                  Head.Extra);
            // The test relies on the order of the damage kinds: a kind added between these two
            // bounds would also alert the own pets.
            if (Kind >= DQT_InnerHit && Kind <= DQT_PetCastResultA && Victim.IsOwnSide())
                WarnPets(PetID);
        });
    // Frees the list and clears the pointer together, since AnimEndNotify frees whatever list it
    // still finds on the entry.
    if (bLastHit)
    {
        ZkFreeTargetList(Head.TargetList);
        Head.TargetList = nullptr;
    }
}

// Starts the projectile and deals no damage itself. Target is cleared at the end, and a zero
// Target yields no art, so a second notify launches nothing.
void FTzPet::ApplyFlightBlow(ZkFightQueueData& Head)
{
    const WogonDataType* Art = Head.Target ? PetFight::ArtOf(Head.SkillID) : nullptr;
    const WORD Projectile = Art ? Art->HitEffects[2] : 0;
    FZkChaseMgr* Chases = ZkGame::Chase();
    if (Projectile && Pawn && Chases)
    {
        // The projectile leaves from the bone "wr01" if the mesh has it, otherwise from the pawn's
        // location.
        FVector Start = Pawn->Location;
        if (UMeshInstance* Instance = Pawn->Mesh ? Pawn->GetMeshInstance() : nullptr)
        {
            const INT Bone = Instance->MatchRefBone(FName(TEXT("wr01")));
            if (Bone != INDEX_NONE)
                Start = Instance->GetBoneCoords(Bone).Origin;
        }
        // Signed: a flight whose time ran out starts nothing.
        const INT Left = static_cast<INT>(Head.Word + Head.QueuedTime - appTimeGetTime());
        const FString Name = ZkHitKinds::EffectName(Projectile, 'b');
        const ChaseType Path = ChaseType(Art->Column77);
        // Type 3 aims at a ground point packed into Target, low word first: 0x00200010 passes 16
        // and 32. With Word 800, queued at 10000 and now 10300, 500 ms are left and the flight
        // lasts 0.5 s; at 11000 the result is -200 and nothing starts.
        if (Left > 0 && Head.ByteB == 3)
        {
            const FVector Point =
                ZkRoles::WorldPos(Head.Target & 0xFFFF, static_cast<WORD>(Head.Target >> 16), nullptr, 0) -
                FVector(0, 0, 30);
            Chases->AddChase(*Name, Start, nullptr, Left * 0.001f, Path, ScaleFactor, Point, 0);
        }
        else if (Left > 0 && Target.TargetActor)
            Chases->AddChase(*Name, Start, Target.TargetActor, Left * 0.001f, Path, ScaleFactor,
                             FVector(0, 0, 0), 0);
    }
    Head.Target = 0;
}
