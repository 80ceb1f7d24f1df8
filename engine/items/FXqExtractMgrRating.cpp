// The extraction store's tables and rules: the kinds it takes, the starter
// equipment, the weight points that rate an item, the award brackets, and
// the gems of the item-effect kinds.
#include "items/FXqExtractMgr.h"

#include "game/manager/RoleItemRecords.h"
#include "game/manager/ZkGame.h"
#include "items/FZkItemMgr.h"
#include "items/ItemDataType.h"

#include <array>

namespace
{
// The item types the store takes; up to 13 they are weapons.
constexpr BYTE ExtractKinds[FXqExtractMgr::EXTRACT_KINDS] = {10, 12, 13, 20, 21, 22, 23, 24, 25, 26, 27, 28};
// RecordItemWD and the item-based bracket search both split weapons from defence here, so a new
// weapon type needs a number up to 13 to be sorted rightly.
const BYTE LastWeaponKind = 13;
constexpr WORD StarterItems[] = {10001, 12001, 13001, 21001, 21998, 21999, 20999, 20997, 20996};

// Indexed by equipment class 0 to 4; the rating counts higher classes as 4.
constexpr INT GradeWeights[] = {20, 30, 35, 50, 70};
constexpr INT QualityWeights[] = {20, 30, 45, 45, 90, 120}; // ranks 1 to 6
constexpr INT WeaponLevelWeights[] = {20, 30, 60, 120, 180, 240, 300};
constexpr INT DefenceLevelWeights[] = {15, 25, 50, 100, 150, 200, 250};
constexpr INT GemLevelWeights[] = {15, 25, 45, 75};
// Every weight counts this many times.
const INT RefineFactor = 83;
const INT LevelFactor = 12;
const INT GradeFactor = 10;
// An inlay value of 10 or less counts as this much.
const WORD PlainInlayLimit = 10;
// Equals a weight of 10 times the factor 83, below the 1245 points (83 * 15) of the weakest gem
// level.
const INT PlainInlayPoints = 830;

// The first row is for weapons and the second for defence, picked by WeaponDefense - 1. Fifteen
// edges bound fourteen brackets, so each row must rise.
constexpr INT AwardThresholds[2][FXqExtractMgr::AWARD_BRACKETS] = {
    {4800, 7000, 9700, 12200, 14700, 18000, 19700, 22200, 24700, 27200, 29700, 32100, 37100, 42100, 47100},
    {4300, 7200, 9300, 11000, 11800, 13900, 17200, 18900, 23000, 25500, 28000, 30500, 34600, 38800, 43100},
};

// The item-based brackets: bracket i spans [Low, High].
struct FSpan
{
    // Both ends belong to the span.
    INT Low, High;
};
constexpr FSpan WeaponSpans[] = {
    {4800, 6099},   {7000, 7199},   {7200, 9499},   {9500, 10399},  {10400, 13299},
    {13300, 15399}, {15400, 17499}, {17500, 19999}, {20000, 22399}, {22400, 24899},
    {24900, 26599}, {26600, 28399}, {28400, 31099},
};
constexpr FSpan DefenceSpans[] = {
    {4300, 5499},   {5500, 6699},   {6700, 8699},   {8700, 9499},   {9500, 11899},
    {11900, 13899}, {13900, 15999}, {16000, 19199}, {19200, 21699}, {21700, 24199},
    {24200, 25299}, {25300, 26499}, {26500, 28099},
};

// A gem row: its gem item ID and the 13 item-effect kinds whose place in the
// row is the gem's added value.
struct FGemRow
{
    WORD GemID;
    std::array<WORD, FXqExtractMgr::GEM_KINDS> Kinds;
};

// A run of Count kinds from First, then the extra kinds.
constexpr FGemRow Row(WORD GemID, WORD First, INT Count, std::initializer_list<WORD> Extra)
{
    // Count and the extra kinds together may not exceed 13. The rows are built at compile time, so
    // writing past the array stops the build.
    FGemRow R{GemID, {}};
    INT k = 0;
    for (; k < Count; k++)
        R.Kinds[k] = static_cast<WORD>(First + k);
    for (WORD Kind : Extra)
        R.Kinds[k++] = Kind;
    return R;
}

// Kinds 222 to 232 stand in two rows, 38113 and 38236, at the same places. Their added value is
// therefore the same in either row, but the gem ID depends on the search direction.
constexpr FGemRow GemRows[FXqExtractMgr::GEM_ROWS] = {
    Row(38101, 101, 11, {61, 62}), Row(38102, 112, 11, {63, 64}), Row(38103, 123, 11, {65, 66}),
    Row(38104, 134, 11, {67, 68}), Row(38105, 145, 11, {69, 70}), Row(38106, 156, 11, {71, 72}),
    Row(38107, 167, 11, {73, 74}), Row(38108, 178, 11, {75, 76}), Row(38109, 189, 11, {77, 78}),
    Row(38110, 211, 11, {79, 80}), Row(38113, 222, 11, {85, 86}), Row(38111, 233, 11, {81, 82}),
    Row(38112, 244, 11, {83, 84}), Row(38114, 200, 11, {87, 88}), Row(38235, 91, 10, {58, 59, 60}),
    Row(38236, 222, 11, {89, 90}),
};

// Null covers item ID 0 and an absent item manager, so callers need just the one check.
const _ZK_ItemDataType* Definition(WORD ItemID)
{
    if (!ItemID || !ZkGame::Items())
        return nullptr;
    return ZkGame::Items()->GetItemData(ItemID);
}

bool HasItemMgr()
{
    return ZkGame::Items();
}

// The bracket of Point among the refinement levels: below 4, 7, 10, 13,
// then 13 to 15, 16 to 18, and above.
INT RefineBracket(BYTE Point)
{
    // Each limit reached raises the level by one: 9 passes 4 and 7 but not 10 and gives level 2,
    // while 19 and above give 6. The seven results match the seven entries of both refinement
    // weight tables.
    constexpr BYTE Limits[] = {4, 7, 10, 13, 16, 19};
    INT Level = 0;
    while (Level < static_cast<INT>(std::size(Limits)) && Point >= Limits[Level])
        Level++;
    return Level;
}

INT SpanIndex(const FSpan* Spans, INT Count, INT Points)
{
    for (INT i = 0; i < Count; i++)
        if (Points >= Spans[i].Low && Points <= Spans[i].High)
            return i;
    // Points below, above or between the spans give -1; 6500 lies between the first two weapon
    // spans.
    return -1;
}
} // namespace

