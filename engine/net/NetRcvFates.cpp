// The fate messages of the communication family: the list of the player's
// fated ones, proposals from players and from the game with the proposer's
// looks, answers, cutting a fate, greetings, presents, the fate skills and
// the continuous use of fate presents.
#include "CodePage.h"
#include "Pawn.h"
#include "data/ZKNet.h"
#include "combat/CI_ZkEffectMgr.h"
#include "events/FZkEventMgr.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/FZkItemMgr.h"
#include "net/NetRcvComuParts.h"
#include "net/NetRcvShow.h"
#include "roles/managers/FZkRoleMgr.h"
#include "society/FXqSocietyMgr.h"
#include "society/FriendFateCodes.h"
#include "ui/FZkChatMgr.h"
#include "ui/FZkGUIDataMgr.h"
#include "society/SocietyPageCodes.h"

#include <algorithm>
#include <cstring>

namespace
{
using namespace ZkComuRcv;

// The first payload byte of a fate message. FateFamily reads it as the key, so the handlers below
// start at the second byte.
enum class EFateKind : BYTE
{
    List = 1,
    Update = 2,
    AskForFate = 3,
    AnsForFate = 4,
    SystemAsk = 5,
    AnsSystem = 6,
    AddSuccess = 7,
    AskForDel = 8,
    AnsForDel = 9,
    DelSuccess = 10,
    Message = 11,
    UseHelloSkill = 12,
    RcvPresent = 13,
    SayHello = 14,
    SkillUseSuccess = 15,
    SendPresentSuccess = 16,
    UseSellSuccess = 17,
};

// The operation byte that follows EFateKind::Update; it decides which fields come next.
enum class EFateUpdate : BYTE
{
    Add = 1,
    Remove = 2,
    Points = 3,
};

const TCHAR* const InvitePage = TEXT("ZKGUI.JQ_FateInvite");
const char* const AskTail = "|您是否要把握機會與他結緣?|15";

// One entry of the list: ID, name, points, two values, online flag; false
// when the payload does not hold it (then nothing is written).
bool ReadFate(FPacketReader& In, FXQ_FateDatum& Out)
{
    // All fields go into locals first, in wire order. Out is touched only after Ok, so a cut-off
    // entry cannot leave a half-written record.
    const DWORD RoleID = In.Dword();
    char Name[NAME_BYTES] = {};
    ReadName(In, Name);
    const WORD Points = In.Word();
    const WORD Value = In.Word();
    const BYTE Value2 = In.Byte();
    const BYTE bOnline = In.Byte();
    if (!In.Ok())
        return false;
    Out.RoleID = RoleID;
    Out.Name = ListedName(Name);
    Out.FatePoints = Points;
    Out.Value = Value;
    Out.Value2 = Value2;
    Out.bOnline = bOnline;
    return true;
}

bool FateList(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Head = In.Byte();
    const BYTE Count = In.Byte();
    FXqSocietyMgr* Soc = ZkGame::Society();
    if (!In.Ok())
        return false;
    // Without a society manager there is nowhere to store the list. The answer is still true,
    // because false would log the message as one whose fields do not fit.
    if (!Soc)
        return true;
    Soc->FateListHead = Head;
    // A count of zero and one above MAX_FATES are treated alike: the stored list is emptied and no
    // entry is read.
    if (Count == 0 || Count > FXqSocietyMgr::MAX_FATES)
    {
        Soc->ClearList(FXqSocietyMgr::LIST_Fates);
        Soc->FateNum = 0;
        Refresh(FatePage, SocietyPageCode::FateList);
        return true;
    }
    // FateNum takes the number ReadEntries reports rather than the announced Count, so the online
    // search below looks only at entries that were really read.
    Soc->FateNum = static_cast<BYTE>(ReadEntries(In, Soc->FateList, Count, &ReadFate));
    const bool bAnyOnline = std::any_of(Soc->FateList, Soc->FateList + Soc->FateNum,
                                        [](const FXQ_FateDatum& Fate) { return Fate.bOnline != 0; });
    Refresh(FatePage, SocietyPageCode::FateList);
    // A combo request can wait for a fresh list. It is settled once here, either sent because
    // someone is online or answered with a chat line, and the flag is then cleared so that the
    // next list does not repeat it.
    if (Soc->bFateComboPending)
    {
        if (!bAnyOnline)
            Chat("有緣人皆離線");
        else if (UZKNet* N = Net())
            N->Send_FateCombo();
        Soc->bFateComboPending = 0;
    }
    return true;
}

// Removes the record of that role; later records move down.
void RemoveFate(FXqSocietyMgr& Soc, DWORD RoleID)
{
    // The search covers the first FateNum records; an ID that is not among them changes nothing.
    const INT Found = FindIndex(Soc.FateList, Soc.FateNum, RoleID);
    if (Found < 0)
        return;
    // The shift runs over the whole array, not just the used part, so the last slot is free to be
    // blanked afterwards. Removing index 1 of three records moves index 2 to 1, and FateNum goes
    // from 3 to 2.
    for (INT j = Found; j + 1 < FXqSocietyMgr::MAX_FATES; j++)
        Soc.FateList[j] = Soc.FateList[j + 1];
    Soc.FateList[FXqSocietyMgr::MAX_FATES - 1] = FXQ_FateDatum{};
    // The count is limited to the array size before one is taken off. It cannot fall below zero,
    // since a record was found.
    Soc.FateNum = static_cast<BYTE>(std::min<INT>(Soc.FateNum, FXqSocietyMgr::MAX_FATES) - 1);
}

bool UpdateFateList(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Operation = In.Byte();
    FXqSocietyMgr* Soc = ZkGame::Society();
    if (!In.Ok())
        return false;
    if (!Soc)
        return true;
    switch (static_cast<EFateUpdate>(Operation))
    {
    case EFateUpdate::Add:
    {
        // A full list takes no add.
        FXQ_FateDatum Fate;
        // The entry is read before the test for a full list, so a malformed add is reported even
        // when there is no room for it.
        if (!ReadFate(In, Fate))
            return false;
        if (Soc->FateNum < FXqSocietyMgr::MAX_FATES)
            Soc->FateList[Soc->FateNum++] = Fate;
        break;
    }
    case EFateUpdate::Remove:
    {
        const DWORD RoleID = In.Dword();
        if (!In.Ok())
            return false;
        RemoveFate(*Soc, RoleID);
        break;
    }
    case EFateUpdate::Points:
    {
        const DWORD RoleID = In.Dword();
        const WORD Points = In.Word();
        if (!In.Ok())
            return false;
        // Goes through the whole array without stopping at the first match, so every record with
        // this ID gets the points.
        for (FXQ_FateDatum& Fate : Soc->FateList)
            if (Fate.RoleID == RoleID)
                Fate.FatePoints = Points;
        break;
    }
    default:
        // An unknown operation changes nothing, so it skips the page refresh below and is not
        // logged as dropped.
        return true;
    }
    Refresh(FatePage, SocietyPageCode::FateList);
    return true;
}

// The proposer's looks, into the zeroed card; false when they do not fit.
bool ReadCard(FPacketReader& In)
{
    FZkRoleCard Card{};
    // The wire order differs from the index order: value 1 comes before value 0, then value 4. The
    // looks follow as one block, and after them five item IDs for slots 2, 4, 5, 10 and 13. Slots
    // that are not sent stay zero.
    Card.Values[1] = In.Word();
    Card.Values[0] = In.Word();
    Card.Values[4] = In.Word();
    In.Bytes(Card.Looks, sizeof(Card.Looks), sizeof(Card.Looks));
    for (const INT Slot : {2, 4, 5, 10, 13})
        Card.LookItemIDs[Slot] = In.Word();
    if (!In.Ok())
        return false;
    // The card on show is replaced only by a complete one. Without a chat manager the card is
    // discarded, but its bytes were consumed and the message counts as read.
    if (ZkGame::Chat())
        ZkGame::Chat()->ShownCard = Card;
    return true;
}

void ShowInvitation(const FString& Text, const TCHAR* Kind)
{
    // A page left from an earlier proposal is closed first, so the new text and kind go to a newly
    // opened page.
    ZkClosePageIfOpen(InvitePage);
    ZkRcvShow::OpenPage(InvitePage, Text, FString(Kind));
}

bool AskForFate(FZkGameMgr&, FPacketReader& In)
{
    const DWORD ProposerID = In.Dword();
    if (!ReadCard(In))
        return false;
    FXqSocietyMgr* Soc = ZkGame::Society();
    if (!Soc)
        return true;
    // AskForDelFate writes the same field, so it holds the ID from whichever of the two messages
    // came last. It is stored even when the name turns out to be unknown and no page opens.
    Soc->FateCutRequesterID = ProposerID;
    const FString Name = RoleName(ProposerID);
    if (Name.Len() == 0)
        return true;
    ShowInvitation(Name + appBig5ToString("有意願與你結緣") + appBig5ToString(AskTail),
                   ZkFateCode::InviteByPlayer);
    return true;
}

bool AnsForFate(FZkGameMgr&, FPacketReader& In)
{
    const ZkFateCode::EProposalAnswer Kind = static_cast<ZkFateCode::EProposalAnswer>(In.Byte());
    const DWORD RoleID = In.Dword();
    const BYTE bRefused = In.Byte();
    if (!In.Ok())
        return false;
    // ID 0 stands for nobody: the name stays empty and no chat line appears.
    const FString Name = RoleID ? RoleName(RoleID) : FString();
    if (Name.Len() == 0)
        return true;
    // Only the Answered kind looks at bRefused. Bound reports success whatever that byte holds,
    // and other kinds print nothing.
    if (Kind == ZkFateCode::EProposalAnswer::Answered)
        Chat(Name + appBig5ToString(bRefused ? "拒絕與您結緣" : "與您結緣成功"));
    else if (Kind == ZkFateCode::EProposalAnswer::Bound)
        Chat(Name + appBig5ToString("與您結緣成功"));
    return true;
}

bool SystemAskForFate(FZkGameMgr&, FPacketReader& In)
{
    const DWORD RoleID = In.Dword();
    const WORD EventID = In.Word();
    if (!ReadCard(In))
        return false;
    FXqSocietyMgr* Soc = ZkGame::Society();
    FZkGUIDataMgr* GUI = ZkGame::Ui();
    if (!Soc || !GUI)
        return true;
    // Stored before the page opens, because AnsSystemForFate later takes the role from here; its
    // message carries only an answer byte.
    Soc->SystemFateRoleID = RoleID;
    Soc->SystemFateEventID = EventID;
    if (RoleID)
    {
        const char* Name = ZkGame::Roles() ? ZkGame::Roles()->GetNamebyRoleID(RoleID) : "";
        const size_t Bytes = std::strlen(Name);
        // The name must leave at least one byte of TransName free for its terminator. An empty or
        // too long name ends the handler before the buffer is touched, with no page opened.
        if (Bytes < 1 || Bytes >= sizeof(GUI->TransName))
            return true;
        // Clearing the whole buffer first supplies the terminator, as the copy below takes only
        // the characters, and removes the tail of a longer earlier name.
        std::memset(GUI->TransName, 0, sizeof(GUI->TransName));
        std::memcpy(GUI->TransName, Name, Bytes);
    }
    const FString Event = ZkGame::Events() ? ZkGame::Events()->EventStr->GetEventString(EventID) : FString();
    ShowInvitation(GUI->TransStr(Event, false, 0, 0) + appBig5ToString(AskTail), ZkFateCode::InviteBySystem);
    return true;
}

bool AnsSystemForFate(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Answer = In.Byte();
    if (!In.Ok())
        return false;
    FXqSocietyMgr* Soc = ZkGame::Society();
    // A role ID of zero means that no system proposal is pending, so a late or repeated answer has
    // no effect.
    if (!Soc || !Soc->SystemFateRoleID)
        return true;
    const FString Name = RoleName(Soc->SystemFateRoleID);
    if (Name.Len() == 0)
        return true;
    if (Answer == ZkFateCode::SystemAccepted)
    {
        // Accepting keeps the role ID and marks the open page as answered. Missing the chance, in
        // the other branch, closes the page and clears the ID, so further answers stop at the
        // check above.
        Soc->SystemFateAnswered = 1;
        Refresh(InvitePage, 0);
    }
    else if (Answer == ZkFateCode::SystemMissed)
    {
        ZkClosePageIfOpen(InvitePage);
        ZkUi::HudMsg(ZkRcvShow::Yellow, 3.f,
                     FString::Printf(*appBig5ToString("您與%s錯失了一次奇緣"), *Name));
        Soc->SystemFateRoleID = 0;
    }
    return true;
}

bool AddFateSuccess(FZkGameMgr&, FPacketReader& In)
{
    const DWORD A = In.Dword();
    const DWORD B = In.Dword();
    if (!In.Ok())
        return false;
    ChatF("恭喜%s與%s在一次奇遇中結緣!", RoleName(A), RoleName(B));
    return true;
}

// Runs when the player picks a button in the box AskForDelFate opened. The buttons carry only the
// answer code, so the other role comes from FateCutRequesterID, which must still hold it.
void AnswerCut(BYTE Answer)
{
    FXqSocietyMgr* Soc = ZkGame::Society();
    if (!Soc)
        return;
    if (UZKNet* N = Net())
        N->Send_DeleteFateReply(Answer, Soc->FateCutRequesterID);
    // Cleared after the send, which needs the ID, and also when there is no connection to send on.
    Soc->FateCutRequesterID = 0;
}

bool AskForDelFate(FZkGameMgr&, FPacketReader& In)
{
    const DWORD RequesterID = In.Dword();
    if (!In.Ok())
        return false;
    FXqSocietyMgr* Soc = ZkGame::Society();
    if (!Soc)
        return true;
    Soc->FateCutRequesterID = RequesterID;
    const FString Text =
        FString::Printf(*appBig5ToString("緣佬：%s要求與您切斷緣分，同|意後將扣除彼此善緣50，請問是否|同意?"),
                        *RoleName(RequesterID));
    // Each button gets its own instance of Reply with the answer fixed at compile time, so plain
    // function pointers are enough.
    AskYesNo(Text, &Reply<AnswerCut, ZkFateCode::CutAgree>, &Reply<AnswerCut, ZkFateCode::CutRefuse>);
    return true;
}

bool AnsForDelFate(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Answer = In.Byte();
    if (!In.Ok())
        return false;
    FXqSocietyMgr* Soc = ZkGame::Society();
    if (!Soc)
        return true;
    // The name has to be looked up before the ID is cleared below. An agreement prints nothing
    // here; DelFateSuccess has the text for a completed cut.
    if (Answer == ZkFateCode::CutRefuse)
        ChatF("%s拒絕與您切斷緣分", RoleName(Soc->FateCutRequesterID));
    Soc->FateCutRequesterID = 0;
    return true;
}

bool DelFateSuccess(FZkGameMgr&, FPacketReader& In)
{
    // The name comes after four bytes this handler does not use; skipping them keeps the reader
    // aligned with it.
    In.Skip(4);
    char Name[NAME_BYTES] = {};
    ReadName(In, Name);
    if (!In.Ok())
        return false;
    if (Name[0])
        ChatF("您與%s的緣分已切斷，從此分道揚鑣!", appBig5ToString(Name));
    return true;
}

// The order is part of the protocol: code n shows entry n - 1, so a text inserted in the middle
// would shift every code after it.
const char* const FateMessages[] = {
    "正在被詢問中", "對方有緣人數量已達上限",  "雙方已經是有緣人",
    "對方不在線上", "打招呼的間隔時間要1小時", "我的有緣人數量已達上限",
};

bool FateMessage(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Code = In.Byte();
    if (!In.Ok())
        return false;
    // Code 5 shows entry 4, the one about the hour between greetings. Code 0 and codes above 6 are
    // accepted silently.
    if (Code >= 1 && Code <= std::size(FateMessages))
        Chat(FateMessages[Code - 1]);
    return true;
}

const FXQ_FateDatum* FindFate(const FXqSocietyMgr& Soc, DWORD RoleID)
{
    // ID 0 is refused before the search so that it cannot match a blank record. The pointer
    // returned leads into the list itself and is good only until the records move.
    const INT Found = RoleID ? FindIndex(Soc.FateList, Soc.FateNum, RoleID) : -1;
    return Found >= 0 ? &Soc.FateList[Found] : nullptr;
}

bool UseHelloSkill(FZkGameMgr&, FPacketReader& In)
{
    const DWORD RoleID = In.Dword();
    if (!In.Ok())
        return false;
    FXqSocietyMgr* Soc = ZkGame::Society();
    // The name is taken from the fate list, so a greeting from someone not on it prints nothing.
    if (const FXQ_FateDatum* Fate = Soc ? FindFate(*Soc, RoleID) : nullptr)
        ChatF("%s親切地向您打招呼，增進彼此緣分", Fate->Name);
    return true;
}

bool RcvFatePresent(FZkGameMgr&, FPacketReader& In)
{
    const DWORD GiverID = In.Dword();
    if (!In.Ok())
        return false;
    APawn* Pawn = ZkGame::MyPawn();
    // The effect needs the pawn, the player and the effect manager; the chat line below appears
    // without them too.
    if (Pawn && ZkGame::MyPlayer() && ZkGame::Effects())
        ZkGame::Effects()->AddEffect(TEXT("L7111b"), Pawn, FVector(0, 0, 0), true);
    ChatF("您收到%s贈送的小禮物，彼此的緣分因此而上升了", RoleName(GiverID));
    return true;
}

bool FateSayHello(FZkGameMgr&, FPacketReader& In)
{
    const DWORD RoleID = In.Dword();
    if (!In.Ok())
        return false;
    ChatF("%s客氣地向您問安", RoleName(RoleID));
    return true;
}

// The fate arts whose use succeeded: the returned greeting, the present,
// the sale of the bag.
enum class EFateSkill : BYTE
{
    HelloReturned = 1,
    Present = 2,
    Sell = 3,
};
// The arts each of them starts.
constexpr WORD HelloReturnedArt = 3913, PresentArt = 3914, SellArt = 3915;

bool SkillUseSuccess(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Kind = In.Byte();
    if (!In.Ok())
        return false;
    // Checked before the switch, so without these managers no text is shown and no page is closed
    // either.
    if (!ZkGame::Fight() || !ZkGame::Ui())
        return true;
    WORD Skill = 0;
    switch (static_cast<EFateSkill>(Kind))
    {
    case EFateSkill::HelloReturned:
        Chat("有緣人向您回禮，增進彼此緣分");
        Skill = HelloReturnedArt;
        break;
    case EFateSkill::Present:
        Skill = PresentArt;
        break;
    case EFateSkill::Sell:
        ZkClosePageIfOpen(TEXT("ZKGUI.JQ_Fate_Skill_Sell"));
        ZkClosePageIfOpen(TEXT("ZKGUI.XQ_Item"));
        Skill = SellArt;
        break;
    default:
        // Leaving here for an unknown kind keeps a Skill of 0 from reaching SetWugonDelay.
        return true;
    }
    ZkGame::Ui()->SetWugonDelay(Skill, FZkGUIDataMgr::WUGONDELAY_LongCooldown, 0);
    return true;
}

// The continuous present: the next one goes while the count lasts, the
// target is online and a present is in the bag.
void GiveNextPresent(FXqSocietyMgr& Soc)
{
    // Called from SendPresentSuccess, so each send waits until the one before is confirmed. The
    // checks run in order (busy, target, bag), and the first that fails shows its own message and
    // sends nothing.
    const bool bBusy = GGUIController && (GGUIController->BusyStates[0] || GGUIController->BusyStates[1]);
    if (bBusy || (ZkGame::Ui() && ZkGame::Ui()->CheckUIClose()) || ZkUi::PageOpen(TEXT("ZKGUI.XQ_Bank")))
        return ZkUi::HudMsg(ZkRcvShow::Red, 5.f, "忙碌中,無法使用此功能");
    const bool bOnline =
        ZkGame::Roles() && ZkGame::Roles()->GetZkOnlinePlayerHash()->Find(Soc.FatePresentTarget) != nullptr;
    if (FindFate(Soc, Soc.FatePresentTarget) && !bOnline)
        return ZkUi::HudMsg(ZkRcvShow::Red, 3.f, "無法贈送，終止連續使用緣分小禮物");
    INT Index = -1;
    WORD ItemID = 0;
    // The presents are tried in table order and the first one found in the bag is used. The loop
    // stops there, so ItemID always belongs to the Index that is sent.
    for (const WORD Present : ZkFateCode::Presents)
    {
        Index = ZkGame::Items() ? ZkGame::Items()->GetItemIndexByID_State(Present, 0) : -1;
        ItemID = Present;
        if (Index >= 0)
            break;
    }
    if (Index < 0)
        return ZkUi::HudMsg(ZkRcvShow::Red, 3.f, "物品不足，終止連續使用緣分小禮物");
    // The index goes out counted from one: bag index 0 is sent as 1.
    if (UZKNet* N = Net())
        N->Send_GiveFatePresent(Soc.FatePresentTarget, static_cast<BYTE>(Index + 1), ItemID);
}

bool SendPresentSuccess(FZkGameMgr&, FPacketReader& In)
{
    const DWORD ReceiverID = In.Dword();
    if (!In.Ok())
        return false;
    ChatF("%s欣然接受您送的小禮物，彼此間的緣分因此而上升了", RoleName(ReceiverID));
    FXqSocietyMgr* Soc = ZkGame::Society();
    // No continuous use running: nothing to continue (the count does not wrap).
    if (!Soc || !Soc->FatePresentCount)
        return true;
    // The count includes the present just confirmed. From 3 it drops to 2 and another is sent;
    // from 1 it drops to 0 and the run ends.
    Soc->FatePresentCount--;
    if (Soc->FatePresentCount == 0 || !ZkGame::MyPlayer())
        return true;
    GiveNextPresent(*Soc);
    return true;
}

bool UseSellSuccess(FZkGameMgr&, FPacketReader& In)
{
    const DWORD Money = In.Dword();
    if (!In.Ok())
        return false;
    Chat(FString::Printf(*appBig5ToString("成功販賣物品，獲得金幣%d"), static_cast<INT>(Money)));
    return true;
}

// Rows are found by their id, so their order does not matter. A new kind needs both an EFateKind
// value and a row here; without the row its messages are ignored without a log line.
const FZkRcvCase FateCases[] = {
    {EFateKind::List, &FateList},
    {EFateKind::Update, &UpdateFateList},
    {EFateKind::AskForFate, &AskForFate},
    {EFateKind::AnsForFate, &AnsForFate},
    {EFateKind::SystemAsk, &SystemAskForFate},
    {EFateKind::AnsSystem, &AnsSystemForFate},
    {EFateKind::AddSuccess, &AddFateSuccess},
    {EFateKind::AskForDel, &AskForDelFate},
    {EFateKind::AnsForDel, &AnsForDelFate},
    {EFateKind::DelSuccess, &DelFateSuccess},
    {EFateKind::Message, &FateMessage},
    {EFateKind::UseHelloSkill, &UseHelloSkill},
    {EFateKind::RcvPresent, &RcvFatePresent},
    {EFateKind::SayHello, &FateSayHello},
    {EFateKind::SkillUseSuccess, &SkillUseSuccess},
    {EFateKind::SendPresentSuccess, &SendPresentSuccess},
    {EFateKind::UseSellSuccess, &UseSellSuccess},
};
} // namespace

namespace ZkComuRcv
{
// Offset 0 makes the first payload byte the key. There is no Ready check, so each handler tests
// for the managers it needs.
const FZkRcvFamily FateFamily{TEXT("FZKNetRcv::RCV_ComuMisc_Fate"), FateCases, nullptr, 0};
} // namespace ZkComuRcv
