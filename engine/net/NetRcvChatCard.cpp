// The chat family: lines of the fixed channels, the loudspeaker and the
// custom channels; the two profile messages go to their handlers with the
// nickname result (NetRcvSysSetup.cpp).
#include "data/ZKNetRcv.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "net/NetRcvChatParts.h"
#include "net/NetRcvFamily.h"
#include "net/NetRcvShow.h"

namespace
{
enum class EChatSub : BYTE
{
    Rumour = 1,
    Loudspeaker = 15,
    RoomCreated = 51,
    RoomJoined,
    RoomList,
    RoomEntered,
    RoomLeft,
    RoomLine,
    RoomInvitation,
    RoomRefused,
    RoomSettings,
    ProfileCityTop = 82,
    ProfileNoSpeech = 83,
};

constexpr FZkRcvCase LineCase(BYTE Sub)
{
    return FZkRcvCase(static_cast<EChatSub>(Sub), &ZkRcvChatLine);
}

const FZkRcvCase ChatCases[] = {
    LineCase(1),
    LineCase(2),
    LineCase(3),
    LineCase(4),
    LineCase(5),
    LineCase(6),
    LineCase(7),
    LineCase(8),
    LineCase(9),
    LineCase(10),
    LineCase(11),
    LineCase(12),
    LineCase(13),
    LineCase(14),
    {EChatSub::Loudspeaker, &ZkRcvLoudspeaker},
    {EChatSub::RoomCreated, &ZkRcvRoomCreated},
    {EChatSub::RoomJoined, &ZkRcvRoomJoined},
    {EChatSub::RoomList, &ZkRcvRoomList},
    {EChatSub::RoomEntered, &ZkRcvRoomEntered},
    {EChatSub::RoomLeft, &ZkRcvRoomLeft},
    {EChatSub::RoomLine, &ZkRcvRoomLine},
    {EChatSub::RoomInvitation, &ZkRcvRoomInvitation},
    {EChatSub::RoomRefused, &ZkRcvRoomRefused},
    {EChatSub::RoomSettings, &ZkRcvRoomSettings},
};

// The chat windows' flags are the UI model's; the channels the chat
// manager's.
bool HasChatModel(const FZkGameMgr&)
{
    return ZkGame::Ui() && ZkGame::Chat();
}

const FZkRcvFamily ChatFamily{TEXT("FZKNetRcv::RCV_CHAT_CARD"), ChatCases, &HasChatModel};
} // namespace

namespace ZkChatShow
{
void Notice(const FString& Text)
{
    ZkUi::ChatLine(Text);
}

void HudAndNotice(const FString& Text)
{
    ZkUi::HudMsg(ZkRcvShow::Yellow, 2.f, Text);
    Notice(Text);
}
} // namespace ZkChatShow

void FZKNetRcv::RCV_CHAT_CARD(FSMessagePacket& Packet)
{
    if (Packet.SubID == BYTE(EChatSub::ProfileCityTop))
        return RCV_PROFILE_CITYTOP1(Packet.Payload);
    if (Packet.SubID == BYTE(EChatSub::ProfileNoSpeech))
        return RCV_PROFILE_NoSpeech(Packet.Payload);
    ZkRcvDispatch(ChatFamily, Packet);
}
