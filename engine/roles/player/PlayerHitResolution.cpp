// A player's attack does its damage at the hit frames of its animation: the
// head of the action queue is applied to its targets, its damage split over
// the frames, with the hit sound, projectiles and area effects; the entries
// that ride along with an attack (extra damage, combos, special range
// attacks) are taken out of the queue at the last hit, and a queued range
// attack resolves there too.
#include "roles/player/FZkPlayer.h"

#include "Emitter.h"
#include "MeshInstance.h"
#include "Pawn.h"
#include "combat/CI_ZkEffectMgr.h"
#include "combat/CombatTables.h"
#include "combat/FZkFightMgr.h"
#include "combat/WogonDataType.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "pets/FTarget.h"
#include "pets/FTzPet.h"
#include "pets/FTzPetMgr.h"
#include "roles/ActorRemoval.h"
#include "roles/devices/FTotem.h"
#include "roles/devices/FTotemMgr.h"
#include "roles/FZkChaseMgr.h"
#include "roles/devices/FZkDevice.h"
#include "roles/devices/FZkDeviceMgr.h"
#include "roles/FZkPhantomMgr.h"
#include "roles/RoleWorld.h"
#include "roles/effects/HitSound.h"
#include "roles/managers/FZkNpcMgr.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/npc/FZkNpc.h"
#include "roles/player/PlayerHitPoints.h"

using ZkHitPoints::NO_HP;

namespace
{
enum EVictimKind : BYTE
{
    VK_Player,
    VK_Npc,
    VK_Pet,
    VK_Device,
    VK_Totem,
};

// A role a hit lands on, found by its ID; empty when it is not there.
struct FVictim
{
    // FindVictim sets at most one of these pointers. They are not owned and are looked up again at
    // each hit frame, since a role may disappear between two frames.
    FZkPlayer* Player{};
    FZkNpc* Npc{};
    FTzPet* Pet{};
    FZkDevice* Device{};
    FTotem* Totem{};

