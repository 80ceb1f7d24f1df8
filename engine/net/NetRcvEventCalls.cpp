// The event family's questions between players: a player asks to be
// teleported to this player's side, calls this player to his, or shares a
// quest, each a yes/no box whose answers go back to the server; and the
// answers others gave to this player's trace teleport, call and sharing.
// The asker, caller or sharer is kept only when his box opened: a question
// that comes while a box is open is not shown, and the open box keeps the
// player its yes and no are meant for.
#include "GameEngine.h"
#include "data/PacketReader.h"
#include "data/ZKNet.h"
#include "events/FZkEventMgr.h"
#include "events/FZkEventPlot.h"
#include "events/FZkEventStr.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "net/NetRcvEventParts.h"
#include "society/FXqSocietyMgr.h"
#include "society/TraceKinds.h"
#include "ui/FZkGUIDataMgr.h"
#include "world/CI_ZkSceneMgr.h"

namespace
{
using namespace ZkEventRcv;

const INT TeleportAskSeconds = 10;
const INT CallToSideSeconds = 15;
const INT ShareQuestSeconds = 10;
// The teleport to a role's answer, and the shared quest's reply kind.
const BYTE TeleportAnswer = 12;
const BYTE ShareReplyKind = 2;
enum EAnswer : BYTE
{
    ANSWER_Yes = 0,
    ANSWER_No = 1,
};

using ZkGame::Net;

FZkEventPlot* Plot()
{
    return ZkGame::Events() ? ZkGame::Events()->m_FZkEventPlot : nullptr;
}

FString NameOf(DWORD RoleID)
{
    return appBig5ToString(RoleName(RoleID));
}

bool Ask(const FString& Text, FZkGUIDataMgr::FAnswerProc Yes, FZkGUIDataMgr::FAnswerProc No, INT Seconds)
{
    return ZkGame::Ui() && ZkGame::Ui()->OpenMessageBox(Text, Yes, No, Seconds, 0, false);
}

void SendShareReply(BYTE Answer, DWORD SharerID)
{
    if (UZKNet* N = Net())
        N->Send_ShareQuestReply(ShareReplyKind, Answer, SharerID);
}

// Form 1: a quest offered to this player; refused at once when the sharer
// or the quest is unknown.
void ShareOffered(DWORD SharerID, BYTE ShareIndex)
{
    FZkEventPlot* Books = Plot();
    const FString Name = NameOf(SharerID);
    const WORD QuestID = Books ? Books->GetShareQuestID(ShareIndex) : 0;
    if (!Books || Name.Len() == 0 || QuestID == 0)
        return SendShareReply(ANSWER_No, SharerID);
    const FString Text = FString::Printf(*appBig5ToString("%s 分享任務：%s 給您，是否接受?"), *Name,
                                         *Books->GetDTitle(INT(QuestID)));
    if (Ask(Text, &RCV_EventMisc_OnShareQuestAccept, &RCV_EventMisc_OnShareQuestRefuse, ShareQuestSeconds))
        Books->SharerRoleID = SharerID;
}

// Form 2: another's answer to this player's sharing.
void ShareAnswered(BYTE Answer, DWORD RoleID)
{
    const FString Name = NameOf(RoleID);
    if (Name.Len() == 0)
        return;
    const char* What = Answer == ANSWER_Yes  ? "接受了您的分享。"
                       : Answer == ANSWER_No ? "拒絕了您的分享。"
                                             : nullptr;
    ChatLine(What ? FString::Printf(TEXT("%s %s"), *Name, *appBig5ToString(What)) : FString(), 0);
}

// Form 3: a notice about a shared quest.
void ShareNotice(DWORD RoleID, WORD StringNumber)
{
    const FString Name = NameOf(RoleID);
    if (Name.Len() == 0)
        return;
    FZkEventMgr* Events = ZkGame::Events();
    const FString Text =
        Events && Events->EventStr ? Events->EventStr->GetEventString(StringNumber) : FString();
    ChatLine(FString::Printf(TEXT("%s %s"), *Name, *Text), 0);
}

void SendTeleportAnswer(BYTE Answer)
{
    FZkGUIDataMgr* GUIData = ZkGame::Ui();
    UZKNet* N = Net();
    if (GUIData && N)
        N->Send_TeleportToRole(TeleportAnswer, GUIData->TeleportAskerID, Answer);
}

// The caller is forgotten before the answer goes.
void SendCallAnswer(BYTE Answer)
{
    FXqSocietyMgr* Society = ZkGame::Society();
    if (!Society)
        return;
    const DWORD Caller = Society->CallerRoleID;
    Society->CallerRoleID = 0;
    if (UZKNet* N = Net())
        N->Send_CallToSideReply(Caller, Answer);
}

void SendSharerAnswer(BYTE Answer)
{
    FZkEventPlot* Books = Plot();
    if (Books)
        SendShareReply(Answer, Books->SharerRoleID);
}
} // namespace

