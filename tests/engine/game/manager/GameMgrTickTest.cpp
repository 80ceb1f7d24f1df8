// The game manager's frame: the frame limiter, what each stage runs, the
// in-world timers and the timed actions of the own role, the idle emotion,
// the system-state line and the one-time performance question, each
// manager with timers of its own.
#include "../GameStandIns.h"
#include "game/hooks/AZKDynamicProjector.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/GameManagers.h"
#include "roles/player/FZkPlayer.h"

#include <gtest/gtest.h>

namespace GameMgrTickTestLocal
{
using GameStandIn::UZK_GUIController;
using GameStandIn::UZKNetwork;
using GameTest::Journal;
using GameTest::JournalOf;

// Counts the frames in which the count-down list was ticked.
struct FTickCounter : CI_TimeThreadBasic
{
    explicit FTickCounter(INT* InCount) : Count(InCount) { Start(0, 0.f, 0); }
    void OnTimeUp() override { ++*Count; }
    INT* Count;
};

// A game manager with an engine object that only holds the stand-in network
// object, and the stand-in GUI controller.
class GameMgrTickTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine = static_cast<UGameEngine*>(StaticConstructObject(UGameEngine::StaticClass()));
        Engine->AddToRoot();
        Engine->ZKNet = ConstructObject<UZKNetwork>();
        GGameEngine = Engine;
        GUI = ConstructObject<UZK_GUIController>();
        GUI->AddToRoot();
        GGUIController = GUI;
        Mgr = new FZkGameMgr();
        GZkGameMgr = Mgr;
        Mgr->m_CI_TimeThreadMgr->Add(new FTickCounter(&ListTicks));
        Journal().clear();
    }
    void TearDown() override
    {
        Mgr->SetMyPlayer(nullptr);
        delete Player;
        delete Mgr;
        GZkGameMgr = nullptr;
        GGUIController = nullptr;
        GUI->RemoveFromRoot();
        GGameEngine = nullptr;
        Engine->ZKNet = nullptr;
        Engine->RemoveFromRoot();
        Engine->ConditionalDestroy();
        UObject::CollectGarbage(RF_Native);
    }
    // The own player in the world.
    void EnterWorld()
    {
        Player = new FZkPlayer();
        Mgr->SetMyPlayer(Player);
        Mgr->m_eZkGameStage = FZkGameMgr::STAGE_InWorld;
    }
    // Seconds of the test clock that one tick took (the limiter's sleep).
    DOUBLE TimedTick(FLOAT DeltaSeconds, INT* Result = nullptr)
    {
        const DOUBLE Before = appSeconds();
        const INT R = Mgr->Tick(DeltaSeconds);
        if (Result)
            *Result = R;
        return appSeconds() - Before;
    }
    void TickFor(FLOAT Seconds, FLOAT Step)
    {
        for (FLOAT T = 0.f; T < Seconds; T += Step)
            Mgr->Tick(Step);
    }

    UGameEngine* Engine = nullptr;
    UZK_GUIController* GUI = nullptr;
    FZkGameMgr* Mgr = nullptr;
    FZkPlayer* Player = nullptr;
    INT ListTicks = 0;
};

TEST_F(GameMgrTickTest, TheLimiterKeepsFiftyFramesASecondAndAlwaysYields)
{
    const struct
    {
        FLOAT Delta;
        DOUBLE Sleep;
    } Cases[] = {{0.005f, 0.015}, {0.0f, 0.02}, {0.02f, 0.001}, {0.05f, 0.001}};
    for (const auto& C : Cases)
        EXPECT_NEAR(TimedTick(C.Delta), C.Sleep, 1e-6) << C.Delta;
}

TEST_F(GameMgrTickTest, EachStageRunsItsPart)
{
    INT Result = -1;
    // Idle: nothing after the limiter.
    TimedTick(0.02f, &Result);
    EXPECT_EQ(Result, 0);
    EXPECT_EQ(ListTicks, 0);
    // Connecting: only the lobby's connect wait.
    Mgr->m_eZkGameStage = FZkGameMgr::STAGE_Connecting;
    TimedTick(0.02f, &Result);
    EXPECT_EQ(Result, 0);
    EXPECT_EQ(ListTicks, 0);
    // Server selection without the own player: the UI model and the
    // count-downs tick, the world does not.
    Mgr->m_eZkGameStage = FZkGameMgr::STAGE_ServerSelect;
    TimedTick(0.02f, &Result);
    EXPECT_EQ(Result, 0);
    EXPECT_EQ(ListTicks, 1);
    // In the world.
    EnterWorld();
    TimedTick(0.02f, &Result);
    EXPECT_EQ(Result, 1);
    EXPECT_EQ(ListTicks, 2);
}

