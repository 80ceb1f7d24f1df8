// The item manager: the item tables, the ground items of the scene and the
// lookups of item records.
#pragma once

#include "Core.h"

#include "game/manager/RoleItemRecords.h"
#include "items/ItemTables.h"

class AActor;
class AZkPickUp;

// Where the item being used lies: 0 = the bag.
enum EITEMKIND_TYPE : INT
{
    EITEMKIND_Bag = 0,
};

// The consumables the item use handles itself (GetItemType); 11 for every
// other item.
enum EITEM_TYPE : INT
{
    EITEM_Positioner = 0,
    EITEM_FatigueWine = 1,
    EITEM_EmoticonDog = 2,
    EITEM_EmoticonWaterDrop = 3,
    EITEM_TeleportScroll = 5,
    EITEM_EmoticonTurtle = 6,
    EITEM_EmoticonCat = 7,
    EITEM_EmoticonNewYear = 8,
    EITEM_EmoticonChristmas = 9,
    EITEM_EmoticonPanda = 10,
    EITEM_Other = 11,
};

class ENGINE_API FZkItemMgr
{
public:
    // The item data, the item tables, the own player's item state and the
    // bag quantities (ItemData.cpp, ItemTypeTexts.cpp, ItemTextFiles.cpp,
    // ItemEffects.cpp, BorrowList.cpp, ItemQuantities.cpp, ItemFireworks.cpp,
    // ItemSound.cpp).
    enum
    {
        ITEM_IDS = 0x10000,
        NO_ITEM = 0xFFFF, // an index entry without a record
        MOUNT_SLOTS = 100,
        BORROW_MAX = 200,
        FIREWORK_SHOTS_MAX = 10,
        KE_SCAN_PLACES = 96, // the bag places the kind-and-effect count looks at
    };
#pragma pack(push, 1)
    // A borrowed item: its 1-based bag slot (0 = not in the bag) and the
    // value its bag entry holds in the amount field.
    struct FBorrowItem
    {
        BYTE BagSlot;
        WORD ItemID;
        DWORD BorrowID;
    };
    // The text of one item in "ItemInfo.dat" (Text 201 bytes) or
    // "ItemSourceType.dat" (41 bytes), Big5, terminated inside its field.
    template <INT TextBytes> struct TItemText
    {
        WORD ItemID;
        char Text[TextBytes];
    };
#pragma pack(pop)
    static_assert(sizeof(FBorrowItem) == 7);
    using FItemInfo = TItemText<201>;
    using FItemSource = TItemText<41>;
    static_assert(sizeof(FItemInfo) == 203 && sizeof(FItemSource) == 43);

    FZkItemMgr();
    ~FZkItemMgr();
    FZkItemMgr(const FZkItemMgr&) = delete;
    FZkItemMgr& operator=(const FZkItemMgr&) = delete;

    // Once a frame: the ground objects, the item page's watched values, the
    // firework queue.
    void Tick(FLOAT DeltaSeconds);

    // "Object.dat" with its index, mount table and cloth list; false (and no
    // items) without the file.
    bool ReadItemData();
    // The item's definition record, or null when the ID names no item.
    const _ZK_ItemDataType* GetItemData(WORD ItemID) const;
    const char* GetItemName(WORD ItemID) const;
    // The record of mount number 1..99, or null.
    const _ZK_ItemDataType* GetMountItemData(WORD MountNo) const;
    const _ZK_ItemDataType* GetZkItems() const
    {
        return m_ZkItems;
    }
    WORD GetItemNum() const
    {
        return m_ItemNum;
    }
    // 1 for one piece a slot, StackMax for a stackable item, 0 otherwise.
    WORD GetItemStackMax(WORD ItemID) const;
    void AddClothIDData(const _ZK_ItemDataType& Item);
    INT GetClothIDDataNum() const
    {
        return ClothIDs.Num();
    }
    WORD GetClothIDByClosetNo(INT ClosetNo) const;

    // Type predicates.
    static bool IsWeapon(WORD Type, bool WithPet);
    static bool IsModelWeapon(WORD Type);
    static bool IsDefense(WORD Type, bool WithPet);
    static bool IsModelDefense(WORD Type);
    static bool IsEquip(WORD Type, bool WithPet);
    static bool IsCrystal(WORD Type);
    static bool IsPetWeapon(WORD Type);
    static bool IsPetDefense(WORD Type);
    static bool IsPetEquip(WORD Type);
    static bool CheckCanAddItemType(WORD Type);
    static bool CheckItemClosetType(WORD Type);
    // Item predicates.
    bool IsVirtualTreasure(WORD ItemID) const;
    static bool CanbeDelivery(const _ZK_ItemDataType* Item);
    static bool IsMixEquipMatch(BYTE Category, BYTE Class);
    // Type texts.
    static FString GetItemTypeStr(WORD Type);
    static FString GetProductTypeName(WORD Type);

