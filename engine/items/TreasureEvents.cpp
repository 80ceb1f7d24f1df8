// The shop's event state: the fireworks of a lucky discount, the lucky
// weapons and pets of the preview, the limited goods, the sale date, the
// lucky items still owed, the feedback period, and the texts and amounts
// the shop pages show of them.
#include "game/manager/ZkUi.h"
#include "items/FWTreasureMgr.h"

#include <cstdio>
#include <string>

namespace
{
const TCHAR* const ShopPage = TEXT("ZKGUI.JQ_Treasure");

// Passes a refresh value to the shop page; Tick uses it to announce the firework's stages.
void Refresh(INT Value)
{
    ZkUi::UpdatePage(FString(ShopPage), Value);
}

// Copies the non-zero entries of In into their places of Out.
template <INT N> void TakeNonZero(WORD (&Out)[N], const WORD* In)
{
    // In must hold at least N entries. A zero entry keeps the ID already stored, so a partial
    // update is possible but nothing can be erased this way.
    if (!In)
        return;
    for (INT i = 0; i < N; i++)
        if (In[i])
            Out[i] = In[i];
}
} // namespace

// Only arms the firework; Tick plays it. FireworkTime is not reset here but by Tick at the end of
// a run, so a call during a run keeps the time already elapsed.
void FWTreasureMgr::SetStartFirework(BYTE Type)
{
    bFireworkRunning = 1;
    FireworkType = Type;
}

// Advances the running firework by the frame time and refreshes the page when a stage is due.
void FWTreasureMgr::Tick(FLOAT DeltaSeconds)
{
    if (!bFireworkRunning)
        return;
    FireworkTime += DeltaSeconds;
    const auto Stop = [this]()
    {
        bFireworkRunning = 0;
        FireworkTime = 0.f;
    };
    // FireworkReady[0] limits the burst to one refresh per run. With ticks of 0.6 seconds, 22 goes
    // out at 1.2 and 23 at 2.4. The two checks are separate, so one long frame past two seconds
    // still sends both, in order.
    if (FireworkType == FW_Burst)
    {
        // The burst at one second, the end at two.
        if (FireworkTime >= 1.f && FireworkReady[0])
        {
            Refresh(22);
            FireworkReady[0] = 0;
        }
        if (FireworkTime >= 2.f)
        {
            Refresh(23);
            Stop();
            // Rearms the stages for the next run.
            for (BYTE& Ready : FireworkReady)
                Ready = 1;
        }
    }
    else if (FireworkType == FW_EndOnly && FireworkTime >= 1.f)
    {
        Refresh(23);
        Stop();
    }
}

// Look must hold LOOK_PLACES entries. Zeros are copied too, so a place can be emptied; a null
// pointer leaves the stored look alone.
void FWTreasureMgr::SetMyEquipData(const WORD* Look)
{
    if (Look)
        for (INT i = 0; i < LOOK_PLACES; i++)
            MyEquipData[i] = Look[i];
}

void FWTreasureMgr::GetMyEquipData(WORD* Look) const
{
    if (Look)
        for (INT i = 0; i < LOOK_PLACES; i++)
            Look[i] = MyEquipData[i];
}

void FWTreasureMgr::ClearMyEquipData()
{
    for (WORD& Place : MyEquipData)
        Place = 0;
}

// Zero entries keep the earlier IDs; ClearLuckyWeaponID is the way to drop them.
void FWTreasureMgr::SetLuckyWeaponID(const WORD* IDs)
{
    TakeNonZero(LuckyWeaponIDs, IDs);
}

// Gives the weapon at the current index, or 0 once the index has run past the last place.
WORD FWTreasureMgr::GetLuckyWeaponID() const
{
    return LuckyWeaponIdx < LUCKY_WEAPONS ? LuckyWeaponIDs[LuckyWeaponIdx] : 0;
}

WORD FWTreasureMgr::GetLuckyWeaponIDbyIdx(INT Index) const
{
    return Index >= 0 && Index < LUCKY_WEAPONS ? LuckyWeaponIDs[Index] : 0;
}

void FWTreasureMgr::SetbShowLuckyWeapon(BYTE bShow)
{
    if (bShowLuckyWeapon != bShow)
        bShowLuckyWeapon = bShow;
}

// Resets the index and the show flag along with the IDs, so a new set starts at its first weapon.
void FWTreasureMgr::ClearLuckyWeaponID()
{
    for (WORD& ID : LuckyWeaponIDs)
        ID = 0;
    LuckyWeaponIdx = 0;
    bShowLuckyWeapon = 0;
}

