// The new-player guide after arrival ("guide"): the server's lesson marks
// of the role (one lesson done that the sample has not) make the guide
// offer the sample's first lesson; the level up of the "attributes" group
// brings the mail lesson, whose mark the client reports.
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
    ATTRIBUTE_LessonMarks = 25,
};
// Seconds after the map-load report: before the level up at 6.
constexpr double MarksAfter = 1.0;
// Marks 25 to 32 lie in mark byte 4 (1-based); mark 25 is done.
constexpr BYTE DoneMarkByte = 4;
constexpr BYTE DoneMarkBits = 0x01;

void LessonMarks(FZkServer& Server, int Client)
{
    FPayload P;
    P.U8(ATTRIBUTE_LessonMarks).U8(1).U8(DoneMarkByte).U8(DoneMarkBits);
    Server.Send(Client, ZKMSG_PlayerInfo, PLAYERINFO_Attribute, P.Get());
    ScenarioLog(Server, "lesson marks: mark 25 done");
}

void MarkReported(FZkServer& Server, int, const std::vector<FSendValue>& Values)
{
    const DWORD Mark = Values.empty() ? 0 : Values[0].Number;
    ScenarioLog(Server, "lesson mark " + std::to_string(Mark) + " done, says the client");
}
} // namespace

void ZkInstallGuideScenario(FZkServer& Server)
{
    ScheduleAfterMapLoad(Server, {{MarksAfter, &LessonMarks}});
    Server.OnRequest(ESendSlot::RookieGuideLessonMark, &MarkReported);
}
