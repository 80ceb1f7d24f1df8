// The inner-art family's casts: each lists every target hit with its value
// and is queued in the caster's fight queue through the fight manager, so
// that the hits land with the cast animation; a cast aimed at ground kind 4
// hits at once, with the art's effect at the point and no caster animation.
// Also the absorbing, flying and chasing arts and the ultimate area effect.
// Every list's count is checked against the payload before a record is
// made.
#include "Audio.h"
#include "Engine.h"
#include "Pawn.h"
#include "Sound.h"
#include "combat/CastRecordCodes.h"
#include "combat/CI_ZkEffectMgr.h"
#include "combat/FZkFightMgr.h"
#include "combat/FZkSimulator.h"
#include "game/manager/ZkGame.h"
#include "net/NetCodes.h"
#include "net/NetRcvInnerKungfuParts.h"
#include "net/NetRcvInnerKungfuSubs.h"
#include "pets/FTzPet.h"
#include "pets/FTzPetMgr.h"
#include "roles/DamageKinds.h"
#include "roles/devices/FTotem.h"
#include "roles/devices/FTotemMgr.h"
#include "roles/FZkChaseMgr.h"
#include "roles/RoleWorld.h"
#include "roles/managers/FZkNpcMgr.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/npc/FZkNpc.h"
#include "roles/player/FZkPlayer.h"

namespace
{
using namespace ZkCombatRcv;

// The ground kinds of the casts, beside the role kinds.
enum : BYTE
{
    // Kinds 3 and 4 both make ReadHead take a packed ground point after the target kind. Kind 3
    // still goes through the caster's fight queue; kind 4 can bypass it through HitAtOnce.
    GROUND_Queued = 3,
    GROUND_AtOnce = 4,
};

// An at-once attack with an art of this type hits as DAMAGE_InnerWeapon instead of DAMAGE_Inner.
const BYTE WeaponArtType = 4;
// Compared with the art's bHelpful, which is read as a number here and not as a yes or no: the
// value 2 selects DAMAGE_BadStatus, every other value DAMAGE_GoodStatus.
const BYTE BadStatusArt = 2;
// Compared with the TargetKind of the art's own record, not with the target kind in the packet,
// which uses other numbers.
const BYTE GroundPointArt = 25;
const BYTE ShownEffectArea = 2;
// The effect scale travels as a whole number in 256ths: 256 draws at 1.0, 384 at 1.5.
const FLOAT EffectUnits = 256.f;
const FLOAT LowerEffectDrop = 50.f;

// A cast as it travels, up to its records.
struct FCast
{
    BYTE CasterKind = 0;
    DWORD Caster = 0;
    WORD Skill = 0;
    BYTE TargetKind = 0;
    DWORD Ground = 0;
    // These counts are the only thing that tells the records in List apart. The records lie in the
    // order NPCs, players, pets, totems, so a reader must fill them and a consumer must walk them
    // in that order.
    BYTE NpcCount = 0, PlayerCount = 0, PetCount = 0, TotemCount = 0;
    BYTE HitKind = 0;
    WORD EffectScale = 0;
    // Stays NoHPAfter unless AttackCast finds the value at the end of its packet.
    DWORD HPAfter = NoHPAfter;
    // Owned by the cast until QueueCast releases it, so every early return on a bad payload frees
    // the records by itself.
    FZkOwnedTargetList List = ZkNewTargetList();

