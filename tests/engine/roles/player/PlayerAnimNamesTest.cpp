// The player role's animation names: empty until they are filled once, then
// every entry is its name.
#include "roles/player/PlayerAnimNames.h"
#include "roles/player/WeaponRotations.h"

#include <gtest/gtest.h>

namespace
{
// Taking the table by reference keeps its size in the type, so the loop covers every entry without
// a count being passed.
template <size_t N> bool AllNamed(const FName (&Table)[N])
{
    for (const FName& Name : Table)
        if (Name == NAME_None)
            return false;
    return true;
}
// For a two-dimensional table overload resolution prefers this version as the more specialised
// one; it hands each row to the version above.
template <size_t N, size_t M> bool AllNamed(const FName (&Table)[N][M])
{
    for (const auto& Row : Table)
        if (!AllNamed(Row))
            return false;
    return true;
}
} // namespace

TEST(PlayerAnimNames, AreEmptyUntilFilledThenEveryEntryIsNamed)
{
    using N = FZkPlayerAnimNames;
    // The tables are static and stay filled for the rest of the process, so emptiness can be
    // checked only if nothing has filled them yet.
    if (!N::NameInitialized)
    {
        EXPECT_EQ(N::IdleNames[0], NAME_None);
    }
    N::InitNames();
    ASSERT_TRUE(N::NameInitialized);
    EXPECT_TRUE(AllNamed(N::IdleNames) && AllNamed(N::LeisureNames) && AllNamed(N::ConfrontNames));
    EXPECT_TRUE(AllNamed(N::HitName) && AllNamed(N::DieNames) && AllNamed(N::UnequipNames));
    EXPECT_TRUE(AllNamed(N::AttackNames) && AllNamed(N::ZazenNames) && AllNamed(N::TrueAuraNames));
    EXPECT_TRUE(AllNamed(N::EmotionNames) && AllNamed(N::ShowNames) && AllNamed(N::TauntNames));
    EXPECT_TRUE(AllNamed(N::KnockDownNames) && AllNamed(N::DevilTransformNames) &&
                AllNamed(N::GunFireBoneNames));
    // Being named does not show that an entry has the right name, so a few entries are compared in
    // full, among them rows and columns away from the start.
    EXPECT_EQ(FString(*N::IdleNames[9]), FString(TEXT("Dagger_Idle")));
    EXPECT_EQ(FString(*N::HitName[6]), FString(TEXT("Or_Hit")));
    EXPECT_EQ(FString(*N::AttackNames[8][3]), FString(TEXT("yDa_Ak04")));
    EXPECT_EQ(FString(*N::ZazenNames[4][2]), FString(TEXT("Budda_Rest_3")));
    EXPECT_EQ(FString(*N::EmotionNames[19]), FString(TEXT("talk")));
    EXPECT_EQ(FString(*N::DevilTransformNames[1]), FString(TEXT("change_2")));
}

TEST(WeaponRotations, AreIndexedBySexAndWeaponKind)
{
    // The index 15 fits rows of eleven kinds for each sex: 1 * 11 + 4.
    EXPECT_EQ(WeaponRotationIndex(1, 4), 15);
    const FRotator& Sheathed = GSheathedWeaponRotations[WeaponRotationIndex(1, 4)];
    // A full turn is 65536 units, so this pitch is about -56 degrees.
    EXPECT_EQ(Sheathed.Pitch, -10228);
    EXPECT_EQ(Sheathed.Yaw, -1333);
    EXPECT_EQ(Sheathed.Roll, 15914);
    // Values beyond one turn are kept as they stand.
    EXPECT_EQ(GCastingSpineRotations[WeaponRotationIndex(0, 9)].Roll, -85985);
    EXPECT_EQ(GCastingSpineRotations[WeaponRotationIndex(1, 10)].Yaw, 359);
}
