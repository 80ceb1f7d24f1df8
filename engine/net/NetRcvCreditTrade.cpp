// The credit store's messages: the server holds the offers of gold coins
// for silver; the client keeps the market's listing, the changes since it,
// the own offers and a copy of them in five lists of the UI data model for
// the store page, and tells the player the results.
#include "data/PacketReader.h"
#include "data/ZKNetRcv.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/TradeResultCodes.h"
#include "net/NetRcvFamily.h"
#include "net/NetRcvShow.h"
#include "ui/FZkGUIDataMgr.h"

#include <cstdio>
#include <vector>

namespace
{
enum class ECreditSub : BYTE
{
    Result = 1,
    Listing = 2,
    MarketChange = 3,
    OwnOffer = 4,
    Sold = 5,
};

// The five lists, as the store page numbers them from 1.
enum : INT
{
    LIST_MARKET = 0,    // the market's offers as last listed
    LIST_CHANGED = 1,   // added or changed since the listing
    LIST_WITHDRAWN = 2, // withdrawn since the listing (IDs only)
    LIST_OWN = 3,       // the own offers
    LIST_OWN_COPY = 4,  // a copy of the own offers
};

// What the page redraws; each message names its part.
enum : INT
{
    PART_LISTING = 1,
    PART_CHANGED = 2,
    PART_WITHDRAWN = 3,
    PART_OWN = 4,
    PART_OWN_COPY = 5,
    PART_SOLD = 6,
};

const TCHAR* const StorePage = TEXT("ZKGUI.JQ_CreditStore");
const FLOAT SoldSeconds = 5.f;
// An offer on the wire: ID, first amount, group count, second amount.
const INT OfferBytes = 11;

// The result texts by code; codes without a text show nothing.
const char* const ResultTexts[] = {
    nullptr,
    "金幣已滿",
    "出售金幣成功",
    "下架成功",
    "目前陳列已滿，請稍後再試",
    "大洋不足",
    "每人只能售出一筆",
    "無法購買自己的商品",
    "此商品正在交易中，請稍候",
    "上下架不能太頻繁",
    "與扣點伺服器失聯中，請稍候",
    "購買金幣成功",
    "不是消費伺服器",
    nullptr,
};

void Chat(const FString& Text)
{
    ZkUi::ChatLine(Text);
}

void Refresh(INT Part)
{
    ZkRcvShow::UpdatePage(StorePage, Part);
}

CreditStoreItem ReadOffer(FPacketReader& In)
{
    CreditStoreItem Offer{};
    Offer.OfferID = In.Word();
    Offer.FirstAmount = In.Dword();
    Offer.GroupCount = In.Byte();
    Offer.SecondAmount = In.Dword();
    // Both amounts unsigned: a first amount above 2^31 keeps its value.
    if (Offer.SecondAmount)
        Offer.Ratio = static_cast<FLOAT>(static_cast<double>(Offer.FirstAmount) /
                                         static_cast<double>(Offer.SecondAmount));
    return Offer;
}

INT FindOffer(const TArray<CreditStoreItem>& List, WORD OfferID)
{
    for (INT i = 0; i < List.Num(); i++)
        if (List[i].OfferID == OfferID)
            return i;
    return INDEX_NONE;
}

// The first record of the offer's ID takes the whole offer; without one the
// offer is appended.
void ReplaceOrAppend(TArray<CreditStoreItem>& List, const CreditStoreItem& Offer)
{
    const INT i = FindOffer(List, Offer.OfferID);
    if (i == INDEX_NONE)
        List.AddItem(Offer);
    else
        List[i] = Offer;
}

void RemoveOffer(TArray<CreditStoreItem>& List, WORD OfferID)
{
    const INT i = FindOffer(List, OfferID);
    if (i != INDEX_NONE)
        List.Remove(i);
}

// The offer leaves From and is kept in To; the page refreshes Part.
void MoveOffer(TArray<CreditStoreItem>& From, TArray<CreditStoreItem>& To, const CreditStoreItem& Offer,
               INT Part)
{
    RemoveOffer(From, Offer.OfferID);
    ReplaceOrAppend(To, Offer);
    Refresh(Part);
}

TArray<CreditStoreItem>* Lists()
{
    return ZkGame::Ui() ? ZkGame::Ui()->CreditStoreLists : nullptr;
}

bool Result(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Code = In.Byte();
    if (!In.Ok())
        return false;
    if (Code < ARRAY_COUNT(ResultTexts) && ResultTexts[Code])
        Chat(appBig5ToString(ResultTexts[Code]));
    return true;
}

// The market's offers replace the listing and the changes since it; an
// offer without a second amount has no ratio and is left out.
bool Listing(FZkGameMgr&, FPacketReader& In)
{
    const WORD Count = In.Word();
    if (In.Remaining() < Count * OfferBytes)
        In.Fail();
    std::vector<CreditStoreItem> Offers;
    for (INT i = 0; In.Ok() && i < Count; i++)
        Offers.push_back(ReadOffer(In));
    if (!In.Ok())
        return false;
    TArray<CreditStoreItem>* L = Lists();
    if (!L)
        return true;
    L[LIST_MARKET].Empty();
    L[LIST_CHANGED].Empty();
    L[LIST_WITHDRAWN].Empty();
    for (const CreditStoreItem& Offer : Offers)
        if (Offer.SecondAmount)
            L[LIST_MARKET].AddItem(Offer);
    ZkRcvShow::OpenPage(StorePage, FString(), FString());
    Refresh(PART_LISTING);
    return true;
}

bool MarketChange(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Kind = In.Byte();
    CreditStoreItem Offer{};
    if (Kind == ZkCreditOffer::Offered)
        Offer = ReadOffer(In);
    else if (Kind == ZkCreditOffer::Withdrawn)
        Offer.OfferID = In.Word();
    if (!In.Ok())
        return false;
    TArray<CreditStoreItem>* L = Lists();
    if (!L)
        return true;
    if (Kind == ZkCreditOffer::Offered && Offer.SecondAmount)
        MoveOffer(L[LIST_WITHDRAWN], L[LIST_CHANGED], Offer, PART_CHANGED);
    else if (Kind == ZkCreditOffer::Withdrawn)
        MoveOffer(L[LIST_CHANGED], L[LIST_WITHDRAWN], Offer, PART_WITHDRAWN);
    return true;
}

bool OwnOffer(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Kind = In.Byte();
    CreditStoreItem Offer{};
    if (Kind == ZkCreditOffer::OwnOffer)
        Offer = ReadOffer(In);
    if (!In.Ok())
        return false;
    TArray<CreditStoreItem>* L = Lists();
    if (!L)
        return true;
    if (Kind == ZkCreditOffer::OwnOffer && Offer.SecondAmount)
        MoveOffer(L[LIST_OWN_COPY], L[LIST_OWN], Offer, PART_OWN);
    else if (Kind == ZkCreditOffer::OwnCopy)
    {
        L[LIST_OWN_COPY] = L[LIST_OWN];
        Refresh(PART_OWN_COPY);
    }
    return true;
}

// Groups of the own offer were sold. Only a single own offer is known to be
// the one sold; with more the lists wait for the next listing.
bool Sold(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Groups = In.Byte();
    const DWORD Silver = In.Dword();
    if (!In.Ok())
        return false;
    char Text[96];
    std::snprintf(Text, sizeof(Text), "已賣出%d組金幣，共獲得%u大洋", Groups, static_cast<unsigned>(Silver));
    const FString Shown = appBig5ToString(Text);
    ZkUi::HudMsg(ZkRcvShow::Yellow, SoldSeconds, Shown);
    Chat(Shown);
    TArray<CreditStoreItem>* L = Lists();
    if (!L || L[LIST_OWN].Num() != 1)
        return true;
    CreditStoreItem& Own = L[LIST_OWN][0];
    if (Own.GroupCount > Groups)
        Own.GroupCount = static_cast<BYTE>(Own.GroupCount - Groups);
    else
        L[LIST_OWN].Empty();
    Refresh(PART_SOLD);
    return true;
}

const FZkRcvCase CreditCases[] = {
    {ECreditSub::Result, &Result},
    {ECreditSub::Listing, &Listing},
    {ECreditSub::MarketChange, &MarketChange},
    {ECreditSub::OwnOffer, &OwnOffer},
    {ECreditSub::Sold, &Sold},
};
const FZkRcvFamily CreditFamily{TEXT("FZKNetRcv::RCV_CreditTrade"), CreditCases};
} // namespace

void FZKNetRcv::RCV_CreditTrade(FSMessagePacket& Packet)
{
    ZkRcvDispatch(CreditFamily, Packet);
}