    // Tells whether the role was found, not whether it has a body. Pawn() can still be null for a
    // found victim and needs its own test.
    explicit operator bool() const { return Player || Npc || Pet || Device || Totem; }
    APawn* Pawn() const
    {
        if (Player)
            return Player->Pawn;
        if (Npc)
            return Npc->Pawn;
        if (Pet)
            return Pet->Pawn;
        if (Device)
            return Device->Pawn;
        return Totem ? Totem->Pawn : nullptr;
    }
    // Passes the hit on to the one role that is set, with the same arguments for each type. On an
    // empty victim it does nothing.
    void BeAttacked(DWORD Kind, DWORD Damage, DWORD Stamp, bool bLast, bool bOwn, BYTE HitKind, INT Fx,
                    FRotator Rotation, ZkDamageClass Class, DWORD HPAfter) const
    {
        const ZkDamageQueueType K = ZkDamageQueueType(Kind);
        if (Player)
            Player->BeAttacked(K, Damage, Stamp, bLast, bOwn, HitKind, Fx, Rotation, Class, HPAfter);
        else if (Npc)
            Npc->BeAttacked(K, Damage, Stamp, bLast, bOwn, HitKind, Fx, Rotation, Class, HPAfter);
        else if (Pet)
            Pet->BeAttacked(K, Damage, Stamp, bLast, bOwn, HitKind, Fx, Rotation, Class, HPAfter);
        else if (Device)
            Device->BeAttacked(K, Damage, Stamp, bLast, bOwn, HitKind, Fx, Rotation, Class, HPAfter);
        else if (Totem)
            Totem->BeAttacked(K, Damage, Stamp, bLast, bOwn, HitKind, Fx, Rotation, Class, HPAfter);
        // The pets hear of the own player's last hit on an NPC (2) or a
        // device (3); they have nothing to do with it.
        if (bOwn && bLast && (Npc || Device) && ZkGame::Pets())
            ZkGame::Pets()->PetSpit(Npc ? 2 : 3);
    }
    // The own player, or a pet of the own player: its pets learn who attacks.
    bool IsOwn() const
    {
        FZkPlayer* Own = ZkGame::MyPlayer();
        return Own && ((Player && Player == Own) || (Pet && Pet->Master == Own));
    }
};

// Finds the role through the manager of its kind. A missing root, a missing manager or an unknown
// ID gives an empty victim, so callers test the result instead of the managers.
FVictim FindVictim(EVictimKind Kind, DWORD ID)
{
    FVictim V;
    if (!ZkGame::Root())
        return V;
    switch (Kind)
    {
    case VK_Player:
        V.Player = ZkGame::Roles() ? ZkGame::Roles()->GetPlayerbyID(ID) : nullptr;
        break;
    case VK_Npc:
        V.Npc = ZkGame::Npcs() ? ZkGame::Npcs()->GetNpcbyID(ID) : nullptr;
        break;
    case VK_Pet:
        V.Pet = ZkGame::Pets() ? ZkGame::Pets()->SearchPet(ID) : nullptr;
        break;
    case VK_Device:
        V.Device = ZkGame::Devices() ? ZkGame::Devices()->GetDevicebyID(ID) : nullptr;
        break;
    case VK_Totem:
        // Totems are looked up by a 16-bit number, so the upper half of ID is dropped: 0x10005
        // finds totem 5.
        V.Totem = ZkGame::Totems() ? ZkGame::Totems()->GetTotemByID(WORD(ID)) : nullptr;
        break;
    }
    return V;
}

// The queue's single-target kinds: who the target is.
EVictimKind AttackVictim(DWORD Kind)
{
    switch (Kind)
    {
    case FQ_AttackPlayer:
    case FQ_MissPlayer:
    case FQ_KungfuAttackPlayer:
    case FQ_KungfuMissPlayer:
    case FQ_AbsorbPlayer:
        return VK_Player;
    case FQ_AttackDevice:
    case FQ_KungfuAttackDevice:
        return VK_Device;
    case FQ_AttackPet:
    case FQ_MissPet:
        return VK_Pet;
    case FQ_AttackTotem:
        return VK_Totem;
    // Takes in the NPC kinds and any kind not named above. A new kind with another sort of target
    // needs its own case, or its ID is looked up among the NPCs.
    default:
        return VK_Npc;
    }
}

// The victim of an ultra attack's target code or a cast's target mode
// (player, NPC, pet or totem).
bool CodeVictim(BYTE Code, EVictimKind& Kind)
{
    // Modes without a role, such as Ground and Self, return false and leave Kind untouched, so
    // Kind may be read only after a true result.
    switch (static_cast<EZkTargetMode>(Code))
    {
    case EZkTargetMode::Player:
        Kind = VK_Player;
        return true;
    case EZkTargetMode::Npc:
        Kind = VK_Npc;
        return true;
    case EZkTargetMode::Pet:
        Kind = VK_Pet;
        return true;
    case EZkTargetMode::Totem:
        Kind = VK_Totem;
        return true;
    default:
        return false;
    }
}

// One group of a target list: its kind and the entries it spans.
struct FListGroup
{
    EVictimKind Kind;
    INT First;
    // One past the last entry, so a group with First equal to End is empty.
    INT End;
};

// The groups of a list by the entry's counts, each cut to the entries the
// list holds: NPCs, players, pets, then totems.
void ListGroups(const TArray<ZkInnerKungfuTargetData*>& List, const BYTE (&Counts)[4], FListGroup (&Out)[4])
{
    static constexpr EVictimKind Kinds[4] = {VK_Npc, VK_Player, VK_Pet, VK_Totem};
    INT At = 0;
    for (INT g = 0; g < 4; g++)
    {
        // The cut to the list's length guards against counts larger than the list. With counts 2,
        // 3, 0, 1 and four entries, the NPCs span 0 to 2, the players 2 to 4, and the pets and
        // totems are empty at 4.
        const INT End = Min(At + INT(Counts[g]), List.Num());
        Out[g] = FListGroup{Kinds[g], At, End};
        At = End;
    }
}

// Deletes the entries, then the list, and clears the pointer. A later hit frame on the same entry
// then finds no list instead of freed memory.
void FreeList(ZkFightQueueData& Entry)
{
    if (TArray<ZkInnerKungfuTargetData*>* List = Entry.TargetList)
    {
        for (ZkInnerKungfuTargetData* T : *List)
            delete T;
        delete List;
    }
    Entry.TargetList = nullptr;
}

// Fields of a definition record; 0 without one.
BYTE DefByte(const WogonDataType* D, BYTE WogonDataType::*Field)
{
    return D ? D->*Field : 0;
}

bool EntersStance(const WogonDataType* D)
{
    return D && D->EntersStance();
}

// The combo step 2 effect (the field NPC casters show as theirs).
WORD ComboStep2Effect(const WogonDataType* D)
{
    return D ? D->NpcCastEffect : 0;
}

// Hit effect I: 0 the hit (and combo step 3), 1 the cast's area, 2 the
// flying projectile.
WORD HitEffect(const WogonDataType* D, INT I)
{
    // The index is not checked; callers pass one of the HIT_ constants below.
    return D ? D->HitEffects[I] : 0;
}

enum : INT
{
    HIT_Hit = 0,
    HIT_Area = 1,
    HIT_Projectile = 2,
};

const WogonDataType* Definition(WORD SkillID)
{
    FZkFightMgr* Fight = ZkGame::Fight();
    return Fight ? Fight->GetWogonData(SkillID) : nullptr;
}

const UltraAttackRecord* UltraRecord(WORD ID)
{
    // IDs above 0xFF are refused before the narrowing, because 0x101 would otherwise be looked up
    // as record 1.
    FZkFightMgr* Fight = ZkGame::Fight();
    return Fight && Fight->m_UltraAttackTable && ID <= 0xFF
               ? Fight->m_UltraAttackTable->GetRecordByID(BYTE(ID))
               : nullptr;
}

using ZkGame::Effects;

FString EffectName(INT Number, TCHAR Last)
{
    // Pads the number to at least three digits and then swaps the last letter: 7 with 'z' gives
    // L007z, and 7300 with 'b' gives L7300b.
    FString Name = FString::Printf(TEXT("L%03db"), Number);
    return Name.Left(Name.Len() - 1) + FString::Chr(Last);
}

// An effect at a pawn, based on it.
void AddBasedEffect(APawn& Pawn, const FString& Name, FLOAT Scale)
{
    CI_ZkEffectMgr* E = Effects();
    if (AEmitter* Emitter = E ? E->AddEffect(*Name, Pawn.Location, Pawn.Rotation, Scale, false) : nullptr)
    {
        // Hard attachment together with the base makes the emitter move and turn with the pawn
        // instead of staying where it was spawned.
        Emitter->bHardAttach = 1;
        Emitter->SetBase(&Pawn);
    }
}

// An area effect: "b" at the place, "z" at its feet, and its sound there.
void AddAreaEffect(AActor* Hearer, INT Number, FVector Place, FVector Feet, FRotator Rotation, FLOAT Scale)
{
    // Number 0 stands for no effect in the records, so neither emitters nor sound are started.
    if (!Number)
        return;
    if (CI_ZkEffectMgr* E = Effects())
    {
        E->AddEffect(*EffectName(Number, 'b'), Place, Rotation, Scale, false);
        E->AddEffect(*EffectName(Number, 'z'), Feet, Rotation, Scale, false);
    }
    ZkPlayEffectSoundAt(Hearer, EffectName(Number, 'z'), Place);
}

void AddAreaEffectAt(APawn& Pawn, INT Number, FLOAT Scale)
{
    // A pawn's location is the middle of its collision cylinder, and CollisionHeight is half the
    // cylinder's height, so the difference is the point at its feet.
    AddAreaEffect(&Pawn, Number, Pawn.Location, Pawn.Location - FVector(0, 0, Pawn.CollisionHeight),
                  Pawn.Rotation, Scale);
}

void TellPetsAttacked(const FVictim& V, DWORD AttackerID)
{
    if (V.IsOwn() && ZkGame::Pets())
        ZkGame::Pets()->CheckEnemyAttackUs(ETT_Player, AttackerID);
}

// The combo effects by combo kind (0, 1) and level (1 to 3).
const TCHAR* const ComboEffects[2][3] = {{TEXT("L7018b"), TEXT("L7019b"), TEXT("L7020b")},
                                         {TEXT("L7174b"), TEXT("L7175b"), TEXT("L7176b")}};
} // namespace

