// Where a sheathed weapon sits on the body: twelve places per gender (row 11
// is the offset of a floating orb) with their turns, and the place of each
// hand's actor by weapon kind.
#pragma once

#include "Core.h"

struct _ZK_ItemDataType;

namespace ZkSheathe
{
enum
{
    ORB_ROW = 11,
};
// GenderRow 0 male, 1 female; Row 0 to 11.
FVector Position(INT GenderRow, INT Row);
// Row 0 to 10.
FRotator Rotation(INT GenderRow, INT Row);
// The places of the right and the left actor of a weapon of that kind; -1
// for a kind that is never sheathed on the body.
INT RightRow(INT WeaponKind, const _ZK_ItemDataType* Weapon);
INT LeftRow(INT WeaponKind, const _ZK_ItemDataType* Weapon);
} // namespace ZkSheathe
