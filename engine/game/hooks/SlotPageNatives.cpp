// The slot machine page's native: the machine's values as the page shows
// them, and the page's prize lookups in the dish and the top prize table.
#include "game/hooks/GuildPageRecords.h"
#include "game/hooks/PageNatives.h"

#include "game/manager/ZkGame.h"
#include "society/games/CZkSlotMgr.h"

namespace
{
// PrizeNo comes in from the page and the fields assigned below are read from the slot manager on
// each call. Nothing is reset first, so without a manager or with a prize number outside 0 to 255
// the record goes back exactly as it came.
void SlotMachine(UObject*, void* Parms)
{
    guard(GetSlotMachine);
    FGUINativeSlotMachine& P = *static_cast<FGUINativeSlotMachine*>(Parms);
    CZkSlotMgr* M = ZkGame::Slots();
    // The range is tested while the number is still an INT: cast to a byte, 256 would become 0 and
    // read another prize.
    if (!M || P.PrizeNo < 0 || P.PrizeNo > 0xFF)
        return;
    P.Status = static_cast<INT>(M->GetMachineStatus());
    P.Coins = static_cast<INT>(M->GetCoins());
    P.InsertCoins = M->GetInsertCoins();
    P.Stakes = M->GetStakes();
    P.ChangeDish = M->GetChangeDish();
    P.ChangeDishKind = M->GetChangeDishKind();
    P.DrawItemIndex = M->GetDrawItemIndex();
    P.bSuperSlot = M->GetSuperSlot() ? 1 : 0;
    P.bFirstInsertCoin = M->GetFirstInsertCoin() ? 1 : 0;
    P.AutoRollNum = M->GetAutoRollNum();
    P.bAutoRoll = M->GetAutoRollState() ? 1 : 0;
    P.AutoCDType = M->GetAutoCDType();
    P.bBreakAutoRoll = M->GetBreakAutoRoll() ? 1 : 0;
    P.AwardID = M->GetAwardID();
    P.DoubleRate = M->GetDoubleRate();
    // The double-rate window comes back as two times, of which the page gets the hours.
    _XQ_ServerTime Start{}, End{};
    M->GetDoubleStartEndTime(Start, End);
    P.DoubleStartHour = Start.Hour;
    P.DoubleEndHour = End.Hour;
    const BYTE No = static_cast<BYTE>(P.PrizeNo);
    P.TrophyIndex = M->GetTrophyIndexByNo(No);
    P.bTrophy = M->GetTrophyByNo(No) ? 1 : 0;
    P.bTable = M->GetTPTable() ? 1 : 0;
    P.TopPrizeItem = M->Get_Top_Prize_ItemNo(No);
    const WORD Item = static_cast<WORD>(P.TopPrizeItem);
    // Item 0 is not looked up at all and gives 0.
    P.bNewItem = Item && M->IsNewItem(Item) ? 1 : 0;
    unguard;
}
} // namespace

void ZkRegisterSlotPageNatives()
{
    static const FPageNative Natives[] = {
        {TEXT("GetSlotMachine"), &SlotMachine},
    };
    ZkBindPageNatives(Natives);
}