// One call of HitEffectSoundNotify on the head entry.
struct FPlayerHitResolution
{
    FZkPlayer& P;
    // The head entry, which stays in the queue during the call. The hit frames of one animation
    // share it, so fields cleared here, such as Target, are seen by the next frame.
    ZkFightQueueData& E;
    // Must be at least 1 before Resolve runs, since Share divides by it; HitEffectSoundNotify sees
    // to that.
    INT HitCount;
    bool bLastHit;
    USound* Sound;
    FLOAT Volume;
    INT Radius;
    ZkDamageClass Class;
    bool bOwn;
    // Set together with the two fields below by TakeExtraDamage, and read by Extra for the victims
    // of this frame.
    bool bExtra = false;
    DWORD ExtraAmount = 0;
    DWORD ExtraHP = NO_HP;

    FRotator Rotation() const { return P.Pawn ? P.Pawn->Rotation : FRotator(0, 0, 0); }

    // This frame's share of D: the last frame takes what the others left.
    DWORD Share(DWORD D) const
    {
        // Integer division loses the remainder, so the last frame makes it up: 100 over three hits
        // gives 33, 33 and 34, and 2 over three hits gives 0, 0 and 2.
        const DWORD N = DWORD(HitCount);
        const DWORD Part = D / N;
        return bLastHit ? D - Part * (N - 1) : Part;
    }

    void Hit(const FVictim& V, DWORD Kind, DWORD D, INT Fx, DWORD HPAfter) const
    {
        V.BeAttacked(Kind, Share(D), E.QueuedTime, bLastHit, bOwn, E.HitKind, Fx, Rotation(), Class, HPAfter);
    }
    // Extra damage is not split: it is taken from the queue at the last frame and dealt there in
    // full.
    void Extra(const FVictim& V, DWORD Kind) const
    {
        if (bExtra)
            V.BeAttacked(Kind, ExtraAmount, E.QueuedTime, true, bOwn, 0, 0, FRotator(0, 0, 0), ZDC_None,
                         ExtraHP);
    }
    void Miss(const FVictim& V) const
    {
        V.BeAttacked(DQT_Miss, 0, 0, bLastHit, bOwn, 0, 0, FRotator(0, 0, 0), ZDC_None, NO_HP);
    }
    void PlaySound() const { ZkPlayHitSound(P.Pawn, Sound, 1.f, 0); }
    // Target 0 gives an empty victim without a search. Handlers set it to 0 when they are done, so
    // a further hit frame of the same entry strikes nobody.
    FVictim Target(EVictimKind Kind) const { return E.Target ? FindVictim(Kind, E.Target) : FVictim(); }
    void SlowMotion(bool bSkip) const
    {
        if (!bSkip)
            P.SetSlowMotion(P.GetSlowMotionFactor());
    }

