/*
 * Reads slots one after another through a named native, joins the filled ones into one text and
 * logs that text when it changes. DescribeSlots does the walking, DescribeBag only picks the
 * native, and Tick compares the result with the last logged text.
 */
#include "BagWatch.h"

#include "PlayLog.h"
#include "ZK_GUIController.h"
#include "game/hooks/BaseGUIController.h"
#include "game/hooks/GUIEventRecords.h"

bool FBagWatch::DescribeBag(UZK_GUIController& GUI, FString& Text)
{
    return DescribeSlots(GUI, TEXT("GetBagSlot"), Text);
}

bool FBagWatch::DescribeSlots(UZK_GUIController& GUI, const TCHAR* Native, FString& Text)
{
    Text = FString();
    INT Filled = 0;
    // The slot count is not known here: the first refused slot ends the walk, so a refusal at slot
    // 1 means no bag.
    for (INT Slot = 1;; Slot++)
    {
        FGUINativeBagSlot View;
        View.Slot = Slot;
        if (!GUI.CallNative(Native, View) || !View.ReturnValue)
            return Slot > 1;
        if (!View.ItemID)
            continue;
        const FString Name = View.Name.IsEmpty() ? FString::Printf(TEXT("item %d"), View.ItemID) : View.Name;
        Text += FString::Printf(TEXT("%s%d "), Filled++ ? TEXT(", ") : TEXT(""), Slot) +
                FPlayLog::Quoted(Name) + FString::Printf(TEXT(" x%d"), View.Count);
    }
}

void FBagWatch::Tick(UZK_GUIController& GUI)
{
    // A modal page keeps the pages busy.
    bool bModal = false;
    for (const FGUIPage& Page : GUI.Pages)
        bModal |= !Page.ModalOver.IsEmpty();
    GUI.BusyStates[0] = bModal ? 1 : 0;
    GUI.RefreshFlags &= ~UBaseGUIController::REFRESH_Bag; // the bag is read every frame anyway

    FString Text;
    const bool bHasBag = DescribeBag(GUI, Text);
    if (!bHasBag)
    {
        // Forgetting the bag makes its next appearance log even if the text still equals Logged.
        bHadBag = false;
        return;
    }
    if (bHadBag && Text == Logged)
        return;
    bHadBag = true;
    Logged = Text;
    FPlayLog::Get().Line(FString(TEXT("bag: ")) + (Text.IsEmpty() ? FString(TEXT("empty")) : Text));
}
