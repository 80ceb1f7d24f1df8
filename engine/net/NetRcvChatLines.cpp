// The lines of the fixed chat channels and of the loudspeaker: the speaker,
// the blacklist and the chat windows' filter, then the body with its item
// links for the chat window. Every count and length is held to the payload.
#include "data/PacketReader.h"
#include "data/ZKNet.h"
#include "game/login/FZkRoleLobby.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/FZkItemMgr.h"
#include "net/NetRcvChatParts.h"
#include "roles/RoleWorld.h"
#include "roles/managers/FZkRoleMgr.h"
#include "society/activity/FTzActivity.h"
#include "society/FXqSocietyMgr.h"
#include "ui/ChatCodes.h"
#include "ui/FZkChatMgr.h"
#include "ui/FZkGUIDataMgr.h"
#include "GameEngine.h"

#include <cstring>
#include <iterator>

namespace
{
enum
{
    NAME_BYTES = 256, // a name's length byte reaches 255
    LINKS = 3,
    LINK_BYTES = 20,
    SUB_Rumour = 1,
    SUB_World = 2,
    SUB_Private = 4,
    SUB_Guild = 6,
    SUB_Alliance = 7,
    SUB_Friends = 12,
    SUB_Hidden = 13,
};

// A line as the chat window takes it.
struct FChatLine
{
    BYTE Kind = 0;
    DWORD SpeakerID = 0;
    FString Speaker;
    INT bShowSpeaker = 1;
    BYTE Colour = 0;
    BYTE LinkCount = 0;
    BYTE Links[LINKS * LINK_BYTES]{};
    BYTE LinkKinds[LINKS]{};
    BYTE ExtCount = 0;
    BYTE ExtA[255]{};
    BYTE ExtB[255]{};
    FString Text;
};

using ZkGame::Net;

const char* OwnName()
{
    _ZK_RoleDataType* Own = ZkGame::MyRoleData();
    return Own ? Own->Lobby.Name : "";
}

bool Blocked(DWORD RoleID)
{
    return RoleID && ZkGame::Society() && ZkGame::Society()->IsMyBlackMan(RoleID);
}

// Whether a chat window shows the kind; the echo of one's own whisper is
// shown where the private channel is (the windows have no flag of it).
bool Shown(const FZkGUIDataMgr& GUI, BYTE Kind)
{
    const BYTE Index = Kind == ZkChatKind::OwnWhisper ? BYTE(SUB_Private) : Kind;
    if (Index >= std::size(GUI.ChatWindowFlags[0]))
        return false;
    return GUI.ChatWindowFlags[0][Index] || GUI.ChatWindowFlags[1][Index] || GUI.ChatWindowFlags[2][Index];
}

// The speaker's name the client keeps itself; false drops the line.
bool LocalSpeaker(BYTE Sub, DWORD SpeakerID, FString& Name)
{
    const FXqSocietyMgr* Society = ZkGame::Society();
    const char* Found = nullptr;
    switch (Sub)
    {
    case SUB_Guild:
    case SUB_Alliance:
        if (!Society)
            return true;
        Found =
            Sub == SUB_Guild ? Society->GetGuildMemberName(SpeakerID) : Society->GetAllyMemberName(SpeakerID);
        break;
    case SUB_Friends:
        Found = SpeakerID == ZkRoles::OwnRoleID() ? OwnName()
                : Society                         ? Society->GetFriendName(SpeakerID)
                                                  : nullptr;
        break;
    default:
        Found = ZkGame::Roles() ? ZkGame::Roles()->GetNamebyRoleID(SpeakerID) : "";
        Name = Found ? appBig5ToString(Found) : FString();
        return true;
    }
    if (!Found || !*Found)
        return false;
    Name = appBig5ToString(Found);
    return true;
}

void Show(const FChatLine& L)
{
    if (!ZkUi::Present())
        return;
    FChatWindowLine Line;
    Line.Text = *L.Text;
    Line.ExtCount = L.ExtCount;
    Line.ExtA = L.ExtCount ? L.ExtA : nullptr;
    Line.ExtB = L.ExtCount ? L.ExtB : nullptr;
    Line.Kind = L.Kind;
    Line.LinkCount = L.LinkCount;
    Line.Links = L.Links;
    Line.LinkKinds = L.LinkKinds;
    Line.SpeakerID = L.SpeakerID;
    Line.Speaker = *L.Speaker;
    Line.bShowSpeaker = L.bShowSpeaker;
    Line.Colour = L.Colour;
    ZkUi::ChatLine(Line);
}

// The body shared by the fixed channels and the custom ones: the links,
// the text (without colour codes when asked), the extension arrays and the
// links' kinds.
bool ReadBody(FPacketReader& In, FChatLine& L, bool bStripColours)
{
    L.LinkCount = Min<BYTE>(In.Byte(), LINKS);
    In.Bytes(L.Links, sizeof(L.Links), L.LinkCount * LINK_BYTES);
    const BYTE TextBytes = In.Byte();
    char Text[256]{};
    In.Bytes(Text, sizeof(Text) - 1, TextBytes);
    L.ExtCount = In.Byte();
    if (L.ExtCount)
    {
        In.Bytes(L.ExtA, sizeof(L.ExtA), L.ExtCount);
        In.Bytes(L.ExtB, sizeof(L.ExtB), L.ExtCount);
    }
    In.Bytes(L.LinkKinds, sizeof(L.LinkKinds), L.LinkCount);
    if (!In.Ok())
        return false;
    char* Shown = Text;
    if (bStripColours)
        FZkChatMgr::FilterColorStrip(TextBytes, Shown);
    L.Text = appBig5ToString(Shown);
    return true;
}
} // namespace