namespace ZkEventRcv
{
bool TeleportAsk(FZkGameMgr&, FPacketReader& In)
{
    const DWORD AskerID = In.Dword();
    if (!In.Ok())
        return false;
    const FString Text =
        FString::Printf(*appBig5ToString("%s詢問是否同意讓他傳送至你身邊?"), *NameOf(AskerID));
    if (Ask(Text, &RCV_EventMisc_OnTeleportAskAgree, &RCV_EventMisc_OnTeleportAskRefuse, TeleportAskSeconds))
        ZkGame::Ui()->TeleportAskerID = AskerID;
    return true;
}

bool TraceAnswer(FZkGameMgr&, FPacketReader& In)
{
    In.Skip(4);
    const BYTE Refused = In.Byte();
    if (!In.Ok())
        return false;
    if (Refused)
        ChatLine(appBig5ToString("對方拒絕你的傳送"), 0);
    else if (UZKNet* N = Net(); N && GGUIController)
        N->Send_TraceTeleportConfirmed(reinterpret_cast<const char*>(&GGUIController->TraceArea.Name));
    return true;
}

bool ShareQuest(FZkGameMgr&, FPacketReader& In)
{
    enum : BYTE
    {
        FORM_Offered = 1,
        FORM_Answered = 2,
        FORM_Notice = 3,
    };
    const BYTE Form = In.Byte();
    BYTE Answer = 0, ShareIndex = 0;
    DWORD RoleID = 0;
    WORD StringNumber = 0;
    if (Form == FORM_Offered)
        RoleID = In.Dword(), ShareIndex = In.Byte();
    else if (Form == FORM_Answered)
        Answer = In.Byte(), RoleID = In.Dword(), In.Skip(1);
    else if (Form == FORM_Notice)
        RoleID = In.Dword(), In.Skip(1), StringNumber = In.Word();
    if (!In.Ok())
        return false;
    if (Form == FORM_Offered)
        ShareOffered(RoleID, ShareIndex);
    else if (Form == FORM_Answered)
        ShareAnswered(Answer, RoleID);
    else if (Form == FORM_Notice)
        ShareNotice(RoleID, StringNumber);
    return true;
}

bool CallToSide(FZkGameMgr&, FPacketReader& In)
{
    const DWORD CallerID = In.Dword();
    const WORD Scene = In.Word();
    const WORD X = In.Word();
    const WORD Y = In.Word();
    if (!In.Ok())
        return false;
    if (!ZkGame::Scene() || !ZkGame::Society())
        return true;
    const FString Text = FString::Printf(*appBig5ToString("%s呼叫您到他身邊，是否前往?|%s (%d,%d)"),
                                         *NameOf(CallerID), ZkGame::Scene()->GetSceneName(Scene), X, Y);
    if (Ask(Text, &RCV_EventMisc_OnCallToSideGo, &RCV_EventMisc_OnCallToSideRefuse, CallToSideSeconds))
        ZkGame::Society()->CallerRoleID = CallerID;
    return true;
}

bool CallToSideAnswer(FZkGameMgr&, FPacketReader& In)
{
    const DWORD RoleID = In.Dword();
    const BYTE Answer = In.Byte();
    if (!In.Ok())
        return false;
    const FString Name = NameOf(RoleID);
    if (Answer == ANSWER_No)
        ChatLine(Name + appBig5ToString("拒絕您的傳呼"), 0);
    else if (Answer == ANSWER_Yes && ZkGame::Society())
    {
        ZkGame::Society()->bTraceAnswered = 1;
        ZkGame::Society()->TraceTeleport(SocietyTrace::PARTY_Alone, SocietyTrace::KIND_CallToSide, Name);
    }
    return true;
}
} // namespace ZkEventRcv

void RCV_EventMisc_OnTeleportAskAgree()
{
    SendTeleportAnswer(ANSWER_Yes);
}

void RCV_EventMisc_OnTeleportAskRefuse()
{
    SendTeleportAnswer(ANSWER_No);
}

void RCV_EventMisc_OnCallToSideGo()
{
    SendCallAnswer(ANSWER_Yes);
}

void RCV_EventMisc_OnCallToSideRefuse()
{
    SendCallAnswer(ANSWER_No);
}

void RCV_EventMisc_OnShareQuestAccept()
{
    SendSharerAnswer(ANSWER_Yes);
}

void RCV_EventMisc_OnShareQuestRefuse()
{
    SendSharerAnswer(ANSWER_No);
}
