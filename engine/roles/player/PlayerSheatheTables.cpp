/*
 * Turns a weapon kind into a row number, and a row number into an offset and a rotation. RightRow
 * and LeftRow choose the rows for a pair of weapon actors; Position and Rotation look a row up for
 * the given gender. A kind without a row gives -1, which both lookups answer with zeros. Nothing
 * here changes any state, so the calls need no order.
 */
#include "roles/player/PlayerSheatheTables.h"

#include "items/ItemDataType.h"
#include "roles/player/FZkPlayer.h"
#include "roles/player/WeaponRotations.h"

namespace
{
const FVector Positions[2][12] = {
    {
        {19.764875f, 2.790036f, -8.412031f},
        {19.599905f, 4.658552f, 8.411933f},
        {-1.048579f, 10.493424f, -4.88431f},
        {-1.388404f, 8.055457f, 4.976272f},
        {0.918787f, -2.866803f, 6.407723f},
        {0.875606f, -2.848813f, -6.405443f},
        {-14.41567f, 10.520297f, -10.723695f},
        {11.12892f, 5.08835f, -6.882818f},
        {11.098786f, 4.479925f, 6.882564f},
        {0.101581f, -3.916838f, 7.283941f},
        {0.101554f, -3.916859f, -7.28393f},
        {-6.f, 10.f, 28.f},
    },
    {
        {19.764874f, 2.789926f, -8.411909f},
        {19.599895f, 4.658556f, 8.411913f},
        {-1.048542f, 10.493524f, -4.884161f},
        {-1.388369f, 8.05555f, 4.976322f},
        {1.021214f, -2.016179f, 5.006028f},
        {0.963227f, -2.014206f, -5.323151f},
        {-11.136417f, 10.385782f, -11.473121f},
        {12.718892f, 4.318585f, -6.263997f},
        {12.467233f, 2.88671f, 6.239508f},
        {1.051723f, -3.520764f, 6.000124f},
        {1.051863f, -3.52064f, -5.999705f},
        {-5.f, 8.f, 23.f},
    },
};

// Folds every nonzero row to 1, so the index stays inside the two halves of the tables.
INT Gender(INT Row)
{
    return Row ? 1 : 0;
}
} // namespace

namespace ZkSheathe
{
FVector Position(INT GenderRow, INT Row)
{
    return Row >= 0 && Row <= ORB_ROW ? Positions[Gender(GenderRow)][Row] : FVector(0, 0, 0);
}

// The rotation table has 11 rows a gender and none for the orb: gender 1, row 4 reads 1 * 11 + 4 =
// 15. Letting row 11 through for gender 0 would read the first row of gender 1.
FRotator Rotation(INT GenderRow, INT Row)
{
    return Row >= 0 && Row < ORB_ROW
               ? GSheathedWeaponRotations[Gender(GenderRow) * WEAPON_ROTATION_KINDS + Row]
               : FRotator(0, 0, 0);
}

// LeftRow adds one to this result, so the two rows of a pair must stay next to each other. A gun
// without a record takes row 2.
INT RightRow(INT WeaponKind, const _ZK_ItemDataType* Weapon)
{
    switch (WeaponKind)
    {
    case EWT_Blade:
    case EWT_Sword:
        return 0;
    case EWT_Fist:
        return 4;
    case EWT_Gun:
        return Weapon && Weapon->SheatheHighR == 0 ? 4 : 2;
    case EWT_Stick:
        return 6;
    case EWT_Es:
        return 7;
    case EWT_Dagger:
        return 9;
    default:
        return -1;
    }
}

INT LeftRow(INT WeaponKind, const _ZK_ItemDataType* Weapon)
{
    // This flag is tested before the right one, so a gun can get row 5 on the left while its right
    // actor uses row 2.
    if (WeaponKind == EWT_Gun && Weapon && Weapon->SheatheHighL == 0)
        return 5;
    const INT Right = RightRow(WeaponKind, Weapon);
    return Right < 0 ? -1 : Right + 1;
}
} // namespace ZkSheathe
