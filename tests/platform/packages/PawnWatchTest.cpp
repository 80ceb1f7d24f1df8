// The game's pawns in the play log: a pawn of a role shows up with its kind,
// ID, name and place, its alpha is told once it settles, and it goes when
// it is hidden; other pawns are not told.
#include "GUIWorldFixture.h"

#include "roles/player/FZkPlayer.h"
#include "roles/pawns/AZkBasePawn.h"

#include <cstring>

namespace PawnWatchTestLocal
{
using ZkTest::LastPlayLogLine;

class PawnWatchTest : public GUIWorldFixture
{
protected:
    void SetUp() override
    {
        GUIWorldFixture::SetUp();
        if (HasFatalFailure())
            return;
        Player.RoleID = 1001;
        std::strcpy(Player.Name, "Hero");
        Pawn = Spawn<AZkBasePawn>();
        Pawn->OwnerRole = &Player;
    }
    void TearDown() override
    {
        if (Pawn)
            Pawn->OwnerRole = nullptr;
        GUIWorldFixture::TearDown();
    }
    FZkPlayer Player;
    AZkBasePawn* Pawn = nullptr;
};

// Frames enough for an alpha to change and then be told steady.
void SteadyFrames(UZK_GUIController* GUI)
{
    for (INT i = 0; i < 11; i++)
        GUI->eventCheckUI();
}

TEST_F(PawnWatchTest, APawnIsSeenItsFadeStartsAndSettlesAndItGoes)
{
    Spawn<APawn>(); // no role of the game: not told
    Pawn->ZkActorFlags |= AActor::ZKF_AlphaDrawing;
    Pawn->DrawAlpha = 80;
    GUI->eventCheckUI();
    EXPECT_EQ(LastPlayLogLine(), "seen: player 1001 \"Hero\" at 0,0 alpha 80");
    Pawn->DrawAlpha = 100;
    GUI->eventCheckUI();
    EXPECT_EQ(LastPlayLogLine(), "fades in: player 1001");
    Pawn->DrawAlpha = 120;
    GUI->eventCheckUI();
    GUI->eventCheckUI();
    EXPECT_NE(LastPlayLogLine().rfind("alpha:", 0), 0u) << "a pause in a fade is no end";
    SteadyFrames(GUI);
    EXPECT_EQ(LastPlayLogLine(), "alpha: player 1001 120");
    Pawn->ZkActorFlags &= ~AActor::ZKF_AlphaDrawing;
    SteadyFrames(GUI);
    EXPECT_EQ(LastPlayLogLine(), "alpha: player 1001 255");
    Pawn->ZkActorFlags |= AActor::ZKF_AlphaDrawing;
    Pawn->DrawAlpha = 200;
    GUI->eventCheckUI();
    EXPECT_EQ(LastPlayLogLine(), "fades out: player 1001");
    Pawn->bHidden = 1;
    GUI->eventCheckUI();
    EXPECT_EQ(LastPlayLogLine(), "gone: player 1001");
    GUI->eventCheckUI();
    EXPECT_EQ(LastPlayLogLine(), "gone: player 1001");
}

// A role's pawn taken over by another role (a new pawn where a removed one
// was, as the own role's comes where the lobby's stood) is a new sight.
TEST_F(PawnWatchTest, APawnThatShowsAnotherRoleIsANewSight)
{
    GUI->eventCheckUI();
    FZkPlayer Own;
    Own.RoleID = 1002;
    std::strcpy(Own.Name, "Own");
    Pawn->OwnerRole = &Own;
    GUI->eventCheckUI();
    EXPECT_EQ(LastPlayLogLine(), "seen: player 1002 \"Own\" at 0,0 alpha 255");
    EXPECT_TRUE(GUI->PawnWatch.IsDrawn(Pawn));
    EXPECT_EQ(GUI->PawnWatch.DrawnBesides(Pawn), 0);
    Pawn->OwnerRole = &Player;
}

// What stood in the scene when a pawn came is what was seen before it: a
// pawn the level made after it, in the same frame or a later one, is not;
// one that came before and is still drawn is; one no longer drawn is not.
TEST_F(PawnWatchTest, DrawnBeforeCountsWhatStoodThereWhenThePawnCame)
{
    Pawn->OwnerRole = nullptr; // the fixture's pawn plays no part here
    FZkPlayer Mine, Earlier, Gone, Later, Latest;
    Mine.RoleID = 1, Earlier.RoleID = 2001, Gone.RoleID = 2002, Later.RoleID = 2003, Latest.RoleID = 2004;
    const auto Make = [&](FZkPlayer& Role)
    {
        AZkBasePawn* P = Spawn<AZkBasePawn>();
        P->OwnerRole = &Role;
        return P;
    };
    AZkBasePawn* EarlierPawn = Make(Earlier);
    AZkBasePawn* GonePawn = Make(Gone);
    GUI->eventCheckUI();
    AZkBasePawn* Own = Make(Mine);
    AZkBasePawn* LaterPawn = Make(Later);
    GonePawn->bHidden = 1;
    GUI->eventCheckUI();
    EXPECT_EQ(GUI->PawnWatch.DrawnBefore(Own), 1);
    AZkBasePawn* LatestPawn = Make(Latest);
    GUI->eventCheckUI();
    EXPECT_EQ(GUI->PawnWatch.DrawnBefore(Own), 1);
    EXPECT_EQ(GUI->PawnWatch.DrawnBesides(Own), 3);
    EXPECT_EQ(GUI->PawnWatch.DrawnBefore(LatestPawn), 3);
    // A pawn not drawn: every other is counted.
    EXPECT_EQ(GUI->PawnWatch.DrawnBefore(GonePawn), 4);
    for (AZkBasePawn* P : {EarlierPawn, GonePawn, Own, LaterPawn, LatestPawn})
        P->OwnerRole = nullptr;
}
} // namespace PawnWatchTestLocal