    // The first later entry of that kind, taken out of the queue (the
    // caller frees it), or null.
    ZkFightQueueData* TakeLater(DWORD Kind) const
    {
        // The search starts at 1 because entry 0 is the head being resolved and must stay. The
        // remaining entries keep their order.
        for (INT i = 1; i < P.FightQueue.Num(); i++)
            if (P.FightQueue(i)->Kind == Kind)
            {
                ZkFightQueueData* Found = P.FightQueue(i);
                P.FightQueue.Remove(i);
                return Found;
            }
        return nullptr;
    }

    void TakeExtraDamage()
    {
        // The count of waiting entries saves a search of the queue when there is nothing to take.
        // TakeLater may still find none, and then the count stays as it is.
        if (!P.ComboValues[3] || !bLastHit || P.FightQueue.Num() <= 1)
            return;
        if (ZkFightQueueData* X = TakeLater(FQ_ExtraDamage))
        {
            P.ComboValues[3]--;
            bExtra = true;
            ExtraAmount = X->Value;
            ExtraHP = X->Extra;
            ZkFreeFightQueueData(X);
        }
    }

    // False for the kinds that end the call early.
    bool Resolve()
    {
        // A false result makes HitEffectSoundNotify return before it clears ActionByte, so a frame
        // that had nothing to resolve does not use up the first hit.
        switch (E.Kind)
        {
        case FQ_AttackPlayer:
        case FQ_AttackNpc:
        case FQ_AttackDevice:
        case FQ_AttackPet:
        case FQ_AttackTotem:
            PlainAttack();
            return true;
        case FQ_MissPlayer:
        case FQ_MissNpc:
        case FQ_MissPet:
        case FQ_KungfuMissPlayer:
        case FQ_KungfuMissNpc:
            // A miss is reported to the victim at each hit frame, with bLastHit telling which one
            // is the last. No damage or HP value goes with it.
            if (const FVictim V = Target(AttackVictim(E.Kind)))
                Miss(V);
            if (bLastHit)
                E.Target = 0;
            return true;
        case FQ_KungfuAttackPlayer:
        case FQ_KungfuAttackNpc:
        case FQ_KungfuAttackDevice:
            KungfuAttack();
            return true;
        case FQ_LaunchFlyingInnerKungfu:
            PlaySound();
            LaunchProjectile();
            return true;
        case FQ_UltraAttack:
        case FQ_ChopAttack:
            UltraAttack();
            return true;
        case FQ_UltraAreaEffect:
            UltraArea();
            return true;
        case FQ_AbsorbPlayer:
        case FQ_AbsorbNpc:
            return Absorb();
        case FQ_DevilTransform:
            if (P.bPlayingAnim)
                P.DevilTransformNotify(BYTE(E.Value), Sound, Volume, Radius);
            return true;
        default:
            if (E.Kind >= FQ_CastInnerKungfu && E.Kind <= FQ_CastInnerKungfuF)
                return Cast();
            return true;
        }
    }

    void PlainAttack()
    {
        SlowMotion(P.IsGunDrawn() || E.HitKind == ZkHitResult::DoubleHit);
        const FVictim V = Target(AttackVictim(E.Kind));
        if (V)
        {
            Hit(V, DQT_Plain, E.Value, 0, E.Extra);
            Extra(V, DQT_Extra);
        }
        PlaySound();
        if (!bLastHit)
            return;
        // Clearing the target does not affect V, which was found before, so the range attack below
        // can still use its pawn.
        E.Target = 0;
        // A queued range attack goes off around the victim of the last hit. It removes its own
        // entry from further back in the queue and leaves the head in place.
        if (E.Kind != FQ_AttackDevice && P.ComboValues[5] && V)
            P.HandleRangeAttack(V.Pawn());
    }

    void KungfuAttack()
    {
        SlowMotion(P.IsGunDrawn() || E.HitKind == ZkHitResult::DoubleHit ||
                   E.HitKind == ZkHitResult::TripleHit);
        const WogonDataType* D = P.KungfuData;
        const BYTE Step = E.ByteA;
        // Stays at -1 without an art record or with a step outside 1 to 3. Step 1 passes 0, step 2
        // the combo effect and step 3 the art's hit effect.
        INT Fx = -1;
        if (D && Step >= 1 && Step <= 3)
            Fx = Step == 1 ? 0 : Step == 2 ? ComboStep2Effect(D) : HitEffect(D, HIT_Hit);
        // The listed targets are struck before the main victim and with the same effect. Attacks
        // on devices carry no such entry along.
        if (E.Kind != FQ_KungfuAttackDevice)
            SpecialRange(Fx);
        if (const FVictim V = Target(AttackVictim(E.Kind)))
            Hit(V, Step < 2 ? DQT_KungfuHit : DQT_KungfuCombo, E.Value, Fx, E.Extra);
        PlaySound();
        if (bLastHit)
            E.Target = 0;
        if (Step == 3 && bOwn)
            ZkGame::Shake();
    }

