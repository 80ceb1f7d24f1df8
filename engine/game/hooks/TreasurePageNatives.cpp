// The natives of the treasure shop's pages (the shop, its search, the buy
// page and the preview): the calls the pages make on the treasure manager,
// grouped by what each page shows.
#include "game/hooks/PageNatives.h"
#include "game/hooks/TreasurePageRecords.h"

#include "game/manager/ZkGame.h"
#include "items/FWTreasureMgr.h"
#include "items/FZkItemMgr.h"
#include "items/TreasureItem.h"

#include <algorithm>

namespace
{
enum
{
    Lists = 85,
    SearchList = 75, // the list the goods never fill
    LookPlaces = 15,
};

FWTreasureMgr* Shop()
{
    return ZkGame::Treasure();
}

// The item a good shows: its own ID, or the shown item of modes 1 and 4.
WORD ShownItem(const TreasureItem& Good)
{
    return (Good.ItemMode == 1 || Good.ItemMode == 4) && Good.ShownItemID ? Good.ShownItemID : Good.ID;
}

WORD ItemKindOf(WORD ItemID)
{
    const FZkItemMgr* Items = ZkGame::Items();
    const _ZK_ItemDataType* Item = Items && ItemID ? Items->GetItemData(ItemID) : nullptr;
    return Item ? Item->ItemType : 0;
}

FGUITreasureGood GoodOf(FWTreasureMgr& S, WORD ID)
{
    FGUITreasureGood G;
    G.ShopItemID = ID;
    const TreasureItem* Good = S.GetTreasureData(ID);
    const WORD Item = Good ? ShownItem(*Good) : ID;
    G.Name = S.ExchangeItemIDToName(Item, 1, false);
    G.bJobRequirement = Good && S.CheckShowJobReqDes(Good->SubCategory == 4 ? ItemKindOf(Item) : 0) ? 1 : 0;
    G.bLucky = S.CheckBeLuckyItem(Item) ? 1 : 0;
    G.bMountLook = S.CheckCanPlayHorseChange(Item) ? 1 : 0;
    return G;
}

void GetTreasureList(UObject*, void* Parms)
{
    guard(GetTreasureList);
    FGUINativeTreasureList& P = *static_cast<FGUINativeTreasureList*>(Parms);
    FWTreasureMgr* S = Shop();
    P.Shown = 0;
    if (!S || P.List < 0 || P.List >= Lists)
        return;
    S->TransformIndexToKind(P.List, P.A, P.B, P.C);
    P.Count = S->GetOneKindTreasureNum(P.List);
    P.Pages = S->GetNewTreasurePageNum(P.List);
    P.AllGoods = S->GetServerTreasureDataNum();
    TArray<WORD> IDs;
    S->GetOneKindIndex(P.List, IDs);
    if (P.bToSearch)
        S->SetOneKindIndex(SearchList, IDs, 0);
    // The look tabs (tab 6 and the suits' tab 7) show four goods a page.
    const INT PerPage = P.B == 6 || P.B == 7 ? 4 : 8;
    for (INT i = P.Page * PerPage; i < IDs.Num() && P.Shown < PerPage; ++i)
        P.Goods[P.Shown++] = GoodOf(*S, IDs(i));
    unguard;
}

void FindTreasureGood(UObject*, void* Parms)
{
    guard(FindTreasureGood);
    FGUINativeTreasureFind& P = *static_cast<FGUINativeTreasureFind*>(Parms);
    FWTreasureMgr* S = Shop();
    P.ReturnValue = 0;
    if (!S)
        return;
    // The goods are listed from 1; the manager's entries from 0.
    const WORD ID = S->GetServerTreasureIDbyServerIdx(P.ServerIndex - 1);
    P.ShopItemID = ID;
    P.ReturnValue = S->CalculateSearchItemKind(ID, P.A, P.B, P.C, P.Position) ? 1 : 0;
    P.bInList = S->FindItemInOneKind(P.List, ID, P.ListPosition) ? 1 : 0;
    unguard;
}

void GetTreasureLucky(UObject*, void* Parms)
{
    guard(GetTreasureLucky);
    FGUINativeTreasureLucky& P = *static_cast<FGUINativeTreasureLucky*>(Parms);
    FWTreasureMgr* S = Shop();
    if (!S)
        return;
    S->SetbShowLuckyWeapon(P.bShowWeapon ? 1 : 0);
    S->SetbShowLuckyPet(P.bShowPet ? 1 : 0);
    P.bShowWeapon = S->GetbShowLuckyWeapon();
    P.bShowPet = S->GetbShowLuckyPet();
    P.WeaponID = S->GetLuckyWeaponID();
    P.WeaponIndex = S->GetLuckyWeaponIdx();
    P.WeaponMax = S->GetLuckyWeaponMaxCount();
    P.FirstWeaponID = S->GetLuckyWeaponIDbyIdx(0);
    P.PetID = S->GetLuckyPetID();
    P.PetIndex = S->GetLuckyPetIdx();
    P.PetCount = S->GetLuckyPetCount();
    P.SuitNum = S->GetLuckySuitNum();
    unguard;
}

void GetTreasureDates(UObject*, void* Parms)
{
    guard(GetTreasureDates);
    FGUINativeTreasureDates& P = *static_cast<FGUINativeTreasureDates*>(Parms);
    FWTreasureMgr* S = Shop();
    if (!S)
        return;
    S->SetItemBagOpenTreasure(P.bFromBag ? 1 : 0);
    P.bOpenedFromBag = S->GetItemBagOpenTreasure();
    P.LimitID1 = S->GetTreaLimitID(1);
    P.LimitID2 = S->GetTreaLimitID(2);
    P.bSale = S->CheckHaveTreaSaleTime() ? 1 : 0;
    P.SaleYear = S->GetTreaSaleTimeYear();
    P.SaleMonth = S->GetTreaSaleTimeMonth();
    P.SaleDay = S->GetTreaSaleTimeDay();
    P.SaleHour = S->GetTreaSaleTime().Hour;
    P.bFeedback = S->GetbOpenFeedbackState();
    // The page writes the text through the shop's parser, as every shop text.
    TCHAR Parsed[FWTreasureMgr::PRASE_OUT_LEN] = {};
    S->f_PraseString(*S->GetFeedbackDesString(), Parsed, true, false);
    P.Feedback = Parsed;
    P.bNews = S->GetTreaNewsDataByID(1) != nullptr;
    P.NextGoldRange = S->CalTreasureNextGoldRange(P.Gold);
    unguard;
}

void TreasureBuy(UObject*, void* Parms)
{
    guard(TreasureBuy);
    FGUINativeTreasureBuy& P = *static_cast<FGUINativeTreasureBuy*>(Parms);
    FWTreasureMgr* S = Shop();
    P.bLuckyQueued = 0;
    if (!S || P.ShopItemID <= 0 || P.ShopItemID > 0xFFFF)
        return;
    const WORD ID = static_cast<WORD>(P.ShopItemID);
    S->SetTmpSaveLimitID(ID);
    const TreasureItem* Good = S->GetTreasureData(ID);
    if (Good && S->CheckBeLuckyItem(ShownItem(*Good)))
    {
        S->AddTmpLuckyItem(ShownItem(*Good));
        P.bLuckyQueued = 1;
    }
    unguard;
}

void TreasurePreview(UObject*, void* Parms)
{
    guard(TreasurePreview);
    FGUINativeTreasurePreview& P = *static_cast<FGUINativeTreasurePreview*>(Parms);
    FWTreasureMgr* S = Shop();
    if (!S)
        return;
    WORD Look[LookPlaces] = {};
    for (INT i = 0; i < LookPlaces; ++i)
        Look[i] = static_cast<WORD>(P.Look[i]);
    S->SetMyEquipData(Look);
    S->SetLuckySuitNum(0);
    WORD Back[LookPlaces] = {};
    S->GetMyEquipData(Back);
    P.Places = 0;
    for (INT i = 0; i < LookPlaces; ++i)
    {
        P.Look[i] = Back[i];
        P.Places += Back[i] ? 1 : 0;
    }
    // The stand-in's preview has no avatar of its own, so the mount's glow
    // has no actor to go on; the call still checks the good.
    if (P.ShopItemID > 0 && P.ShopItemID <= 0xFFFF)
        S->SetSpinnyAvatarHorseEffect(nullptr, static_cast<WORD>(P.ShopItemID));
    unguard;
}

// The shop page's closing forgets the goods, so the next opening asks the
// server again.
void ResetTreasure(UObject*, void*)
{
    guard(ResetTreasure);
    if (FWTreasureMgr* S = Shop())
        S->Reset();
    unguard;
}
} // namespace

void ZkRegisterTreasurePageNatives()
{
    static const FPageNative Natives[] = {
        {TEXT("GetTreasureList"), &GetTreasureList},   {TEXT("FindTreasureGood"), &FindTreasureGood},
        {TEXT("GetTreasureLucky"), &GetTreasureLucky}, {TEXT("GetTreasureDates"), &GetTreasureDates},
        {TEXT("TreasureBuy"), &TreasureBuy},           {TEXT("TreasurePreview"), &TreasurePreview},
        {TEXT("ResetTreasure"), &ResetTreasure},
    };
    ZkBindPageNatives(Natives);
}
