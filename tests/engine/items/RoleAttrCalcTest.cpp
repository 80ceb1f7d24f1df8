// The own role's attributes: the totals from level and allocated points,
// the contribution columns and the transformation, the reductions, the
// tolerant floor, the point costs and the paragon state.
#include "../GameRig.h"
#include "RecordingGUI.h"

#include "items/FJqRoleAttrMgr.h"
#include "items/VORN_HenshinMgr.h"

#include <gtest/gtest.h>

#include <cstring>

namespace RoleAttrCalcTestLocal
{
// Checks how the own role's totals are computed, by writing inputs where the calculation reads
// them and comparing the results. Level and points go into the raw role data, while contributions,
// reductions and percentages go into the attribute manager. f_UpdateAttr then fills TotalAttr,
// which Total and TotalD read, so a changed input shows only after another update. The recording
// GUI keeps the update messages for the tests to look up. The plain rule tests need no rig, as
// they call static functions or a manager built on its own.
class RoleAttrCalcTest : public GameRig
{
protected:
    void SetUp() override
    {
        // The order matters: the level and the points are written into role data reached through
        // Mgr, so AddMgr has to come first.
        GameRig::SetUp();
        GUI = AddGUI<URecordingGUI>();
        AddMgr();
        SetLevel(1);
        Allocate(10, 10, 0, 0, 0);
    }
    FJqRoleAttrMgr& Attr() { return *Mgr->m_FJqRoleAttrMgr; }
    // The level is a WORD at the odd offset 41, so it is copied bytewise instead of through a
    // misaligned pointer.
    void SetLevel(WORD RoleLevel) { std::memcpy(Mgr->GetMyRoleData()->Bytes + 41, &RoleLevel, 2); }
    void Allocate(BYTE St, BYTE Ag, BYTE Ph, BYTE Sp, BYTE Fo)
    {
        const BYTE Values[5] = {St, Ag, Ph, Sp, Fo};
        std::memcpy(Mgr->GetMyRoleData()->Bytes + 231, Values, 5);
    }
    INT Total(INT Index) { return Attr().TotalAttr.Ints[Index]; }
    // Value takes the full attribute index, while the Doubles array starts at RAI_IntCount and
    // needs that subtracted.
    DOUBLE TotalD(INT Index) { return Attr().TotalAttr.Value(Index); }