INT FXqExtractMgr::FindExtractItemKindTableIdx(BYTE ItemType) const
{
    for (INT i = 0; i < EXTRACT_KINDS; i++)
        if (ExtractKinds[i] == ItemType)
            return i;
    return -1;
}

bool FXqExtractMgr::CheckBeWeaponDefense(BYTE ItemType)
{
    return FindExtractItemKindTableIdx(ItemType) >= 0;
}

// ItemType comes from the caller and is not compared with the type in the object's own definition.
bool FXqExtractMgr::CheckExtractItemType(BYTE ItemType, const _ZK_ObjType* Object) const
{
    if (ItemType == 0 || FindExtractItemKindTableIdx(ItemType) < 0 || !Object)
        return false;
    const _ZK_ItemDataType* Def = Definition(Object->ItemID);
    return Def && Def->Rank != 4;
}

// Starter items get the lowest grade weight in the rating, whatever their equipment class.
bool FXqExtractMgr::CheckExtractNewPlayerWDID(WORD ItemID) const
{
    for (WORD Starter : StarterItems)
        if (Starter == ItemID)
            return true;
    return false;
}

// Does not test whether the type is extractable; any type above 13 is recorded as defence.
void FXqExtractMgr::RecordItemWD(BYTE ItemType)
{
    WeaponDefense = ItemType > LastWeaponKind ? WD_Defense : WD_Weapon;
}

