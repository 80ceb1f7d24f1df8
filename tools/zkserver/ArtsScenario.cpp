// Martial arts: after world entry the server teaches the role the sample
// attack art and self art (the third sample art stays unlearned), and logs
// each fight, kungfu and power-up request the client sends.
#include "PayloadBuilder.h"
#include "ZkServer.h"
#include "ZkServerScenarios.h"

#include "mkinstall/SampleArts.h"
#include "net/NetCodes.h"

#include <string>

namespace
{
constexpr BYTE AttributeSub = 1;
constexpr BYTE LearnedArtsKind = 17;
constexpr BYTE TaughtLevel = 1, TaughtRank = 1; // the sample arts are rank 1 of their chains

// The learned list: {16-bit entry index, art ID, level, percent, rank}.
void TeachArts(FZkServer& Server, int Client, const FServerRole&)
{
    FPayload P;
    P.U8(LearnedArtsKind);
    WORD Entry = 1;
    for (WORD Art : {ZkSampleArts::Attack, ZkSampleArts::Self})
        P.U16(Entry++).U16(Art).U8(TaughtLevel).U8(0).U8(TaughtRank);
    Server.Send(Client, ZKMSG_PlayerInfo, AttributeSub, P.Get());
    Server.Log("arts " + std::to_string(ZkSampleArts::Attack) + " and " + std::to_string(ZkSampleArts::Self) +
               " are taught");
}

std::string Value(const std::vector<FSendValue>& Values, size_t At)
{
    return At < Values.size() ? std::to_string(Values[At].Number) : "?";
}

// "<what> request kind K art A" (or "target T" for a fight request).
void LogRequest(FZkServer& Server, ESendSlot Slot, const std::string& What, const std::string& Second)
{
    Server.OnRequest(Slot, [What, Second](FZkServer& S, int, const std::vector<FSendValue>& V)
                     { S.Log(What + " request kind " + Value(V, 0) + " " + Second + " " + Value(V, 1)); });
}
} // namespace

void ZkInstallArtsScenario(FZkServer& Server)
{
    Server.OnEnterWorld.push_back(&TeachArts);
    LogRequest(Server, ESendSlot::KungfuAttack, "kungfu", "art");
    LogRequest(Server, ESendSlot::PowerUpKungfu, "power-up", "art");
    LogRequest(Server, ESendSlot::FightCommand, "fight", "target");
}
