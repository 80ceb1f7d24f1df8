// The codes of the team: the operations and answers of its requests and
// the kinds of the team messages' results (the team pages' parts are in
// ui/PageParts.h). The fight manager holds the team; its requests and the
// receive handlers read the same names.
#pragma once

#include "CoreTypes.h"

namespace ZkTeamRequest
{
// Send_TeamMisc's operations.
enum ETeamOp : BYTE
{
    OP_Invite = 1,
    OP_InviteAnswer = 2,
    OP_Join = 3,
    OP_JoinAnswer = 4,
    OP_Leave = 5,
    OP_Demote = 6,
    OP_Disband = 7,
    OP_Kick = 9,
    OP_Promote = 10,
    OP_TeleportAnswer = 14,
    OP_SearchJoin = 18,
    OP_SearchJoinAnswer = 19,
};
// The answer of an invitation or a join request.
constexpr BYTE Yes = 1;
constexpr BYTE No = 2;
// The flag byte of every request but the search join and its answer.
constexpr BYTE RequestFlag = 1;
} // namespace ZkTeamRequest

namespace ZkTeamCode
{
// The kinds of a kick message: a member was kicked, the own kick was
// refused, the player was expelled.
enum class EKick : BYTE
{
    Kicked = 1,
    Refused = 2,
    Expelled = 3,
};
// The kinds of an appointment message: the leader changed, or refused.
enum class EAppoint : BYTE
{
    Done = 1,
    Refused = 2,
};
// The team's destination flag message: set it, take it away.
enum class EDestFlag : BYTE
{
    Set = 1,
    Cancel = 2,
};

// A member record's flag byte: its detail block follows.
constexpr BYTE RecordWithDetails = 1;

// The drop flag after the entries of an item distribution: the items fell
// from an NPC.
constexpr BYTE DroppedByNpc = 1;
} // namespace ZkTeamCode
