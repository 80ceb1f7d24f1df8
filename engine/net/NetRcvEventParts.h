// The event family's parts: the handlers of its sub ids, one file a concern
// (NetRcvEventMisc.cpp the table with the pages, talks and scenes,
// NetRcvEventTexts.cpp the texts and notices, NetRcvEventGains.cpp the
// quest's gains, NetRcvEventCalls.cpp the questions between players), how a
// text is shown by the display byte the text messages carry, and the reply
// callbacks of the boxes and the cut-scene they open.
#pragma once

#include "Core.h"

#include "net/NetRcvFamily.h"

namespace ZkEventRcv
{
// The family's sub ids; the gains' table reads its own.
enum class EEventMiscSub : BYTE
{
    EventEnded = 1,
    EventStarted = 2,
    OpenUI = 6,
    NpcTalk = 7,
    Matinee = 9,
    Notices = 10,
    EventText = 13,
    QuestDeleted = 14,
    EventBar = 15,
    EventRefused = 16,
    TemplateText = 17,
    BoardResult = 18,
    SoundOrMusic = 19,
    TeleportAsk = 20,
    TraceAnswer = 21,
    GainExp = 22,
    GainPoints = 23,
    GainMoney = 24,
    SpendMoney = 25,
    GainSectReputation = 26,
    ShareQuest = 27,
    GainMasterPoints = 28,
    GainGuildReputation = 29,
    GainContribution = 30,
    ScenePath = 31,
    HuntingResult = 32,
    RewardRate = 33,
    CallToSide = 35,
    CallToSideAnswer = 36,
    GainBonusMoney = 39,
};

// Texts and notices (NetRcvEventTexts.cpp).
bool Notices(FZkGameMgr& Mgr, FPacketReader& In);       // 10
bool EventText(FZkGameMgr& Mgr, FPacketReader& In);     // 13
bool QuestDeleted(FZkGameMgr& Mgr, FPacketReader& In);  // 14
bool EventBar(FZkGameMgr& Mgr, FPacketReader& In);      // 15
bool EventRefused(FZkGameMgr& Mgr, FPacketReader& In);  // 16
bool TemplateText(FZkGameMgr& Mgr, FPacketReader& In);  // 17
bool BoardResult(FZkGameMgr& Mgr, FPacketReader& In);   // 18
bool HuntingResult(FZkGameMgr& Mgr, FPacketReader& In); // 32

// The quest's gains, each a chat line (NetRcvEventGains.cpp).
bool Gain(FZkGameMgr& Mgr, FPacketReader& In);       // 22 to 26, 28 to 30, 39
bool RewardRate(FZkGameMgr& Mgr, FPacketReader& In); // 33

// The questions between players (NetRcvEventCalls.cpp).
bool TeleportAsk(FZkGameMgr& Mgr, FPacketReader& In);      // 20
bool TraceAnswer(FZkGameMgr& Mgr, FPacketReader& In);      // 21
bool ShareQuest(FZkGameMgr& Mgr, FPacketReader& In);       // 27
bool CallToSide(FZkGameMgr& Mgr, FPacketReader& In);       // 35
bool CallToSideAnswer(FZkGameMgr& Mgr, FPacketReader& In); // 36

// A chat line of the given kind.
void ChatLine(const FString& Text, BYTE Kind);
// A chat line of kind 0 and a message page with the same Big5 literal.
void ChatAndPage(const char* Big5);
// Shows Text as the display byte says (1 to 7; 8 for the template text
// only); PageCommand is the message page's command.
void ShowByDisplay(BYTE Display, const FString& Text, bool bTemplate, const FString& PageCommand);
// The name the role manager gives a role (Big5, empty when unknown).
const char* RoleName(DWORD RoleID);
} // namespace ZkEventRcv

// The answers of what the event messages open: the cut-scene's end, the
// request to be teleported to this player's side, the call to another's
// side and the shared quest.
ENGINE_API void RCV_EventMisc_OnMatineeEnd();
ENGINE_API void RCV_EventMisc_OnTeleportAskAgree();
ENGINE_API void RCV_EventMisc_OnTeleportAskRefuse();
ENGINE_API void RCV_EventMisc_OnCallToSideGo();
ENGINE_API void RCV_EventMisc_OnCallToSideRefuse();
ENGINE_API void RCV_EventMisc_OnShareQuestAccept();
ENGINE_API void RCV_EventMisc_OnShareQuestRefuse();
