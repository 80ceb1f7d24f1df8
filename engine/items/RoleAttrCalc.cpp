// The recalculation of the own role's 27 attributes from the allocated
// points, the contribution columns, the transformation's records and the
// reductions of the statuses.
#include "items/FJqRoleAttrMgr.h"

#include "game/manager/RoleDataRecord.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/FZkItemMgr.h"
#include "items/ItemCodes.h"
#include "items/VORN_HenshinMgr.h"
#include "society/achievements/FVORN_AchievementMgr.h"
#include "ui/PageParts.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
// The primary totals last seen, for the whole program: a change refreshes
// the martial-art column.
INT LastPrimaryTotals[5]{};

using Col = FJqRoleAttrMgr::EAttrColumn;
// The column sets that make up an attribute's added part. The martial-art column is missing from
// this one because it counts in the base, and the paragon column because it is kept as a part of
// its own.
constexpr Col EquipToWardrobe[] = {FJqRoleAttrMgr::COL_Equip,      FJqRoleAttrMgr::COL_Status,
                                   FJqRoleAttrMgr::COL_ItemEffect, FJqRoleAttrMgr::COL_Pet,
                                   FJqRoleAttrMgr::COL_PetSurface, FJqRoleAttrMgr::COL_Title,
                                   FJqRoleAttrMgr::COL_Closet};
// For the attributes that take no item effects.
constexpr Col WithoutItemEffect[] = {FJqRoleAttrMgr::COL_Equip, FJqRoleAttrMgr::COL_Status,
                                     FJqRoleAttrMgr::COL_Pet,   FJqRoleAttrMgr::COL_PetSurface,
                                     FJqRoleAttrMgr::COL_Title, FJqRoleAttrMgr::COL_Closet};
// For the two attributes whose status column already counts in the base; adding it here would
// count it twice.
constexpr Col WithoutStatus[] = {FJqRoleAttrMgr::COL_Equip, FJqRoleAttrMgr::COL_ItemEffect,
                                 FJqRoleAttrMgr::COL_Pet,   FJqRoleAttrMgr::COL_PetSurface,
                                 FJqRoleAttrMgr::COL_Title, FJqRoleAttrMgr::COL_Closet};
// Charge speed has no base to hold the martial-art column, so that column joins the added part
// here.
constexpr Col ChargeColumns[] = {FJqRoleAttrMgr::COL_Equip, FJqRoleAttrMgr::COL_Status,
                                 FJqRoleAttrMgr::COL_Pet,   FJqRoleAttrMgr::COL_PetSurface,
                                 FJqRoleAttrMgr::COL_Wugon, FJqRoleAttrMgr::COL_Title,
                                 FJqRoleAttrMgr::COL_Closet};

template <size_t N> DOUBLE Sum(const DOUBLE (&Row)[FJqRoleAttrMgr::COL_Count], const Col (&Columns)[N])
{
    DOUBLE Total = 0;
    for (Col C : Columns)
        Total += Row[C];
    return Total;
}

// An attack speed by the weapon's item type; 35 without one.
INT WeaponSpeed(WORD ItemID)
{
    const FZkItemMgr* Items = ZkGame::Items();
    const _ZK_ItemDataType* Item = Items && ItemID ? Items->GetItemData(ItemID) : nullptr;
    using namespace ZkItemType;
    // Type 0 stands for an empty weapon slot, an unknown item or a missing item manager, and falls
    // to the default.
    switch (Item ? Item->ItemType : 0)
    {
    case Sword:
    case Blade:
        return 40;
    case Leg:
    case TwinBlades:
        return 45;
    case MagicInstrument:
    case SpiritSword:
        return 30;
    default:
        return 35;
    }
}

INT Truncate(DOUBLE X)
{
    return static_cast<INT>(X);
}

// The transformation's three records summed for one attribute.
DOUBLE HenshinValue(const VORN_HenshinMgr* Henshin, INT Index)
{
    // Without a transformation manager the share is 0, so the sums need no test of their own.
    if (!Henshin)
        return 0;
    return Henshin->OwnedAttr.Attr.Value(Index) + Henshin->FormAttr.Attr.Value(Index) +
           Henshin->GroupAttr.Attr.Value(Index);
}
} // namespace

