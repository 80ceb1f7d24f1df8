// The receive target's NPC seeds: the messages of the NPC family on their
// own in the rig's world, from two NPCs entering (one walking) to their
// moves, stops, states, life, timed values and leaving.
#include "ReceiveInput.h"
#include "ReceiveSeeds.h"

#include "BinaryWriter.h"

#include "net/NetCodes.h"

namespace ZkFuzz
{
namespace NpcSeedsLocal
{
std::string NpcMessage(ENpcSub Sub, const std::string& Payload)
{
    return std::string{static_cast<char>(ZKMSG_NPC), static_cast<char>(Sub)} + Payload;
}

// A record: the 19-byte head, the destination when walking, one status.
void Record(FBinaryWriter& W, DWORD ID, BYTE Speed)
{
    W.U32(ID), W.U16(1), W.U8(255), W.U16(40), W.U16(50), W.U8(0), W.U16(0), W.U8(1), W.U8(0), W.U16(0),
        W.U8(Speed);
    if (Speed)
        W.U16(90), W.U16(50);
    W.U8(1), W.U16(3);
}
} // namespace NpcSeedsLocal

std::vector<std::string> ReceiveNpcSeedMessages()
{
    std::vector<std::string> Out;
    FBinaryWriter One, Move, Stop, Mode, Life, Timed, Leave, Notice;
    Out.push_back(ReceiveNpcsEnter());
    NpcSeedsLocal::Record(One, 3003, 5);
    Out.push_back(NpcSeedsLocal::NpcMessage(ENpcSub::NpcEnters, One.Data()));
    Move.U32(3001), Move.U8(10), Move.U16(40), Move.U16(50), Move.U16(70), Move.U16(50);
    Out.push_back(NpcSeedsLocal::NpcMessage(ENpcSub::Move, Move.Data()));
    Stop.U32(3001), Stop.U16(60), Stop.U16(50);
    Out.push_back(NpcSeedsLocal::NpcMessage(ENpcSub::Stop, Stop.Data()));
    Mode.U32(3001), Mode.U8(3);
    Out.push_back(NpcSeedsLocal::NpcMessage(ENpcSub::StateOrAttackMode, Mode.Data()));
    Life.U32(3001), Life.U32(50), Life.U32(100);
    Out.push_back(NpcSeedsLocal::NpcMessage(ENpcSub::Life, Life.Data()));
    Timed.U16(1), Timed.U8(1), Timed.U32(3001), Timed.U32(5), Timed.U32(6);
    Out.push_back(NpcSeedsLocal::NpcMessage(ENpcSub::TimedValues, Timed.Data()));
    Notice.U16(1), Notice.U8(0), Notice.U16(1201);
    Out.push_back(NpcSeedsLocal::NpcMessage(ENpcSub::Appearance, Notice.Data()));
    Leave.U16(2), Leave.U32(3001), Leave.U32(3002);
    Out.push_back(NpcSeedsLocal::NpcMessage(ENpcSub::NpcsLeave, Leave.Data()));
    return Out;
}
} // namespace ZkFuzz
