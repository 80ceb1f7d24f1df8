// The quest road of the sample installation: a quest item the local server
// gives, whose use offers the plot "驅逐山賊" (plot 2001); once the role
// holds the quest's mark the villager's event chains to a touch only the
// server can judge, whose talk, experience and completion text the server
// sends; the field's block then answers with a red HUD line. The villager
// carries a mission hint that changes with the mark. Another player calls
// the role and shares the quest; both are refused.
#pragma once

#include "InstallWriters.h"

#include "items/ItemDataType.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace ZkSampleQuests
{
// The plot and the quest's dynamic mark share the ID (a quest of 2001 and
// above opens the quest book when its mark arrives).
constexpr std::uint16_t PlotID = 2001;
inline const char* PlotTitle()
{
    return "驅逐山賊";
}
inline const char* PlotScheme()
{
    return "村外的山賊又來搗亂了，替村民阿福趕走他們。";
}
inline const char* StepHint()
{
    return "回報村民阿福";
}
inline const char* StepTrack()
{
    return "向村民阿福回報";
}
constexpr std::uint8_t PlotKind = 1;
constexpr std::uint16_t PlotLevel = 1;
// What the quest book shows of it besides: its class, how often it can be
// done (counted by the daily mark below), the step's direction, the NPC the
// step searches for (the villager's layout in the field) and the prize,
// keyed by the plot.
constexpr std::uint8_t PlotClass = 2;
constexpr std::uint8_t PlotSolvableTimes = 1;
constexpr std::uint16_t StepDirection = 3;
constexpr std::uint16_t SearchKeyA = 1;    // the villager's layout
constexpr std::uint16_t SearchKeyB = 1201; // the field scene
inline const char* PrizeText()
{
    return "經驗值500";
}
// The guild's and the alliance's books of the quest book's other tabs, each
// with one step driven by the block's event (an alliance plot lies in
// 20000 to 30000).
constexpr std::uint16_t GuildPlotID = 3001;
constexpr std::uint16_t AllyPlotID = 20001;
inline const char* GuildPlotTitle()
{
    return "幫會剿匪";
}
inline const char* AllyPlotTitle()
{
    return "聯盟守關";
}
// The share index another player's offer names ("ShareEvent.dat").
constexpr std::uint8_t ShareIndex = 1;
// The dungeon reset message of kind 1 ("ResetFB.dat").
constexpr std::uint16_t ResetMessage = 404;

// The quest item: kind 32, its plot at byte 84, its daily bool mark at 81
// (not set on the sample role), its level at 42; the server puts it into a
// bag slot no other road uses.
constexpr std::uint16_t QuestItem = 32001;
constexpr std::uint16_t QuestItemKind = 32;
constexpr std::uint16_t DailyMark = 500;
constexpr std::uint8_t QuestItemSlot = 12;
inline const char* QuestItemName()
{
    return "山賊懸賞令";
}
inline _ZK_ItemDataType QuestItemRecord()
{
    _ZK_ItemDataType R{};
    R.ItemID = QuestItem;
    R.ItemType = QuestItemKind;
    std::memcpy(R.Name, QuestItemName(), std::min(std::strlen(QuestItemName()), sizeof(R.Name) - 1));
    R.IconNo = 41;
    R.NeedLevel = PlotLevel;
    R.ProductID = DailyMark;
    R.QuestID = PlotID;
    std::memcpy(R.ModelMeshA, "0", 2);
    std::memcpy(R.ModelMeshB, "0", 2);
    return R;
}

// The mark the server sets on acceptance: entry 1 of the role's dynamic
// marks, step 1.
constexpr std::uint8_t MarkEntry = 1;
constexpr std::uint16_t MarkStep = 1;

// The event strings the server names (sub 13), and the server's talk of
// the villager (sub 7) with the quest done.
constexpr std::uint16_t AcceptedString = 401;
constexpr std::uint16_t CompletedString = 402;
constexpr std::uint16_t BlockString = 403;
constexpr std::uint32_t ServerTalkNo = 302;
inline std::vector<std::pair<std::uint16_t, std::string>> Strings()
{
    return {
        {AcceptedString, "已接任務：驅逐山賊"},
        {CompletedString, "完成任務：驅逐山賊"},
        {BlockString, "山賊的足跡到此為止。"},
        {ResetMessage, "副本已重置。"},
    };
}
// Speaker 2 the villager, 0 the player.
inline std::vector<std::pair<std::uint8_t, std::string>> ServerTalk()
{
    return {{2, "多謝少俠出手相助！"}, {0, "舉手之勞，不必客氣。"}};
}
constexpr std::uint32_t QuestExp = 500;

// The villager's mission hints: before the mark (its first touch) and with
// it (the chained touch), "task_icon_001b" and "task_ask_001b".
constexpr std::uint8_t HintBefore = 1;
constexpr std::uint8_t HintWithMark = 3;
// The villager's NPC mode: one of those that carry a hint.
constexpr std::uint8_t HintingMode = 4;

// The other player who calls and shares: the walker of the players' road.
inline const char* CallerName()
{
    return "柳青風";
}
} // namespace ZkSampleQuests

// Data/EventData/: the twelve plot files (role books with the quest, a
// placeholder at position 0; a guild's and an alliance's book);
// Data/: "ShareEvent.dat" and "ResetFB.dat".
void WriteSampleQuests(const fs::path& Data);
// The content catalogue's lines of the mission hint textures.
std::string SampleQuestContent();
