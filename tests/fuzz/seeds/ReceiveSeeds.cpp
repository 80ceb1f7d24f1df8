#include "ReceiveSeeds.h"

#include "ReceiveInput.h"

#include "BinaryWriter.h"
#include "RoleRecords.h"

#include "net/NetCodes.h"
#include "net/NetDispatch.h"

namespace ZkFuzz
{
namespace ReceiveSeedsLocal
{
std::string Message(BYTE Main, BYTE Sub, const std::string& Payload)
{
    return std::string{static_cast<char>(Main), static_cast<char>(Sub)} + Payload;
}

std::string PayloadOf(const FSMessagePacket& Packet)
{
    return std::string(Packet.Payload, Packet.Length);
}

// The local server's road into the world: the login replies, the role list
// and the world entry of its sample account, the scene messages and the
// echo of a walk (the layouts the server's scenario sends).
std::vector<std::string> RoadIntoTheWorld()
{
    static FSMessagePacket Packet;
    std::vector<std::string> Out = ReceiveStateMessages(true);
    Out.push_back(Message(ZKMSG_Login, LOGIN_CommLock, std::string(1, '\0')));
    BuildEnterWorld(ReceiveLobbyRoles()[0], Packet);
    Out.push_back(Message(ZKMSG_Login, LOGIN_EnterWorld, PayloadOf(Packet)));

    FBinaryWriter Copy, Change, Enters, Path, Stop;
    Copy.U16(0), Copy.U16(100);
    Out.push_back(Message(ZKMSG_SceneInfo, 5, Copy.Data()));
    Change.U16(100), Change.U16(0), Change.U16(10), Change.U16(12), Change.U32(0), Change.U32(0);
    Out.push_back(Message(ZKMSG_AreaInfo, 4, Change.Data()));
    Enters.U32(1), Enters.U16(10), Enters.U16(12);
    for (int i = 0; i < 72 + 1; i++)
        Enters.U8(0);
    Out.push_back(Message(ZKMSG_AreaInfo, 1, Enters.Data()));
    Path.U32(1), Path.U8(17), Path.U16(0), Path.U16(0), Path.U32(0), Path.U8(2);
    for (WORD k = 0; k < 2; k++)
        Path.U16(10 + k), Path.U16(12 + k), Path.U32(0);
    Out.push_back(Message(ZKMSG_Move, 1, Path.Data()));
    Stop.U32(1), Stop.U16(11), Stop.U16(13), Stop.U8(0);
    Out.push_back(Message(ZKMSG_Move, 3, Stop.Data()));
    return Out;
}
} // namespace ReceiveSeedsLocal

// Players in sight, each message on its own in the rig's world: two enter
// together (one dressed and armed, one riding), the own role changes its
// nickname, hair colour and whole look, a role leaves, a pet is renamed,
// and the own role and another die.
std::vector<std::string> PlayersInSight()
{
    std::vector<std::string> Out{ReceivePlayersEnter()};
    FBinaryWriter Nick, Hair, Whole, Leave;
    Nick.U32(1), Nick.U8(3);
    for (int i = 0; i < 20; i++)
        Nick.U8('n');
    Out.push_back(ReceiveSeedsLocal::Message(ZKMSG_AreaInfo, 7, Nick.Data()));
    Hair.U32(1), Hair.U8(12), Hair.U8(9);
    Out.push_back(ReceiveSeedsLocal::Message(ZKMSG_AreaInfo, 7, Hair.Data()));
    Whole.U32(1), Whole.U8(14);
    for (int i = 0; i < 7; i++)
        Whole.U8(static_cast<std::uint8_t>(i));
    Out.push_back(ReceiveSeedsLocal::Message(ZKMSG_AreaInfo, 7, Whole.Data()));
    Leave.U32(2002);
    Out.push_back(ReceiveSeedsLocal::Message(ZKMSG_AreaInfo, 2, Leave.Data()));
    // A pet's new name, the own death with the death menu's values and
    // another player's death with its killer part.
    FBinaryWriter PetName, OwnDeath, OtherDeath;
    PetName.U32(2001), PetName.U8(15), PetName.U8(5);
    for (char C : std::string("Tiger"))
        PetName.U8(static_cast<std::uint8_t>(C));
    Out.push_back(ReceiveSeedsLocal::Message(ZKMSG_AreaInfo, 7, PetName.Data()));
    OwnDeath.U32(1), OwnDeath.U8(3), OwnDeath.U8(5), OwnDeath.U32(7), OwnDeath.U8(1),
        OwnDeath.U32(0x000C000A);
    Out.push_back(ReceiveSeedsLocal::Message(ZKMSG_AreaInfo, 9, OwnDeath.Data()));
    OtherDeath.U32(2001), OtherDeath.U8(1), OtherDeath.U32(1);
    Out.push_back(ReceiveSeedsLocal::Message(ZKMSG_AreaInfo, 9, OtherDeath.Data()));
    return Out;
}

std::vector<std::string> ReceiveSeedMessages()
{
    std::vector<std::string> Out = ReceiveSeedsLocal::RoadIntoTheWorld();
    // Every other family: its first sub id with a payload of zeros.
    for (int Main = 0; Main < 256; Main++)
        if (ZkNetHandles(static_cast<BYTE>(Main)))
            Out.push_back(ReceiveSeedsLocal::Message(static_cast<BYTE>(Main), 1, std::string(64, '\0')));
    return Out;
}

std::vector<std::string> ReceivePlayerSeedMessages()
{
    return PlayersInSight();
}
} // namespace ZkFuzz
