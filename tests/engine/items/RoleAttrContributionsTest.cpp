// The contribution columns: worn equipment with its value and the suit
// families it counts for, suspended by a status kind; titles by tens; the
// paragon points.
#include "../FightDataFiles.h"
#include "../GameRig.h"
#include "ItemDataFiles.h"
#include "RecordingGUI.h"

#include "items/FJqRoleAttrMgr.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/player/FZkPlayer.h"
#include "ui/FZkGUIDataMgr.h"

#include <algorithm>
#include <iterator>

#include <gtest/gtest.h>

namespace RoleAttrContributionsTestLocal
{
constexpr WORD Sword = 7001, Dagger = 7002;
constexpr WORD FirstClassFour = 7100;  // 15 armour pieces of class 4
constexpr WORD FirstRankFour = 7200;   // 3 pieces of rank 4
constexpr WORD FirstRankFive = 7300;   // 3 pieces of rank 5 and class 0
constexpr WORD SuspendingStatus = 900; // a status of kind 18

std::vector<_ZK_ItemDataType> Items()
{
    std::vector<_ZK_ItemDataType> List = {ItemFiles::Item(Sword, 11), ItemFiles::Item(Dagger, 11)};
    for (WORD i = 0; i < 15; i++)
    {
        List.push_back(ItemFiles::Item(FirstClassFour + i, 21));
        List.back().EquipClass = 4;
    }
    for (WORD i = 0; i < 3; i++)
    {
        List.push_back(ItemFiles::Item(FirstRankFour + i, 21));
        List.back().Rank = 4;
        List.push_back(ItemFiles::Item(FirstRankFive + i, 21));
        List.back().Rank = 5;
    }
    return List;
}

class RoleAttrContributionsTest : public GameRig
{
protected:
    void SetUp() override
    {
        GameRig::SetUp();
        ItemFiles::Write("Object.dat", Items());
        StatusDataType Suspending{};
        Suspending.StatusID = SuspendingStatus;
        Suspending.Kind = 18;
        FightDataFiles::Write("Status.dat", std::vector<StatusDataType>{Suspending});
        ParagonLevelsData Paragon{};
        Paragon.ID = 1;
        Paragon.Kind = 30;
        Paragon.ValuePerPoint = 4;
        ItemFiles::Write("limit.dat", std::vector<ParagonLevelsData>{Paragon});
        GUI = AddGUI<URecordingGUI>();
        AddMgr();
    }
    void TearDown() override
    {
        GameRig::TearDown();
        for (const char* File : {"Object.dat", "Status.dat", "limit.dat"})
            ManagerTables::RemoveFile(File);
    }
    FJqRoleAttrMgr& Attr() { return *Mgr->m_FJqRoleAttrMgr; }
    void Wear(int Slot, WORD ItemID, WORD Value = 0)
    {
        _ZK_ObjType& Worn = reinterpret_cast<_ZK_ObjType*>(Mgr->GetMyRoleData()->Bytes + 310)[Slot];
        Worn = {};
        Worn.ItemID = ItemID;
        Worn.Durability = 10;
        Worn.Value = Value;
    }
    DOUBLE Equip(int Index) { return Attr().Contribution[Index][FJqRoleAttrMgr::COL_Equip]; }

