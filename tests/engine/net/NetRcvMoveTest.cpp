// The movement and mount messages: routes from wire points, the own echo
// against the pending point, stops, caps and bounds, and mount actions.
#include "LoginFixture.h"
#include "data/ZKNetRcv.h"
#include "net/NetRcvMoveServices.h"
#include "roles/FZkPlayer.h"
#include "roles/FZkRoleMgr.h"

#include <string>
#include <vector>

namespace
{
using ZkMap::FI_PathTurn;

// Keeps what the handlers asked of the roles, as short words.
class FRecordingServices final : public FZkMoveServices
{
public:
    std::vector<std::string> Log;
    std::vector<FI_PathTurn> LastRoute;

    void Note(const std::string& S) { Log.push_back(S); }
    bool GetNowPathTurn(FZkPlayer&, FI_PathTurn& Turn) override
    {
        Turn = FI_PathTurn();
        return true;
    }
    void SetMovePath(FZkPlayer&, FI_PathTurn* Turns, INT Count) override
    {
        LastRoute.assign(Turns, Turns + Count);
        Note("path " + std::to_string(Count));
    }
    void UpdateSpeednAnim(FZkPlayer&, BYTE I) override { Note("speedanim " + std::to_string(I)); }
    void SetPawnSpeeds(FZkPlayer&, BYTE I) override { Note("speeds " + std::to_string(I)); }
    void SlideTo(FZkPlayer&, const FVector&) override { Note("slide"); }
    INT FindRoute(const FI_PathTurn&, const FI_PathTurn&, FI_PathTurn*, INT) override { return 0; }
    void SetKnockBack(FZkPlayer&, bool B) override { Note(std::string("knockback ") + (B ? "1" : "0")); }
    void SetFly(FZkPlayer&, bool B) override { Note(std::string("fly ") + (B ? "1" : "0")); }
    void SetMountTransform(FZkPlayer&, bool) override { Note("transform"); }
    void PutOnMount(FZkPlayer&, WORD Item) override { Note("puton " + std::to_string(Item)); }
    void TakeOffMount(FZkPlayer&) override { Note("takeoff"); }
    bool IsRiding(FZkPlayer&) override { return bRiding; }
    void SetActionState(FZkPlayer&, INT S) override { Note("state " + std::to_string(S)); }
    void StartPushed(FZkPlayer&) override { Note("pushed"); }
    void StartLunge(FZkPlayer&) override { Note("lunge"); }
    void PlayerSetStop(DWORD, WORD X, WORD Y, BYTE, bool bInPlace) override
    {
        Note("stop " + std::to_string(X) + "," + std::to_string(Y) + (bInPlace ? " inplace" : ""));
    }
    void ResetSavedSpeed(FZkPlayer&) override { Note("resetspeed"); }
    void PetRcvMove(DWORD, BYTE, const WORD*, INT) override { Note("petmove"); }
    void PetRcvStop(DWORD, WORD, WORD, BYTE) override { Note("petstop"); }
    void SetCastBar(bool B, FLOAT) override { Note(std::string("castbar ") + (B ? "1" : "0")); }
    void SetRiding(BYTE V) override { Note("riding " + std::to_string(V)); }
    void SetMoveFlag(BYTE V) override { Note("flag " + std::to_string(V)); }
    bool bRiding = false;
};

class NetRcvMoveTest : public LoginTest
{
protected:
    void SetUp() override
    {
        LoginTest::SetUp();
        ZkSetMoveServices(&Services);
        for (DWORD ID : {7u, 8u})
        {
            FZkPlayer* P = new FZkPlayer();
            P->RoleID = ID;
            Mgr->m_FZkRoleMgr->AddPlayer(P);
        }
        Mgr->SetMyPlayer(Mgr->m_FZkRoleMgr->GetPlayerbyID(7));
    }
    void TearDown() override
    {
        ZkSetMoveServices(nullptr);
        Mgr->SetMyPlayer(nullptr);
        LoginTest::TearDown();
    }
    static std::string Le(unsigned long long V, int Width)
    {
        std::string S;
        for (int i = 0; i < Width; i++)
            S += static_cast<char>((V >> (8 * i)) & 0xFF);
        return S;
    }
    // A path of sub id 1 or 13 with Steps points (X = 100 + k, Y = 200 + k),
    // the count byte saying Declared.
    static std::string Path(DWORD Role, BYTE Speed, INT Declared, INT Steps)
    {
        std::string P = Le(Role, 4) + Le(Speed, 1) + Le(0, 2) + Le(0, 2) + Le(0, 4) + Le(Declared, 1);
        for (INT k = 0; k < Steps; k++)
            P += Le(100 + k, 2) + Le(200 + k, 2) + Le(0, 4);
        return P;
    }
    void Move(BYTE Sub, const std::string& Payload)
    {
        FSMessagePacket P = Packet(30, Sub, Payload);
        FZKNetRcv().RCV_Move(P);
    }
    void Mount(BYTE Action, DWORD Role, const std::string& Rest = "")
    {
        FSMessagePacket P = Packet(151, 1, Le(3, 1) + Le(Action, 1) + Le(Role, 4) + Rest);
        FZKNetRcv().RCV_Mount(P);
    }
    FRecordingServices Services;
};

TEST_F(NetRcvMoveTest, AnOtherPlayersPathTakesTenStepsAtMost)
{
    Move(1, Path(8, 75, 12, 12));
    EXPECT_EQ(Services.Log, (std::vector<std::string>{"knockback 0", "speeds 59", "path 11"}));
    ASSERT_EQ(Services.LastRoute.size(), 11u);
    EXPECT_FLOAT_EQ(Services.LastRoute[10].Loc.X, 109.f);
    EXPECT_FLOAT_EQ(Services.LastRoute[10].Loc.Y, 209.f);
}

TEST_F(NetRcvMoveTest, StepsBeyondThePayloadDropTheMessage)
{
    Move(1, Path(8, 4, 5, 4));
    Move(2, Le(8, 4) + Le(4, 1) + Le(1, 2) + Le(1, 2) + Le(0, 1) + Le(0, 4) + Le(3, 1));
    Move(3, Le(8, 4) + Le(1, 2));
    EXPECT_TRUE(Services.Log.empty());
}

TEST_F(NetRcvMoveTest, TheOwnEchoMustEndOnThePendingPoint)
{
    Mgr->PendingDestX = 102;
    Mgr->PendingDestY = 202;
    Move(1, Path(7, 4, 2, 2)); // ends on (101, 201)
    EXPECT_EQ(Services.Log.back(), "speeds 4") << "dropped: the pawn keeps its own route";
    EXPECT_EQ(Mgr->PendingDestX, 102);
    Move(1, Path(7, 4, 3, 3)); // ends on (102, 202)
    EXPECT_EQ(Services.Log.back(), "path 4");
    EXPECT_EQ(Mgr->PendingDestX, 0);
    EXPECT_EQ(Mgr->PendingDestY, 0);
    Services.Log.clear();
    Move(13, Path(7, 4, 1, 1)); // knocked back: no comparison
    EXPECT_EQ(Services.Log, (std::vector<std::string>{"knockback 1", "speeds 4", "path 2"}));
}

TEST_F(NetRcvMoveTest, ForcedMovesHoldThePathsBack)
{
    Mgr->bForcedMove = 1;
    Move(1, Path(8, 4, 1, 1));
    EXPECT_TRUE(Services.Log.empty());
}

TEST_F(NetRcvMoveTest, StopsByKind)
{
    const std::string Stop = Le(0, 2) + Le(5, 2) + Le(6, 2) + Le(0, 1);
    Move(4, Le(7, 4) + Stop.substr(2));
    Move(4, Le(8, 4) + Stop.substr(2));
    Move(7, Le(8, 4) + Stop.substr(2));
    Move(3, Le(99, 4) + Stop.substr(2)); // unknown role
    EXPECT_EQ(Services.Log, (std::vector<std::string>{"knockback 0", "stop 5,6", "stop 5,6 inplace"}));
}

TEST_F(NetRcvMoveTest, RoleBytesAndTheUiFlag)
{
    Move(10, Le(8, 4) + Le(1, 1));
    Move(12, Le(8, 4) + Le(200, 1));
    Move(8, Le(3, 1));
    Move(6, Le(8, 4) + Le(1, 1)); // ignored
    EXPECT_EQ(Services.Log, (std::vector<std::string>{"fly 1", "speedanim 59", "flag 3"}));
}

TEST_F(NetRcvMoveTest, MountActions)
{
    Mount(1, 7, Le(0, 2) + Le(2, 1));
    EXPECT_EQ(Services.Log, (std::vector<std::string>{"state 24", "castbar 1", "riding 2"}));
    EXPECT_EQ(GUI->Of("hud").size(), 1u);
    Services.Log.clear();
    Mount(2, 7, Le(4100, 2) + Le(1, 1));
    EXPECT_EQ(Services.Log, (std::vector<std::string>{"puton 4100", "state 0", "riding 1", "castbar 0"}));
    EXPECT_EQ(GUI->Of("update"), (std::vector<std::string>{"update ZKGUI.ZK_MainMenu 613"}));
    Services.Log.clear();
    Mount(4, 8); // not riding
    Mount(5, 7);
    Mount(0, 7);
    Mount(2, 7, Le(1, 1)); // too short
    EXPECT_TRUE(Services.Log.empty());
    Services.bRiding = true;
    Mount(4, 7);
    EXPECT_EQ(Services.Log, (std::vector<std::string>{"takeoff", "riding 0", "resetspeed"}));
}
} // namespace