TEST_F(GameMgrTickTest, ATravelHoldsTheGameWorkBack)
{
    EnterWorld();
    Mgr->bTravelling = 1;
    EXPECT_NEAR(TimedTick(0.005f), 0.015, 1e-6);
    EXPECT_EQ(Mgr->Tick(0.02f), 0);
    EXPECT_EQ(ListTicks, 0);
}

TEST_F(GameMgrTickTest, TheImprisonmentRunsDownToZero)
{
    EnterWorld();
    Mgr->SetRestImprisonedTime(1.0f);
    Mgr->Tick(0.6f);
    EXPECT_NEAR(Mgr->GetRestImprisonedTime(), 0.4f, 1e-5f);
    Mgr->Tick(0.6f);
    EXPECT_EQ(Mgr->GetRestImprisonedTime(), 0.f);
}

TEST_F(GameMgrTickTest, TheDisplayTimerMayGoBelowZero)
{
    EnterWorld();
    Mgr->DisplayTime = 0.1f;
    Mgr->Tick(0.3f);
    EXPECT_NEAR(Mgr->DisplayTime, -0.2f, 1e-5f);
    Mgr->Tick(0.3f);
    EXPECT_NEAR(Mgr->DisplayTime, -0.2f, 1e-5f);
}

TEST_F(GameMgrTickTest, TheDestinationMarkEndsOnceThePawnStands)
{
    EnterWorld();
    APawn* Pawn = ConstructObject<APawn>();
    Mgr->SetMyPawn(Pawn);
    Mgr->DestMark = ConstructObject<AZKDynamicProjector>();
    Mgr->DestActor = ConstructObject<AActor>();
    Mgr->DestActor->Location = FVector(100, 200, 0);
    Mgr->DestMarkTime = 0.5f;

    Pawn->bZkMoving = 1;
    Mgr->Tick(0.4f);
    EXPECT_FLOAT_EQ(Mgr->DestMarkTime, 0.5f);
    Pawn->bZkMoving = 0;
    Mgr->Tick(0.4f);
    EXPECT_NEAR(Mgr->DestMarkTime, 0.1f, 1e-5f);
    EXPECT_EQ(Mgr->DestMark->ZkFlags & AZKDynamicProjector::FLAG_Hidden, 0u);
    Mgr->Tick(0.4f);
    EXPECT_EQ(Mgr->DestMarkTime, 0.f);
    EXPECT_NE(Mgr->DestMark->ZkFlags & AZKDynamicProjector::FLAG_Hidden, 0u);
    EXPECT_EQ(Mgr->DestActor->Location, FVector(0, 0, 0));
    Mgr->SetMyPawn(nullptr);
}

TEST_F(GameMgrTickTest, AnAreaRingFarAwayGoesBackToTheSelection)
{
    EnterWorld();
    APawn* Pawn = ConstructObject<APawn>();
    Mgr->SetMyPawn(Pawn);
    AActor* Far = ConstructObject<AActor>();
    Far->Location = FVector(1000, 700, 0);
    AActor* Selected = ConstructObject<AActor>();
    Selected->CollisionRadius = 40.f;
    Mgr->RangeMark = ConstructObject<AZKDynamicProjector>();
    Mgr->SelectMark = ConstructObject<AZKDynamicProjector>();
    Mgr->LClickActor = Selected;

    // Within 1200 units the ring stays.
    Mgr->RangeMark->eventUpdateAttachActor(Far);
    Far->Location = FVector(1000, 600, 0);
    Mgr->Tick(0.02f);
    EXPECT_EQ(Mgr->RangeMark->AttachActor, Far);

    Far->Location = FVector(1000, 700, 0);
    Mgr->Tick(0.02f);
    EXPECT_EQ(Mgr->RangeMark->AttachActor, nullptr);
    EXPECT_EQ(Mgr->SelectMark->AttachActor, Selected);
    EXPECT_FLOAT_EQ(Mgr->SelectMark->MarkScale, 0.4f);
    Mgr->SetMyPawn(nullptr);
}

