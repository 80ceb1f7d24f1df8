// The own role's attributes change after arrival: a level up, fame from a
// quest and karma, each a player-information message of one kind.
#include "PayloadBuilder.h"
#include "ScenarioSteps.h"
#include "ZkServer.h"
#include "ZkServerScenarios.h"

#include "net/NetCodes.h"

#include <string>

namespace
{
enum : BYTE
{
    PLAYERINFO_Attribute = 1,
    ATTRIBUTE_Level = 3,
    ATTRIBUTE_Fame = 31,
    ATTRIBUTE_Karma = 38,
};

// Seconds after the map-load report.
constexpr double LevelAfter = 6.0;
constexpr double FameAfter = 6.5;
constexpr double KarmaAfter = 7.0;

// The values after the change; the sample role starts without fame or karma.
constexpr QWORD ExpAfterLevelUp = 120;
constexpr DWORD Fame = 50;
constexpr WORD Karma = 20;

void Attribute(FZkServer& Server, int Client, const FPayload& P)
{
    Server.Send(Client, ZKMSG_PlayerInfo, PLAYERINFO_Attribute, P.Get());
}

void LevelUp(FZkServer& Server, int Client)
{
    const FServerRole* Role = Server.RoleOf(Client);
    if (!Role)
        return;
    const int Level = Role->Level + 1;
    Attribute(Server, Client,
              FPayload()
                  .U8(ATTRIBUTE_Level)
                  .U16(static_cast<WORD>(Level))
                  .U32(ExpAfterLevelUp & 0xFFFFFFFF)
                  .U32(0));
    ScenarioLog(Server, "level up to " + std::to_string(Level));
}

void FameGained(FZkServer& Server, int Client)
{
    Attribute(Server, Client, FPayload().U8(ATTRIBUTE_Fame).U32(Fame));
    ScenarioLog(Server, "fame " + std::to_string(Fame));
}

void KarmaGained(FZkServer& Server, int Client)
{
    Attribute(Server, Client, FPayload().U8(ATTRIBUTE_Karma).U16(Karma).U8(0));
    ScenarioLog(Server, "karma " + std::to_string(Karma));
}
} // namespace

void ZkInstallAttributeScenario(FZkServer& Server)
{
    ScheduleAfterMapLoad(Server, {
                                     {LevelAfter, &LevelUp},
                                     {FameAfter, &FameGained},
                                     {KarmaAfter, &KarmaGained},
                                 });
}