    // A special range attack that rides along: its listed players (with a
    // player target) or NPCs take their hit at the last frame.
    void SpecialRange(INT Fx)
    {
        if (!P.ComboValues[1] || !bLastHit || P.FightQueue.Num() <= 1)
            return;
        const bool bPlayers = E.Kind == FQ_KungfuAttackPlayer;
        ZkFightQueueData* X = TakeLater(bPlayers ? FQ_SpRangeAttackPlayer : FQ_SpRangeAttackNpc);
        if (!X)
            return;
        P.ComboValues[1]--;
        // Each listed target takes its own full damage, not a share, because this happens once at
        // the last frame. The stamp is the head's, not that of the entry taken out.
        if (X->TargetList)
            for (const ZkInnerKungfuTargetData* T : *X->TargetList)
                if (const FVictim V = FindVictim(bPlayers ? VK_Player : VK_Npc, T ? T->ID : 0); V && T)
                    V.BeAttacked(DQT_KungfuHit, T->Damage, E.QueuedTime, true, bOwn, 0, Fx, Rotation(), Class,
                                 NO_HP);
        ZkFreeFightQueueData(X);
    }

    // The damage kind of a cast of this kind.
    DWORD CastDamageKind(const WogonDataType* D) const
    {
        switch (E.Kind)
        {
        case FQ_CastInnerKungfu:
            return DefByte(D, &WogonDataType::Type) == WT_Weapon ? DQT_InnerHitB : DQT_InnerHit;
        case FQ_CastInnerKungfuB:
            return DQT_CastA;
        case FQ_CastInnerKungfuC:
            return DQT_CastB;
        case FQ_CastInnerKungfuD:
        case FQ_CastInnerKungfuDrain:
            return DQT_Heal;
        case FQ_CastInnerKungfuE:
            return DQT_Amount;
        default:
            // Reached by the cast kinds not named above; whether the art enters a stance decides
            // between the two results.
            return EntersStance(D) ? DQT_CastResultA : DQT_CastResultB;
        }
    }

    bool Cast()
    {
        PlaySound();
        // The list is freed at the last hit, so a further hit frame of the same cast plays its
        // sound and ends here.
        if (!E.TargetList)
            return false;
        const WogonDataType* D = Definition(E.SkillID);
        if (DefByte(D, &WogonDataType::Type) == WT_Weapon && !P.IsGunDrawn())
            P.SetSlowMotion(0.1f);
        const INT Fx = HitEffect(D, HIT_Hit);
        const INT Area = DefByte(D, &WogonDataType::AreaFlag) > 1 ? HitEffect(D, HIT_Area) : 0;
        const DWORD Kind = CastDamageKind(D);
        if (E.Kind == FQ_CastInnerKungfu)
            TakeCombo();
        // Word is a fixed-point scale with eight fraction bits: 256 is normal size and 384 gives
        // 1.5.
        const FLOAT Scale = E.Word / 256.f;
        ShowCastArea(Area, Scale);
        const BYTE Counts[4] = {E.ByteA, E.ByteB, E.ByteC, E.ByteD};
        FListGroup Groups[4];
        ListGroups(*E.TargetList, Counts, Groups);
        // The group that the target mode names shows the area at its first.
        EVictimKind Named = VK_Npc;
        // The range is tested before the narrowing to a byte, since a larger value could otherwise
        // turn into a valid mode.
        const bool bNamed = E.Value <= 0xFF && CodeVictim(BYTE(E.Value), Named);
        for (const FListGroup& G : Groups)
            for (INT i = G.First; i < G.End; i++)
            {
                const ZkInnerKungfuTargetData* T = (*E.TargetList)(i);
                const FVictim V = T ? FindVictim(G.Kind, T->ID) : FVictim();
                if (!V)
                    continue;
                // Each target starts from the cast's damage kind, and its own result can replace
                // it. K is local to the loop, so a labelled target does not change the next one.
                DWORD K = Kind;
                if (G.Kind != VK_Totem && T->Result == ZkInnerKungfuTargetData::RESULT_LabelledA)
                    K = DQT_LabelledA;
                else if (G.Kind != VK_Totem && T->Result == ZkInnerKungfuTargetData::RESULT_LabelledB)
                    K = DQT_LabelledB;
                // Just the first entry of the named group shows the area. If that role is gone,
                // the loop has already moved on and no other target shows it instead.
                if (bNamed && G.Kind == Named && i == G.First)
                    if (APawn* VP = V.Pawn())
                        AddAreaEffectAt(*VP, Area, Scale);
                Hit(V, K, T->Damage, Fx, E.Extra);
                // A drain strikes twice per frame, first with Damage and then with Damage2, and
                // both are split over the hit frames.
                if (E.Kind == FQ_CastInnerKungfuDrain)
                    Hit(V, DQT_DrainAmount, T->Damage2, 0, E.Extra);
                Extra(V, Kind == DQT_InnerHit ? DQT_ExtraCast : DQT_Extra);
                if (K >= DQT_InnerHit && K <= DQT_PetCastResultA)
                    TellPetsAttacked(V, P.RoleID);
            }
        // Earlier frames must keep the list, because each frame reads the full damage again to
        // work out its share.
        if (bLastHit)
            FreeList(E);
        return true;
    }

