// The custom chat channels' protocol: creation, joining, the channel list,
// members entering and leaving, invitations and the leader's settings.
// Names are cut to 14 bytes and passwords to 4; a password is kept in the
// room and the saved channels and goes only to the server.
#include "data/PacketReader.h"
#include "data/ZKNet.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "net/NetRcvChatParts.h"
#include "ui/ChatCodes.h"
#include "ui/PageParts.h"
#include "ui/FZkChatMgr.h"
#include "ui/FZkGUIDataMgr.h"
#include "GameEngine.h"

#include <cstring>

namespace
{
const TCHAR* const MemberListPage = TEXT("ZKGUI.JQ_ChannelMember_List");

using ZkGame::Net;

void Refresh(const TCHAR* Page, INT What)
{
    ZkUi::UpdatePage(FString(Page), What);
}

// strnlen holds the read to the array, so a name that fills all its bytes without a terminator is
// not read past its end.
FString RoomName(const sTChatListType& Room)
{
    return appBig5ToString(Room.Name, INT(strnlen(Room.Name, sizeof(Room.Name))));
}

// A length byte at Offset and up to Keep of its bytes after it.
void FieldAt(FPacketReader& In, INT Offset, char* Dest, INT Keep)
{
    // Offsets count from the start of the payload, so the bytes of a field that the cut leaves
    // unread do not shift the next one.
    In.Seek(Offset);
    // A length byte of 20 with Keep 14 gives 14. The room for Keep + 1 leaves a last byte that
    // stays zero, because the caller hands in a zeroed record.
    const INT Length = Min<INT>(In.Byte(), Keep);
    In.Bytes(Dest, Keep + 1, Length);
}

// Both answers to an invitation end here, so neither its room nor its password outlives the
// answer.
void ClearInvitation(FZkChatMgr& Chat)
{
    Chat.InviteRoomID = 0;
    std::memset(Chat.InviteName, 0, sizeof(Chat.InviteName));
    std::memset(Chat.InvitePassword, 0, sizeof(Chat.InvitePassword));
}

// Indexed by the creation's result code. Code 0 is success and has its own branch, so the null is
// never looked up.
const char* const CreateTexts[] = {
    nullptr,
    "目前自訂頻道已額滿，請稍候再次嘗試。",
    "目前已使用2個自訂頻道，請退出未使用頻道。",
    "頻道名稱重覆或包含禁用字。",
};
// Indexed like CreateTexts, but the codes differ: 2 is a wrong password here, and the limit of two
// channels is 3.
const char* const EntryTexts[] = {
    nullptr,
    "目前自訂頻道已額滿，請稍候再次嘗試。",
    "密碼錯誤。",
    "目前已使用2個自訂頻道，請退出未使用頻道。",
};
// The results of the player's own invitation, by code (null: none).
const char* const InviteResultTexts[] = {
    "邀請中...",
    "邀請失敗！室內人數已滿。",
    "邀請失敗！非室長，無法邀請。",
    "邀請失敗！對方自定頻道已達上限。",
    nullptr,
    "邀請失敗！查無此人，無法邀請。",
    "邀請失敗！對方未在線上，請稍後再嘗試。",
};
} // namespace

// The room and the password come from the chat manager, where ZkRcvRoomInvitation left them, so
// they must be sent before they are cleared. Without a connection nothing is sent, yet the
// invitation is still dropped.
void ZkChatRoomInviteYes()
{
    FZkChatMgr* Chat = ZkGame::Chat();
    if (!Chat)
        return;
    if (UZKNet* N = Net())
        N->Send_JoinChatRoom(Chat->InviteRoomID, Chat->InvitePassword);
    ClearInvitation(*Chat);
}

// Runs as the box's "no" and also straight from ZkRcvRoomInvitation when the box does not open.
// InviteName, which goes back with the refusal, holds the channel's name, not the inviter's.
void ZkChatRoomInviteNo()
{
    FZkChatMgr* Chat = ZkGame::Chat();
    if (!Chat)
        return;
    if (UZKNet* N = Net())
        N->Send_RefuseChatRoomInvite(Chat->InviteRoomID, Chat->InviteName);
    ClearInvitation(*Chat);
}

