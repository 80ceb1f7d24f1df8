// The two custom chat channels the player may join, their members, and the
// server's list of public channels that the saved channels are rejoined
// from after login.
#include "ui/FZkChatMgr.h"

#include "data/ZKNet.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "GameEngine.h"
#include "roles/RoleWorld.h"
#include "ui/FZkGUIDataMgr.h"
#include "ui/PageParts.h"

#include <cstring>

namespace
{
const TCHAR* const MemberListPage = TEXT("ZKGUI.JQ_ChannelMember_List");

// A Big5 name of a fixed field, cut to its bytes.
FString FieldText(const char* Field, INT Bytes)
{
    // strnlen stops at the field's width, so a name that fills the field with no terminating zero
    // is not read past its end.
    return appBig5ToString(Field, INT(strnlen(Field, Bytes)));
}

void Refresh(const TCHAR* Page, INT What)
{
    ZkUi::UpdatePage(FString(Page), What);
}

// Nothing checks the format against the arguments: this overload needs exactly one %s, the next
// one two.
FString Formatted(const char* Big5Format, const FString& A)
{
    return FString::Printf(*appBig5ToString(Big5Format), *A);
}

FString Formatted(const char* Big5Format, const FString& A, const FString& B)
{
    return FString::Printf(*appBig5ToString(Big5Format), *A, *B);
}

using ZkGame::Net;
} // namespace

// RoomID 0 marks a free entry, so asking for 0 gives -1 instead of the first free one. The index
// also selects the entry of SavedChannels that belongs to the room.
INT FZkChatMgr::GetChatRoomIndexByID(WORD RoomID) const
{
    for (INT i = 0; i < ROOMS; i++)
        if (Rooms[i].RoomID && Rooms[i].RoomID == RoomID)
            return i;
    return -1;
}

sTChatListType* FZkChatMgr::GetChatRoomInfoByID(WORD RoomID)
{
    const INT i = GetChatRoomIndexByID(RoomID);
    return i < 0 ? nullptr : &Rooms[i];
}

// RoleID must not be 0: free member slots hold 0, so the first of them would match.
INT FZkChatMgr::GetRoomMemberIndexByID(WORD RoomID, INT RoleID)
{
    const sTChatListType* Room = GetChatRoomInfoByID(RoomID);
    if (!Room)
        return -1;
    for (INT i = 0; i < sTChatListType::MEMBERS; i++)
        if (Room->Members[i] == DWORD(RoleID))
            return i;
    return -1;
}

FString FZkChatMgr::GetRoomMemberNameByID(WORD RoomID, INT RoleID)
{
    const INT i = GetRoomMemberIndexByID(RoomID, RoleID);
    if (i < 0)
        return FString();
    // The second room lookup cannot fail here, because a member index of 0 or more means the room
    // was found.
    return FieldText(Rooms[GetChatRoomIndexByID(RoomID)].MemberNames[i], sTChatListType::NAME_BYTES);
}

void FZkChatMgr::EnterChatRoom(WORD RoomID, INT RoleID, const char* Name)
{
    guard(FZkChatMgr::EnterChatRoom);
    const FString Member = Name ? appBig5ToString(Name) : FString();
    // Nobody may pass for a game master in a channel.
    if (Member.InStr(TEXT("GM")) != INDEX_NONE)
        return;
    const INT Index = GetChatRoomIndexByID(RoomID);
    if (Index < 0)
        return;
    sTChatListType& Room = Rooms[Index];
    const FString RoomName = FieldText(Room.Name, sTChatListType::NAME_BYTES);
    // The own role only gets the success line; this path fills no member slot.
    if (DWORD(RoleID) == ZkRoles::OwnRoleID())
    {
        ShowLine(Formatted("加入自訂頻道，[%s]成功。", RoomName));
        return;
    }
    for (INT i = 0; i < sTChatListType::MEMBERS; i++)
    {
        if (Room.Members[i])
            continue;
        Room.Members[i] = DWORD(RoleID);
        // strncpy below writes at most NAME_BYTES - 1 bytes, so this clearing supplies the final
        // zero of a long name.
        std::memset(Room.MemberNames[i], 0, sTChatListType::NAME_BYTES);
        if (Name)
            std::strncpy(Room.MemberNames[i], Name, sTChatListType::NAME_BYTES - 1);
        ShowLine(Formatted("%s已進入[%s]頻道。", FieldText(Room.MemberNames[i], sTChatListType::NAME_BYTES),
                           RoomName));
        Refresh(MemberListPage, Index);
        // Only the first free slot is filled. When none is free the loop runs out and the newcomer
        // is neither listed nor announced.
        return;
    }
    unguard;
}

