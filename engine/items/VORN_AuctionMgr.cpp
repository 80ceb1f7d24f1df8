/*
 * Reads the category tree of the auction house from its data file and translates between the ways
 * to name a sub-class: class and sub-class number, array ID, and item kind. The tree owns its
 * classes and sub-classes through bare pointers, and the item lists own their entries the same
 * way, so the Free methods here delete them by hand. The shown list only borrows entries and has
 * to be emptied whenever they are freed. Array IDs follow from the order of the tree, so
 * CreateItemLists must run after the tree is loaded, and again if it is loaded anew.
 */
#include "items/VORN_AuctionMgr.h"

#include "data/ExternalTable.h"
#include "game/manager/ZkGame.h"
#include "items/FZkItemMgr.h"
#include "items/ItemCodes.h"
#include "items/ItemRecordFile.h"
#include "ui/FZkGUIDataMgr.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace
{
const char* const ClassFile = "BidCat.dat";
// The UI setting that the auction page keeps.
const WORD AuctionSetting = 58;
// Array IDs are bytes and 255 is none: no more sub-classes than that.
const INT MaxSubClasses = 255;

bool ReadByte(FILE* File, BYTE& Value)
{
    return std::fread(&Value, 1, 1, File) == 1;
}

// A stored name, unscrambled and terminated.
bool ReadName(FILE* File, char (&Name)[AUCTION_NAME_BYTES + 1])
{
    BYTE Field[AUCTION_NAME_BYTES];
    if (std::fread(Field, sizeof(Field), 1, File) != 1)
        return false;
    ZkGame::DataEnDeCode(Field, AUCTION_NAME_BYTES);
    std::memcpy(Name, Field, AUCTION_NAME_BYTES);
    // The extra byte ends a name that fills the whole stored field.
    Name[AUCTION_NAME_BYTES] = 0;
    return true;
}

// One sub-class as stored: its name, a kind count and the kinds.
VORN_AuctionSubClass* ReadSubClass(FILE* File)
{
    auto* Sub = new VORN_AuctionSubClass;
    BYTE Count = 0;
    bool bOk = ReadName(File, Sub->Name) && ReadByte(File, Count);
    // A count of 0 is accepted: such a sub-class lists no kinds but still takes an array ID. The
    // first short read ends the loop and the half-read sub-class is deleted.
    for (INT k = 0; bOk && k < Count; k++)
    {
        BYTE Kind = 0;
        bOk = ReadByte(File, Kind);
        if (bOk)
            Sub->Kinds.AddItem(Kind);
    }
    if (bOk)
        return Sub;
    delete Sub;
    return nullptr;
}

// The class holds bare pointers, so deleting it alone would leak its sub-classes.
void FreeClass(VORN_AuctionClass* Class)
{
    for (VORN_AuctionSubClass* Sub : Class->SubClasses)
        delete Sub;
    delete Class;
}

// One class as stored, whole, or null when the file ends inside it.
VORN_AuctionClass* ReadClass(FILE* File, BYTE Number)
{
    auto* Class = new VORN_AuctionClass;
    Class->ClassNo = Number;
    BYTE Count = 0;
    bool bOk = ReadName(File, Class->Name) && ReadByte(File, Count);
    for (INT s = 0; bOk && s < Count; s++)
    {
        VORN_AuctionSubClass* Sub = ReadSubClass(File);
        bOk = Sub != nullptr;
        if (bOk)
            Class->SubClasses.AddItem(Sub);
    }
    if (bOk)
        return Class;
    // Frees the sub-classes read so far; ReadSubClass has already deleted the one that failed.
    FreeClass(Class);
    return nullptr;
}

const _ZK_ItemDataType* Definition(WORD ItemID)
{
    return ZkGame::Items() ? ZkGame::Items()->GetItemData(ItemID) : nullptr;
}
} // namespace

VORN_AuctionMgr::VORN_AuctionMgr()
{
    guard(VORN_AuctionMgr::VORN_AuctionMgr);
    bQueueUpdates = 1;
    LoadClassData();
    unguard;
}

