// The receive target's shared-mount and emotion seeds: one message of each
// shape: an invitation, a passenger getting on and off, a result, and the
// emotion, posture and effect messages of the communication family.
#include "ReceiveSeeds.h"

#include "BinaryWriter.h"

#include "net/NetCodes.h"

namespace ZkFuzz
{
namespace CoMountSeedsLocal
{
std::string Message(BYTE Main, BYTE Sub, const FBinaryWriter& W)
{
    return std::string{static_cast<char>(Main), static_cast<char>(Sub)} + W.Data();
}
} // namespace CoMountSeedsLocal

std::vector<std::string> ReceiveCoMountSeedMessages()
{
    FBinaryWriter Invite, On, Off, Result, Emotion, Posture, Effect;
    Invite.U32(2);
    On.U32(1), On.U32(2);
    Off.U32(1), Off.U32(2), Off.U16(10), Off.U16(12), Off.U8(0);
    Result.U8(14);
    Emotion.U8(3), Emotion.U32(2), Emotion.U32(1), Emotion.U8(3);
    Posture.U8(1), Posture.U32(1), Posture.U8(2);
    Effect.U8(1), Effect.U32(2), Effect.U8(1);
    return {CoMountSeedsLocal::Message(ZKMSG_CoMount, 1, Invite),
            CoMountSeedsLocal::Message(ZKMSG_CoMount, 2, On),
            CoMountSeedsLocal::Message(ZKMSG_CoMount, 3, Off),
            CoMountSeedsLocal::Message(ZKMSG_CoMount, 4, Result),
            CoMountSeedsLocal::Message(ZKMSG_ComuMisc, 5, Emotion),
            CoMountSeedsLocal::Message(ZKMSG_ComuMisc, 7, Posture),
            CoMountSeedsLocal::Message(ZKMSG_ComuMisc, 8, Effect)};
}
} // namespace ZkFuzz
