// The extraction store's messages (item sub 19): the slots' whole list, a
// finished count-down, a cancelled extraction, refusals and a collected
// product. The first byte is the kind; every text is a yellow HUD line.
#include "data/PacketReader.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/FXqExtractMgr.h"
#include "items/ItemDataType.h"
#include "net/NetRcvItemParts.h"
#include "net/NetRcvShow.h"

#include <vector>

namespace
{
using namespace ZkItemRcv;

const FLOAT NoticeSeconds = 5.f;

void Hud(const char* Big5)
{
    ZkUi::HudMsg(ZkRcvShow::Yellow, NoticeSeconds, Big5);
}

void Hud(const FString& Text)
{
    ZkUi::HudMsg(ZkRcvShow::Yellow, NoticeSeconds, Text);
}

// The record of slot L (1-based), or null.
const ExtractList* SlotOf(FXqExtractMgr& Store, BYTE L)
{
    // List number 0 would turn into index -1, so it is answered with null before the store is
    // asked; number 1 becomes index 0.
    return L ? Store.GetExtractListData(L - 1) : nullptr;
}

// Puts an empty record in the slot, L being 1-based. L must be at least 1, which Cancelled and
// Collected ensure by calling SlotOf first.
void FreeSlot(FXqExtractMgr& Store, BYTE L)
{
    Store.SetExtractListData(L - 1, ExtractList{});
}

struct FWireEntry
{
    BYTE L, B;
    WORD I, T;
};

// Kind 1: an entry of list number 0 or item 0 ends the list and frees
// every slot. An entry's bag slot outside the bag takes no enhancement.
bool WholeList(FXqExtractMgr& Store, FPacketReader& In)
{
    const BYTE Count = In.Byte();
    // Entries are collected first and applied after the reader is checked, so a message that ends
    // too soon leaves the store untouched.
    std::vector<FWireEntry> Entries;
    bool bEnded = false;
    for (INT i = 0; i < Count && In.Ok() && !bEnded; i++)
    {
        FWireEntry E{};
        E.L = In.Byte();
        if (E.L)
        {
            E.B = In.Byte();
            E.I = In.Word();
            if (E.I)
                E.T = In.Word();
        }
        // The ending entry is kept in the vector too, because the second loop acts on it. No
        // further entries are read after it, even if Count promised more.
        bEnded = !E.L || !E.I;
        Entries.push_back(E);
    }
    if (!In.Ok())
        return false;
    for (const FWireEntry& E : Entries)
    {
        if (!E.L || !E.I)
        {
            // Records written by earlier turns of this loop are wiped as well, and the two update
            // calls below are skipped.
            Store.ClearExtractListData();
            return true;
        }
        ExtractList Record{};
        Record.SlotNo = E.L;
        Record.ObjIdx = E.B;
        Record.ItemID = E.I;
        // The enhancement value does not travel; it is copied from the bag record at that moment.
        const _ZK_ObjType* Bag = BagSlot(E.B);
        Record.WDValue = Bag ? Bag->Value : 0;
        Record.Minutes = E.T;
        // A time of 0 means finished, so an entry with T 30 is stored as running with 30 in
        // Minutes.
        Record.State = E.T == 0 ? ExtractList::STATE_Finished : ExtractList::STATE_Running;
        Store.SetExtractListData(E.L - 1, Record);
    }
    // Reached when no ending entry came. A Count of 0 also arrives here, with the slots left as
    // they were.
    Store.UpdateExtractStrData();
    Store.SetExtractListCDSecZero();
    return true;
}

// Kind 2.
bool CountDownDone(FXqExtractMgr& Store, FPacketReader& In)
{
    const BYTE L = In.Byte();
    const BYTE B = In.Byte();
    if (!In.Ok())
        return false;
    const ExtractList* Entry = SlotOf(Store, L);
    // The bag slot must match as well as the list number, so a message about another item does not
    // finish the one now in the slot.
    if (!Entry || !Entry->ItemID || Entry->ObjIdx != B)
        return true;
    // The record is copied, changed and written back whole, so its item, name and value survive.
    ExtractList Done = *Entry;
    Done.State = ExtractList::STATE_Finished;
    Done.Minutes = 0;
    Store.SetExtractListData(L - 1, Done);
    return true;
}

// Kind 3.
bool Cancelled(FXqExtractMgr& Store, FPacketReader& In)
{
    const BYTE L = In.Byte();
    In.Skip(1 + 2);
    if (!In.Ok())
        return false;
    const ExtractList* Entry = SlotOf(Store, L);
    if (!Entry)
        return true;
    // The name is taken from the slot's record, so the notice has to come before FreeSlot empties
    // it.
    Hud(FString::Printf(TEXT("%s已經取消提煉！"), Entry->Name));
    FreeSlot(Store, L);
    return true;
}

// Kinds 5 and 6: a reason of the table's, else nothing.
bool Refused(FPacketReader& In, std::initializer_list<const char*> Texts)
{
    const BYTE Reason = In.Byte();
    if (!In.Ok())
        return false;
    // Reason 1 picks the first text. 0 or a number past the table shows nothing but still counts
    // as handled.
    if (Reason >= 1 && Reason <= Texts.size())
        Hud(Texts.begin()[Reason - 1]);
    return true;
}

// Kind 7.
bool Collected(FXqExtractMgr& Store, FPacketReader& In)
{
    const BYTE L = In.Byte();
    const WORD I = In.Word();
    In.Skip(2);
    const WORD P = In.Word();
    const BYTE C = In.Byte();
    if (!In.Ok())
        return false;
    // A zero in any of the three numbers drops the message without touching a slot.
    const ExtractList* Entry = L && I && P ? SlotOf(Store, L) : nullptr;
    if (!Entry || Entry->ItemID != I)
        return true;
    // The slot is freed before the product is looked up, so it empties even when the product has
    // no definition or name and no notice appears.
    FreeSlot(Store, L);
    const _ZK_ItemDataType* Product = Definition(P);
    if (Product && Product->Name[0])
        Hud(FString::Printf(TEXT("成功提煉出%s%d個"), *DefinitionName(*Product), C));
    return true;
}

enum class EExtractKind : BYTE
{
    WholeList = 1,
    CountDownDone = 2,
    Cancelled = 3,
    CancelFailed = 4,
    PutRefused = 5,
    CollectRefused = 6,
    Collected = 7,
};

bool Run(FPacketReader& In)
{
    FXqExtractMgr* Store = ZkGame::Extract();
    const BYTE Kind = In.Byte();
    if (!In.Ok())
        return false;
    // Without these managers the message is dropped with its remaining bytes unread. True is still
    // returned, as false stands for a message that was too short.
    if (!Store || !ZkGame::Items() || !ZkGame::MyRoleData())
        return true;
    switch (static_cast<EExtractKind>(Kind))
    {
    case EExtractKind::WholeList:
        return WholeList(*Store, In);
    case EExtractKind::CountDownDone:
        return CountDownDone(*Store, In);
    case EExtractKind::Cancelled:
        return Cancelled(*Store, In);
    case EExtractKind::CancelFailed:
        Hud("取消提煉失敗");
        return true;
    case EExtractKind::PutRefused:
        // The position of a text is its reason code: 1 is the first and 4 the last, so the order
        // must not change.
        return Refused(In, {"提煉空間已滿", "物品狀態不符", "物品正在提煉中", "物品種類不符"});
    case EExtractKind::CollectRefused:
        return Refused(In, {"物品狀態不符", "倒數時間未結束", "身上空間不足"});
    case EExtractKind::Collected:
        return Collected(*Store, In);
    default:
        return true;
    }
}
} // namespace

bool ZkRcvExtractStore(FZkGameMgr&, FPacketReader& In)
{
    guard(FZKNetRcv::RCV151_19_GetExtractStoreItem);
    return Run(In);
    unguard;
}
