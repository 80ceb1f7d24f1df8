// The user interface's rotating previews of a role: a page's actor dressed
// with a look and up to fifteen items as a player would wear them (meshes,
// skins, weapons on their bones, an optional mount under the role, weapon
// enchants and the equipment aura), and stripped again.
#include "roles/managers/FZkRoleMgr.h"

#include "Emitter.h"
#include "Engine.h"
#include "Material.h"
#include "Mesh.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "items/ItemDataType.h"
#include "roles/RoleBaseLook.h"
#include "roles/base/EnchantNames.h"
#include "roles/pawns/ZkActors.h"
#include "roles/player/PlayerAvatarLoad.h"
#include "roles/player/PlayerEquipmentTables.h"
#include "roles/player/PlayerSheatheTables.h"
#include "roles/player/WeaponRotations.h"
#include "ui/FZkGUIDataMgr.h"

namespace
{
// The fifteen items of a preview, by index.
enum
{
    // CreateSpinnyAvatar reads EquipIDs by these indices, so the caller's array must hold fifteen
    // IDs, with 0 for an empty place. Items 2 to 10 are not named here because the SkinnedItems
    // table lists them by number.
    EQUIP_Weapon = 0,
    EQUIP_SecondWeapon = 1,
    // Items 11, 12 and 13 build no part of their own. Only their variant letters are used, as
    // Variants[0] to Variants[2], which every skinned part's materials receive.
    EQUIP_FirstVariant = 11,
    EQUIP_Mount = 14,
    EQUIP_COUNT = 15,
};
enum : BYTE
{
    // Bits that SpawnSpinnyAvatarMount collects from the mount's record and returns.
    // CreateSpinnyAvatar tests this one before it hangs weapon actors on the rider.
    MOUNT_HidesWeapons = 1,
    MOUNT_HidesBackArmor = 2,
    MOUNT_HidesShield = 4,
};

// The skinned items: (item index, slot, always built).
struct FSkinnedItem
{
    INT Item;
    SkeletalAvatarType Slot;
    // Built even when the item ID is 0; the slot then gets the default part of the look instead of
    // staying empty.
    bool bAlways;
    bool bBesideLegWeapon; // skipped while the main weapon is a leg weapon
};
// The rows are built in this order. With a leg weapon in the main hand the rows of items 7 and 8
// are passed over, and the weapon itself is built into the shoes slot later.
const FSkinnedItem SkinnedItems[] = {
    {2, SAT_Hair, true, false},        {3, SAT_Slot4, false, false}, {4, SAT_UpperGarment, true, false},
    {5, SAT_Slot10, false, false},     {6, SAT_Slot6, false, false}, {7, SAT_Shoes, true, true},
    {8, SAT_LowerGarment, true, true}, {9, SAT_Gloves, true, false}, {10, SAT_Slot2, false, false},
};

// An item of another type in the mount place is not ridden; SpawnSpinnyAvatarMount then dresses
// the actor as an unmounted body.
bool IsMountKind(WORD Kind)
{
    return Kind == 49 || Kind == 50 || Kind == 51;
}

// Any value but 0 selects the B model fields of a skinned item, and 0 the A fields.
bool IsFemale(const _ZK_RoleBaseLook& Look)
{
    return Look.Gender != 0;
}

// Variants is an array of exactly three letters without a terminating zero, so it must not be
// handled as a string. Letter is the part's own variant, while the three letters are shared by all
// parts of the preview.
ZkAvatarNames::FMaterialLook PreviewMaterials(const _ZK_RoleBaseLook& Look, const char* Variants, char Letter)
{
    ZkAvatarNames::FMaterialLook M;
    M.HairColor = Look.HairColor;
    M.SkinColor = Look.SkinColor;
    M.UnderwearStyle = Look.UnderwearStyle;
    for (INT i = 0; i < 3; i++)
        M.SkinVariant[i] = static_cast<BYTE>(Variants[i]);
    M.bEyesOpen = true;
    M.Letter = Letter;
    return M;
}

// The actor is drawn without the level's lights, at full glow, so that a preview looks the same
// wherever it stands.
void MakeUnlit(AActor* Actor)
{
    Actor->bUnlit = 1;
    Actor->AmbientGlow = 255;
}

// The part goes into its owner's level, or into the game's level when the owner has none. It
// starts at the origin because the caller attaches it to a bone afterwards; the result is null
// when there is no level or the spawn fails, and callers must check for that.
AActor* SpawnPreviewPart(AActor* Owner)
{
    ULevel* Level = Owner->XLevel ? Owner->XLevel : (ZkGame::Level());
    return Level ? Level->SpawnActor(AZkAvatarMesh::StaticClass(), NAME_None, FVector(0, 0, 0),
                                     FRotator(0, 0, 0), nullptr, 1)
                 : nullptr;
}

void DestroyActor(AActor* Actor)
{
    if (Actor && Actor->XLevel)
        Actor->XLevel->DestroyActor(Actor);
}

// ID 0 counts as unarmed without a record lookup, which is how CreateSpinnyAvatar recognises an
// empty hand.
EquipedWeaponType KindOf(WORD ItemID)
{
    return ItemID ? FZkPlayer::GetEWT(ZkItemRecord(ItemID)) : EWT_Unarmed;
}

// The enchant points and grade of a weapon: points from the enchant value,
// raised by 11 for a weapon of quality 4 or more with at most 5.
void EnchantOf(WORD WeaponID, WORD AddValue, BYTE& Level, BYTE& Points)
{
    // For a record of Rank 4 or more, points 0 to 5 become 11 to 16, and 16 is the highest that
    // SpawnSpinnyWeaponEnchantEmitter accepts. Such a weapon therefore passes the points check
    // there even with an AddValue of 0, while 6 points stay 6.
    FZkGUIDataMgr* GUI = ZkGame::Ui();
    Points = AddValue && GUI ? GUI->GetWDPoint(WeaponID, AddValue) : 0;
    const _ZK_ItemDataType* Item = ZkItemRecord(WeaponID);
    Level = Item ? static_cast<BYTE>(Item->EquipClass) : 0;
    if (Item && Item->Rank >= 4 && Points <= 5)
        Points += 11;
}

// Where a weapon part sits: its bone, and for the sheathed parts 17 and 18
// their place and turn.
struct FWeaponPlace
{
    // Null means that the part has no place, and the caller then destroys the weapon actor.
    const TCHAR* Bone = nullptr;
    // Only when this is set does the caller apply Location and Rotation; the parts with a fixed
    // bone sit at the bone itself.
    bool bPlaced = false;
    FVector Location;
    FRotator Rotation;
};

FWeaponPlace PlaceOf(AvatarPartType Part, EquipedWeaponType Kind, const _ZK_ItemDataType& Item, BYTE Gender)
{
    FWeaponPlace Place;
    switch (Part)
    {
    case APT_WeaponRight:
        Place.Bone = TEXT("wr01");
        return Place;
    case APT_WeaponLeft:
        Place.Bone = TEXT("wl01");
        return Place;
    case APT_BackArmor:
        Place.Bone = TEXT("Bip01 Spine1");
        return Place;
    case APT_Shield:
        Place.Bone = TEXT("Bip01 L ForeArm");
        return Place;
    default:
        break;
    }
    // Any other part number leaves with a null bone.
    if (Part != 17 && Part != 18)
        return Place;
    // The flag of the part's own side matters for guns only. A gun as part 17 with SheatheHighR 0
    // hangs on "Bip01 Spine", with 1 on "Bip01 Spine2"; fists and daggers take the lower bone
    // whatever the flag says.
    const BYTE HandFlag = Part == 17 ? Item.SheatheHighR : Item.SheatheHighL;
    const bool bLow = Kind == EWT_Fist || (Kind == EWT_Gun && HandFlag == 0) || Kind == EWT_Dagger;
    Place.Bone = bLow ? TEXT("Bip01 Spine") : TEXT("Bip01 Spine2");
    Place.bPlaced = true;
    // An orb needs no row lookup: it takes the position of row 0, moved by a fixed offset, and a
    // fixed turn. In engine units 16384 is a quarter turn and 32768 a half turn.
    if (Kind == EWT_Orb)
    {
        Place.Location = ZkSheathe::Position(Gender, 0) - FVector(10.f, 0.f, 5.f);
        Place.Rotation = FRotator(16384, -1500, -32768);
        return Place;
    }
    const INT Row = Part == 17 ? ZkSheathe::RightRow(Kind, &Item) : ZkSheathe::LeftRow(Kind, &Item);
    // A negative row means there is no entry, so the tables must not be indexed. The bone stays
    // set, and the weapon is still attached, but without an offset or turn.
    if (Row < 0)
    {
        Place.bPlaced = false;
        return Place;
    }
    // Position and rotation must come from the same gender and row, since the two tables describe
    // one placement between them.
    Place.Location = ZkSheathe::Position(Gender, Row);
    Place.Rotation = GSheathedWeaponRotations[WeaponRotationIndex(Gender, Row)];
    return Place;
}
} // namespace