    // A combo status that rides along with a cast: its effect at the pawn
    // on the first hit.
    void TakeCombo()
    {
        // ActionByte is nonzero until the first resolved hit clears it, so later hit frames of the
        // cast take no further combo entry.
        if (!P.ComboValues[2] || !P.ActionByte || P.FightQueue.Num() <= 1)
            return;
        ZkFightQueueData* X = TakeLater(FQ_ComboStatus);
        if (!X)
            return;
        P.ComboValues[2]--;
        const BYTE ComboKind = X->ByteB, Level = X->ByteA;
        // Kind 1 at level 3 shows L7176b. A kind or level outside the table shows nothing, but the
        // entry is still used up and freed.
        if (ComboKind < 2 && Level >= 1 && Level < 4 && P.Pawn)
            AddBasedEffect(*P.Pawn, ComboEffects[ComboKind][Level - 1], P.GetScaleFactor());
        ZkFreeFightQueueData(X);
    }

    // A cast's area effect at the ground point or at the caster, by its
    // target mode.
    void ShowCastArea(INT Area, FLOAT Scale) const
    {
        if (!Area || !P.Pawn)
            return;
        if (E.Value == DWORD(EZkTargetMode::Ground))
        {
            // GroundPos packs two 16-bit coordinates, the low half first, which WorldPos turns
            // into a place in the world.
            const FVector Point =
                ZkRoles::WorldPos(WORD(E.GroundPos & 0xFFFF), WORD(E.GroundPos >> 16), P.Pawn, 0);
            const FString Name = EffectName(Area, 'z');
            if (CI_ZkEffectMgr* Fx = Effects())
            {
                Fx->AddEffect(*Name, Point, P.Pawn->Rotation, Scale, false);
                Fx->AddEffect(*Name, Point - FVector(0, 0, 50), P.Pawn->Rotation, Scale, false);
            }
            ZkPlayEffectSoundAt(P.Pawn, Name, Point);
        }
        else if (E.Value == DWORD(EZkTargetMode::Self))
            AddAreaEffectAt(*P.Pawn, Area, Scale);
    }

    // A flying martial art: its projectile flies for what is left of its
    // time to the ground point or the indicator's target.
    void LaunchProjectile()
    {
        const WogonDataType* D = Definition(E.SkillID);
        const WORD Projectile = HitEffect(D, HIT_Projectile);
        FZkChaseMgr* Chases = ZkGame::Chase();
        if (E.Target && Projectile && Chases && P.Pawn)
        {
            // The pawn's location is the fallback start. If the mesh has the bone wr01, the
            // projectile starts from there instead.
            FVector Start = P.Pawn->Location;
            if (UMeshInstance* Instance = P.Pawn->Mesh ? P.Pawn->GetMeshInstance() : nullptr)
                if (const INT Bone = Instance->MatchRefBone(FName(TEXT("wr01"))); Bone != INDEX_NONE)
                    Start = Instance->GetBoneCoords(Bone).Origin;
            // Signed: a flight that ran out already starts nothing.
            const INT Left = INT(DWORD(E.Word) + E.QueuedTime - appTimeGetTime());
            const FString Name = EffectName(Projectile, 'b');
            const ChaseType Kind = ChaseType(DefByte(D, &WogonDataType::Column77));
            const WORD Yaw = WORD(P.Pawn->Rotation.Yaw);
            // In ground mode Target holds packed coordinates, not a role's ID. Left is in
            // milliseconds: queued at 10000 with Word 800 and launched at 10300, the projectile
            // flies for 500, passed on as 0.5 seconds.
            if (Left > 0 && E.ByteB == BYTE(EZkTargetMode::Ground))
            {
                const FVector Point =
                    ZkRoles::WorldPos(WORD(E.Target & 0xFFFF), WORD(E.Target >> 16), P.Pawn, 0) -
                    FVector(0, 0, 30);
                Chases->AddChase(*Name, Start, nullptr, Left * 0.001f, Kind, P.GetScaleFactor(), Point, Yaw);
            }
            else if (Left > 0 && P.Target.TargetActor)
                Chases->AddChase(*Name, Start, P.Target.TargetActor, Left * 0.001f, Kind, P.GetScaleFactor(),
                                 FVector(0, 0, 0), Yaw);
        }
        // Cleared at the first hit frame, not the last, so an animation with several hits launches
        // a single projectile.
        E.Target = 0;
    }

    // The stage's hit and area effects of an ultra record.
    static void UltraEffects(const UltraAttackRecord* R, BYTE Stage, INT& Fx, INT& Area)
    {
        // Without a record or with a stage outside 1 to 20, Fx and Area keep the values the caller
        // gave them, so both must be set beforehand.
        if (!R || Stage < 1 || Stage > 20)
            return;
        // The last step has its own pair of effects at indices 2 and 3; earlier stages share the
        // pair at 0 and 1.
        const bool bFinal = Stage == R->LastStep;
        Fx = R->HitEffects[bFinal ? 2 : 0];
        Area = R->HitEffects[bFinal ? 3 : 1];
    }

    // The first hit of an ultra action: an after-image and the counter's
    // effect.
    void UltraOpening() const
    {
        if (!P.ActionByte || !P.Pawn)
            return;
        if (FZkPhantomMgr* Phantoms = ZkGame::Phantoms())
            Phantoms->AddPhantom(P.Pawn, 0.5f, PHANTOM_Fade);
        // The counter picks the effect: a value of 2 gives L7302b.
        AddBasedEffect(*P.Pawn, EffectName(P.ComboValues[4] + 7300, 'b'), P.GetScaleFactor());
    }

