// A totem in the first scene: after the map-load report the walker of the
// "players" group plants a barrier staff beside the own role, it counts
// down and is taken away; then the scene refuses one more.
#include "PayloadBuilder.h"
#include "ScenarioSteps.h"
#include "ZkServer.h"
#include "SceneSpots.h"
#include "ZkServerScenarios.h"

#include "mkinstall/SampleTotems.h"
#include "net/NetCodes.h"

#include <string>

namespace TotemScenarioLocal
{
constexpr DWORD MasterID = 2001; // the walker of the "players" group
constexpr WORD StaffID = 7;
constexpr BYTE Refused = 1;

// Seconds after the map-load report: the walker is in sight by then.
constexpr double PlantAfter = 6.0;
constexpr double CountFrom = 7.0; // one count a second: 3, 2, 1
constexpr BYTE FirstCount = 3;
constexpr double TakeAfter = 10.5;
constexpr double RefuseAfter = 13.5;

// Beside the own role's start in the first scene.
FSpot Beside()
{
    return NearStart(120, 40);
}

void Send(FZkServer& Server, int Client, ETotemSub Sub, const FPayload& P)
{
    Server.Send(Client, ZKMSG_Totem, static_cast<BYTE>(Sub), P.Get());
}

void Plant(FZkServer& Server, int Client)
{
    const FSpot At = Beside();
    FPayload P;
    P.U32(MasterID).U16(StaffID).U16(ZkSampleTotems::Staff).U16(At.X).U16(At.Y).U8(0);
    Send(Server, Client, ETotemSub::Planted, P);
    ScenarioLog(Server, "player " + std::to_string(MasterID) + " plants totem " + std::to_string(StaffID) +
                            " at " + std::to_string(At.X) + "," + std::to_string(At.Y));
}

void CountDown(FZkServer& Server, int Client, BYTE Count)
{
    Send(Server, Client, ETotemSub::CountDown, FPayload().U16(StaffID).U8(Count));
    ScenarioLog(Server, "totem " + std::to_string(StaffID) + " counts " + std::to_string(Count));
}

void TakeAway(FZkServer& Server, int Client)
{
    Send(Server, Client, ETotemSub::TakenAway, FPayload().U32(MasterID).U16(StaffID));
    ScenarioLog(Server, "totem " + std::to_string(StaffID) + " is taken away");
}

void Refuse(FZkServer& Server, int Client)
{
    Send(Server, Client, ETotemSub::SceneFull, FPayload().U8(Refused));
    ScenarioLog(Server, "the scene refuses one more totem");
}

// The steps run for the connection that reported its map; one that has
// gone by then gets nothing.
void Schedule(FZkServer& Server, int Client, const std::vector<FSendValue>&)
{
    if (!Server.RoleOf(Client))
        return;
    Server.After(PlantAfter, [Client](FZkServer& S) { Plant(S, Client); });
    for (BYTE Count = FirstCount; Count >= 1; Count--)
        Server.After(CountFrom + (FirstCount - Count),
                     [Client, Count](FZkServer& S) { CountDown(S, Client, Count); });
    Server.After(TakeAfter, [Client](FZkServer& S) { TakeAway(S, Client); });
    Server.After(RefuseAfter, [Client](FZkServer& S) { Refuse(S, Client); });
}
} // namespace TotemScenarioLocal

void ZkInstallTotemScenario(FZkServer& Server)
{
    Server.OnRequest(ESendSlot::MapLoadDone, &TotemScenarioLocal::Schedule);
}