bool ZkRcvChatLine(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Sub = In.SubID();
    const BYTE Status = In.Byte();
    if (!In.Ok())
        return false;
    if (Status == ZkChatCode::LineRefused)
    {
        ZkChatShow::Notice(appBig5ToString(Sub == SUB_Private ? "查無此人。" : "大洋不足!"));
        return true;
    }
    if (Status != 0)
    {
        if (Status == ZkChatCode::LineOffline && Sub == SUB_Private)
            ZkChatShow::Notice(appBig5ToString("該玩家不在線上。"));
        return true;
    }
    FChatLine L;
    L.Kind = Sub;
    char Name[NAME_BYTES]{};
    if (Sub == SUB_World || Sub == SUB_Private)
    {
        L.SpeakerID = In.Dword();
        In.Text(Name, sizeof(Name));
        L.Speaker = appBig5ToString(Name);
    }
    else if (Sub != SUB_Rumour && Sub != SUB_Hidden)
        L.SpeakerID = In.Dword();
    if (!In.Ok())
        return false;
    const bool bLocalName = Sub != SUB_World && Sub != SUB_Private && Sub != SUB_Rumour && Sub != SUB_Hidden;
    if (bLocalName && !LocalSpeaker(Sub, L.SpeakerID, L.Speaker))
        return true;
    if (Blocked(L.SpeakerID))
    {
        if (Sub == SUB_Private)
            if (UZKNet* N = Net())
                N->Send_RejectBlockedRole(L.SpeakerID);
        return true;
    }
    bool bFiltered = true;
    if (Sub == SUB_World)
    {
        const bool bInArena = ZkGame::Activity() && ZkGame::Activity()->GetArenaState();
        const INT Rank = ZkGame::Chat()->CheckIsSectLeader(L.SpeakerID);
        if (!bInArena && Rank >= ZkChatCode::SectRankFirst && Rank <= ZkChatCode::SectRankLast)
            L.Kind = ZkChatKind::SectLeader, bFiltered = false;
        else if (!bInArena && ZkGame::Ui()->IsElder(L.SpeakerID))
            L.Kind = ZkChatKind::Elder, bFiltered = false;
    }
    else if (Sub == SUB_Private)
    {
        const DWORD TargetID = In.Dword();
        char Target[NAME_BYTES]{};
        In.Text(Target, sizeof(Target));
        if (!In.Ok())
            return false;
        // The server echoes the player's own whisper with its addressee.
        if (std::strcmp(Target, OwnName()) != 0)
        {
            L.Kind = ZkChatKind::OwnWhisper;
            L.SpeakerID = TargetID;
            L.Speaker = appBig5ToString(Target);
        }
    }
    else if (Sub == SUB_Hidden)
        L.bShowSpeaker = 0;
    if (bFiltered && !Shown(*ZkGame::Ui(), L.Kind))
        return true;
    if (!ReadBody(In, L, true))
        return false;
    Show(L);
    return true;
}

bool ZkRcvLoudspeaker(FZkGameMgr&, FPacketReader& In)
{
    const WORD ItemID = In.Word();
    FChatLine L;
    L.Kind = SUB_World;
    L.SpeakerID = In.Dword();
    char Name[NAME_BYTES]{};
    In.Text(Name, sizeof(Name));
    In.Skip(4);
    char Skipped[NAME_BYTES]{};
    In.Text(Skipped, sizeof(Skipped));
    const BYTE TextBytes = In.Byte();
    char Text[256]{};
    In.Bytes(Text, sizeof(Text) - 1, TextBytes);
    if (!In.Ok())
        return false;
    if (Blocked(L.SpeakerID) || !Shown(*ZkGame::Ui(), L.Kind))
        return true;
    if (!ZkGame::Items() || !ZkGame::Items()->GetItemData(ItemID))
        return true;
    char* Body = Text;
    FZkChatMgr::FilterColorStrip(TextBytes, Body);
    L.Text = appBig5ToString(Body);
    L.Speaker = appBig5ToString(Name);
    // The loudspeaker's colour is a field of its item's record that the
    // item data does not place yet: the plain colour.
    L.Colour = 0;
    Show(L);
    return true;
}

// A line of a custom channel: the body of the fixed channels without the
// colour filter, from a member of a joined room.
bool ZkRcvRoomLine(FZkGameMgr&, FPacketReader& In)
{
    FChatLine L;
    L.SpeakerID = In.Dword();
    const WORD RoomID = In.Word();
    if (!In.Ok())
        return false;
    FZkChatMgr& Chat = *ZkGame::Chat();
    const INT Slot = Chat.GetChatRoomIndexByID(RoomID);
    if (!ReadBody(In, L, false))
        return false;
    if (Slot < 0)
        return true;
    L.Kind = Slot == 0 ? ZkChatKind::FirstRoom : ZkChatKind::SecondRoom;
    L.Speaker = Chat.GetRoomMemberNameByID(RoomID, INT(L.SpeakerID));
    Show(L);
    return true;
}
