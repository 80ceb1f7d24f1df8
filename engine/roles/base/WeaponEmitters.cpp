// The glow of a role's weapons by weapon type, grade and enchant level, and
// the ribbon trails they draw in attacks.
#include "game/manager/GameSetting.h"
#include "roles/base/EnchantNames.h"
#include "roles/base/FZkBaseRole.h"

#include "Emitter.h"
#include "MeshInstance.h"
#include "Pawn.h"
#include "combat/CI_ZkEffectMgr.h"
#include "game/hooks/GameNativeClasses.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "items/FZkItemMgr.h"
#include "items/ItemDataType.h"
#include "roles/ActorRemoval.h"
#include "roles/effects/RibbonEffectMgr.h"
#include "roles/effects/RibbonHandle.h"

namespace
{
enum
{
    // Leg weapons glow on the body's calves and orbs at mid-blade; other types take the plain path
    // on the weapon. Equipment part 15 is the first weapon slot, so part minus 15 is the index
    // into the weapon arrays.
    WEAPON_Leg = 5,
    WEAPON_Orb = 6,
    PART_FirstWeapon = 15,
};

// The trail class number of a weapon's ribbon kind (1 to 5); 0 for others.
INT RibbonClassNumber(WORD RibbonKind)
{
    static constexpr INT Classes[] = {0, 70, 71, 72, 37, 27};
    // Kind 4 gives 37 and so the class "Ribbon37a". An item that is not found is passed in as kind
    // 0.
    return RibbonKind < ARRAY_COUNT(Classes) ? Classes[RibbonKind] : 0;
}

// Null when there is no effect manager, so callers must test the result.
AEmitter* SpawnEnchant(const FString& Name, FLOAT Size)
{
    CI_ZkEffectMgr* Effects = ZkGame::Effects();
    return Effects ? Effects->SpawnEmitter(*Name, Size) : nullptr;
}

// Also vouches for the item and ribbon managers, which SpawnWeaponRibbonEmitter then uses without
// testing them.
bool RibbonsAllowed()
{
    return ZkGame::Settings() && !GZK_GlobalData.bWeakChip && ZkGame::Settings()->Ribbon && ZkGame::Fight() &&
           ZkGame::Items() && ZkGame::Ribbons();
}
} // namespace

// Gives an empty string when there is no glow for these values; SpawnWeaponEnchantEmitter stops on
// it.
FString ZkEnchantEmitterName(BYTE Grade, BYTE Level, BYTE WeaponType, WORD EffectID)
{
    // An effect ID takes precedence over grade, level and type: 7 gives "L007b".
    if (EffectID)
        return FString::Printf(TEXT("L%03db"), EffectID);
    static const TCHAR* const Formats[] = {
        TEXT("T11%02db"), TEXT("T11%02db"), TEXT("T15%02db"), TEXT("T13%02db"), TEXT("T12%02db"),
        TEXT("T14%02db"), TEXT("T17%02db"), TEXT("T18%02db"), TEXT("T19%02db"),
    };
    // Base by enchant level 4 to 16, step by grade 1 to 5.
    static const INT LevelBase[] = {0, 0, 1, 1, 2, 3, 4, 5, 5, 5, 6, 6, 7};
    static const INT GradeStep[] = {1, 6, 11, 19, 27};
    // Protects the three tables below it, all of which are indexed from these values. Enchant
    // levels under 4 have no glow.
    if (Level < 4 || Level > 16 || Grade < 1 || Grade > 5 || WeaponType < 1 || WeaponType > 9)
        return FString();
    // Type 3, grade 2, level 10: the base is LevelBase[6] = 4, the step is 6, and the name becomes
    // "T1510b". The highest number is 7 + 27 = 34.
    return FString::Printf(Formats[WeaponType - 1], LevelBase[Level - 4] + GradeStep[Grade - 1]);
}

