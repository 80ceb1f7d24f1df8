// The time-of-day light of a small level: a terrain of 3 x 3 vertices with
// one sector of 2 x 2 quads, a static mesh of two vertices, a fluid surface,
// a sky body coloured by a colour modifier, a zone and a light. The light
// files are built from their layout into the scratch installation's
// light-data folder; the engine clock is set by the tests.
#include "../../GameRig.h"
#include "LightDataFile.h"
#include "TestEnv.h"

#include "Engine.h"
#include "roles/pawns/ZkActors.h"
#include "world/CI_ZkSceneMgr.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace
{
using ZkTest::FLightFileBuilder;
using ZkTest::FLightRGBA;

// Runs the time-of-day light from file to level: slot files are built in memory, written to a
// scratch folder, loaded into per-slot lists by the scene manager and blended by the engine clock.
// The blend reaches terrain, fluid, sky and zones at once, while static meshes are only marked and
// blend when asked. Other tests cover damaged files, the writers and the separate level light
// files. Loading comes before any blend, and a raised change flag is needed for each later one.
std::vector<FLightRGBA> Flat(std::uint8_t V, int Count)
{
    return std::vector<FLightRGBA>(Count, FLightRGBA{V, V, V, 255});
}

// Holds one named object of each lit kind, because the records in the files are matched to the
// level by name. The pointers are set in SetUp and belong to the level or the object system, not
// to the fixture.
class LightData : public GameRig
{
protected:
    void SetUp() override
    {
        GameRig::SetUp();
        // The base directory is global to the process, so it is kept here for TearDown to put
        // back.
        SavedBase = appBaseDir();
        const std::string Base = ZkTest::InstallRoot() + "/System/";
        // The path is widened character by character, which is right for plain ASCII paths only.
        appSetBaseDir(std::u16string(Base.begin(), Base.end()).c_str());
        Dir = ZkTest::InstallRoot() + "/Data/ZKLightData/";
        // Emptied first, so that no slot file left by another test can be loaded.
        std::filesystem::remove_all(Dir);
        std::filesystem::create_directories(Dir);
        AddMgr();
        Scene = Mgr->m_CI_ZkSceneMgr;

        Ground = Spawn<ATerrainInfo>(FVector(), FName(TEXT("Ground")));
        Ground->HeightmapX = 3;
        // Nine colours are one for each of the 3 x 3 vertices, in the terrain's own array and in
        // the stream that is drawn.
        Ground->VertexColors.Add(9);
        Ground->VertexStream.Colors.Add(9);
        // An alpha of 77 occurs in none of the files, so it shows later whether a blend left the
        // stream's alpha alone.
        for (FColor& C : Ground->VertexStream.Colors)
            C = FColor(1, 1, 1, 77);
        Sector = ConstructObject<UTerrainSector>();
        Sector->Info = Ground;
        Sector->QuadsX = Sector->QuadsY = 2;
        Ground->Sectors.AddItem(Sector);

        Rock = Spawn<AStaticMeshActor>(FVector(), FName(TEXT("Rock")));
        Rock->StaticMeshInstance = ConstructObject<UStaticMeshInstance>();
        Rock->StaticMeshInstance->ColorStream.Colors.Add(2);
        Pond = Spawn<AFluidSurfaceInfo>(FVector(), FName(TEXT("Pond")));
        Sun = Spawn<AZkBasePlanet>(FVector(), FName(TEXT("Sun")));
        Tint = ConstructObject<UColorModifier>();
        Sun->Texture = Tint;
        Sky = Spawn<AZoneInfo>(FVector(), FName(TEXT("Sky")));
        Lamp = Spawn<ALight>(FVector(), FName(TEXT("Lamp")));
    }
    void TearDown() override
    {
        std::filesystem::remove_all(Dir);
        GameRig::TearDown();
        appSetBaseDir(SavedBase.c_str());
    }

    void Write(const std::string& File, const std::string& Bytes) { ZkTest::WriteFile(Dir + File, Bytes); }
    // One slot file of every block, in the colour V: a terrain record for a
    // terrain the level does not have comes first.
    std::string SlotFile(std::uint8_t V) const
    {
        // Each block built here has its own bit in the leading word: 0x1 terrain, 0x4 mesh, 0x8
        // fluid, 0x10 sky body, 0x20 zone. 0x3D sets all five, and the blocks must follow in that
        // order, each after its count.
        return FLightFileBuilder(0x3D)
            .Count(2)
            .Terrain("Gone", Flat(9, 4))
            .Terrain("Ground", Flat(V, 9))
            .Count(1)
            .Mesh("Rock", {V, V, V, 255}, Flat(V, 2))
            .Count(1)
            .Fluid("Pond", {V, 0, 0, 255})
            .Count(1)
            .SkyBody("Sun", V, 0, 0, 2.f, 1, {V, V, 0, 255})
            .Count(1)
            .Zone("Sky", V, V, V, V, {V, 0, V, 255}, V, V * 2.f, 1, 2, 3)
            .Bytes();
    }
    // The level's zones as the level light file lists them: the level's own
    // info first.
    std::vector<std::string> ZoneNames() const
    {
        // Walks the actors in the level's order, which the zone block of a level light file has to
        // match.
        std::vector<std::string> Names;
        for (AActor* Actor : Level->Actors)
            if (Cast<AZoneInfo>(Actor))
                Names.push_back(appToAnsi(Actor->GetName()));
        return Names;
    }

    std::u16string SavedBase;
    std::string Dir;
    CI_ZkSceneMgr* Scene = nullptr;
    ATerrainInfo* Ground = nullptr;
    UTerrainSector* Sector = nullptr;
    AStaticMeshActor* Rock = nullptr;
    AFluidSurfaceInfo* Pond = nullptr;
    AZkBasePlanet* Sun = nullptr;
    UColorModifier* Tint = nullptr;
    AZoneInfo* Sky = nullptr;
    ALight* Lamp = nullptr;
};

TEST_F(LightData, SlotFilesFillTheListsAndTheLevelBlendsBetweenThem)
{
    // The hour in the file name picks the slot: 08 fills slot 1 and 12 fills slot 2. The other
    // slots have no file here.
    Write("1800_08VLM.vlm", SlotFile(100));
    Write("1800_12VLM.vlm", SlotFile(201));
    Engine->ClockHour = 10;
    Engine->ClockMinute = 0;
    Scene->LoadLevelLights(Level);

    FI_ZKTerrainLightData* Terrain = Scene->FindTerrain(TEXT("Ground"));
    ASSERT_NE(Terrain, nullptr);
    // The slots of a terrain share one colour array, and SlotStart says where each begins, or -1
    // with no data. Two slots of nine colours start at 0 and 9 and make 18.
    EXPECT_EQ(Terrain->SlotStart[0], -1);
    EXPECT_EQ(Terrain->SlotStart[1], 0); // the unknown terrain's record was skipped whole
    EXPECT_EQ(Terrain->SlotStart[2], 9);
    EXPECT_EQ(Terrain->Colours.Num(), 18);
    EXPECT_EQ(Scene->FindFluidSurface(TEXT("Pond"))->Colours[2], FColor(201, 0, 0, 255).DWColor());
    const FI_ZKPlanetLightData* Planet = Scene->FindPlanet(TEXT("Sun"));
    ASSERT_NE(Planet, nullptr);
    EXPECT_EQ(Planet->Locations[2], FVector(201, 0, 0));
    EXPECT_FLOAT_EQ(Planet->DrawScales[1], 2.f);
    EXPECT_EQ(Planet->Colours[1], FColor(255, 255, 255, 255)); // the loader makes the bodies white
    EXPECT_EQ(Rock->StaticMeshInstance->ZKLightSlots[2].Colors.Num(), 2);
    EXPECT_EQ(Scene->FindZone(TEXT("Nowhere")), nullptr);

    // 10:00 lies halfway from 08:00 to 12:00: 100 and 201 blend to 150,
    // the terrain keeps the stream's alpha.
    EXPECT_EQ(Scene->GetLightDataChange(), 0);
    EXPECT_EQ(Ground->VertexStream.Colors(4), FColor(150, 150, 150, 77));
    EXPECT_EQ(Ground->VertexColors(8).R, 150);
    EXPECT_EQ(Sky->DistanceFogColor, FColor(150, 0, 150, 255));
    // The file stores twice V, so the ends are 200 and 402, and halfway lies 301.
    EXPECT_FLOAT_EQ(Sky->DistanceFogEnd, 301.f);
    EXPECT_EQ(Sky->AmbientHue, 150);
    // The vector keeps the half of 150.5, while the hue above is cut to 150.
    EXPECT_FLOAT_EQ(Sky->AmbientVector.X, 150.5f);
    EXPECT_EQ(Tint->Color, FColor(255, 255, 255, 255));
    EXPECT_NEAR(Sun->Location.X, 75.f, 0.01f); // a third of its day along the 08:00-20:00 arc
    // The mesh is only marked here; its own ChangeLightData does the blending.
    EXPECT_EQ(Rock->StaticMeshInstance->ZKRelightPending, 1);

    // Without the flag raised nothing is blended again.
    Ground->VertexStream.Colors(4) = FColor(0, 0, 0, 0);
    Scene->ChangeLevelLightData(12, 0);
    EXPECT_EQ(Ground->VertexStream.Colors(4), FColor(0, 0, 0, 0));
    Scene->SetLightDataChange(1);
    Scene->ChangeLevelLightData(12, 0); // the end of the section: fully slot 2
    // At 12:00 the weight is 240 / 240 = 1, so the colour is slot 2's own. The alpha of 0 is the
    // one written by hand above, since the blend leaves it alone.
    EXPECT_EQ(Ground->VertexStream.Colors(4), FColor(201, 201, 201, 0));
}

TEST_F(LightData, TheSkyTakesItsBuiltInColours)
{
    // Every modifier but the third sky top: the three sky tops stay.
    const TCHAR* const Present[][2] = {{TEXT("HI_sky_t.Background"), TEXT("air_cm")},
                                       {TEXT("HI_sky_t.Cloud"), TEXT("cloud_CM")},
                                       {TEXT("HI_sky_t.sky"), TEXT("skytop_cm")},
                                       {TEXT("HI_sky_t.sky"), TEXT("skytop2_cm")},
                                       {TEXT("HI_sky_t.sky"), TEXT("star_cm")}};
    std::vector<UColorModifier*> Made;
    // The modifiers are created in packages of these names before the load, so that the scene
    // manager can find them by name.
    for (const auto& P : Present)
        Made.push_back(ConstructObject<UColorModifier>(UColorModifier::StaticClass(),
                                                       CreatePackage(nullptr, P[0]), FName(P[1])));
    Engine->ClockHour = 10;
    Scene->LoadLevelLights(Level);
    const TArray<UColorModifier*>& Modifiers = Scene->GetSkyModifiers();
    ASSERT_EQ(Modifiers.Num(), 6);
    // A modifier that is missing leaves a null in its place, so the ones after it keep their
    // index, and a user of the list has to test for null.
    EXPECT_EQ(Modifiers(4), nullptr);
    EXPECT_EQ(Modifiers(0)->Color, FColor(207, 227, 210, 255)); // halfway from 08:00 to 12:00
    EXPECT_EQ(Modifiers(5)->Color, FColor(66, 100, 96, 255));
    EXPECT_EQ(Modifiers(2)->Color, FColor(255, 255, 255, 255));
    Scene->SetLightDataChange(1);
    Scene->ChangeLevelLightData(0, 0); // midnight: slot 5 as it is
    EXPECT_EQ(Modifiers(1)->Color, FColor(85, 129, 193, 255));
}

TEST_F(LightData, TheGameMinuteRelightsTheLevel)
{
    Write("1800_08VLM.vlm", SlotFile(100));
    Write("1800_12VLM.vlm", SlotFile(200));
    Engine->ClockHour = 8;
    Engine->ClockMinute = 59;
    Scene->LoadLevelLights(Level);
    // Loading has already marked the mesh, so the mark is cleared to show that the clock raises it
    // again.
    Rock->StaticMeshInstance->ZKRelightPending = 0;
    // This step is enough to carry the clock over one minute, from 08:59 to 09:00.
    Engine->AdvanceGameClock(0.06f);
    ASSERT_EQ(Engine->ClockHour, 9);
    EXPECT_EQ(Rock->StaticMeshInstance->ZKRelightPending, 1);
    // 60 of 240 minutes give 0.25, and 100 + 100 * 0.25 = 125.
    EXPECT_EQ(Ground->VertexStream.Colors(0).R, 125); // a quarter of the way
}

TEST_F(LightData, MeshRecordsFollowTheLevelsLitMeshesInOrder)
{
    // Rock is the level's only lit mesh: it takes the first record, which
    // names Boulder (unlit, found by name); the second record finds no mesh
    // left and is skipped, and the zone after it still reads.
    AStaticMeshActor* Boulder = Spawn<AStaticMeshActor>(FVector(), FName(TEXT("Boulder")));
    Boulder->StaticMeshInstance = ConstructObject<UStaticMeshInstance>();
    Boulder->bUnlit = 1;
    // 0x24 announces a mesh block and a zone block only. The three colours for Boulder and two for
    // Rock tell the records apart.
    Write("1800_12VLM.vlm", FLightFileBuilder(0x24)
                                .Count(2)
                                .Mesh("Boulder", {1, 1, 1, 1}, Flat(30, 3))
                                .Mesh("Rock", {2, 2, 2, 2}, Flat(40, 2))
                                .Count(1)
                                .Zone("Sky", 1, 2, 3, 4, {5, 6, 7, 8}, 9, 10, 11, 12, 13)
                                .Bytes());
    Scene->LoadLevelLights(Level);
    // Boulder's own colour stream is empty, yet three colours are stored: the count is not
    // compared with the mesh while loading, but when blending.
    EXPECT_EQ(Boulder->StaticMeshInstance->ZKLightSlots[2].Colors.Num(), 3);
    EXPECT_EQ(Boulder->StaticMeshInstance->ZKLightSlots[2].AmbientColor, FColor(1, 1, 1, 1));
    EXPECT_EQ(Rock->StaticMeshInstance->ZKLightSlots[2].Colors.Num(), 0);
    // Had the skipped record not been read to its exact end, the zone's last value would not come
    // out as 13.
    EXPECT_FLOAT_EQ(Scene->FindZone(TEXT("Sky"))->FogBlendTime[2], 13.f);
}

TEST_F(LightData, AStaticMeshBlendsOnlyWhenItsSlotsFitItsVertices)
{
    UStaticMeshInstance* Mesh = Rock->StaticMeshInstance;
    // The slots are filled by hand, without files: slot 2 for 12:00 and slot 3 for 16:00, with two
    // colours each, as many as the mesh has vertices.
    Mesh->ZKLightSlots[2].AmbientColor = FColor(0, 0, 0, 0);
    Mesh->ZKLightSlots[2].Colors.AddItem(FColor(0, 0, 0, 0));
    Mesh->ZKLightSlots[2].Colors.AddItem(FColor(10, 10, 10, 10));
    Mesh->ZKLightSlots[3] = Mesh->ZKLightSlots[2];
    Mesh->ZKLightSlots[3].AmbientColor = FColor(100, 100, 100, 100);
    Mesh->ZKLightSlots[3].Colors(0) = FColor(200, 100, 0, 40);
    Mesh->ZKRelightPending = 1;
    Mesh->ChangeLightData(13, 0); // a quarter from 12:00 to 16:00
    EXPECT_EQ(Mesh->ZKRelightPending, 0);
    // 13:00 gives a weight of 0.25, so (200, 100, 0, 40) over black becomes (50, 25, 0, 10). Here
    // alpha is blended as well, unlike on the terrain.
    EXPECT_EQ(Mesh->ColorStream.Colors(0), FColor(50, 25, 0, 10));
    EXPECT_EQ(Mesh->ZKAmbientColor, FColor(25, 25, 25, 25));
    // The revision rises with a rewrite of the stream, so an unchanged number below means that the
    // colours were not touched.
    EXPECT_EQ(Mesh->ColorStream.Revision, 1);

    Mesh->ZKLightSlots[3].Colors.Add(); // three colours for two vertices
    Mesh->ZKRelightPending = 1;
    Mesh->ChangeLightData(14, 0);
    // The request is used up even though the blend was refused, so a mesh with unfitting slots is
    // not tried again until it is marked anew.
    EXPECT_EQ(Mesh->ZKRelightPending, 0);
    EXPECT_EQ(Mesh->ColorStream.Colors(0), FColor(50, 25, 0, 10));
    EXPECT_EQ(Mesh->ColorStream.Revision, 1);
    Mesh->ChangeLightData(13, 60);
    EXPECT_EQ(Mesh->ColorStream.Revision, 1);
}

TEST_F(LightData, ShortAndOversizedFilesChangeNothingPastTheirEnd)
{
    // A terrain record claiming far more colours than the file holds, and a
    // file cut inside a zone record after a complete fluid record.
    Write("1800_08VLM.vlm", FLightFileBuilder(0x1).Count(1).Name("Ground").U32(0x40000000).Bytes());
    std::string Cut = FLightFileBuilder(0x28).Count(1).Fluid("Pond", {7, 0, 0, 255}).Count(1).Bytes();
    // Builds the start of a zone record separately and cuts off the builder's four-byte leading
    // word, so that the name and first vector simply continue the file.
    Cut += FLightFileBuilder(0).Name("Sky").Vector(1, 1, 1).Bytes().substr(4);
    Write("1800_12VLM.vlm", Cut);
    Write("1800_16VLM.vlm", "");
    // A position set by hand shows whether the sky body was moved although no file has a record
    // for it.
    Sun->Location = FVector(5, 5, 5);
    Engine->ClockHour = 10;
    Scene->LoadLevelLights(Level);
    EXPECT_EQ(Sun->Location, FVector(5, 5, 5)); // no file placed it
    const FI_ZKTerrainLightData* Terrain = Scene->FindTerrain(TEXT("Ground"));
    ASSERT_NE(Terrain, nullptr);
    // The refused record leaves the slot at -1, the same as a slot without a file.
    EXPECT_EQ(Terrain->SlotStart[1], -1);
    EXPECT_EQ(Terrain->Colours.Num(), 0);
    // The fluid record was complete before the cut, so it counts; the broken zone record after it
    // leaves its slot at the default colour.
    EXPECT_EQ(Scene->FindFluidSurface(TEXT("Pond"))->Colours[2], FColor(7, 0, 0, 255).DWColor());
    EXPECT_EQ(Scene->FindZone(TEXT("Sky"))->FogColour[2], FColor());
}

TEST_F(LightData, TheVertexLightMapWriterWritesTheDocumentedLayout)
{
    for (AActor* Actor : Level->Actors)
        if (Cast<AZoneInfo>(Actor) && Actor != Sky)
            Actor->bUnlit = 1; // the level's own info is left out
    Ground->VertexColors(0) = FColor(1, 2, 3, 4);
    Rock->RenderAmbientColor = FColor(5, 6, 7, 8);
    Pond->VertexColor = FColor(9, 9, 9, 9);
    Sun->Location = FVector(1, 2, 3);
    Tint->Color = FColor(4, 3, 2, 1);
    Sky->DistanceFogColor = FColor(1, 1, 1, 1);
    Sky->DistanceFogStart = 5.f;
    // The output name is the map's name up to its first dot, without its folder: Plain.v2.ut2
    // becomes Plain.vlm in the light-data folder.
    ZK_SaveLevelLightData(Level, TEXT("C:\\Maps\\Plain.v2.ut2"));

    // The level's untouched vertex colours are zero in alpha too, while Flat fills in 255, so the
    // alpha is cleared before the comparison.
    std::vector<FLightRGBA> Terrain = Flat(0, 9);
    for (FLightRGBA& C : Terrain)
        C.A = 0;
    Terrain[0] = {1, 2, 3, 4};
    // 61 is 0x3D, the same five blocks that SlotFile writes, so the writer and the loader are held
    // to one layout.
    const std::string Expected = FLightFileBuilder(61)
                                     .Count(1)
                                     .Terrain("Ground", Terrain)
                                     .Count(1)
                                     .Mesh("Rock", {5, 6, 7, 8}, {{0, 0, 0, 0}, {0, 0, 0, 0}})
                                     .Count(1)
                                     .Fluid("Pond", {9, 9, 9, 9})
                                     .Count(1)
                                     .SkyBody("Sun", 1, 2, 3, 1.f, 1, {4, 3, 2, 1})
                                     .Count(1)
                                     .Zone("Sky", 0, 0, 0, 0, {1, 1, 1, 1}, 5, 0, 0, 0, 0)
                                     .Bytes();
    EXPECT_EQ(ZkTest::ReadFile(Dir + "Plain.vlm"), Expected);
    ASSERT_FALSE(GWarn->StatusLines.Num() == 0);
    EXPECT_EQ(GWarn->StatusLines.Last(), FString(TEXT("儲存 StaticMesh 的 VertexLightData:1/1")));
}

TEST_F(LightData, TheLevelLightFileStopsAtTheFirstBlockThatDoesNotFit)
{
    // One zone listed where the level has two: what comes before it holds.
    const std::string File = FLightFileBuilder(0x6D)
                                 .Count(1)
                                 .Terrain("Ground", Flat(40, 9))
                                 .U32(1)
                                 .Count(1)
                                 .Mesh("Rock", {1, 2, 3, 4}, Flat(50, 2))
                                 .Count(1)
                                 .Fluid("Pond", {60, 0, 0, 255})
                                 .Count(1)
                                 .Zone("Sky", 1, 2, 3, 4, {5, 5, 5, 5}, 6, 7, 8, 9, 10)
                                 .Count(1)
                                 .Light("Lamp", 99.f, 1, 2, {1, 1, 1, 1, 1, 1, 1}, 3, 4, 5, 6, 7.f, 8)
                                 .Bytes();
    // The file's zone count of 1 is only wrong if the level has two zones, so this is made sure of
    // first.
    ASSERT_EQ(ZoneNames().size(), 2u);
    Write("cut.lt", File);
    XQ_LoadLevelLightData(Level, appFromAnsi((Dir + "cut.lt").c_str()).c_str());
    EXPECT_EQ(Ground->VertexColors(3), FColor(40, 40, 40, 255));
    EXPECT_EQ(Ground->VertexStream.Colors(8), FColor(40, 40, 40, 255));
    EXPECT_EQ(Rock->StaticMeshInstance->ColorStream.Colors(1), FColor(50, 50, 50, 255));
    EXPECT_EQ(Rock->RenderAmbientColor, FColor(1, 2, 3, 4));
    EXPECT_EQ(Pond->VertexColor, FColor(60, 0, 0, 255));
    // The whole zone block is refused although Sky is in it, and the light after it is not read:
    // the brightness is 64, not the file's 99.
    EXPECT_EQ(Sky->AmbientHue, 0);
    EXPECT_FLOAT_EQ(Lamp->LightBrightness, 64.f);

    // Both zones, in the level's order, and the light with its switches.
    const std::vector<std::string> Zones = ZoneNames();
    // The second file carries only zones and lights, 0x20 and 0x40. Its zone names come from the
    // level itself, so count and order fit.
    const std::string Full = FLightFileBuilder(0x60)
                                 .Count(2)
                                 .Zone(Zones[0].c_str(), 0, 0, 0, 0, {0, 0, 0, 0}, 0, 0, 0, 0, 0)
                                 .Zone(Zones[1].c_str(), 1, 2, 3, 4, {5, 5, 5, 5}, 6, 7, 8, 9, 10)
                                 .Count(1)
                                 .Light("Lamp", 99.f, 1, 2, {1, 0, 1, 0, 1, 0, 1}, 3, 4, 5, 6, 7.f, 8)
                                 .Bytes();
    Write("full.lt", Full);
    XQ_LoadLevelLightData(Level, appFromAnsi((Dir + "full.lt").c_str()).c_str());
    EXPECT_EQ(Sky->AmbientHue, 3);
    EXPECT_FLOAT_EQ(Sky->DistanceFogBlendTime, 10.f);
    EXPECT_FLOAT_EQ(Lamp->LightBrightness, 99.f);
    // Four of the seven switches are 1 and four bits come out; a switch of 0 leaves its bit clear.
    EXPECT_EQ(Lamp->LightFlags, DWORD(0x2 | 0x4 | 0x4000 | 0x1));
    EXPECT_EQ(Lamp->LightCone, 3);
    EXPECT_FLOAT_EQ(Lamp->LightRadius, 7.f);
    EXPECT_EQ(Lamp->LightType, 8);
}

TEST_F(LightData, TheLevelLightFileReadsBackWhatItWrote)
{
    Ground->VertexColors(5) = FColor(1, 2, 3, 4);
    Sky->DistanceFogEnd = 900.f;
    Lamp->LightFlags = 0x10 | 0x20;
    Lamp->LightPhase = 9;
    // The digits before the first underscore are matched with the scene number and the 2 at the
    // end with the index; the text between them does not matter.
    const std::string Path = Dir + "8018_map-light_2.lt";
    XQ_SaveLevelLightData(Level, appFromAnsi(Path.c_str()).c_str());
    // The values are wiped after saving, so that only a real read can bring them back.
    Ground->VertexColors(5) = FColor();
    Sky->DistanceFogEnd = 0.f;
    Lamp->LightFlags = 0;
    Lamp->LightPhase = 0;

    struct
    {
        WORD Scene;
        INT Index;
        bool bRead;
    } Cases[] = {{8018, 0, false}, {8018, 4, false}, {7000, 2, false}, {8018, 1, false}, {8018, 2, true}};
    // The one case that reads must stay last: once the light's phase is 9 it remains so, and any
    // later case expecting no read would fail.
    for (const auto& C : Cases)
    {
        Mgr->m_SceneNo = C.Scene;
        Scene->SetWorldFastLightData(C.Index);
        EXPECT_EQ(Lamp->LightPhase == 9, C.bRead) << C.Scene << " " << C.Index;
    }
    EXPECT_EQ(Ground->VertexColors(5), FColor(1, 2, 3, 4));
    EXPECT_FLOAT_EQ(Sky->DistanceFogEnd, 900.f);
    EXPECT_EQ(Lamp->LightFlags, DWORD(0x10 | 0x20));
}
} // namespace