bool ZkRcvRoomCreated(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Code = In.Byte();
    // Only a success carries the room's ID; reading it after a failure code would ask for bytes
    // that the message need not have.
    const WORD RoomID = Code == 0 ? In.Word() : 0;
    if (!In.Ok())
        return false;
    FZkChatMgr& Chat = *ZkGame::Chat();
    FString Text;
    if (Code == 0)
    {
        // The message has no name, so it is looked up by ID among the rooms the chat manager
        // knows.
        if (const sTChatListType* Room = Chat.GetChatRoomInfoByID(RoomID))
            Text = FString::Printf(*appBig5ToString("加入自訂頻道，[%s]成功。"), *RoomName(*Room));
        if (UZKNet* N = Net())
            N->Send_ChatRoomChanged();
        if (GGUIController)
            GGUIController->SaveRoleDate();
    }
    else if (Code < std::size(CreateTexts))
        Text = appBig5ToString(CreateTexts[Code]);
    ZkChatShow::Notice(Text);
    // Success and failure alike end the request, so what was kept for it, the password included,
    // is cleared in both cases.
    Chat.CreateFlag = 0;
    std::memset(Chat.CreateName, 0, sizeof(Chat.CreateName));
    std::memset(Chat.CreatePassword, 0, sizeof(Chat.CreatePassword));
    Chat.CreateValue = 0;
    return true;
}

bool ZkRcvRoomJoined(FZkGameMgr&, FPacketReader& In)
{
    // Everything is read into a local room first, so a payload that ends early returns false
    // before any slot has changed.
    sTChatListType Room{};
    Room.RoomID = In.Word();
    Room.ChiefSlot = In.Byte();
    Room.Extra = In.Byte();
    // The fixed part has set places: the name's length byte at 4 with 14 bytes after it, the
    // password's length byte at 19 with 4 bytes after it, and the members' IDs from 24.
    FieldAt(In, 4, Room.Name, sTChatListType::NAME_BYTES - 1);
    FieldAt(In, 19, Room.Password, sTChatListType::PASSWORD_BYTES - 1);
    In.Seek(24);
    In.Bytes(Room.Members, sizeof(Room.Members), sizeof(Room.Members));
    const BYTE Names = In.Byte();
    for (INT i = 0; i < Names && In.Ok(); i++)
    {
        // The name is read even when the member number is out of range, to keep the reader in step
        // with the next pair. Numbers start at 1, so member 3 fills MemberNames[2].
        const BYTE Member = In.Byte();
        char Name[sTChatListType::NAME_BYTES]{};
        In.ClippedText(Name, sizeof(Name));
        if (Member >= 1 && Member <= sTChatListType::MEMBERS)
            std::memcpy(Room.MemberNames[Member - 1], Name, sizeof(Name));
    }
    if (!In.Ok())
        return false;
    FZkChatMgr& Chat = *ZkGame::Chat();
    INT Slot = 0;
    // A RoomID of 0 marks a free slot. With every slot taken the message is dropped, but still
    // counts as handled.
    while (Slot < FZkChatMgr::ROOMS && Chat.Rooms[Slot].RoomID)
        Slot++;
    if (Slot == FZkChatMgr::ROOMS)
        return true;
    // ChiefSlot also counts from 1, with 0 for no chief. The limit must come before the lookup
    // below, which would otherwise index past Members.
    if (Room.ChiefSlot > sTChatListType::MEMBERS)
    {
        GNull->Logf(TEXT("Chat Room Leader_Index Error"));
        Room.ChiefSlot = sTChatListType::MEMBERS;
    }
    Room.ChiefID = Room.ChiefSlot ? Room.Members[Room.ChiefSlot - 1] : 0;
    Chat.Rooms[Slot] = Room;
    Refresh(MemberListPage, Slot + ZkChannelPage::MemberListJoinedFirst);
    Refresh(TEXT("ZKGUI.ZK_MainMenu"), Slot + ZkMainMenuPage::ChatRoomFirst);
    Refresh(TEXT("ZKGUI.VORN_ChannelSelect"), ZkChannelPage::SelectRooms);
    // Comes after the room is in its slot, so the automatic joining finds it there.
    if (Chat.AutoJoinState != ZkChatCode::AutoJoinDone)
        Chat.AutoMakeOrJoinRoom();
    FZkGUIDataMgr::FSavedChannel& Saved = ZkGame::Ui()->SavedChannels[Slot];
    std::memcpy(Saved.Name, Room.Name, sizeof(Room.Name));
    // The saved password is cleared over its own size and then filled over the room's, so nothing
    // of an older one remains behind the copy.
    std::memset(Saved.Password, 0, sizeof(Saved.Password));
    std::memcpy(Saved.Password, Room.Password, sizeof(Room.Password));
    return true;
}

