// The area and scene messages that put a role into its first scene: after
// the world-entry record the server names the scene copy and the scene with
// the role's start position; when the client reports the map loaded, the
// role itself appears in its area.
#include "PayloadBuilder.h"
#include "ScenarioSteps.h"
#include "ZkServer.h"
#include "ZkServerScenarios.h"

#include "mkinstall/SampleScenes.h"
#include "mkinstall/SampleStatuses.h"

namespace
{
enum : BYTE
{
    SCENEINFO_Copy = 5,
    AREA_RoleEnters = 1,
    AREA_SceneChange = 4,
    PLAYERINFO_Attribute = 1,
    ATTRIBUTE_Money = 10,
    LOOK_WIRE_BYTES = 80,
};

// What every sample role carries.
const DWORD SampleMoney = 1000;

// The first sample scene and its player start as a grid offset.
struct FFirstScene
{
    WORD SceneNo;
    WORD X, Y;
};

FFirstScene FirstScene()
{
    const ZkSampleScenes::FSampleScene& Scene = ZkSampleScenes::Scenes().front();
    const ZkMapPack::FMapSceneSpec Ground = ZkSampleScenes::FieldGround();
    return {Scene.SceneNo, static_cast<WORD>(Scene.StartX - Ground.StartX),
            static_cast<WORD>(Scene.StartY - Ground.StartY)};
}

// The role entering the world is told its scene and its money.
void PutIntoFirstScene(FZkServer& Server, int Client, const FServerRole& Role)
{
    const FFirstScene Scene = FirstScene();
    Server.Send(Client, ZKMSG_SceneInfo, SCENEINFO_Copy, FPayload().U16(0).U16(Scene.SceneNo).Get());
    Server.Send(Client, ZKMSG_AreaInfo, AREA_SceneChange,
                FPayload().U16(Scene.SceneNo).U16(0).U16(Scene.X).U16(Scene.Y).U32(0).U32(0).Get());
    ScenarioLog(Server, "scene " + std::to_string(Scene.SceneNo) + " at " + std::to_string(Scene.X) + "," +
                            std::to_string(Scene.Y));
    Server.Send(Client, ZKMSG_PlayerInfo, PLAYERINFO_Attribute,
                FPayload().U8(ATTRIBUTE_Money).U32(SampleMoney).Get());
    ScenarioLog(Server, "money of role " + std::to_string(Role.RoleID) + ": " + std::to_string(SampleMoney));
}

// The map is loaded: the role appears where it entered the scene (its look
// record: role ID, grid position, terrain, the rest of the look zero), in
// the sample's stealth.
void RoleAppears(FZkServer& Server, int Client, const std::vector<FSendValue>&)
{
    const FServerRole* Role = Server.RoleOf(Client);
    if (!Role)
        return;
    const FFirstScene Scene = FirstScene();
    FPayload Look;
    Look.U32(Role->RoleID).U16(Scene.X).U16(Scene.Y).Zeros(LOOK_WIRE_BYTES - 8);
    Look.U8(1).U16(ZkSampleStatuses::Stealth);
    Server.Send(Client, ZKMSG_AreaInfo, AREA_RoleEnters, Look.Get());
}
} // namespace

void ZkInstallSceneScenario(FZkServer& Server)
{
    Server.OnEnterWorld.push_back(&PutIntoFirstScene);
    Server.OnRequest(ESendSlot::MapLoadDone, &RoleAppears);
}
