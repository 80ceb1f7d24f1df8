// Changing one look choice of a player and rebuilding the parts that show
// it; an unchanged value rebuilds nothing.
#include "roles/player/FZkPlayer.h"

bool FZkPlayer::ChangeHair(BYTE Style, BYTE Color)
{
    guard(FZkPlayer::ChangeHair);
    if (Look.HairStyle == Style && Look.HairColor == Color)
        return true;
    Look.HairStyle = Style;
    Look.HairColor = Color;
    if (Look.Gender == 0 && Look.Trait)
        SpawnSkeletalAvatarPart(0, SAT_Trait, true);
    // Head-wear shows in the hair's place.
    return SpawnSkeletalAvatarPart(EquipIDs[SAT_Hair], SAT_Hair, true);
    unguard;
}

bool FZkPlayer::ChangeFaceStyle(BYTE Style)
{
    guard(FZkPlayer::ChangeFaceStyle);
    if (Look.FaceStyle == Style)
        return true;
    Look.FaceStyle = Style;
    // A male's trait mesh counts on from his face.
    if (Look.Gender == 0 && Look.Trait)
        SpawnSkeletalAvatarPart(0, SAT_Trait, true);
    return SpawnSkeletalAvatarPart(0, SAT_Face, true);
    unguard;
}

bool FZkPlayer::ChangeSkinColor(BYTE Color)
{
    guard(FZkPlayer::ChangeSkinColor);
    if (Look.SkinColor == Color)
        return true;
    Look.SkinColor = Color;
    bool bDone = SpawnSkeletalAvatarPart(0, SAT_Face, true);
    for (SkeletalAvatarType Slot : {SAT_UpperGarment, SAT_Gloves, SAT_LowerGarment, SAT_Shoes})
        bDone = SpawnSkeletalAvatarPart(EquipIDs[Slot], Slot, true) && bDone;
    return bDone;
    unguard;
}

bool FZkPlayer::ChangeTrait(BYTE InTrait)
{
    guard(FZkPlayer::ChangeTrait);
    if (Look.Trait == InTrait)
        return true;
    Look.Trait = InTrait;
    return SpawnSkeletalAvatarPart(0, SAT_Trait, true);
    unguard;
}

bool FZkPlayer::ChangeUnderwearStyle(BYTE Style)
{
    guard(FZkPlayer::ChangeUnderwearStyle);
    if (Look.UnderwearStyle == Style)
        return true;
    Look.UnderwearStyle = Style;
    bool bDone = true;
    if (Look.Gender && !EquipIDs[SAT_UpperGarment])
        bDone = SpawnSkeletalAvatarPart(0, SAT_UpperGarment, true);
    if (!EquipIDs[SAT_LowerGarment])
        bDone = SpawnSkeletalAvatarPart(0, SAT_LowerGarment, true) && bDone;
    return bDone;
    unguard;
}

bool FZkPlayer::ChangeGender(BYTE Gender)
{
    guard(FZkPlayer::ChangeGender);
    if (Look.Gender == Gender)
        return true;
    Look.Gender = Gender;
    // The pawn stays: only the skeleton and the default body are rebuilt.
    SpawnSkeletalAvatarPawn(FVector(), FRotator());
    return true;
    unguard;
}
