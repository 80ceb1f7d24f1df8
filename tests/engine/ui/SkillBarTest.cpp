// The skill bar's learning check and the cooldowns the server reports.
#include "../FightDataFiles.h"
#include "../GameRig.h"

#include "combat/OwnRoleClass.h"
#include "ui/FZkGUIDataMgr.h"

#include <cstring>

using namespace FightDataFiles;

namespace
{
const WORD Learnable = 201, Cost250 = 1;

class SkillBarTest : public GameRig
{
protected:
    void SetUp() override
    {
        GameRig::SetUp();
        WogonDataType A = Art(Learnable);
        A.MartialPointFactor = Cost250;
        A.FullLevel = 10;
        WriteArts({A});
        WriteFormulas({Formula(Cost250, 1, 250)});
        AddMgr();
        Gui = Mgr->m_FZkGUIDataMgr;
    }
    void SetPoints(DWORD Points)
    {
        std::memcpy(Mgr->GetMyRoleData()->Bytes + ZkOwnRole::MartialPointsByte, &Points, 4);
    }
    FZkGUIDataMgr* Gui = nullptr;
};
} // namespace

TEST_F(SkillBarTest, MartialPointsAgainstTheCostDoNotOverflow)
{
    struct
    {
        DWORD Points;
        bool bPass;
    } const Cases[] = {{2, false}, {3, true}, {0xFFFFFFFFu, true}, {42949673u, true}};
    for (const auto& C : Cases)
    {
        SetPoints(C.Points);
        INT Place = 1;
        EXPECT_EQ(Gui->CheckWugonRule(Learnable, Place, 0, 0, false), C.bPass) << C.Points << " points";
    }
}

TEST_F(SkillBarTest, RemainingCooldownBelowASecondEndsIt)
{
    Gui->SetWugonDelay(Learnable, 3, 5000);
    EXPECT_TRUE(Gui->CheckCD(CDTIME_Wugon, Learnable));
    Gui->SetWugonDelay(Learnable, 3, 400);
    EXPECT_FALSE(Gui->CheckCD(CDTIME_Wugon, Learnable)) << "400 ms are 0 whole seconds";
}
