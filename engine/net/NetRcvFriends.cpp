// The friend, enemy and blacklist messages of the communication family: the
// lists the server keeps for the player, invitations and their answers, who
// comes online, and the notice that someone blocks the player's messages.
#include "CodePage.h"
#include "data/ZKNet.h"
#include "game/manager/GameSetting.h"
#include "game/manager/RoleLobbyRecord.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "net/NetRcvComuParts.h"
#include "net/NetRcvShow.h"
#include "combat/FZkFightMgr.h"
#include "ui/PageParts.h"
#include "society/FXqSocietyMgr.h"
#include "society/FriendFateCodes.h"
#include "ui/FZkGUIDataMgr.h"
#include "society/SocietyPageCodes.h"

#include <algorithm>

namespace
{
using namespace ZkComuRcv;

// The first payload byte of a friend message. Numbers left out here, such as 6 and 7, have no row
// in FriendCases and are ignored.
enum class EFriendKind : BYTE
{
    Result = 1,
    AskForFriend = 2,
    SendWait = 3,
    AddSuccess = 4,
    DelSuccess = 5,
    List = 8,
    Online = 9,
    ChangeState = 10,
    SendRcvSuccess = 14,
    LevelWeapon = 15,
};

// These numbers are separate from EFriendKind: 3 is the enemy list here but the waiting notice
// there. The family decides which meaning applies.
enum class EEnemyKind : BYTE
{
    Result = 1,
    DelSuccess = 2,
    List = 3,
    Present = 4,
};

enum class EBlackKind : BYTE
{
    Refused = 1,
};

// The two relation flags of a code 0 to 3; other codes leave them.
void SetRelation(FXQ_FriendDatum& Friend, BYTE Code)
{
    if (Code > ZkFriendCode::RelationBoth)
        return;
    // The high bit goes to Relation1 and the low bit to Relation2: code 2 gives 1 and 0, code 1
    // gives 0 and 1, code 3 sets both.
    Friend.Relation1 = (Code >> 1) & 1;
    Friend.Relation2 = Code & 1;
}

FXQ_FriendDatum* FindFriend(FXqSocietyMgr& Soc, DWORD RoleID)
{
    // Soc is not const here, so dropping the const from the returned record is allowed. Null for
    // an ID that is not found passes through, and callers must test for it.
    return const_cast<FXQ_FriendDatum*>(Soc.FindFriend(RoleID));
}

// Gives the index rather than the record because DelEnemySuccess has to move the records after it.
// A negative result means not found.
INT FindEnemy(const FXqSocietyMgr& Soc, DWORD RoleID)
{
    return FindIndex(Soc.EnemyList, Soc.EnemyNum, RoleID);
}

const FXQ_BlackDatum* FindBlack(const FXqSocietyMgr& Soc, DWORD RoleID)
{
    const INT Found = FindIndex(Soc.BlackList, Soc.BlackNum, RoleID);
    return Found >= 0 ? &Soc.BlackList[Found] : nullptr;
}

// The other party of a two-party message: A, or B when A is the player.
DWORD OtherParty(DWORD A, DWORD B, FZkGameMgr&)
{
    // The caller must have checked MyRoleData first, as AddSuccess and DelSuccess do. If neither
    // ID is the player's, A is returned.
    return A == ZkGame::MyRoleLobbyData()->RoleID ? B : A;
}

// --- Friends.

const char* const FriendResults[] = {
    "無此角色、角色不在線上或不在同分流",
    "好友名單數量已達上限",
    "對方好友名單數量已達上限",
    "對方拒絕加入好友",
    "對方被詢問成為好友中",
    "邀請你成為好友的玩家已下線",
    "對方未送出好友邀請",
    "無此好友，無法刪除",
    "設定群組名稱失敗",
    "設定好友群組失敗",
    " GM 無法成為好友",
    "很抱歉，您或目標所在的場景不允許進行追蹤傳送",
    "目標玩家未上線或不在本分流",
    "大洋值不足",
    "目前玩家所在場景不允許被呼叫",
    "目前玩家狀態不允許被呼叫",
    "忙碌中，無法加好友",
};

bool FriendResult(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Code = In.Byte();
    if (!In.Ok())
        return false;
    // Seventeen texts for codes 1 to 17: code 11 shows entry 10, the one about the GM. Other codes
    // are accepted without a text.
    if (Code >= 1 && Code <= std::size(FriendResults))
        Chat(FriendResults[Code - 1]);
    return true;
}

// Reached in two ways: through the buttons of the invitation box, and directly from AskForFriend
// when invitations are switched off. The reply carries only the answer, not the ID of the inviter.
void AnswerInvitation(BYTE Answer)
{
    if (UZKNet* N = Net())
        N->Send_FriendInviteReply(Answer);
}

bool AskForFriend(FZkGameMgr&, FPacketReader& In)
{
    const DWORD InviterID = In.Dword();
    if (!In.Ok())
        return false;
    // With the setting off, the invitation is refused at once and the player is not asked, so the
    // server still gets its reply.
    if (!ZkGame::Settings()->FriendConfirm)
    {
        AnswerInvitation(ZkFriendCode::InviteRefuse);
        return true;
    }
    AskYesNo(RoleName(InviterID) + appBig5ToString("邀請您加入好友"),
             &Reply<AnswerInvitation, ZkFriendCode::InviteAccept>,
             &Reply<AnswerInvitation, ZkFriendCode::InviteRefuse>);
    return true;
}

// The message has no fields to read, so it cannot fail to fit.
bool SendWait(FZkGameMgr&, FPacketReader&)
{
    Chat("邀請好友中...");
    return true;
}

bool AddSuccess(FZkGameMgr& Mgr, FPacketReader& In)
{
    const DWORD A = In.Dword();
    const DWORD B = In.Dword();
    if (!In.Ok())
        return false;
    // OtherParty below relies on the player's own data, so this check has to come first.
    if (!ZkGame::MyRoleData() || !ZkGame::Roles())
        return true;
    const DWORD NewFriend = OtherParty(A, B, Mgr);
    Chat(RoleName(NewFriend) + appBig5ToString(" 成功加入好友。"));
    FXqSocietyMgr* Soc = ZkGame::Society();
    if (!Soc)
        return true;
    // The new friend may also be on the enemy list or the blacklist. Both are searched, so both
    // warnings can appear for the same player.
    const INT Enemy = FindEnemy(*Soc, NewFriend);
    if (Enemy >= 0)
        ChatF("您與%s成為了好友，但該名玩家為您的仇人之一喔！", Soc->EnemyList[Enemy].Name);
    if (const FXQ_BlackDatum* Black = FindBlack(*Soc, NewFriend))
        ChatF("您與%s成為了好友，但該名玩家已被您設為封鎖，欲交流前請記得移除封鎖！", Black->Name);
    // Sent last, and not reached when the society manager is absent.
    if (UZKNet* N = Net())
        N->Send_FriendAdded();
    return true;
}

bool DelSuccess(FZkGameMgr& Mgr, FPacketReader& In)
{
    const DWORD A = In.Dword();
    const DWORD B = In.Dword();
    if (!In.Ok())
        return false;
    FXqSocietyMgr* Soc = ZkGame::Society();
    if (!Soc || !ZkGame::MyRoleData())
        return true;
    // Only announces the removal: the record itself is left alone, and its stored name supplies
    // the text. An ID not on the list prints nothing.
    if (const FXQ_FriendDatum* Friend = Soc->FindFriend(OtherParty(A, B, Mgr)))
        ChatF("%s%s", Friend->Name, appBig5ToString(" 成功由好友名單刪除"));
    return true;
}

void RefreshFriendPages()
{
    Refresh(FriendPage, SocietyPageCode::FriendList);
    // The team window is refreshed as well, but only for a team of two or more; its values and its
    // online marks are separate pages.
    if (ZkGame::Fight() && ZkGame::Fight()->GetTeamMemberCount() >= 2)
    {
        Refresh(TEXT("ZKGUI.ZK_TeamMemberStatus"), ZkTeamWindowPage::Values);
        Refresh(TEXT("ZKGUI.ZK_TeamMemberStatus"), ZkTeamWindowPage::Online);
    }
}

// One entry of the list: ID, relation code, name, status and its value;
// false when the payload does not hold it (then nothing is written). An
// empty name keeps the one stored.
bool ReadFriend(FPacketReader& In, FXQ_FriendDatum& Friend)
{
    // Read completely into locals, so a cut-off entry leaves the record as it was.
    const DWORD RoleID = In.Dword();
    const BYTE Relation = In.Byte();
    char Name[NAME_BYTES] = {};
    ReadName(In, Name);
    const BYTE Status = In.Byte();
    const WORD Value = In.Word();
    if (!In.Ok())
        return false;
    Friend.RoleID = RoleID;
    SetRelation(Friend, Relation);
    if (Name[0])
        Friend.Name = appBig5ToString(Name);
    Friend.Status = Status;
    Friend.StatusValue = Value;
    return true;
}

// The whole list: at most 100 entries are kept, and only the entries the
// payload holds; the count is what was stored.
bool FriendList(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Count = In.Byte();
    FXqSocietyMgr* Soc = ZkGame::Society();
    if (!In.Ok())
        return false;
    if (!Soc)
        return true;
    // An empty list is cleared as a whole, and the count is then left to ClearList. Otherwise
    // FriendNum is set below from what ReadEntries returned.
    if (!Count)
        Soc->ClearList(FXqSocietyMgr::LIST_Friends);
    const INT Stored = ReadEntries(In, Soc->FriendList, Count, &ReadFriend);
    if (Count)
        Soc->FriendNum = static_cast<BYTE>(Stored);
    RefreshFriendPages();
    return true;
}

bool FriendOnline(FZkGameMgr&, FPacketReader& In)
{
    const DWORD RoleID = In.Dword();
    const BYTE State = In.Byte();
    const WORD Value = In.Word();
    if (!In.Ok())
        return false;
    FXqSocietyMgr* Soc = ZkGame::Society();
    if (!Soc)
        return true;
    // A role that is not on the list gets no chat line, but the page is refreshed all the same.
    if (FXQ_FriendDatum* Friend = FindFriend(*Soc, RoleID))
    {
        const FString Lead = appBig5ToString("好友 ");
        if (State == ZkFriendCode::StateOnline)
        {
            Chat(Lead + Friend->Name + appBig5ToString("  上線"));
            Friend->Status = ZkFriendCode::StatusOnline;
            Friend->StatusValue = Value;
        }
        else if (State == ZkFriendCode::StateOffline)
        {
            Chat(Lead + Friend->Name + appBig5ToString("  下線"));
            Friend->Status = ZkFriendCode::StatusOffline;
            // Going offline sets the value to 0 and disregards the one in the message.
            Friend->StatusValue = 0;
        }
    }
    Refresh(FriendPage, SocietyPageCode::FriendList);
    return true;
}

bool ChangeState(FZkGameMgr&, FPacketReader& In)
{
    const DWORD RoleID = In.Dword();
    const BYTE Status = In.Byte();
    const WORD Value = In.Word();
    if (!In.Ok())
        return false;
    // The message can be about the player, who has no record in the friend list. That status goes
    // to the GUI manager and Value is not used.
    if (ZkGame::MyRoleData() && RoleID == ZkGame::MyRoleLobbyData()->RoleID)
    {
        if (ZkGame::Ui())
            ZkGame::Ui()->MyFriendStatus = Status;
        return true;
    }
    FXqSocietyMgr* Soc = ZkGame::Society();
    // Only the record changes; no page is refreshed and nothing is printed.
    if (FXQ_FriendDatum* Friend = Soc ? FindFriend(*Soc, RoleID) : nullptr)
    {
        Friend->Status = Status;
        Friend->StatusValue = Value;
    }
    return true;
}

bool SendRcvSuccess(FZkGameMgr&, FPacketReader& In)
{
    const DWORD RoleID = In.Dword();
    const BYTE Relation = In.Byte();
    if (!In.Ok())
        return false;
    FXqSocietyMgr* Soc = ZkGame::Society();
    if (!Soc)
        return true;
    const INT Count = std::min<INT>(Soc->FriendNum, FXqSocietyMgr::MAX_FRIENDS);
    // ID 0 is kept out so that it cannot match a blank record. The loop does not stop at a match,
    // so each record with the ID gets the relation.
    for (INT i = 0; RoleID && i < Count; i++)
        if (Soc->FriendList[i].RoleID == RoleID)
            SetRelation(Soc->FriendList[i], Relation);
    return true;
}

// Levels and weapons of the friends; the count is what the list holds.
bool LevelWeapon(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Count = In.Byte();
    FXqSocietyMgr* Soc = ZkGame::Society();
    if (!In.Ok())
        return false;
    if (!Soc)
        return true;
    // The stored count is limited to the size of the list, while the loop below still runs over
    // the announced number of entries.
    Soc->FriendNum = static_cast<BYTE>(std::min<INT>(Count, FXqSocietyMgr::MAX_FRIENDS));
    for (INT i = 0; i < Count; i++)
    {
        const DWORD RoleID = In.Dword();
        const WORD Level = In.Word();
        const BYTE Weapon = In.Byte();
        // Running out of payload ends the loop but not the handler: entries already applied are
        // kept, the page is refreshed and the message counts as read.
        if (!In.Ok())
            break;
        // Entries are matched by ID and not by position, so they may come in any order, and
        // unknown IDs are passed over.
        if (FXQ_FriendDatum* Friend = FindFriend(*Soc, RoleID))
        {
            Friend->Level = Level;
            Friend->WeaponKind = Weapon;
        }
    }
    Refresh(FriendPage, SocietyPageCode::FriendList);
    return true;
}

// Looked up by id, so the rows may stand in any order. A kind without a row is ignored by the
// dispatcher.
const FZkRcvCase FriendCases[] = {
    {EFriendKind::Result, &FriendResult},
    {EFriendKind::AskForFriend, &AskForFriend},
    {EFriendKind::SendWait, &SendWait},
    {EFriendKind::AddSuccess, &AddSuccess},
    {EFriendKind::DelSuccess, &DelSuccess},
    {EFriendKind::List, &FriendList},
    {EFriendKind::Online, &FriendOnline},
    {EFriendKind::ChangeState, &ChangeState},
    {EFriendKind::SendRcvSuccess, &SendRcvSuccess},
    {EFriendKind::LevelWeapon, &LevelWeapon},
};

// --- Enemies.

const char* const EnemyChatResults[] = {
    "無此角色",
    "仇人名單數量已達上限",
    "無此仇人名單，無法刪除",
    "很抱歉，您或目標所在的場景不允許進行追蹤傳送",
    "目標玩家未上線或不在本分流",
};
// Five chat texts take codes 1 to 5, so the notices must begin at 6. Adding a chat text without
// moving EnemyNoticeFirst stops the build here instead of giving one code two meanings.
static_assert(std::size(EnemyChatResults) + 1 == ZkFriendCode::EnemyNoticeFirst);

// Codes EnemyNoticeFirst (6) to 19: the text and whether it opens the message
// box (else a HUD line).
struct FEnemyNotice
{
    // Null for a code that shows nothing; its row must stay so that the codes after it keep their
    // places.
    const char* Text;
    bool bBox;
};
const FEnemyNotice EnemyNotices[] = {
    {"對方已下線", false},
    {"對方未送出詢問", false},
    {"對方拒絕！", true},
    {"對方金錢不足", false},
    {"雙方均無仇人名單", false},
    {"贈送失敗", false},
    {nullptr, false},
    {"忙碌中", false},
    {"對方忙碌中", false},
    {"對方金錢已滿", false},
    {"金錢已滿", false},
    {"空間負重已滿", false},
    {"對方空間負重已滿", false},
    {"贈送成功，仇人名單刪除！", true},
};

bool EnemyResult(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Code = In.Byte();
    if (!In.Ok())
        return false;
    using ZkFriendCode::EnemyNoticeFirst;
    // Two ranges that do not overlap. Codes 1 to 5 go to the chat; 6 to 19 go to the notices,
    // except 12, whose text is null. Everything else is accepted silently.
    if (Code >= 1 && Code <= std::size(EnemyChatResults))
        Chat(EnemyChatResults[Code - 1]);
    else if (Code >= EnemyNoticeFirst && Code < EnemyNoticeFirst + std::size(EnemyNotices) &&
             EnemyNotices[Code - EnemyNoticeFirst].Text)
    {
        // Code 8 picks row 2, the refusal, which opens a box. Code 9 picks row 3, which is a HUD
        // line.
        const FEnemyNotice& Notice = EnemyNotices[Code - EnemyNoticeFirst];
        if (Notice.bBox)
            ZkUi::MessageBox(Notice.Text);
        else if (ZkUi::Present())
            ZkUi::LatestHudMsg(ZkRcvShow::Yellow, 4.f, appBig5ToString(Notice.Text));
    }
    return true;
}

bool DelEnemySuccess(FZkGameMgr&, FPacketReader& In)
{
    const DWORD RoleID = In.Dword();
    if (!In.Ok())
        return false;
    FXqSocietyMgr* Soc = ZkGame::Society();
    if (!Soc || !Soc->EnemyNum)
        return true;
    const INT Found = FindEnemy(*Soc, RoleID);
    if (Found >= 0)
    {
        // Printed before the records move, since the shift below overwrites this one.
        ChatF("%s%s", Soc->EnemyList[Found].Name, appBig5ToString("由仇人名單刪除成功"));
        // The count is limited to the array size, so neither the shift nor the blanking below
        // leaves the list. With three enemies and index 0 removed, 1 and 2 move down, index 2 is
        // blanked and EnemyNum becomes 2.
        const INT Count = std::min<INT>(Soc->EnemyNum, FXqSocietyMgr::MAX_ENEMIES);
        for (INT i = Found; i + 1 < Count; i++)
            Soc->EnemyList[i] = Soc->EnemyList[i + 1];
        Soc->EnemyList[Count - 1] = FXQ_EnemyDatum{};
        Soc->EnemyNum = static_cast<BYTE>(Count - 1);
    }
    Refresh(FriendPage, SocietyPageCode::EnemyList);
    return true;
}

// One entry of the list: ID, name, status and its value; false when the
// payload does not hold it (then nothing is written).
bool ReadEnemy(FPacketReader& In, FXQ_EnemyDatum& Enemy)
{
    // As in ReadFriend, locals take the fields first. There is no relation byte here, and the
    // stored name is replaced each time instead of being kept when the new one is empty.
    const DWORD RoleID = In.Dword();
    char Name[NAME_BYTES] = {};
    ReadName(In, Name);
    const BYTE Status = In.Byte();
    const WORD Value = In.Word();
    if (!In.Ok())
        return false;
    Enemy.RoleID = RoleID;
    Enemy.Name = ListedName(Name);
    Enemy.Status = Status;
    Enemy.StatusValue = Value;
    return true;
}

// The whole list: at most 50 entries are kept, and only those the payload
// holds; the count is what was stored.
bool EnemyList(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Count = In.Byte();
    FXqSocietyMgr* Soc = ZkGame::Society();
    if (!In.Ok())
        return false;
    if (!Soc)
        return true;
    if (!Count)
        Soc->ClearList(FXqSocietyMgr::LIST_Enemies);
    // Unlike in FriendList, the count is assigned for an empty list as well, after ClearList has
    // run.
    Soc->EnemyNum = static_cast<BYTE>(ReadEntries(In, Soc->EnemyList, Count, &ReadEnemy));
    Refresh(FriendPage, SocietyPageCode::EnemyList);
    // The page for sending a present opens only now, when the list it was waiting for has been
    // stored. The flag is not reset here.
    if (Soc->bEnemyPresentAsked == ZkFriendCode::EnemyPresentAsked)
        ZkRcvShow::OpenPage(TEXT("ZKGUI.VORN_EnemyPresent_Send"));
    return true;
}

bool EnemyPresent(FZkGameMgr&, FPacketReader& In)
{
    // The buffer takes its size from the member, so the two cannot drift apart. Filling it first
    // means that a message too short for the offer leaves the earlier one in place.
    BYTE Offer[sizeof(FXqSocietyMgr::EnemyPresentOffer)] = {};
    In.Bytes(Offer, sizeof(Offer), sizeof(Offer));
    if (!In.Ok())
        return false;
    FXqSocietyMgr* Soc = ZkGame::Society();
    if (!Soc)
        return true;
    std::copy(std::begin(Offer), std::end(Offer), Soc->EnemyPresentOffer);
    ZkRcvShow::OpenPage(TEXT("ZKGUI.VORN_EnemyPresent_Rcv"));
    return true;
}

const FZkRcvCase EnemyCases[] = {
    {EEnemyKind::Result, &EnemyResult},
    {EEnemyKind::DelSuccess, &DelEnemySuccess},
    {EEnemyKind::List, &EnemyList},
    {EEnemyKind::Present, &EnemyPresent},
};

// --- The blacklist notice.

// Someone blocks the player's messages; a name of 32 bytes or more is not shown.
bool BlackListMsg(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Length = In.Byte();
    char Name[NAME_BYTES] = {};
    // The length must stay below the buffer size, so 31 characters still leave a zero at the end.
    // With a length of 0 or 32 and more, no name is read and the notice below appears with an
    // empty one.
    if (Length > 0 && Length < NAME_BYTES)
        In.Bytes(Name, sizeof(Name), Length);
    if (!In.Ok())
        return false;
    ChatF("%s拒聽您的訊息", appBig5ToString(Name));
    return true;
}

const FZkRcvCase BlackCases[] = {
    {EBlackKind::Refused, &BlackListMsg},
};
} // namespace

namespace ZkComuRcv
{
// Three families with keys of their own, each read from the first payload byte. None has a Ready
// check, so the handlers test for the managers themselves.
const FZkRcvFamily FriendFamily{TEXT("FZKNetRcv::RCV_ComuMisc_Friend"), FriendCases, nullptr, 0};
const FZkRcvFamily EnemyFamily{TEXT("FZKNetRcv::RCV_ComuMisc_Enemy"), EnemyCases, nullptr, 0};
const FZkRcvFamily BlackListFamily{TEXT("FZKNetRcv::RCV_ComuMisc_HandleBlackList"), BlackCases, nullptr, 0};
} // namespace ZkComuRcv
