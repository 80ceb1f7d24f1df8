// The skinned parts of a player's body: each slot's mesh, from an item or
// the look's default, with its materials rewritten by the look; the tattoo
// letters of the skin; the eyes.
#include "roles/player/FZkPlayer.h"

#include "Material.h"
#include "Mesh.h"
#include "items/ItemDataType.h"
#include "roles/player/PlayerAvatarLoad.h"

namespace
{
enum : WORD
{
    ITEM_LegWeapon = 14,
    ITEM_LegWeapon2 = 37,
};

// Leg weapons have no actor of their own here; they are worn as skinned parts, which is why
// SpawnSkeletalAvatarPart has to know them.
bool IsLegWeaponKind(WORD Kind)
{
    return Kind == ITEM_LegWeapon || Kind == ITEM_LegWeapon2;
}

// The slots whose skins each tattoo changes, by tattoo (parts 12 to 14).
struct FTattooSlots
{
    SkeletalAvatarType Slots[3];
    INT Count;
};
// Count bounds the loop over each row, so the unset third entry of the first row is not read. The
// order of the rows matches SkinVariant: other skin, upper body, lower body.
const FTattooSlots TattooSlots[FZkPlayer::TATTOOS] = {
    {{SAT_Face, SAT_UpperGarment}, 2},
    {{SAT_UpperGarment, SAT_LowerGarment, SAT_Gloves}, 3},
    {{SAT_UpperGarment, SAT_LowerGarment, SAT_Shoes}, 3},
};
// The drawn leg weapon shows in the lower garment's and shoes' slots.
bool IsLegWeaponDrawn(const FZkPlayer& P)
{
    return (P.CurEWT == EWT_Leg && !P.bSheathed) || (P.CurSecondEWT == EWT_Leg && !P.bSecondSheathed);
}

// Rewrites the tattoo letter of each skin material of a slot.
bool RefreshSkinLetters(const FZkPlayer& P, AActor* Body, SkeletalAvatarType Slot)
{
    // A body without this slot has nothing to rewrite, which counts as success.
    if (!Body->AvatarMeshes.IsValidIndex(Slot))
        return true;
    // The '1' has no effect: SkinLetterName reads only the tattoo letters, which the caller must
    // have stored in SkinVariant beforehand.
    const ZkAvatarNames::FMaterialLook MaterialLook = ZkMaterialLook(P, '1');
    // Skin is a reference, so the assignment below replaces the material in the slot itself. On a
    // failed load, the skins already replaced keep their new letter.
    for (UMaterial*& Skin : Body->AvatarMeshes(Slot).Skins)
    {
        const std::string Listed = ZkAnsiName(Skin);
        if (!ZkAvatarNames::IsMaterialKind(Listed, 's'))
            continue;
        UMaterial* Lettered =
            ZkLoadMaterial(ZkPackageOf(Skin), ZkAvatarNames::SkinLetterName(Listed, MaterialLook));
        if (!Lettered)
            return false;
        Skin = Lettered;
    }
    Body->AvatarMeshes(Slot).StreamLOD = -1;
    return true;
}
} // namespace

