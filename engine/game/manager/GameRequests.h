// The argument codes of the requests the game core sends on its own (the
// clicks, the tick, the relogin): what each number asks of the server. The
// emotion and posture kinds and the posture "stand" are the roles'
// (roles/RoleRequests.h), the emotion numbers the player's (ZkEmotion), the
// posture "meditate" and the martial-art requests the fight's
// (combat/FightRequests.h).
#pragma once

#include "CoreTypes.h"

namespace ZkGameRequest
{
// Send_ResourceCollect's actions: start gathering, the two gathering states'
// ticks, stop.
constexpr BYTE CollectStart = 1;
constexpr BYTE CollectTick = 2;
constexpr BYTE CollectStop = 3;
constexpr BYTE CollectTickC = 4; // the tick of the third gathering state

// Send_Mount's actions: the summon finished, dismount (also gives up a
// summon in progress).
constexpr BYTE MountSummonFinished = 2;
constexpr BYTE MountDismount = 3;

// Send_ItemCommand: picking up a ground item (category and action).
constexpr BYTE ItemGround = 2;
constexpr BYTE ItemPickUp = 2;

// Send_TradeCommand: the secure trade's family; refusing a trade request
// (the answer and its value), and cancelling the trade under way (taken from
// its use: sent when a travel resets the trade).
constexpr BYTE TradeSafe = 1;
constexpr BYTE TradeAnswer = 2;
constexpr BYTE TradeRefused = 2;
constexpr BYTE TradeCancel = 5;

// Send_ZazenCommand: end the meditation.
constexpr BYTE ZazenEnd = 2;

// The one values of Send_ExitGame and Send_WorldSyncDone.
constexpr BYTE ExitGame = 0;
constexpr BYTE WorldSynced = 1;
} // namespace ZkGameRequest

// The game manager's destination flags (SetDestFlag, CancelDestFlag): the
// player's own and the team's.
enum ZK_DESTFLAG_TYPE : INT
{
    ZK_DESTFLAG_Own = 0,
    ZK_DESTFLAG_Team = 1,
};

// The marriage, whose record the game manager keeps: the question page's
// kind of an invitation, the answer to the player's invitation and the
// player's reply to a mate who leaves (Send_MateLeaveReply).
namespace ZkMateCode
{
// "ZKGUI.XQ_MateAsk"'s first text: another player's invitation.
inline const TCHAR* const AskInvitation = TEXT("2");
// The invited one accepted; any other answer refused.
constexpr BYTE InviteAccepted = 1;
constexpr BYTE LeaveAgree = 1;
constexpr BYTE LeaveRefuse = 0;
} // namespace ZkMateCode
