// The level load numbers the water bodies of the new level, static-mesh
// water and fluid surfaces alike, with one byte counter from 1.
#include "../TravelFixture.h"

#include "render/AStaticMeshFSActor.h"

TEST_F(TravelFixture, TheLevelLoadNumbersTheWaterBodiesWithAByteThatWraps)
{
    UseLevels();
    // The pool is listed first and takes number 1, so the fluid surfaces start at 2.
    GContent.AddLine(TEXT("Engine.StaticMeshFSActor ZK1201.Pool"));
    // With the pool this makes 257 bodies, enough to pass the wrap: Water253 gets 255, Water254
    // gets 0 and Water255 gets 1 again.
    for (INT i = 0; i < 256; i++)
        GContent.AddLine(
            *FString::Printf(TEXT("Engine.FluidSurfaceInfo ZK1201.Water%d Location=%d,0,0"), i, i * 1000));
    Mgr->m_LoadSceneNo = FIELD;
    FString Error;
    ULevel* Loaded = Engine->LoadMap(FURL(TEXT("ZK1201")), nullptr, nullptr, Error);
    ASSERT_NE(Loaded, nullptr) << appToAnsi(*Error);

    // Collected in the level's actor order, so index i stands for the surface Water i. The pool is
    // checked apart and does not shift the indices.
    std::vector<INT> Numbers;
    for (AActor* Actor : Loaded->Actors)
    {
        if (auto* Fluid = Cast<AFluidSurfaceInfo>(Actor))
            Numbers.push_back(Fluid->FluidSurfaceFlag);
        else if (Actor && Actor->IsAStaticMeshFSActor())
        {
            EXPECT_EQ(static_cast<AStaticMeshFSActor*>(Actor)->FluidSurfaceFlag, 1)
                << "the script keeps its number";
        }
    }
    ASSERT_EQ(Numbers.size(), 256u);
    EXPECT_EQ(Numbers[0], 2);
    EXPECT_EQ(Numbers[253], 255);
    EXPECT_EQ(Numbers[254], 0) << "the 256th body";
    EXPECT_EQ(Numbers[255], 1);
}
