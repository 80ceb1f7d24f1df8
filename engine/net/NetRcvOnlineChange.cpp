// One field of an online role changes: its nickname and the values the GUI
// reads are written here; school, guild, ranks, title and post card go
// through the roster, which also updates the player in sight.
#include "net/NetRcvOnlineChange.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "Pawn.h"
#include "data/OnlineRecord.h"
#include "data/PacketReader.h"
#include "game/manager/ZkGame.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/player/FZkPlayer.h"

namespace
{
enum EOnlineChange : BYTE
{
    CHANGE_Nickname = 1,
    CHANGE_GUIValue = 2,
    CHANGE_School = 4,
    CHANGE_GUIFlag = 5,
    CHANGE_Guild = 6,
    CHANGE_GuildRank = 7,
    CHANGE_AllyRank = 8,
    CHANGE_Title = 9,
    CHANGE_PostCard = 10,
};

// The text fills the field up to its terminator; a longer one is cut.
template <size_t N> void CopyCut(char (&Dest)[N], std::string_view Text)
{
    const size_t Len = std::min(Text.size(), N - 1);
    std::memcpy(Dest, Text.data(), Len);
    Dest[Len] = 0;
}

void SetNickname(_ZK_RoleOnlineData& Record, FZkPlayer* Player, std::string_view Text)
{
    CopyCut(Record.SubName, Text);
    if (!Player)
        return;
    CopyCut(Player->SubName, std::string_view(Record.SubName));
    if (Player->Pawn)
        Player->Pawn->NickWidth = 0;
}

// A zero-terminated text that ends the payload; without its terminator it
// ends with the payload.
std::string_view TerminatedText(std::string_view Rest)
{
    const size_t End = Rest.find('\0');
    return End == std::string_view::npos ? Rest : Rest.substr(0, End);
}
} // namespace

bool ZkRcvOnlineRecordChange(FZkGameMgr&, FPacketReader& In)
{
    const DWORD RoleID = In.Dword();
    const BYTE Kind = In.Byte();
    if (!In.Ok())
        return false;
    FZkRoleMgr* Roles = ZkGame::Roles();
    _ZK_RoleOnlineData* Record = Roles ? Roles->GetZkOnlinePlayerHash()->FindRef(RoleID) : nullptr;
    if (!Record)
        return true;
    switch (Kind)
    {
    case CHANGE_Nickname:
        SetNickname(*Record, Roles->GetPlayerbyID(RoleID), In.Rest());
        break;
    case CHANGE_GUIValue:
    {
        const DWORD Value = In.Dword();
        if (!In.Ok())
            return false;
        Record->OnlineValue = Value;
        if (FZkPlayer* Player = Roles->GetPlayerbyID(RoleID))
            Player->OnlineValue = Value;
        break;
    }
    case CHANGE_GUIFlag:
    {
        const BYTE Value = In.Byte();
        if (!In.Ok())
            return false;
        Record->OnlineFlag = Value;
        if (FZkPlayer* Player = Roles->GetPlayerbyID(RoleID))
            Player->OnlineFlag = Value;
        break;
    }
    case CHANGE_Guild:
    {
        const WORD GuildID = In.Word();
        if (!In.Ok())
            return false;
        Roles->SetOnlinePlayerGuildID(RoleID, GuildID);
        break;
    }
    case CHANGE_Title:
    {
        char Title[256];
        CopyCut(Title, TerminatedText(In.Rest()));
        Roles->SetOnlinePlayerTitle(RoleID, Title);
        break;
    }
    case CHANGE_School:
    case CHANGE_GuildRank:
    case CHANGE_AllyRank:
    case CHANGE_PostCard:
    {
        const BYTE Value = In.Byte();
        if (!In.Ok())
            return false;
        if (Kind == CHANGE_School)
            Roles->SetOnlinePlayerParty(RoleID, Value);
        else if (Kind == CHANGE_GuildRank)
            Roles->SetOnlinePlayerGuildRank(RoleID, static_cast<EGuildRank>(Value));
        else if (Kind == CHANGE_AllyRank)
            Roles->SetOnlinePlayerAllyRank(RoleID, static_cast<EAllyRank>(Value));
        else
            Roles->SetOnlinePlayerPostCard(RoleID, Value);
        break;
    }
    default:
        break;
    }
    return true;
}