// Builds in a fixed order: the body first, since all else is put on it, then the skinned parts,
// the idle animation, the weapons and the aura. EquipIDs decides what is worn, while WeaponID and
// SecondWeaponID with their add values serve only to work out the enchants. Nothing here detaches
// the parts of an earlier call; DestroySpinnyAvatar does that.
void FZkRoleMgr::CreateSpinnyAvatar(AActor* Actor, _ZK_RoleBaseLook& Look, WORD* EquipIDs, bool bEnchant,
                                    WORD WeaponID, WORD SecondWeaponID, WORD WeaponAddValue,
                                    WORD SecondWeaponAddValue, BYTE* AuraCodes)
{
    guard(FZkRoleMgr::CreateSpinnyAvatar);
    if (!Actor || !EquipIDs)
        return;
    char Variants[3];
    for (INT i = 0; i < 3; i++)
    {
        const _ZK_ItemDataType* Item = ZkItemRecord(EquipIDs[EQUIP_FirstVariant + i]);
        // A missing item gives the letter 'a'.
        Variants[i] =
            Item ? static_cast<char>(IsFemale(Look) ? Item->ModelVariantB : Item->ModelVariantA) : 'a';
    }
    // Body is the actor that wears the items. Without a mount it is Actor; with one, Actor takes
    // the mount's mesh and Body becomes the newly spawned rider.
    AActor* Body = Actor;
    BYTE MountBits = 0;
    if (EquipIDs[EQUIP_Mount])
        MountBits = SpawnSpinnyAvatarMount(Actor, EquipIDs[EQUIP_Mount], Look, Variants, Body);
    else
        SpawnSpinnySkeletalAvatarPawn(Actor, Look, Variants);
    // The rider is null when it could not be spawned, and there is nothing to dress.
    if (!Body)
        return;
    const EquipedWeaponType K1 = KindOf(EquipIDs[EQUIP_Weapon]);
    const EquipedWeaponType K2 = KindOf(EquipIDs[EQUIP_SecondWeapon]);
    for (const FSkinnedItem& S : SkinnedItems)
    {
        // The leg weapon goes into the shoes slot further down, so ordinary shoes are not loaded
        // first only to be replaced.
        if (S.bBesideLegWeapon && K1 == EWT_Leg)
            continue;
        if (S.bAlways || EquipIDs[S.Item])
            SpawnSpinnySkeletalAvatarPart(Body, EquipIDs[S.Item], S.Slot, Look, Variants);
    }
    // A rider already loops its seat animation from SpawnSpinnyAvatarMount, and an idle started
    // here would replace it. On foot the main weapon's kind picks the idle.
    if (!EquipIDs[EQUIP_Mount])
        Body->LoopAnim(FZkPlayer::IdleNames[K1], 1.f, 0.f, 0);
    // Without bEnchant these stay 0, and the emitter code builds nothing below 4 points.
    BYTE L1 = 0, P1 = 0, L2 = 0, P2 = 0;
    if (bEnchant)
    {
        EnchantOf(WeaponID, WeaponAddValue, L1, P1);
        EnchantOf(SecondWeaponID, SecondWeaponAddValue, L2, P2);
    }
    const bool bWeaponsShown = !(MountBits & MOUNT_HidesWeapons);
    // A leg weapon is a skinned part of the body, not an actor on a bone, so its effect goes
    // straight onto Body. A mount that hides weapons does not affect it.
    if (K1 == EWT_Leg)
    {
        SpawnSpinnyWeaponEnchantEmitter(Body, L1, P1, EWT_Leg, Look.Gender);
        SpawnSpinnySkeletalAvatarPart(Body, EquipIDs[EQUIP_Weapon], SAT_Shoes, Look, Variants);
    }
    else if (K1 != EWT_Unarmed && bWeaponsShown)
    {
        // One item can fill both hands: part 16 reads the B model fields and part 15 the A fields.
        // A hand without a mesh name simply gets no actor.
        SpawnSpinnyAttachedAvatarPart(Body, EquipIDs[EQUIP_Weapon], AvatarPartType(16), Look, L1, P1);
        SpawnSpinnyAttachedAvatarPart(Body, EquipIDs[EQUIP_Weapon], AvatarPartType(15), Look, L1, P1);
    }
    // A leg weapon in second place adds only its effect, without a mesh.
    if (K2 == EWT_Leg)
        SpawnSpinnyWeaponEnchantEmitter(Body, L2, P2, EWT_Leg, Look.Gender);
    else if (K2 != EWT_Unarmed && bWeaponsShown)
    {
        // The second weapon is shown sheathed, as parts 18 and 17, which take their place from the
        // sheathe tables.
        SpawnSpinnyAttachedAvatarPart(Body, EquipIDs[EQUIP_SecondWeapon], AvatarPartType(18), Look, L2, P2);
        SpawnSpinnyAttachedAvatarPart(Body, EquipIDs[EQUIP_SecondWeapon], AvatarPartType(17), Look, L2, P2);
    }
    if (AuraCodes && bEnchant)
        SpawnSpinnyEquipEnchantEmitter(Body, AuraCodes, Look.Gender);
    unguard;
}

