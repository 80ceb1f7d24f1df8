// The bag in the play log, as the bag page shows it: a line with every
// filled slot (slot, name, count) whenever the bag differs from what the
// log last gave, and the page's busy byte while a modal page is open.
#pragma once

#include "Core.h"

class UZK_GUIController;

class FBagWatch
{
public:
    // Once a frame.
    void Tick(UZK_GUIController& GUI);
    // The bag as one log text; false without a bag (before the world).
    static bool DescribeBag(UZK_GUIController& GUI, FString& Text);
    // The filled slots of the bag a native of GetBagSlot's form reads, as
    // one log text; false when it gives no slot.
    static bool DescribeSlots(UZK_GUIController& GUI, const TCHAR* Native, FString& Text);

private:
    FString Logged;
    bool bHadBag = false;
};