void FWTreasureMgr::SetLuckyPetID(const WORD* IDs)
{
    TakeNonZero(LuckyPetIDs, IDs);
}

WORD FWTreasureMgr::GetLuckyPetID() const
{
    return LuckyPetIdx < LUCKY_PETS ? LuckyPetIDs[LuckyPetIdx] : 0;
}

void FWTreasureMgr::SetLuckyPetCount(BYTE Count)
{
    if (LuckyPetCount != Count)
        LuckyPetCount = Count;
}

void FWTreasureMgr::SetbShowLuckyPet(BYTE bShow)
{
    if (bShowLuckyPet != bShow)
        bShowLuckyPet = bShow;
}

void FWTreasureMgr::ClearLuckyPetID()
{
    for (WORD& ID : LuckyPetIDs)
        ID = 0;
    LuckyPetIdx = 0;
    bShowLuckyPet = 0;
    LuckyPetCount = 0;
}

// Kinds 1 and 2 use slots 0 and 1; other kinds are ignored here and read back as 0.
void FWTreasureMgr::SetTreaLimitID(BYTE Kind, WORD ID)
{
    if (Kind == 1 || Kind == 2)
        TreaLimitID[Kind - 1] = ID;
}

WORD FWTreasureMgr::GetTreaLimitID(BYTE Kind) const
{
    return Kind == 1 || Kind == 2 ? TreaLimitID[Kind - 1] : 0;
}

// A sale date counts as set only when year, month and day are all non-zero.
bool FWTreasureMgr::CheckHaveTreaSaleTime() const
{
    return TreaSaleTime.Year && TreaSaleTime.Month && TreaSaleTime.Day;
}

// Takes the first waiting item off the list, or returns 0 when none is left. The ID is copied
// before Remove, which shifts the later entries down.
WORD FWTreasureMgr::GetTmpLuckyItemID()
{
    if (!TmpLuckyItems.Num())
        return 0;
    const WORD ItemID = TmpLuckyItems(0);
    TmpLuckyItems.Remove(0);
    return ItemID;
}

void FWTreasureMgr::SetFeedbackStartEndTime(const _XQ_ServerTime& Start, const _XQ_ServerTime& End)
{
    FeedbackStart = Start;
    FeedbackEnd = End;
}

void FWTreasureMgr::ClearAllFeedbackData()
{
    bOpenFeedbackState = 0;
    FeedbackStart = _XQ_ServerTime{};
    FeedbackEnd = _XQ_ServerTime{};
}

// Three for each full hundred: 250 gives 2 * 3 = 6. Dividing first drops the remainder and keeps
// the product within INT.
INT FWTreasureMgr::CalTreasureReserveProfit(INT Gold) const
{
    return Gold < 0 ? 0 : Gold / 100 * 3;
}

// Turns a profit from CalTreasureReserveProfit back into the next hundred that raises it: 6 gives
// 2 * 100 + 100 = 300, whose profit is 9. The result fits an INT for inputs up to 64424507.
INT FWTreasureMgr::CalTreasureNextGoldRange(INT Gold) const
{
    return Gold < 0 ? 0 : Gold / 3 * 100 + 100;
}

// Writes the percentage still to pay as Chinese discount digits: 75 becomes "七五折", 80 just "八折". 0
// and 1 give the one-yuan text, 2 to 9 an empty string, and 100 or more counts as 99.
FString FWTreasureMgr::GetGoodLuckDiscountString(BYTE Percent) const
{
    static const char* const Digits[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};
    if (Percent <= 1)
        return appBig5ToString("1元");
    if (Percent < 10)
        return FString();
    const INT Rate = Percent > 99 ? 99 : Percent;
    // Rate is 10 to 99 here, so the tens digit is 1 to 9 and the index stays inside Digits. A
    // units digit of 0 has no entry and is left out.
    std::string Text = Digits[Rate / 10 - 1];
    if (Rate % 10)
        Text += Digits[Rate % 10 - 1];
    Text += "折";
    return appBig5ToString(Text.c_str());
}

// Returns the feedback period and a fixed sentence, separated by "|". The parameter has no effect
// on the text.
FString FWTreasureMgr::GetFeedbackDesString(BYTE) const
{
    char Dates[96];
    std::snprintf(Dates, sizeof(Dates), "%d年%d月%d日~%d年%d月%d日", FeedbackStart.Year, FeedbackStart.Month,
                  FeedbackStart.Day, FeedbackEnd.Year, FeedbackEnd.Month, FeedbackEnd.Day);
    const std::string Text = std::string(Dates) + "|" + "舉辦商城回饋活動，敬請把握時間！";
    return appBig5ToString(Text.c_str());
}
