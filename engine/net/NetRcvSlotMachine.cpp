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
#include "society/games/SlotMachineCodes.h"

namespace
{
const TCHAR* const SlotPage = TEXT("ZKGUI.JQ_SlotMachine");
const TCHAR* const SimplePage = TEXT("ZKGUI.UI_SimpleSlotMachine");
const TCHAR* const MainMenu = TEXT("ZKGUI.ZK_MainMenu");
const FColor Warning(255, 64, 64, 255);
const FColor Success(255, 255, 64, 255);
const FLOAT NoticeSeconds = 3.f;

// One form of a machine's messages and what it does with its fields.
struct FSlotForm
{
    using FRun = bool (*)(CZkSlotMgr& Slot, FPacketReader& In);
    // A form of either machine (ZkSlotCode::EForm, ZkSlotCode::ESimpleForm).
    template <class EKind>
    constexpr FSlotForm(EKind Kind, FRun InRun) : Form(static_cast<BYTE>(Kind)), Run(InRun)
    {
    }
    // The form byte as it arrives; the constructor casts either enum to it, so one table type
    // serves both machines.
    BYTE Form;
    // Reads the form's own fields and returns false when they do not fit. Handlers check the
    // reader before they store anything, so a short message leaves the manager as it was.
    FRun Run;
};

// Both machines go through here with their own table: the first entry whose form equals the
// leading byte handles the rest of the message. A form no entry has returns true, so it is ignored
// rather than reported as malformed.
bool RunForm(std::span<const FSlotForm> Forms, FZkGameMgr&, FPacketReader& In)
{
    // Without a manager the message counts as handled and stays unread. This check is also what
    // lets every handler take the manager by reference.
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
    // Twenty prizes in 80 bytes make 4 bytes each, so prize 3 starts at byte 12. The size of
    // FZkSlotTrophy is therefore part of the message format.
    BYTE Wire[FZkSlotItemList::ITEMS][sizeof(FZkSlotTrophy)];
    In.Bytes(Wire, sizeof(Wire), sizeof(Wire));
    if (!In.Ok())
        return false;
    // Cleared only once the whole block has been read; a short message keeps the previous dish.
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
    // Stakes reads this kind back to decide whether a stake adds a dish change.
    Slot.SetChangeDishKind(ZkSlotCode::DishKindOpened);
    Slot.SetSuperSlot(false);
    Slot.SetCoins(Coins);
    Slot.SetInsertCoins(Inserted);
    Slot.SetStakes(Stakes);
    SetDishChange(Slot, DishFull);
    // The page opens last, when the manager already holds the coins, stakes and dish change of
    // this message.
    ZkRcvShow::OpenPage(SlotPage, ZkSlotCode::OpenText, ZkSlotCode::OpenText);
    return true;
}

bool Dish(CZkSlotMgr& Slot, FPacketReader& In)
{
    if (!ReadDish(In, Slot.DishItems))
        return false;
    ZkRcvShow::UpdatePage(SlotPage, ZkSlotCode::PageDish);
    // A dish that arrives during an auto roll moves the roll sequence on to its last-roll step;
    // Draw later picks the step that follows.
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
    // Under the per-stake kind every stake message adds one dish change, even when it repeats the
    // stake already set.
    if (Slot.GetChangeDishKind() == ZkSlotCode::DishKindPerStake)
        Slot.AddChangeDish();
    ZkRcvShow::UpdatePage(SlotPage, ZkSlotCode::PageStakes);
    return true;
}

bool Notice(CZkSlotMgr& Slot, FPacketReader& In)
{
    const BYTE Code = In.Byte();
    if (!In.Ok())
        return false;
    // The byte is cast unchecked; a code outside the enum ends in default, which shows nothing and
    // still counts as handled.
    switch (static_cast<ZkSlotCode::ENotice>(Code))
    {
    case ZkSlotCode::ENotice::AlreadyChanged:
        ZkUi::HudMsg(Warning, NoticeSeconds, "您已經換過盤");
        Slot.SetChangeDish(1);
        ZkRcvShow::UpdatePage(SlotPage, ZkSlotCode::PageChangeDish);
        break;
    case ZkSlotCode::ENotice::LockerFull:
        ZkUi::HudMsg(Warning, NoticeSeconds, "商城置物櫃空間不足");
        // Only an auto roll needs its rolling and coins parts refreshed here; the manager's values
        // stay unchanged.
        if (Slot.GetAutoRollState())
        {
            ZkRcvShow::UpdatePage(SlotPage, ZkSlotCode::PageRolling);
            ZkRcvShow::UpdatePage(SlotPage, ZkSlotCode::PageCoins);
        }
        break;
    case ZkSlotCode::ENotice::Exchanged:
        // Text only: this form carries no coin count. Open, Draw and Coins are the forms that
        // store one.
        ZkUi::HudMsg(Success, NoticeSeconds, "兌換大洋成功");
        break;
    case ZkSlotCode::ENotice::CoinsIn:
        ZkUi::HudMsg(Success, NoticeSeconds, "投入大洋成功");
        // The notice has no amount, so the inserted coins are set to 1, not increased.
        Slot.SetInsertCoins(1);
        ZkRcvShow::UpdatePage(SlotPage, ZkSlotCode::PageCoins);
        break;
    case ZkSlotCode::ENotice::DishChanged:
        ZkUi::HudMsg(Success, NoticeSeconds, "換盤成功");
        Slot.SubtractChangeDish();
        ZkRcvShow::UpdatePage(SlotPage, ZkSlotCode::PageChangeDish);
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
    // The message names the prize by its number, while the manager wants its index, hence the
    // lookup.
    Slot.SetDrawItemIndex(Slot.GetTrophyIndexByNo(TrophyNo));
    Slot.SetCoins(Coins);
    Slot.SetInsertCoins(Inserted);
    Slot.SetStakes(Stakes);
    SetDishChange(Slot, DishFull);
    ZkRcvShow::UpdatePage(SlotPage, ZkSlotCode::PageDraw);
    if (Slot.GetAutoRollState())
    {
        // The run ends when no rolls remain, a break was requested or the coins just received are
        // zero. With 3 rolls left, no break and 50 coins the next roll follows; with 0 coins the
        // type becomes AUTOCD_Refresh.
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
    // The count is the new total and replaces the old one; it is not a difference.
    Slot.SetCoins(Count);
    ZkRcvShow::UpdatePage(SlotPage, ZkSlotCode::PageCoinCount);
    return true;
}

// A day number as the window's date: year, month and day.
_XQ_ServerTime DateOfDay(WORD DayNumber)
{
    INT Year, Month, Week, Day, Hour, Minute, Second, Milli;
    // The call fills all eight values, but only year, month and day are kept; the other fields of
    // Date stay zero.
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
    // The two days follow only a rate of 2 or more, making 5 bytes instead of 1. For a rate of 0
    // or 1 the zeroed dates are stored and so clear an earlier window.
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
    // The main menu shows the rate too, so both pages are refreshed.
    ZkRcvShow::UpdatePage(MainMenu, ZkSlotCode::MainMenuDoubleRate);
    ZkRcvShow::UpdatePage(SlotPage, ZkSlotCode::PageDoubleRate);
    return true;
}

// A new form needs an entry here, or RunForm ignores it.
const FSlotForm SlotForms[] = {
    {ZkSlotCode::EForm::Open, &Open},
    {ZkSlotCode::EForm::Dish, &Dish},
    {ZkSlotCode::EForm::Stakes, &Stakes},
    {ZkSlotCode::EForm::Notice, &Notice},
    {ZkSlotCode::EForm::Draw, &Draw},
    {ZkSlotCode::EForm::Coins, &Coins},
    {ZkSlotCode::EForm::DoubleRate, &DoubleRate},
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

// This form has no fields, so there is nothing to check on the reader.
bool SimpleRolled(CZkSlotMgr&, FPacketReader&)
{
    if (ZkPageOpen(SimplePage))
        ZkRcvShow::UpdatePage(SimplePage, ZkSlotCode::SimpleRoll);
    return true;
}

bool SimpleDishItems(CZkSlotMgr& Slot, FPacketReader& In)
{
    // The simple machine has its own list, so its dish does not overwrite the full machine's.
    if (!ReadDish(In, Slot.SimpleItems))
        return false;
    ZkRcvShow::UpdatePage(SimplePage, ZkSlotCode::SimpleDish);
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
    // Numbers run from 0 to 19. A 20 changes neither index nor value and skips the refresh, yet
    // the message counts as handled.
    if (No >= FZkSlotItemList::ITEMS)
        return true;
    for (INT i = 0; i < FZkSlotItemList::ITEMS; i++)
        if (Slot.SimpleItems.Items[i].No == No)
        {
            // Stores the position in the dish, not the number: if the prize at index 3 has number
            // 7, a 7 selects 3.
            Slot.SimpleSelectIndex = static_cast<BYTE>(i);
            break;
        }
    Slot.SimpleValue = Value;
    ZkRcvShow::UpdatePage(SimplePage, ZkSlotCode::SimpleSelection);
    return true;
}

bool SimpleNotice(CZkSlotMgr&, FPacketReader& In)
{
    const BYTE Code = In.Byte();
    if (!In.Ok())
        return false;
    const ZkSlotCode::ESimpleNotice Kind = static_cast<ZkSlotCode::ESimpleNotice>(Code);
    if (Kind == ZkSlotCode::ESimpleNotice::DishChanged)
        ZkUi::HudMsg(Success, NoticeSeconds, "換盤成功");
    else if (Kind == ZkSlotCode::ESimpleNotice::ChangesUsedUp)
        ZkUi::HudMsg(Success, NoticeSeconds, "已達換盤次數上限");
    else if (Kind == ZkSlotCode::ESimpleNotice::BagFull)
        ZkUi::HudMsg(Warning, NoticeSeconds, "背包空間不足");
    return true;
}

// These forms come from their own enum, so the same byte may mean something else than in
// SlotForms; the entry function decides which table applies.
const FSlotForm SimpleForms[] = {
    {ZkSlotCode::ESimpleForm::Mode, &SimpleMode},      {ZkSlotCode::ESimpleForm::Rolled, &SimpleRolled},
    {ZkSlotCode::ESimpleForm::Dish, &SimpleDishItems}, {ZkSlotCode::ESimpleForm::Select, &SimpleSelect},
    {ZkSlotCode::ESimpleForm::Notice, &SimpleNotice},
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
