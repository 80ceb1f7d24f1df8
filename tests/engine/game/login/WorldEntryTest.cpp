// The own player's entry after a map arrival, and its placing in the world.
#include "../TravelFixture.h"

#include "combat/FZkFightMgr.h"
#include "game/manager/GameGlobals.h"
#include "roles/player/FZkPlayer.h"
#include "world/CI_ZKGameMapDataManager.h"

// Runs MyPlayerPostLogin and SyncMyPlayertoWorld on a player with a pawn and reads the outcome
// from the manager's fields, the recorded network calls and the GUI log. Several fields act as
// one-time signals: a test sets one, the entry acts on it and clears it, and a second entry must
// not act again. GiveOwnPawn comes first in each test, since the entry works on that pawn. The
// scene number decides which pages open and whether the player is placed in the world at all.
class WorldEntryTest : public TravelFixture
{
};

TEST_F(WorldEntryTest, ArrivingWhileTravellingEndsTheTravelWithItsDuration)
{
    GiveOwnPawn();
    Mgr->bTravelling = 1;
    // Puts the start four seconds back. The entry replaces this field's start time with the
    // duration, which is why 4 is expected further down.
    Mgr->TravelStartTime = static_cast<FLOAT>(appSeconds()) - 4.f;
    // Both lists get one effect with 10 seconds left; the four seconds of travel leave 6.
    for (FZkStatusArray* Statuses : {&Mgr->m_FZkFightMgr->OwnStatus, &Mgr->m_FZkFightMgr->PetStatus})
    {
        Statuses->StatusList[0] = Status{};
        Statuses->StatusList[0].RemainTime = 10.f;
        Statuses->StatusCount = 1;
    }
    Mgr->MyPlayerPostLogin(Player);
    EXPECT_EQ(Mgr->bTravelling, 0);
    EXPECT_NEAR(Mgr->TravelStartTime, 4.f, 0.5f);
    // The effects counted through the load, once.
    EXPECT_NEAR(Mgr->m_FZkFightMgr->OwnStatus.StatusList[0].RemainTime, 6.f, 0.5f);
    EXPECT_NEAR(Mgr->m_FZkFightMgr->PetStatus.StatusList[0].RemainTime, 6.f, 0.5f);
    // Travelling has ended, so this entry must not subtract again; a second subtraction would give
    // about 2.
    Mgr->MyPlayerPostLogin(Player);
    EXPECT_NEAR(Mgr->m_FZkFightMgr->OwnStatus.StatusList[0].RemainTime, 6.f, 0.5f);
    EXPECT_EQ(Controller->ViewTarget, Pawn);
    EXPECT_EQ(Controller->ClickTiming, -1.f);
    EXPECT_TRUE(GUI->Saw("visible 1"));
}

TEST_F(WorldEntryTest, EscapeNoticesCountUpToFourAndReset)
{
    GiveOwnPawn();
    // A count of 2 is named in the notice, while 7 falls under the shared text for four or more.
    struct
    {
        BYTE Count;
        const char* Notice;
    } Cases[] = {{2, "open ZKGUI.ZK_MessageBox 您是第2次從時空黑洞脫離"},
                 {7, "open ZKGUI.ZK_MessageBox 您從時空黑洞脫離已4次以上"}};
    for (const auto& Case : Cases)
    {
        // Each round starts with an empty log, so exactly one match means this entry opened the
        // notice.
        GUI->Log.clear();
        Mgr->EscapeCount = Case.Count;
        Mgr->MyPlayerPostLogin(Player);
        ASSERT_EQ(GUI->Of(Case.Notice).size(), 1u) << int(Case.Count);
        EXPECT_EQ(Mgr->EscapeCount, 0);
    }
}

TEST_F(WorldEntryTest, TheFirstEntryOfALoginTellsTheServerOnce)
{
    GiveOwnPawn();
    // The first entry uses up the flag, so two entries lead to one message to the server.
    Mgr->bPostLoginPending = 1;
    Mgr->MyPlayerPostLogin(Player);
    Mgr->MyPlayerPostLogin(Player);
    EXPECT_EQ(Net->CallsTo("Send_PostLogin").size(), 1u);
}

// The controlled pawn stands upright on slopes after every entry; the
// login's first entry marks it too, except on a SiS chip.
TEST_F(WorldEntryTest, TheControlledPawnGetsItsEntryFlags)
{
    GiveOwnPawn();
    for (const BYTE SiS : {0, 1})
    {
        // A new pawn for each round, so that flags set in the first round cannot pass for results
        // of the second.
        APawn* Controlled = Spawn<APawn>();
        Controller->Pawn = Controlled;
        GZK_GlobalData.bSiSChip = SiS;
        Mgr->MyPlayerPostLogin(Player);
        EXPECT_TRUE(Controlled->bUprightOnSlope);
        EXPECT_FALSE(Controlled->bZkLoginEntry); // not the first entry
        Mgr->bPostLoginPending = 1;
        Mgr->MyPlayerPostLogin(Player);
        // True for 0 and false for 1.
        EXPECT_EQ(Controlled->bZkLoginEntry, !SiS) << int(SiS);
    }
    // This is global data, which would otherwise carry the last round's value into other tests.
    GZK_GlobalData.bSiSChip = 0;
}

TEST_F(WorldEntryTest, SpecialScenesOpenTheirPages)
{
    GiveOwnPawn();
    Mgr->m_SceneNo = 1020;
    Mgr->MyPlayerPostLogin(Player);
    // The scene number is passed to the first page; the second opens without arguments.
    EXPECT_TRUE(GUI->Saw("open ZKGUI.JQ_Activity 1020 "));
    EXPECT_TRUE(GUI->Saw("open ZKGUI.JQ_Getaway  "));
}

TEST_F(WorldEntryTest, SyncingWithoutASceneDoesNothing)
{
    GiveOwnPawn();
    Mgr->SyncMyPlayertoWorld();
    EXPECT_TRUE(Net->Calls.empty());
    EXPECT_TRUE(GUI->Log.empty());

    // Map data and scene are both in place before the second call. The pawn then lands at the
    // target without scaling, X 64 for 64, and the server is told once.
    Engine->MapDataManager = new CI_ZKGameMapDataManager();
    Mgr->m_SceneNo = FIELD;
    Mgr->m_TargetX = 64;
    Mgr->m_TargetY = 32;
    Mgr->SyncMyPlayertoWorld();
    EXPECT_FLOAT_EQ(Pawn->Location.X, 64.f);
    EXPECT_EQ(Net->CallsTo("Send_WorldSyncDone").size(), 1u);
}
