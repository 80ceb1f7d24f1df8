// The sample achievements, shared by the installation and the server's
// road: the one the server's counter block meets, the one behind a missing
// prerequisite mark, the world channel's template and the player the
// server announces.
#pragma once

#include "CoreTypes.h"

#include <string>

namespace ZkSampleAchievements
{
constexpr WORD CountedID = 1;
constexpr WORD BehindID = 2;
constexpr char CountedName[] = "百戰百勝";
// Kind 3: byte 0 of the server's counter block, at least 10.
constexpr BYTE CounterKind = 3;
constexpr DWORD CounterTarget = 10;
constexpr WORD RewardTitle = 2; // "江湖豪傑"
constexpr WORD CompleteMarkBase = 8000;
constexpr WORD PrerequisiteMark = 8100;
constexpr BYTE WorldChannel = 1;
constexpr char ChannelTemplate[] = "恭喜^R達成成就【^N】";
// The other player whose achievement the server announces.
constexpr char AnnouncedName[] = "路人甲";

// The content catalogue's lines: the completion's effect and sound.
inline std::string CatalogueText()
{
    return "\n; The achievement's completion effect and sound.\n"
           "Emitter ZkEffect.L7043b Emitters=1 MaxParticles=8 Lifetime=1 Respawn=0 AutoDestroy=1\n"
           "Sound Other.Achieve Duration=2\n";
}
} // namespace ZkSampleAchievements
