/*
 * Plays the game-side part of three script pages by calling the controller's natives by name, with
 * record structs that carry the arguments in and the results back. Open and refresh handlers
 * compare the page name first and leave other pages alone. The auction steps build on each other:
 * opening the page creates the lists, picking an array ID chooses the one shown, and a later
 * refresh reads that list back entry by entry.
 */
#include "ShopPages.h"

#include "BagWatch.h"
#include "PlayLog.h"
#include "ZK_GUIController.h"

#include "Engine.h"
#include "data/ZKNet.h"
#include "game/hooks/GUIEventRecords.h"
#include "game/manager/GameGlobals.h"

#include <algorithm>
#include <string>

namespace
{
const TCHAR* const LockCodePageName = TEXT("ZKGUI.XQ_Lock_GoldKeyInput");
const TCHAR* const TreasureBagPageName = TEXT("ZKGUI.JQ_Bag");
const TCHAR* const AuctionPageName = TEXT("ZKGUI.VORN_Auction");
// The lock code command's action that carries the typed code.
constexpr BYTE GoldKeySendCode = 4;
// The auction page's refresh of a rebuilt shown list.
constexpr INT AuctionListRebuilt = 10763;

FString ShownName(const FString& Name, INT ItemID)
{
    return Name.IsEmpty() ? FString::Printf(TEXT("item %d"), ItemID) : Name;
}
} // namespace

bool FLockCodePage::Enter(UZK_GUIController& GUI, const FString& Code)
{
    // Both refusals come before any side effect, so a false result means that nothing was stored
    // or sent and the page was left as it was.
    if (!GUI.IsPageOpen(LockCodePageName) || Code.IsEmpty())
        return false;
    FGUINativeLockCode Typed;
    Typed.Code = Code;
    GUI.CallNative(TEXT("SetTypedLockCode"), Typed);
    Typed.Code = FString();
    std::string Big5 = appStringToBig5(*Code);
    // With no engine or connection the send is skipped, yet the page still closes and the result
    // is true. True therefore means the code was entered, not that the server got it.
    if (UZKNet* Net = GGameEngine ? GGameEngine->GetZKNet() : nullptr)
        Net->Send_GoldKeyCommand(GoldKeySendCode, Big5.c_str());
    // The wipe has to follow the send, which reads these same bytes through c_str().
    std::fill(Big5.begin(), Big5.end(), '\0');
    GUI.ClosePage(LockCodePageName);
    return true;
}

bool FTreasureBagPage::DescribeSlots(UZK_GUIController& GUI, FString& Text)
{
    return FBagWatch::DescribeSlots(GUI, TEXT("GetTreasureBagSlot"), Text);
}

void FTreasureBagPage::Updated(UZK_GUIController& GUI, const FString& Page, INT)
{
    if (Page != TreasureBagPageName)
        return;
    Refreshes++;
    FString Text;
    // Logged starts out empty, and an empty bag also gives an empty text. Without bLogged the
    // first empty bag would look already told and "treasure bag: empty" would not be written.
    if (!DescribeSlots(GUI, Text) || (bLogged && Text == Logged))
        return;
    bLogged = true;
    Logged = Text;
    FPlayLog::Get().Line(FString(TEXT("treasure bag: ")) + (Text.IsEmpty() ? FString(TEXT("empty")) : Text));
}

void FAuctionPage::PageOpened(UZK_GUIController& GUI, const FString& Page)
{
    if (Page != AuctionPageName)
        return;
    FGUINativeAuctionArray Lists;
    // On return ArrayID holds the number of lists made, while in PickSubClass the same field is an
    // index from 0.
    if (GUI.CallNative(TEXT("CreateAuctionLists"), Lists) && Lists.ReturnValue)
        FPlayLog::Get().Line(FString::Printf(TEXT("auction page: %d sub-class lists"), Lists.ArrayID));
}

bool FAuctionPage::PickSubClass(UZK_GUIController& GUI, INT ArrayID)
{
    FGUINativeAuctionSubClass Sub;
    Sub.ArrayID = ArrayID;
    FGUINativeAuctionArray Shown;
    Shown.ArrayID = ArrayID;
    // The lookup runs before the switch, so an ID without a sub-class fails here and the shown
    // list stays unchanged.
    if (!GUI.CallNative(TEXT("GetAuctionSubClass"), Sub) || !Sub.ReturnValue ||
        !GUI.CallNative(TEXT("SetAuctionShownArray"), Shown) || !Shown.ReturnValue)
        return false;
    FPlayLog::Get().Line(FString::Printf(TEXT("auction page: shows class %d "), Sub.ClassNo) +
                         FPlayLog::Quoted(Sub.ClassName) +
                         FString::Printf(TEXT(", sub-class %d "), Sub.SubNo) + FPlayLog::Quoted(Sub.SubName));
    return true;
}

void FAuctionPage::Updated(UZK_GUIController& GUI, const FString& Page, INT What)
{
    if (Page != AuctionPageName || What != AuctionListRebuilt)
        return;
    ListsWritten++;
    INT Count = 0;
    // The first index the native refuses ends the list. With three items, indexes 0, 1 and 2 are
    // logged, index 3 fails, and Count is left at 3.
    for (;; Count++)
    {
        FGUINativeAuctionShown Entry;
        Entry.Index = Count;
        if (!GUI.CallNative(TEXT("GetAuctionShownItem"), Entry) || !Entry.ReturnValue)
            break;
        FPlayLog::Get().Line(FString::Printf(TEXT("auction list %d: "), Entry.Position) +
                             FPlayLog::Quoted(ShownName(Entry.Name, Entry.ItemID)) +
                             FString::Printf(TEXT(" %u, "), Entry.Price) + FPlayLog::Quoted(Entry.Seller));
    }
    FPlayLog::Get().Line(FString::Printf(TEXT("auction list: %d items"), Count));
}
