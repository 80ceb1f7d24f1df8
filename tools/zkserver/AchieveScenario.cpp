// The achievements after arrival ("achieve"): the server's counter block
// meets the sample achievement; the client's report of it is logged and
// confirmed, which plays the completion; then another player's achievement
// is announced on the world channel.
#include "PayloadBuilder.h"
#include "ScenarioSteps.h"
#include "ZkServer.h"
#include "ZkServerScenarios.h"
#include "mkinstall/SampleAchievements.h"

#include "net/NetCodes.h"

#include <string>

namespace
{
using namespace ZkSampleAchievements;

enum : BYTE
{
    ACHIEVE_Values = 0, // the sub id of the kinds below
    KIND_Counters = 1,
    KIND_Answer = 2,
    KIND_Announcement = 3,
    ANSWER_Completed = 1,
};
constexpr int CounterBlockBytes = 32;

// Seconds after the map-load report; the report comes within ten seconds
// of the counters.
constexpr double CountersAfter = 110.0;
constexpr double AnnouncementAfter = 121.0;

void Counters(FZkServer& Server, int Client)
{
    FPayload P;
    P.U8(KIND_Counters).U8(static_cast<BYTE>(CounterTarget)).Zeros(CounterBlockBytes - 1);
    Server.Send(Client, ZKMSG_VORN_AchieveMisc, ACHIEVE_Values, P.Get());
    ScenarioLog(Server, "achievement counters: kind 3 at " + std::to_string(CounterTarget));
}

// Each reported achievement is confirmed at once.
void Reported(FZkServer& Server, int Client, const std::vector<FSendValue>& Values)
{
    const DWORD Count = ValueAt(Values, 0);
    const std::string IDs = Values.size() > 1 ? Values[1].Bytes : std::string();
    std::string Line = "achievement report of " + std::to_string(Count) + ":";
    for (size_t i = 0; i + 1 < IDs.size(); i += 2)
    {
        const WORD ID = static_cast<WORD>(BYTE(IDs[i]) | BYTE(IDs[i + 1]) << 8);
        Line += " " + std::to_string(ID);
        Server.Send(Client, ZKMSG_VORN_AchieveMisc, ACHIEVE_Values,
                    FPayload().U8(KIND_Answer).U8(ANSWER_Completed).U16(ID).Get());
    }
    ScenarioLog(Server, Line + ", confirmed");
}

void Announcement(FZkServer& Server, int Client)
{
    FPayload P;
    P.U8(KIND_Announcement).U8(WorldChannel).U16(CountedID).U16(0);
    P.Bytes(AnnouncedName, static_cast<int>(std::string(AnnouncedName).size()));
    Server.Send(Client, ZKMSG_VORN_AchieveMisc, ACHIEVE_Values, P.Get());
    ScenarioLog(Server, "another player's achievement announced");
}
} // namespace

void ZkInstallAchieveScenario(FZkServer& Server)
{
    ScheduleAfterMapLoad(Server, {{CountersAfter, &Counters}, {AnnouncementAfter, &Announcement}});
    Server.OnRequest(ESendSlot::ReportAchievements, &Reported);
}
