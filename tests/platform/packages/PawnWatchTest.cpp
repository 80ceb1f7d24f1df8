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
} // namespace PawnWatchTestLocal
