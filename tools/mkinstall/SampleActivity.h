// The sample installation's timed activity and arenas: the shooting game
// (activity 9) held every day, open from level 1 without an entry NPC, its
// announcement's event string, the activity scenes and skills, the arena
// tables, and the textures of the activity pages. The local server's
// "activity" road announces and plays it; the autopilot attends it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace ZkSampleActivity
{
constexpr std::uint16_t ActivityID = 9; // the shooting game
constexpr std::uint8_t MinLevel = 1;
constexpr std::uint16_t StartTime = 2100; // hour x 100 + minute
// The event string the server's announcement names.
constexpr std::uint16_t AnnounceString = 9001;

// Big5, as the schedule and the event strings hold them.
inline const char* Name()
{
    return "射擊大賽";
}
inline const char* AnnounceText()
{
    return "射擊大賽即將開始，請按下參加鍵報名！";
}

// Data/: "XQ_Actions1.DAT", "ActData.dat", "ActSkill.dat" and the four
// arena tables (after the generic tables, which they replace).
void WriteActivityFiles(const std::filesystem::path& Data);
// The content catalogue's lines of the activity pages' pictures.
std::string CatalogueText();
} // namespace ZkSampleActivity
