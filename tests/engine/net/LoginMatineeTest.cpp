// The login's way to the lobby from the opening map: the login matinee plays
// first, and its end travels to the lobby's map, or after a disconnect of
// reason 22 or 50 winds the login scene on to its loop instead, which the
// engine then plays as the scene that follows.
#include "../LoginFixture.h"

#include "SceneManager.h"
#include "data/ZKNetRcv.h"
#include "game/manager/FZkGameMgr.h"
#include "net/SendTable.h"

namespace
{
class LoginMatineeTest : public LoginTest
{
protected:
    LoginMatineeTest() { bWithLevel = true; }
    void SetUp() override
    {
        LoginTest::SetUp();
        AddViewport();
        // The opening map of opening type 0.
        Mgr->OpeningType = 0;
        Level->URL = FURL(TEXT("ZkMatinee"));
        Matinee = Cast<ASceneManager>(
            Level->SpawnActor(ASceneManager::StaticClass(), FName(TEXT("login_mat")), FVector(), FRotator()));
        ASSERT_NE(Matinee, nullptr);
        Matinee->TotalSceneTime = 1.f;
        Loop = Cast<ASceneManager>(
            Level->SpawnActor(ASceneManager::StaticClass(), FName(TEXT("1001_mat")), FVector(), FRotator()));
        ASSERT_NE(Loop, nullptr);
        Loop->TotalSceneTime = 30.f;
        Loop->bLooping = 1;
    }
    // The login is accepted, and the matinee runs to its end.
    void AcceptAndPlay()
    {
        FSMessagePacket P = Packet(ZKMSG_Login, 3, "");
        Rcv.RCV_Login(P);
        for (int i = 0; i < 40; i++)
            Matinee->Tick(0.05f);
    }
    FZKNetRcv Rcv;
    ASceneManager* Matinee = nullptr;
    ASceneManager* Loop = nullptr;
};

TEST_F(LoginMatineeTest, TheMatineeEndTravelsToTheLobbyMap)
{
    AcceptAndPlay();
    EXPECT_TRUE(Lobby->bWaitLoginMatinee);
    EXPECT_EQ(Engine->TravelURL, FString(TEXT("Lobby_Map")));
    EXPECT_EQ(Mgr->m_eZkGameStage, FZkGameMgr::STAGE_RoleLobby);
}

TEST_F(LoginMatineeTest, AfterADisconnectOfReason22Or50TheLoginSceneLoops)
{
    for (BYTE Reason : {22, 50})
    {
        SCOPED_TRACE(Reason);
        Engine->TravelURL.Empty();
        Mgr->m_eZkGameStage = FZkGameMgr::STAGE_ServerSelect;
        Mgr->DisconnectReason = Reason;
        Matinee->NextSceneTag.Empty();
        Matinee->SceneFlags = 0;
        Loop->bIsRunning = 0;
        AcceptAndPlay();
        EXPECT_TRUE(Engine->TravelURL.IsEmpty());
        EXPECT_EQ(Matinee->NextSceneTag, FString(TEXT("1001_mat")));
        EXPECT_EQ(Matinee->SceneFlags & 1, 1u);
        EXPECT_EQ(Matinee->CurrentTime, Matinee->TotalSceneTime);
        EXPECT_TRUE(Loop->bIsRunning) << "the engine follows on to the loop";
    }
}
} // namespace
