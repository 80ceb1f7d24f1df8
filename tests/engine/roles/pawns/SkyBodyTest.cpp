// The sun and the moon on their arcs and in their colours: a body's light
// data with its 08:00 place at (0, 0, 0) and its 20:00 place at
// (1000, 0, 0), an arc radius of 500 (1000 high) and six colours.
#include "../../GameRig.h"

#include "Material.h"
#include "roles/pawns/ZkActors.h"
#include "world/CI_ZkSceneMgr.h"

#include <gtest/gtest.h>

namespace
{
class SkyBody : public GameRig
{
protected:
    void SetUp() override
    {
        GameRig::SetUp();
        AddMgr();
        Body = Spawn<AZkBasePlanet>();
        Tint = ConstructObject<UColorModifier>();
        Body->Texture = Tint;
        FI_ZKPlanetLightData Data;
        Data.Actor = Body;
        Data.Locations[1] = FVector(0, 0, 0);
        Data.Locations[4] = FVector(1000, 0, 0);
        Data.ArcRadius = 500.f;
        Data.bColours = 1;
        for (INT i = 0; i < FI_ZKPlanetLightData::SLOTS; i++)
            Data.Colours[i] = FColor(BYTE(i * 40), BYTE(i * 20), 0, 255);
        Mgr->m_CI_ZkSceneMgr->GetPlanets().AddItem(Data);
    }
    FI_ZKPlanetLightData& Data() { return Mgr->m_CI_ZkSceneMgr->GetPlanets()(0); }

    AZkBasePlanet* Body = nullptr;
    UColorModifier* Tint = nullptr;
};

TEST_F(SkyBody, TheSunCrossesTheSkyInItsTwelveHours)
{
    Data().Kind = FI_ZKPlanetLightData::DAY_BODY;
    ASSERT_EQ(Mgr->m_CI_ZkSceneMgr->FindPlanet(Body->GetName()), &Data());
    Body->UpdateLocation(12, 0, 0);
    EXPECT_NEAR(Body->Location.X, 500.f, 0.01f);
    EXPECT_NEAR(Body->Location.Z, 500.f, 0.01f);
    Body->UpdateLocation(6, 0, 0);
    EXPECT_NEAR(Body->Location.X, 0.f, 0.01f);
    Body->UpdateLocation(18, 0, 0);
    EXPECT_NEAR(Body->Location.X, 1000.f, 0.01f);
    Body->UpdateLocation(18, 30, 0); // body hour 12: just past the end, still moved
    EXPECT_NEAR(Body->Location.X, 995.72f, 0.01f);
    const FVector Before = Body->Location;
    Body->UpdateLocation(19, 0, 0);
    EXPECT_EQ(Body->Location, Before);
    Body->UpdateLocation(12, 60, 0); // out of range
    EXPECT_EQ(Body->Location, Before);
}

TEST_F(SkyBody, TheMoonHidesOnceAtDawn)
{
    Data().Kind = FI_ZKPlanetLightData::NIGHT_BODY;
    Body->ChangeLightData(5, 59);
    EXPECT_NE(Tint->Color.A, 0);
    Body->ChangeLightData(6, 0);
    EXPECT_EQ(Tint->Color.A, 0);
    EXPECT_EQ(Body->Location, FVector(18330.f, 532.f, -6912.f));
    const DWORD Revision = Body->RenderRevision;
    Body->Location = FVector(1, 2, 3);
    Body->ChangeLightData(7, 0);
    EXPECT_EQ(Body->RenderRevision, Revision);
    EXPECT_EQ(Body->Location, FVector(1, 2, 3));
}

TEST_F(SkyBody, ColoursBlendBetweenTheSectionsSlots)
{
    Data().Kind = FI_ZKPlanetLightData::DAY_BODY;
    Body->ChangeLightData(13, 0); // a quarter from slot 2 to slot 3
    EXPECT_EQ(Tint->Color.R, 90);
    EXPECT_EQ(Tint->Color.G, 45);
    Body->ChangeLightData(19, 0); // the sun's hidden hours
    EXPECT_EQ(Tint->Color.A, 0);
    Data().bColours = 0;
    Tint->Color = FColor(1, 1, 1, 1);
    Body->ChangeLightData(13, 0);
    EXPECT_EQ(Tint->Color, FColor(1, 1, 1, 1));
}
} // namespace
