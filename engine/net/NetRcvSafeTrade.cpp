// The safe trade's messages (trade family sub 1): the server runs the trade
// between two players; the client keeps both offers in the UI model's trade
// block, shows the trade and bag pages and tells the player. The payload's
// first byte is the action; each action's fixed fields must fit the payload
// or the message is dropped before anything is applied.
#include "Engine.h"
#include "data/PacketReader.h"
#include "data/ZKNet.h"
#include "data/ZKNetRcv.h"
#include "events/FZkEventMgr.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/GameRequests.h"
#include "game/manager/GameSetting.h"
#include "game/manager/RoleDataRecord.h"
#include "game/manager/RoleLobbyRecord.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/ItemCodes.h"
#include "items/ItemDataType.h"
#include "items/TradeResultCodes.h"
#include "net/NetRcvFamily.h"
#include "net/NetRcvItemParts.h"
#include "net/NetRcvShow.h"
#include "pets/FVornPetAttrMgr.h"
#include "pets/VORN_Pet_Data.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/player/FZkPlayer.h"
#include "society/guide/XQ_RookieGuideMgr.h"
#include "ui/FZkGUIDataMgr.h"

#include <cstdlib>
#include <cstring>
#include <span>

namespace
{
enum class ESafeTradeAction : BYTE
{
    RequestResult = 1,
    Request = 2,
    Answer = 3,
    OperationFailed = 4,
    Offer = 5,
    Lock = 6,
    Cancel = 7,
    Confirm = 8,
    Completed = 9,
    Aborted = 10,
};
// The kinds of an offer change.
enum : BYTE
{
    OFFER_MONEY = 1,
    OFFER_ITEM = 2,
    OFFER_REMOVED = 3,
    OFFER_PET = 4,
};
// ZKGUI_UpDate's codes of the trade.
enum : INT
{
    GUI_TRADE_SLOTS = 5,
    GUI_TRADE_OPENED = 95,
    GUI_TRADE_CLOSED = 96,
};
// The parts of the trade page and of the bag page.
enum : INT
{
    TRADE_FLAGS = 1,
    TRADE_MY_MONEY = 2,
    TRADE_PARTNER_MONEY = 3,
    BAG_MONEY = 3,
    BAG_REDRAW = 7,
};
enum : BYTE
{
    UNLOCK_TRADE_ITEMS = 1, // the bag page's lock kind of the offered items
    OFFLINE_REASON = 5,     // an abort whose text names the role
};
const TCHAR* const TradePage = TEXT("ZKGUI.XQ_SafeTrade");
const TCHAR* const BagPage = TEXT("ZKGUI.XQ_Item");
const TCHAR* const RequestBox = TEXT("ZKGUI.ZK_YNBox");
const FLOAT NoticeSeconds = 3.f;
const FLOAT RemovalSeconds = 5.f;
// A pet record's name: its length byte, then the Big5 bytes.
const INT PetNameAt = 6;
const INT PetNameMax = static_cast<INT>(sizeof(VORN_Pet_Data)) - PetNameAt - 1;

// The texts of action 1 (the own request's result), 4 (a failed operation)
// and 10 (the abort's reason), by code from 1; reason 5 is built.
const char* const RequestTexts[] = {
    "已發出安全交易要求",        "對方不在線上",    "對方不在同場景", "對方目前無法交易",
    "無人向你要求安全交易",      "你目前無法交易",  "交易對象不一致", "所在場景無法交易。",
    "拍頻出價中,無法使用此功能", "忙碌中,無法交易",
};
const char* const FailureTexts[] = {
    "金錢不足",
    "物品不足",
    "儲值卡無效",
    "目前狀態無法放置交易物品",
    "無此物品",
    "該欄位已有物品",
    "該交易欄無物品",
    "身上物品已滿",
    "儲值卡無效",
    "無設定儲值卡",
    "物品使用中",
    "該物品未處於安全交易狀態",
    "對方神獸數量已達上限，無法交易此神獸。",
    "對方等級不足，無法擁有此神獸。",
    "此種類元神不得交易",
};
const char* const AbortTexts[] = {
    "交易對方不在線上", "有一方金錢已滿", "有一方物品已滿", "有一方負重不足", nullptr,
    "有一方物品不足",   "交易失敗",
};

const char* TextOf(std::span<const char* const> Texts, BYTE Code)
{
    return Code >= 1 && size_t{Code} <= Texts.size() ? Texts[Code - 1] : nullptr;
}

bool HasGUIData(const FZkGameMgr&)
{
    return ZkGame::Ui() != nullptr;
}

FZkGUIDataMgr& Trade()
{
    return *ZkGame::Ui();
}

void GuiUpdate(INT Code)
{
    if (GGUIController)
        GGUIController->ZKGUI_UpDate(Code);
}

DWORD OwnRoleID(const FZkGameMgr&)
{
    const _ZK_RoleLobbyData* Own = ZkGame::MyRoleLobbyData();
    return Own ? Own->RoleID : 0;
}

FString OwnName()
{
    const _ZK_RoleLobbyData* Own = ZkGame::MyRoleLobbyData();
    return Own ? appBig5ToString(Own->Name, static_cast<INT>(strnlen(Own->Name, sizeof(Own->Name))))
               : FString();
}

FString NameOf(DWORD RoleID)
{
    const char* Name = ZkGame::Roles() ? ZkGame::Roles()->GetNamebyRoleID(RoleID) : nullptr;
    return Name ? appBig5ToString(Name) : FString();
}

void UpdatePetAttr(INT Side, INT Index)
{
    if (ZkGame::PetAttr())
        ZkGame::PetAttr()->UpdateTradePetAttr(Side, Index);
}

// --- Actions 1 and 4: a HUD text by code.

bool HudByCode(FPacketReader& In, std::span<const char* const> Texts)
{
    const BYTE Code = In.Byte();
    if (!In.Ok())
        return false;
    if (const char* Text = TextOf(Texts, Code))
        ZkUi::NoticeHud(NoticeSeconds, Text);
    return true;
}

bool RequestResult(FZkGameMgr&, FPacketReader& In)
{
    return HudByCode(In, RequestTexts);
}

bool OperationFailed(FZkGameMgr&, FPacketReader& In)
{
    return HudByCode(In, FailureTexts);
}

// --- Action 2: another player asks.

// A request the player is not asked about: the setting says no, an NPC
// event runs, the player rides along on another's mount, or a question box
// is on screen already.
bool RefusesAtOnce()
{
    const FZkPlayer* Own = ZkGame::MyPlayer();
    return !ZkGame::Settings()->DealConfirm || (ZkGame::Events() && ZkGame::Events()->bEventRunning) ||
           (Own && Own->IsCoMounting()) || ZkUi::PageOpen(RequestBox);
}

bool Request(FZkGameMgr&, FPacketReader& In)
{
    const DWORD RoleID = In.Dword();
    if (!In.Ok())
        return false;
    const FString Text = NameOf(RoleID) + appBig5ToString("要求與你交易|10");
    if (RefusesAtOnce())
    {
        if (UZKNet* Net = ZkGame::Net())
            Net->Send_TradeCommand(ZkGameRequest::TradeSafe, ZkGameRequest::TradeAnswer,
                                   ZkGameRequest::TradeRefused, 0, 0, 0, 0, nullptr, 0);
    }
    else
    {
        Trade().bTradeRequestPending = 1;
        ZkRcvShow::OpenPage(RequestBox, Text, TEXT("SafeTrade"));
    }
    Trade().TradePartnerID = RoleID;
    return true;
}

// --- Action 3: the answer to a request.

void OpenTrade()
{
    FZkGUIDataMgr& G = Trade();
    ZkRcvShow::OpenPage(TradePage, OwnName(), NameOf(G.TradePartnerID));
    GuiUpdate(GUI_TRADE_OPENED);
    G.bSafeTrade = 1;
    if (GGUIController && !ZkUi::OpenMenu(FString(BagPage), FString(), FString()))
        ZkUi::UpdatePage(FString(BagPage), BAG_REDRAW);
    if (APawn* Pawn = ZkGame::Roles() ? ZkGame::Roles()->GetPawnbyRoleID(G.TradePartnerID) : nullptr)
        ZkGame::SetNearlookTarget(Pawn);
}

bool Answer(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Result = In.Byte();
    if (!In.Ok())
        return false;
    FZkGUIDataMgr& G = Trade();
    if (Result == ZkSafeTrade::ResultRefused)
    {
        ZkUi::MessageBox("對方拒絕交易");
        G.InitialSafeTrade(1);
        return true;
    }
    if (Result != ZkSafeTrade::ResultDone)
        return true;
    const WORD Weight = In.Word();
    const WORD WeightLimit = In.Word();
    const BYTE ItemCount = In.Byte();
    const WORD FigureB = In.Word();
    const DWORD FigureA = In.Dword();
    if (!In.Ok())
        return false;
    G.InitialSafeTrade(0);
    G.PartnerTradeWeight = Weight;
    G.PartnerTradeWeightLimit = WeightLimit;
    G.PartnerTradeItemCount = ItemCount;
    G.PartnerTradeFigureB = FigureB;
    G.PartnerTradeFigureA = FigureA;
    OpenTrade();
    return true;
}

// --- Action 5: one side's offer changed.

// The load an item slot adds: once, or once per unit of a stackable item.
WORD SlotWeight(const _ZK_ItemDataType& Item, const _ZK_ObjType& Slot)
{
    return static_cast<WORD>(Item.StackMode == ZkStackMode::Stackable ? Item.Weight * Slot.Quantity
                                                                      : Item.Weight);
}

// The pet record as it travels, its name turned into a terminated text in
// place: moved one byte down over its length. A length that reaches past
// the record is cut to it.
VORN_Pet_Data* NewTradePet(const BYTE (&Wire)[sizeof(VORN_Pet_Data)])
{
    auto* Pet = static_cast<VORN_Pet_Data*>(std::malloc(sizeof(VORN_Pet_Data)));
    if (!Pet)
        return nullptr;
    std::memcpy(Pet, Wire, sizeof(VORN_Pet_Data));
    BYTE* Bytes = reinterpret_cast<BYTE*>(Pet);
    const INT Length = Bytes[PetNameAt] < PetNameMax ? Bytes[PetNameAt] : PetNameMax;
    if (Length > 0)
    {
        std::memmove(Bytes + PetNameAt, Bytes + PetNameAt + 1, Length);
        Bytes[PetNameAt + Length] = 0;
    }
    return Pet;
}

// Takes the pet into the first free pointer of the side and marks the slot
// with it: the pet's item ID, and in byte 2 (the durability's place) the
// index plus First. A side with three pets releases it.
void PutPet(INT Side, VORN_Pet_Data* (&Pets)[FZkGUIDataMgr::SAFE_TRADE_PETS], _ZK_ObjType& Slot,
            VORN_Pet_Data* Pet, BYTE First)
{
    for (INT i = 0; i < FZkGUIDataMgr::SAFE_TRADE_PETS; i++)
        if (!Pets[i])
        {
            Pets[i] = Pet;
            Slot = _ZK_ObjType{};
            Slot.ItemID = FZkGUIDataMgr::SAFE_TRADE_PET_ID;
            Slot.Durability = static_cast<BYTE>(First + i);
            Trade().bPendingRefresh = 1;
            GuiUpdate(GUI_TRADE_SLOTS);
            UpdatePetAttr(Side, i);
            return;
        }
    std::free(Pet);
}

// Frees the side's pet a slot points to (index minus First); an index
// outside the side's three frees nothing.
void DropPet(INT Side, VORN_Pet_Data* (&Pets)[FZkGUIDataMgr::SAFE_TRADE_PETS], const _ZK_ObjType& Slot,
             BYTE First)
{
    const INT Index = Slot.Durability - First;
    if (Index < 0 || Index >= FZkGUIDataMgr::SAFE_TRADE_PETS)
        return;
    std::free(Pets[Index]);
    Pets[Index] = nullptr;
    UpdatePetAttr(Side, Index);
}

// The fields of an offer change after the role ID and the kind.
struct FOfferChange
{
    BYTE Kind = 0;
    DWORD Money = 0;
    BYTE Slot = 0;
    _ZK_ObjType Item{};
    BYTE Pet[sizeof(VORN_Pet_Data)]{};
};

bool ReadOfferChange(FPacketReader& In, FOfferChange& C)
{
    C.Kind = In.Byte();
    if (!In.Ok())
        return false;
    if (C.Kind == OFFER_MONEY)
        C.Money = In.Dword();
    else if (C.Kind >= OFFER_ITEM && C.Kind <= OFFER_PET)
        C.Slot = In.Byte();
    if (C.Kind == OFFER_ITEM)
        In.Bytes(&C.Item, sizeof(C.Item), sizeof(C.Item));
    else if (C.Kind == OFFER_PET)
        In.Bytes(C.Pet, sizeof(C.Pet), sizeof(C.Pet));
    return In.Ok();
}

void OwnOffer(const FOfferChange& C)
{
    FZkGUIDataMgr& G = Trade();
    if (C.Kind == OFFER_MONEY)
    {
        G.MyTradeMoney = C.Money;
        ZkRcvShow::UpdatePage(TradePage, TRADE_MY_MONEY);
        return;
    }
    _ZK_ObjType& Slot = G.MyTradeItems[C.Slot - 1];
    if (C.Kind == OFFER_ITEM)
    {
        Slot = C.Item;
        if (const _ZK_ItemDataType* Item = ZkItemRcv::Definition(Slot.ItemID))
        {
            G.PartnerTradeWeight = static_cast<WORD>(G.PartnerTradeWeight + SlotWeight(*Item, Slot));
            G.PartnerTradeItemCount++;
        }
        GuiUpdate(GUI_TRADE_SLOTS);
        G.bPendingRefresh = 1;
    }
    else if (C.Kind == OFFER_REMOVED)
    {
        if (Slot.ItemID == FZkGUIDataMgr::SAFE_TRADE_PET_ID)
            DropPet(ZkSafeTrade::SideOwn, G.MyTradePets, Slot, 0);
        else if (const _ZK_ItemDataType* Item = ZkItemRcv::Definition(Slot.ItemID))
        {
            G.PartnerTradeWeight = static_cast<WORD>(G.PartnerTradeWeight - SlotWeight(*Item, Slot));
            G.PartnerTradeItemCount--;
        }
        Slot = _ZK_ObjType{};
        G.bPendingRefresh = 1;
        GuiUpdate(GUI_TRADE_SLOTS);
    }
    else if (VORN_Pet_Data* Pet = NewTradePet(C.Pet))
        PutPet(ZkSafeTrade::SideOwn, G.MyTradePets, Slot, Pet, 0);
}

// "<partner> removed <thing> from the trade", in the chat and on the HUD.
void TellRemoval(const _ZK_ObjType& Slot)
{
    FString Thing;
    if (Slot.ItemID == FZkGUIDataMgr::SAFE_TRADE_PET_ID &&
        Slot.Durability >= FZkGUIDataMgr::SAFE_TRADE_PETS &&
        Slot.Durability < 2 * FZkGUIDataMgr::SAFE_TRADE_PETS)
        Thing = appBig5ToString("神獸");
    else if (const _ZK_ItemDataType* Item = ZkItemRcv::Definition(Slot.ItemID))
        Thing = ZkItemRcv::DefinitionName(*Item);
    const FString Text =
        FString::Printf(*appBig5ToString("%s自交易欄位移除：%s"), *NameOf(Trade().TradePartnerID), *Thing);
    ZkItemRcv::Chat(Text);
    ZkUi::NoticeHud(RemovalSeconds, Text);
}

void PartnerOffer(const FOfferChange& C)
{
    FZkGUIDataMgr& G = Trade();
    if (C.Kind == OFFER_MONEY)
    {
        G.PartnerTradeMoney = C.Money;
        ZkRcvShow::UpdatePage(TradePage, TRADE_PARTNER_MONEY);
        return;
    }
    _ZK_ObjType& Slot = G.PartnerTradeItems[C.Slot - 1];
    if (C.Kind == OFFER_ITEM)
    {
        Slot = C.Item;
        GuiUpdate(GUI_TRADE_SLOTS);
    }
    else if (C.Kind == OFFER_REMOVED)
    {
        TellRemoval(Slot);
        if (Slot.ItemID == FZkGUIDataMgr::SAFE_TRADE_PET_ID)
            DropPet(ZkSafeTrade::SidePartner, G.PartnerTradePets, Slot, FZkGUIDataMgr::SAFE_TRADE_PETS);
        Slot = _ZK_ObjType{};
        GuiUpdate(GUI_TRADE_SLOTS);
    }
    else if (VORN_Pet_Data* Pet = NewTradePet(C.Pet))
        PutPet(ZkSafeTrade::SidePartner, G.PartnerTradePets, Slot, Pet, FZkGUIDataMgr::SAFE_TRADE_PETS);
}

bool Offer(FZkGameMgr& Mgr, FPacketReader& In)
{
    const DWORD RoleID = In.Dword();
    FOfferChange C;
    if (!ReadOfferChange(In, C))
        return false;
    if (C.Kind < OFFER_MONEY || C.Kind > OFFER_PET)
        return true;
    if (C.Kind != OFFER_MONEY && (C.Slot < 1 || C.Slot > FZkGUIDataMgr::SAFE_TRADE_SLOTS))
        return true;
    if (RoleID == OwnRoleID(Mgr))
        OwnOffer(C);
    else
        PartnerOffer(C);
    return true;
}

// --- Actions 6 and 8: a side locked or confirmed.

// Done sets the flag of the side whose role ID follows; Refused is the own
// failure, told by Failed.
bool SideFlag(FZkGameMgr& Mgr, FPacketReader& In, DWORD FZkGUIDataMgr::*Own, DWORD FZkGUIDataMgr::*Partner,
              void (*Failed)(const char*))
{
    const BYTE Result = In.Byte();
    const DWORD RoleID = Result == ZkSafeTrade::ResultDone ? In.Dword() : 0;
    if (!In.Ok())
        return false;
    FZkGUIDataMgr& G = Trade();
    if (Result == ZkSafeTrade::ResultDone)
    {
        G.*(RoleID == OwnRoleID(Mgr) ? Own : Partner) = 1;
        ZkRcvShow::UpdatePage(TradePage, TRADE_FLAGS);
    }
    else if (Result == ZkSafeTrade::ResultRefused)
        Failed("目前狀態無法確認交易");
    return true;
}

bool Lock(FZkGameMgr& Mgr, FPacketReader& In)
{
    return SideFlag(Mgr, In, &FZkGUIDataMgr::bMyTradeLocked, &FZkGUIDataMgr::bPartnerTradeLocked,
                    [](const char* Text) { ZkUi::MessageBox(Text); });
}

bool Confirm(FZkGameMgr& Mgr, FPacketReader& In)
{
    return SideFlag(Mgr, In, &FZkGUIDataMgr::bMyTradeConfirmed, &FZkGUIDataMgr::bPartnerTradeConfirmed,
                    [](const char* Text) { ZkItemRcv::Chat(Text); });
}

// --- Actions 7, 9 and 10: the trade ends.

// The trade page closes and the block is cleared.
void CloseTrade(FZkGUIDataMgr& G)
{
    G.CloseMenu(FZkGUIDataMgr::MENU_SafeTrade);
    GuiUpdate(GUI_TRADE_CLOSED);
    G.bSafeTrade = 0;
    G.InitialSafeTrade(1);
}

void ClearNearLook()
{
    ZkGame::SetNearlookTarget(nullptr);
}

void UnlockTradeItems()
{
    if (GGUIController)
        GGUIController->eventRemoveLockItemByEID(UNLOCK_TRADE_ITEMS);
}

void RedrawBag(INT Part)
{
    ZkRcvShow::UpdatePage(BagPage, Part);
}

// The end of a completed or aborted trade.
void EndTrade()
{
    ClearNearLook();
    UnlockTradeItems();
    RedrawBag(BAG_REDRAW);
}

// The value of action 7's result 1 is not used.
bool Cancel(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Result = In.Byte();
    if (!In.Ok())
        return false;
    if (Result == ZkSafeTrade::ResultDone)
    {
        CloseTrade(Trade());
        ZkItemRcv::Chat("交易取消");
        ClearNearLook();
        RedrawBag(BAG_REDRAW);
    }
    else if (Result == ZkSafeTrade::ResultRefused)
        ZkItemRcv::Chat("目前狀態無法取消交易");
    UnlockTradeItems();
    return true;
}

// The money after the exchange: the own offer goes, the partner's comes;
// money below the own offer stays as it is.
bool Completed(FZkGameMgr&, FPacketReader&)
{
    FZkGUIDataMgr& G = Trade();
    if (_ZK_RoleAttribData* Attr = ZkGame::MyRoleAttr())
    {
        DWORD Money = static_cast<DWORD>(Attr->Money);
        if (Money >= G.MyTradeMoney)
            Money = Money - G.MyTradeMoney + G.PartnerTradeMoney;
        Attr->Money = static_cast<INT>(Money);
        if (GGUIController)
            GGUIController->ZKGUI_UpDateMoney(Money);
    }
    RedrawBag(BAG_MONEY);
    if (ZkGame::Guide())
        ZkGame::Guide()->TriggerLesson(XQ_RookieGuideMgr::ERGC_Money);
    CloseTrade(G);
    ZkUi::MessageBox("完成交易");
    EndTrade();
    return true;
}

bool Aborted(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Reason = In.Byte();
    const DWORD RoleID = Reason == OFFLINE_REASON ? In.Dword() : 0;
    if (!In.Ok())
        return false;
    CloseTrade(Trade());
    if (Reason == OFFLINE_REASON)
        ZkUi::MessageBox(NameOf(RoleID) + appBig5ToString("已下線，取消交易。"));
    else if (const char* Text = TextOf(AbortTexts, Reason))
        ZkUi::MessageBox(Text);
    EndTrade();
    return true;
}

const FZkRcvCase SafeTradeCases[] = {
    {ESafeTradeAction::RequestResult, &RequestResult},
    {ESafeTradeAction::Request, &Request},
    {ESafeTradeAction::Answer, &Answer},
    {ESafeTradeAction::OperationFailed, &OperationFailed},
    {ESafeTradeAction::Offer, &Offer},
    {ESafeTradeAction::Lock, &Lock},
    {ESafeTradeAction::Cancel, &Cancel},
    {ESafeTradeAction::Confirm, &Confirm},
    {ESafeTradeAction::Completed, &Completed},
    {ESafeTradeAction::Aborted, &Aborted},
};
const FZkRcvFamily SafeTradeFamily{TEXT("FZKNetRcv::RCV_Trade_SafeTrade"), SafeTradeCases, &HasGUIData, 0};
} // namespace

void FZKNetRcv::RCV_Trade_SafeTrade(FSMessagePacket& Packet)
{
    ZkRcvDispatch(SafeTradeFamily, Packet);
}
