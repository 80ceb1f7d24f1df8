// The timed activity after arrival ("activity"): the server announces the
// sample's shooting game (activity 9); on the role's join request it starts
// the game with a minute to go, plays its first stage, ranks the walker of
// the "players" group first and the role second, gives the prizes and ends
// it. The server date goes out at world entry, so that the role's schedule
// knows its weekday, unless the "challenge" group gives one of its own.
#include "PayloadBuilder.h"
#include "ScenarioSteps.h"
#include "ZkServer.h"
#include "ZkServerScenarios.h"

#include "mkinstall/SampleActivity.h"
#include "net/NetCodes.h"

#include <memory>
#include <set>
#include <string>

namespace
{
using ZkSampleActivity::ActivityID;

enum : BYTE
{
    LOGIN_ServerDate = 30,
    ACTIVITY_Announce = 1,
    ACTIVITY_Stage = 6,
    ACTIVITY_Ending = 7,
    ACTIVITY_Time = 8,
    ACTIVITY_Board = 9,
    ACTIVITY_Prizes = 20,
    ANNOUNCE_Coming = 0, // the page's second line reads "1"
    STAGE_Start = 3,
    STAGE_FirstPlaying = 4,
    ENDING_Wait = 0,
    ENDING_Over = 1,
    TIME_ToStart = 1,
    COMMAND_Join = 1,
    SHOOT_OddTargets = 1,
    SHOOT_Targets = 16,
    BOARD_Entries = 15,
};
// A Wednesday evening, before the game's 21:00.
constexpr WORD DateYear = 2024;
constexpr BYTE DateMonth = 6, DateDay = 5, DateHour = 20, DateMinute = 30;
constexpr BYTE MinutesToStart = 1;
// The walker of the "players" group, and the scores of the board.
constexpr DWORD WalkerID = 2001;
constexpr WORD WalkerScore = 120, RoleScore = 80;
// The prizes: experience, martial points and money.
constexpr DWORD PrizeExperience = 500, PrizeMartial = 30, PrizeMoney = 1200;

// Seconds after the map-load report: the announcement.
constexpr double AnnounceAfter = 70.0;
// Seconds after the join request.
constexpr double StartAfter = 1.0;
constexpr double PlayingAfter = 5.0; // the count-down has shown 59 to 56
constexpr double BoardAfter = 7.0;
constexpr double PrizesAfter = 9.0;
constexpr double EndingAfter = 11.0;
constexpr double OverAfter = 14.0;

void ServerDate(FZkServer& Server, int Client, const FServerRole&)
{
    if (Server.Plays("challenge"))
        return;
    Server.Send(Client, ZKMSG_Login, LOGIN_ServerDate,
                FPayload().U16(DateYear).U8(DateMonth).U8(DateDay).U8(DateHour).U8(DateMinute).Get());
    ScenarioLog(Server, "server date 2024-06-05 20:30, a Wednesday");
}

void Announce(FZkServer& Server, int Client)
{
    Server.Send(Client, ZKMSG_Activity, ACTIVITY_Announce,
                FPayload().U16(ActivityID).U32(ZkSampleActivity::AnnounceString).U8(ANNOUNCE_Coming).Get());
    ScenarioLog(Server, "activity " + std::to_string(ActivityID) + " announced with event string " +
                            std::to_string(ZkSampleActivity::AnnounceString));
}

// A stage of the shooting game: the stage, its odd-targets round and the
// sixteen targets, all standing.
void SendStage(FZkServer& Server, int Client, BYTE Stage)
{
    FPayload P;
    P.U16(ActivityID).U8(Stage).U8(SHOOT_OddTargets);
    for (int i = 0; i < SHOOT_Targets; i++)
        P.U8(1);
    Server.Send(Client, ZKMSG_Activity, ACTIVITY_Stage, P.Get());
}

void Start(FZkServer& Server, int Client)
{
    SendStage(Server, Client, STAGE_Start);
    Server.Send(Client, ZKMSG_Activity, ACTIVITY_Time,
                FPayload().U16(0).U8(TIME_ToStart).U8(MinutesToStart).Get());
    ScenarioLog(Server, "activity " + std::to_string(ActivityID) + " starts in " +
                            std::to_string(MinutesToStart) + " minute");
}

void FirstPlaying(FZkServer& Server, int Client)
{
    SendStage(Server, Client, STAGE_FirstPlaying);
    ScenarioLog(Server, "activity " + std::to_string(ActivityID) + " stage 4");
}

// The player board: 15 entries of rank, role ID and score, the empty ones
// zero.
void Board(FZkServer& Server, int Client)
{
    const FServerRole* Role = Server.RoleOf(Client);
    if (!Role)
        return;
    FPayload P;
    P.U16(ActivityID);
    P.U8(1).U32(WalkerID).U16(WalkerScore);
    P.U8(2).U32(Role->RoleID).U16(RoleScore);
    P.Zeros((BOARD_Entries - 2) * 7);
    Server.Send(Client, ZKMSG_Activity, ACTIVITY_Board, P.Get());
    ScenarioLog(Server, "activity " + std::to_string(ActivityID) + " board: " + std::to_string(WalkerID) +
                            " " + std::to_string(WalkerScore) + ", " + std::to_string(Role->RoleID) + " " +
                            std::to_string(RoleScore));
}

void Prizes(FZkServer& Server, int Client)
{
    Server.Send(Client, ZKMSG_Activity, ACTIVITY_Prizes,
                FPayload().U16(0).U32(PrizeExperience).U32(PrizeMartial).U32(PrizeMoney).Get());
    ScenarioLog(Server, "activity prizes: experience " + std::to_string(PrizeExperience) +
                            ", martial points " + std::to_string(PrizeMartial) + ", money " +
                            std::to_string(PrizeMoney));
}

void Ending(FZkServer& Server, int Client)
{
    Server.Send(Client, ZKMSG_Activity, ACTIVITY_Ending, FPayload().U16(ActivityID).U8(ENDING_Wait).Get());
    ScenarioLog(Server, "activity " + std::to_string(ActivityID) + " ending");
}

void Over(FZkServer& Server, int Client)
{
    Server.Send(Client, ZKMSG_Activity, ACTIVITY_Ending, FPayload().U16(ActivityID).U8(ENDING_Over).Get());
    ScenarioLog(Server, "activity " + std::to_string(ActivityID) + " over");
}

// Action 1 of the activity command joins; a connection joins once.
void Command(const std::shared_ptr<std::set<int>>& Joined, FZkServer& Server, int Client,
             const std::vector<FSendValue>& Values)
{
    if (ValueAt(Values, 0) != COMMAND_Join)
        return;
    const DWORD ID = ValueAt(Values, 1);
    ScenarioLog(Server, "join request for activity " + std::to_string(ID));
    if (ID != ActivityID || !Server.RoleOf(Client) || !Joined->insert(Client).second)
        return;
    ScheduleSteps(Server, Client,
                  {
                      {StartAfter, &Start},
                      {PlayingAfter, &FirstPlaying},
                      {BoardAfter, &Board},
                      {PrizesAfter, &Prizes},
                      {EndingAfter, &Ending},
                      {OverAfter, &Over},
                  });
}
} // namespace

void ZkInstallActivityScenario(FZkServer& Server)
{
    Server.OnEnterWorld.push_back(&ServerDate);
    ScheduleAfterMapLoad(Server, {{AnnounceAfter, &Announce}});
    const auto Joined = std::make_shared<std::set<int>>();
    Server.OnRequest(ESendSlot::ActivityCommand,
                     [Joined](FZkServer& S, int Client, const std::vector<FSendValue>& V)
                     { Command(Joined, S, Client, V); });
}