bool ZkRcvRoomList(FZkGameMgr&, FPacketReader& In)
{
    FZkChatMgr& Chat = *ZkGame::Chat();
    // A larger count is cut to the size of the table, and the entries after that are left unread.
    const WORD Count = Min<WORD>(In.Word(), FZkChatMgr::PUBLIC_CHANNELS);
    FZkPublicChannel Read[FZkChatMgr::PUBLIC_CHANNELS]{};
    for (INT i = 0; i < Count && In.Ok(); i++)
    {
        Read[i].RoomID = In.Word();
        Read[i].Bytes[0] = In.Byte();
        Read[i].Bytes[1] = In.Byte();
        In.ClippedText(Read[i].Name, sizeof(Read[i].Name));
        Read[i].NameLength = BYTE(std::strlen(Read[i].Name));
    }
    if (!In.Ok())
        return false;
    // The whole table is copied, not just Count entries, so channels of a longer earlier list are
    // overwritten with zeros. A message that ends early has returned by now and leaves the old
    // list standing.
    std::memcpy(Chat.PublicChannels, Read, sizeof(Read));
    Chat.PublicCount = Count;
    Refresh(TEXT("ZKGUI.JQ_MakeChannel_List"), 0);
    if (Chat.AutoJoinState != ZkChatCode::AutoJoinDone)
        Chat.AutoMakeOrJoinRoom();
    return true;
}

bool ZkRcvRoomEntered(FZkGameMgr&, FPacketReader& In)
{
    const WORD RoomID = In.Word();
    const DWORD RoleID = In.Dword();
    const BYTE Code = In.Byte();
    char Name[sTChatListType::NAME_BYTES]{};
    // The name follows only on code 0, when a member has entered. Other codes are refusals, told
    // from EntryTexts, and a code past that table shows nothing.
    if (Code == 0)
        In.ClippedText(Name, sizeof(Name));
    if (!In.Ok())
        return false;
    if (Code == 0)
        ZkGame::Chat()->EnterChatRoom(RoomID, INT(RoleID), Name);
    else if (Code < std::size(EntryTexts))
        ZkChatShow::Notice(appBig5ToString(EntryTexts[Code]));
    return true;
}

bool ZkRcvRoomLeft(FZkGameMgr&, FPacketReader& In)
{
    const WORD RoomID = In.Word();
    const DWORD RoleID = In.Dword();
    const DWORD Value = In.Dword();
    if (!In.Ok())
        return false;
    // The value from the server goes on as it came; an expulsion in ZkRcvRoomSettings makes the
    // same call with -1.
    ZkGame::Chat()->LeaveChatRoom(RoomID, INT(RoleID), INT(Value));
    return true;
}

bool ZkRcvRoomInvitation(FZkGameMgr&, FPacketReader& In)
{
    const WORD RoomID = In.Word();
    const ZkChatCode::EInvitation Code = static_cast<ZkChatCode::EInvitation>(In.Byte());
    char Inviter[sTChatListType::NAME_BYTES]{};
    char Channel[sTChatListType::NAME_BYTES]{};
    char Password[sTChatListType::PASSWORD_BYTES]{};
    BYTE Result = 0;
    // One sub serves both sides: an invitation to this player brings names and a password, while
    // the result of the player's own brings one byte.
    if (Code == ZkChatCode::EInvitation::Invited)
    {
        In.ClippedText(Inviter, sizeof(Inviter));
        In.ClippedText(Channel, sizeof(Channel));
        In.ClippedText(Password, sizeof(Password));
    }
    else if (Code == ZkChatCode::EInvitation::Result)
        Result = In.Byte();
    if (!In.Ok())
        return false;
    if (Code == ZkChatCode::EInvitation::Result)
    {
        // Code 4 has a null text and codes from 7 lie past the table; both stay silent.
        if (Result < std::size(InviteResultTexts) && InviteResultTexts[Result])
            ZkChatShow::HudAndNotice(appBig5ToString(InviteResultTexts[Result]));
        return true;
    }
    if (Code != ZkChatCode::EInvitation::Invited)
        return true;
    FZkChatMgr& Chat = *ZkGame::Chat();
    // Stored before the box opens, because both answers read these fields, and a box that fails to
    // open calls the refusal at once. The copies take the destination's size, so the local buffers
    // must be at least as long as the chat manager's fields.
    Chat.InviteRoomID = RoomID;
    std::memcpy(Chat.InviteName, Channel, sizeof(Chat.InviteName));
    std::memcpy(Chat.InvitePassword, Password, sizeof(Chat.InvitePassword));
    const FString Question = FString::Printf(*appBig5ToString("%s邀請您加入[%s]頻道內，是否同意接受邀請？"),
                                             *appBig5ToString(Inviter), *appBig5ToString(Channel));
    // A box that cannot open now refuses at once.
    if (!ZkGame::Ui()->OpenMessageBox(Question, &ZkChatRoomInviteYes, &ZkChatRoomInviteNo, 10, 0, false))
        ZkChatRoomInviteNo();
    return true;
}

