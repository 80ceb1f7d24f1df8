// The miscellaneous road ("misc"): the player's world-map teleport is logged
// with its bag slot and item, and so is the scenario tree's teleport after
// it; the server then sends, a second apart, the
// miscellaneous messages a player meets: an instance offered by its event
// string (the answer logged), the rebirth point set, the challenge's time,
// the closed-beta gift's answer, another player's information card and a
// lucky draw from the sample lucky bag.
#include "PayloadBuilder.h"
#include "ScenarioSteps.h"
#include "ZkServer.h"
#include "ZkServerScenarios.h"

#include "mkinstall/SampleMisc.h"
#include "net/NetCodes.h"

#include <cstring>
#include <string>

namespace
{
using namespace ZkSampleMisc;

enum : BYTE
{
    MISC_InstanceAsk = 4,
    MISC_RebirthPoint = 6,
    MISC_ChallengeTime = 8,
    MISC_GiftResult = 15,
    MISC_InfoCard = 39,
    MISC_LuckyDraw = 62,
};
constexpr BYTE InstanceNormalMode = 0;
constexpr BYTE RebirthPointSet = 0;
// The card's item and look records.
constexpr int CardRecords = 16;
constexpr int ItemRecordBytes = 20;

FPayload& Text(FPayload& P, const char* Big5)
{
    const BYTE Length = static_cast<BYTE>(std::strlen(Big5));
    return P.U8(Length).Bytes(Big5, Length);
}

void Send(FZkServer& Server, int Client, BYTE Sub, const FPayload& P, const std::string& What)
{
    Server.Send(Client, ZKMSG_OtherMisc, Sub, P.Get());
    ScenarioLog(Server, "sends misc sub " + std::to_string(Sub) + ": " + What);
}

void InstanceAsk(FZkServer& Server, int Client)
{
    Send(Server, Client, MISC_InstanceAsk, FPayload().U8(InstanceNormalMode).U16(InstanceString),
         "the instance of string " + std::to_string(InstanceString) + " offered");
}

void RebirthPoint(FZkServer& Server, int Client)
{
    Send(Server, Client, MISC_RebirthPoint, FPayload().U8(RebirthPointSet), "the rebirth point set");
}

void ChallengeTime(FZkServer& Server, int Client)
{
    Send(Server, Client, MISC_ChallengeTime, FPayload().U16(ChallengeSeconds),
         "challenge time " + std::to_string(ChallengeSeconds) + " seconds");
}

void GiftResult(FZkServer& Server, int Client)
{
    Send(Server, Client, MISC_GiftResult, FPayload().U8(GiftTaken), "the closed-beta gift already taken");
}

// The card: name and text, five words and a byte, the sword as the first
// of its items and looks, then the seven bytes, the numbers and the tail.
void InfoCard(FZkServer& Server, int Client)
{
    FPayload P;
    Text(P, CardName());
    Text(P, CardText());
    P.U16(1).U16(2).U8(3).U16(4).U16(5).U16(6);
    P.U16(ZkSampleItems::Sword).Zeros(ItemRecordBytes - 2).Zeros((CardRecords - 1) * ItemRecordBytes);
    P.U16(ZkSampleItems::Sword).Zeros((CardRecords - 1) * 2);
    P.Zeros(7).U32(7).U16(8).U16(9).U16(10).U8(11).U32(12).Zeros(20);
    Send(Server, Client, MISC_InfoCard, P, "the information card of another player");
}

void LuckyDraw(FZkServer& Server, int Client)
{
    FPayload P;
    Text(P, LuckyWinner());
    P.U16(LuckyBag).U16(ZkSampleItems::Medicine).U16(LuckyDrawCount);
    Send(Server, Client, MISC_LuckyDraw, P, "a lucky draw from the lucky bag");
}

void WorldMapTransfer(FZkServer& Server, int Client, const std::vector<FSendValue>& Values)
{
    ScenarioLog(Server, "world-map transfer to " + std::to_string(ValueAt(Values, 2)) + " with slot " +
                            std::to_string(ValueAt(Values, 0)) + ", item " +
                            std::to_string(ValueAt(Values, 1)));
    ScheduleSteps(Server, Client,
                  {{1.0, &InstanceAsk},
                   {2.0, &RebirthPoint},
                   {3.0, &ChallengeTime},
                   {4.0, &GiftResult},
                   {5.0, &InfoCard},
                   {6.0, &LuckyDraw}});
}

void ScenarioTransfer(FZkServer& Server, int, const std::vector<FSendValue>& Values)
{
    ScenarioLog(Server, "scenario transfer to " + std::to_string(ValueAt(Values, 0)) + " with slot " +
                            std::to_string(ValueAt(Values, 1)) + ", item " +
                            std::to_string(ValueAt(Values, 2)));
}

void EnterInstanceReply(FZkServer& Server, int, const std::vector<FSendValue>& Values)
{
    ScenarioLog(Server, "instance entry reply " + std::to_string(ValueAt(Values, 0)));
}
} // namespace

void ZkInstallMiscScenario(FZkServer& Server)
{
    Server.OnRequest(ESendSlot::WorldMapTransfer, &WorldMapTransfer);
    Server.OnRequest(ESendSlot::ScenarioTransfer, &ScenarioTransfer);
    Server.OnRequest(ESendSlot::EnterInstanceReply, &EnterInstanceReply);
}
