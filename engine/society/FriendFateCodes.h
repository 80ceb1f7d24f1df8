// The codes of the society's friend, enemy and fate lists as their messages
// and requests carry them (the society page's parts that each list
// refreshes are in SocietyPageCodes.h).
#pragma once

#include "CoreTypes.h"

namespace ZkFriendCode
{
// Send_FriendInviteReply's answers.
constexpr BYTE InviteRefuse = 0;
constexpr BYTE InviteAccept = 1;
// A relation code holds the two relation flags as bits 1 and 0: 3, both
// set, is the highest.
constexpr BYTE RelationBoth = 3;
// A friend's coming online or going, and the status each leaves stored.
constexpr BYTE StateOnline = 1;
constexpr BYTE StateOffline = 2;
constexpr BYTE StatusOnline = 1;
constexpr BYTE StatusOffline = 0;
// The enemy results from this code on are notices of the present, shown as a
// HUD line or a box; those below it are chat lines.
constexpr BYTE EnemyNoticeFirst = 6;
// The enemy present was asked for: the list's arrival opens its page.
constexpr BYTE EnemyPresentAsked = 1;
} // namespace ZkFriendCode

namespace ZkFateCode
{
// The kind of an answer to the player's proposal: the proposed one's answer
// (with a refusal byte), or a fate made at once.
enum class EProposalAnswer : BYTE
{
    Answered = 1,
    Bound = 2,
};
// The answer to the game's proposal: accepted, or the chance missed.
constexpr BYTE SystemAccepted = 0;
constexpr BYTE SystemMissed = 1;
// The answers to a fate cut, sent (Send_DeleteFateReply) and received.
constexpr BYTE CutAgree = 0;
constexpr BYTE CutRefuse = 1;
// The proposal page's kind ("ZKGUI.JQ_FateInvite"'s extra text): a
// player's proposal, the game's.
inline const TCHAR* const InviteByPlayer = TEXT("1");
inline const TCHAR* const InviteBySystem = TEXT("0");
// The fate presents, in the order the continuous present looks for them.
constexpr WORD Presents[] = {39023, 38095};
} // namespace ZkFateCode