bool ZkRcvRoomRefused(FZkGameMgr&, FPacketReader& In)
{
    In.Skip(2);
    char Name[sTChatListType::NAME_BYTES]{};
    In.ClippedText(Name, sizeof(Name));
    if (!In.Ok())
        return false;
    ZkChatShow::HudAndNotice(
        FString::Printf(*appBig5ToString("邀請失敗！%s拒絕加入。"), *appBig5ToString(Name)));
    return true;
}

namespace
{
// What a room settings message reports (3 changes nothing here); the new
// chief and the expelled member come with their role and name.
enum class ERoomSetting : BYTE
{
    PasswordChanged = 1,
    NameTaken = 2,
    PasswordCleared = 4,
    NewChief = 5,
    Expelled = 6,
};
} // namespace

bool ZkRcvRoomSettings(FZkGameMgr&, FPacketReader& In)
{
    const WORD RoomID = In.Word();
    const ERoomSetting Code = static_cast<ERoomSetting>(In.Byte());
    DWORD RoleID = 0;
    char Name[sTChatListType::NAME_BYTES]{};
    // Only these two codes carry a role and a name; reading them for the others could run past the
    // payload and fail the message.
    if (Code == ERoomSetting::NewChief || Code == ERoomSetting::Expelled)
    {
        RoleID = In.Dword();
        In.ClippedText(Name, sizeof(Name));
    }
    if (!In.Ok())
        return false;
    FZkChatMgr& Chat = *ZkGame::Chat();
    const INT Slot = Chat.GetChatRoomIndexByID(RoomID);
    // News of a room the player is not in is ignored.
    if (Slot < 0)
        return true;
    sTChatListType& Room = Chat.Rooms[Slot];
    switch (Code)
    {
    case ERoomSetting::PasswordChanged:
        // The message only confirms the change, so the new password is the one kept in
        // PendingPassword. It must be copied before it is cleared, and the last byte is forced to
        // zero to end the text.
        std::memcpy(Room.Password, Chat.PendingPassword, sizeof(Room.Password));
        Room.Password[sizeof(Room.Password) - 1] = 0;
        std::memset(Chat.PendingPassword, 0, sizeof(Chat.PendingPassword));
        ZkChatShow::HudAndNotice(appBig5ToString("更改密碼成功。"));
        break;
    case ERoomSetting::NameTaken:
        ZkChatShow::HudAndNotice(appBig5ToString("更改室名失敗，已有相同室名。"));
        break;
    case ERoomSetting::PasswordCleared:
        std::memset(Chat.PendingPassword, 0, sizeof(Chat.PendingPassword));
        std::memset(Room.Password, 0, sizeof(Room.Password));
        ZkChatShow::HudAndNotice(appBig5ToString("取消密碼成功。"));
        break;
    case ERoomSetting::NewChief:
        Room.ChiefID = RoleID;
        Refresh(MemberListPage, Slot);
        ZkChatShow::Notice(FString::Printf(*appBig5ToString("%s已成為[%s]頻道室長。"), *appBig5ToString(Name),
                                           *RoomName(Room)));
        break;
    case ERoomSetting::Expelled:
    {
        // Room refers to the slot itself, so the name is copied out before LeaveChatRoom can alter
        // it for the notice.
        const FString Channel = RoomName(Room);
        Chat.LeaveChatRoom(RoomID, INT(RoleID), -1);
        ZkChatShow::Notice(
            FString::Printf(*appBig5ToString("%s已被驅逐出[%s]頻道。"), *appBig5ToString(Name), *Channel));
        break;
    }
    default:
        break;
    }
    return true;
}
