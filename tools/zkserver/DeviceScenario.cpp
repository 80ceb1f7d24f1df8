// A scene device in the first scene: once the client reports the map
// loaded, the sample gate comes into sight in state 1, gets a state emitter,
// changes to state 2, and later goes to state 3 with the hide flag, which
// swaps its mesh, plays the transition and fades it out.
#include "PayloadBuilder.h"
#include "ScenarioSteps.h"
#include "ZkServer.h"
#include "ZkServerScenarios.h"

#include "mkinstall/SampleDevices.h"
#include "mkinstall/SampleScenes.h"
#include "net/NetCodes.h"

#include <string>

namespace
{
using ZkSampleDevices::GateLayout;

constexpr DWORD GateID = 4001;
constexpr BYTE Touchable = 1;
constexpr WORD GateEmitter = 7;
constexpr BYTE Shown = 0, Hidden = 1;

// Seconds after the map-load report.
constexpr double EnterAfter = 1.0;
constexpr double EmitterAfter = 2.0;
constexpr double OpenAfter = 3.5;
constexpr double HideAfter = 6.0;

// The device's grid point: its record's location on the scene's grid.
void AppendGate(FPayload& P)
{
    const ZkMapPack::FMapSceneSpec Ground = ZkSampleScenes::FieldGround();
    const R_NPCDevice Record = ZkSampleDevices::GateDeviceRecord();
    const WORD X = static_cast<WORD>((Record.Location[0] - Ground.StartX) / 16.f);
    const WORD Y = static_cast<WORD>((Record.Location[1] - Ground.StartY) / 16.f);
    // The head: ID, layout, state 1, grid point, floor, yaw, attack mode,
    // organisation, type, standing; no statuses.
    P.U32(GateID).U16(GateLayout).U8(1).U16(X).U16(Y).U8(0).U16(0).U8(Touchable).U8(0).U16(0).U8(0);
    P.U8(0);
}

void GateEnters(FZkServer& Server, int Client)
{
    FPayload P;
    P.U16(1);
    AppendGate(P);
    Server.Send(Client, ZKMSG_NPC, static_cast<BYTE>(ENpcSub::NpcsEnter), P.Get());
    ScenarioLog(Server, "device " + std::to_string(GateID) + " (gate) enters in state 1");
}

void GateEmitterOn(FZkServer& Server, int Client)
{
    Server.Send(Client, ZKMSG_NPC, static_cast<BYTE>(ENpcSub::DeviceEmitters),
                FPayload().U8(1).U32(GateID).U16(GateEmitter).Get());
    ScenarioLog(Server, "device " + std::to_string(GateID) + " gets emitter " + std::to_string(GateEmitter));
}

void GateState(FZkServer& Server, int Client, BYTE State, BYTE Hide)
{
    Server.Send(Client, ZKMSG_NPC, static_cast<BYTE>(ENpcSub::DeviceState),
                FPayload().U32(GateID).U8(State).U8(Hide).U16(GateEmitter).Get());
    ScenarioLog(Server, "device " + std::to_string(GateID) + " changes to state " + std::to_string(State) +
                            (Hide ? " and hides" : ""));
}
} // namespace

void ZkInstallDeviceScenario(FZkServer& Server)
{
    ScheduleAfterMapLoad(Server,
                         {
                             {EnterAfter, &GateEnters},
                             {EmitterAfter, &GateEmitterOn},
                             {OpenAfter, [](FZkServer& S, int Client) { GateState(S, Client, 2, Shown); }},
                             {HideAfter, [](FZkServer& S, int Client) { GateState(S, Client, 3, Hidden); }},
                         });
}
