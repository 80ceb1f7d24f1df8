// Opening the shop: the first opening after a login asks the server for the
// goods (their arrival opens the page), later ones open the shop, the
// treasure bag or the buy page of the stored type; and the fresh start of a
// new session.
#include "items/FWTreasureMgr.h"

#include "Engine.h"
#include "GameEngine.h"
#include "data/ZKNet.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"

namespace TreasureOpeningLocal
{
const TCHAR* const ShopPage = TEXT("ZKGUI.JQ_Treasure");
const TCHAR* const BagPage = TEXT("ZKGUI.JQ_Bag");
const TCHAR* const BuyPage = TEXT("ZKGUI.JQ_BuyTreasure");

using ZkGame::Net;

void Open(const TCHAR* Page, const FString& First = FString(), const FString& Second = FString())
{
    ZkUi::OpenMenu(FString(Page), First, Second);
}
} // namespace TreasureOpeningLocal

void FWTreasureMgr::DoOpenTreaByType()
{
    guard(FWTreasureMgr::DoOpenTreaByType);
    if (bFirstOpenTreasure)
    {
        if (UZKNet* N = TreasureOpeningLocal::Net())
            N->Send_AskTreasureData();
        bFirstOpenTreasure = 0;
        return;
    }
    switch (OpenTreaType)
    {
    case OT_Shop:
        if (!ZkUi::PageOpen(TreasureOpeningLocal::ShopPage))
            TreasureOpeningLocal::Open(TreasureOpeningLocal::ShopPage);
        break;
    case OT_Bag:
        if (ZkUi::PageOpen(TreasureOpeningLocal::BagPage))
            ZkUi::CloseMenu(TreasureOpeningLocal::BagPage);
        else
            TreasureOpeningLocal::Open(TreasureOpeningLocal::BagPage);
        break;
    case OT_Buy:
    {
        const TreasureItem* Good = TmpSaveLimitID ? GetTreasureData(TmpSaveLimitID) : nullptr;
        const WORD ServerIndex = Good ? FindServerTreasureIndex(TmpSaveLimitID) : 0;
        if (ServerIndex)
            TreasureOpeningLocal::Open(TreasureOpeningLocal::BuyPage,
                                       FString::Printf(TEXT("%d"), Good->Category),
                                       FString::Printf(TEXT("%d:%d:%d"), ServerIndex, TmpSaveLimitID, 1));
        break;
    }
    default:
        break;
    }
    unguard;
}

void FWTreasureMgr::Reset()
{
    guard(FWTreasureMgr::Reset);
    bFirstOpenTreasure = 1;
    TmpSaveLimitID = 0;
    if (UZKNet* N = TreasureOpeningLocal::Net())
        N->Send_TreasureReset();
    ClearAllFeedbackData();
    unguard;
}
