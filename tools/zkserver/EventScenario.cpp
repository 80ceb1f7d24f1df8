// The event road ("events"): the client judges the villager's event itself
// and hands the server only what it cannot judge. The server logs every
// trigger it is sent (from an NPC, slot 149, and from a block, slot 153, each
// with its trigger type) and the stop a block's trigger comes with; when the
// client closes an event's talk, the server ends the event (sub 1, asking
// for its pages closed). Played without the walk road, it echoes the role's
// routes as that road does.
#include "PayloadBuilder.h"
#include "ScenarioSteps.h"
#include "ZkServer.h"
#include "ZkServerScenarios.h"

#include "mkinstall/SampleEvents.h"
#include "net/NetCodes.h"

#include <string>

namespace EventScenarioLocal
{
constexpr BYTE EventEndedSub = 1;
constexpr BYTE EndingClosesPages = 2;
// The stop of Send_Move that the client reports where the role stands: at a
// touch, and before a block's event.
constexpr BYTE MoveStopForEvent = 4;

std::string TypeText(DWORD Type)
{
    return Type == 1 ? "1 (click)" : Type == 2 ? "2 (touch)" : std::to_string(Type);
}

void NpcTrigger(FZkServer& Server, int, const std::vector<FSendValue>& Values)
{
    ScenarioLog(Server, "event trigger from npc " + std::to_string(ValueAt(Values, 0)) + " type " +
                            TypeText(ValueAt(Values, 1)));
}

void BlockTrigger(FZkServer& Server, int, const std::vector<FSendValue>& Values)
{
    const DWORD Block = ValueAt(Values, 0);
    ScenarioLog(Server, "event trigger from block " + std::to_string(Block) +
                            (Block == ZkSampleEvents::BlockNo ? " (the villager's field)" : "") + " type " +
                            TypeText(ValueAt(Values, 1)));
}

void EventClosed(FZkServer& Server, int Client, const std::vector<FSendValue>&)
{
    ScenarioLog(Server, "event talk closed by the client; the event ends");
    Server.Send(Client, ZKMSG_EventMisc, EventEndedSub, FPayload().U8(EndingClosesPages).Get());
}

WORD WordAt(const std::string& Bytes, size_t Offset)
{
    return Bytes.size() < Offset + 2 ? 0
                                     : static_cast<WORD>(static_cast<BYTE>(Bytes[Offset]) |
                                                         static_cast<BYTE>(Bytes[Offset + 1]) << 8);
}

void Stopped(FZkServer& Server, int, const std::vector<FSendValue>& Values)
{
    if (Values.size() < 3 || ValueAt(Values, 0) != MoveStopForEvent)
        return;
    const std::string& Point = Values[2].Bytes;
    ScenarioLog(Server, "the role stops (move kind 4) at " + std::to_string(WordAt(Point, 0)) + "," +
                            std::to_string(WordAt(Point, 2)));
}
} // namespace EventScenarioLocal

void ZkInstallEventScenario(FZkServer& Server)
{
    Server.OnRequest(ESendSlot::EventTrigger, &EventScenarioLocal::NpcTrigger);
    Server.OnRequest(ESendSlot::EventTriggerB, &EventScenarioLocal::BlockTrigger);
    Server.OnRequest(ESendSlot::EventClose, &EventScenarioLocal::EventClosed);
    Server.OnRequest(ESendSlot::Move, &EventScenarioLocal::Stopped);
    // The walks up to the villager and into the block need their routes
    // echoed, which the walk road does when it plays.
    if (!Server.Plays("walk"))
        ZkInstallMoveScenario(Server);
}