// The one place where a glow is put into a slot. A null emitter is allowed and simply empties it.
void FZkBaseRole::StoreEnchantEmitter(INT Slot, AEmitter* Emitter)
{
    // A slot may still hold the emitter of another set (a leg weapon's left
    // hand lies in the second pair): it goes before the new one is kept.
    AEmitter* Old = ZkLiveActor(WeaponEnchantEmitter[Slot]);
    if (Old && Old != Emitter)
        ZkDestroyActor(Old);
    WeaponEnchantEmitter[Slot] = Emitter;
}

// Finds the emitter's name, spawns it and hangs it on the weapon, or on the legs for a leg weapon.
// Part chooses the slots it is kept in, which the two clear methods later empty.
void FZkBaseRole::SpawnWeaponEnchantEmitter(BYTE Part, BYTE Grade, BYTE Level, BYTE WeaponType, BYTE bSmall,
                                            WORD EffectID)
{
    guard(FZkBaseRole::SpawnWeaponEnchantEmitter);
    const FString Name = ZkEnchantEmitterName(Grade, Level, WeaponType, EffectID);
    if (Name.Len() == 0)
        return;
    const FLOAT Size = bSmall ? ScaleFactor * 0.8f : ScaleFactor;
    if (WeaponType == WEAPON_Leg)
    {
        // On the calves of the body: the rider mesh's while mounted.
        AActor* Host = bMounting ? static_cast<AActor*>(RiderMesh) : Pawn;
        if (!Host)
            return;
        // A leg weapon fills two slots, one per calf: 0 and 1 for part 15, 2 and 3 for any other
        // part.
        const INT First = Part == PART_FirstWeapon ? 0 : 2;
        const TCHAR* const Bones[] = {TEXT("Bip01RCalf"), TEXT("Bip01LCalf")};
        for (INT i = 0; i < 2; i++)
        {
            AEmitter* Emitter = SpawnEnchant(Name, Size);
            // Stored before the null test, so that the old glow goes even when the new one could
            // not be spawned.
            StoreEnchantEmitter(First + i, Emitter);
            if (!Emitter)
                continue;
            Emitter->SetEmitterSpAttachment(Host, FName(Bones[i]));
            // A quarter turn back, to suit the direction of the calf bones.
            Emitter->RelativeRotation = FRotator(-16384, 0, 0);
        }
        return;
    }
    // Part 15 is slot 0. A part outside the weapon range is turned away before it can index the
    // arrays.
    const INT Slot = Part - PART_FirstWeapon;
    if (Slot < 0 || Slot >= WEAPON_ACTORS)
        return;
    AEmitter* Emitter = SpawnEnchant(Name, Size);
    // Kept before the weapon is looked at, so an emitter without a weapon is still held by its
    // slot and gets cleared with it.
    StoreEnchantEmitter(Slot, Emitter);
    AActor* Weapon = WeaponActor[Slot];
    if (!Emitter || !Weapon)
        return;
    const FName Blade(TEXT("b.Weapon02"));
    Emitter->SetEmitterSpAttachment(Weapon, Blade);
    if (WeaponType == WEAPON_Orb)
    {
        // At the middle of the blade.
        if (USkeletalMeshInstance* Instance = Cast<USkeletalMeshInstance>(Weapon->GetMeshInstance()))
        {
            // Half the distance between the two blade bones: 60 units apart gives an offset of 30.
            // If either bone is missing the glow stays at the first.
            const INT A = Instance->MatchRefBone(Blade);
            const INT B = Instance->MatchRefBone(FName(TEXT("b.Weapon03")));
            if (A != INDEX_NONE && B != INDEX_NONE)
                Emitter->RelativeLocation.Z =
                    (Instance->GetBoneCoords(A).Origin - Instance->GetBoneCoords(B).Origin).Size() * 0.5f;
        }
    }
    unguard;
}

