// The answers to the player's item uses (151/1): why a use failed, a use
// that succeeded with its sound, clocks and texts, and the kinds passed on
// to the mount, teleport-call and martial-art handlers; the other kinds are
// in NetRcvItemNotices.cpp. Also the rename card's result (151/41).
#include "Engine.h"
#include "data/PacketReader.h"
#include "data/ZKNetRcv.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/FZkItemMgr.h"
#include "items/ItemMessageCodes.h"
#include "net/NetRcvFamily.h"
#include "net/NetRcvItemParts.h"
#include "net/NetRcvShow.h"
#include "pets/FTzPetMgr.h"
#include "roles/player/FZkPlayer.h"
#include "ui/FZkGUIDataMgr.h"
#include "ui/PageParts.h"

#include <iterator>

using namespace ZkItemRcv;

namespace
{
// Kinds 3 to 6 go whole to other handlers through UsePassOns; the rest are read through UseCases.
// A new kind needs an entry in one of the two.
enum EUseKind : BYTE
{
    USE_Failed = 1,
    USE_Done = 2,
    USE_Mount = 3,
    USE_ValueItem = 4,
    USE_TranCall = 5,
    USE_WogonState = 6,
    USE_Firework = 8,
    USE_Quest = 10,
    USE_Merit = 12,
    USE_Drugs = 16,
    USE_Revive = 17,
    USE_ExchangeCard = 18,
};

const FLOAT FailSeconds = 3.f;
// These two limits split the failure texts: codes up to 35 appear in the notice colour, 36 to 42
// in yellow. The first also sizes FailTexts, where a missing text would leave a null pointer at
// the end without a compile error.
const INT LastYellowCode = 42;
const INT LastNoticeCode = 35;

// By failure code; codes 0, 20, 31 and 32 show an empty line.
const char* const FailTexts[LastYellowCode + 1] = {
    "",
    "無此物品!",
    "數量不足!",
    "物品使用中!",
    "使用失敗!",
    "無法使用此物品!",
    "延遲時間不足，請稍後再試!",
    "無此角色或角色不在線上!",
    "身上物品空間不足,無法使用!",
    "已超出身上最大武點上限!",
    "注意！空間或負重不足，獲得物品掉落地上!",
    "未開啟寶庫無法使用!",
    "注意！空間或負重不足，獲得物品掉落地上!",
    "已達累計上限 !",
    "金錢不足，無法使用!",
    "金錢上限不足，無法使用!",
    "身上負重不足!",
    "神獸數量已滿!",
    "身上租賃背包數量已滿!",
    "寶庫格數已達上限!",
    "",
    "幫會求救令數量已達上限",
    "尚未加入幫會",
    "身上已有效果!",
    "需先設置重生點才可使用",
    "隊友不同場景不能使用",
    "物品狀態不符，無法置換!",
    "物品類型不符，無法置換!",
    "物品條件不足，無法置換!",
    "效果累計時間已滿!",
    "鑰匙錯誤，開啟寶箱失敗!",
    "",
    "",
    "沒有伴侶，不能使用!",
    "伴侶不在線上!",
    "伴侶在特殊場景內，無法傳送!",
    "今日使用副本重置丹已達上限!",
    "怒氣已滿!",
    "機關已滿!",
    "狀態數量已滿!",
    "線上時間4小時才能再用!",
    "物品使用條件不符!",
    "與置換前設定相同",
};

enum : WORD
{
    PET_FOOD_A = 38140,
    PET_FOOD_B = 38714,
    MS_CLOCK_A = 38245, // time values in milliseconds
    MS_CLOCK_B = 38246,
};
enum : WORD
{
    KIND_Timed = 30,
    KIND_TimedII = 31,
    KIND_Spirit = 78,
    KIND_PetTransfer = 79,
    KIND_TimedCommon = 89,
    KIND_Continuous = 116,
    KIND_Props = 206,
};

// Shows the text of a failure code, then undoes what the failed use had left running. A code above
// 42 has no text but is still accepted.
bool Failed(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Code = In.Byte();
    if (!In.Ok())
        return false;
    if (Code <= LastYellowCode)
    {
        if (Code <= LastNoticeCode)
            Notice(FailTexts[Code]);
        else
            ZkUi::HudMsg(ZkRcvShow::Yellow, FailSeconds, FailTexts[Code]);
    }
    FZkGUIDataMgr* GUIData = ZkGame::Ui();
    if (Code == ZkUseFailure::RoleAway && ZkGame::Items())
        ZkGame::Items()->XQ_SetFWNum(0);
    else if ((Code == ZkUseFailure::NoBagSpace || Code == ZkUseFailure::ContinuousEnded) && GUIData)
        GUIData->ContinuousUseCount = GUIData->ContinuousCardCount = 0;
    else if (Code >= ZkUseFailure::FirstReplaceFault && Code <= ZkUseFailure::LastReplaceFault)
        Refresh(TEXT("ZKGUI.JQ_TransItem"), ZkTransItemPage::Failed);
    return true;
}

// A success of a repeated use lets the next one go while two remain.
void ContinuousUseStep()
{
    FZkGUIDataMgr* GUIData = ZkGame::Ui();
    if (GUIData && GUIData->ContinuousUseCount >= 2)
        GUIData->bContinuousUseReady = 1;
}

// Sub-kinds 1 to 3 pick the text, so 2 tells that the pet gained experience. Any other value shows
// nothing and does not release the next repeated use either.
void SpiritNotice(WORD SubKind)
{
    static const char* const Texts[] = {"靈力等級下降一級", "神獸經驗值上升", "靈力等級提升一級"};
    if (SubKind < 1 || SubKind > std::size(Texts))
        return;
    Chat(Texts[SubKind - 1]);
    ZkUi::HudMsg(ZkRcvShow::Yellow, 5.f, Texts[SubKind - 1]);
    ContinuousUseStep();
}

// Closes the page the transfer was started from, then clears the pending flag and the bag locks so
// that the pet items can be used again. Sub-kinds 2 and 3 share one page. A value outside 1 to 4
// returns early and leaves flag and locks as they are.
void PetTransferDone(WORD SubKind)
{
    static const TCHAR* const Pages[] = {TEXT("ZKGUI.JQ_Pet_Transfer"), TEXT("ZKGUI.JQ_Pet_WugonRemove"),
                                         TEXT("ZKGUI.JQ_Pet_WugonRemove"), TEXT("ZKGUI.JQ_Pet_AttrTransfer")};
    if (SubKind < 1 || SubKind > std::size(Pages))
        return;
    ZkRcvShow::ClosePage(Pages[SubKind - 1]);
    if (ZkGame::Pets())
        ZkGame::Pets()->bPetItemPending = 0;
    ZkUi::RemoveLockItemByEID(ZkBagLockKind::PetTransfer);
}

// The clocks and texts a used item's definition asks for.
void ApplyDefinition(WORD ItemID, const _ZK_ItemDataType& D)
{
    const WORD Kind = D.ItemType, Time = D.LifeSkill, SubKind = D.Effect1;
    FZkGUIDataMgr* GUIData = ZkGame::Ui();
    if (GUIData)
    {
        // A timed item without a time starts no clock. It also matches none of the later branches
        // by its kind, so only the two special ids could still give it one.
        if ((Kind == KIND_Timed || Kind == KIND_TimedCommon) && Time)
        {
            // The pet medicines of both timed kinds share one common cooldown, so using one also
            // holds back the others. The remaining timed items go to SetItemTotalTime.
            const bool bCommon =
                (Kind == KIND_Timed && (SubKind == ZkItemSubKind::SupplementPetMedicineA ||
                                        SubKind == ZkItemSubKind::SupplementPetMedicineB)) ||
                (Kind == KIND_TimedCommon && (SubKind == ZkItemSubKind::SuperiorPetMedicineA ||
                                              SubKind == ZkItemSubKind::SuperiorPetMedicineB));
            if (bCommon)
                GUIData->SetInitialCommonCD(ECCD_PetMedicine, Time);
            else
                GUIData->SetItemTotalTime(Time);
        }
        else if (Kind == KIND_TimedII && Time)
            GUIData->SetItemTotalTimeII(Time);
        else if (ItemID == MS_CLOCK_A || ItemID == MS_CLOCK_B)
        {
            // The division is done on whole numbers before the cast, so parts of a second are
            // lost: 5999 becomes 5 seconds, and 999 becomes 0.
            const FLOAT Seconds = static_cast<FLOAT>(Time / 1000);
            GUIData->AddCDTime(CDStruct{CDTIME_Item, ItemID, 59, Seconds, Seconds});
        }
    }
    // These steps stand outside the test of the UI data model, since each function checks what it
    // needs itself. A pet transfer is thus finished even without that model.
    if (Kind == KIND_Spirit)
        SpiritNotice(SubKind);
    else if (Kind == KIND_PetTransfer)
        PetTransferDone(SubKind);
    else if (Kind == KIND_Props || (Kind == KIND_Continuous && SubKind >= ZkItemSubKind::FirstContinuous &&
                                    SubKind <= ZkItemSubKind::LastContinuous))
        ContinuousUseStep();
}

// Handles a successful use in a fixed order: sound, clocks and texts from the definition,
// cancelling a waiting sort, the general notice, then the pages.
bool Done(FZkGameMgr&, FPacketReader& In)
{
    // One byte ahead of the item id is passed over unused; without the skip the id would be read
    // from the wrong place.
    In.Skip(1);
    const WORD ItemID = In.Word();
    if (!In.Ok())
        return false;
    FZkPlayer* Own = ZkGame::MyPlayer();
    if (!Own)
        return true;
    FZkItemMgr* Items = ZkGame::Items();
    if (Items)
        Items->PlayItemSound(ItemID);
    // Pet food has its own notice and ends here, so it starts no clock, cancels no waiting sort
    // and redraws no page.
    if (ItemID == PET_FOOD_A || ItemID == PET_FOOD_B)
    {
        Notice("餵食成功。");
        return true;
    }
    const _ZK_ItemDataType* D = Items ? Items->GetItemData(ItemID) : nullptr;
    if (D)
        ApplyDefinition(ItemID, *D);
    CancelWaitingSort();
    // The three timed kinds get no general notice. An item without a definition does get it, since
    // its kind cannot be told.
    if (!D || (D->ItemType != KIND_Timed && D->ItemType != KIND_TimedII && D->ItemType != KIND_TimedCommon))
        Notice("使用物品成功");
    Refresh(TEXT("ZKGUI.XQ_NPCShop"), ZkNpcShopPage::ItemUsed);
    Refresh(TEXT("ZKGUI.XQ_AddWDPoint"), 0);
    if (Own->IsMounting())
        Refresh(TEXT("ZKGUI.ZK_MainMenu"), ZkMainMenuPage::Mounted);
    return true;
}

// The kinds read here; the kind byte at payload 0 selects them.
const FZkRcvCase UseCases[] = {
    {USE_Failed, &Failed},
    {USE_Done, &Done},
    {USE_Firework, &ZkRcvFirework},
    {USE_Quest, &ZkRcvQuestAccepted},
    {USE_Merit, &ZkRcvMeritItem},
    {USE_Drugs, &ZkRcvStoredDrugs},
    {USE_Revive, &ZkRcvReviveQuestion},
    {USE_ExchangeCard, &ZkRcvExchangeCard},
};
const FZkRcvFamily UseFamily{TEXT("FZKNetRcv::RCV_ItemMisc_Item"), UseCases, nullptr, 0};

// The kinds handed whole to the handlers of their topics.
struct FUsePassOn
{
    BYTE Kind;
    void (FZKNetRcv::*Handler)(FSMessagePacket&);
};
// These handlers receive the untouched packet, kind byte included, and do their own reading.
const FUsePassOn UsePassOns[] = {
    {USE_Mount, &FZKNetRcv::RCV_Mount},
    {USE_ValueItem, &FZKNetRcv::RCV_ValueItem},
    {USE_TranCall, &FZKNetRcv::RCV_TranCall},
    {USE_WogonState, &FZKNetRcv::RCV_WogonState},
};
} // namespace

