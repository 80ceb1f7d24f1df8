// The attribute manager's state around the calculation: its reset, the
// preview points, what raising an attribute costs, and the paragon levels.
#include "items/FJqRoleAttrMgr.h"

#include "game/manager/RoleDataRecord.h"
#include "game/manager/ZkUi.h"
#include "ui/PageParts.h"

#include <algorithm>

namespace
{
constexpr WORD MaxParagonLevel = 2000;
} // namespace

// The table and the remembered title and suit counts are zeroed together. If the counts kept their
// values, the next title or wardrobe update would find them unchanged and leave its column empty.
void FJqRoleAttrMgr::Reset()
{
    guard(FJqRoleAttrMgr::Reset);
    for (auto& Row : Contribution)
        std::fill(std::begin(Row), std::end(Row), 0.0);
    ReduceAttr = TotalAttr = BaseAttr = AddAttr = ParagonAttr = RoleAttrValues{};
    std::fill(std::begin(ReducePercent), std::end(ReducePercent), 0.0);
    StrBonus = SpiBonus = 0;
    LastTitleCount = 0;
    LastClosetSuitNum = 0;
    PetSurfaceCount = 0;
    InitComplementEffData();
    ResetPreviewAddAttr();
    bPointNoticeShown = bRefreshPending = bEquipSuspended = 0;
    ResetParagonLevelsAddPoint();
    unguard;
}

void FJqRoleAttrMgr::ResetPreviewAddAttr()
{
    std::fill(std::begin(PreviewAddAttr), std::end(PreviewAddAttr), 0);
}

// Returns the cost for the step the value lies in, or 0 outside all steps. With mode true, 39
// costs 2 and 40 costs 3; with mode false, 40 still costs 2.
INT FJqRoleAttrMgr::f_GetCostPointByValue(BYTE Value, bool Mode)
{
    // The last value of each step of cost 2 to 6; mode true starts at 1,
    // mode false at 2.
    constexpr BYTE LastTrue[] = {39, 79, 119, 159, 199};
    constexpr BYTE LastFalse[] = {40, 80, 120, 160, 200};
    if (Value < (Mode ? 1 : 2))
        return 0;
    const BYTE* Last = Mode ? LastTrue : LastFalse;
    for (INT Step = 0; Step < 5; Step++)
        if (Value <= Last[Step])
            return 2 + Step;
    return 0;
}

void FJqRoleAttrMgr::PlayerAddPointNotice(_ZK_RoleAttribData* Attrib)
{
    guard(FJqRoleAttrMgr::PlayerAddPointNotice);
    if (!Attrib)
        return;
    const INT Unspent = Attrib->AttrPoints;
    // One affordable attribute is enough, and returning there updates the menu page only once.
    for (const BYTE Allocated : Attrib->Allocated)
        if (Unspent >= f_GetCostPointByValue(Allocated, true))
        {
            bPointNoticeShown = 1;
            ZkUi::UpdatePage(TEXT("ZKGUI.ZK_MainMenu"), ZkMainMenuPage::PointsNotice);
            return;
        }
    unguard;
}

void FJqRoleAttrMgr::SetParagonLevelAndExp(const WORD& Level, const QWORD& Exp)
{
    // Only the level is capped; the experience is stored as given.
    ParagonLevel = std::min(Level, MaxParagonLevel);
    ParagonExp = Exp;
}

void FJqRoleAttrMgr::SetParagonLevelAttrPt(const WORD& Points)
{
    ParagonPoints = Points;
}

void FJqRoleAttrMgr::SetParagonLevelAttr(const BYTE (&Points)[25])
{
    // The new points must be in place before f_UpdateAttr is called, since
    // f_UpdateParagonLevelsEff reads them from this array.
    std::copy(std::begin(Points), std::end(Points), ParagonAddPoints);
    f_UpdateAttr(AU_Paragon, false);
}

// Index counts from 0, so 24 is the last valid one. On failure Points keeps the value the caller
// gave it.
bool FJqRoleAttrMgr::GetParagonLevelsAddPoint(const BYTE& Index, BYTE& Points) const
{
    if (Index > 24)
        return false;
    Points = ParagonAddPoints[Index];
    return true;
}

void FJqRoleAttrMgr::ResetParagonLevelsAddPoint()
{
    std::fill(std::begin(ParagonAddPoints), std::end(ParagonAddPoints), BYTE(0));
    ParagonLevel = ParagonPoints = 0;
    ParagonExp = 0;
}

// The need changes every 200 levels. It falls from 6,000,000,000 below level 200 to 4,000,000,000
// at levels 800 to 999, then rises again from 5,000,000,000 at level 1000. Level 450, for example,
// is step 2 and needs 5,000,000,000.
QWORD FJqRoleAttrMgr::GetParagonLevelNeedExp() const
{
    const QWORD Step = ParagonLevel / 200;
    if (Step <= 4)
        return (60 - 5 * Step) * 100000000ULL;
    if (Step <= 7)
        return Step * 1000000000ULL;
    if (Step == 8)
        return 8500000000ULL;
    // The level cap of 2000 gives step 10, which falls through to 1.
    return Step == 9 ? 10000000000ULL : 1;
}