// NewChiefID carries three cases: -1 suppresses the leaving line, 0 keeps the chief, and another
// value names the member who takes over.
void FZkChatMgr::LeaveChatRoom(WORD RoomID, INT RoleID, INT NewChiefID)
{
    guard(FZkChatMgr::LeaveChatRoom);
    const INT Index = GetChatRoomIndexByID(RoomID);
    if (Index < 0)
        return;
    sTChatListType& Room = Rooms[Index];
    const FString RoomName = FieldText(Room.Name, sTChatListType::NAME_BYTES);
    if (DWORD(RoleID) == ZkRoles::OwnRoleID())
    {
        ShowLine(Formatted("退出自訂頻道[%s]。", RoomName));
        // RoomName was copied out before this. Zeroing RoomID frees the entry, so later lookups of
        // this room give -1.
        std::memset(&Room, 0, sizeof(Room));
        Refresh(TEXT("ZKGUI.ZK_MainMenu"), ZkMainMenuPage::ChatRoomLeftFirst + Index);
        Refresh(TEXT("ZKGUI.VORN_ChannelSelect"), ZkChannelPage::SelectRooms);
        Refresh(MemberListPage, Index);
        // Emptied before SaveRoleData, so that the channel just left is not among those
        // AutoMakeOrJoinRoom rejoins.
        if (ZkGame::Ui())
            ZkGame::Ui()->SavedChannels[Index] = FZkGUIDataMgr::FSavedChannel{};
        if (UZKNet* N = Net())
            N->Send_ChatRoomChanged();
        ZkUi::SaveRoleData();
        return;
    }
    const INT Slot = GetRoomMemberIndexByID(RoomID, RoleID);
    if (Slot < 0)
        return;
    const FString Member = FieldText(Room.MemberNames[Slot], sTChatListType::NAME_BYTES);
    if (NewChiefID != -1)
        ShowLine(Formatted("%s已離開[%s]頻道。", Member, RoomName));
    // -1 also passes this test, but normally matches no member. ChiefID changes only when the new
    // chief is found in Members.
    if (NewChiefID != 0 && DWORD(NewChiefID) != Room.ChiefID)
    {
        const INT Chief = GetRoomMemberIndexByID(RoomID, NewChiefID);
        if (Chief >= 0)
        {
            ShowLine(Formatted("%s已成為[%s]頻道室長。",
                               FieldText(Room.MemberNames[Chief], sTChatListType::NAME_BYTES), RoomName));
            Room.ChiefID = DWORD(NewChiefID);
        }
    }
    // The slot is emptied in place and the others keep their index; EnterChatRoom reuses the first
    // gap.
    Room.Members[Slot] = 0;
    std::memset(Room.MemberNames[Slot], 0, sTChatListType::NAME_BYTES);
    Refresh(MemberListPage, Index);
    unguard;
}

void FZkChatMgr::InitChatRoom()
{
    CreateFlag = 0;
    std::memset(CreateName, 0, sizeof(CreateName));
    std::memset(CreatePassword, 0, sizeof(CreatePassword));
    CreateValue = 0;
    std::memset(Rooms, 0, sizeof(Rooms));
    std::memset(PublicChannels, 0, sizeof(PublicChannels));
    ClearTempFlag();
}

void FZkChatMgr::ClearTempFlag()
{
    // A count of 0 hides the whole public list from the lookups, even though its entries are not
    // erased here.
    PublicCount = 0;
    AutoJoinState = 0;
    InviteRoomID = 0;
    std::memset(InviteName, 0, sizeof(InviteName));
    std::memset(InvitePassword, 0, sizeof(InvitePassword));
    std::memset(PendingPassword, 0, sizeof(PendingPassword));
}

// Each call handles one saved channel, so both need two calls: AutoJoinState 0 takes
// SavedChannels[0], 1 takes SavedChannels[1], and 2 does nothing. The public list must have
// arrived first, or an existing channel is not found and a creation is requested instead.
void FZkChatMgr::AutoMakeOrJoinRoom()
{
    guard(FZkChatMgr::AutoMakeOrJoinRoom);
    if (AutoJoinState >= 2 || !ZkGame::Ui())
        return;
    const FZkGUIDataMgr::FSavedChannel Saved = ZkGame::Ui()->SavedChannels[AutoJoinState];
    // Advanced before the name is checked, so an empty entry uses up its call and the next call
    // moves on.
    AutoJoinState++;
    // One byte more than the 15-byte saved fields, so the copies always end in a zero.
    char Name[16]{};
    char Password[16]{};
    std::memcpy(Name, Saved.Name, sizeof(Saved.Name));
    std::memcpy(Password, Saved.Password, sizeof(Saved.Password));
    if (!Name[0])
        return;
    UZKNet* N = Net();
    const INT Listed = GetSimpleChatRoomIndexByName(Name);
    if (Listed >= 0)
    {
        if (N)
            N->Send_JoinChatRoom(PublicChannels[Listed].RoomID, Password);
        return;
    }
    // Send_CreateChatRoom takes no arguments, so the request's values are set in these members
    // before it is called.
    std::memcpy(CreateName, Saved.Name, sizeof(CreateName));
    std::memcpy(CreatePassword, Saved.Password, sizeof(CreatePassword));
    CreateValue = 0;
    if (N)
        N->Send_CreateChatRoom();
    unguard;
}

INT FZkChatMgr::GetSimpleChatRoomIndexByName(const char* Name) const
{
    if (!Name)
        return -1;
    // The second bound keeps the search inside the array should PublicCount exceed its size.
    for (INT i = 0; i < PublicCount && i < PUBLIC_CHANNELS; i++)
        if (std::strncmp(PublicChannels[i].Name, Name, sizeof(PublicChannels[i].Name)) == 0)
            return i;
    return -1;
}

// Returns 0 when the name is not listed, the same value that marks a free entry in Rooms.
WORD FZkChatMgr::GetSimpleChatRoomIDByName(const char* Name) const
{
    const INT i = GetSimpleChatRoomIndexByName(Name);
    return i < 0 ? 0 : PublicChannels[i].RoomID;
}

INT FZkChatMgr::GetSimpleChatRoomIndexByID(WORD RoomID) const
{
    for (INT i = 0; i < PublicCount && i < PUBLIC_CHANNELS; i++)
        if (PublicChannels[i].RoomID == RoomID)
            return i;
    return -1;
}

// The pointer leads into PublicChannels itself, so InitChatRoom wipes the text behind it; copy the
// name to keep it.
const char* FZkChatMgr::GetSimpleChatRoomNameByID(WORD RoomID) const
{
    const INT i = GetSimpleChatRoomIndexByID(RoomID);
    return i < 0 ? nullptr : PublicChannels[i].Name;
}