void FZkRoleMgr::DestroySpinnyAvatar(AActor* Actor)
{
    guard(FZkRoleMgr::DestroySpinnyAvatar);
    if (!Actor)
        return;
    // Each pass must shorten the list or the loop would not end: either destroying the actor takes
    // it off, or the check below does. What hangs on the actor is dealt with before the actor
    // itself.
    while (Actor->Attached.Num())
    {
        AActor* Last = Actor->Attached.Last();
        ZkDestroyAttached(Last);
        if (Last && Last->XLevel)
            Last->XLevel->DestroyActor(Last);
        // An actor that would not go is let go of all the same.
        if (Actor->Attached.Num() && Actor->Attached.Last() == Last)
            Actor->Attached.Remove(Actor->Attached.Num() - 1);
    }
    // The preview actor survives, only without mesh and parts, so it can be dressed again.
    ZkEmptyActorMesh(Actor);
    ZkClearAllParts(Actor);
    unguard;
}

bool FZkRoleMgr::SpawnSpinnySkeletalAvatarPawn(AActor* Actor, _ZK_RoleBaseLook& Look, char* Variants)
{
    ZkEnsurePartSlots(Actor);
    // Only the skeleton is loaded here, by gender; the visible parts are put on it afterwards.
    // Without it nothing is built and the result is false.
    USkeletalMesh* Bones = ZkLoadSkeletalMesh(IsFemale(Look) ? "motiong" : "motionm", "BodyBone");
    if (!Bones)
        return false;
    Actor->SetMesh(Bones);
    MakeUnlit(Actor);
    bool bBuilt = SpawnSpinnySkeletalAvatarPart(Actor, 0, SAT_Face, Look, Variants);
    // A Trait of 0 means there is none to build. The call stands before bBuilt in the condition so
    // that the trait is still built when the face has failed.
    if (Look.Trait)
        bBuilt = SpawnSpinnySkeletalAvatarPart(Actor, 0, SAT_Trait, Look, Variants) && bBuilt;
    return bBuilt;
}

