// The sample role's guild and alliance: it leads a guild of three, which
// is in an alliance with one other guild. The server's guild road and the
// role's records use them.
#pragma once

#include "CoreTypes.h"

namespace ZkSampleGuild
{
constexpr WORD GuildID = 12; // "青龍堂"
constexpr WORD AllyID = 3;   // "天下盟"
constexpr BYTE LeaderRank = 1;
} // namespace ZkSampleGuild
