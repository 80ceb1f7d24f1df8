// The miscellaneous family's account services and interface values: the
// prison time left, the closed-beta gift, the bonus exchange list, the
// small-map flag and two bytes the pages read, the weapon-point item, the
// gift count-down, the experience store and the shop flags.
#include "data/PacketReader.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/RoleDataRecord.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/FWTreasureMgr.h"
#include "net/NetRcvOtherMiscParts.h"
#include "net/NetRcvShow.h"
#include "ui/AccountServiceCodes.h"
#include "ui/BagAccess.h"
#include "ui/FZkGUIDataMgr.h"
#include "ui/PageParts.h"

#include <cstring>

namespace ZkOtherMiscRcv
{
namespace
{
// Handles account and interface messages that share one pattern: read the fields, return false if
// the reader is not Ok, and only then change anything, so a short message leaves the old state
// whole. Values go to the game manager, the GUI data model or the treasure manager, and where a
// page shows them it is opened or updated after the write. A missing target object is no error:
// the handler skips that part and still returns true.
const TCHAR SmallMapPage[] = TEXT("ZKGUI.ZK_NewSmallMap");
const TCHAR ExpSavePage[] = TEXT("ZKGUI.VORN_ExpSave");
const TCHAR AddPointPage[] = TEXT("ZKGUI.XQ_AddWDPoint");
// Sizes the local ID array, and through sizeof(IDs) also the copy into BonusItemList, which must
// hold at least 20 words.
const INT BonusItems = 20;
// Index of the wrong-password text in BetaGiftTexts; the two must move together.
const BYTE PrizeRetryResult = 3;
// Exclusive end: values 0 to 4 are passed on, 5 and above are ignored.
const INT CanTakeGiftEnd = 5;
// A mask, not a bit number: 2 selects the second lowest bit.
const BYTE ShopBit = 2;

// Indexed by the result byte, so the order is fixed by the message. The number of texts also sets
// where the gold results begin.
const char* const BetaGiftTexts[] = {
    "恭喜您成功獲得封測畢業禮物!",
    "此帳號不具有領取畢業禮物的資格!",
    "此帳號已領取過封測畢業禮物。",
    "領取封測畢業禮物，輸入密碼錯誤。",
    "【Vorn至尊戒】與【至尊無敵戒】已放置於商城置物櫃中",
};
// Results 5 to 7: the gold put in the account.
const INT BetaGiftGold[] = {3000, 2000, 1000};

// The first bag slot of the item that may take another weapon point.
INT AddPointSlot(WORD ItemID, INT Limit)
{
    const _ZK_RoleObjType* Bag = ZkBag::Bag();
    if (!Bag)
        return -1;
    for (INT i = 0; i < ZkBag::Capacity(*Bag); i++)
    {
        const _ZK_ObjType& Slot = Bag->Items[i];
        // The limit is exclusive: with a limit of 10, a value of 9 still matches and 10 does not.
        if (Slot.ItemID == ItemID && Slot.State == 0 && INT(Slot.Value) < Limit)
            return i;
    }
    return -1;
}
} // namespace

// The minutes of prison left, kept in seconds.
bool PrisonTime(FZkGameMgr& Mgr, FPacketReader& In)
{
    const WORD Minutes = In.Word();
    if (!In.Ok())
        return false;
    // 30 minutes become 1800 seconds; the largest word, 65535, gives 3932100, which a FLOAT still
    // holds exactly.
    Mgr.SetRestImprisonedTime(static_cast<FLOAT>(Minutes) * 60.f);
    return true;
}

bool BetaGift(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Result = In.Byte();
    if (!In.Ok())
        return false;
    // Results 0 to 4 pick a text and 5 to 7 an amount: result 6 gives index 6 - 5 = 1, so 2000.
    // From 8 on no message is shown, but the page is still closed.
    const INT Texts = INT(std::size(BetaGiftTexts));
    if (Result < Texts)
        ZkUi::HudMsg(ZkRcvShow::Yellow, 3.f, appBig5ToString(BetaGiftTexts[Result]));
    else if (Result < Texts + INT(std::size(BetaGiftGold)))
        ZkUi::HudMsg(ZkRcvShow::Yellow, 3.f,
                     FString::Printf(*appBig5ToString("%d大洋已存入帳戶中"), BetaGiftGold[Result - Texts]));
    // A wrong password leaves the page open; every other result closes it.
    if (Result != PrizeRetryResult)
        ZkRcvShow::ClosePage(TEXT("ZKGUI.XQ_RCVPrize"));
    return true;
}

// The list holds 20 IDs: the message's further IDs are read past.
bool BonusList(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Count = In.Byte();
    const INT Kept = Count < BonusItems ? Count : BonusItems;
    WORD IDs[BonusItems]{};
    for (INT i = 0; i < Kept; i++)
        IDs[i] = In.Word();
    // With a count of 25, 20 IDs are kept and 2 * 5 = 10 bytes skipped. The skip comes before the
    // Ok check so that the check covers the whole list.
    In.Skip(2 * (Count - Kept));
    if (!In.Ok())
        return false;
    if (FZkGUIDataMgr* Data = ZkGame::Ui())
    {
        Data->BonusItemNum = static_cast<BYTE>(Kept);
        // Copies the full array, not just the kept IDs: the zeros behind them overwrite what a
        // longer earlier list left.
        std::memcpy(Data->BonusItemList, IDs, sizeof(IDs));
    }
    // The page takes the player's own karma as its parameter, so without role data it stays closed
    // although the list has been stored.
    if (const _ZK_RoleDataType* Own = ZkGame::MyRoleData())
        ZkRcvShow::OpenPage(TEXT("ZKGUI.ZK_BonusChange"),
                            FString::Printf(TEXT("%d"), INT(Own->Attrib.Karma)));
    return true;
}

bool SmallMapFlag(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Flag = In.Byte();
    if (!In.Ok())
        return false;
    // Any non-zero byte is stored as 1.
    if (ZkGame::Ui())
        ZkGame::Ui()->bSmallMapFlag = Flag ? 1 : 0;
    ZkRcvShow::UpdatePage(SmallMapPage, ZkSmallMapPage::Flags);
    return true;
}

bool GameMgrByte(FZkGameMgr& Mgr, FPacketReader& In)
{
    const BYTE Value = In.Byte();
    if (!In.Ok())
        return false;
    // Stored as it came; no page is told of the change.
    Mgr.MiscGameByte = Value;
    return true;
}

bool UIByte(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Value = In.Byte();
    if (!In.Ok())
        return false;
    if (ZkGame::Ui())
        ZkGame::Ui()->MiscUIByte = Value;
    return true;
}

bool WeaponPointItem(FZkGameMgr&, FPacketReader& In)
{
    const WORD ItemID = In.Word();
    if (!In.Ok())
        return false;
    FZkGUIDataMgr* Data = ZkGame::Ui();
    // An unknown item ends here too, before AddPointWord is touched.
    if (!ZkBag::Item(ItemID) || !Data)
        return true;
    // Cleared before the search, so it is zero even when no slot is found.
    Data->AddPointWord = 0;
    const INT Slot = AddPointSlot(ItemID, Data->AddPointLimit);
    // The slot travels inside the part number: slot 4 is sent as NextSlotBase + 4.
    if (Slot >= 0)
        ZkRcvShow::UpdatePage(AddPointPage, ZkAddPointPage::NextSlotBase + Slot);
    return true;
}

bool GiftCountDown(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Form = In.Byte();
    // The payload's length depends on the form: GiftMinutes has a byte, GiftCanTake a byte and a
    // word, GiftTaken only a word, and other forms nothing more. The byte must be read before the
    // word.
    const BYTE Value =
        Form == ZkAccountCode::GiftMinutes || Form == ZkAccountCode::GiftCanTake ? In.Byte() : 0;
    // The word is not used, but reading it lets the Ok check cover it.
    if (Form == ZkAccountCode::GiftCanTake || Form == ZkAccountCode::GiftTaken)
        (void)In.Word();
    if (!In.Ok())
        return false;
    FZkGUIDataMgr* Data = ZkGame::Ui();
    if (!Data)
        return true;
    if (Form == ZkAccountCode::GiftMinutes)
    {
        Data->RefreshTakeGiftNum();
        Data->UpDateGetCountDownGiftTime(WORD(Value));
    }
    else if (Form == ZkAccountCode::GiftCanTake && Value < CanTakeGiftEnd)
        Data->SetCanTakeGiftNum(Value);
    else if (Form == ZkAccountCode::GiftTaken)
    {
        Data->RefreshTakeGiftNum();
        Data->UpDateGetCountDownGiftTakeNum();
    }
    return true;
}

bool ExpStoreState(FZkGameMgr&, FPacketReader& In)
{
    const BYTE State = In.Byte();
    if (!In.Ok())
        return false;
    // A state without a text here, such as ExpStoreOn, changes the flag silently.
    const char* Text = State == ZkAccountCode::ExpStoreNoDays || State == ZkAccountCode::ExpStoreNoDaysB
                           ? "儲存經驗值無使用天數"
                       : State == ZkAccountCode::ExpStoreUnusable ? "目前狀態無法使用儲存經驗值"
                       : State == ZkAccountCode::ExpStoreStarted ? "儲存經驗值啟用，冷卻時間80秒"
                       : State == ZkAccountCode::ExpStoreStopped ? "儲存經驗值停止，冷卻時間80秒"
                                                                 : nullptr;
    if (Text)
        ZkUi::RedHud(appBig5ToString(Text));
    // Only these two states set the flag; all others clear it, including those that merely report
    // that the store cannot be used.
    if (ZkGame::Ui())
        ZkGame::Ui()->bExpStoreOn =
            State == ZkAccountCode::ExpStoreOn || State == ZkAccountCode::ExpStoreStarted ? 1 : 0;
    ZkRcvShow::UpdatePage(ExpSavePage, 0);
    return true;
}

bool ExpStoreTaken(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Result = In.Byte();
    if (!In.Ok())
        return false;
    // Only tells the outcome: no stored value changes, and other results show nothing.
    if (Result == ZkAccountCode::ExpTaken)
        ZkUi::RedHud("提領經驗值成功");
    else if (Result == ZkAccountCode::ExpNotTaken)
        ZkUi::RedHud("目前無法提領經驗值");
    return true;
}

bool ExpStoreBought(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Result = In.Byte();
    if (!In.Ok())
        return false;
    // Both ends of the success range are included.
    if (Result >= ZkAccountCode::ExpDaysBoughtFirst && Result <= ZkAccountCode::ExpDaysBoughtLast)
        ZkUi::RedHud("購買儲存經驗值天數成功");
    else if (Result == ZkAccountCode::ExpDaysNotBought)
        ZkUi::RedHud("購買儲存經驗值天數失敗");
    return true;
}

bool ExpStoreData(FZkGameMgr&, FPacketReader& In)
{
    BYTE Bytes[8]{};
    In.Bytes(Bytes, sizeof(Bytes), sizeof(Bytes));
    if (!In.Ok())
        return false;
    if (ZkGame::Ui())
        std::memcpy(ZkGame::Ui()->ExpStoreData, Bytes, sizeof(Bytes));
    ZkRcvShow::UpdatePage(ExpSavePage, 0);
    return true;
}

bool ShopFlags(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Flags = In.Byte();
    if (!In.Ok())
        return false;
    FWTreasureMgr* Shop = ZkGame::Treasure();
    if (!Shop)
        return true;
    // The pages are refreshed only when the byte differs from the last one, and after it is
    // stored.
    if (Flags != Shop->ShopFlags)
    {
        Shop->ShopFlags = Flags;
        ZkRcvShow::UpdatePage(TEXT("ZKGUI.ZK_MainMenu"), ZkMainMenuPage::Shop);
        ZkRcvShow::UpdatePage(TEXT("ZKGUI.JQ_Treasure"), ZkTreasurePage::ShopFlags);
    }
    // Bit is 0 or 2, never 1, and ShopFlagBit1 keeps that same form; storing 1 instead would look
    // like a change at every message.
    const BYTE Bit = Flags & ShopBit;
    // Compared apart from the whole byte: going from 2 to 3 refreshes the menu and shop pages but
    // not this one, while 2 to 0 refreshes all three.
    if (Bit != Shop->ShopFlagBit1)
    {
        Shop->ShopFlagBit1 = Bit;
        ZkRcvShow::UpdatePage(AddPointPage, Bit ? ZkAddPointPage::ShopBitOn : ZkAddPointPage::ShopBitOff);
    }
    return true;
}
} // namespace ZkOtherMiscRcv
