// The slot machines' messages: the server reports coins, stakes, the prize
// dish, draws and notices; the handlers store them in the slot-machine
// manager and refresh the machine's page. Each message is a form byte and
// that form's fields; a form without its fields is dropped.
#include "net/NetRcvSlotMachine.h"

#include "data/PacketReader.h"
#include "data/ZKNetRcv.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "net/NetRcvShow.h"
#include "society/games/CZkSlotMgr.h"

namespace
{
const TCHAR* const SlotPage = TEXT("ZKGUI.JQ_SlotMachine");
const TCHAR* const SimplePage = TEXT("ZKGUI.UI_SimpleSlotMachine");
const TCHAR* const MainMenu = TEXT("ZKGUI.ZK_MainMenu");
const FColor Warning(255, 64, 64, 255);
const FColor Success(255, 255, 64, 255);
const FLOAT NoticeSeconds = 3.f;

// The slot page's parts.
enum : INT
{
    PageDish = 1,
    PageCoins = 4,
    PageCoinCount = 6,
    PageChangeDish = 16,
    PageStakes = 24,
    PageDraw = 214,
    PageRolling = 256,
    PageDoubleRate = 512,
    MainMenuDoubleRate = 312,
};
// The simple page's parts.
enum : INT
{
    SimpleDish = 1,
    SimpleRoll = 64,
    SimpleSelection = 128,
};

// One form of a machine's messages and what it does with its fields.
struct FSlotForm
{
    BYTE Form;
    bool (*Run)(CZkSlotMgr& Slot, FPacketReader& In);
};

bool RunForm(std::span<const FSlotForm> Forms, FZkGameMgr&, FPacketReader& In)
{
    if (!ZkGame::Slots())
        return true;
    const BYTE Form = In.Byte();
    if (!In.Ok())
        return false;
    for (const FSlotForm& F : Forms)
        if (F.Form == Form)
            return F.Run(*ZkGame::Slots(), In);
    return true;
}

// The twenty prizes of a dish: always 80 bytes on the wire.
bool ReadDish(FPacketReader& In, FZkSlotItemList& List)
{
    BYTE Wire[FZkSlotItemList::ITEMS][sizeof(FZkSlotTrophy)];
    In.Bytes(Wire, sizeof(Wire), sizeof(Wire));
    if (!In.Ok())
        return false;
    List.Clear();
    for (INT i = 0; i < FZkSlotItemList::ITEMS; i++)
        List.SetItem(i, Wire[i]);
    return true;
}

// Whether the dish may be changed: a full dish clears the changes, else one.
void SetDishChange(CZkSlotMgr& Slot, BYTE DishFull)
{
    if (DishFull)
        Slot.ClearChangeDish();
    else
        Slot.SetChangeDish(1);
}

// --- The full machine.

bool Open(CZkSlotMgr& Slot, FPacketReader& In)
{
    const DWORD Coins = In.Dword();
    const BYTE Inserted = In.Byte();
    const BYTE Stakes = In.Byte();
    const BYTE DishFull = In.Byte();
    if (!In.Ok())
        return false;
    Slot.SetChangeDishKind(1);
    Slot.SetSuperSlot(false);
    Slot.SetCoins(Coins);
    Slot.SetInsertCoins(Inserted);
    Slot.SetStakes(Stakes);
    SetDishChange(Slot, DishFull);
    ZkRcvShow::OpenPage(SlotPage, TEXT("1"), TEXT("1"));
    return true;
}

bool Dish(CZkSlotMgr& Slot, FPacketReader& In)
{
    if (!ReadDish(In, Slot.DishItems))
        return false;
    ZkRcvShow::UpdatePage(SlotPage, PageDish);
    if (Slot.GetAutoRollState())
        Slot.SetAutoCDType(CZkSlotMgr::AUTOCD_LastRoll);
    return true;
}

bool Stakes(CZkSlotMgr& Slot, FPacketReader& In)
{
    const BYTE Stake = In.Byte();
    if (!In.Ok())
        return false;
    Slot.SetStakes(Stake);
    if (Slot.GetChangeDishKind() == 2)
        Slot.AddChangeDish();
    ZkRcvShow::UpdatePage(SlotPage, PageStakes);
    return true;
}

enum class ESlotNotice : BYTE
{
    AlreadyChanged = 1,
    LockerFull = 2,
    Exchanged = 3,
    CoinsIn = 4,
    DishChanged = 5,
};

bool Notice(CZkSlotMgr& Slot, FPacketReader& In)
{
    const BYTE Code = In.Byte();
    if (!In.Ok())
        return false;
    switch (static_cast<ESlotNotice>(Code))
    {
    case ESlotNotice::AlreadyChanged:
        ZkUi::HudMsg(Warning, NoticeSeconds, "您已經換過盤");
        Slot.SetChangeDish(1);
        ZkRcvShow::UpdatePage(SlotPage, PageChangeDish);
        break;
    case ESlotNotice::LockerFull:
        ZkUi::HudMsg(Warning, NoticeSeconds, "商城置物櫃空間不足");
        if (Slot.GetAutoRollState())
        {
            ZkRcvShow::UpdatePage(SlotPage, PageRolling);
            ZkRcvShow::UpdatePage(SlotPage, PageCoins);
        }
        break;
    case ESlotNotice::Exchanged:
        ZkUi::HudMsg(Success, NoticeSeconds, "兌換大洋成功");
        break;
    case ESlotNotice::CoinsIn:
        ZkUi::HudMsg(Success, NoticeSeconds, "投入大洋成功");
        Slot.SetInsertCoins(1);
        ZkRcvShow::UpdatePage(SlotPage, PageCoins);
        break;
    case ESlotNotice::DishChanged:
        ZkUi::HudMsg(Success, NoticeSeconds, "換盤成功");
        Slot.SubtractChangeDish();
        ZkRcvShow::UpdatePage(SlotPage, PageChangeDish);
        break;
    default:
        break;
    }
    return true;
}

bool Draw(CZkSlotMgr& Slot, FPacketReader& In)
{
    const BYTE TrophyNo = In.Byte();
    const WORD AwardID = In.Word();
    const DWORD Coins = In.Dword();
    const BYTE Inserted = In.Byte();
    const BYTE Stakes = In.Byte();
    const BYTE DishFull = In.Byte();
    if (!In.Ok())
        return false;
    Slot.SetAwardID(AwardID);
    Slot.SetDrawItemIndex(Slot.GetTrophyIndexByNo(TrophyNo));
    Slot.SetCoins(Coins);
    Slot.SetInsertCoins(Inserted);
    Slot.SetStakes(Stakes);
    SetDishChange(Slot, DishFull);
    ZkRcvShow::UpdatePage(SlotPage, PageDraw);
    if (Slot.GetAutoRollState())
    {
        const bool bRunOver = Slot.GetAutoRollNum() < 1 || Slot.GetBreakAutoRoll() || Coins == 0;
        Slot.SetAutoCDType(bRunOver ? CZkSlotMgr::AUTOCD_Refresh : CZkSlotMgr::AUTOCD_NextRoll);
    }
    return true;
}

bool Coins(CZkSlotMgr& Slot, FPacketReader& In)
{
    const DWORD Count = In.Dword();
    if (!In.Ok())
        return false;
    Slot.SetCoins(Count);
    ZkRcvShow::UpdatePage(SlotPage, PageCoinCount);
    return true;
}

// A day number as the window's date: year, month and day.
_XQ_ServerTime DateOfDay(WORD DayNumber)
{
    INT Year, Month, Week, Day, Hour, Minute, Second, Milli;
    appDateToTime(DayNumber, Year, Month, Week, Day, Hour, Minute, Second, Milli);
    _XQ_ServerTime Date{};
    Date.Year = static_cast<WORD>(Year);
    Date.Month = static_cast<BYTE>(Month);
    Date.Day = static_cast<BYTE>(Day);
    return Date;
}

bool DoubleRate(CZkSlotMgr& Slot, FPacketReader& In)
{
    const BYTE Rate = In.Byte();
    _XQ_ServerTime Start{}, End{};
    if (Rate >= 2)
    {
        const WORD StartDay = In.Word();
        const WORD EndDay = In.Word();
        Start = DateOfDay(StartDay);
        End = DateOfDay(EndDay);
    }
    if (!In.Ok())
        return false;
    Slot.SetDoubleRate(Rate);
    Slot.SetDoubleStartEndTime(Start, End);
    ZkRcvShow::UpdatePage(MainMenu, MainMenuDoubleRate);
    ZkRcvShow::UpdatePage(SlotPage, PageDoubleRate);
    return true;
}

const FSlotForm SlotForms[] = {
    {1, &Open}, {2, &Dish}, {3, &Stakes}, {4, &Notice}, {5, &Draw}, {6, &Coins}, {7, &DoubleRate},
};

// --- The simple machine.

bool SimpleMode(CZkSlotMgr& Slot, FPacketReader& In)
{
    const BYTE Mode = In.Byte();
    if (!In.Ok())
        return false;
    Slot.SimpleMode = Mode;
    return true;
}

bool SimpleRolled(CZkSlotMgr&, FPacketReader&)
{
    if (ZkPageOpen(SimplePage))
        ZkRcvShow::UpdatePage(SimplePage, SimpleRoll);
    return true;
}

bool SimpleDishItems(CZkSlotMgr& Slot, FPacketReader& In)
{
    if (!ReadDish(In, Slot.SimpleItems))
        return false;
    ZkRcvShow::UpdatePage(SimplePage, SimpleDish);
    return true;
}

// The prize the simple machine stopped on; a number no prize has keeps the
// earlier selection.
bool SimpleSelect(CZkSlotMgr& Slot, FPacketReader& In)
{
    const BYTE No = In.Byte();
    const WORD Value = In.Word();
    if (!In.Ok())
        return false;
    if (No >= FZkSlotItemList::ITEMS)
        return true;
    for (INT i = 0; i < FZkSlotItemList::ITEMS; i++)
        if (Slot.SimpleItems.Items[i].No == No)
        {
            Slot.SimpleSelectIndex = static_cast<BYTE>(i);
            break;
        }
    Slot.SimpleValue = Value;
    ZkRcvShow::UpdatePage(SimplePage, SimpleSelection);
    return true;
}

bool SimpleNotice(CZkSlotMgr&, FPacketReader& In)
{
    const BYTE Code = In.Byte();
    if (!In.Ok())
        return false;
    if (Code == 3)
        ZkUi::HudMsg(Success, NoticeSeconds, "換盤成功");
    else if (Code == 4)
        ZkUi::HudMsg(Success, NoticeSeconds, "已達換盤次數上限");
    else if (Code == 5)
        ZkUi::HudMsg(Warning, NoticeSeconds, "背包空間不足");
    return true;
}

const FSlotForm SimpleForms[] = {
    {1, &SimpleMode}, {2, &SimpleRolled}, {3, &SimpleDishItems}, {4, &SimpleSelect}, {5, &SimpleNotice},
};
} // namespace

bool ZkRcvSlotMachine(FZkGameMgr& Mgr, FPacketReader& In)
{
    return RunForm(SlotForms, Mgr, In);
}

bool ZkRcvSimpleSlotMachine(FZkGameMgr& Mgr, FPacketReader& In)
{
    return RunForm(SimpleForms, Mgr, In);
}

void FZKNetRcv::RCV_OtherMisc_SlotMachine(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::RCV_OtherMisc_SlotMachine"), Payload, &ZkRcvSlotMachine);
}

void FZKNetRcv::RCV_OtherMisc_SimpleSlotMachine(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::RCV_OtherMisc_SimpleSlotMachine"), Payload, &ZkRcvSimpleSlotMachine);
}
