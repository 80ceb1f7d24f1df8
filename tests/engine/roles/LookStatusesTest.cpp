// A player built from its look shows the look's statuses at once: a stealth
// in the look makes the new pawn drawn at the stealth's alpha.
#include "RoleFixture.h"

#include "roles/player/FZkPlayer.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/RoleLookData.h"

namespace LookStatusesTestLocal
{
using namespace RoleTest;

class LookStatusesTest : public RoleFixture
{
protected:
    void SetUp() override
    {
        Defs = {Visual(1, SVM_Stealth, 80), Visual(2, SVM_Size, 120)};
        RoleFixture::SetUp();
    }
};

TEST_F(LookStatusesTest, TheInsertedPlayerWearsItsLooksStatuses)
{
    _ZK_RoleLookData Look{};
    Look.RoleID = 1001;
    Look.Statuses.AddStatus(1, 0.f, 0, 0, 0, 0);
    Look.Statuses.AddStatus(2, 0.f, 0, 0, 0, 0);
    FZkPlayer* Player = Mgr->m_FZkRoleMgr->InsertPlayer(&Look);
    ASSERT_NE(Player, nullptr);
    EXPECT_EQ(Player->GetStatusCount(), 2);
    EXPECT_EQ(Player->Pawn->DrawAlpha, 80);
    EXPECT_TRUE(Player->Pawn->ZkActorFlags & AActor::ZKF_AlphaDrawing);
    EXPECT_FLOAT_EQ(Player->GetScaleFactor(), 1.2f) << "a clone takes the size at once";
}
} // namespace LookStatusesTestLocal