    URecordingGUI* GUI = nullptr;
};

TEST_F(RoleAttrContributionsTest, WeaponsAddTheirValueAndASecondOneHalfOfIt)
{
    Wear(0, Sword, 10);
    Wear(1, Dagger, 7);
    Wear(2, FirstClassFour, 4);
    Wear(3, FirstClassFour + 1, 9);
    reinterpret_cast<_ZK_ObjType*>(Mgr->GetMyRoleData()->Bytes + 310)[3].Durability = 0;
    Attr().f_CalcRoleEquipValue();
    EXPECT_EQ(Equip(RAI_MeleeDamage), 10 + 3);
    EXPECT_EQ(Equip(6), 4) << "defence, without the worn-out piece";
    EXPECT_TRUE(GUI->Saw("update ZKGUI.JQ_SuitEquipEffect 0"));
}

TEST_F(RoleAttrContributionsTest, SuitFamiliesCountTheirPieces)
{
    // Fifteen pieces of class 4 fill every refinement counter: +4 at ten
    // pieces, +5 at fifteen, and 3.0 of damage reduction.
    for (int Slot = 0; Slot < 15; Slot++)
        Wear(Slot, static_cast<WORD>(FirstClassFour + Slot));
    Attr().f_CalcRoleEquipValue();
    EXPECT_EQ(Attr().Suits.AllPrimary, 9);
    EXPECT_FLOAT_EQ(Attr().Suits.DamageReduce, 3.0f);
    EXPECT_EQ(Equip(RAI_Strength), 9);
    EXPECT_DOUBLE_EQ(Equip(12), 3.0);

    // Three pieces of rank 4 activate the first gold step: 400 extra, which
    // no attribute shows.
    for (int Slot = 0; Slot < 15; Slot++)
        Wear(Slot, 0);
    for (int i = 0; i < 3; i++)
        Wear(i, static_cast<WORD>(FirstRankFour + i));
    Attr().f_CalcRoleEquipValue();
    EXPECT_TRUE(Attr().SuitActive[FJqRoleAttrMgr::SUIT_Gold]);
    EXPECT_EQ(Attr().Suits.Extra, 400);
    EXPECT_EQ(Equip(RAI_Strength), 0);

    // Rank-5 pieces outside classes 3-5 count for the legend family, the
    // gem slot too.
    for (int i = 0; i < 3; i++)
        Wear(i, 0);
    Wear(13, FirstRankFive);
    Wear(14, FirstRankFive + 1);
    Wear(15, FirstRankFive + 2);
    Attr().f_CalcRoleEquipValue();
    EXPECT_TRUE(Attr().SuitActive[FJqRoleAttrMgr::SUIT_Legend]);
    EXPECT_FALSE(Attr().SuitActive[FJqRoleAttrMgr::SUIT_Gold]) << "the gem slot counts for no other family";
}

TEST_F(RoleAttrContributionsTest, AStatusOfKind18SuspendsTheEquipmentUntilItEnds)
{
    Wear(0, Sword, 10);
    FZkStatusArray& Own = Mgr->m_FZkFightMgr->OwnStatus;
    ASSERT_TRUE(Own.AddStatus(SuspendingStatus, 30.f, 0, 0, 0, 1) || Own.IsInStatus(SuspendingStatus));
    GUI->Log.clear();
    Attr().f_CalcRoleStatusValue();
    EXPECT_EQ(Equip(RAI_MeleeDamage), 0);
    EXPECT_TRUE(Attr().bEquipSuspended);
    EXPECT_FALSE(GUI->Saw("update ZKGUI.JQ_SuitEquipEffect 0"));

    Own.RemoveStatus(SuspendingStatus, 1);
    Attr().f_CalcRoleStatusValue();
    EXPECT_EQ(Equip(RAI_MeleeDamage), 10);
    EXPECT_FALSE(Attr().bEquipSuspended);
}

TEST_F(RoleAttrContributionsTest, TitlesApplyByTensAndParagonPointsByTheirValue)
{
    Mgr->TitleEffects.Empty();
    Mgr->TitleEffects.AddItem(VORN_TitleEffect{1, 1, 5, 70, 2});
    Mgr->TitleEffects.AddItem(VORN_TitleEffect{1, 30, 9, 0, 0});
    FZkGUIDataMgr& GUIData = *Mgr->m_FZkGUIDataMgr;
    const struct
    {
        WORD Count;
        DOUBLE Strength, Agility, Melee;
    } Cases[] = {{9, 0, 0, 0}, {10, 7, 2, 0}, {19, 7, 2, 0}, {20, 7, 2, 9}, {0, 0, 0, 0}};
    for (const auto& C : Cases)
    {
        GUIData.TitleCount = C.Count;
        Attr().f_UpdateTitleEff();
        EXPECT_EQ(Attr().Contribution[RAI_Strength][FJqRoleAttrMgr::COL_Title], C.Strength) << C.Count;
        EXPECT_EQ(Attr().Contribution[RAI_Agility][FJqRoleAttrMgr::COL_Title], C.Agility) << C.Count;
        EXPECT_EQ(Attr().Contribution[RAI_MeleeDamage][FJqRoleAttrMgr::COL_Title], C.Melee) << C.Count;
    }

    const BYTE Points[25] = {3};
    Attr().SetParagonLevelAttr(Points);
    EXPECT_EQ(Attr().Contribution[RAI_MeleeDamage][FJqRoleAttrMgr::COL_Paragon], 12);
}

// The look slots the GUI shows: a costume wins over the piece of its slot,
// a hidden piece is left out but its costume shows, slots 11-13 show the
// role's items as they are, and the last entry stays empty.
TEST_F(RoleAttrContributionsTest, TheLookSlotsShowCostumesOverPiecesAndLeaveHiddenOnesOut)
{
    WORD Looks[FJqRoleAttrMgr::LOOK_SLOTS];
    std::fill(std::begin(Looks), std::end(Looks), WORD(9));
    Attr().LoadMyPlayerEquip(Looks);
    EXPECT_TRUE(std::all_of(std::begin(Looks), std::end(Looks), [](WORD W) { return W == 0; }))
        << "no player";

    auto* Me = new FZkPlayer();
    Me->RoleID = 1;
    Mgr->m_FZkRoleMgr->AddPlayer(Me);
    Mgr->SetMyPlayer(Me);
    for (int Slot = 0; Slot < 14; Slot++)
        Wear(Slot, WORD(100 + Slot));
    Wear(16 + 1, 501);                     // a costume over slot 1
    Wear(16 + 3, 503);                     // over slot 3, which is hidden
    Me->DisplayFlags = 0x02 | 0x20 | 0x10; // slots 3, 4 and 10
    Attr().LoadMyPlayerEquip(Looks);
    const WORD Expected[FJqRoleAttrMgr::LOOK_SLOTS] = {100, 501, 102, 503, 0,   105, 106, 107,
                                                       108, 109, 0,   111, 112, 113, 0};
    for (int i = 0; i < FJqRoleAttrMgr::LOOK_SLOTS; i++)
        EXPECT_EQ(Looks[i], Expected[i]) << i;
}
} // namespace RoleAttrContributionsTestLocal
