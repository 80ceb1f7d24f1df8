#include "HostileSoak.h"

#include "PayloadBuilder.h"
#include "ZkServer.h"

#include "net/NetCodes.h"

#include <algorithm>
#include <time.h>

namespace
{
// Every message family of the client.
const BYTE MainIDs[] = {ZKMSG_Login,
                        ZKMSG_SystemMisc,
                        ZKMSG_AreaInfo,
                        ZKMSG_SceneInfo,
                        ZKMSG_PlayerInfo,
                        ZKMSG_Move,
                        ZKMSG_EventMisc,
                        ZKMSG_LifeSkill,
                        ZKMSG_BasicAttack,
                        ZKMSG_KungfuAttack,
                        ZKMSG_InnerKungfuAttack,
                        ZKMSG_SysSetup,
                        ZKMSG_Status,
                        ZKMSG_Totem,
                        ZKMSG_CoMount,
                        ZKMSG_Arena,
                        ZKMSG_VORN_Auction,
                        ZKMSG_VORN_Henshin,
                        ZKMSG_VORN_AchieveMisc,
                        ZKMSG_Pet,
                        ZKMSG_PetBank,
                        ZKMSG_ComuMisc,
                        ZKMSG_GM,
                        ZKMSG_Mate,
                        ZKMSG_Rank,
                        ZKMSG_CHAT_CARD,
                        ZKMSG_TeamMisc,
                        ZKMSG_TradeMisc,
                        ZKMSG_CreditTrade,
                        ZKMSG_KingAlly,
                        ZKMSG_OtherMisc,
                        ZKMSG_GuildAlly,
                        ZKMSG_NPC,
                        ZKMSG_GuildAction,
                        ZKMSG_ItemMisc,
                        ZKMSG_Activity};
// Messages per connection and turn: some thousands a second at the
// loop's pace, while the line takes them.
const int Batch = 24;
const int MaxPayload = 300;
// Seconds between two drops.
const double DropLow = 2.0;
const double DropHigh = 5.0;
// The hostile time's last seconds, in which nothing is dropped: the relogin
// after the last drop falls inside the client's play time.
const double DropQuiet = 15.0;
// Seconds from a client's map-load report to its stream.
const double ArrivalGrace = 2.0;

// The pace: an echo request after this many messages, and no more
// messages while this many are unanswered.
const int EchoEvery = 200;
const int MaxUnanswered = 2;

// What the server says of the connection itself is left out of the random
// stream: the reason of a coming disconnect (whose text a later drop would
// show, ending the game), another server's address to reconnect to, the
// echo request that paces the stream, and the login road's own steps (the
// login's result, the second password's keyboard, the lobby, the role list,
// the world entry, the way back to the lobby), each of which takes the
// client out of the world it plays in. The soak's drops are the line's own.
bool SteersTheConnection(BYTE Main, BYTE Sub)
{
    static const ELoginSub LoginRoad[] = {
        ELoginSub::LoginResult, ELoginSub::SecondPassword, ELoginSub::LoginAccepted, ELoginSub::WorldEntry,
        ELoginSub::RoleList,    ELoginSub::BackToLobby,    ELoginSub::ShiftServer,   ELoginSub::Echo};
    if (Main == ZKMSG_SystemMisc)
        return Sub == static_cast<BYTE>(ESystemMiscSub::DisconnectReason);
    return Main == ZKMSG_Login && std::find(std::begin(LoginRoad), std::end(LoginRoad),
                                            static_cast<ELoginSub>(Sub)) != std::end(LoginRoad);
}

double Now()
{
    timespec T;
    clock_gettime(CLOCK_MONOTONIC, &T);
    return static_cast<double>(T.tv_sec) + T.tv_nsec * 1e-9;
}
} // namespace

FHostileSoak::FHostileSoak(FZkServer& InServer, int InSeconds, unsigned Seed)
    : Server(InServer), Seconds(InSeconds), Random(Seed)
{
    Server.OnEnterWorld.push_back([this](FZkServer&, int Client, const FServerRole& Role)
                                  { OnEnterWorld(Client, Role); });
    Server.OnRequest(ESendSlot::MapLoadDone,
                     [this](FZkServer&, int Client, const std::vector<FSendValue>&) { OnMapLoaded(Client); });
    Server.OnRequest(ESendSlot::LoginEcho,
                     [this](FZkServer&, int Client, const std::vector<FSendValue>&) { OnEcho(Client); });
}

void FHostileSoak::OnEcho(int Client)
{
    for (FTarget& T : Targets)
        if (T.Client == Client && T.Unanswered > 0)
            T.Unanswered--;
}

