// The event road of the sample installation: the villager's event, which
// the client judges itself (a level condition and, for a role without the
// quest's mark of SampleQuests.h, a talk of the villager, the player and a
// last sentence of options), and an event block of the
// first scene whose event only the server can judge (condition 145), which
// the autopilot walks into after the talk. The local server logs the
// triggers and ends the talk the client closes.
#pragma once

#include "SampleNpcs.h"
#include "SampleScenes.h"

#include <cstdint>
#include <string>

namespace ZkSampleEvents
{
// Events ("Evt.dat", by their place from 0) and their IDs: the villager's
// layout carries the first, the block the second.
constexpr std::int32_t VillagerEventIndex = 0;
constexpr std::uint32_t VillagerEventID = 5001;
constexpr std::int32_t BlockEventIndex = 1;
constexpr std::uint32_t BlockEventID = 5002;
// The villager's talk and the level its event asks for (at least).
constexpr std::uint32_t TalkNo = 301;
constexpr std::int32_t MinLevel = 1;
// The block: number 1 of the first scene's blocks, its ID, and its grid
// rectangle (units from the map's corner) beside the villager's stop, on
// the spot the autopilot walks to after the talk.
constexpr std::uint8_t BlockNo = 1;
constexpr std::uint32_t BlockID = 7001;
constexpr std::uint16_t BlockMinX = 1560, BlockMinY = 4300, BlockMaxX = 1720, BlockMaxY = 4460;
constexpr std::uint8_t BlockKind = 2; // the stop is always sent; the effect of kind 2
constexpr std::uint8_t BlockEffectScale = 100;

// A sentence of the talk: its speaker kind (2 the villager, 0 the player,
// 1 a choice) and its Big5 text; the options are separated by "~^".
struct FTalkLine
{
    std::uint8_t Speaker;
    const char* Text;
};
inline const FTalkLine* TalkLines()
{
    static const FTalkLine Lines[] = {
        {2, "少俠，村外的山賊又來搗亂了。"},
        {0, "我願意幫忙，要我做什麼？"},
        {1, "我這就去~^改天再說~^"},
    };
    return Lines;
}
constexpr int TalkLineCount = 3;

// The autopilot's key of the event road: the block's middle.
inline std::string AutopilotKeys()
{
    return "EventWalk=" + std::to_string((BlockMinX + BlockMaxX) / 2) + "," +
           std::to_string((BlockMinY + BlockMaxY) / 2) + "\n";
}
} // namespace ZkSampleEvents

// Data/EventData/: "Evt.dat", "Evt_Trig.dat", "Evt_SEA.dat" and
// "Block_Client.dat" of the two events (after the NPC files, whose layouts
// and talks carry the villager's).
void WriteSampleEvents(const fs::path& Data);