// Only the item and the kind are used; the unnamed parameters have no effect here. The kind
// decides whether the trails follow the feet, the main weapons or the second pair.
void FZkBaseRole::SpawnWeaponRibbonEmitter(WORD ItemID, WORD, FLOAT, FLOAT, WORD, bool,
                                           EWeaponRibbonSpawn Kind)
{
    guard(FZkBaseRole::SpawnWeaponRibbonEmitter);
    if (!RibbonsAllowed())
        return;
    RibbonEffectMgr& Ribbons = *ZkGame::Ribbons();
    const _ZK_ItemDataType* Item = ZkGame::Items()->GetItemData(ItemID);
    const FString Class = FString::Printf(TEXT("Ribbon%da"), RibbonClassNumber(Item ? Item->EquipClass : 0));
    // One trail a hand (or foot), each into its handle, made when missing.
    auto AddTrail = [&](INT Hand, AActor* Owner, const TCHAR* Start, const TCHAR* End)
    {
        // The handle is reused when it is there, so a new attack does not add a second one for the
        // hand.
        if (!WeaponRibbon[Hand])
            WeaponRibbon[Hand] = new RibbonHandle();
        Ribbons.AddRibbonEffect(WeaponRibbon[Hand], ROT_Role, *Class, TEXT("ZkEffect"), NAME_None,
                                Owner->Location, FRotator(0, 0, 0), nullptr, 0, 0, Owner, FName(Start),
                                FName(End), nullptr, 0);
    };
    // These trails hang on the pawn's own bones, left foot in handle 0 and right foot in handle 1,
    // so no weapon actor is needed.
    if (Kind == WRS_Feet)
    {
        if (!Pawn || !Pawn->Mesh)
            return;
        AddTrail(0, Pawn, TEXT("Bip01LFoot"), TEXT("Bip01 L Toe0Nub"));
        AddTrail(1, Pawn, TEXT("Bip01RFoot"), TEXT("Bip01 R Toe0Nub"));
        return;
    }
    if (Kind != WRS_MainWeapon && Kind != WRS_SecondWeapon)
        return;
    // The weapon actors lie in pairs, main from 0 and second from 2, but both pairs share the same
    // trail handles.
    const INT First = Kind == WRS_MainWeapon ? 0 : 2;
    for (INT Hand = 0; Hand < WEAPON_RIBBONS; Hand++)
    {
        AActor* Weapon = WeaponActor[First + Hand];
        // Ends the whole loop: when the first weapon of a pair is missing, the other hand gets no
        // trail either.
        if (!Weapon || !Weapon->Mesh)
            return;
        AddTrail(Hand, Weapon, TEXT("b.Weapon02"), TEXT("b.Weapon03"));
    }
    unguard;
}

// Clears the glows of the first pair only, but every trail handle, including the one a charge
// status draws with.
void FZkBaseRole::ClearAllWeaponEmitter()
{
    guard(FZkBaseRole::ClearAllWeaponEmitter);
    for (INT i = 0; i < 2; i++)
    {
        // The pointer may outlast its actor, so it goes through ZkLiveActor before it is
        // destroyed, and the slot is emptied either way.
        AEmitter* Emitter = ZkLiveActor(WeaponEnchantEmitter[i]);
        ZkDestroyActor(Emitter);
        WeaponEnchantEmitter[i] = nullptr;
    }
    // The trails die with their handles.
    for (RibbonHandle*& Handle : WeaponRibbon)
    {
        delete Handle;
        // Must be null again, because the ribbon code makes a new handle only when it finds none.
        Handle = nullptr;
    }
    unguard;
}

// The trails are left alone here, since their handles are shared with the main weapons.
void FZkBaseRole::ClearAllSecondWeaponEmitter()
{
    guard(FZkBaseRole::ClearAllSecondWeaponEmitter);
    for (INT i = 2; i < WEAPON_ACTORS; i++)
    {
        AEmitter* Emitter = ZkLiveActor(WeaponEnchantEmitter[i]);
        ZkDestroyActor(Emitter);
        WeaponEnchantEmitter[i] = nullptr;
    }
    unguard;
}