DOUBLE FJqRoleAttrMgr::FloorWithTolerance(DOUBLE X)
{
    // Rounds down, but forgives the small error that sums of doubles collect: 4.99995 lies within
    // 0.0001 of 5 and gives 5, while 4.7 gives 4. A plain floor would lose a whole point in the
    // first case.
    const DOUBLE N = std::floor(X + 0.5);
    return N > X && N - X > 0.0001 ? N - 1 : N;
}

namespace
{
// The reduction rule for both the integer and the double attributes.
template <class T> void ReduceParts(T& Base, T& Add, T& Paragon, T Reduce)
{
    // Without a positive reduction the parts stay as they are, even a negative one.
    if (Reduce <= 0)
        return;
    // The reduction eats the added part first, then the base, then the paragon part, and each
    // shortfall is carried on. Base 10, Add 5, Paragon 3 with Reduce 17: Add falls to -12, Base to
    // -2, Paragon to 1, and the first two end at 0. With Reduce 20 the paragon part would reach -2
    // and is held at 0.
    Add -= Reduce;
    if (Add < 0)
    {
        Base += Add;
        Add = 0;
    }
    if (Base < 0)
    {
        Paragon += Base;
        Base = 0;
    }
    Paragon = std::max(Paragon, T(0));
}
} // namespace

void FJqRoleAttrMgr::CalcAttrWithReduce(INT& Base, INT& Add, INT& Paragon, const INT& Reduce)
{
    ReduceParts(Base, Add, Paragon, Reduce);
}

void FJqRoleAttrMgr::CalcAttrWithReduce(DOUBLE& Base, DOUBLE& Add, DOUBLE& Paragon, const DOUBLE& Reduce)
{
    ReduceParts(Base, Add, Paragon, Reduce);
}

