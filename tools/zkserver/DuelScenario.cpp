// A duel after arrival ("duel"): the walker of the "players" group
// challenges the role. The duel page answers the server by itself, so the
// server goes on as if the role had accepted: the acceptance (the client
// counts down), the flag beside the role (where its last move request put
// it), and the duel's end, which raises the flag again.
#include "PayloadBuilder.h"
#include "SceneSpots.h"
#include "ScenarioSteps.h"
#include "ZkServer.h"
#include "ZkServerScenarios.h"

#include "net/NetCodes.h"

#include <map>
#include <string>

namespace
{
enum : BYTE
{
    ACCEPTED = 1,
    FLOOR_Ground = 0,
    END_Plain = 0, // an end without a line of its own
    MOVE_Path = 1, // kinds of the role's move requests
    MOVE_PathOn = 2,
    MOVE_Position = 3,
    MOVE_Reached = 10,
};
// A point of a move request: X and Y first.
constexpr size_t PointSize = 8;
constexpr DWORD ChallengerID = 2001; // the walker of the "players" group

// Seconds after the map-load report.
constexpr double InviteAfter = 26.0;
constexpr double AcceptAfter = 27.5;
constexpr double FlagAfter = 28.0;
constexpr double EndAfter = 33.5;

void Send(FZkServer& Server, int Client, EBasicAttackSub Sub, const FPayload& P)
{
    Server.Send(Client, ZKMSG_BasicAttack, static_cast<BYTE>(Sub), P.Get());
}

void Invite(FZkServer& Server, int Client)
{
    Send(Server, Client, EBasicAttackSub::DuelInvitation, FPayload().U32(ChallengerID));
    ScenarioLog(Server, "duel invitation from player " + std::to_string(ChallengerID));
}

void Accept(FZkServer& Server, int Client)
{
    Send(Server, Client, EBasicAttackSub::DuelAnswer, FPayload().U8(ACCEPTED));
    ScenarioLog(Server, "the duel is accepted");
}

// Where each connection's role was last told to be: it starts at the
// scene's start and goes where its move requests say.
struct FPlace
{
    FSpot Spot;
    BYTE Floor;
};
std::map<int, FPlace>& Places()
{
    static std::map<int, FPlace> ByClient;
    return ByClient;
}

WORD WordAt(const std::string& Bytes, size_t Offset)
{
    return static_cast<WORD>(static_cast<BYTE>(Bytes[Offset]) | static_cast<BYTE>(Bytes[Offset + 1]) << 8);
}

// A position report or a point reached is where the role is; a route ends
// where it goes. Other kinds leave the place.
void OnMove(FZkServer&, int Client, const std::vector<FSendValue>& Values)
{
    if (Values.size() < 4 || Values[2].Bytes.size() < PointSize)
        return;
    const std::string& Points = Values[2].Bytes;
    const BYTE Kind = static_cast<BYTE>(Values[0].Number);
    size_t At;
    if (Kind == MOVE_Position || Kind == MOVE_Reached)
        At = 0;
    else if (Kind == MOVE_Path || Kind == MOVE_PathOn)
        At = (Points.size() / PointSize - 1) * PointSize;
    else
        return;
    Places()[Client] = {{WordAt(Points, At), WordAt(Points, At + 2)}, static_cast<BYTE>(Values[3].Number)};
}

// The flag stands a step beside the role.
void PlaceFlag(FZkServer& Server, int Client)
{
    const auto Known = Places().find(Client);
    FPlace Place = Known != Places().end() ? Known->second : FPlace{NearStart(0, 0), FLOOR_Ground};
    const FSpot At = {static_cast<WORD>(Place.Spot.X + 80), Place.Spot.Y};
    Send(Server, Client, EBasicAttackSub::DuelFlag, FPayload().U16(At.X).U16(At.Y).U8(Place.Floor));
    ScenarioLog(Server, "duel flag at " + std::to_string(At.X) + "," + std::to_string(At.Y));
}

void End(FZkServer& Server, int Client)
{
    Send(Server, Client, EBasicAttackSub::DuelEnded, FPayload().U8(END_Plain));
    ScenarioLog(Server, "the duel ends");
}

void Schedule(FZkServer& Server, int Client, const std::vector<FSendValue>&)
{
    if (!Server.RoleOf(Client))
        return;
    Places().erase(Client); // a new arrival starts at the scene's start
    ScheduleSteps(Server, Client,
                  {
                      {InviteAfter, &Invite},
                      {AcceptAfter, &Accept},
                      {FlagAfter, &PlaceFlag},
                      {EndAfter, &End},
                  });
}
} // namespace

void ZkInstallDuelScenario(FZkServer& Server)
{
    Server.OnRequest(ESendSlot::MapLoadDone, &Schedule);
    Server.OnRequest(ESendSlot::Move, &OnMove);
}
