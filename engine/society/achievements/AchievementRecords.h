// The achievement manager's own records: what it believes of each
// achievement, the armed conditions, the queued completion effects.
#pragma once

#include "CoreTypes.h"

// The kind of value a condition compares, 1 to 46; 0 is an unused slot.
using ACHIEVECONDITIONKIND = BYTE;

namespace AchieveKind
{
enum : ACHIEVECONDITIONKIND
{
    None = 0,
    BoolMark = 1,
    DynMark = 2,
    ExtraFirst = 3, // the server's counter block: 3 to 13
    Level = 19,
    Value34 = 34,
    MarkGroups = 36,
    Value37 = 37,
    Last = 46,
    // One list more than there are kinds (the last is never used).
    Lists = 47,
};
} // namespace AchieveKind

#pragma pack(push, 1)
// One achievement as the client sees it: done, and which condition slots it
// believes met (an unused slot counts as met).
struct AcheiveCompleteListType
{
    WORD ID;
    BYTE bDone;
    BYTE SlotDone[10];
};
static_assert(sizeof(AcheiveCompleteListType) == 13);

// An armed condition: the achievement and its slot 0 to 9.
struct AchieveCondListType
{
    WORD ID;
    BYTE Slot;
};
static_assert(sizeof(AchieveCondListType) == 3);

// A confirmed completion waiting to be shown: three phases in seconds.
struct AccomplishEffectType
{
    WORD ID;
    FLOAT FirstPhase;
    FLOAT SecondPhase;
    FLOAT ThirdPhase;
    BYTE bStarted;
};
static_assert(sizeof(AccomplishEffectType) == 15);

// A record of the reserved list; nothing in the client fills or reads it.
struct AchieveReservedType
{
    BYTE Data[502];
};
static_assert(sizeof(AchieveReservedType) == 502);
#pragma pack(pop)

// The own role's maximum HP and MP, which the attribute messages feed.
namespace AchieveKind
{
enum : ACHIEVECONDITIONKIND
{
    MaxHP = 20,
    MaxMP = 21,
};
} // namespace AchieveKind
