// The bank's messages (trade family sub 2): the server keeps the bank and
// sends its full lists as the bank opens, then every move of money and
// items; the client keeps its copy in the game manager's bank record and
// refreshes the bank and bag pages. The role bank has 40 slots, the rented
// bank 160, of which the counters of item kinds 1 to 4 open five each.
// Slot numbers come from the server: a slot outside its area is never
// written, and a list whose records the payload does not hold is dropped
// whole.
#include "data/ZKNetRcv.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/ZkGame.h"
#include "net/NetRcvShow.h"
#include "game/manager/GameMgrRecords.h"
#include "items/FZkItemMgr.h"
#include "items/ItemCodes.h"
#include "items/ItemDataType.h"
#include "items/TradeResultCodes.h"
#include "net/NetRcvFamily.h"
#include "net/NetRcvTradeBankParts.h"
#include "roles/player/FZkPlayer.h"
#include "society/guide/XQ_RookieGuideMgr.h"
#include "ui/FZkGUIDataMgr.h"

#include <algorithm>
#include <cstring>

namespace ZkBankRcv
{
const TCHAR* const BankPage = TEXT("ZKGUI.XQ_Bank");
} // namespace ZkBankRcv

namespace
{
using namespace ZkBankRcv;

enum class EBankAction : BYTE
{
    RentedList = 1,
    Result = 2,
    Deposited = 3,
    Withdrawn = 4,
    RentedPutIn = 5,
    RentedTakenOut = 6,
    AskPassword = 7,
    RentedSwitch = 12,
    RentedPutInAgain = 13,
    RoleList = 14,
    RolePutIn = 15,
    RoleTakenOut = 16,
    RoleSwitch = 17,
};

const TCHAR* const ItemPage = TEXT("ZKGUI.XQ_Item");
const TCHAR* const LoginPage = TEXT("ZKGUI.XQ_Bank_Login");
const INT BankMenu = 3;
// The rented slots that each counter of item kinds 1 to 4 opens.
const INT SlotsPerCounter = 5;
// A listed slot as it travels: its 1-based slot, then its record.
const INT ListedSlotBytes = 1 + sizeof(_ZK_ObjType);

// The parts of the bank and bag pages these messages refresh.
enum : INT
{
    BANKPAGE_Items = 0,
    BANKPAGE_Money = 9,
    ITEMPAGE_Slots = 2,
    ITEMPAGE_Money = 3,
};

// One item area of the bank: its slots and the server's count of its items.
struct FBankArea
{
    _ZK_ObjType* Slots;
    INT Size;
    WORD& ItemCount;
};

FBankArea RentedArea(_ZK_BankType& Bank)
{
    return {Bank.RentedBank, _ZK_BankType::RENTED_SLOTS, Bank.RentedItemCount};
}

FBankArea RoleArea(_ZK_BankType& Bank)
{
    return {Bank.RoleBank, _ZK_BankType::ROLE_SLOTS, Bank.RoleItemCount};
}

bool BankReady(const FZkGameMgr&)
{
    return ZkGame::MyBankData() && ZkGame::Ui();
}

void UpdateBank(INT Mode)
{
    if (GGUIController)
        GGUIController->ZKGUI_UpDateBank(ZkGame::MyBankData(), Mode);
}

using ZkRcvShow::UpdatePage;

// What every move of money or items refreshes: the bank's records (while
// the player gathers, an item put in redraws them as the package's bank
// refresh bit asks), the bank page and the bag page.
void Refresh(FZkGameMgr&, EBankAction Action)
{
    if (!GGUIController)
        return;
    const FZkPlayer* Player = ZkGame::MyPlayer();
    const bool bWhileCollecting = Action == EBankAction::RentedPutIn &&
                                  !(GGUIController->ScriptFlags & UBaseGUIController::SCRIPT_BankRefresh) &&
                                  Player && Player->IsCollecting();
    UpdateBank(bWhileCollecting ? BANK_WhileCollecting : BANK_Items);
    const bool bMoney = Action == EBankAction::Deposited || Action == EBankAction::Withdrawn;
    UpdatePage(BankPage, bMoney ? BANKPAGE_Money : BANKPAGE_Items);
    UpdatePage(ItemPage, ITEMPAGE_Slots);
}

// --- The full lists.

// Whether the payload holds Count listed slots after the reader; a list it
// cuts short fails the reader before anything is applied.
bool FitsListed(FPacketReader& In, INT Count)
{
    if (In.Ok() && In.Remaining() < Count * ListedSlotBytes)
        In.Fail();
    return In.Ok();
}

// Count listed slots into the area; a slot outside it is passed over.
void ReadListed(FPacketReader& In, INT Count, const FBankArea& Area)
{
    for (INT i = 0; i < Count; i++)
    {
        const BYTE Slot = In.Byte();
        _ZK_ObjType Record;
        In.Bytes(&Record, sizeof(Record), sizeof(Record));
        if (Slot >= 1 && Slot <= Area.Size)
            Area.Slots[Slot - 1] = Record;
    }
}

INT OpenRentedSlots(const FZkGUIDataMgr& GUI)
{
    INT Counters = 0;
    for (BYTE Kind = ZkBankResult::FirstRentKind; Kind <= ZkBankResult::LastRentKind; Kind++)
        Counters += std::max(GUI.GetItemSpent(Kind), 0);
    return std::min(SlotsPerCounter * Counters, INT(_ZK_BankType::RENTED_SLOTS));
}

bool RCV_Bank_RentedList(FZkGameMgr& Mgr, FPacketReader& In)
{
    const DWORD Money = In.Dword();
    const WORD Count = In.Word();
    const BYTE Area = In.Byte();
    if (!FitsListed(In, Count))
        return false;
    _ZK_BankType& Bank = *ZkGame::MyBankData();
    Bank.Money = Money;
    Bank.RentedItemCount = Count;
    Bank.RentedArea = Area;
    Bank.OpenRentedSlots = WORD(OpenRentedSlots(*ZkGame::Ui()));
    std::memset(Bank.RentedBank, 0, sizeof(Bank.RentedBank));
    UpdateBank(BANK_RentedList);
    ReadListed(In, Count, RentedArea(Bank));
    // Slots above the open ones keep their flags.
    std::fill_n(Bank.RentedOpen, Bank.OpenRentedSlots, BYTE(1));
    Refresh(Mgr, EBankAction::RentedList);
    return true;
}

bool RCV_Bank_RoleList(FZkGameMgr& Mgr, FPacketReader& In)
{
    const WORD Count = In.Word();
    if (!FitsListed(In, Count))
        return false;
    _ZK_BankType& Bank = *ZkGame::MyBankData();
    Bank.RoleItemCount = WORD(std::min<INT>(Count, _ZK_BankType::ROLE_SLOTS));
    std::memset(Bank.RoleBank, 0, sizeof(Bank.RoleBank));
    UpdateBank(BANK_RoleList);
    ReadListed(In, Count, RoleArea(Bank));
    // The role bank's list is what opens the bank.
    ZkGame::Ui()->OpenMenu(BankMenu);
    if (GGUIController && !ZkUi::PageOpen(BankPage))
        ZkUi::OpenMenu(FString(BankPage), FString(), FString());
    UpdatePage(BankPage, BANKPAGE_Money);
    Refresh(Mgr, EBankAction::RoleList);
    return true;
}

// --- Money.

// Unsigned 32-bit arithmetic, as the server counts: it vouches for the
// amounts.
bool MoveMoney(FZkGameMgr& Mgr, FPacketReader& In, EBankAction Action)
{
    const DWORD Amount = In.Dword();
    if (!In.Ok())
        return false;
    _ZK_RoleDataType* Role = ZkGame::MyRoleData();
    if (!Role)
        return true;
    _ZK_BankType& Bank = *ZkGame::MyBankData();
    DWORD Carried = DWORD(Role->Attrib.Money);
    if (Action == EBankAction::Deposited)
    {
        Carried -= Amount;
        Bank.Money += Amount;
    }
    else
    {
        Carried += Amount;
        Bank.Money -= Amount;
    }
    Role->Attrib.Money = INT(Carried);
    if (GGUIController)
    {
        GGUIController->ZKGUI_UpDateMoney(Carried);
        UpdatePage(ItemPage, ITEMPAGE_Money);
    }
    if (ZkGame::Guide())
        ZkGame::Guide()->TriggerLesson(XQ_RookieGuideMgr::ERGC_Money);
    Refresh(Mgr, Action);
    return true;
}

template <EBankAction Action> bool RCV_Bank_Money(FZkGameMgr& Mgr, FPacketReader& In)
{
    return MoveMoney(Mgr, In, Action);
}

// --- Items put in and taken out.

bool IsRented(EBankAction Action)
{
    return Action == EBankAction::RentedPutIn || Action == EBankAction::RentedTakenOut ||
           Action == EBankAction::RentedPutInAgain || Action == EBankAction::RentedSwitch;
}

// A missing definition counts as not stackable.
bool Stackable(WORD ItemID)
{
    const _ZK_ItemDataType* Item = ZkGame::Items() ? ZkGame::Items()->GetItemData(ItemID) : nullptr;
    return Item && Item->StackMode != ZkStackMode::Single;
}

struct FSlotMove
{
    INT Slot; // 1-based
    WORD ItemID;
    WORD Count;
};

// The item takes the marks of the one the bag page held (its durability,
// value, inlays, effects and lock mark and, but for the second form, its
// time lock); the server sends only its ID and count.
void PutIn(_ZK_ObjType& Slot, const FSlotMove& Move, bool bTimeLock)
{
    const _ZK_ObjType& Held = ZkGame::Ui()->HeldItem;
    Slot.Durability = Held.Durability;
    Slot.MaxDurability = Held.MaxDurability;
    Slot.Value = Held.Value;
    std::memcpy(Slot.InlayEff, Held.InlayEff, sizeof(Slot.InlayEff));
    std::memcpy(Slot.Effect, Held.Effect, sizeof(Slot.Effect));
    Slot.State = Held.State;
    if (bTimeLock)
        Slot.TimeLock = Held.TimeLock;
    Slot.ItemID = Move.ItemID;
    if (Stackable(Move.ItemID))
        Slot.Quantity += Move.Count;
    else
        Slot.Quantity = 0;
}

void TakeOut(_ZK_ObjType& Slot, WORD& ItemCount, const FSlotMove& Move)
{
    // Taking as many units as the slot holds, or more, empties it (the
    // count does not wrap round).
    if (Stackable(Move.ItemID) && Slot.Quantity > Move.Count)
        Slot.Quantity -= Move.Count;
    else
        Slot.Quantity = 0;
    if (Slot.Quantity)
    {
        Slot.ItemID = Move.ItemID;
        return;
    }
    Slot.ItemID = 0;
    if (ItemCount > 0)
        ItemCount--;
}

// The rented bank's moves carry a 16-bit slot, the role bank's a byte.
bool MoveItem(FZkGameMgr& Mgr, FPacketReader& In, EBankAction Action)
{
    const bool bRented = IsRented(Action);
    FSlotMove Move;
    Move.Slot = bRented ? In.Word() : In.Byte();
    Move.ItemID = In.Word();
    Move.Count = In.Word();
    if (!In.Ok())
        return false;
    _ZK_BankType& Bank = *ZkGame::MyBankData();
    const FBankArea Area = bRented ? RentedArea(Bank) : RoleArea(Bank);
    if (Move.Slot < 1 || Move.Slot > Area.Size)
        return true;
    _ZK_ObjType& Slot = Area.Slots[Move.Slot - 1];
    if (Action == EBankAction::RentedTakenOut || Action == EBankAction::RoleTakenOut)
        TakeOut(Slot, Area.ItemCount, Move);
    else
        PutIn(Slot, Move, Action != EBankAction::RentedPutInAgain);
    Refresh(Mgr, Action);
    return true;
}

template <EBankAction Action> bool RCV_Bank_Item(FZkGameMgr& Mgr, FPacketReader& In)
{
    return MoveItem(Mgr, In, Action);
}

// Two slots that changed places: each slot receives its record. The rented
// bank switches only among its open slots.
bool SwitchSlots(FZkGameMgr& Mgr, FPacketReader& In, EBankAction Action)
{
    const BYTE SlotA = In.Byte();
    _ZK_ObjType RecordA;
    In.Bytes(&RecordA, sizeof(RecordA), sizeof(RecordA));
    const BYTE SlotB = In.Byte();
    _ZK_ObjType RecordB;
    In.Bytes(&RecordB, sizeof(RecordB), sizeof(RecordB));
    if (!In.Ok())
        return false;
    _ZK_BankType& Bank = *ZkGame::MyBankData();
    const bool bRented = IsRented(Action);
    const FBankArea Area = bRented ? RentedArea(Bank) : RoleArea(Bank);
    const INT Last = bRented ? std::min<INT>(Bank.OpenRentedSlots, Area.Size) : Area.Size;
    const TCHAR* const Which = bRented ? TEXT("Bank") : TEXT("Role Bank");
    if (SlotA >= 1 && SlotA <= Last)
        Area.Slots[SlotA - 1] = RecordA;
    else
        GNull->Logf(TEXT("%s Switch Item Fail! SourceIndex out of range!"), Which);
    if (SlotB >= 1 && SlotB <= Last)
        Area.Slots[SlotB - 1] = RecordB;
    else
        GNull->Logf(TEXT("%s Switch Item Fail! DirectIndex out of range!"), Which);
    Refresh(Mgr, Action);
    return true;
}

template <EBankAction Action> bool RCV_Bank_Switch(FZkGameMgr& Mgr, FPacketReader& In)
{
    return SwitchSlots(Mgr, In, Action);
}

// The bank asks for its password.
bool RCV_Bank_AskPassword(FZkGameMgr&, FPacketReader& In)
{
    (void)In.Byte();
    if (!In.Ok())
        return false;
    ZkUi::OpenMenu(FString(LoginPage), FString(), FString());
    return true;
}

const FZkRcvCase BankCases[] = {
    {EBankAction::RentedList, &RCV_Bank_RentedList},
    {EBankAction::Result, &ZkBankRcv::Result},
    {EBankAction::Deposited, &RCV_Bank_Money<EBankAction::Deposited>},
    {EBankAction::Withdrawn, &RCV_Bank_Money<EBankAction::Withdrawn>},
    {EBankAction::RentedPutIn, &RCV_Bank_Item<EBankAction::RentedPutIn>},
    {EBankAction::RentedTakenOut, &RCV_Bank_Item<EBankAction::RentedTakenOut>},
    {EBankAction::AskPassword, &RCV_Bank_AskPassword},
    {EBankAction::RentedSwitch, &RCV_Bank_Switch<EBankAction::RentedSwitch>},
    {EBankAction::RentedPutInAgain, &RCV_Bank_Item<EBankAction::RentedPutInAgain>},
    {EBankAction::RoleList, &RCV_Bank_RoleList},
    {EBankAction::RolePutIn, &RCV_Bank_Item<EBankAction::RolePutIn>},
    {EBankAction::RoleTakenOut, &RCV_Bank_Item<EBankAction::RoleTakenOut>},
    {EBankAction::RoleSwitch, &RCV_Bank_Switch<EBankAction::RoleSwitch>},
};
const FZkRcvFamily BankFamily{TEXT("FZKNetRcv::RCV_Trade_Bank"), BankCases, &BankReady, 0};
} // namespace

void FZKNetRcv::RCV_Trade_Bank(FSMessagePacket& Packet)
{
    ZkRcvDispatch(BankFamily, Packet);
}
