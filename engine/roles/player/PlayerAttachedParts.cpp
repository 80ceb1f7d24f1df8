// The parts of a player that are actors of their own, attached to bones of
// the body: the four weapon meshes, the back armour and the shield.
#include "roles/player/FZkPlayer.h"

#include "Emitter.h"
#include "Engine.h"
#include "Level.h"
#include "Material.h"
#include "Mesh.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "items/ItemDataType.h"
#include "roles/pawns/ZkActors.h"
#include "roles/player/PlayerAvatarLoad.h"
#include "ui/FZkGUIDataMgr.h"

#include <strings.h>

namespace
{
enum : WORD
{
    DISPLAY_NoEnchant = 0x8, // DisplayFlags: no weapon enchant emitters
};

// The range test needs the four weapon parts to be consecutive in AvatarPartType, from
// APT_WeaponRight to APT_SecondWeaponLeft. GetPartActor and SetPartActor rely on the same order
// when they subtract APT_WeaponRight to index WeaponActor.
bool IsWeaponPart(AvatarPartType Part)
{
    return Part >= APT_WeaponRight && Part <= APT_SecondWeaponLeft;
}

bool IsMainHand(AvatarPartType Part)
{
    return Part == APT_WeaponRight || Part == APT_WeaponLeft;
}

bool IsLeftHand(AvatarPartType Part)
{
    return Part == APT_WeaponLeft || Part == APT_SecondWeaponLeft;
}

// The main and second weapon of one side share a bone, so only the side matters here. The default
// case is the shield's forearm; SpawnAttachedAvatarPart has turned other parts away before it
// asks.
const TCHAR* AttachBone(AvatarPartType Part)
{
    switch (Part)
    {
    case APT_WeaponRight:
    case APT_SecondWeaponRight:
        return TEXT("wr01");
    case APT_WeaponLeft:
    case APT_SecondWeaponLeft:
        return TEXT("wl01");
    case APT_BackArmor:
        return TEXT("Bip01 Spine1");
    default:
        return TEXT("Bip01 L ForeArm");
    }
}

// Any part that is neither a weapon nor the back armour reads as the shield, so the caller must
// filter the part first. The result is null until a part actor has been spawned.
AActor* GetPartActor(const FZkPlayer& P, AvatarPartType Part)
{
    if (IsWeaponPart(Part))
        return P.WeaponActor[Part - APT_WeaponRight];
    return Part == APT_BackArmor ? P.BackArmor : P.Shield;
}

// The casts keep the typed fields honest: an actor that is not an AZkAvatarMesh would be stored as
// null. SpawnPartActor makes exactly that class, so its actors pass.
void SetPartActor(FZkPlayer& P, AvatarPartType Part, AActor* Actor)
{
    if (IsWeaponPart(Part))
        P.WeaponActor[Part - APT_WeaponRight] = Actor;
    else if (Part == APT_BackArmor)
        P.BackArmor = Cast<AZkAvatarMesh>(Actor);
    else
        P.Shield = Cast<AZkAvatarMesh>(Actor);
}

// Actor must not be null. An actor without a skeletal mesh, or with a mesh that has no sequences,
// counts as having no animations.
bool HasAnims(const AActor* Actor)
{
    const USkeletalMesh* Mesh = Cast<USkeletalMesh>(Actor->Mesh);
    return Mesh && Mesh->AnimSeqs.Num() > 0;
}

// A new part actor drawn as the pawn is (its alpha and tint).
AActor* SpawnPartActor(APawn* Pawn)
{
    ULevel* Level = ZkGame::Level();
    AActor* Actor =
        Level ? Level->SpawnActor(AZkAvatarMesh::StaticClass(), NAME_None, FVector(), FRotator(), nullptr, 1)
              : nullptr;
    if (Actor && Pawn)
    {
        // Only these two drawing bits come from the pawn; the new actor keeps its other flags as
        // spawned. DrawColor and DrawAlpha are copied with them so that flags and values agree.
        const DWORD Copied = AActor::ZKF_AlphaDrawing | AActor::ZKF_ColorMod;
        Actor->ZkActorFlags = (Actor->ZkActorFlags & ~Copied) | (Pawn->ZkActorFlags & Copied);
        Actor->DrawColor = Pawn->DrawColor;
        Actor->DrawAlpha = Pawn->DrawAlpha;
    }
    return Actor;
}

// The weapon kind comes from the hand's own set, CurEWT for the main weapon and CurSecondEWT for
// the second. An orb loops "Stand" without a check of its sequences, while other kinds loop
// "act01" only when the mesh has animations.
void StartWeaponPart(FZkPlayer& P, AActor* Actor, const _ZK_ItemDataType& Item, AvatarPartType Part)
{
    const EquipedWeaponType Kind = IsMainHand(Part) ? P.CurEWT : P.CurSecondEWT;
    if (Kind == EWT_Orb)
        Actor->LoopAnim(FName(TEXT("Stand")), 1.f, 0.f, 0);
    else if (HasAnims(Actor))
        Actor->LoopAnim(FName(TEXT("act01")), 1.f, 0.f, 0);
    ZkSpawnPartEnchant(P, Item, Part, Kind);
}

// The glowing bones of the winged back armours.
void AddBackArmorEffects(FZkPlayer& P, AActor* Armor)
{
    const std::string Mesh = ZkAnsiName(Armor->Mesh);
    // The length test comes first, then the first four letters are compared without regard to
    // case. Armours outside the two families get no emitters.
    if (Mesh.size() < 4 || (strncasecmp(Mesh.c_str(), "sm01", 4) && strncasecmp(Mesh.c_str(), "sm05", 4)))
        return;
    USkeletalMesh* Skeleton = Cast<USkeletalMesh>(Armor->Mesh);
    // The fifth character separates the variants: "sm052" takes T703b, while "sm051" or an "sm01"
    // mesh takes T701b.
    const TCHAR* Effect = strncasecmp(Mesh.c_str(), "sm052", 5) == 0 ? TEXT("T703b") : TEXT("T701b");
    // Up to six emitters, for bones b.back02 to b.back07. A bone that the skeleton lacks is
    // skipped, so a smaller set of wings gets fewer.
    for (INT i = 2; i <= 7; i++)
    {
        const FName Bone(*FString::Printf(TEXT("b.back0%d"), i));
        if (!Skeleton || Skeleton->MatchRefBone(Bone) == INDEX_NONE)
            continue;
        AEmitter* Emitter = ZkSpawnEffect(Effect, P.ScaleFactor * 0.5f);
        if (!Emitter)
            continue;
        Emitter->SetEmitterSpAttachment(Armor, Bone);
        // Rotations count 65536 units to a full turn, so this pitches the emitter by one unit less
        // than half a turn.
        Emitter->RelativeRotation.Pitch = 32767;
    }
}

// What each kind of part does once it hangs on its bone.
void FinishAttachedPart(FZkPlayer& P, AActor* Actor, const _ZK_ItemDataType& Item, AvatarPartType Part)
{
    // Runs last in SpawnAttachedAvatarPart, when mesh, attachment and scale are set, because the
    // steps below read the mesh and hang emitters on it. The right main weapon checks the idle
    // animation and then falls through to the steps shared with the left one.
    switch (Part)
    {
    case APT_WeaponRight:
        if (!P.bFlying && !P.bMounting && P.SitStatus == ZST_Stand)
            P.CheckChangeWeaponIdleAnim();
        [[fallthrough]];
    case APT_WeaponLeft:
        StartWeaponPart(P, Actor, Item, Part);
        // A weapon put in the hand is drawn.
        if (P.bSheathed)
        {
            // The flag is cleared before the notify call, so code reached from there already sees
            // the weapon as drawn. With both hands filled in turn, only the first one finds the
            // flag set.
            P.bSheathed = 0;
            P.SheatheNotify(false);
        }
        break;
    case APT_SecondWeaponRight:
    case APT_SecondWeaponLeft:
        StartWeaponPart(P, Actor, Item, Part);
        if (P.bSecondSheathed)
        {
            P.bSecondSheathed = 0;
            P.SecondSheatheNotify(false);
        }
        break;
    case APT_BackArmor:
        if (HasAnims(Actor))
            Actor->LoopAnim(FName(TEXT("idle")), 1.f, 0.f, 0);
        AddBackArmorEffects(P, Actor);
        break;
    default:
        // The shield of sub-kind 1 moves.
        if (Item.Effect1 == 1)
            Actor->LoopAnim(FName(TEXT("act01")), 1.f, 0.f, 0);
        break;
    }
}
} // namespace