    void EndUltra(const UltraAttackRecord* R, BYTE Stage) const
    {
        // Resets the counter and the emitter state once the record's last step is done. Earlier
        // stages leave them for the steps that follow.
        if (R && Stage == R->LastStep)
        {
            P.ComboValues[4] = 0;
            P.CastEmitterState = 0;
        }
    }

    void UltraAttack()
    {
        // Both kinds share this path, but a chop has no opening effects, reports no HP and does
        // not reset the ultra state.
        const bool bChop = E.Kind == FQ_ChopAttack;
        const UltraAttackRecord* R = UltraRecord(E.ByteB);
        INT Fx = 0, Area = 0;
        UltraEffects(R, E.ByteD, Fx, Area);
        if (!bChop)
            UltraOpening();
        EVictimKind Kind;
        if (CodeVictim(E.ByteA, Kind))
            if (const FVictim V = Target(Kind))
            {
                // A value of 0 stands for a miss here, as these kinds have no separate miss entry.
                // The pets are told in either case.
                if (E.Value == 0)
                    Miss(V);
                else
                    Hit(V, E.ByteC ? DQT_LabelledA : DQT_InnerHitB, E.Value, Fx, bChop ? NO_HP : E.Extra);
                TellPetsAttacked(V, P.RoleID);
            }
        PlaySound();
        if (!bLastHit)
            return;
        E.Target = 0;
        if (!bChop)
            EndUltra(R, E.ByteD);
    }

    void UltraArea()
    {
        // The record's ID comes from SkillID here, not from ByteB as in UltraAttack, because ByteB
        // is one of the target counts.
        const UltraAttackRecord* R = UltraRecord(E.SkillID);
        INT Fx = 0, Area = 0;
        UltraEffects(R, E.ByteD, Fx, Area);
        UltraOpening();
        if (P.Pawn && Area)
        {
            const FString Name = EffectName(Area, 'z');
            const FLOAT Scale = E.Word / 256.f;
            if (CI_ZkEffectMgr* X = Effects())
            {
                X->AddEffect(*Name, P.Pawn->Location, P.Pawn->Rotation, Scale, false);
                X->AddEffect(*Name, P.Pawn->Location - FVector(0, 0, P.Pawn->CollisionHeight),
                             P.Pawn->Rotation, Scale, false);
            }
            ZkPlayEffectSound(P.Pawn, Name);
        }
        if (E.TargetList)
        {
            // The totem count is fixed at 0 because ByteD holds the stage in this kind and must
            // not be taken for a count.
            const BYTE Counts[4] = {E.ByteA, E.ByteB, E.ByteC, 0};
            FListGroup Groups[4];
            ListGroups(*E.TargetList, Counts, Groups);
            for (const FListGroup& G : Groups)
                for (INT i = G.First; i < G.End; i++)
                    if (const ZkInnerKungfuTargetData* T = (*E.TargetList)(i))
                        if (const FVictim V = FindVictim(G.Kind, T->ID))
                        {
                            Hit(V, DQT_InnerHitB, T->Damage, Fx, NO_HP);
                            TellPetsAttacked(V, P.RoleID);
                        }
        }
        if (!bLastHit)
            return;
        // Frees the list alone, not the entry, so ByteD can still be read below.
        FreeList(E);
        EndUltra(R, E.ByteD);
    }

    bool Absorb()
    {
        PlaySound();
        // Target is cleared at the end of the first call, so a second hit frame repeats the sound
        // but not the absorption.
        if (!E.Target)
            return false;
        const INT Fx = HitEffect(Definition(E.SkillID), HIT_Hit);
        // By the absorb kind 1 to 3.
        static const ZkDamageQueueType Kinds[] = {DQT_Miss, DQT_AbsorbA, DQT_AbsorbB, DQT_AbsorbC};
        // A kind of 0 or above 3 counts as a miss, and the test keeps the index inside the table.
        const DWORD Kind = E.ByteB < ARRAY_COUNT(Kinds) ? Kinds[E.ByteB] : DQT_Miss;
        const bool bNpc = E.Kind == FQ_AbsorbNpc;
        if (const FVictim V = FindVictim(bNpc ? VK_Npc : VK_Player, E.Target))
        {
            // The whole value is dealt in this one call and marked as last, whatever the number of
            // hit frames. HP is passed on for NPCs but not for players.
            V.BeAttacked(Kind, E.Value, E.QueuedTime, true, bOwn, 0, Fx, Rotation(), Class,
                         bNpc ? E.Extra : NO_HP);
            APawn* From = V.Pawn();
            FZkChaseMgr* Chases = ZkGame::Chase();
            // The chase runs from the victim to the attacker, the reverse of a launched
            // projectile, and lasts one second.
            if (From && P.Pawn && Chases)
                Chases->AddChase(TEXT("IceAura"), From->Location, P.Pawn, 1.f, ChaseType(0), 1.f,
                                 FVector(0, 0, 0), 0);
            TellPetsAttacked(V, P.RoleID);
        }
        if (bOwn && P.Pawn)
            if (CI_ZkEffectMgr* X = Effects())
                X->AddDamageValueEffect(E.Value, EDamageValueType(19), true, P.Pawn->Location);
        E.Target = 0;
        return true;
    }
};