void FHostileSoak::Stream(FTarget& T)
{
    for (int i = 0; i < Batch && T.Unanswered < MaxUnanswered && Server.IsWritable(T.Client); i++)
    {
        SendOne(T.Client, T.RoleID);
        if (++T.SinceEcho < EchoEvery)
            continue;
        Server.Send(T.Client, ZKMSG_Login, static_cast<BYTE>(ELoginSub::Echo), FPayload().Get());
        T.Unanswered++;
        T.SinceEcho = 0;
    }
}

void FHostileSoak::OnEnterWorld(int Client, const FServerRole& Role)
{
    if (Start < 0.0)
    {
        Start = Now();
        NextDrop = Start + Between(DropLow, DropHigh);
        Server.Log("hostile: " + std::to_string(Seconds) + " seconds from now");
    }
    Targets.push_back({Client, Role.RoleID});
}

void FHostileSoak::OnMapLoaded(int Client)
{
    for (FTarget& T : Targets)
        if (T.Client == Client && T.From == 0.0)
        {
            T.From = Now() + ArrivalGrace;
            // A drop waits for the stream it ends.
            NextDrop = std::max(NextDrop, T.From + Between(DropLow, DropHigh));
        }
}

double FHostileSoak::Between(double Low, double High)
{
    return std::uniform_real_distribution<double>(Low, High)(Random);
}

void FHostileSoak::Tick()
{
    if (Start < 0.0 || Now() > Start + Seconds)
        return;
    std::erase_if(Targets, [this](const FTarget& T) { return !Server.RoleOf(T.Client); });
    const auto Streaming = [](const FTarget& T) { return T.From != 0.0 && Now() >= T.From; };
    const auto First = std::find_if(Targets.begin(), Targets.end(), Streaming);
    if (First != Targets.end() && Now() >= NextDrop && Now() < Start + Seconds - DropQuiet)
    {
        DropOne(First->Client);
        Targets.erase(First);
        NextDrop = Now() + Between(DropLow, DropHigh);
    }
    for (FTarget& T : Targets)
        if (Streaming(T))
            Stream(T);
}

// One in eight is a well-formed move echo (a path of one point or a stop of
// the own role); the others are random bytes under any family's id.
void FHostileSoak::SendOne(int Client, unsigned RoleID)
{
    const auto Pick = [this](int High) { return std::uniform_int_distribution<int>(0, High)(Random); };
    FPayload P;
    if (Pick(7) == 0)
    {
        const WORD X = static_cast<WORD>(Pick(8000));
        const WORD Y = static_cast<WORD>(Pick(8000));
        const bool bStop = Pick(1) != 0;
        if (bStop)
            P.U32(RoleID).U16(X).U16(Y).U8(static_cast<BYTE>(Pick(7)));
        else
            P.U32(RoleID).U8(17).Zeros(8).U8(1).U16(X).U16(Y).Zeros(4);
        Server.Send(Client, ZKMSG_Move, bStop ? 3 : 1, P.Get());
    }
    else
    {
        BYTE Main, Sub;
        do
        {
            Main = MainIDs[Pick(static_cast<int>(std::size(MainIDs)) - 1)];
            // Half the sub ids among the low ones the handlers know.
            Sub = static_cast<BYTE>(Pick(1) ? Pick(63) : Pick(255));
        } while (SteersTheConnection(Main, Sub));
        for (int n = Pick(MaxPayload); n > 0; n--)
            P.U8(static_cast<BYTE>(Pick(255)));
        Server.Send(Client, Main, Sub, P.Get());
    }
    Sent++;
}

// A header that promises more than follows, then the end of the line.
void FHostileSoak::DropOne(int Client)
{
    const auto Pick = [this](int High) { return std::uniform_int_distribution<int>(0, High)(Random); };
    const int Promised = 1 + Pick(MaxPayload);
    std::string Bytes = {static_cast<char>(MainIDs[Pick(static_cast<int>(std::size(MainIDs)) - 1)]),
                         static_cast<char>(Pick(63)), static_cast<char>(Promised & 0xFF),
                         static_cast<char>(Promised >> 8)};
    for (int n = Pick(Promised - 1); n > 0; n--)
        Bytes += static_cast<char>(Pick(255));
    Server.DropMidMessage(Client, Bytes);
    Drops++;
}

std::string FHostileSoak::Summary() const
{
    return "hostile: " + std::to_string(Sent) + " messages sent, " + std::to_string(Drops) +
           " connections dropped";
}