    URecordingGUI* GUI = nullptr;
};

TEST_F(RoleAttrCalcTest, ALevelOneRoleWithoutContributions)
{
    Attr().f_UpdateAttr(10, false);
    EXPECT_EQ(Total(RAI_Strength), 10);
    // Strength 10 gives 5, and 0.25, 2.5 and 1 are added as in the next test, which makes 8.75.
    EXPECT_EQ(Total(RAI_MeleeDamage), 8) << "8.75 floored";
    EXPECT_EQ(Total(6), 1) << "defence";
    EXPECT_NEAR(TotalD(15), 130.5, 1e-6) << "melee critical damage";
    EXPECT_NEAR(TotalD(14), 2.0, 1e-6) << "melee critical";
    EXPECT_EQ(Total(9), 35) << "attack speed without a weapon";
    EXPECT_NEAR(TotalD(21), 30.0, 1e-9) << "block strength";
    EXPECT_TRUE(GUI->Saw("update ZKGUI.JQ_RoleAttr 3"));
}

TEST_F(RoleAttrCalcTest, ColumnsTheTransformationAndTheStrengthBonusAdd)
{
    // With the 10 allocated points these make 149, one below the step at 150 where the bonus jumps
    // from 10 to 22.
    Attr().Contribution[RAI_Strength][FJqRoleAttrMgr::COL_Equip] = 100;
    Attr().Contribution[RAI_Strength][FJqRoleAttrMgr::COL_Status] = 39;
    Mgr->m_VORN_HenshinMgr->OwnedAttr.Attr.Ints[RAI_MeleeDamage] = 7;
    // The martial-art column is collected again when the primary totals
    // change (it is empty here).
    Attr().Contribution[RAI_MeleeDamage][FJqRoleAttrMgr::COL_Wugon] = 2;
    Attr().f_UpdateAttr(0, false);
    EXPECT_EQ(Attr().Contribution[RAI_MeleeDamage][FJqRoleAttrMgr::COL_Wugon], 0);
    // Strength 149: bonus 10; base 74.5 + 0.25 + 2.5 + 1, added 7 + 10.
    EXPECT_EQ(Total(RAI_Strength), 149);
    EXPECT_EQ(Attr().StrBonus, 10);
    EXPECT_EQ(Total(RAI_MeleeDamage), 78 + 17);
    Attr().Contribution[RAI_Strength][FJqRoleAttrMgr::COL_Status] = 40;
    Attr().f_UpdateAttr(0, false);
    EXPECT_EQ(Attr().StrBonus, 22) << "strength 150";
    // The martial-art column never enters a primary total.
    Attr().Contribution[RAI_Agility][FJqRoleAttrMgr::COL_Wugon] = 50;
    Attr().f_UpdateAttr(0, false);
    EXPECT_EQ(Total(RAI_Agility), 10);
}

TEST_F(RoleAttrCalcTest, ReductionsAndTheirPercentages)
{
    Attr().ReducePercent[FJqRoleAttrMgr::RP_Melee] = 150;
    Attr().f_UpdateAttr(0, false);
    // The percentage is capped in the stored array itself, so 150 reads back as 100 and takes the
    // whole melee damage.
    EXPECT_EQ(Attr().ReducePercent[FJqRoleAttrMgr::RP_Melee], 100);
    EXPECT_EQ(Total(RAI_MeleeDamage), 0);

    // Armour break takes no reduction and may stay below 0; charge speed's
    // paragon part takes what the added part cannot.
    Attr().ReduceAttr.Ints[7] = 5;
    Attr().Contribution[7][FJqRoleAttrMgr::COL_Equip] = -3;
    Attr().ReduceAttr.Doubles[RAI_ChargeSpeed - RAI_IntCount] = 10;
    Attr().Contribution[RAI_ChargeSpeed][FJqRoleAttrMgr::COL_Equip] = 4;
    Attr().Contribution[RAI_ChargeSpeed][FJqRoleAttrMgr::COL_Paragon] = 2;
    Attr().f_UpdateAttr(0, false);
    EXPECT_EQ(Total(7), -3);
    // The reduction of 10 uses up the added 4, and the remaining 6 take the paragon 2 down to -4
    // instead of stopping at 0.
    EXPECT_DOUBLE_EQ(TotalD(RAI_ChargeSpeed), -4.0);
}

// The three parts are changed in place. A reduction of 17 takes the added 5, the base 10 and 2 of
// the paragon 3, leaving 1. What exceeds all three is dropped, and a negative reduction changes
// nothing.
TEST(RoleAttrRules, TheReductionEatsAddedThenBaseThenParagon)
{
    const struct
    {
        INT Base, Add, Paragon, Reduce, WantBase, WantAdd, WantParagon;
    } Cases[] = {
        {10, 5, 3, 0, 10, 5, 3}, {10, 5, 3, 4, 10, 1, 3}, {10, 5, 3, 8, 7, 0, 3},
        {10, 5, 3, 17, 0, 0, 1}, {10, 5, 3, 40, 0, 0, 0}, {10, 5, 3, -2, 10, 5, 3},
    };
    for (const auto& C : Cases)
    {
        INT B = C.Base, A = C.Add, P = C.Paragon;
        FJqRoleAttrMgr::CalcAttrWithReduce(B, A, P, C.Reduce);
        EXPECT_EQ(B, C.WantBase) << C.Reduce;
        EXPECT_EQ(A, C.WantAdd) << C.Reduce;
        EXPECT_EQ(P, C.WantParagon) << C.Reduce;
        DOUBLE DB = C.Base, DA = C.Add, DP = C.Paragon;
        FJqRoleAttrMgr::CalcAttrWithReduce(DB, DA, DP, static_cast<DOUBLE>(C.Reduce));
        // The floating-point overload is compared by its sum only, not part by part.
        EXPECT_EQ(DB + DA + DP, B + A + P) << C.Reduce;
    }
}

// 2.99995 counts as 3 but 2.9998 does not, so the tolerance lies between 0.00005 and 0.0002.
// Negative values round down, not towards zero.
TEST(RoleAttrRules, TheFloorToleratesAHairBelowAnInteger)
{
    const struct
    {
        DOUBLE X, Floor;
    } Cases[] = {{2.99995, 3}, {2.9998, 2}, {8.75, 8}, {3.0, 3}, {-0.5, -1}, {0.00005, 0}};
    for (const auto& C : Cases)
        EXPECT_EQ(FJqRoleAttrMgr::FloorWithTolerance(C.X), C.Floor) << C.X;
}

TEST(RoleAttrRules, RaisingAnAttributeCostsByItsValue)
{
    // In these cases mode false costs what mode true costs one value lower: 41 gives 3 as 40 does,
    // and 201 gives 0 as 200 does.
    const struct
    {
        BYTE Value;
        bool Mode;
        INT Cost;
    } Cases[] = {{0, true, 0},   {1, true, 2},   {39, true, 2},   {40, true, 3},
                 {199, true, 6}, {200, true, 0}, {1, false, 0},   {2, false, 2},
                 {40, false, 2}, {41, false, 3}, {200, false, 6}, {201, false, 0}};
    for (const auto& C : Cases)
        EXPECT_EQ(FJqRoleAttrMgr::f_GetCostPointByValue(C.Value, C.Mode), C.Cost) << int(C.Value) << C.Mode;
}

TEST_F(RoleAttrCalcTest, PointNoticeAndParagonState)
{
    // Every allocated value at 45 costs 3 in mode true.
    BYTE Attrib[103] = {};
    std::memset(Attrib + 24, 45, 5);
    // Byte 39 holds the free points: 2 are one short of the cost of 3, so the notice appears only
    // with the third.
    Attrib[39] = 2;
    Attr().PlayerAddPointNotice(reinterpret_cast<_ZK_RoleAttribData*>(Attrib));
    EXPECT_FALSE(Attr().bPointNoticeShown);
    Attrib[39] = 3;
    Attr().PlayerAddPointNotice(reinterpret_cast<_ZK_RoleAttribData*>(Attrib));
    EXPECT_TRUE(Attr().bPointNoticeShown);
    EXPECT_TRUE(GUI->Saw("update ZKGUI.ZK_MainMenu 306"));

    Attr().SetParagonLevelAndExp(5000, 77);
    // The level is capped at 2000, where the needed experience reads 1.
    EXPECT_EQ(Attr().GetParagonLevel(), 2000);
    EXPECT_EQ(Attr().GetParagonLevelNeedExp(), 1u);
    BYTE Points = 9;
    // Indexes run from 0 to 24, so 25 is refused and the caller's value stays as it was.
    EXPECT_FALSE(Attr().GetParagonLevelsAddPoint(25, Points));
    EXPECT_EQ(Points, 9);
    const BYTE Allocations[25] = {4, 5};
    Attr().SetParagonLevelAttr(Allocations);
    EXPECT_TRUE(Attr().GetParagonLevelsAddPoint(1, Points));
    EXPECT_EQ(Points, 5);
    Attr().Reset();
    EXPECT_EQ(Attr().GetParagonLevel(), 0);
    // This exceeds 32 bits, so the needed experience must stay a 64-bit value.
    EXPECT_EQ(Attr().GetParagonLevelNeedExp(), 6000000000u);
}

TEST(RoleAttrRules, EffectKindsHaveTheirNames)
{
    FJqRoleAttrMgr Attr;
    const VORN_EffectTableDataType Melee = Attr.GetEffectTableData(30);
    EXPECT_EQ(Melee.Kind, 30);
    EXPECT_EQ(Melee.Name, appBig5ToString("近戰傷害"));
    EXPECT_FALSE(Melee.bPercent);
    const VORN_EffectTableDataType HP = Attr.GetEffectTableData(8);
    EXPECT_TRUE(HP.bPercent && HP.bMaxPercent);
    // A kind without an entry yields a record with kind 0 and an empty name, which callers can
    // test for.
    EXPECT_EQ(Attr.GetEffectTableData(50).Kind, 0);
    EXPECT_TRUE(Attr.GetEffectTableData(50).Name.Len() == 0);
}
} // namespace RoleAttrCalcTestLocal
