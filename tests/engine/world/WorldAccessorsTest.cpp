// Where a path mover's route ends: the last turn of the route, whichever
// turn the pawn is heading for now.
#include "../WorldFixture.h"

#include "roles/pawns/AZkBasePawn.h"
#include "world/FZkPathMove.h"

namespace
{
ZkMap::FI_PathTurn TurnAt(FLOAT X, FLOAT Y)
{
    ZkMap::FI_PathTurn Turn;
    Turn.Loc = FVector(X, Y, 0.f);
    return Turn;
}
} // namespace

class WorldAccessorsTest : public WorldFixture
{
};

TEST_F(WorldAccessorsTest, PathDestinationIsTheLastTurnOfTheRoute)
{
    FZkPathMove Mover;
    const FVector None = Mover.GetPathDestination();
    EXPECT_EQ(None.X, 0.f) << "an empty route";
    Mover.SetPawn(Spawn<AZkBasePawn>(FVector(0, 0, 100)));
    const ZkMap::FI_PathTurn Route[] = {TurnAt(0, 0), TurnAt(100, 0), TurnAt(100, 300)};
    Mover.SetMovePath(Route, 3);
    ASSERT_EQ(Mover.GetTurnCount(), 3);
    EXPECT_LT(Mover.GetTurnIndex(), 2) << "the pawn is not there yet";
    const FVector End = Mover.GetPathDestination();
    EXPECT_EQ(End.X, 100.f);
    EXPECT_EQ(End.Y, 300.f);
}
