// The natives of the treasure shop's and the auction house's pages.
//
// "OpenTreasure" (FGUINativeOpenTreasure): the shop button of the main
//   menu, FZkGUIDataMgr::f_OpenTreasure (Type): the trade lock's state is
//   asked before the page opens.
// "SetTypedLockCode" (FGUINativeLockCode): the code the player typed on the
//   lock code page goes to the treasure shop manager, which keeps it only in
//   memory; ReturnValue 0 without the manager or for an empty code.
// "GetTreasureBagSlot" (FGUINativeBagSlot): slot 1 to 66 of the treasure
//   bag, as GetBagSlot gives a bag slot.
// "UseOtherSkill" (FGUINativeOtherSkill): a button of the other skills (the
//   hot-key bar's windows: 28 the auction house).
// "CreateAuctionLists" (FGUINativeAuctionArray): the auction page makes one
//   empty list per sub-class; ArrayID out is the number of sub-classes.
// "GetAuctionSubClass" (FGUINativeAuctionSubClass): in ArrayID; out the
//   class and sub-class numbers and names; 0 past the last sub-class.
// "SetAuctionShownArray" (FGUINativeAuctionArray): the sub-class the player
//   picked is the one the page shows; 0 for an array ID that is no
//   sub-class.
// "GetAuctionShownItem" (FGUINativeAuctionShown): in Index; out the entry's
//   position, item, its name, the offer's text and the price; 0 past the
//   shown list's end.
#include "game/hooks/BaseGUIController.h"
#include "game/hooks/BagSlotView.h"
#include "game/hooks/GUIEventRecords.h"