// Fills one slot from the item's record, or from the look's default part when ItemID is 0. Past
// the first check, a failure also clears the slot, so that no mesh of an earlier look stays
// visible there.
bool FZkRoleMgr::SpawnSpinnySkeletalAvatarPart(AActor* Actor, WORD ItemID, SkeletalAvatarType Slot,
                                               _ZK_RoleBaseLook& Look, char* Variants)
{
    if (!Actor || Slot < 0 || Slot >= SAT_Count)
        return false;
    ZkAvatarNames::FPartName Part;
    if (ItemID)
    {
        const _ZK_ItemDataType* Item = ZkItemRecord(ItemID);
        if (!Item)
        {
            Actor->ClearAvatarMesh(static_cast<BYTE>(Slot));
            return false;
        }
        const bool bFemale = IsFemale(Look);
        Part.Package = ZkAvatarNames::FieldText(bFemale ? Item->ModelPackageB : Item->ModelPackageA,
                                                _ZK_ItemDataType::MODEL_LEN);
        Part.Mesh = ZkAvatarNames::FieldText(bFemale ? Item->ModelMeshB : Item->ModelMeshA,
                                             _ZK_ItemDataType::MODEL_LEN);
        Part.Letter = static_cast<char>(bFemale ? Item->ModelVariantB : Item->ModelVariantA);
    }
    else if (!ZkAvatarNames::DefaultPart(static_cast<BYTE>(Slot), Look, Part))
    {
        Actor->ClearAvatarMesh(static_cast<BYTE>(Slot));
        // An empty trait slot is the right result for a look without a trait, so this counts as
        // success; an empty slot is a failure otherwise.
        return Slot == SAT_Trait && Look.Trait == 0;
    }
    if (ZkLoadPartMesh(Actor, Slot, Part, PreviewMaterials(Look, Variants, Part.Letter)))
        return true;
    ZkEnsurePartSlots(Actor);
    Actor->ClearAvatarMesh(static_cast<BYTE>(Slot));
    return false;
}