    // The item texts, null when the item has none.
    void LoadItemInfo();
    void LoadItemSourceType();
    const char* GetExtraInfo(WORD ItemID) const;
    const char* GetItemSourceType(WORD ItemID) const;
    // Points each item at its consecutive "ItemEff.dat" records.
    void AddEffectToItemData();
    BYTE TransBookMatchType(WORD BookID) const;
    void LoadLegendReductionTable();
    // Null without the "litems.dat" table, else its record of that ID.
    const LegendReductionData* GetLegendReductionDataByID(WORD ID) const;
    bool GetLegendReductionTableIndexByID(WORD ID, WORD& Position) const;

    // The item whose use waits for a confirmation.
    WORD GetUsingItemID() const
    {
        return UsingItemID;
    }
    WORD GetUsingItemIndex() const
    {
        return UsingItemIndex;
    }
    EITEMKIND_TYPE GetUsingItemKind() const
    {
        return UsingItemKind;
    }
    void ClearUsingItem();
    // Sends the use of the using item when it is a bag item.
    void SendUsingItem();
    // The home retrieval item: kept for the script GUI.
    void SetRetrieveHomeObjID(WORD ID)
    {
        RetrieveHomeObjID = ID;
    }
    WORD GetRetrieveHomeObjID() const
    {
        return RetrieveHomeObjID;
    }
    void SetRetrieveHomeObjIndex(WORD Index)
    {
        RetrieveHomeObjIndex = Index;
    }
    WORD GetRetrieveHomeObjIndex() const
    {
        return RetrieveHomeObjIndex;
    }
    void SetIsRetrieveHomeObj(bool b)
    {
        bRetrieveHomeObj = b;
    }
    bool GetIsRetrieveHomeObj() const
    {
        return bRetrieveHomeObj;
    }

    // Borrowed items.
    void AddBorrowItem(WORD ItemID, DWORD BorrowID);
    void RemoveBorrowItem(DWORD BorrowID);
    void RefreshBorrowItem();
    void ClearBorrowItem();
    void ResetBorrowPack()
    {
        BorrowPackTime = 0.0;
    }

    // Quantities in the own bag: 0-based places, -1 for none.
    INT GetItemIndexByID_State(INT ItemID, BYTE Lock) const;
    INT GetItemQuantityByID(INT ItemID, INT& Count) const;
    INT GetItemQuantityByID_State(INT ItemID, INT& Count) const;
    INT GetItemQuantityByID_LeastAmount(INT ItemID, INT& Count, WORD Least) const;
    INT GetItemQuantityByKE_State(WORD Type, WORD Effect, INT& Count) const;
    INT GetItemQuantityByKindandEffect_State(WORD Type, WORD Effect, bool Bound, INT& Count,
                                             WORD Value) const;

    // Plays the item's use sound.
    void PlayItemSound(WORD ItemID);

    // The firework queue: shots of the stored item at the stored target.
    void XQ_SetFWNum(BYTE Shots);
    void XQ_SetFWTarget(BYTE Kind, WORD ItemID, DWORD TargetID);

    // --- Item use (ItemUse.cpp, ItemUseBySlot.cpp, ItemUseTypes.cpp,
    // VirtualItems.cpp). Bag slots are 1-based.
    static EITEM_TYPE GetItemType(WORD ItemType, WORD Effect1, WORD Value1, EITEMKIND_TYPE Kind);
    // The consumables above: a confirmation, a page or the request.
    void UseItem(WORD BagSlot, WORD ItemID, EITEMKIND_TYPE Kind);
    // Whether the own role may use the item here and now; shows why not.
    bool CheckItemUse(WORD ItemID);
    // Whether the repair item of the GUI's repair slot may be used on the
    // target: Where 1 worn equipment, 3 the summoned pet's, else the bag.
    bool CheckFix(INT Index, INT Where);
    bool ItemCanDonateAlly(WORD ItemID, INT Unused, _ZK_ObjType* Entry);
    // The player's use of the item in a bag slot (1..200); AnySlot lets the
    // plain request go to another stack of the same item.
    void XQUseItem(BYTE BagSlot, WORD ItemID, bool AnySlot);
    // The answers of the confirmations the use asks.
    static void UseItem_Yes();
    static void StopCollect_Yes();
    static void GoldBoxAndKey_Yes();
    static void GoldBoxAndKey_No();
    static void ReviveByItem_Yes();
    // appSeconds of the last mount attempt: one a second.
    DOUBLE LastMountAttempt = 0.0;