VORN_AuctionMgr::~VORN_AuctionMgr()
{
    FreeAllItems();
    FreeClasses();
}

// With SubClassTotal back at 0, SortArray accepts no array ID until a tree is loaded again. The
// item lists are not touched here.
void VORN_AuctionMgr::FreeClasses()
{
    for (VORN_AuctionClass* Class : Classes)
        FreeClass(Class);
    Classes.Empty();
    SubClassTotal = 0;
}

// Frees the entries but keeps the lists themselves, so array IDs remain valid indexes afterwards.
// Empty places are null, which delete accepts.
void VORN_AuctionMgr::FreeAllItems()
{
    for (VORN_AuctionItemList& List : ItemLists)
    {
        for (VORN_AuctionItem* Entry : List)
            delete Entry;
        List.Empty();
    }
    // These pointers lead to the entries just deleted, so they are dropped without a delete.
    ShownList.Empty();
    SellingList.Empty();
    Queue.Empty();
}

// Only whole classes are kept: a file cut inside a class ends the tree
// before it. A class without sub-classes takes its number but no place.
void VORN_AuctionMgr::LoadClassData()
{
    guard(VORN_AuctionMgr::LoadClassData);
    FreeClasses();
    FILE* File = ZkItemFiles::OpenOrReport(ClassFile);
    if (!File)
        return;
    BYTE Count = 0;
    INT Total = 0;
    if (!ReadByte(File, Count))
        Count = 0;
    for (INT i = 0; i < Count; i++)
    {
        VORN_AuctionClass* Class = ReadClass(File, static_cast<BYTE>(i + 1));
        if (!Class)
            break;
        const INT Subs = Class->SubClasses.Num();
        // Keeps array IDs within a byte. With 250 sub-classes so far, a class with 6 more would
        // make 256: it is freed and loading stops there. A class with none is freed too, but
        // reading goes on with the next.
        if (Subs == 0 || Total + Subs > MaxSubClasses)
        {
            const bool bFull = Subs != 0;
            FreeClass(Class);
            if (bFull)
                break;
            continue;
        }
        Total += Subs;
        Classes.AddItem(Class);
    }
    SubClassTotal = static_cast<BYTE>(Total);
    std::fclose(File);
    unguard;
}

void VORN_AuctionMgr::ResetData()
{
    guard(VORN_AuctionMgr::ResetData);
    FreeAllItems();
    // Once the lists are gone, ListOf returns null for each array ID until CreateItemLists runs
    // again. The queueing and filter flags keep their values.
    ItemLists.Empty();
    ShownArrayID = 0;
    ShownCompanion = 0;
    if (ZkGame::Ui())
    {
        BYTE Off = 0;
        ZkGame::Ui()->SetUISetting(Off, AuctionSetting);
    }
    unguard;
}

void VORN_AuctionMgr::EverydayMaintenance()
{
    guard(VORN_AuctionMgr::EverydayMaintenance);
    FreeAllItems();
    unguard;
}

void VORN_AuctionMgr::CreateItemLists()
{
    guard(VORN_AuctionMgr::CreateItemLists);
    // Has to come before the lists are dropped, as they hold the only owning pointers. It also
    // empties the own items on sale and the queue, so fill those after this call.
    FreeAllItems();
    ItemLists.Empty();
    ItemLists.Add(SubClassTotal);
    unguard;
}

// --- Look-ups.

const VORN_AuctionClass* VORN_AuctionMgr::FindClass(BYTE Class) const
{
    // Class is the place in Classes plus one. It differs from the stored ClassNo once a class
    // without sub-classes has been left out before it.
    if (Class == 0 || Class > Classes.Num())
        return nullptr;
    return Classes(Class - 1);
}

const VORN_AuctionSubClass* VORN_AuctionMgr::FindSubClass(BYTE Class, BYTE Sub) const
{
    const VORN_AuctionClass* Found = FindClass(Class);
    if (!Found || Sub == 0 || Sub > Found->SubClasses.Num())
        return nullptr;
    return Found->SubClasses(Sub - 1);
}