ZkDamageClass FZkPlayer::GetDamageClass() const
{
    // A status class from 1 to 15 takes precedence over the weapon: 4 gives ZDC_StatusBase + 4.
    // Anything else falls through to the weapon type.
    if (StatusDamageClass >= 1 && StatusDamageClass <= 15)
        return ZkDamageClass(ZDC_StatusBase + StatusDamageClass);
    switch (CurEWT)
    {
    case EWT_Stick:
        return ZDC_Stick;
    case EWT_Es:
        return ZDC_Es;
    case EWT_Dagger:
        return ZDC_Dagger;
    // The remaining weapon types are used as damage classes by their number, so the two enums must
    // stay aligned for them.
    default:
        return ZkDamageClass(CurEWT);
    }
}

bool FZkPlayer::IsGunDrawn() const
{
    // A gun in either hand counts, but not while the weapons are sheathed.
    return !bSheathed && (CurEWT == EWT_Gun || CurSecondEWT == EWT_Gun);
}

void FZkPlayer::HitEffectSoundNotify(INT HitCount, bool, bool bLastHit, USound* Sound, USound* CriticalSound,
                                     FLOAT Volume, INT Radius)
{
    guard(FZkPlayer::HitEffectSoundNotify);
    if (!FightQueue.Num())
        return;
    // The reference is to the record, not to the queue's slot, so it stays valid when TakeLater
    // removes later entries from the array.
    ZkFightQueueData& Head = *FightQueue(0);
    const bool bOwn = IsOwnPlayer();
    if (Head.HitKind == ZkHitResult::Critical && Head.Kind != FQ_CastInnerKungfuF)
    {
        Sound = CriticalSound;
        if (bOwn)
            ZkGame::Shake();
    }
    if (Radius && IsGunDrawn())
        SpawnGunFireEmitter(Radius);
    FPlayerHitResolution R{*this, Head, HitCount, bLastHit, Sound, Volume, Radius, GetDamageClass(), bOwn};
    // Runs before Resolve, because the handlers pass the extra damage on to the victims they find.
    R.TakeExtraDamage();
    // An exception animation always counts two hits; a count below 1 is one.
    if (ActionEndMark == 1)
        R.HitCount = 2;
    R.HitCount = Max(R.HitCount, 1);
    if (!R.Resolve())
        return;
    // In state 1 the two emitters last until the first resolved hit. The test must come before
    // ActionByte is cleared below.
    if (CastEmitterState == 1 && ActionByte)
    {
        ZkDestroyActor(CastEmitters[1]);
        ZkDestroyActor(CastEmitters[2]);
    }
    ActionByte = 0;
    unguard;
}

void FZkPlayer::HandleRangeAttack(APawn* ImpactPawn)
{
    guard(FZkPlayer::HandleRangeAttack);
    INT Index = INDEX_NONE;
    for (INT i = 0; i < FightQueue.Num() && Index == INDEX_NONE; i++)
        if (FightQueue(i)->Kind == FQ_RangeAttack)
            Index = i;
    // The search covers the whole queue because the entry lies behind the attack that sets it off,
    // or is the head when the dispatcher calls.
    if (Index == INDEX_NONE)
        return;
    ComboValues[5]--;
    ZkFightQueueData* Entry = FightQueue(Index);
    const ZkDamageClass Class = GetDamageClass();
    const bool bOwn = IsOwnPlayer();
    const FRotator Rotation = Pawn ? Pawn->Rotation : FRotator(0, 0, 0);
    if (Entry->TargetList)
    {
        const BYTE Counts[4] = {Entry->ByteA, Entry->ByteB, Entry->ByteC, Entry->ByteD};
        FListGroup Groups[4];
        ListGroups(*Entry->TargetList, Counts, Groups);
        for (const FListGroup& G : Groups)
            for (INT i = G.First; i < G.End; i++)
                if (const ZkInnerKungfuTargetData* T = (*Entry->TargetList)(i))
                    if (const FVictim V = FindVictim(G.Kind, T->ID))
                    {
                        V.BeAttacked(DQT_Plain, T->Damage, Entry->QueuedTime, true, bOwn, 0, 0, Rotation,
                                     Class, NO_HP);
                        TellPetsAttacked(V, RoleID);
                    }
    }
    // The list is freed before the return below, since without an impact pawn the entry itself
    // stays in the queue for CheckFightQueue to remove.
    FreeList(*Entry);
    if (!ImpactPawn)
        return;
    const FLOAT Scale = Entry->Word / 256.f;
    if (CI_ZkEffectMgr* X = Effects())
        X->AddEffect(TEXT("L7410z"), ImpactPawn->Location - FVector(0, 0, ImpactPawn->CollisionHeight),
                     Rotation, Scale, false);
    ZkPlayHitSound(ImpactPawn, ZkLoadEffectPackageSound(TEXT("L7410z")), 1.f, 0);
    // With an impact pawn the entry is removed here, because the head is then another action and
    // the dispatcher would meet the range attack again later.
    FightQueue.Remove(Index);
    ZkFreeFightQueueData(Entry);
    unguard;
}
