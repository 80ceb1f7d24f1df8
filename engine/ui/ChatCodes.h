// The codes of the chat: the kinds of line the chat window tells apart
// beyond the channels' own sub ids, the results a channel's line and a
// custom channel's messages carry (the channel pages' parts are in
// ui/PageParts.h).
#pragma once

#include "CoreTypes.h"

namespace ZkChatKind
{
// The lines of the player's first and second custom channel.
constexpr BYTE FirstRoom = 10;
constexpr BYTE SecondRoom = 11;
// A world line of a sect leader or of an elder, shown whatever the filter.
constexpr BYTE SectLeader = 18;
constexpr BYTE Elder = 19;
// The echo of the player's own whisper, with its addressee.
constexpr BYTE OwnWhisper = 100;
} // namespace ZkChatKind

namespace ZkChatCode
{
// The status of a line of a fixed channel: 0 the line; 1 the addressee is
// unknown (a whisper) or the money is short; 2 the addressee is offline.
constexpr BYTE LineRefused = 1;
constexpr BYTE LineOffline = 2;
// The sect ranks of a leader (CheckIsSectLeader).
constexpr INT SectRankFirst = 1;
constexpr INT SectRankLast = 5;
// The saved channels the automatic join goes through; once both are tried
// it stops.
constexpr BYTE AutoJoinDone = 2;
// A custom channel's invitation message: an invitation to the player, or
// the result of the player's own.
enum class EInvitation : BYTE
{
    Invited = 1,
    Result = 2,
};
} // namespace ZkChatCode
