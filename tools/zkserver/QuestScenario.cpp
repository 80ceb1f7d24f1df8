// The quest road ("quests"): a while after the map loads the server gives
// the role the quest item; the client's quest request (the item used and
// the offer accepted) is answered with the quest's mark and the accepted
// text. Once the role holds the mark, the villager's trigger (its chained
// touch, which only the server judges) is answered with the event's start,
// the villager's talk, the experience, the completion text and the event's
// end; the field block's trigger with a red HUD line; then the walker of
// the players' road calls the role to his side and shares the quest. Every
// answer it sends and the client's replies to the call and the share are
// logged. Before the mark the event road's triggers stay unanswered, as
// that road plays them.
#include "PayloadBuilder.h"
#include "RoleRecords.h"
#include "ScenarioSteps.h"
#include "ZkServer.h"
#include "ZkServerScenarios.h"

#include "mkinstall/SampleBag.h"
#include "mkinstall/SampleEvents.h"
#include "mkinstall/SampleQuests.h"
#include "net/NetCodes.h"

#include <map>
#include <string>

namespace QuestScenarioLocal
{
using namespace ZkSampleQuests;

enum : BYTE
{
    INFO_Attribute = 1, // player-info sub 1: an attribute of the kind of payload byte 0
    INFO_Bag = 2,       // player-info sub 2: the own bag
    KIND_QuestMark = 9, // attribute kind 9: a dynamic mark
    BAG_Gained = 1,
    EVENT_Ended = 1,
    EVENT_Started = 2,
    EVENT_Talk = 7,
    EVENT_Text = 13,
    EVENT_Exp = 22,
    EVENT_Share = 27,
    SHARE_Offered = 1,
    SHOW_Chat = 4,       // display: a chat line of kind 0
    SHOW_HUD = 6,        // display: a red HUD line
    SHOW_HUDAndChat = 7, // display: a red HUD line, then a chat line
    ITEM_Family = 1,     // item sub 1 with payload byte 5: the teleport calls
    ITEM_TranCall = 5,
    CALL_Family = 1,
    CALL_Asked = 2,
};
// The walker of the players' road (PlayersScenario.cpp): he calls and shares.
constexpr DWORD WalkerID = 2001;
constexpr double GiveAfter = 5.0;
constexpr double CallAfter = 2.0;
constexpr double ShareAfter = 5.0;

// The connections whose role holds the quest's mark.
std::map<int, bool>& Marked()
{
    static std::map<int, bool> Map;
    return Map;
}

void SendEvent(FZkServer& Server, int Client, BYTE Sub, const FPayload& P, const std::string& What)
{
    Server.Send(Client, ZKMSG_EventMisc, Sub, P.Get());
    ScenarioLog(Server, "sends event sub " + std::to_string(Sub) + ": " + What);
}

void SendText(FZkServer& Server, int Client, BYTE Display, WORD String, const std::string& What)
{
    SendEvent(Server, Client, EVENT_Text, FPayload().U8(Display).U32(String),
              "text " + std::to_string(String) + " (" + What + "), display " + std::to_string(Display));
}

void GiveQuestItem(FZkServer& Server, int Client)
{
    FPayload P;
    P.U8(BAG_Gained).U8(1);
    PutItemSlot(ZkSampleBag::FBagSlot{QuestItemSlot, QuestItem, 1}, P);
    Server.Send(Client, ZKMSG_PlayerInfo, INFO_Bag, P.Get());
    ScenarioLog(Server, "quest item " + std::to_string(QuestItem) + " given into slot " +
                            std::to_string(QuestItemSlot));
}

void QuestRequest(FZkServer& Server, int Client, const std::vector<FSendValue>& Values)
{
    ScenarioLog(Server, "quest request slot " + std::to_string(ValueAt(Values, 0)) + " item " +
                            std::to_string(ValueAt(Values, 1)));
    if (ValueAt(Values, 1) != QuestItem)
        return;
    Marked()[Client] = true;
    Server.Send(Client, ZKMSG_PlayerInfo, INFO_Attribute,
                FPayload().U8(KIND_QuestMark).U8(MarkEntry).U16(PlotID).U16(MarkStep).U8(0).Get());
    ScenarioLog(Server, "sends the mark " + std::to_string(PlotID) + " step " + std::to_string(MarkStep) +
                            " (attribute kind 9)");
    SendText(Server, Client, SHOW_HUDAndChat, AcceptedString, "quest accepted");
}

// The villager's chained touch: the talk of the quest done.
void VillagerTrigger(FZkServer& Server, int Client, const std::vector<FSendValue>&)
{
    if (!Marked()[Client])
        return;
    SendEvent(Server, Client, EVENT_Started, FPayload(), "the event starts");
    SendEvent(Server, Client, EVENT_Talk, FPayload().U32(ZkSampleEvents::VillagerEventID).U32(ServerTalkNo),
              "talk " + std::to_string(ServerTalkNo) + " of event " +
                  std::to_string(ZkSampleEvents::VillagerEventID));
    SendEvent(Server, Client, EVENT_Exp, FPayload().U32(QuestExp), "experience " + std::to_string(QuestExp));
    SendText(Server, Client, SHOW_Chat, CompletedString, "quest completed");
    SendEvent(Server, Client, EVENT_Ended, FPayload().U8(0), "the event ends");
}

void CallTheRole(FZkServer& Server, int Client)
{
    const std::string Name = CallerName();
    FPayload P;
    P.U8(ITEM_TranCall).U8(CALL_Family).U8(CALL_Asked).Bytes(Name.data(), static_cast<int>(Name.size()));
    Server.Send(Client, ZKMSG_ItemMisc, ITEM_Family, P.Get());
    ScenarioLog(Server, "sends the call of role " + std::to_string(WalkerID) + " (family 1 step 2)");
}

void ShareTheQuest(FZkServer& Server, int Client)
{
    SendEvent(Server, Client, EVENT_Share, FPayload().U8(SHARE_Offered).U32(WalkerID).U8(ShareIndex),
              "role " + std::to_string(WalkerID) + " shares quest index " + std::to_string(ShareIndex));
}

// The block's trigger with the quest done: its text, then the walker's call
// and share.
void BlockTrigger(FZkServer& Server, int Client, const std::vector<FSendValue>& Values)
{
    if (!Marked()[Client] || ValueAt(Values, 0) != ZkSampleEvents::BlockNo)
        return;
    SendText(Server, Client, SHOW_HUD, BlockString, "the block's answer");
    Server.After(CallAfter, [Client](FZkServer& S) { CallTheRole(S, Client); });
    Server.After(ShareAfter, [Client](FZkServer& S) { ShareTheQuest(S, Client); });
}

void CallReply(FZkServer& Server, int, const std::vector<FSendValue>& Values)
{
    ScenarioLog(Server, "Send_TranCallReply " + std::to_string(ValueAt(Values, 0)) + " " +
                            std::to_string(ValueAt(Values, 1)) + " " + std::to_string(ValueAt(Values, 2)));
}

void ShareReply(FZkServer& Server, int, const std::vector<FSendValue>& Values)
{
    ScenarioLog(Server, "Send_ShareQuestReply " + std::to_string(ValueAt(Values, 0)) + " " +
                            std::to_string(ValueAt(Values, 1)) + " " + std::to_string(ValueAt(Values, 2)));
}
} // namespace QuestScenarioLocal

void ZkInstallQuestScenario(FZkServer& Server)
{
    QuestScenarioLocal::Marked().clear();
    ScheduleAfterMapLoad(Server, {{QuestScenarioLocal::GiveAfter, &QuestScenarioLocal::GiveQuestItem}});
    Server.OnRequest(ESendSlot::GetQuest, &QuestScenarioLocal::QuestRequest);
    Server.OnRequest(ESendSlot::EventTrigger, &QuestScenarioLocal::VillagerTrigger);
    Server.OnRequest(ESendSlot::EventTriggerB, &QuestScenarioLocal::BlockTrigger);
    Server.OnRequest(ESendSlot::TranCallReply, &QuestScenarioLocal::CallReply);
    Server.OnRequest(ESendSlot::ShareQuestReply, &QuestScenarioLocal::ShareReply);
}