// Hangs a weapon on a bone as an actor of its own. Each failure after the spawn destroys that
// actor before returning, so no loose weapon is left in the level.
bool FZkRoleMgr::SpawnSpinnyAttachedAvatarPart(AActor* Actor, WORD ItemID, AvatarPartType Part,
                                               _ZK_RoleBaseLook& Look, BYTE Level, BYTE EnchantPoints)
{
    const _ZK_ItemDataType* Item = ZkItemRecord(ItemID);
    if (!Actor || !Item)
        return false;
    // For weapons the A and B model fields mean right and left hand, not male and female as they
    // do for skinned parts.
    const bool bLeft = Part == 16 || Part == 18;
    const std::string Package = ZkAvatarNames::FieldText(bLeft ? Item->ModelPackageB : Item->ModelPackageA,
                                                         _ZK_ItemDataType::MODEL_LEN);
    const std::string Mesh =
        ZkAvatarNames::FieldText(bLeft ? Item->ModelMeshB : Item->ModelMeshA, _ZK_ItemDataType::MODEL_LEN);
    // An empty name or one that begins with '0' stands for no mesh on this side, so one-handed
    // items end here.
    if (Mesh.empty() || Mesh[0] == '0')
        return false;
    const EquipedWeaponType Kind = FZkPlayer::GetEWT(Item);
    AActor* Weapon = SpawnPreviewPart(Actor);
    if (!Weapon)
        return false;
    if (!ZkLoadLetteredMesh(Weapon, Package, Mesh,
                            static_cast<char>(bLeft ? Item->ModelVariantB : Item->ModelVariantA)))
    {
        DestroyActor(Weapon);
        return false;
    }
    // The gender is reduced to 0 or 1 because it helps to index the placement tables.
    const FWeaponPlace Place = PlaceOf(Part, Kind, *Item, Look.Gender ? 1 : 0);
    if (Kind == EWT_Orb && Part == 17)
        Weapon->LoopAnim(FName(TEXT("Move")), 1.f, 0.f, 0);
    if (!Place.Bone || !Actor->AttachToBone(Weapon, FName(Place.Bone)))
    {
        DestroyActor(Weapon);
        return false;
    }
    if (Place.bPlaced)
    {
        Weapon->SetRelativeLocation(Place.Location);
        Weapon->RelativeRotation = Place.Rotation;
    }
    if (Part == 16)
        Weapon->RelativeRotation =
            Kind == EWT_Es || Kind == EWT_Dagger ? FRotator(0, -32768, 0) : FRotator(0, -16384, 0);
    // The factor multiplies the scale that the actor already has, and it matches the 0.8 that the
    // enchant effect uses for the same gender.
    if (IsFemale(Look) && Part >= 15 && Part <= 18)
        Weapon->SetDrawScale3D(Weapon->DrawScale3D * 0.8f);
    MakeUnlit(Weapon);
    // This comes last because the effect needs the weapon's mesh and its bones.
    SpawnSpinnyWeaponEnchantEmitter(Weapon, Level, EnchantPoints, static_cast<BYTE>(Kind), Look.Gender);
    return true;
}

