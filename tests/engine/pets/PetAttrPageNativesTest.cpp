// The pet attribute page's native over the pet slots: the page works the
// attributes out for the slot it is opened on, shows the slot's event
// marks, and offers a merge only with a filled slot whose arts agree.
#include "../GameRig.h"

#include "RecordingGUI.h"
#include "game/hooks/PreviewPageRecords.h"
#include "pets/FTzPetMgr.h"
#include "pets/VORN_Pet_Data.h"

#include <gtest/gtest.h>

namespace
{
// Runs the native that fills the pet attribute page against pet slots filled by hand. The tests
// put records and marks into the pet manager, and Open passes a page to the native as its
// parameter block, so results are read back from the same page. The manager is shared with the
// native, which is why CurrentSlot can be checked after the call.
VORN_Pet_Data PetData(DWORD Serial, WORD Strength)
{
    VORN_Pet_Data P{};
    P.PetSerial = Serial;
    P.PetKind = 3;
    P.PetLevel = 10;
    P.StrengthPoints = Strength;
    P.PhysiquePoints = 50;
    return P;
}

class PetAttrPageNatives : public GameRig
{
protected:
    void SetUp() override
    {
        GameRig::SetUp();
        AddGUI<URecordingGUI>();
        AddMgr();
        Pets = Mgr->m_FTzPetMgr;
    }
    FGUINativePetAttrPage Open(INT Slot, INT MergeSlot)
    {
        FGUINativePetAttrPage Page;
        Page.Slot = Slot;
        Page.MergeSlot = MergeSlot;
        const FNativeEvent Native =
            UBaseGUIController::StaticClass()->FindEvent(FName(TEXT("GetPetAttrPage")));
        // A fatal ASSERT cannot be used in a function that returns a value, so the null case is
        // reported here and the call is guarded below.
        EXPECT_NE(Native, nullptr);
        if (Native)
            Native(GGUIController, &Page);
        return Page;
    }
    FTzPetMgr* Pets = nullptr;
};

TEST_F(PetAttrPageNatives, ThePageShowsTheSlotItIsOpenedOnWithItsMarks)
{
    // The page counts slots from 1 and PetSlots from 0: slot 2 is PetSlots[1], with strength 150.
    Pets->PetSlots[0] = PetData(71, 100);
    Pets->PetSlots[1] = PetData(72, 150);
    Pets->CurrentSlot = 1;
    Pets->SetPetEventMark(2, 2, 1);
    Pets->SetPetEventMark(2, 16, 1);
    const FGUINativePetAttrPage Page = Open(2, 1);
    ASSERT_EQ(Page.ReturnValue, 1);
    EXPECT_EQ(Pets->CurrentSlot, 2) << "the page's slot is the current pet";
    EXPECT_EQ(Page.Bases[0], 150) << "worked out for slot 2, not the slot current before";
    EXPECT_EQ(Page.Level, 10);
    ASSERT_EQ(Page.EventMarks.Num(), 2);
    EXPECT_EQ(Page.EventMarks(0), 2);
    EXPECT_EQ(Page.EventMarks(1), 16);
    EXPECT_EQ(Page.LookSlot, 0) << "no slot wears a look";
    EXPECT_EQ(Page.bMergeIncompatible, 0) << "two pets without arts agree";
}

TEST_F(PetAttrPageNatives, AnEmptySlotShowsNothingAndOffersNoMerge)
{
    EXPECT_EQ(Open(1, 2).ReturnValue, 0);
    Pets->PetSlots[0] = PetData(71, 100);
    const FGUINativePetAttrPage Page = Open(1, 2);
    ASSERT_EQ(Page.ReturnValue, 1);
    EXPECT_EQ(Page.bMergeIncompatible, 1) << "slot 2 is empty";
    // There are three slots, so 4 is the first number out of range.
    EXPECT_EQ(Open(4, 1).ReturnValue, 0) << "past the slots";
}
} // namespace
