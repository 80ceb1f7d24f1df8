// The render device's bloom values: the lobby's fixed pair, and on a level
// load the pair of the loaded scene's terrain.
#include "../TravelFixture.h"

#include "Client.h"
#include "RenderDevice.h"
#include "game/login/FZkRoleLobby.h"

// Links the fixture's viewport, client and engine to a render device, so that code starting from a
// viewport can reach it. The device counts the calls that set its bloom values.
class BloomParametersTest : public TravelFixture
{
protected:
    void SetUp() override
    {
        TravelFixture::SetUp();
        Device = ConstructObject<URenderDevice>(URenderDevice::StaticClass());
        Engine->GRenDev = Device;
        Client->Engine = Engine;
        Viewport->Client = Client;
    }
    void TearDown() override
    {
        // The engine lets go of the device before the base fixture takes the engine down.
        Engine->GRenDev = nullptr;
        TravelFixture::TearDown();
    }
    URenderDevice* Device = nullptr;
};

TEST_F(BloomParametersTest, TheLobbySetsPointNineAndPointOneOnTheFirstViewportsDevice)
{
    Mgr->m_FZkRoleLobby->SetLoginLightBloom();
    EXPECT_EQ(Device->BloomParameterCount, 1);
    EXPECT_FLOAT_EQ(Device->BloomParameters[0], 0.9f);
    EXPECT_FLOAT_EQ(Device->BloomParameters[1], 0.1f);

    // Without a viewport there is no way to a device; the count staying at 1 shows that no second
    // call was made.
    Client->Viewports.Empty();
    Mgr->m_FZkRoleLobby->SetLoginLightBloom();
    EXPECT_EQ(Device->BloomParameterCount, 1) << "no viewport: nothing";
}

TEST_F(BloomParametersTest, ALevelLoadGivesTheDeviceTheLoadedScenesTerrainValues)
{
    UseLevels();
    // The terrain of another scene comes first on purpose: taking the first one found would give
    // 0.2 and 0.3.
    GContent.AddLine(TEXT("Engine.TerrainInfo ZK1201.OtherTerrain SceneNo=1203 Bloom1=0.2 Bloom2=0.3"));
    GContent.AddLine(TEXT("Engine.TerrainInfo ZK1201.Terrain SceneNo=1201 Bloom1=0.6 Bloom2=0.4"));
    Mgr->m_LoadSceneNo = FIELD;
    FString Error;
    ASSERT_NE(Engine->LoadMap(FURL(TEXT("ZK1201")), nullptr, nullptr, Error), nullptr);
    EXPECT_EQ(Device->BloomParameterCount, 1);
    EXPECT_FLOAT_EQ(Device->BloomParameters[0], 0.6f);
    EXPECT_FLOAT_EQ(Device->BloomParameters[1], 0.4f);

    // Neither terrain has scene 999, so this load must not touch the device.
    Mgr->m_LoadSceneNo = 999;
    ASSERT_NE(Engine->LoadMap(FURL(TEXT("ZK1201")), nullptr, nullptr, Error), nullptr);
    EXPECT_EQ(Device->BloomParameterCount, 1) << "no terrain of the scene: the values stay";
}