#include "game/manager/FZkGameMgr.h"
#include "game/manager/ZkGame.h"
#include "items/FWTreasureMgr.h"
#include "items/FZkItemMgr.h"
#include "items/ItemDataType.h"
#include "items/VORN_AuctionMgr.h"
#include "ui/FZkGUIDataMgr.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace
{
using ZkGame::Auction;

FString Big5Field(const char* Text, size_t Size)
{
    return appBig5ToString(Text, static_cast<INT>(strnlen(Text, Size)));
}

FString ItemName(WORD ItemID)
{
    const FZkItemMgr* Items = ZkGame::Items();
    const _ZK_ItemDataType* Item = Items && ItemID ? Items->GetItemData(ItemID) : nullptr;
    return Item ? Big5Field(Item->Name, sizeof(Item->Name)) : FString();
}

void execOpenTreasure(UObject*, void* P)
{
    guard(execOpenTreasure);
    if (ZkGame::Ui())
        ZkGame::Ui()->f_OpenTreasure(static_cast<FGUINativeOpenTreasure*>(P)->Type);
    unguard;
}

void execSetTypedLockCode(UObject*, void* P)
{
    guard(execSetTypedLockCode);
    FGUINativeLockCode& Parms = *static_cast<FGUINativeLockCode*>(P);
    FWTreasureMgr* Shop = ZkGame::Treasure();
    Parms.ReturnValue = 0;
    if (!Shop || Parms.Code.IsEmpty())
        return;
    std::string Code = appStringToBig5(*Parms.Code);
    Shop->SetTypedLockCode(Code.c_str());
    // The code leaves no copy behind here.
    std::fill(Code.begin(), Code.end(), '\0');
    Parms.ReturnValue = 1;
    unguard;
}

void execGetTreasureBagSlot(UObject*, void* P)
{
    guard(execGetTreasureBagSlot);
    FGUINativeBagSlot& Parms = *static_cast<FGUINativeBagSlot*>(P);
    const bool bInBag = GZkGameMgr && Parms.Slot >= 1 && Parms.Slot <= FZkGameMgr::TREASURE_BAG_SLOTS;
    ZkShowBagSlot(Parms, bInBag ? &GZkGameMgr->TreasureBag[Parms.Slot - 1] : nullptr);
    unguard;
}

void execUseOtherSkill(UObject*, void* P)
{
    guard(execUseOtherSkill);
    if (ZkGame::Ui())
        ZkGame::Ui()->UseOtherSkill(static_cast<FGUINativeOtherSkill*>(P)->Number);
    unguard;
}

void execCreateAuctionLists(UObject*, void* P)
{
    guard(execCreateAuctionLists);
    FGUINativeAuctionArray& Parms = *static_cast<FGUINativeAuctionArray*>(P);
    VORN_AuctionMgr* Mgr = Auction();
    Parms.ReturnValue = Mgr != nullptr;
    Parms.ArrayID = 0;
    if (!Mgr)
        return;
    Mgr->CreateItemLists();
    Parms.ArrayID = Mgr->ItemLists.Num();
    unguard;
}

void execGetAuctionSubClass(UObject*, void* P)
{
    guard(execGetAuctionSubClass);
    FGUINativeAuctionSubClass& Parms = *static_cast<FGUINativeAuctionSubClass*>(P);
    const INT Wanted = Parms.ArrayID;
    Parms = FGUINativeAuctionSubClass{};
    Parms.ArrayID = Wanted;
    const VORN_AuctionMgr* Mgr = Auction();
    if (!Mgr || Wanted < 0)
        return;
    INT ArrayID = 0;
    for (const VORN_AuctionClass* Class : Mgr->Classes)
        for (INT Sub = 0; Sub < Class->SubClasses.Num(); Sub++, ArrayID++)
        {
            if (ArrayID != Wanted)
                continue;
            Parms.ClassNo = Class->ClassNo;
            Parms.SubNo = Sub + 1;
            Parms.ClassName = Big5Field(Class->Name, sizeof(Class->Name));
            Parms.SubName = Big5Field(Class->SubClasses(Sub)->Name, sizeof(Class->SubClasses(Sub)->Name));
            Parms.ReturnValue = 1;
            return;
        }
    unguard;
}

void execSetAuctionShownArray(UObject*, void* P)
{
    guard(execSetAuctionShownArray);
    FGUINativeAuctionArray& Parms = *static_cast<FGUINativeAuctionArray*>(P);
    VORN_AuctionMgr* Mgr = Auction();
    Parms.ReturnValue = Mgr && Parms.ArrayID >= 0 && Parms.ArrayID < Mgr->SubClassTotal;
    if (Parms.ReturnValue)
        Mgr->ShownArrayID = static_cast<BYTE>(Parms.ArrayID);
    unguard;
}

void execGetAuctionShownItem(UObject*, void* P)
{
    guard(execGetAuctionShownItem);
    FGUINativeAuctionShown& Parms = *static_cast<FGUINativeAuctionShown*>(P);
    const INT Index = Parms.Index;
    Parms = FGUINativeAuctionShown{};
    Parms.Index = Index;
    const VORN_AuctionMgr* Mgr = Auction();
    if (!Mgr || Index < 0 || Index >= Mgr->ShownList.Num() || !Mgr->ShownList(Index))
        return;
    const VORN_AuctionItem& Entry = *Mgr->ShownList(Index);
    Parms.Position = Entry.Position;
    Parms.ItemID = Entry.Item.ItemID;
    Parms.Name = ItemName(Entry.Item.ItemID);
    Parms.Seller = Big5Field(Entry.Text, sizeof(Entry.Text));
    Parms.Price = Entry.Price;
    Parms.ReturnValue = 1;
    unguard;
}
} // namespace

void UBaseGUIController::RegisterShopNatives()
{
    static const FNativeBinding Natives[] = {
        {TEXT("OpenTreasure"), &execOpenTreasure},
        {TEXT("SetTypedLockCode"), &execSetTypedLockCode},
        {TEXT("GetTreasureBagSlot"), &execGetTreasureBagSlot},
        {TEXT("UseOtherSkill"), &execUseOtherSkill},
        {TEXT("CreateAuctionLists"), &execCreateAuctionLists},
        {TEXT("GetAuctionSubClass"), &execGetAuctionSubClass},
        {TEXT("SetAuctionShownArray"), &execSetAuctionShownArray},
        {TEXT("GetAuctionShownItem"), &execGetAuctionShownItem},
    };
    BindNatives(Natives);
}