TEST_F(GameMgrTickTest, AMountSummonSendsOnceAfterThreeSeconds)
{
    EnterWorld();
    Player->RoleState = 24;
    TickFor(2.9f, 0.1f);
    EXPECT_TRUE(JournalOf("net.Mount").empty());
    TickFor(0.3f, 0.1f);
    EXPECT_EQ(JournalOf("net.Mount"), std::vector<std::string>{"net.Mount 2"});
    EXPECT_EQ(Player->RoleState, 0);
    TickFor(5.f, 0.1f);
    EXPECT_EQ(JournalOf("net.Mount").size(), 1u);
}

TEST_F(GameMgrTickTest, TheSystemStateShowsTheAutomaticReconnect)
{
    EnterWorld();
    Mgr->UserSetting.bAutoReconnecting = 1;
    Mgr->Tick(0.02f);
    EXPECT_EQ(Mgr->m_FZkGUIDataMgr->SStateText, appBig5ToString("自動連線中"));
    Mgr->UserSetting.bAutoReconnecting = 0;
    Mgr->Tick(0.02f);
    EXPECT_TRUE(Mgr->m_FZkGUIDataMgr->SStateText.IsEmpty());
}

// A manager's timers are its own: the one made after it starts with none of
// the seconds and states counted so far.
TEST_F(GameMgrTickTest, ANewManagerStartsItsTimersAfresh)
{
    EnterWorld();
    Player->RoleState = 24;
    Mgr->UserSetting.bAutoReconnecting = 1;
    TickFor(2.f, 0.1f);
    EXPECT_FALSE(Mgr->m_FZkGUIDataMgr->SStateText.IsEmpty());
    Mgr->SetMyPlayer(nullptr);
    delete Mgr;
    GZkGameMgr = Mgr = new FZkGameMgr();
    Mgr->SetMyPlayer(Player);
    Mgr->m_eZkGameStage = FZkGameMgr::STAGE_InWorld;
    Mgr->UserSetting.bAutoReconnecting = 1;

    TickFor(2.f, 0.1f);
    EXPECT_TRUE(JournalOf("net.Mount").empty()) << "the summon's three seconds start again";
    EXPECT_EQ(Mgr->m_FZkGUIDataMgr->SStateText, appBig5ToString("自動連線中"));
    TickFor(1.1f, 0.1f);
    EXPECT_EQ(JournalOf("net.Mount").size(), 1u);
}

// The question is asked at most once in a manager's life, so both halves
// share one test.
TEST_F(GameMgrTickTest, LowFrameRatesAskOnceOutsideTheWorldOnly)
{
    const FLOAT Frame = 1.f / 13.f;
    Mgr->m_eZkGameStage = FZkGameMgr::STAGE_InWorld;
    for (INT i = 0; i < 13 * 200; i++)
        Mgr->CheckPerformance(Frame);
    EXPECT_TRUE(JournalOf("gui.OpenMenu").empty());

    // In the lobby 13 frames a second are low: the question comes after 30
    // seconds of low rate, counted once a sampling period of at most 5
    // seconds has passed.
    Mgr->m_eZkGameStage = FZkGameMgr::STAGE_RoleLobby;
    for (INT i = 0; i < 13 * 30; i++)
        Mgr->CheckPerformance(Frame);
    EXPECT_TRUE(JournalOf("gui.OpenMenu").empty());
    for (INT i = 0; i < 13 * 6; i++)
        Mgr->CheckPerformance(Frame);
    ASSERT_EQ(JournalOf("gui.OpenMenu").size(), 1u);
    EXPECT_NE(JournalOf("gui.OpenMenu")[0].find("ZKGUI.ZK_YNBox"), std::string::npos);

    for (INT i = 0; i < 13 * 200; i++)
        Mgr->CheckPerformance(Frame);
    EXPECT_EQ(JournalOf("gui.OpenMenu").size(), 1u);
}
} // namespace GameMgrTickTestLocal