// Works out the glow for one weapon part and hands it to SpawnWeaponEnchantEmitter. Main weapons
// use WeaponWDValue and the first server equip ID, second weapons SecondWeaponWDValue and the
// second ID.
void ZkSpawnPartEnchant(FZkPlayer& P, const _ZK_ItemDataType& Item, AvatarPartType Part,
                        EquipedWeaponType Kind)
{
    const bool bMain = IsMainHand(Part);
    // A status that gives the weapon its look keeps the main weapon's glow.
    const WORD KeepID = bMain ? P.WeaponEmitterKeepID : 0;
    // A nonzero KeepID overrides the display flag. Second weapons always have 0 here, so the flag
    // alone decides for them.
    if ((P.DisplayFlags & DISPLAY_NoEnchant) && KeepID == 0)
        return;
    const WORD WDValue = bMain ? P.WeaponWDValue : P.SecondWeaponWDValue;
    FZkGUIDataMgr* GUIData = ZkGame::Ui();
    // Point stays 0 when the weapon has no WD value or the UI data manager does not exist.
    BYTE Point = WDValue && GUIData ? GUIData->GetWDPoint(P.ServerEquipIDs[bMain ? 0 : 1], WDValue) : 0;
    // For an EquipClass above 3, points 0 to 5 move up to 11 to 16: a point of 3 becomes 14, while
    // 6 stays 6.
    if (Item.EquipClass > 3 && Point <= 5)
        Point = static_cast<BYTE>(Point + 11);
    P.SpawnWeaponEnchantEmitter(static_cast<BYTE>(Part), static_cast<BYTE>(Item.EquipClass & 0xFF), Point,
                                static_cast<BYTE>(Kind), P.Look.Gender, KeepID);
    // The spawn call above may have made new emitters, so both entries are hidden again while the
    // cast state is CAST_EMITTERS_KEPT.
    if (P.CastEmitterState == FZkPlayer::CAST_EMITTERS_KEPT)
        for (INT i = 0; i < 2; i++)
            if (P.WeaponEnchantEmitter[i])
                P.WeaponEnchantEmitter[i]->bHidden = 1;
}

