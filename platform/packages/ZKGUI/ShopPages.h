// The treasure shop's and the auction house's pages in the play log, as the
// script pages do their part:
// - the lock code page "ZKGUI.XQ_Lock_GoldKeyInput": the typed code goes to
//   the treasure shop manager (which keeps it for the next opening) and to
//   the server; the code itself is never logged;
// - the treasure bag page "ZKGUI.JQ_Bag": refreshed, it writes its filled
//   slots (slot, name, count) when they differ from what the log gave last;
// - the auction page "ZKGUI.VORN_Auction": opened, it makes one empty list
//   per sub-class; a sub-class picked becomes the one it shows; refreshed
//   with 10763 (the shown list rebuilt), it writes that list (position,
//   name, price) in the order it holds.
// The pages reach the game only through the controller's natives.
#pragma once

#include "Core.h"

class UZK_GUIController;

class FLockCodePage
{
public:
    // The player types Code and presses OK: Send_GoldKeyCommand (4, code)
    // and the page closes. False when the page is not open or the code is
    // empty.
    static bool Enter(UZK_GUIController& GUI, const FString& Code);
};

class FTreasureBagPage
{
public:
    void Updated(UZK_GUIController& GUI, const FString& Page, INT What);
    // The filled slots as one log text; false without a treasure bag.
    static bool DescribeSlots(UZK_GUIController& GUI, FString& Text);
    INT Refreshes = 0;

private:
    FString Logged;
    bool bLogged = false;
};

class FAuctionPage
{
public:
    // Every page opening passes here; the auction page's makes its lists.
    void PageOpened(UZK_GUIController& GUI, const FString& Page);
    // The player picks the sub-class of that array ID (from 0); false when
    // there is none.
    bool PickSubClass(UZK_GUIController& GUI, INT ArrayID);
    void Updated(UZK_GUIController& GUI, const FString& Page, INT What);
    // How many times the page wrote its list.
    INT ListsWritten = 0;
};