    // The kind is tested before the ID, so an NPC whose ID happens to equal the local one is not
    // taken for the local caster.
    bool CasterIsLocal() const
    {
        return (CasterKind == ROLE_Player || CasterKind == ROLE_Pet) && IsLocal(Caster);
    }
    // The bytes are promoted to INT before the addition, so three full counts give 765 and do not
    // wrap.
    INT RoleRecords() const { return NpcCount + PlayerCount + PetCount; }
};

// Reads the fields that open each list cast, in wire order. It does not check the reader; the
// caller must test In.Ok() before it acts on anything. StagedCast passes false for bGround because
// its layout has no ground point, and reading one would shift every later field by four bytes.
void ReadHead(FPacketReader& In, FCast& Cast, bool bGround)
{
    Cast.CasterKind = In.Byte();
    Cast.Caster = In.Dword();
    Cast.Skill = In.Word();
    Cast.TargetKind = In.Byte();
    // Without a ground kind the dword is not in the packet, and Ground stays 0.
    if (bGround && (Cast.TargetKind == GROUND_Queued || Cast.TargetKind == GROUND_AtOnce))
        Cast.Ground = In.Dword();
}

// Can give null for a skill without a record, so each caller tests the result and falls back to a
// plain default.
WogonDataType* ArtOf(WORD Skill)
{
    return ZkGame::Fight()->GetWogonData(Skill);
}

// The art's sound ("L" and its effect number) at a place.
void PlayEffectSound(const FString& Name, FVector Location)
{
    if (!GEngine || !GEngine->Audio)
        return;
    // The first package that holds the sound wins and ends the search. A miss in the first one is
    // normal, hence LOAD_NoWarn.
    for (const TCHAR* Package : {TEXT("effect_s"), TEXT("effect_s2")})
        if (USound* Sound = LoadObject<USound>(nullptr, *FString::Printf(TEXT("%s.%s"), Package, *Name),
                                               nullptr, LOAD_NoWarn))
        {
            GEngine->Audio->PlaySound(nullptr, 0, Sound, Location, 1.f, GAudioDefaultRadius, 1.f, 128, 0.f);
            return;
        }
}

// The art's effect at the ground point: "L<nnn>b" there, "L<nnn>z" 50 units
// lower, and its sound.
void ShowGroundEffect(const FCast& Cast, WORD EffectID)
{
    // The point packs two coordinates in one dword, the first in the low word and the second in
    // the high word: 0x00500064 gives 100 and 80.
    const FVector At = ZkRoles::WorldPos(Cast.Ground & 0xFFFF, Cast.Ground >> 16, nullptr, 0);
    if (CI_ZkEffectMgr* Effects = ZkGame::Effects())
    {
        const bool bException = Effects->IsExceptionWogon(Cast.Skill);
        const FLOAT Scale = Cast.EffectScale / EffectUnits;
        Effects->AddEffect(*FString::Printf(TEXT("L%03db"), EffectID), At, FRotator(0, 0, 0), Scale,
                           bException);
        Effects->AddEffect(*FString::Printf(TEXT("L%03dz"), EffectID), At - FVector(0, 0, LowerEffectDrop),
                           FRotator(0, 0, 0), Scale, bException);
    }
    // The number is padded to three digits, so effect 7 plays "L007" and draws "L007b" and
    // "L007z". The sound is played even when there is no effect manager.
    PlayEffectSound(FString::Printf(TEXT("L%03d"), EffectID), At);
}

// How a cast at once hits: its damage kind and what of sub 5 applies.
struct FAtOnce
{
    // The defaults suit a plain cast: HealCast and AmountCast change only the damage kind,
    // StatusCast adds the enemy check for a bad status, and AttackCast turns every flag on.
    DWORD DamageKind = DAMAGE_Inner;
    bool bTotems = false;       // the totem records are hit too
    bool bCountNpcHits = false; // NPCs count the hit first
    bool bResultKinds = false;  // results 1 and 2 change the damage kind
    bool bEnemyCheck = false;   // the pet AI hears of a hit on the local role
};

// One template serves NPCs, players, pets and totems, since each has a Pawn and a BeAttacked with
// the same arguments. A target that the lookup did not find arrives as null and is skipped, while
// the rest of the list is still hit.
template <class TRole>
void HitRole(TRole* Role, DWORD Kind, const ZkInnerKungfuTargetData& Record, DWORD Now, const FCast& Cast,
             INT ArtValue)
{
    if (!Role)
        return;
    // A role can exist without a pawn; the hit is then applied with a zero rotation.
    const FRotator Rotation = Role->Pawn ? Role->Pawn->Rotation : FRotator(0, 0, 0);
    Role->BeAttacked(static_cast<ZkDamageQueueType>(Kind), Record.Damage, Now, true, Cast.CasterIsLocal(),
                     Cast.HitKind, ArtValue, Rotation, ZDC_None, NoHPAfter);
}

// Applies every record immediately instead of queueing it. The list stays owned by the cast and is
// freed when the caller returns.
void HitAtOnce(const FCast& Cast, const FAtOnce& How)
{
    const WogonDataType* Art = ArtOf(Cast.Skill);
    if (Art && Art->AreaFlag >= ShownEffectArea && Art->HitEffects[1])
        ShowGroundEffect(Cast, Art->HitEffects[1]);
    // Entry 0 of HitEffects goes to each hit, while entry 1 is the effect drawn at the ground
    // point. Without an art record nothing is drawn and the hits carry 0.
    const INT ArtValue = Art ? Art->HitEffects[0] : 0;
    // Taken once, so that all targets of the cast share the same hit time.
    const DWORD Now = appTimeGetTime();
    const FZkTargetList& List = *Cast.List;
    // The kind is chosen per record: with bResultKinds set, one target can take a labelled kind
    // while its neighbour in the same cast takes the cast's own kind.
    auto KindOf = [&](const ZkInnerKungfuTargetData& R)
    {
        if (How.bResultKinds && R.Result == ZkCastRecord::ResultLabelledA)
            return static_cast<DWORD>(DAMAGE_LabelledA);
        if (How.bResultKinds && R.Result == ZkCastRecord::ResultLabelledB)
            return static_cast<DWORD>(DAMAGE_LabelledB);
        return How.DamageKind;
    };
    auto EnemyCheck = [&](DWORD ID)
    {
        if (How.bEnemyCheck && IsLocal(ID) && ZkGame::Pets())
            ZkGame::Pets()->CheckEnemyAttackUs(ROLE_Player, Cast.Caster);
    };
    // The index runs on through all four loops and is never reset, because the groups lie one
    // after another. With 2 NPCs, 1 player and 1 pet, the NPCs are records 0 and 1, the player is
    // 2 and the pet is 3. The test against List.Num() keeps each loop inside the list.
    INT i = 0;
    for (INT n = 0; n < Cast.NpcCount && i < List.Num(); n++, i++)
    {
        FZkNpc* Npc = NpcOf(List(i)->ID);
        if (Npc && How.bCountNpcHits)
            Npc->IncBeHitCount();
        HitRole(Npc, KindOf(*List(i)), *List(i), Now, Cast, ArtValue);
    }
    for (INT n = 0; n < Cast.PlayerCount && i < List.Num(); n++, i++)
    {
        HitRole(PlayerOf(List(i)->ID), KindOf(*List(i)), *List(i), Now, Cast, ArtValue);
        EnemyCheck(List(i)->ID);
    }
    for (INT n = 0; n < Cast.PetCount && i < List.Num(); n++, i++)
    {
        HitRole(PetOf(List(i)->ID), KindOf(*List(i)), *List(i), Now, Cast, ArtValue);
        EnemyCheck(List(i)->ID);
    }
    // Totems take the cast's damage kind directly, without KindOf: their records are read with a
    // layout of their own.
    for (INT n = 0; How.bTotems && n < Cast.TotemCount && i < List.Num(); n++, i++)
        HitRole(TotemOf(List(i)->ID), How.DamageKind, *List(i), Now, Cast, ArtValue);
}

// Which casters a sub queues.
struct FQueued
{
    // Filled by position in braces, so the order of the fields matters: queue, player, pet, NPC.
    // {queue, true, false, true} queues players and NPCs but drops a pet's cast.
    ZkFightQueueType Queue;
    bool bPlayer, bPet, bNpc;
};

// Queues the cast with the caster's relay, which takes the list; a caster
// kind the sub does not queue frees it.
void QueueCast(FCast& Cast, const FQueued& Who)
{
    // At most one branch runs, and it gives the list away with release(). Afterwards Cast.List is
    // empty, so whatever reads the records, such as CheckAttackOnNpc, has to run before this. The
    // NPC relay takes no HPAfter.
    FZkFightMgr& Fight = *ZkGame::Fight();
    if (Cast.CasterKind == ROLE_Player && Who.bPlayer)
        Fight.PlayerCastInnerKungfu(Cast.Caster, Cast.Skill, Cast.TargetKind, Cast.NpcCount, Cast.PlayerCount,
                                    Cast.PetCount, Cast.TotemCount, Cast.HitKind, Cast.EffectScale,
                                    Cast.List.release(), Who.Queue, Cast.HPAfter, Cast.Ground);
    else if (Cast.CasterKind == ROLE_Pet && Who.bPet)
        Fight.PetCastInnerKungfu(Cast.Caster, Cast.Skill, Cast.TargetKind, Cast.NpcCount, Cast.PlayerCount,
                                 Cast.PetCount, Cast.TotemCount, Cast.HitKind, Cast.EffectScale,
                                 Cast.List.release(), Who.Queue, Cast.HPAfter, Cast.Ground);
    else if (Cast.CasterKind == ROLE_Npc && Who.bNpc)
        Fight.NpcCastInnerKungfu(Cast.Caster, Cast.Skill, Cast.TargetKind, Cast.NpcCount, Cast.PlayerCount,
                                 Cast.PetCount, Cast.TotemCount, Cast.HitKind, Cast.EffectScale,
                                 Cast.List.release(), Who.Queue, Cast.Ground);
}

// A player caster's cast with NPC targets tells automatic play, unless the
// art aims at a ground point.
void CheckAttackOnNpc(const FCast& Cast, bool bUnlessGroundArt)
{
    // The list is tested as well as the count, because the first record is used below.
    if (Cast.CasterKind != ROLE_Player || !Cast.NpcCount || !Cast.List->Num() || !ZkGame::Simulator())
        return;
    // The art is looked up only when ground arts are to be left out. An art without a record does
    // not count as a ground art, so the attack is still reported.
    const WogonDataType* Art = bUnlessGroundArt ? ArtOf(Cast.Skill) : nullptr;
    if (Art && Art->TargetKind == GroundPointArt)
        return;
    // Record 0 is an NPC whenever NpcCount is not zero, since the NPCs come first.
    ZkGame::Simulator()->CheckPlayerAttackNpc(Cast.Caster, (*Cast.List)(0)->ID, false);
}

// An NPC's cast at ground kind 4 does not pass this test and is queued like the others. AttackCast
// does not use it: there kind 4 hits at once for any caster.
bool AtOnceByPlayerOrPet(const FCast& Cast)
{
    return Cast.TargetKind == GROUND_AtOnce &&
           (Cast.CasterKind == ROLE_Player || Cast.CasterKind == ROLE_Pet);
}

// Subs 6, 49 and 50: the heal layout, records of 8 or 12 bytes.
bool ReadHealLayout(FPacketReader& In, FCast& Cast, ERecord Layout)
{
    // The hit kind comes before the effect scale here, while StatusCast has them the other way
    // round, so the two layouts cannot share this reader.
    ReadHead(In, Cast, true);
    Cast.NpcCount = In.Byte();
    Cast.PlayerCount = In.Byte();
    Cast.PetCount = In.Byte();
    Cast.HitKind = In.Byte();
    Cast.EffectScale = In.Word();
    ReadTargets(In, Cast.RoleRecords(), Layout, *Cast.List);
    return In.Ok();
}
} // namespace