// Type only chooses which contribution columns are collected anew; the other columns keep their
// last values. All totals are then worked out again, since one column can move many attributes
// through the primary totals. Preview has no effect on the numbers, only on the achievement
// reports at the end.
void FJqRoleAttrMgr::f_UpdateAttr(BYTE Type, bool Preview)
{
    guard(FJqRoleAttrMgr::f_UpdateAttr);
    // 1. The column of the type.
    // The collectors in the order AU_All runs them.
    struct FCollector
    {
        EAttrUpdate Type;
        void (FJqRoleAttrMgr::*Collect)();
    };
    static constexpr FCollector Collectors[] = {
        {AU_Equipment, &FJqRoleAttrMgr::f_CalcRoleEquipValue},
        {AU_Pet, &FJqRoleAttrMgr::f_CalcRolePetValue},
        {AU_Status, &FJqRoleAttrMgr::f_CalcRoleStatusValue},
        {AU_ItemEffect, &FJqRoleAttrMgr::f_ItemEffect},
        {AU_Title, &FJqRoleAttrMgr::f_UpdateTitleEff},
        {AU_PetLook, &FJqRoleAttrMgr::f_PetSurfaceEff},
        {AU_Wardrobe, &FJqRoleAttrMgr::f_UpdateClosetEff},
        {AU_Paragon, &FJqRoleAttrMgr::f_UpdateParagonLevelsEff},
    };
    // The martial arts have no row among the collectors, because they can depend on the primary
    // totals and so must wait for step 4.
    bool ForceWugon = Type == AU_MartialArts || Type == AU_All;
    for (const FCollector& Row : Collectors)
        if (Type == AU_All || Type == Row.Type)
            (this->*Row.Collect)();
    const _ZK_RoleDataType* Role = ZkGame::MyRoleData();
    if (!Role)
        return;

    // 2. The inputs.
    const WORD Level = Role->Lobby.Level;
    const WORD WeaponID = Role->Equipment[0].ItemID;
    const VORN_HenshinMgr* Henshin = ZkGame::Henshin();
    // Shorthands for the shares of one attribute: H the transformation, G the paragon column, M
    // the martial-art column. They read at the moment of the call, so M in steps 6 and 7 sees the
    // column as step 4 left it.
    auto H = [&](INT Index) { return HenshinValue(Henshin, Index); };
    auto G = [&](INT Index) { return Contribution[Index][COL_Paragon]; };
    auto M = [&](INT Index) { return Contribution[Index][COL_Wugon]; };

    // Writes one integer attribute's parts and total.
    auto StoreInt = [&](INT Index, INT Base, INT Add, INT Paragon, bool Reduce, bool Clamp)
    {
        // The reduction has to come before the parts are stored, so that base, added and paragon
        // part still add up to the total shown.
        if (Reduce)
            CalcAttrWithReduce(Base, Add, Paragon, ReduceAttr.Ints[Index]);
        BaseAttr.Ints[Index] = Base;
        AddAttr.Ints[Index] = Add;
        ParagonAttr.Ints[Index] = Paragon;
        const INT Total = Base + Add + Paragon;
        TotalAttr.Ints[Index] = Clamp ? std::max(Total, 0) : Total;
    };

    // 3. The primary attributes.
    INT Primary[5];
    for (INT i = RAI_Strength; i <= RAI_Fortune; i++)
    {
        // Points being tried out count as if they were allocated, so every value that follows
        // shows their effect.
        const INT Base = Role->Attrib.Allocated[i] + PreviewAddAttr[i];
        // The martial-art column stays out of the primary totals. They can therefore be settled
        // before the martial arts, which depend on them, are refreshed.
        const INT Add = Truncate(FloorWithTolerance(Sum(Contribution[i], EquipToWardrobe) + H(i)));
        StoreInt(i, Base, Add, Truncate(G(i)), true, true);
        Primary[i] = TotalAttr.Ints[i];
    }
    const INT St = Primary[0], Ag = Primary[1], Ph = Primary[2], Sp = Primary[3], Fo = Primary[4];

    // 4. The martial arts may hang on the primary totals.
    if (!std::equal(std::begin(Primary), std::end(Primary), LastPrimaryTotals))
    {
        // The new totals are remembered so that the next run with the same ones skips the refresh.
        // With either branch the martial arts are refreshed at most once a run, and before steps 6
        // and 7 read their column.
        std::copy(std::begin(Primary), std::end(Primary), LastPrimaryTotals);
        f_UpdateWugonEffect();
    }
    else if (ForceWugon)
        f_UpdateWugonEffect();

    // 5. The bonuses of strength and spirit.
    const DOUBLE StrStep = 0.5 * (St / 50);
    const DOUBLE SpiStep = 0.01 * 50 * (Sp / 50);
    StrBonus = Truncate(10 * StrStep * StrStep);
    SpiBonus = Truncate(10 * SpiStep * SpiStep);

    // 6. The secondary integers, scaled by the statuses' reductions.
    for (DOUBLE& Percent : ReducePercent)
        Percent = std::min(Percent, 100.0);
    // The cap at 100 above keeps these factors from going below 0; a reduction of 30 percent gives
    // 0.7.
    const DOUBLE FMelee = 1 - 0.01 * ReducePercent[RP_Melee];
    const DOUBLE FInternal = 1 - 0.01 * ReducePercent[RP_Internal];
    const DOUBLE FDefence = 1 - 0.01 * ReducePercent[RP_Defence];
    auto FWT = [](DOUBLE X) { return Truncate(FloorWithTolerance(X)); };
    const INT MD = RAI_MeleeDamage, DF = 6, AB = 7, ID = RAI_InternalDamage, AS = 9;
    // The percentage scales each part first, then StoreInt takes off the flat reduction. With
    // strength 100, level 40, agility 20 and no martial arts the base is 50 + 10 + 5 + 1 = 66, and
    // 30 percent less makes 46.2, stored as 46. Each part is rounded by itself, so the total can
    // be lower than the rounded sum: 1.6 and 1.6 give 1 + 1 = 2, not 3.
    StoreInt(MD, FWT((0.5 * St + 0.25 * Level + 0.25 * Ag + 1 + M(MD)) * FMelee),
             FWT((Sum(Contribution[MD], EquipToWardrobe) + H(MD) + StrBonus) * FMelee), FWT(G(MD) * FMelee),
             true, true);
    StoreInt(DF, FWT(FDefence * (Level + M(DF))),
             FWT((Sum(Contribution[DF], WithoutItemEffect) + H(DF)) * FDefence), FWT(FDefence * G(DF)), true,
             true);
    // The one integer attribute stored without reduction and without a lower bound; its total may
    // be negative.
    StoreInt(AB, FWT(M(AB)), FWT(Sum(Contribution[AB], WithoutItemEffect) + H(AB)), FWT(G(AB)), false, false);
    StoreInt(ID, FWT((0.5 * Sp + 0.25 * Fo + 0.5 * Level + M(ID)) * FInternal),
             FWT((Sum(Contribution[ID], EquipToWardrobe) + SpiBonus + H(ID)) * FInternal),
             FWT(FInternal * G(ID)), true, true);
    // Cut off directly, without the tolerance that the lines above use.
    StoreInt(AS, Truncate(WeaponSpeed(WeaponID) + M(AS)),
             Truncate(Sum(Contribution[AS], WithoutItemEffect) + H(AS)), Truncate(G(AS)), true, true);

    // 7. The secondary doubles; the float constants are the game's own.
    const DOUBLE Bases[RAI_ChargeSpeed - RAI_IntCount] = {
        0.1f * Ag,
        0.1f * Fo,
        0,
        0,
        0.1f * Ag + 1,
        0.05f * St + 130,
        0.1f * Fo + 1,
        0.05f * Fo + 130,
        0.1f * Ag + 1,
        0.1f * Fo + 1,
        0.035f * Ph + 1,
        30,
        0,
        0.035f * Ph + 1,
        30,
        0,
    };
    // Bases is indexed from the first double attribute, so its order must follow the attribute
    // numbers. Its size comes from the same two constants as this loop; an entry too few would
    // silently count as 0.
    for (INT Index = RAI_IntCount; Index < RAI_ChargeSpeed; Index++)
    {
        const INT d = Index - RAI_IntCount;
        // For 12 and 13 the status share belongs to the base. It is then shown as base, and a
        // reduction reaches it only after the added part is used up.
        const bool StatusInBase = Index == 12 || Index == 13;
        DOUBLE Base = Bases[d] + M(Index) + (StatusInBase ? Contribution[Index][COL_Status] : 0);
        DOUBLE Add = (StatusInBase ? Sum(Contribution[Index], WithoutStatus)
                                   : Sum(Contribution[Index], WithoutItemEffect)) +
                     H(Index);
        DOUBLE Paragon = G(Index);
        CalcAttrWithReduce(Base, Add, Paragon, ReduceAttr.Doubles[d]);
        BaseAttr.Doubles[d] = Base;
        AddAttr.Doubles[d] = Add;
        ParagonAttr.Doubles[d] = Paragon;
        TotalAttr.Doubles[d] = std::max(Base + Add + Paragon, 0.0);
    }

    // 8. Charge speed has no base; its paragon part may go below 0.
    const INT CS = RAI_ChargeSpeed, dCS = CS - RAI_IntCount;
    DOUBLE Add = Sum(Contribution[CS], ChargeColumns) + H(CS);
    DOUBLE Paragon = G(CS);
    // The same order as ReduceParts, but without its stop at 0: Add 5, Paragon 2 and a reduction
    // of 10 leave Add 0 and Paragon -3, so the total is -3.
    if (ReduceAttr.Doubles[dCS] > 0)
    {
        Add -= ReduceAttr.Doubles[dCS];
        if (Add < 0)
        {
            Paragon += Add;
            Add = 0;
        }
    }
    BaseAttr.Doubles[dCS] = 0;
    AddAttr.Doubles[dCS] = Add;
    ParagonAttr.Doubles[dCS] = Paragon;
    TotalAttr.Doubles[dCS] = Add + Paragon;

    // 9. The page.
    ZkUi::UpdatePage(TEXT("ZKGUI.JQ_RoleAttr"), ZkRoleAttrPage::Attributes);

    // 10. The achievements, unless only trying points out.
    const bool Previewing = Preview || std::any_of(std::begin(PreviewAddAttr), std::end(PreviewAddAttr),
                                                   [](INT Points) { return Points > 0; });
    // Positive trial points block the reports even when Preview is false, because the totals above
    // already contain them.
    FVORN_AchievementMgr* Achievements = ZkGame::Achievements();
    if (Previewing || !Achievements)
        return;
    // Pairs of achievement condition and value; the numbers are not in order, so each must stay
    // with its value. The two critical rates are doubles and are reported without their fraction.
    const INT Reports[][2] = {{22, St},
                              {23, Ag},
                              {24, Ph},
                              {25, Sp},
                              {26, Fo},
                              {29, TotalAttr.Ints[MD]},
                              {31, TotalAttr.Ints[DF]},
                              {30, TotalAttr.Ints[ID]},
                              {27, Truncate(TotalAttr.Value(RAI_MeleeCritical))},
                              {28, Truncate(TotalAttr.Value(RAI_InternalCritical))}};
    // The condition is worked out again only for values that CheckValueChanged reports as changed.
    for (const auto& Report : Reports)
        if (Achievements->CheckValueChanged(static_cast<BYTE>(Report[0]), Report[1]))
            Achievements->CondiCaculator(static_cast<BYTE>(Report[0]), 0);
    unguard;
}