// Looks at the kind byte without consuming it. A kind listed in UsePassOns leaves with the whole
// packet; any other goes to the family of kinds read here.
void FZKNetRcv::RCV_ItemMisc_Item(FSMessagePacket& Packet)
{
    // The length is tested before the first byte is touched. An empty message skips the look-up
    // and is left to the dispatcher.
    if (Packet.Length > 0)
    {
        const BYTE Kind = static_cast<BYTE>(Packet.Payload[0]);
        for (const FUsePassOn& PassOn : UsePassOns)
            if (PassOn.Kind == Kind)
                return (this->*PassOn.Handler)(Packet);
    }
    ZkRcvDispatch(UseFamily, Packet);
}

namespace
{
enum class ERenameCardResult : BYTE
{
    Granted = 0,
    NoItem = 1,
    AlreadyGranted = 2,
    SeeClerk = 3,
};
} // namespace

// Shows the outcome of a rename card. Only the granted result uses the yellow HUD line; the other
// three use the notice colour.
bool ZkRcvRenameCard(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Result = In.Byte();
    if (!In.Ok())
        return false;
    switch (static_cast<ERenameCardResult>(Result))
    {
    case ERenameCardResult::Granted:
        ZkUi::HudMsg(ZkRcvShow::Yellow, 3.f, "獲得更名資格，請於唐人街找「更名專員」辦理更名。");
        break;
    case ERenameCardResult::NoItem:
        Notice("無此物品");
        break;
    case ERenameCardResult::AlreadyGranted:
        Notice("已有更名資格！");
        break;
    case ERenameCardResult::SeeClerk:
        Notice("請洽唐人街「更名專員」");
        break;
    // An unknown result shows nothing, yet the message still counts as read, because its one field
    // did fit.
    default:
        break;
    }
    return true;
}
