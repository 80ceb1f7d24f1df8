// The movement requests and their echo: each chunk of a click route comes
// back as the path message of the role (sub id 1), so the client's own
// pawn walks it; a stop report comes back as a stop (sub id 3).
#include "PayloadBuilder.h"
#include "ScenarioSteps.h"
#include "ZkServer.h"
#include "ZkServerScenarios.h"

#include <algorithm>
#include <string>

namespace
{
// Kinds of Send_Move.
const BYTE MoveReached = 10; // a point of the route was reached
const BYTE MoveStopped = 3;  // the own pawn stopped at a point
// The speed index the server gives a role on foot.
const BYTE WalkSpeed = 17;
const int MaxSteps = 10;
const int PointSize = 8;

WORD WordAt(const std::string& Bytes, int Offset)
{
    return static_cast<WORD>(static_cast<BYTE>(Bytes[Offset]) | static_cast<BYTE>(Bytes[Offset + 1]) << 8);
}

void EchoPath(FZkServer& Server, int Client, unsigned RoleID, const std::string& Points, int Count)
{
    FPayload P;
    P.U32(RoleID).U8(WalkSpeed).Zeros(2 + 2 + 4).U8(static_cast<BYTE>(Count));
    for (int k = 0; k < Count; k++)
        P.U16(WordAt(Points, k * PointSize)).U16(WordAt(Points, k * PointSize + 2)).Zeros(4);
    Server.Send(Client, ZKMSG_Move, 1, P.Get());
}

void EchoStop(FZkServer& Server, int Client, unsigned RoleID, const std::string& Points)
{
    FPayload P;
    P.U32(RoleID).U16(WordAt(Points, 0)).U16(WordAt(Points, 2)).U8(static_cast<BYTE>(WordAt(Points, 4)));
    Server.Send(Client, ZKMSG_Move, 3, P.Get());
}

void OnMove(FZkServer& Server, int Client, const std::vector<FSendValue>& Values)
{
    const FServerRole* Role = Server.RoleOf(Client);
    if (!Role || Values.size() < 4)
        return;
    const BYTE Kind = static_cast<BYTE>(Values[0].Number);
    const std::string& Points = Values[2].Bytes;
    const int Count = std::min<int>(static_cast<int>(Points.size()) / PointSize, MaxSteps);
    std::string Line = "move request kind " + std::to_string(Kind) + " points";
    for (int k = 0; k < Count; k++)
        Line += " (" + std::to_string(WordAt(Points, k * PointSize)) + "," +
                std::to_string(WordAt(Points, k * PointSize + 2)) + ")";
    ScenarioLog(Server, Line);
    if (Count == 0 || Kind == MoveReached)
        return;
    if (Kind == MoveStopped)
        EchoStop(Server, Client, Role->RoleID, Points);
    else
        EchoPath(Server, Client, Role->RoleID, Points, Count);
    ScenarioLog(Server, std::string(Kind == MoveStopped ? "stop" : "path") + " of role " +
                            std::to_string(Role->RoleID) + " echoed");
}
} // namespace

void ZkInstallMoveScenario(FZkServer& Server)
{
    Server.OnRequest(ESendSlot::Move, &OnMove);
}
