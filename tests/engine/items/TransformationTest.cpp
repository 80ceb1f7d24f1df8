// The celestial stones: growth scaling, the owned, form and group records,
// the form switch and the stone queries, over a written "Mosan.dat".
#include "../GameRig.h"
#include "ItemDataFiles.h"
#include "RecordingGUI.h"

#include "items/VORN_HenshinMgr.h"
#include "ui/FZkGUIDataMgr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace TransformationTestLocal
{
// Stone s (slot s + 1) is item 5000 + s; owned: melee damage (kind 30)
// 100; form: melee hit (kind 17) 50 and carry weight (kind 6) 20.
CeletialStoneData Stone(WORD Slot)
{
    // Value-initialising clears the remaining kinds and values, so a stone carries one owned
    // effect and two form effects and nothing else.
    CeletialStoneData S{};
    S.SlotNo = Slot;
    // SlotNo counts from 1 while the IDs follow the zero-based index: slot 1 is item 5000 and slot
    // 40 is item 5039.
    S.StoneID = static_cast<WORD>(5000 + Slot - 1);
    S.OwnKind[0] = 30;
    S.OwnValue[0] = 100;
    S.FormKind[0] = 17;
    S.FormValue[0] = 50;
    S.FormKind[1] = 6;
    S.FormValue[1] = 20;
    S.SkillID = static_cast<WORD>(700 + Slot);
    return S;
}

void WriteMosan(const std::vector<CeletialStoneData>& Stones)
{
    ItemFiles::Write("Mosan.dat", Stones);
}

class TransformationTest : public GameRig
{
protected:
    void SetUp() override
    {
        GameRig::SetUp();
        std::vector<CeletialStoneData> Stones;
        for (WORD Slot = 1; Slot <= 40; Slot++)
            Stones.push_back(Stone(Slot));
        // The table must be on disk before AddMgr, because a VORN_HenshinMgr loads it while it is
        // being constructed.
        WriteMosan(Stones);
        GUI = AddGUI<URecordingGUI>();
        AddMgr();
    }
    void TearDown() override
    {
        GameRig::TearDown();
        ManagerTables::RemoveFile("Mosan.dat");
    }
    VORN_HenshinMgr& Henshin() { return *Mgr->m_VORN_HenshinMgr; }
    // Slot is the zero-based index. This writes the slot alone, so the attribute records stay as
    // they were until a Calculate call rebuilds them.
    void Fill(int Slot, WORD Growth) { Henshin().StoneSlots[Slot] = {1, 0, Growth}; }

    URecordingGUI* GUI = nullptr;
};

TEST(TransformationGrowth, ScalesFromATenthToTheWholeValue)
{
    // The results fit Value * (10 + 9 * Growth) / 100 in whole numbers: growth 1 of 100 gives 19,
    // and growth 9 of 7 gives 6.37, kept as 6.
    const struct
    {
        WORD Growth, Value, Result;
    } Cases[] = {{5, 100, 55}, {0, 100, 10}, {10, 100, 100}, {1, 100, 19}, {9, 7, 6}, {3, 0, 0}};
    for (const auto& C : Cases)
        EXPECT_EQ(VORN_HenshinMgr::GetAttrValue(C.Growth, C.Value), C.Result) << C.Growth << " " << C.Value;
}

TEST(TransformationGrowth, KindsAddRawOrInTenthsToTheirFields)
{
    HenshinAttr R{};
    VORN_HenshinMgr::AttrAccumlator(30, 7, R);  // melee damage
    VORN_HenshinMgr::AttrAccumlator(17, 25, R); // melee hit, tenths
    VORN_HenshinMgr::AttrAccumlator(70, 3, R);  // all attributes: its own field
    VORN_HenshinMgr::AttrAccumlator(8, 15, R);  // HP percent, tenths
    VORN_HenshinMgr::AttrAccumlator(200, 9, R); // unknown
    EXPECT_EQ(R.Attr.Ints[RAI_MeleeDamage], 7);
    EXPECT_DOUBLE_EQ(R.Attr.Value(10), 2.5);
    EXPECT_EQ(R.AllAttributes, 3);
    EXPECT_EQ(R.Attr.Ints[RAI_Strength], 0);
    EXPECT_DOUBLE_EQ(R.HPMaxPercent, 1.5);
}

TEST_F(TransformationTest, OwnedStonesAndCompleteGroupsFillTheirRecords)
{
    // No slot is filled yet: the maximum counts the whole table, 40 stones of 100 each.
    EXPECT_EQ(Henshin().MaxOwnedAttr.Attr.Ints[RAI_MeleeDamage], 4000) << "forty stones at growth 10";
    Fill(0, 5);
    Fill(25, 10);
    Henshin().CalculateAttr();
    // Growth 5 gives 55 and growth 10 gives 100.
    EXPECT_EQ(Henshin().OwnedAttr.Attr.Ints[RAI_MeleeDamage], 155);

    // Form 6 (slots 25-29): all five grown but one at 9 gives nothing.
    for (int s = 25; s < 30; s++)
        Fill(s, s == 29 ? 9 : 10);
    Henshin().CalculateAttr();
    EXPECT_EQ(Henshin().GroupAttr.Attr.Ints[RAI_Strength], 0);
    Fill(29, 10);
    Henshin().CalculateAttr();
    EXPECT_EQ(Henshin().GroupAttr.Attr.Ints[RAI_Strength], 10);
    EXPECT_EQ(Henshin().GroupAttr.Attr.Ints[RAI_Fortune], 10);

    // Reset empties the slots, so the next calculation finds no owned stone, while the maximum
    // depends on the table alone.
    Henshin().Reset();
    Henshin().CalculateAttr();
    EXPECT_EQ(Henshin().OwnedAttr.Attr.Ints[RAI_MeleeDamage], 0);
    EXPECT_EQ(Henshin().MaxOwnedAttr.Attr.Ints[RAI_MeleeDamage], 4000) << "kept over a reset";
}

TEST_F(TransformationTest, TheActiveFormAddsItsGroupsFormEffects)
{
    // Five stones make a form, so indices 5 to 9 belong to form 2. These two carry slot numbers 6
    // and 7, and the form's effects are found at index 1.
    Fill(5, 10); // form 2
    Fill(6, 0);
    Henshin().UpdateAttr(6);
    Henshin().UpdateAttr(7);
    ASSERT_EQ(Henshin().GetFormEffects(1).Num(), 10) << "two effects of each of the group's five stones";
    Henshin().HenshinForm = 2;
    Henshin().CalculateHenshinAttr(1);
    // Melee hit is kept in tenths: 50 at growth 10 adds 5.0, and at growth 0 a tenth of it, 5,
    // adds 0.5. Carry weight is added raw, 20 and 2.
    EXPECT_DOUBLE_EQ(Henshin().FormAttr.Attr.Value(10), 5.0 + 0.5);
    EXPECT_EQ(Henshin().FormAttr.CarryWeight, 20 + 2);

    Henshin().HenshinForm = 3; // no stone of form 3 is slotted
    // The record is rebuilt rather than added to, so nothing of form 2 remains.
    Henshin().CalculateHenshinAttr(1);
    EXPECT_DOUBLE_EQ(Henshin().FormAttr.Attr.Value(10), 0.0);
    // 0 and 41 lie just outside the slot numbers 1 to 40. No result is checked; the calls only
    // have to return.
    Henshin().UpdateCeletialAttr(0);
    Henshin().UpdateCeletialAttr(41);
}

TEST_F(TransformationTest, TheFormSwitchWrapsToTheNextFilledForm)
{
    Fill(0, 1);  // form 1
    Fill(15, 1); // form 4
    FZkGUIDataMgr& GUIData = *Mgr->m_FZkGUIDataMgr;
    // Forms run from 1 to 8 and empty ones are passed over: next from 8 wraps to 1, and previous
    // from 1 wraps to 8 and goes down to 4.
    const struct
    {
        BYTE From;
        CELETIAL_SWITCH Dir;
        BYTE To;
    } Cases[] = {{8, CELETIAL_Next, 1},
                 {1, CELETIAL_Next, 4},
                 {1, CELETIAL_Prev, 4},
                 {4, CELETIAL_Prev, 1},
                 {2, CELETIAL_Prev, 1}};
    for (const auto& C : Cases)
    {
        // The switch starts from the form held in the GUI data and stores its result there, not in
        // the manager's own HenshinForm.
        GUIData.HenshinForm = C.From;
        Henshin().ChangeCeletial(C.Dir);
        EXPECT_EQ(GUIData.HenshinForm, C.To) << int(C.From) << " " << int(C.Dir);
    }
    EXPECT_TRUE(GUI->Saw("update ZKGUI.ZK_MainMenu 615"));
}

TEST_F(TransformationTest, AStoneIsSlottedInTheBagOrUnknown)
{
    // Growth 0 still counts as slotted; what matters is that the slot is filled.
    Fill(3, 0);
    Mgr->GetMyObjData()->Capacity = 36;
    Mgr->GetMyObjData()->Items[7].ItemID = 5004;
    EXPECT_EQ(Henshin().CheckIfCeletialStoneExist(5003), 1);
    EXPECT_EQ(Henshin().CheckIfCeletialStoneExist(5004), 2);
    // 5005 is in the table but neither slotted nor in the bag, whereas 9999 is no stone at all.
    EXPECT_EQ(Henshin().CheckIfCeletialStoneExist(5005), 0);
    EXPECT_EQ(Henshin().CheckIfCeletialStoneExist(0), 0);
    EXPECT_EQ(Henshin().CheckIfCeletialStoneExist(9999), 0);
}

TEST_F(TransformationTest, SlotNumbersOutsideTheSlotsNameNoSlot)
{
    std::vector<CeletialStoneData> Stones;
    for (WORD Slot = 1; Slot <= 41; Slot++)
        Stones.push_back(Stone(Slot));
    // These are the records of stones 5002 and 5003, which now name no valid slot.
    Stones[2].SlotNo = 0;
    Stones[3].SlotNo = 77;
    WriteMosan(Stones);
    VORN_HenshinMgr Fresh;
    EXPECT_EQ(Fresh.StoneOfSlot(39)->StoneID, 5039);
    EXPECT_EQ(Fresh.StoneOfSlot(40), nullptr) << "the 41st record names no slot index";
    // Index 2 is filled, yet no record claims it, so stone 5002 is still not found.
    Fresh.StoneSlots[2].bFilled = 1;
    EXPECT_EQ(Fresh.CheckIfCeletialStoneExist(5002), 0);
    EXPECT_EQ(Fresh.CheckIfCeletialStoneExist(5003), 0);

    ManagerTables::RemoveFile("Mosan.dat");
    // Clearing first makes the count below cover only the message shown while Missing is
    // constructed without its table.
    appClearShownMessages();
    VORN_HenshinMgr Missing;
    EXPECT_EQ(Missing.Stones.Num(), 0);
    EXPECT_EQ(appShownMessages().Num(), 1);
}
} // namespace TransformationTestLocal