    // Ground items.
    // Spawns and registers one ground object; Pos (and From) with Z 0 are
    // grid points of that floor. False for a known ID, an unknown item or a
    // mesh that does not load.
    bool InsertGrndObj(DWORD ObjID, DWORD ItemID, FVector Pos, BYTE Floor, BYTE Count, BYTE Mode,
                       FVector From, AActor* Target);
    AZkPickUp* GetGrndObjbyID(DWORD ObjID);
    // True when an object was removed; an ID that no object has answers
    // false and changes nothing.
    bool DestroyGrndObj(DWORD ObjID);
    bool DestroyGrndObj(AZkPickUp* PickUp);
    // Ticks every ground object; one may destroy itself meanwhile.
    void TickGrndObj(FLOAT DeltaSeconds);
    void AddPickUp(AZkPickUp* PickUp);
    void HideAllPickUp();
    void ShowAllPickUp();
    // Destroys every ground item with the actors attached to it, each
    // purged from the selections first.
    void RemoveAllGrndObj();
    // Forgets a destroyed actor: ground objects flying to it lose their
    // target (and end), and one that is the actor leaves the list.
    void PurgeTarget(AActor* Actor);

    // In the order of construction.
    ItemEffTable* m_ItemEffTable{};   // "ItemEff.dat"
    _ZK_ItemDataType* m_ZkItems{};    // "Object.dat"'s records, one block
    _ZK_ItemDataType* m_MountItems{}; // MOUNT_SLOTS records, by MountNo
    WORD* m_ItemIndex{};              // ITEM_IDS positions, NO_ITEM for none
    WORD m_ItemNum = 0;
    FItemInfo* m_ItemInfos{}; // "ItemInfo.dat"
    WORD* m_ItemInfoIndex{};
    WORD m_ItemInfoNum = 0;
    FItemSource* m_ItemSources{}; // "ItemSourceType.dat"
    WORD* m_ItemSourceIndex{};
    WORD m_ItemSourceNum = 0;
    WORD UsingItemIndex = 0;
    WORD UsingItemID = 0;
    EITEMKIND_TYPE UsingItemKind = EITEMKIND_Bag;
    bool bRetrieveHomeObj = false;
    WORD RetrieveHomeObjIndex = 0;
    WORD RetrieveHomeObjID = 0;
    TArray<WORD> ClothIDs; // cloth item IDs by closet number
    TArray<AZkPickUp*> PickUps;
    FBorrowItem BorrowItems[BORROW_MAX]{};
    INT BorrowNum = 0;
    DOUBLE BorrowPackTime = 0.0;
    // The amount of each item ID in the own bag, kept by the bag's messages.
    WORD* ItemCounts{}; // ITEM_IDS entries
    BYTE FWKind = 0;
    WORD FWItemID = 0;
    DWORD FWTargetID = 0;
    FLOAT FWTimer = 0.f;
    BYTE FWShots = 0;
    VORN_SkillTransDataTable* m_SkillTransTable{};
    VORN_BookTransDataTable* m_BookTransTable{};
    CExternalTable<LegendReductionData, WORD>* m_LegendReductionTable{};

private:
    // The item data's own helpers.
    void FreeItemData();
    // The own bag, or null without an own role.
    static const _ZK_RoleObjType* OwnBag();
    // An entry's amount: its count when the item stacks, 1 when it does not,
    // 0 for an item that is neither.
    DWORD EntryAmount(const _ZK_ObjType& Entry) const;
    // Compares the item page's watched values with the last tick's.
    void WatchItemPageValues();
    void TickFirework(FLOAT DeltaSeconds);

    // Gives the new ground object its mesh and size; false when none loads.
    bool SetGroundLooks(AZkPickUp& PickUp, const _ZK_ItemDataType& Item);
    // Sets the flight values of the drop mode.
    void StartFlight(AZkPickUp& PickUp, BYTE Mode, const FVector& From, AActor* Target);
    INT CollectCounter = 0; // fans consecutive collected drops over twelve directions
};
