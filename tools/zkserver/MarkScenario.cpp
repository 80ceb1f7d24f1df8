// The walker marked ("mark"): the player's wave is the sign that the
// player looks at the walker of "players"; the server then marks the walker
// with the sample status of kind 16, which lets anyone attack him even in
// the peaceful first scene, and takes the mark away a few seconds later.
// Timed from the emotion, the mark holds while the player hovers over him,
// however late in the road the group plays.
#include "PayloadBuilder.h"
#include "ScenarioSteps.h"
#include "ZkServer.h"
#include "ZkServerScenarios.h"

#include "mkinstall/SampleStatuses.h"
#include "net/NetCodes.h"

#include <set>
#include <string>

namespace MarkScenarioLocal
{
constexpr BYTE EmotionSent = 5; // an emotion of the role (the posture kinds do not count)
// The wave of the first emotion button; the game's own idle emotion (255)
// and the one before a pick-up (254) are not the player's sign.
constexpr BYTE Wave = 1;
constexpr DWORD WalkerID = 2001;
constexpr double MarkAfter = 0.2;
constexpr double MarkSeconds = 10.0;

// The connections whose walker was marked: once each.
std::set<int>& Marked()
{
    static std::set<int> Clients;
    return Clients;
}

void SendStatus(FZkServer& Server, int Client, EStatusSub Sub)
{
    Server.Send(Client, ZKMSG_Status, static_cast<BYTE>(Sub),
                FPayload().U32(WalkerID).U16(ZkSampleStatuses::Mark).Get());
}

void Mark(FZkServer& Server, int Client)
{
    SendStatus(Server, Client, EStatusSub::PlayerAdd);
    ScenarioLog(Server, "player " + std::to_string(WalkerID) + " is marked with status " +
                            std::to_string(ZkSampleStatuses::Mark) + " (kind " +
                            std::to_string(ZkSampleStatuses::MarkKind) + ")");
    Server.After(MarkSeconds,
                 [Client](FZkServer& S)
                 {
                     SendStatus(S, Client, EStatusSub::PlayerRemove);
                     ScenarioLog(S, "the mark on player " + std::to_string(WalkerID) + " is taken away");
                 });
}

void OnEmotion(FZkServer& Server, int Client, const std::vector<FSendValue>& Values)
{
    if (ValueAt(Values, 0) != EmotionSent || ValueAt(Values, 1) != Wave || !Server.RoleOf(Client) ||
        !Marked().insert(Client).second)
        return;
    ScenarioLog(Server, "emotion " + std::to_string(ValueAt(Values, 1)) + " of the role towards " +
                            std::to_string(ValueAt(Values, 2)));
    Server.After(MarkAfter, [Client](FZkServer& S) { Mark(S, Client); });
}

// A new entry may be marked again.
void Forget(FZkServer&, int Client, const FServerRole&)
{
    Marked().erase(Client);
}
} // namespace MarkScenarioLocal

void ZkInstallMarkScenario(FZkServer& Server)
{
    Server.OnEnterWorld.push_back(&MarkScenarioLocal::Forget);
    Server.OnRequest(ESendSlot::Emotion, &MarkScenarioLocal::OnEmotion);
}
