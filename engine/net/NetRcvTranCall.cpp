// The teleport-call messages, which arrive inside the item family (payload
// byte 0 is its kind): payload byte 1 is the family, byte 2 the step. A
// player calls another to his side, or asks to be teleported to another's;
// the positioner's results are handed on; and the return-to-town scroll of
// any player in view is prepared, interrupted and cast. Each question is a
// yes/no box whose answer always reaches the server: when a box is open
// already the question is refused at once.
#include "GameEngine.h"
#include "combat/FZkFightMgr.h"
#include "data/PacketReader.h"
#include "data/ZKNet.h"
#include "data/ZKNetRcv.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "net/NetRcvFamily.h"
#include "net/NetRcvShow.h"
#include "net/NetRcvTranCall.h"
#include "roles/RoleWorld.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/player/FightQueueData.h"
#include "ui/FZkGUIDataMgr.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace
{
enum class ETranCallFamily : BYTE
{
    Call = 1,
    TeleportRequest = 2,
    Positioner = 3,
    ReturnScroll = 4,
};
enum : INT
{
    FAMILY_OFFSET = 1,
    // Where a family's data start: its step byte.
    DATA_OFFSET = 2,
    // The name that follows a question's fixed fields: at most this many
    // bytes are kept (and a terminator).
    NAME_BYTES = 1023,
    QUESTION_SECONDS = 10,
};
enum EReplyType : BYTE
{
    REPLY_Call = 1,
    REPLY_TeleportRequest = 2,
};
enum EReplyAnswer : BYTE
{
    ANSWER_Accept = 1,
    ANSWER_Refuse = 2,
};

// The player who asked to be teleported to this player's side, for the
// answer to his question.
DWORD GRequesterID = 0;

using ZkGame::Net;

void SendReply(BYTE Type, BYTE Answer, DWORD RequesterID)
{
    if (UZKNet* N = Net())
        N->Send_TranCallReply(Type, Answer, RequesterID);
}

// A text as a chat line of kind 0 and as a white HUD line.
void Say(const FString& Text)
{
    ZkUi::ChatAndHud(ZkRcvShow::White, 3.f, Text);
}

void Say(const char* Big5)
{
    Say(appBig5ToString(Big5));
}

// A step's reason byte chooses its text; other reasons show nothing.
void SayReason(BYTE Reason, std::initializer_list<const char*> Texts)
{
    if (Reason >= 1 && Reason <= Texts.size())
        Say(Texts.begin()[Reason - 1]);
}

// The name that fills the rest of the message, cut to what the buffer
// holds.
FString NameOfRest(FPacketReader& In)
{
    const std::string_view Rest = In.Rest();
    const std::string Name(Rest.substr(0, NAME_BYTES));
    return appBig5ToString(Name.c_str());
}

// The steps of a call and of a teleport request, as both are reported:
// sent, asked of this player, refused, failed (with a reason), withdrawn.
enum class ECallStep : BYTE
{
    Sent = 1,
    Asked = 2,
    Refused = 3,
    Failed = 4,
    Withdrawn = 5,
};

// Shows the question; false when a yes/no box is open already (nothing is
// shown then).
bool Ask(const char* Format, const FString& Name, FZkGUIDataMgr::FAnswerProc Yes,
         FZkGUIDataMgr::FAnswerProc No)
{
    const FString Question = FString::Printf(*appBig5ToString(Format), *Name);
    return ZkGame::Ui() && ZkGame::Ui()->OpenMessageBox(Question, Yes, No, QUESTION_SECONDS, 0, false);
}

bool Call(FZkGameMgr&, FPacketReader& In)
{
    const ECallStep Step = static_cast<ECallStep>(In.Byte());
    const BYTE Reason = Step == ECallStep::Failed ? In.Byte() : 0;
    if (!In.Ok())
        return false;
    switch (Step)
    {
    case ECallStep::Sent:
        Say("已呼叫玩家，等待對方回答!");
        break;
    case ECallStep::Asked:
        if (!Ask("%s呼叫你,你同意被傳送嗎?", NameOfRest(In), &OnTranCallAccept, &OnTranCallRefuse))
            OnTranCallRefuse();
        break;
    case ECallStep::Refused:
        Say("對方拒絕你的呼叫!");
        break;
    case ECallStep::Failed:
        SayReason(Reason, {"呼叫失敗:對方目前無法被呼叫!", "呼叫失敗:呼叫對象已下線!",
                           "呼叫失敗:目前無法使用呼叫功能!"});
        break;
    default:
        break;
    }
    return true;
}

// Asked: the requester is kept only for a question that is shown; one that
// cannot be shown is refused at once with its own requester, and the open
// question keeps the requester its answer is meant for.
void TeleportAsked(DWORD RequesterID, const FString& Name)
{
    if (Ask("%s想要傳送到你身邊,同意嗎?", Name, &OnTeleportRequestAccept, &OnTeleportRequestRefuse))
        GRequesterID = RequesterID;
    else
        SendReply(REPLY_TeleportRequest, ANSWER_Refuse, RequesterID);
}

void TeleportWithdrawn(DWORD AskerID)
{
    const char* Name = ZkGame::Roles() ? ZkGame::Roles()->GetNamebyRoleID(AskerID) : "";
    if (*Name)
        Say(FString::Printf(*appBig5ToString("%s已取消傳送要求!"), *appBig5ToString(Name)));
    else
        Say("對方已取消傳送要求!");
}

bool TeleportRequest(FZkGameMgr&, FPacketReader& In)
{
    const ECallStep Step = static_cast<ECallStep>(In.Byte());
    const BYTE Reason = Step == ECallStep::Failed ? In.Byte() : 0;
    const DWORD RoleID = Step == ECallStep::Asked || Step == ECallStep::Withdrawn ? In.Dword() : 0;
    if (!In.Ok())
        return false;
    switch (Step)
    {
    case ECallStep::Sent:
        Say("已要求傳送，等待對方回答!");
        break;
    case ECallStep::Asked:
        TeleportAsked(RoleID, NameOfRest(In));
        break;
    case ECallStep::Refused:
        Say("對方拒絕你的傳送請求!");
        break;
    case ECallStep::Failed:
        SayReason(Reason, {"傳送失敗:傳送方目前無法讓你傳送過去!", "傳送失敗:要求傳送方已下線!",
                           "傳送失敗:目前無法使用傳送功能!", "傳送失敗:對方並沒有要求傳送!"});
        break;
    case ECallStep::Withdrawn:
        TeleportWithdrawn(RoleID);
        break;
    default:
        break;
    }
    return true;
}

// The positioner is handed the rest of the payload from the step byte.
bool Positioner(FZkGameMgr&, FPacketReader& In)
{
    const INT Length = In.Remaining();
    const std::string_view Data = In.Rest();
    FZKNetRcv().Rcv_Positioner(Data.data(), Length);
    return true;
}

// The return-to-town scroll: its preparing art and its cast.
enum : WORD
{
    SCROLL_PREPARE_ART = 18,
    SCROLL_CAST_ART = 79,
};
const FLOAT ScrollCountdown = 8.f;

void ScrollInterrupted(DWORD RoleID)
{
    if (ZkGame::Fight())
        ZkGame::Fight()->CancelPlayerActInnerKungfu(RoleID);
    if (RoleID != ZkRoles::OwnRoleID())
        return;
    if (ZkGame::Ui())
    {
        ZkGame::Ui()->ReturnScrollSlot = 0;
        ZkGame::Ui()->ReturnScrollTime = 0.f;
    }
    Say("回城卷軸使用中斷!");
}

void ScrollStarted(DWORD RoleID)
{
    if (ZkGame::Fight())
        ZkGame::Fight()->PlayerActInnerKungfu(RoleID, 0, SCROLL_PREPARE_ART, FQ_ActInnerKungfuSelf, true);
    if (RoleID == ZkRoles::OwnRoleID() && ZkGame::Ui())
        ZkGame::Ui()->ReturnScrollTime = ScrollCountdown;
}

void ScrollCast(DWORD RoleID)
{
    if (ZkGame::Fight())
        ZkGame::Fight()->PlayerCastInnerKungfu(RoleID, SCROLL_CAST_ART, 0, 0, 0, 0, 0, 0, 0,
                                               new TArray<ZkInnerKungfuTargetData*>(), FQ_CastInnerKungfuF,
                                               0xFFFFFFFFu, 0);
}

enum class EScrollStep : BYTE
{
    Interrupted = 1,
    Started = 2,
    Cast = 3,
};

bool ReturnScroll(FZkGameMgr&, FPacketReader& In)
{
    const EScrollStep Step = static_cast<EScrollStep>(In.Byte());
    const DWORD RoleID = In.Dword();
    if (!In.Ok())
        return false;
    if (Step == EScrollStep::Interrupted)
        ScrollInterrupted(RoleID);
    else if (Step == EScrollStep::Started)
        ScrollStarted(RoleID);
    else if (Step == EScrollStep::Cast)
        ScrollCast(RoleID);
    return true;
}

const FZkRcvCase TranCallCases[] = {
    {ETranCallFamily::Call, &Call},
    {ETranCallFamily::TeleportRequest, &TeleportRequest},
    {ETranCallFamily::Positioner, &Positioner},
    {ETranCallFamily::ReturnScroll, &ReturnScroll},
};
const FZkRcvFamily TranCallFamily{TEXT("FZKNetRcv::RCV_TranCall"), TranCallCases, nullptr, FAMILY_OFFSET};
} // namespace

