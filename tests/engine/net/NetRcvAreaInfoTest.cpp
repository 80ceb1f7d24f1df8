// The area and scene messages: the scene change starts the travel, the
// scene copy is stored, and messages too short or with counts beyond their
// payload are dropped without a change.
#include "../LoginFixture.h"

#include "data/ZKNetRcv.h"
#include "net/SendTable.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/player/FZkPlayer.h"
#include "ui/FZkGUIDataMgr.h"

#include <cstring>

namespace NetRcvAreaInfoTestLocal
{
std::string Le(unsigned long long V, int Bytes)
{
    std::string S;
    for (int i = 0; i < Bytes; i++)
        S.push_back(static_cast<char>((V >> (8 * i)) & 0xFF));
    return S;
}

class AreaInfoTest : public LoginTest
{
protected:
    void Area(BYTE Sub, const std::string& Payload)
    {
        FSMessagePacket P = Packet(ZKMSG_AreaInfo, Sub, Payload);
        Rcv.RCV_AreaInfo(P);
    }
    void SetOwnRole(DWORD ID) { Mgr->GetMyRoleData()->Lobby.RoleID = ID; }
    FZKNetRcv Rcv;
};

TEST_F(AreaInfoTest, SceneChangeStoresTheSceneAndStartsTheTravel)
{
    struct
    {
        const char* What;
        std::string Payload;
        bool bTravels;
    } Cases[] = {
        {"whole", Le(1201, 2) + Le(0, 2) + Le(300, 2) + Le(400, 2) + Le(0, 4) + Le(0, 4), true},
        {"cut before the mount", Le(1201, 2) + Le(0, 2) + Le(300, 2) + Le(400, 2) + Le(0, 4), false},
        {"empty", "", false},
    };
    for (const auto& Case : Cases)
    {
        Mgr->m_AreaNo = 5;
        Mgr->m_TargetX = 0;
        Mgr->bTravelling = 0;
        Area(4, Case.Payload);
        EXPECT_EQ(Mgr->bTravelling, Case.bTravels ? 1 : 0) << Case.What;
        EXPECT_EQ(Mgr->m_TargetX, Case.bTravels ? 300 : 0) << Case.What;
        if (!Case.bTravels)
        {
            EXPECT_EQ(Mgr->m_AreaNo, 5) << Case.What;
        }
    }
}

TEST_F(AreaInfoTest, SceneCopyIsStoredOnlyFromItsOwnSubID)
{
    struct
    {
        BYTE Sub;
        std::string Payload;
        WORD Copy, Load;
    } Cases[] = {
        {5, Le(1205, 2) + Le(1201, 2), 1205, 1201},
        {5, Le(1205, 2), 9, 9}, // too short
        {6, Le(1205, 2) + Le(1201, 2), 9, 9},
    };
    for (const auto& Case : Cases)
    {
        Mgr->m_CopySceneNo = Mgr->m_LoadSceneNo = 9;
        FSMessagePacket P = Packet(ZKMSG_SceneInfo, Case.Sub, Case.Payload);
        Rcv.RCV_SceneInfo(P);
        EXPECT_EQ(Mgr->m_CopySceneNo, Case.Copy);
        EXPECT_EQ(Mgr->m_LoadSceneNo, Case.Load);
    }
}

TEST_F(AreaInfoTest, RevivalOfTheOwnRoleWaitsForTheNextTravelUnlessItIsInPlace)
{
    SetOwnRole(77);
    Area(10, Le(77, 4) + Le(1, 1));
    EXPECT_EQ(Mgr->bRebornPending, 1);
    EXPECT_FALSE(GUI->Of("close ZKGUI.XQ_DeathMenu").empty());

    Mgr->bRebornPending = 0;
    Area(10, Le(77, 4)); // the kind is missing
    EXPECT_EQ(Mgr->bRebornPending, 0);
}

// The own death stores the death menu's values and raises the flag that the
// end of the death animation reads; every death reaches the player's fight
// queue. A cut message changes nothing.
TEST_F(AreaInfoTest, TheOwnDeathKeepsTheDeathMenusValuesAndEveryDeathReachesThePlayer)
{
    SetOwnRole(77);
    FZkPlayer* Other = new FZkPlayer();
    Other->RoleID = 78;
    Mgr->m_FZkRoleMgr->AddPlayer(Other);
    FZkGUIDataMgr& GUIData = *Mgr->m_FZkGUIDataMgr;
    Area(9, Le(77, 4) + Le(3, 1)); // cut before the death menu's values
    Area(9, Le(77, 4) + Le(3, 1) + Le(5, 1) + Le(0x01020304, 4) + Le(1, 1)); // cut in the killer
    Area(9, Le(78, 4) + Le(1, 1)); // another role's death cut in the killer
    EXPECT_EQ(GUIData.bDeathMenu, 0);
    EXPECT_EQ(Other->bDeathMark, 0);
    EXPECT_TRUE(GUI->Of("open ZKGUI.XQ_DeathMenu").empty());

    Area(9, Le(78, 4) + Le(1, 1) + Le(77, 4));
    EXPECT_EQ(Other->bDeathMark, 1);
    EXPECT_EQ(GUIData.bDeathMenu, 0) << "another role's death opens no menu";

    Area(9, Le(77, 4) + Le(3, 1) + Le(5, 1) + Le(0x01020304, 4) + Le(0, 1));
    EXPECT_EQ(GUIData.bDeathMenu, 1);
    EXPECT_EQ(GUIData.DeathMenuMinutes, 3);
    EXPECT_EQ(GUIData.DeathMenuValue, 5);
    EXPECT_EQ(GUIData.DeathMenuValue32, 0x01020304u);
    EXPECT_EQ(GUIData.ReviveTimeText, FString(TEXT("3:0")));
    EXPECT_FALSE(GUI->Of("open ZKGUI.XQ_DeathMenu").empty());
}

TEST_F(AreaInfoTest, ListsWithCountsBeyondThePayloadAreDropped)
{
    SetOwnRole(77);
    // Three roles announced, one record sent; ten IDs announced, one sent.
    Area(3, Le(3, 2) + std::string(80, '\0') + Le(0, 1));
    Area(8, Le(10, 2) + Le(5, 4));
    Area(13, Le(2, 2) + std::string(80, '\0') + Le(0, 1));
    // A status count beyond the record's statuses.
    Area(1, std::string(80, '\0') + Le(5, 1) + Le(1, 2));
    EXPECT_TRUE(GUI->Log.empty());
    EXPECT_EQ(Mgr->GetMyPlayer(), nullptr);
}

TEST_F(AreaInfoTest, TheSpawnPageFollowsTheOwnPlayersSect)
{
    Area(12, "");
    EXPECT_TRUE(GUI->Of("open ZKGUI.ZK_Spawn").empty());
}
} // namespace NetRcvAreaInfoTestLocal