bool FXqExtractMgr::CheckWGYP_WD(BYTE Value)
{
    return Value >= 1 && Value <= 4;
}

INT FXqExtractMgr::GetEquipLevelFromHandleReq(WORD NeedLevel)
{
    // Only the low byte counts, so a stored 300 is read as 44.
    const BYTE Level = static_cast<BYTE>(NeedLevel & 0xFF);
    // The brackets are 20 levels wide but their results rise by 10: level 45 misses 20 and 40,
    // falls below 60 and gives 20 + 10 * 2 = 40. From 120 on the result is 80.
    for (INT Bracket = 0; Bracket < 6; Bracket++)
        if (Level < 20 * (Bracket + 1))
            return 20 + 10 * Bracket;
    return 80;
}

INT FXqExtractMgr::GetExtEquipLevelWeight(INT Grade)
{
    // A grade outside the table weighs 0 instead of reading past its end.
    return Grade >= 0 && Grade < static_cast<INT>(std::size(GradeWeights)) ? GradeWeights[Grade] : 0;
}

INT FXqExtractMgr::GetWeaponLevelFromWDPoint(BYTE Point)
{
    return RefineBracket(Point);
}

INT FXqExtractMgr::GetExtWeaponLevelWeight(INT Level)
{
    return Level >= 0 && Level < static_cast<INT>(std::size(WeaponLevelWeights)) ? WeaponLevelWeights[Level]
                                                                                 : 0;
}

INT FXqExtractMgr::GetDefenceLevelFromWDPoint(BYTE Point)
{
    return RefineBracket(Point);
}

INT FXqExtractMgr::GetExtDefenceLevelWeight(INT Level)
{
    return Level >= 0 && Level < static_cast<INT>(std::size(DefenceLevelWeights)) ? DefenceLevelWeights[Level]
                                                                                  : 0;
}

INT FXqExtractMgr::GetGemOriginPointFromLevel(INT AddValue)
{
    // Added values 0 to 3 give level 0, 4 to 6 level 1, 7 to 9 level 2, and 10 or more level 3.
    return AddValue < 4 ? 0 : AddValue < 7 ? 1 : AddValue < 10 ? 2 : 3;
}

INT FXqExtractMgr::GetExtGemLevelWeight(INT Level)
{
    return Level >= 0 && Level < static_cast<INT>(std::size(GemLevelWeights)) ? GemLevelWeights[Level] : 0;
}

INT FXqExtractMgr::GetGemTotalPoint(WORD First, WORD Second)
{
    INT Points = 0;
    // Both inlays always count, an empty one with 830 points. Effect kind 105 has added value 4,
    // so level 1 and 83 * 25 = 2075; together with an empty inlay that makes 2905.
    for (WORD Value : {First, Second})
        Points += Value <= PlainInlayLimit ? PlainInlayPoints
                                           : RefineFactor * GetExtGemLevelWeight(GetGemOriginPointFromLevel(
                                                                GetAddValueFromItemEffectKind(Value)));
    return Points;
}

// WeaponDefense and WDPoint must already describe this object, since they are read from the store
// and not from Object. On each early return of 0 the former WDTotalWeightPoint stays.
INT FXqExtractMgr::CalculateTotalWeightPoint(const _ZK_ObjType* Object)
{
    guard(FXqExtractMgr::CalculateTotalWeightPoint);
    const _ZK_ItemDataType* Def = Object ? Definition(Object->ItemID) : nullptr;
    if (!Def)
        return 0;
    INT GradeWeight = GradeWeights[0];
    // Classes of 5 and above are held to 4, the last weight; without that they would weigh 0.
    if (!CheckExtractNewPlayerWDID(Object->ItemID))
        GradeWeight = GetExtEquipLevelWeight(Def->EquipClass >= 5 ? 4 : Def->EquipClass);
    // Kept within 1 to 6 because Quality - 1 indexes six weights: rank 0 counts as 1 and rank 7 as
    // 6.
    const INT Quality = Def->Rank == 0 ? 1 : Def->Rank > 6 ? 6 : Def->Rank;
    INT Refinement = 0;
    if (WeaponDefense == WD_Weapon)
        Refinement = RefineFactor * GetExtWeaponLevelWeight(GetWeaponLevelFromWDPoint(WDPoint));
    else if (WeaponDefense == WD_Defense)
        Refinement = RefineFactor * GetExtDefenceLevelWeight(GetDefenceLevelFromWDPoint(WDPoint));
    else
        return 0;
    // A weapon of class 2, rank 3, needed level 45 and refinement point 9, with one empty inlay
    // and one of kind 105, gets 350 + 540 + 480 + 4980 + 2905 = 9255.
    WDTotalWeightPoint = GradeWeight * GradeFactor + LevelFactor * QualityWeights[Quality - 1] +
                         LevelFactor * GetEquipLevelFromHandleReq(Def->NeedLevel) + Refinement +
                         GetGemTotalPoint(Object->InlayEff[0], Object->InlayEff[1]);
    return WDTotalWeightPoint;
    unguard;
}

