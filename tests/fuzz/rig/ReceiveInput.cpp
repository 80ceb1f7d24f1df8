/*
 * Builds the byte strings a fuzz input is made of. The message builders put the two id bytes in
 * front of a payload, with no length; ReceiveFrame adds the length, and ReceiveInput joins the
 * framed messages behind the mode byte. ReceiveStateMessages gathers the builders' messages into
 * two lists kept for the whole run.
 */
#include "ReceiveInput.h"

#include "BinaryWriter.h"
#include "RoleRecords.h"
#include "SampleBag.h"
#include "PayloadBuilder.h"

#include "net/NetCodes.h"

namespace ZkFuzz
{
namespace
{
std::string Message(BYTE Main, BYTE Sub, const std::string& Payload)
{
    // The braces make a string of exactly two characters, so an id of 0 still takes its byte.
    return std::string{static_cast<char>(Main), static_cast<char>(Sub)} + Payload;
}

std::string Message(BYTE Main, BYTE Sub, const FSMessagePacket& Packet)
{
    return Message(Main, Sub, std::string(Packet.Payload, Packet.Length));
}

} // namespace

std::string ReceivePlayersEnter()
{
    FBinaryWriter Enter;
    Enter.U16(2);
    for (DWORD ID : {2001u, 2002u})
    {
        Enter.U32(ID), Enter.U16(200), Enter.U16(180), Enter.U8(0);
        for (int i = 0; i < 7; i++)
            Enter.U8(ID == 2002 ? 1 : 0);
        for (int i = 0; i < 16; i++)
            Enter.U16(i == 0 ? 31001 : i == 4 ? 62001 : 0);
        // The record is padded by offset: 9 bytes of head, 7 single bytes and 16 words make 48,
        // the zeros reach 55, the next fields end at 60 and the zeros after them at 80. A field
        // added before a padding must change its subtrahend too.
        Enter.Zeros(55 - 48);
        Enter.U8(0), Enter.U8(1), Enter.U8(0), Enter.U16(ID == 2002 ? 45001 : 0);
        Enter.Zeros(80 - 60);
        Enter.U8(1), Enter.U16(1);
    }
    return Message(ZKMSG_AreaInfo, static_cast<BYTE>(EAreaInfoSub::RolesEnter), Enter.Data());
}

std::string ReceiveNpcsEnter()
{
    FBinaryWriter Enter;
    Enter.U16(2);
    for (DWORD ID : {3001u, 3002u})
    {
        const BYTE Speed = ID == 3002 ? 10 : 0;
        Enter.U32(ID), Enter.U16(1), Enter.U8(255), Enter.U16(40), Enter.U16(50), Enter.U8(0), Enter.U16(0),
            Enter.U8(1), Enter.U8(0), Enter.U16(0), Enter.U8(Speed);
        // Only a record with a speed carries these two words, so 3001 takes 22 bytes and 3002
        // takes 26.
        if (Speed)
            Enter.U16(90), Enter.U16(50);
        Enter.U8(1), Enter.U16(3);
    }
    return Message(ZKMSG_NPC, static_cast<BYTE>(ENpcSub::NpcsEnter), Enter.Data());
}

namespace
{
// The sample bag's items, gained one a message as the server gives them.
std::vector<std::string> BagItems()
{
    std::vector<std::string> Out;
    for (const ZkSampleBag::FBagSlot& Slot : ZkSampleBag::Slots)
    {
        FPayload P;
        P.U8(1).U8(1);
        PutItemSlot(Slot, P);
        Out.push_back(Message(ZKMSG_PlayerInfo, 2, P.Get()));
    }
    return Out;
}

std::vector<std::string> Lobby()
{
    FServerAccount Account;
    Account.ID = "tester";
    Account.Roles = ReceiveLobbyRoles();
    static FSMessagePacket Packet;
    std::vector<std::string> Out;
    Out.push_back(Message(ZKMSG_Login, LOGIN_Result, std::string("\x01")));
    Out.push_back(Message(ZKMSG_Login, LOGIN_Accepted, std::string()));
    BuildRoleList(Account, Packet);
    Out.push_back(Message(ZKMSG_Login, LOGIN_RoleList, Packet));
    return Out;
}
} // namespace

// The world-entry seed takes the first role, so the list must not become empty.
std::vector<FServerRole> ReceiveLobbyRoles()
{
    return {{1, "\xAB\x4C\xAB\xC8", 1, 0, 10, 1001}, {2, "B", 3, 1, 45, 1002}};
}

std::string ReceiveFrame(const std::string& Message)
{
    // Without both ids there is no frame, and ReceiveInput then adds nothing for that message.
    if (Message.size() < 2)
        return std::string();
    // A longer payload is cut here, before the length is written, so the two agree.
    const size_t Length = std::min<size_t>(Message.size() - 2, FSMessagePacket::MaxLength);
    std::string Frame = Message.substr(0, 2);
    // Low byte first: a length of 300 is written as 2C 01.
    Frame += static_cast<char>(Length & 0xFF);
    Frame += static_cast<char>(Length >> 8);
    return Frame + Message.substr(2, Length);
}

std::string ReceiveInput(std::uint8_t Mode, const std::vector<std::string>& Messages)
{
    std::string Input(1, static_cast<char>(Mode));
    for (const std::string& M : Messages)
        Input += ReceiveFrame(M);
    return Input;
}

const std::vector<std::string>& ReceiveStateMessages(bool bLobby)
{
    // Both lists are built on the first call, whichever is asked for, and the returned reference
    // stays valid for later calls.
    static const std::vector<std::string> InLobby = Lobby();
    static const std::vector<std::string> InWorld = []
    {
        std::vector<std::string> Out = BagItems();
        Out.push_back(ReceivePlayersEnter());
        Out.push_back(ReceiveNpcsEnter());
        return Out;
    }();
    return bLobby ? InLobby : InWorld;
}
} // namespace ZkFuzz
