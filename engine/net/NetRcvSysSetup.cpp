// The player's own settings as the server answers them: the nickname
// change's result (the system setup family), and two profile notices that
// the chat family passes on: a line refused because the player is muted on
// its channel, and the city's first place, which carries no text any more.
#include "Engine.h"
#include "data/PacketReader.h"
#include "data/ZKNetRcv.h"
#include "game/manager/RoleLobbyRecord.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "net/NetRcvFamily.h"
#include "roles/RoleInfoCodes.h"

#include <algorithm>
#include <cstring>

namespace
{
const FColor Yellow(255, 255, 0, 255);
const BYTE NickSub = 1;

// The names of the chat channels a mute names, by channel code.
struct FChannelName
{
    BYTE Code;
    const char* Name;
};
const FChannelName MutedChannels[] = {
    {1, "謠言"}, {2, "世頻"}, {3, "情感動作"}, {4, "密頻"},  {5, "區頻"},  {6, "幫會"},
    {7, "聯會"}, {9, "隊頻"}, {10, "勢力"},    {11, "戰頻"}, {14, "城市"},
};

void Notice(const FString& Text)
{
    ZkUi::ChatLine(Text);
}

void Hud(const FString& Text)
{
    ZkUi::HudMsg(Yellow, 3.f, Text);
}

// A nickname longer than its field is cut to 20 bytes.
bool NickResult(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Code = In.Byte();
    char Nick[_ZK_RoleLobbyData::SUB_NAME_LEN]{};
    const std::string_view Rest = In.Rest();
    if (!In.Ok())
        return false;
    if (Code == ZkRoleInfo::NickChanged)
    {
        const size_t Length = strnlen(Rest.data(), Rest.size());
        std::memcpy(Nick, Rest.data(), std::min(Length, sizeof(Nick) - 1));
        if (_ZK_RoleLobbyData* Own = ZkGame::MyRoleLobbyData())
            std::memcpy(Own->SubName, Nick, sizeof(Own->SubName));
        Hud(appBig5ToString("暱稱修改成功。"));
    }
    else if (Code == ZkRoleInfo::NickInvalid)
        Hud(appBig5ToString("暱稱不合法"));
    return true;
}

bool NoSpeech(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Code = In.Byte();
    if (!In.Ok())
        return false;
    const FString Muted = appBig5ToString("系統禁言中，請稍後再發話。");
    for (const FChannelName& Channel : MutedChannels)
        if (Channel.Code == Code)
        {
            const FString Text =
                FString::Printf(*appBig5ToString("[%s]%s"), *appBig5ToString(Channel.Name), *Muted);
            Notice(Text);
            Hud(Text);
            return true;
        }
    Notice(Muted);
    return true;
}

bool CityTop(FZkGameMgr&, FPacketReader& In)
{
    (void)In.Byte();
    if (!In.Ok())
        return false;
    Notice(FString());
    return true;
}
} // namespace

void FZKNetRcv::RCV012_SysSetup(FSMessagePacket& Packet)
{
    if (Packet.SubID == NickSub)
        RCV_SYSSETUP_ModifyNickResult(Packet.Payload);
}

void FZKNetRcv::RCV_SYSSETUP_ModifyNickResult(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::RCV_SYSSETUP_ModifyNickResult"), Payload, &NickResult);
}

void FZKNetRcv::RCV_PROFILE_NoSpeech(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::RCV_PROFILE_NoSpeech"), Payload, &NoSpeech);
}

void FZKNetRcv::RCV_PROFILE_CITYTOP1(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::RCV_PROFILE_CITYTOP1"), Payload, &CityTop);
}