INT FXqExtractMgr::FindAwardIDTableIdx(INT Points) const
{
    if (WeaponDefense != WD_Weapon && WeaponDefense != WD_Defense)
        return -1;
    const INT* Thresholds = AwardThresholds[WeaponDefense - 1];
    // The lower edge belongs to the bracket and the upper one does not: 9255 for a weapon lies
    // from 7000 to below 9700 and gives 1. Stopping one short keeps i + 1 inside the row; points
    // at or above the last edge give -1.
    for (INT i = 0; i + 1 < AWARD_BRACKETS; i++)
        if (Points >= Thresholds[i] && Points < Thresholds[i + 1])
            return i;
    return -1;
}

// Takes weapon or defence from the item's own type and ignores WeaponDefense. Its spans differ
// from the thresholds, so the same 9255 points give 2 for a weapon here and 1 in the other
// overload.
INT FXqExtractMgr::FindAwardIDTableIdx(INT Points, WORD ItemID) const
{
    if (!HasItemMgr())
        return -1;
    const _ZK_ItemDataType* Def = Definition(ItemID);
    if (!Def || Def->ItemType > 255 || FindExtractItemKindTableIdx(static_cast<BYTE>(Def->ItemType)) < 0)
        return -1;
    if (Def->ItemType <= LastWeaponKind)
        return SpanIndex(WeaponSpans, static_cast<INT>(std::size(WeaponSpans)), Points);
    return SpanIndex(DefenceSpans, static_cast<INT>(std::size(DefenceSpans)), Points);
}

WORD FXqExtractMgr::GetGemIDFromItemEffectKind(WORD Kind)
{
    if (Kind == 0)
        return 0;
    // Searching from the last row makes the later one win for a shared kind: 225 gives 38236, not
    // 38113.
    for (INT r = GEM_ROWS - 1; r >= 0; r--)
        for (WORD K : GemRows[r].Kinds)
            if (K == Kind)
                return GemRows[r].GemID;
    return 0;
}

BYTE FXqExtractMgr::GetAddValueFromItemEffectKind(WORD Kind)
{
    if (Kind == 0)
        return 0;
    // Kind 61 stands behind the run of eleven, at place 11, and so adds 11. A result of 0 means
    // either the first place in a row or an unknown kind.
    for (const FGemRow& R : GemRows)
        for (INT p = 0; p < GEM_KINDS; p++)
            if (R.Kinds[p] == Kind)
                return static_cast<BYTE>(p);
    return 0;
}

void FXqExtractMgr::SetAwardWeight(WORD ItemID, INT Count)
{
    const _ZK_ItemDataType* Def = Definition(ItemID);
    if (!Def)
        return;
    const WORD Weight = static_cast<WORD>(Count * Def->Weight);
    // Keeps the largest weight seen, so offering several items in turn leaves the heaviest; it
    // falls back only through ClearAwardWeight or the clearing of the draw.
    if (Weight > AwardWeight)
        AwardWeight = Weight;
}