namespace ZkInnerRcv
{
// Reads the whole packet first, then multiplies the values, and only then picks between hitting at
// once and queueing, so both paths see the same numbers.
bool AttackCast(FZkGameMgr&, FPacketReader& In)
{
    FCast Cast;
    ReadHead(In, Cast, true);
    Cast.NpcCount = In.Byte();
    Cast.PlayerCount = In.Byte();
    Cast.PetCount = In.Byte();
    Cast.TotemCount = In.Byte();
    Cast.HitKind = In.Byte();
    Cast.EffectScale = In.Word();
    // Both calls add to the same list, which puts the totem records behind those of the roles,
    // where HitAtOnce expects them.
    ReadTargets(In, Cast.RoleRecords(), ERecord::IdValueResult, *Cast.List);
    ReadTargets(In, Cast.TotemCount, ERecord::Totem, *Cast.List);
    const BYTE T = Cast.TargetKind;
    // The HP value is in the packet only for the local player's or pet's cast on a single role or
    // totem. This condition has to match the sender's, as nothing else marks whether the dword is
    // there.
    if (Cast.CasterIsLocal() && (T == ROLE_Player || T == ROLE_Npc || T == ROLE_Pet || T == ROLE_Totem))
        Cast.HPAfter = In.Dword();
    if (!In.Ok())
        return false;
    // The records carry the value of one blow, and the factor is the hit kind less one: for a kind
    // of 3, a value of 150 becomes 300. Totem records are multiplied too.
    if (Cast.HitKind == ZkHitResult::DoubleHit || Cast.HitKind == ZkHitResult::TripleHit)
        for (ZkInnerKungfuTargetData* Target : *Cast.List)
            Target->Damage *= Cast.HitKind - 1u;
    if (Cast.TargetKind == GROUND_AtOnce)
    {
        const WogonDataType* Art = ArtOf(Cast.Skill);
        FAtOnce How;
        // An art without a record falls back to DAMAGE_Inner.
        How.DamageKind = Art && Art->Type == WeaponArtType ? DAMAGE_InnerWeapon : DAMAGE_Inner;
        How.bTotems = How.bCountNpcHits = How.bResultKinds = How.bEnemyCheck = true;
        HitAtOnce(Cast, How);
        return true;
    }
    // Must come before QueueCast, which gives the list away. An at-once cast has already returned
    // and is not reported to automatic play.
    CheckAttackOnNpc(Cast, true);
    QueueCast(Cast, {FQ_CastInnerKungfu, true, true, true});
    return true;
}

// Unlike the attack, a heal with NPC targets is not reported to automatic play as an attack.
bool HealCast(FZkGameMgr&, FPacketReader& In)
{
    FCast Cast;
    if (!ReadHealLayout(In, Cast, ERecord::IdValue))
        return false;
    if (AtOnceByPlayerOrPet(Cast))
    {
        FAtOnce How;
        How.DamageKind = DAMAGE_Heal;
        HitAtOnce(Cast, How);
        return true;
    }
    QueueCast(Cast, {FQ_CastInnerKungfuD, true, true, true});
    return true;
}

bool StatusCast(FZkGameMgr&, FPacketReader& In)
{
    FCast Cast;
    ReadHead(In, Cast, true);
    Cast.NpcCount = In.Byte();
    Cast.PlayerCount = In.Byte();
    Cast.PetCount = In.Byte();
    Cast.EffectScale = In.Word();
    Cast.HitKind = In.Byte();
    // These records hold an ID and no value; the effect on the target is expressed by the damage
    // kind alone.
    ReadTargets(In, Cast.RoleRecords(), ERecord::IdOnly, *Cast.List);
    if (!In.Ok())
        return false;
    if (AtOnceByPlayerOrPet(Cast))
    {
        const WogonDataType* Art = ArtOf(Cast.Skill);
        FAtOnce How;
        // An art without a record counts as a good status, and then the pet AI is not alerted
        // either.
        How.DamageKind = Art && Art->bHelpful == BadStatusArt ? DAMAGE_BadStatus : DAMAGE_GoodStatus;
        How.bEnemyCheck = How.DamageKind == DAMAGE_BadStatus;
        HitAtOnce(Cast, How);
        return true;
    }
    if (Cast.CasterKind == ROLE_Player)
    {
        CheckAttackOnNpc(Cast, true);
        // Marks the local player's cast as begun for automatic play; EndOwnCast in the notices
        // clears the mark after a refusal or a cancel.
        if (IsLocal(Cast.Caster) && ZkGame::Simulator())
            ZkGame::Simulator()->CheckMeCastInnerKungfu(true);
    }
    QueueCast(Cast, {FQ_CastInnerKungfuF, true, true, true});
    return true;
}

// The layout has neither pet nor totem counts and no ground point, so those fields keep their
// zeros.
bool StagedCast(FZkGameMgr&, FPacketReader& In)
{
    FCast Cast;
    ReadHead(In, Cast, false);
    Cast.NpcCount = In.Byte();
    Cast.PlayerCount = In.Byte();
    const BYTE Stage = In.Byte();
    Cast.EffectScale = In.Word();
    ReadTargets(In, Cast.RoleRecords(), ERecord::IdValue, *Cast.List);
    if (!In.Ok())
        return false;
    CheckAttackOnNpc(Cast, false);
    // Any stage other than the first goes to the second queue kind. A pet's cast is not queued,
    // and its list is freed with the cast.
    QueueCast(Cast, {Stage == ZkCastRecord::FirstStage ? FQ_CastInnerKungfuB : FQ_CastInnerKungfuC, true,
                     false, true});
    return true;
}

// Has no at-once path, so even a cast at ground kind 4 is queued. An NPC caster is accepted but
// dropped.
bool DrainCast(FZkGameMgr&, FPacketReader& In)
{
    FCast Cast;
    if (!ReadHealLayout(In, Cast, ERecord::IdValueSecond))
        return false;
    QueueCast(Cast, {FQ_CastInnerKungfuDrain, true, true, false});
    return true;
}

bool AmountCast(FZkGameMgr&, FPacketReader& In)
{
    FCast Cast;
    if (!ReadHealLayout(In, Cast, ERecord::IdValue))
        return false;
    if (AtOnceByPlayerOrPet(Cast))
    {
        FAtOnce How;
        How.DamageKind = DAMAGE_Amount;
        HitAtOnce(Cast, How);
        return true;
    }
    QueueCast(Cast, {FQ_CastInnerKungfuE, true, true, false});
    return true;
}

// Has one target and therefore no list. All fields are read before the caster kind is looked at,
// so a kind that is neither player nor NPC is accepted without effect.
bool AbsorbCast(FZkGameMgr&, FPacketReader& In)
{
    const BYTE CasterKind = In.Byte();
    const DWORD Caster = In.Dword();
    const WORD Skill = In.Word();
    const BYTE TargetKind = In.Byte();
    const DWORD Target = In.Dword();
    const BYTE Flag = In.Byte();
    const DWORD Value = In.Dword();
    // The trailing HP is present only when all four conditions hold; in any other case the packet
    // ends after the value.
    const bool bHPAfter = CasterKind == ROLE_Player && IsLocal(Caster) && TargetKind == ROLE_Npc &&
                          Flag == ZkCastRecord::AbsorbWithHPAfter;
    const DWORD HPAfter = bHPAfter ? In.Dword() : NoHPAfter;
    if (!In.Ok())
        return false;
    FZkFightMgr& Fight = *ZkGame::Fight();
    if (CasterKind == ROLE_Player)
    {
        if (TargetKind == ROLE_Npc && ZkGame::Simulator())
            ZkGame::Simulator()->CheckPlayerAttackNpc(Caster, Target, false);
        Fight.PlayerCastAbsorbKungfu(Caster, Skill, TargetKind, Target, Flag, Value, HPAfter);
    }
    else if (CasterKind == ROLE_Npc)
        Fight.NpcCastAbsorbKungfu(Caster, Skill, TargetKind, Target, Flag, Value);
    return true;
}

bool UltraArea(FZkGameMgr&, FPacketReader& In)
{
    const DWORD Player = In.Dword();
    // Each declarator is a full expression of its own, so the bytes are read from left to right.
    // Reads placed directly in a call's arguments would have no fixed order.
    const BYTE A = In.Byte(), B = In.Byte();
    const BYTE NpcCount = In.Byte(), PlayerCount = In.Byte(), PetCount = In.Byte();
    const BYTE C = In.Byte();
    const WORD D = In.Word();
    FZkOwnedTargetList List = ZkNewTargetList();
    ReadTargets(In, NpcCount + PlayerCount + PetCount, ERecord::IdValueResult, *List);
    if (!In.Ok())
        return false;
    // The fight manager takes over the released list. The check of In.Ok() above has to stay ahead
    // of this, so that a bad payload still frees it here.
    ZkGame::Fight()->PlayerUltraAreaEffect(Player, A, B, NpcCount, PlayerCount, PetCount, C, D,
                                           List.release());
    return true;
}
} // namespace ZkInnerRcv
