// Texts on screen after arrival: a world line, an area line and a private
// line from the other players, a title gained, and a one-time announcement
// on the banner timed to be crossing its strip when the player leaves: soon
// after arrival on a short road, or, when the road uses bag items first, a
// moment after the second item request (the last one the items send).
#include "PayloadBuilder.h"
#include "ScenarioSteps.h"
#include "ZkServer.h"
#include "ZkServerScenarios.h"

#include "net/NetCodes.h"

#include <cstring>
#include <algorithm>
#include <string>

namespace
{
constexpr DWORD WorldSpeaker = 2001; // the walker of the "players" group
constexpr DWORD AreaSpeaker = 2002;
constexpr WORD GainedTitle = 2; // "江湖豪傑" of the sample title table
constexpr BYTE BannerColour = 13;

// Seconds after the map-load report.
constexpr double WorldAfter = 2.0;
constexpr double AreaAfter = 2.5;
constexpr double PrivateAfter = 3.0;
constexpr double TitleAfter = 3.5;
constexpr double BannerAfter = 5.0;
constexpr double BannerAfterItems = 1.0; // after the second item request
constexpr int ItemRequestsBeforeBanner = 2;

const char* const BannerText = "【公告】今晚八點，武林大會於洛陽城開幕，各路英雄敬請準時參加！";

FPayload& Named(FPayload& P, const std::string& Text)
{
    return P.U8(static_cast<BYTE>(Text.size())).Bytes(Text.data(), static_cast<int>(Text.size()));
}

// A line's body: no item links, the text, no extension arrays.
FPayload& Body(FPayload& P, const std::string& Text)
{
    P.U8(0);
    return Named(P, Text).U8(0);
}

void WorldLine(FZkServer& Server, int Client)
{
    FPayload P;
    P.U8(0).U32(WorldSpeaker);
    Named(P, "李逍遙");
    Body(P, "各位大俠好，有人一起去打怪嗎？");
    Server.Send(Client, ZKMSG_CHAT_CARD, 2, P.Get());
    ScenarioLog(Server, "world line of player " + std::to_string(WorldSpeaker));
}

void AreaLine(FZkServer& Server, int Client)
{
    FPayload P;
    P.U8(0).U32(AreaSpeaker);
    Body(P, "這附近的木人樁很好練功。");
    Server.Send(Client, ZKMSG_CHAT_CARD, 5, P.Get());
    ScenarioLog(Server, "area line of player " + std::to_string(AreaSpeaker));
}

void PrivateLine(FZkServer& Server, int Client)
{
    const FServerRole* Role = Server.RoleOf(Client);
    if (!Role)
        return;
    FPayload P;
    P.U8(0).U32(WorldSpeaker);
    Named(P, "李逍遙");
    P.U32(Role->RoleID);
    Named(P, Role->Name);
    Body(P, "晚上一起參加武林大會吧！");
    Server.Send(Client, ZKMSG_CHAT_CARD, 4, P.Get());
    ScenarioLog(Server, "private line of player " + std::to_string(WorldSpeaker) + " to role " +
                            std::to_string(Role->RoleID));
}

void TitleGained(FZkServer& Server, int Client)
{
    FPayload P;
    P.U16(1).U16(GainedTitle).U8(1);
    Server.Send(Client, ZKMSG_ComuMisc, 10, P.Get());
    ScenarioLog(Server, "title " + std::to_string(GainedTitle) + " gained");
}

void Banner(FZkServer& Server, int Client)
{
    FPayload P;
    P.U8(BannerColour).Bytes(BannerText, static_cast<int>(std::strlen(BannerText) + 1));
    Server.Send(Client, ZKMSG_OtherMisc, 33, P.Get());
    ScenarioLog(Server, "one-time banner");
}

void Schedule(FZkServer& Server, int Client, const std::vector<FSendValue>&)
{
    if (!Server.RoleOf(Client))
        return;
    ScheduleSteps(Server, Client,
                  {
                      {WorldAfter, &WorldLine},
                      {AreaAfter, &AreaLine},
                      {PrivateAfter, &PrivateLine},
                      {TitleAfter, &TitleGained},
                  });
    if (!Server.Plays("items"))
        Server.After(BannerAfter, [Client](FZkServer& S) { Banner(S, Client); });
}

void AfterItems(FZkServer& Server, int Client, const std::vector<FSendValue>&)
{
    const auto& All = Server.Requests();
    const auto Items = std::count_if(All.begin(), All.end(),
                                     [Client](const FReceivedRequest& R)
                                     { return R.Client == Client && R.Slot == ESendSlot::ItemCommand; });
    if (Items == ItemRequestsBeforeBanner)
        Server.After(BannerAfterItems, [Client](FZkServer& S) { Banner(S, Client); });
}
} // namespace

void ZkInstallTextScenario(FZkServer& Server)
{
    Server.OnRequest(ESendSlot::MapLoadDone, &Schedule);
    if (Server.Plays("items"))
        Server.OnRequest(ESendSlot::ItemCommand, &AfterItems);
}