void FZKNetRcv::RCV_TranCall(FSMessagePacket& Packet)
{
    ZkRcvDispatch(TranCallFamily, Packet);
}

// Data lies at DATA_OFFSET of a received message's payload, so the message
// and the length it declares are found from it.
void FZKNetRcv::Rcv_Positioner(const char* Data)
{
    if (!Data)
        return;
    const FSMessagePacket& Packet =
        *reinterpret_cast<const FSMessagePacket*>(Data - DATA_OFFSET - offsetof(FSMessagePacket, Payload));
    Rcv_Positioner(Data, INT(Packet.Length) - DATA_OFFSET);
}

void OnTranCallAccept()
{
    SendReply(REPLY_Call, ANSWER_Accept, 0);
    GRequesterID = 0;
}

void OnTranCallRefuse()
{
    SendReply(REPLY_Call, ANSWER_Refuse, 0);
}

void OnTeleportRequestAccept()
{
    if (GRequesterID)
        SendReply(REPLY_TeleportRequest, ANSWER_Accept, GRequesterID);
    GRequesterID = 0;
}

void OnTeleportRequestRefuse()
{
    if (GRequesterID)
        SendReply(REPLY_TeleportRequest, ANSWER_Refuse, GRequesterID);
    GRequesterID = 0;
}