// Takes the part's names from the item, or from the look when ItemID is 0, and loads them into the
// body's slot. With bRecord set, the ID is stored and a covered slot is left alone; without it,
// the part is drawn whatever covers it and EquipIDs is untouched.
bool FZkPlayer::SpawnSkeletalAvatarPart(WORD ItemID, SkeletalAvatarType Slot, bool bRecord)
{
    guard(FZkPlayer::SpawnSkeletalAvatarPart);
    if (Slot < 0 || Slot >= SAT_Count)
        return false;
    if (bRecord)
    {
        // Stored before the early returns, so the garment under a suit or a drawn leg weapon is
        // still known.
        EquipIDs[Slot] = ItemID;
        // A suit shows in every slot.
        if ((Slot == SAT_LowerGarment || Slot == SAT_Shoes) && IsLegWeaponDrawn(*this))
            return true;
        if (bWearingBattleSuit || bWearingShadowSuit)
            return true;
    }
    AActor* Body = ZkBodyActor(*this);
    if (!Body)
        return false;
    ZkAvatarNames::FPartName Part;
    bool bLegWeapon = false;
    if (ItemID)
    {
        const _ZK_ItemDataType* Item = ZkItemRecord(ItemID);
        if (!Item)
        {
            Body->ClearAvatarMesh(static_cast<BYTE>(Slot));
            return false;
        }
        // The item's kind is not enough: it must also be the weapon now held as WeaponID to be
        // treated as a drawn or sheathed weapon.
        bLegWeapon = IsLegWeaponKind(Item->ItemType) && ItemID == WeaponID;
        const bool bFemale = Look.Gender != 0;
        // For skinned parts, the A fields are the male model and the B fields the female one.
        // Attached parts read the same fields as right and left hand.
        Part.Package = ZkAvatarNames::FieldText(bFemale ? Item->ModelPackageB : Item->ModelPackageA,
                                                _ZK_ItemDataType::MODEL_LEN);
        Part.Mesh = ZkAvatarNames::FieldText(bFemale ? Item->ModelMeshB : Item->ModelMeshA,
                                             _ZK_ItemDataType::MODEL_LEN);
        Part.Letter = static_cast<char>(bFemale ? Item->ModelVariantB : Item->ModelVariantA);
    }
    else if (!ZkAvatarNames::DefaultPart(static_cast<BYTE>(Slot), Look, Part))
    {
        // The old part is cleared in either case, but only a look without a trait reports success.
        Body->ClearAvatarMesh(static_cast<BYTE>(Slot));
        // No trait is a body without one; the other slots have no default.
        return Slot == SAT_Trait && Look.Trait == 0;
    }
    // A sheathed leg weapon skips the load and leaves the slot as it is. Otherwise a failed load
    // may have filled the slot partly, so it is cleared.
    if (!(bLegWeapon && bSheathed) && !ZkLoadPartMesh(Body, Slot, Part, ZkMaterialLook(*this, Part.Letter)))
    {
        Body->ClearAvatarMesh(static_cast<BYTE>(Slot));
        return false;
    }
    if (bLegWeapon && !bFlying && !bMounting && SitStatus == ZST_Stand)
        CheckChangeWeaponIdleAnim();
    return true;
    unguard;
}

// Stores the tattoo's letter and ID, then reloads the skin materials of the slots it can touch. An
// ItemID of 0 removes the tattoo by going back to letter 'a'; an unknown item returns before
// anything is changed.
bool FZkPlayer::SpawnTattooPart(WORD ItemID, AvatarPartType Part, bool)
{
    guard(FZkPlayer::SpawnTattooPart);
    if (Part < APT_Tattoo1 || Part > APT_Tattoo3)
        return false;
    BYTE Letter = 'a';
    if (ItemID)
    {
        const _ZK_ItemDataType* Item = ZkItemRecord(ItemID);
        if (!Item)
            return false;
        Letter = Look.Gender ? Item->ModelVariantB : Item->ModelVariantA;
    }
    const INT Tattoo = Part - APT_Tattoo1;
    // Must precede the refresh, which reads the letter back through ZkMaterialLook.
    SkinVariant[Tattoo] = Letter;
    TattooIDs[Tattoo] = ItemID;
    if (bWearingBattleSuit)
        return true;
    AActor* Body = ZkBodyActor(*this);
    if (!Body)
        return false;
    bool bDone = true;
    // The call stands before bDone in the expression, so a failure in one slot does not stop the
    // later ones from being refreshed.
    for (INT i = 0; i < TattooSlots[Tattoo].Count; i++)
        bDone = RefreshSkinLetters(*this, Body, TattooSlots[Tattoo].Slots[i]) && bDone;
    return bDone;
    unguard;
}

// Swaps the eye material of the face slot for its open or closed form.
bool FZkPlayer::SetEyeState(bool bOpen)
{
    guard(FZkPlayer::SetEyeState);
    // Stored before the body is looked at, so a face loaded later through ZkMaterialLook gets the
    // same eyes. That is also why a missing body or face slot still returns true.
    bEyesOpen = bOpen ? 1 : 0;
    AActor* Body = ZkBodyActor(*this);
    if (!Body || Body->AvatarMeshes.Num() <= SAT_Face)
        return true;
    for (UMaterial*& Skin : Body->AvatarMeshes(SAT_Face).Skins)
    {
        const std::string Listed = ZkAnsiName(Skin);
        if (!ZkAvatarNames::IsMaterialKind(Listed, 'e'))
            continue;
        UMaterial* Eye =
            ZkLoadMaterial(ZkPackageOf(Skin), ZkAvatarNames::EyeMaterialName(Listed, Look.SkinColor, bOpen));
        // The current eye material stays in place when its counterpart does not load, though
        // bEyesOpen already holds the new state.
        if (!Eye)
            return false;
        Skin = Eye;
        Body->AvatarMeshes(SAT_Face).StreamLOD = -1;
        // The search ends at the first eye material, so at most one is swapped.
        return true;
    }
    return true;
    unguard;
}
