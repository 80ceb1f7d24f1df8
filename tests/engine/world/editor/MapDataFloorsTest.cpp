// The floors of the map data: made from the level's floor meshes in actor
// order, numbered, looked up and picked.
#include "MapDataBuildRig.h"
#include "world/editor/CI_ZKMapFloor.h"

namespace
{
class MapDataFloorsTest : public MapDataBuildRig
{
protected:
    void SetUp() override
    {
        MapDataBuildRig::SetUp();
        Map.BuildMeshes(FVector(0, 0, 0), FVector(256, 256, 0), false);
    }
    // A floor actor of a three-cell deck Height high, free to walk on.
    AStaticMeshActor* Deck(float Height, FVector At)
    {
        AStaticMeshActor* A = MakeMeshActor(MakeMesh(Block(3, Height, 0)), At);
        A->bMapFloor = 1;
        return A;
    }
};

// Floors take IDs from 1 in actor order; a deck off the grid makes none and
// takes no ID; a mesh that is not a floor is left to the height grid.
TEST_F(MapDataFloorsTest, FloorsAreMadeFromFloorMeshesInActorOrder)
{
    AStaticMeshActor* Low = Deck(20, FVector(32, 32, 0));
    Deck(20, FVector(1000, 1000, 0));
    MakeMeshActor(MakeMesh(Block(3, 20, 0)), FVector(128, 128, 0));
    AStaticMeshActor* High = Deck(60, FVector(32, 32, 0));
    Map.ResetFloors(Level);
    ASSERT_EQ(Map.GetFloorCount(), 2);
    EXPECT_EQ(Map.GetFloor(0)->GetOwner(), Low);
    EXPECT_EQ(Map.GetFloor(1)->GetOwner(), High);
    EXPECT_EQ(Map.GetFloor(1)->GetID(), 2);
    EXPECT_EQ(Map.GetFloorIndex(2), 1);
    EXPECT_EQ(Map.GetFloorIndex(7), 0); // the same as the first floor's
    EXPECT_EQ(Map.GetFloor(2), nullptr);

    int Indices[1] = {-1}, Count = 1;
    FVector Min(0, 0, 0), Max(100, 100, 0);
    Map.GetFloorsInRegion(Min, Max, Indices, Count);
    EXPECT_EQ(Count, 2); // every floor counted, the first stored
    EXPECT_EQ(Indices[0], 0);
    FVector FarMin(200, 200, 0), FarMax(250, 250, 0);
    Count = 1;
    Map.GetFloorsInRegion(FarMin, FarMax, nullptr, Count);
    EXPECT_EQ(Count, 0);

    // Again: the old floors go, the new ones are numbered afresh.
    Map.ResetFloors(Level);
    EXPECT_EQ(Map.GetFloorCount(), 2);
    EXPECT_EQ(Map.GetFloor(0)->GetID(), 1);
}

// Two decks over the same cells at 25 and 65: a slanting ray meets the upper
// nearer the camera in X and Y, though the lower comes first in the list.
TEST_F(MapDataFloorsTest, ThePickNearestTheCameraWins)
{
    Deck(20, FVector(32, 32, 0));
    Deck(60, FVector(32, 32, 0));
    Map.ResetFloors(Level);
    const FVector Eye(0, 56, 100), End(300, 56, -200);
    FCheckResult Hit;
    int Index = -1;
    ASSERT_TRUE(Map.FloorsLineCheckFrom(Eye, Hit, Index, End, Eye));
    EXPECT_EQ(Index, 1);
    EXPECT_NEAR(Hit.Location.Z, 65.f, 0.01f);
    const FVector Down(40, 56, 1000), Below(40, 56, -1000);
    ASSERT_TRUE(Map.FloorsLineCheckFrom(Down, Hit, Index, Below, Down));
    EXPECT_EQ(Index, 0); // equally near: the first
    const FVector Off(200, 200, 1000), OffBelow(200, 200, -1000);
    EXPECT_FALSE(Map.FloorsLineCheckFrom(Off, Hit, Index, OffBelow, Off));
}

TEST_F(MapDataFloorsTest, MoreThan255FloorsAreReportedOnceAndAllKept)
{
    Map.BuildMeshes(FVector(0, 0, 0), FVector(1280, 960, 0), false);
    UStaticMesh* Mesh = MakeMesh(Block(1, 20, 0));
    for (int j = 0; j < 15; j++)
        for (int i = 0; i < 20; i++)
            MakeMeshActor(Mesh, FVector(64.f * i, 64.f * j, 0))->bMapFloor = 1;
    Map.ResetFloors(Level);
    ASSERT_EQ(Map.GetFloorCount(), 300);
    EXPECT_EQ(Map.GetFloor(299)->GetID(), 300);
    int Reports = 0;
    for (int i = 0; i < appShownMessages().Num(); i++)
        Reports += appShownMessages()(i) == FString(TEXT("樓板超過255個，請刪除部份樓板"));
    EXPECT_EQ(Reports, 1);
}
// Decks one unit over flat free terrain touch it on every cell: a 16-cell
// deck has 17 x 17 contacts. Only the first floor with that many is named.
TEST_F(MapDataFloorsTest, TheFirstFloorWithTooManyContactsIsReported)
{
    Map.BuildMeshes(FVector(0, 0, 0), FVector(1024, 512, 0), false);
    MakeMeshActor(MakeMesh(Block(1, 1, 0)), FVector(400, 400, 0))->bMapFloor = 1;
    AStaticMeshActor* First = MakeMeshActor(MakeMesh(Block(16, 1, 0)), FVector(0, 0, 0));
    AStaticMeshActor* Second = MakeMeshActor(MakeMesh(Block(16, 1, 0)), FVector(512, 0, 0));
    First->bMapFloor = Second->bMapFloor = 1;
    Map.ResetFloors(Level);
    ASSERT_EQ(Map.GetFloorCount(), 3);
    EXPECT_LT(Map.GetFloor(0)->GetContacts().size(), 256u);
    EXPECT_GE(Map.GetFloor(2)->GetContacts().size(), 256u);
    const std::u16string Suffix = u"的接點超過255個，請刪除部份接點";
    std::vector<std::u16string> Reports;
    for (int i = 0; i < appShownMessages().Num(); i++)
    {
        const std::u16string Text(*appShownMessages()(i));
        if (Text.size() > Suffix.size() &&
            Text.compare(Text.size() - Suffix.size(), Suffix.size(), Suffix) == 0)
            Reports.push_back(Text);
    }
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Reports[0], First->GetName() + Suffix);
}
} // namespace