// Actor becomes the mount and a new actor the rider, returned through Rider. When the item is no
// mount, Rider is Actor itself, so the caller can dress Rider in either case.
BYTE FZkRoleMgr::SpawnSpinnyAvatarMount(AActor* Actor, WORD MountID, _ZK_RoleBaseLook Look, char* Variants,
                                        AActor*& Rider)
{
    const _ZK_ItemDataType* Item = ZkItemRecord(MountID);
    if (!Item || !IsMountKind(Item->ItemType))
    {
        SpawnSpinnySkeletalAvatarPawn(Actor, Look, Variants);
        Rider = Actor;
        return 0;
    }
    BYTE Bits = 0;
    // For a mount these record fields are read as switches, and only the value 1 sets a bit.
    if (Item->ProductID == 1)
        Bits |= MOUNT_HidesWeapons;
    if (Item->ProductCount == 1)
        Bits |= MOUNT_HidesBackArmor;
    if (Item->MountHidePart == 1)
        Bits |= MOUNT_HidesShield;
    // The field is read as a percentage for a mount: 80 gives a scale of 0.8.
    const FLOAT Scale = FLOAT(Item->LifeSkill) * 0.01f;
    Rider = SpawnPreviewPart(Actor);
    if (!Rider)
        return 0;
    SpawnSpinnySkeletalAvatarPawn(Rider, Look, Variants);
    // In a mount's record the B mesh field names the rider's animation, not a mesh. Empty or
    // beginning with '0', it falls back to "fr001".
    const std::string RiderAnim = ZkAvatarNames::FieldText(Item->ModelMeshB, _ZK_ItemDataType::MODEL_LEN);
    const std::u16string Seat = RiderAnim.empty() || RiderAnim[0] == '0' ? std::u16string(TEXT("fr001"))
                                                                         : appFromAnsi(RiderAnim.c_str());
    Rider->LoopAnim(FName(Seat.c_str()), 1.f, 0.f, 0);
    if (!ZkLoadLetteredMesh(Actor, ZkAvatarNames::FieldText(Item->ModelPackageA, _ZK_ItemDataType::MODEL_LEN),
                            ZkAvatarNames::FieldText(Item->ModelMeshA, _ZK_ItemDataType::MODEL_LEN),
                            static_cast<char>(Item->ModelVariantA)))
        return 0;
    Actor->SetDrawScale3D(FVector(Scale, Scale, Scale));
    Actor->LoopAnim(FName(TEXT("idle01")), 1.f, 0.1f, 0);
    // The seat bone belongs to the mount's mesh, so the rider can be attached only once that mesh
    // is loaded.
    Actor->AttachToBone(Rider, FName(TEXT("mountpoint")));
    MakeUnlit(Actor);
    return Bits;
}

