// The guild and alliance family (main id 51): one table maps each sub id to
// its handler in one of four forms: a slot of the receive object, a plain
// member of it, the society manager's guild board, or a few lines of the
// dispatcher's own. Sub ids outside the table are ignored; those whose
// handler is not built yet are logged once each as not handled.
#include "data/ZKNetRcv.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/FZkGameMgr.h"
#include "net/NetRcvFamily.h"
#include "net/NetRcvGuildAllyParts.h"
#include "net/PacketReader.h"
#include "roles/managers/FZkRoleMgr.h"
#include "society/FTzActivity.h"
#include "society/FXqSocietyMgr.h"
#include "society/XQ_RookieGuideMgr.h"

namespace
{
using namespace ZkGuildAlly;

using FSlot = void (FZKNetRcv::*)(const char*);
using FBoard = void (FXqSocietyMgr::*)(const char*, INT);

enum class EForm : BYTE
{
    Slot,    // a handler of the receive object taking the payload
    Coffer,  // the coffer slot, told the sub id
    Society, // the society manager's guild board
    Own,     // the dispatcher's own lines
};

struct FRoute
{
    BYTE Sub;
    EForm Form;
    FSlot Slot = nullptr;
    FBoard Board = nullptr;
    FZkRcvHandler Own = nullptr;
    // Handlers still without their body: logged as not handled.
    bool bPending = false;
    // The new-player guide's checks after the handler (0: none).
    BYTE Lessons[2] = {0, 0};
};

constexpr FRoute Slot(BYTE Sub, FSlot Handler, bool bPending = false)
{
    return FRoute{Sub, EForm::Slot, Handler, nullptr, nullptr, bPending, {0, 0}};
}
constexpr FRoute Pending(BYTE Sub, FSlot Handler)
{
    return Slot(Sub, Handler, true);
}
constexpr FRoute WithLessons(BYTE Sub, FSlot Handler, BYTE First, BYTE Second)
{
    return FRoute{Sub, EForm::Slot, Handler, nullptr, nullptr, false, {First, Second}};
}

// Sub 83: the players in sight re-read their alliances.
bool AllyInfoChanged(FZkGameMgr& Mgr, FPacketReader&)
{
    Mgr.m_FZkRoleMgr->UpdatePlayerAllyInfo();
    return true;
}

bool HasRoles(const FZkGameMgr& Mgr)
{
    return Mgr.m_FZkRoleMgr != nullptr;
}

// Sub 119: the minutes left to go through the stages.
bool StageTimeLeft(FZkGameMgr& Mgr, FPacketReader& In)
{
    const WORD Minutes = In.Word();
    if (!In.Ok())
        return false;
    if (Minutes == 1)
    {
        if (Mgr.m_FTzActivity)
            Mgr.m_FTzActivity->CountDown(60.f, true, 0.f);
    }
    else if (Minutes >= 2 && GGUIController)
        GGUIController->AddHUDMsg_CheckLatestMsg(FColor(255, 255, 0, 255), 5.f,
                                                 FString::Printf(*Big5("剩餘闖關時間%d分"), Minutes));
    return true;
}

// Sub 230: the winning-treasure score board, ten entries of a number and a
// score after the own score.
bool WinningTreasureScores(FZkGameMgr& Mgr, FPacketReader& In)
{
    In.Skip(2);
    const WORD OwnScore = In.Word();
    WORD Numbers[10];
    WORD Scores[10];
    for (INT k = 0; k < 10; k++)
    {
        Numbers[k] = In.Word();
        Scores[k] = In.Word();
    }
    if (!In.Ok())
        return false;
    if (!GGUIController)
        return true;
    FTzActivity& Activity = *Mgr.m_FTzActivity;
    Activity.ClearGroupScoreBoard();
    Activity.OwnScore = OwnScore;
    for (INT k = 0; k < 10; k++)
    {
        Activity.GroupScoreBoard[k].Number = Numbers[k];
        Activity.GroupScoreBoard[k].Score = Scores[k];
    }
    GGUIController->UpDateUI(FString(TEXT("ZKGUI.JQ_WinningBao")), 0);
    return true;
}

bool HasActivity(const FZkGameMgr& Mgr)
{
    return Mgr.m_FTzActivity != nullptr;
}

const FRoute Routes[] = {
    Slot(1, &FZKNetRcv::Rcv_Guild_All),
    Slot(2, &FZKNetRcv::Rcv_Guild_New),
    Slot(3, &FZKNetRcv::Rcv_Guild_Delete),
    Slot(4, &FZKNetRcv::Rcv_Guild_GuildAllyRelation),
    Slot(5, &FZKNetRcv::Rcv_Guild_ApplyBrandNewResult),
    Slot(6, &FZKNetRcv::Rcv_Guild_DisbandResult),
    Slot(7, &FZKNetRcv::Rcv_Guild_InviteResult),
    Slot(8, &FZKNetRcv::Rcv_Guild_InviteJoin),
    Slot(9, &FZKNetRcv::Rcv_Guild_Expel),
    Slot(10, &FZKNetRcv::Rcv_Guild_Resign),
    Slot(11, &FZKNetRcv::Rcv_Guild_AlterBulletin),
    Slot(13, &FZKNetRcv::Rcv_Guild_LevelUp),
    Slot(14, &FZKNetRcv::Rcv_Guild_CoferTitle),
    Slot(15, &FZKNetRcv::Rcv_Guild_CoferRank),
    Slot(16, &FZKNetRcv::Rcv_Guild_Abdicate),
    WithLessons(17, &FZKNetRcv::Rcv_Guild_RoleGuildDatum, 7, 9),
    Slot(18, &FZKNetRcv::Rcv_Guild_PartDatum),
    Slot(19, &FZKNetRcv::Rcv_Guild_BriefDatumUpdate),
    FRoute{21, EForm::Coffer},
    FRoute{22, EForm::Coffer},
    Slot(23, &FZKNetRcv::Rcv_Guild_SOSResult),
    Slot(24, &FZKNetRcv::Rcv_Guild_MemberSOS),
    Slot(25, &FZKNetRcv::Rcv_RescureGuildMemberResult),
    Slot(26, &FZKNetRcv::Rcv_BuyGuildSOSResult),
    Slot(27, &FZKNetRcv::Rcv_ChangeGuildNameResult),
    Slot(28, &FZKNetRcv::Rcv_GainSalary),
    Slot(29, &FZKNetRcv::Rcv_GainSalaryResult),
    Slot(30, &FZKNetRcv::Rcv_GainDblSalary),
    Pending(31, &FZKNetRcv::Rcv_Guild_Brief_Read),
    Pending(32, &FZKNetRcv::Rcv_ApplyJoinGuild),
    Pending(33, &FZKNetRcv::Rcv_QueryApplication),
    Pending(34, &FZKNetRcv::Rcv_CancelApplyJoinGuildSuccess),
    Pending(35, &FZKNetRcv::Rcv_CheckApplicationAgree),
    Pending(36, &FZKNetRcv::Rcv_CheckApplicationReject),
    Pending(37, &FZKNetRcv::Rcv_ModifyGuildBrief),
    Pending(38, &FZKNetRcv::Rcv_Ally_Brief_Read),
    Pending(39, &FZKNetRcv::Rcv_QueryAllyApplication),
    Pending(40, &FZKNetRcv::Rcv_ApplyJoinAlly),
    Pending(41, &FZKNetRcv::Rcv_CancelApplyJoinAllySuccess),
    Pending(42, &FZKNetRcv::Rcv_CheckAllyApplicationAgree),
    Pending(43, &FZKNetRcv::Rcv_CheckAllyApplicationReject),
    Slot(51, &FZKNetRcv::Rcv_Ally_All),
    Slot(52, &FZKNetRcv::Rcv_Ally_New),
    Slot(53, &FZKNetRcv::Rcv_Ally_Delete),
    Slot(54, &FZKNetRcv::Rcv_Ally_ApplyBrandNewResult),
    Slot(55, &FZKNetRcv::Rcv_Ally_DisbandResult),
    Slot(56, &FZKNetRcv::Rcv_Ally_InviteResult),
    Slot(57, &FZKNetRcv::Rcv_Ally_InviteJoin),
    Slot(58, &FZKNetRcv::Rcv_Ally_Expel),
    Slot(59, &FZKNetRcv::Rcv_Ally_Resign),
    Slot(60, &FZKNetRcv::Rcv_Ally_AlterBulletin),
    Slot(61, &FZKNetRcv::Rcv_Ally_Bulletin),
    Slot(62, &FZKNetRcv::Rcv_Ally_LevelUp),
    Slot(63, &FZKNetRcv::Rcv_Ally_CoferTitle),
    Slot(64, &FZKNetRcv::Rcv_Ally_CoferRank),
    Slot(65, &FZKNetRcv::Rcv_Ally_Abdicate),
    WithLessons(66, &FZKNetRcv::Rcv_Ally_RoleAllyDatum, 8, 10),
    Slot(67, &FZKNetRcv::Rcv_Ally_PartDatum),
    Slot(68, &FZKNetRcv::Rcv_Ally_BriefDatumUpdate),
    Pending(70, &FZKNetRcv::Rcv_AWH_StoreMoney),
    Pending(71, &FZKNetRcv::Rcv_AWH_TakeOutMoney),
    Pending(72, &FZKNetRcv::Rcv_Ally_Donate),
    Pending(73, &FZKNetRcv::Rcv_AWH_StoreItem),
    Pending(74, &FZKNetRcv::Rcv_AWH_TakeOutItem),
    Pending(78, &FZKNetRcv::Rcv_Ally_GetFlag),
    Pending(79, &FZKNetRcv::Rcv_Ally_UpLoadFlag),
    Slot(80, &FZKNetRcv::Rcv051_80_ChangeAllyNameResult),
    Pending(81, &FZKNetRcv::Rcv051_81_DonateMsg),
    Pending(82, &FZKNetRcv::Rcv051_82_WarehousePower),
    FRoute{83, EForm::Own, nullptr, nullptr, &AllyInfoChanged},
    Pending(85, &FZKNetRcv::Rcv051_85_WarehousePower),
    FRoute{86, EForm::Society, nullptr, &FXqSocietyMgr::Rcv_GuildMsg_AllData},
    FRoute{87, EForm::Society, nullptr, &FXqSocietyMgr::Rcv_GuildMsg_AddData},
    FRoute{88, EForm::Society, nullptr, &FXqSocietyMgr::Rcv_GuildMsg_DeleteData},
    Pending(97, &FZKNetRcv::Rcv_GuildChallengeSwitchToDeath),
    Pending(98, &FZKNetRcv::Rcv_GuildChallengeSomeoneBeKilled),
    Pending(99, &FZKNetRcv::Rcv_GuildAppointmentGetReward),
    Pending(100, &FZKNetRcv::Rcv_GuildAppointmentLoseWithoutBattle),
    Pending(101, &FZKNetRcv::Rcv_GuildAppointmentInvitation),
    Pending(103, &FZKNetRcv::Rcv_GuildAppointmentSignInNotice),
    Pending(104, &FZKNetRcv::Rcv_GuildAppointmentState),
    Pending(105, &FZKNetRcv::Rcv_GuildChallengeSignInResult),
    Pending(106, &FZKNetRcv::Rcv_GuildChallengeStartFightInfo),
    Pending(107, &FZKNetRcv::Rcv_GuildChallengeInsFightInfo),
    Pending(108, &FZKNetRcv::Rcv_GuildChallengeCountToStart),
    Pending(109, &FZKNetRcv::Rcv_GuildChallengeGameResult),
    Pending(110, &FZKNetRcv::Rcv_GuildChallengeWinWithoutBattle),
    Pending(111, &FZKNetRcv::Rcv_GuildChallengeState),
    Pending(112, &FZKNetRcv::Rcv_GuildChallengeSignUpResult),
    Pending(113, &FZKNetRcv::Rcv_GuildChallengeGameResult),
    Pending(114, &FZKNetRcv::Rcv_GuildChallengeSignInResult),
    Pending(115, &FZKNetRcv::Rcv_GuildChallengeSeverArrange),
    Pending(116, &FZKNetRcv::Rcv_GuildChallengeCountDownMsg),
    Pending(117, &FZKNetRcv::Rcv_GuildChallengeStartFightInfo),
    Pending(118, &FZKNetRcv::Rcv_GuildChallengeInsFightInfo),
    FRoute{119, EForm::Own, nullptr, nullptr, &StageTimeLeft},
    Pending(120, &FZKNetRcv::Rcv_GuildChallengeSwitchToDeath),
    Pending(121, &FZKNetRcv::Rcv_GuildChallengeGetReward),
    Pending(122, &FZKNetRcv::Rcv_GuildChallengeCountToStart),
    Pending(123, &FZKNetRcv::Rcv_GuildChallengeSomeoneBeKilled),
    Pending(124, &FZKNetRcv::Rcv_GuildChallengeWinWithoutBattle),
    Pending(125, &FZKNetRcv::Rcv_GuildChallengeLoseWithoutBattle),
    Pending(127, &FZKNetRcv::Rcv_GuildChallengeBetMoneyResult),
    Pending(128, &FZKNetRcv::Rcv_GuildChallengeUpdateBetInfo),
    Pending(129, &FZKNetRcv::Rcv_GuildChallengeGetExtraPrice),
    Pending(130, &FZKNetRcv::Rcv_AllyGoThroughStageLeftTime),
    Pending(151, &FZKNetRcv::Rcv_AllyChallengeState),
    Pending(152, &FZKNetRcv::Rcv_AllyChallengeSignUpResult),
    Pending(153, &FZKNetRcv::Rcv_AllyChallengeGameResult),
    Pending(154, &FZKNetRcv::Rcv_AllyChallengeSignInResult),
    Pending(155, &FZKNetRcv::Rcv_AllyChallengeSeverArrange),
    Pending(156, &FZKNetRcv::Rcv_AllyChallengeCountDownMsg),
    Pending(157, &FZKNetRcv::Rcv_AllyChallengeStartFightInfo),
    Pending(158, &FZKNetRcv::Rcv_AllyChallengeInsFightInfo),
    Pending(159, &FZKNetRcv::Rcv_AllyChaEvaluateData),
    Pending(160, &FZKNetRcv::Rcv_AllyChallengeSwitchToDeath),
    Pending(161, &FZKNetRcv::Rcv_AllyChallengeGetReward),
    Pending(162, &FZKNetRcv::Rcv_AllyChallengeCountToStart),
    Pending(164, &FZKNetRcv::Rcv_AllyChallengeWinWithoutBattle),
    Pending(165, &FZKNetRcv::Rcv_AllyChallengeLoseWithoutBattle),
    Pending(166, &FZKNetRcv::Rcv_AllyChallengeFinalList),
    Pending(167, &FZKNetRcv::Rcv_AllyChallengeFlagMsg),
    Pending(168, &FZKNetRcv::Rcv_AllyChallengeUpdateFlag),
    Pending(169, &FZKNetRcv::Rcv_AllyChallengeUpdatePointInfo),
    Pending(170, &FZKNetRcv::Rcv_AllyChallengeSecPassedStart),
    FRoute{230, EForm::Own, nullptr, nullptr, &WinningTreasureScores},
    Slot(231, &FZKNetRcv::Rcv051_231_ItemChangeAllyGuildNameResult),
};

const FRoute* FindRoute(BYTE Sub)
{
    for (const FRoute& Route : Routes)
        if (Route.Sub == Sub)
            return &Route;
    return nullptr;
}

// The dispatcher's own forms run through the family's reader like any case.
void RunOwn(FZKNetRcv&, const FSMessagePacket& Packet, FZkRcvHandler Handler)
{
    bool (*Ready)(const FZkGameMgr&) = nullptr;
    if (Packet.SubID == 83)
        Ready = &HasRoles;
    else if (Packet.SubID == 230)
        Ready = &HasActivity;
    const FZkRcvCase Case(Packet.SubID, Handler);
    ZkRcvDispatch(
        FZkRcvFamily{TEXT("UZKNetwork::Rcv_GuildAlly"), std::span<const FZkRcvCase>(&Case, 1), Ready},
        Packet);
}

void TriggerLessons(const BYTE (&Lessons)[2])
{
    if (!Lessons[0] || !GZkGameMgr || !GZkGameMgr->m_XQ_RookieGuideMgr)
        return;
    for (const BYTE Lesson : Lessons)
        GZkGameMgr->m_XQ_RookieGuideMgr->TriggerLesson(static_cast<ERookieGuideCheckType>(Lesson));
}

void Route(FZKNetRcv& Rcv, FSMessagePacket& Packet)
{
    const FRoute* Found = Packet.SubID ? FindRoute(Packet.SubID) : nullptr;
    if (!Found)
        return;
    if (Found->bPending)
        ZkRcvUnhandled(Packet);
    switch (Found->Form)
    {
    case EForm::Slot:
        (Rcv.*Found->Slot)(Packet.Payload);
        break;
    case EForm::Coffer:
        Rcv.Rcv_Guild_Coffer(Packet.SubID, Packet.Payload);
        break;
    case EForm::Society:
        // The board's parsers get the declared length with the payload.
        if (GZkGameMgr && GZkGameMgr->m_FXqSocietyMgr)
            (GZkGameMgr->m_FXqSocietyMgr->*Found->Board)(Packet.Payload, Packet.Length);
        break;
    case EForm::Own:
        RunOwn(Rcv, Packet, Found->Own);
        break;
    }
    TriggerLessons(Found->Lessons);
}
} // namespace

void FZKNetRcv::Rcv_GuildAlly(FSMessagePacket& Packet)
{
    try
    {
        Route(*this, Packet);
    }
    catch (...)
    {
        appUnwindThrow(TEXT("UZKNetwork::Rcv_GuildAlly"));
        appRethrow();
    }
}
