// The auction house: the category tree of "BidCat.dat" (classes and their
// sub-classes, each a set of item types), the item lists the server sends
// per sub-class, the list shown on the auction page (filtered and sorted),
// the own role's items on sale, and the updates kept for the shown list
// while the player browses it.
//
// Array IDs number the sub-classes of all classes from 0 in list order; the
// per-sub-class lists are indexed by them, 255 is none. The auction page
// makes the lists (CreateItemLists) and sets the shown array ID and the
// flags.
#pragma once

#include "Core.h"

#include "items/VORN_AuctionRecords.h"

struct _ZK_ItemDataType;

class ENGINE_API VORN_AuctionMgr
{
public:
    enum : BYTE
    {
        NO_ARRAY = 255,
        // The sort orders: 0 position, 1-5 ascending, 6-10 the same keys
        // descending.
        ORDER_Position = 0,
        ORDER_Last = 10,
    };

    VORN_AuctionMgr();
    // The owner deletes it through this virtual destructor.
    virtual ~VORN_AuctionMgr();
    VORN_AuctionMgr(const VORN_AuctionMgr&) = delete;
    VORN_AuctionMgr& operator=(const VORN_AuctionMgr&) = delete;

    // Reads the category tree again ("BidCat.dat" under the data folder).
    void LoadClassData();

    // A new session: every list and its items go, the shown list, the own
    // items on sale and the queue are emptied.
    void ResetData();
    // The server's daily clean-up: every list is emptied, the lists and the
    // tree stay.
    void EverydayMaintenance();

    // The per-sub-class lists, one empty list for each sub-class (the page's
    // side, before the first batch of a sub-class).
    void CreateItemLists();

    // --- Look-ups by class and sub-class number (1-based).
    BYTE GetArrayIDByClassNo(BYTE Class, BYTE Sub) const;
    BYTE GetSubClassIDByClassNo(BYTE Class, BYTE Sub) const;
    BYTE GetArrayIDBySubClassID(BYTE Kind) const;
    // 1-based class and sub-class of the first sub-class listing Kind.
    VORN_AuctionClassID GetClassNoBySubClassID(BYTE Kind) const;
    // 0-based class and sub-class of the N-th sub-class (1-based).
    VORN_AuctionClassID GetClassNoByArrayID(BYTE N) const;
    // The class of that number and its sub-class of that number, or null.
    const VORN_AuctionClass* FindClass(BYTE Class) const;
    const VORN_AuctionSubClass* FindSubClass(BYTE Class, BYTE Sub) const;
    bool CheckIfItHasUpdated(BYTE Class, BYTE Sub, WORD Position) const;
    // Whether the item may be put on sale: defined, of a type some
    // sub-class lists, and of a binding that allows it.
    bool CanItemBeSold(WORD ItemID) const;

    // --- The shown list.
    // Rebuilds it from the list of ArrayID (order 0) or sorts it (1-10).
    void SortArray(BYTE ArrayID, BYTE Order);
    // Hides what the owned-items filter of that sub-class ID excludes.
    void FilterData(BYTE SubClassID);

    // --- The per-sub-class lists.
    // The list of that array ID, or null before the lists exist.
    VORN_AuctionItemList* ListOf(BYTE ArrayID);
    // The entry at Position (1-based), the list grown with empty places up
    // to it and the entry made when the place is empty; null for position 0
    // or a list that does not exist.
    VORN_AuctionItem* PlaceItem(BYTE ArrayID, WORD Position);
    // Frees the entry at Position and leaves its place empty.
    void FreeItem(BYTE ArrayID, WORD Position);
    // Frees every entry of that list and empties it.
    void ClearList(BYTE ArrayID);
    // The fields an entry takes from its item definition: need level,
    // equipment class, rank, refinement, the random effects, filled, and a
    // quantity of 1 for an item that does not stack.
    static void FillDerivedFields(VORN_AuctionItem& Entry, const _ZK_ItemDataType& Def);
    // An entry's rank and refinement level by its definition.
    static WORD RankOf(const _ZK_ItemDataType& Def);
    static BYTE RefineLevelOf(const _ZK_ItemDataType& Def, WORD ItemID, WORD Value);

    // --- The queue.
    void FilterQueuedUpdateData(BYTE Class, BYTE Sub);
    // Applies every queued change to its list and empties the queue.
    void UpdateQueuedData();

    TArray<VORN_AuctionClass*> Classes;
    BYTE SubClassTotal{};
    // Empty until the page makes them.
    TArray<VORN_AuctionItemList> ItemLists;
    TArray<VORN_AuctionSellingItem> SellingList;
    // Entries of the shown sub-class list.
    TArray<VORN_AuctionItem*> ShownList;
    BYTE ShownArrayID{};
    BYTE ShownCompanion{};
    TArray<VORN_AuctionQueuedData> Queue;
    // Set: single-entry updates of the shown list wait in the queue while
    // the page is open.
    BYTE bQueueUpdates{1};
    // Set: items the role already owns are hidden.
    BYTE bFilterOwned{};
    BYTE bFlag2{};
    // Set: the page is refreshed once more after the next list update.
    BYTE bPendingRefresh{};
    // The position of the item the player is buying (the page sets it).
    WORD SelectedPosition{};

private:
    void FreeClasses();
    void FreeAllItems();
    // Whether the owned-items filter hides that entry of a sub-class ID's
    // list.
    bool IsOwned(BYTE SubClassID, const VORN_AuctionItem& Entry) const;
};