// Records the ID where the part has a field for it, finds or spawns the actor, loads its mesh,
// attaches it to the body and then sets rotation, scale and effects. It returns true without
// drawing when a suit covers the part, and false when there is no model or a step fails.
bool FZkPlayer::SpawnAttachedAvatarPart(WORD ItemID, AvatarPartType Part, bool bFromEquip)
{
    guard(FZkPlayer::SpawnAttachedAvatarPart);
    if (!IsWeaponPart(Part) && Part != APT_BackArmor && Part != APT_Shield)
        return false;
    // The ID is stored before the suit tests, so it is up to date even when the part is not drawn
    // now. Weapon IDs are not stored here.
    if (Part == APT_BackArmor)
        BackArmorID = ItemID;
    else if (Part == APT_Shield)
        ShieldID = ItemID;
    if (bWearingShadowSuit)
        return true;
    // A battle suit holds back only the back armour and the shield, and only for calls with
    // bFromEquip set; weapons go on being attached.
    if ((Part == APT_BackArmor || Part == APT_Shield) && bFromEquip && bWearingBattleSuit)
        return true;
    const _ZK_ItemDataType* Item = ZkItemRecord(ItemID);
    const bool bLeft = IsLeftHand(Part);
    const std::string Mesh = Item ? ZkAvatarNames::FieldText(bLeft ? Item->ModelMeshB : Item->ModelMeshA,
                                                             _ZK_ItemDataType::MODEL_LEN)
                                  : std::string();
    // A mesh name that is empty or begins with '0' means no model. The part's actor, if there is
    // one, loses its mesh but stays alive for the next item.
    if (!Item || Mesh.empty() || Mesh[0] == '0')
    {
        ZkEmptyActorMesh(GetPartActor(*this, Part));
        return false;
    }
    const std::string Package = ZkAvatarNames::FieldText(bLeft ? Item->ModelPackageB : Item->ModelPackageA,
                                                         _ZK_ItemDataType::MODEL_LEN);
    const char Letter = static_cast<char>(bLeft ? Item->ModelVariantB : Item->ModelVariantA);
    AActor* Actor = GetPartActor(*this, Part);
    // The actor is reused when the item changes. Its offsets are zeroed because the left-hand
    // rotation set further down would otherwise carry over to the next attachment.
    if (Actor)
    {
        Actor->RelativeLocation = FVector();
        Actor->RelativeRotation = FRotator();
        Actor->bFreeFloating = 0;
    }
    else
    {
        Actor = SpawnPartActor(Pawn);
        if (!Actor)
            return false;
        SetPartActor(*this, Part, Actor);
        if (IsWeaponPart(Part) && (bWeaponHidden || (Pawn && Pawn->bHidden)))
            Actor->bHidden = 1;
    }
    // A failed load can leave the new mesh with only some of its skins, so the actor is emptied
    // rather than shown half dressed.
    if (!ZkLoadLetteredMesh(Actor, Package, Mesh, Letter))
    {
        ZkEmptyActorMesh(Actor);
        return false;
    }
    AActor* Body = ZkBodyActor(*this);
    if (!Body || !Body->AttachToBone(Actor, FName(AttachBone(Part))))
        return false;
    if (bLeft)
    {
        const EquipedWeaponType Kind = Part == APT_WeaponLeft ? CurEWT : CurSecondEWT;
        // Left-hand weapons are yawed by a quarter turn (16384 of 65536 units), Es and Dagger by a
        // half turn. The kind is read from the same hand set as the part.
        Actor->RelativeRotation = FRotator(0, Kind == EWT_Es || Kind == EWT_Dagger ? -32768 : -16384, 0);
    }
    // Weapons of a female are drawn at four fifths: a ScaleFactor of 1.5 gives 1.2. Back armour
    // and shield take the full factor.
    const FLOAT Scale = IsWeaponPart(Part) && Look.Gender ? ScaleFactor * 0.8f : ScaleFactor;
    Actor->SetDrawScale3D(FVector(Scale, Scale, Scale));
    FinishAttachedPart(*this, Actor, *Item, Part);
    return true;
    unguard;
}