void FZkRoleMgr::SpawnSpinnyWeaponEnchantEmitter(AActor* Weapon, BYTE Level, BYTE EnchantPoints,
                                                 BYTE WeaponKind, BYTE Gender)
{
    // Values out of range mean no effect rather than an error: 3 points show nothing, 4 are the
    // first to show. This is also how unenchanted weapons pass through.
    if (!Weapon || !Weapon->Mesh || EnchantPoints < 4 || EnchantPoints > 16 || Level < 1 || Level > 5 ||
        WeaponKind < 1 || WeaponKind > 9)
        return;
    const FString Name = ZkEnchantEmitterName(Level, EnchantPoints, WeaponKind, 0);
    const FLOAT Scale = Gender ? 0.8f : 1.f;
    // Returns null when the effect could not be spawned or the bone is missing; in the latter case
    // the effect is destroyed so that it does not stay loose in the level.
    auto Attach = [&](const TCHAR* Bone) -> AEmitter*
    {
        AEmitter* Emitter = ZkSpawnEffect(*Name, Scale);
        if (Emitter && !Weapon->AttachToBone(Emitter, FName(Bone)))
        {
            DestroyActor(Emitter);
            return nullptr;
        }
        return Emitter;
    };
    // Leg weapons get one effect on each calf, turned by a quarter. The left one is tried only
    // when the right one could be attached.
    if (WeaponKind == EWT_Leg)
    {
        AEmitter* Right = Attach(TEXT("Bip01RCalf"));
        if (!Right)
            return;
        Right->RelativeRotation.Pitch = -16384;
        if (AEmitter* Left = Attach(TEXT("Bip01LCalf")))
            Left->RelativeRotation.Pitch = -16384;
        return;
    }
    AEmitter* Emitter = Attach(TEXT("b.Weapon02"));
    // The effect is moved to half the distance between the two bones: with the bones 20 units
    // apart it sits 10 up from the first.
    if (Emitter && WeaponKind == EWT_Orb)
    {
        const FVector A = Weapon->GetBoneCoords(FName(TEXT("b.Weapon02"))).Origin;
        const FVector B = Weapon->GetBoneCoords(FName(TEXT("b.Weapon03"))).Origin;
        Emitter->RelativeLocation.Z = (A - B).Size() * 0.5f;
    }
}

void FZkRoleMgr::SpawnSpinnyEquipEnchantEmitter(AActor* Actor, BYTE* AuraCodes, BYTE Gender)
{
    if (!Actor || !AuraCodes)
        return;
    const TCHAR* Name = ZkEquipmentTables::EquipAuraName(0, 0, AuraCodes[0], AuraCodes[1]);
    // An empty name means that these codes have no aura.
    if (!*Name)
        return;
    AEmitter* Emitter = ZkSpawnEffect(Name, Gender ? 0.8f : 1.f);
    if (!Emitter)
        return;
    Emitter->ZkActorFlags |= AActor::ZKF_PlayerEmitter;
    if (!Actor->AttachToBone(Emitter, FName(TEXT("Bip01"))))
    {
        DestroyActor(Emitter);
        return;
    }
    Emitter->RelativeLocation.Z = 8.f;
}