// Adds the sub-classes of all earlier classes to the 0-based sub-class number. With classes of 3,
// 4 and 2 sub-classes, class 3 and sub-class 2 give 1 + 3 + 4 = 8. The tree holds at most 255
// sub-classes, so the highest ID is 254 and never meets NO_ARRAY.
BYTE VORN_AuctionMgr::GetArrayIDByClassNo(BYTE Class, BYTE Sub) const
{
    guard(VORN_AuctionMgr::GetArrayIDByClassNo);
    if (!FindSubClass(Class, Sub))
        return NO_ARRAY;
    INT ID = Sub - 1;
    for (INT c = 0; c < Class - 1; c++)
        ID += Classes(c)->SubClasses.Num();
    return static_cast<BYTE>(ID);
    unguard;
}

BYTE VORN_AuctionMgr::GetSubClassIDByClassNo(BYTE Class, BYTE Sub) const
{
    guard(VORN_AuctionMgr::GetSubClassIDByClassNo);
    const VORN_AuctionSubClass* Found = FindSubClass(Class, Sub);
    // The first kind listed stands for the sub-class; 0 means there is no such sub-class or it
    // lists no kinds.
    return Found && Found->Kinds.Num() > 0 ? Found->Kinds(0) : 0;
    unguard;
}

BYTE VORN_AuctionMgr::GetArrayIDBySubClassID(BYTE Kind) const
{
    guard(VORN_AuctionMgr::GetArrayIDBySubClassID);
    const VORN_AuctionClassID Found = GetClassNoBySubClassID(Kind);
    return Found.Class ? GetArrayIDByClassNo(Found.Class, Found.Sub) : static_cast<BYTE>(NO_ARRAY);
    unguard;
}

// If several sub-classes list a kind, the first in tree order wins. The numbers start at 1, so
// class 0 can mean not found.
VORN_AuctionClassID VORN_AuctionMgr::GetClassNoBySubClassID(BYTE Kind) const
{
    guard(VORN_AuctionMgr::GetClassNoBySubClassID);
    for (INT c = 0; c < Classes.Num(); c++)
    {
        const TArray<VORN_AuctionSubClass*>& Subs = Classes(c)->SubClasses;
        for (INT s = 0; s < Subs.Num(); s++)
            if (Subs(s)->Kinds.FindItemIndex(Kind) != INDEX_NONE)
                return {static_cast<BYTE>(c + 1), static_cast<BYTE>(s + 1)};
    }
    return {0, 0};
    unguard;
}

// Walks the classes, taking off their sub-class counts. With classes of 3, 4 and 2, N = 5 leaves 2
// after the first class and gives {1, 1}. An N of 0 or past the end gives {0, 0}, the same as N =
// 1, so the caller has to check the range.
VORN_AuctionClassID VORN_AuctionMgr::GetClassNoByArrayID(BYTE N) const
{
    guard(VORN_AuctionMgr::GetClassNoByArrayID);
    INT Left = N;
    for (INT c = 0; Left > 0 && c < Classes.Num(); c++)
    {
        const INT Subs = Classes(c)->SubClasses.Num();
        if (Left <= Subs)
            return {static_cast<BYTE>(c), static_cast<BYTE>(Left - 1)};
        Left -= Subs;
    }
    return {0, 0};
    unguard;
}

bool VORN_AuctionMgr::CheckIfItHasUpdated(BYTE Class, BYTE Sub, WORD Position) const
{
    for (const VORN_AuctionQueuedData& Record : Queue)
        if (Record.ClassNo == Class && Record.SubClassNo == Sub && Record.Position == Position)
            return true;
    return false;
}

bool VORN_AuctionMgr::CanItemBeSold(WORD ItemID) const
{
    guard(VORN_AuctionMgr::CanItemBeSold);
    const _ZK_ItemDataType* Def = Definition(ItemID);
    // The range test guards the cast to a byte: type 266 would otherwise be looked up as kind 10.
    if (!Def || Def->ItemType > 255 || GetClassNoBySubClassID(static_cast<BYTE>(Def->ItemType)).Class == 0)
        return false;
    return ZkBindType::In(ZkBindType::Deliverable, Def->BindType);
    unguard;
}
