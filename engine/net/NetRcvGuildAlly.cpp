// The guild and alliance family (main id 51): one table maps each sub id to
// its handler in one of four forms: a slot of the receive object, a plain
// member of it, the society manager's guild board, or a few lines of the
// dispatcher's own. Sub ids outside the table are ignored.
#include "data/PacketReader.h"
#include "data/ZKNetRcv.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "net/NetRcvFamily.h"
#include "net/NetRcvGuildAllyParts.h"
#include "roles/managers/FZkRoleMgr.h"
#include "society/activity/FTzActivity.h"
#include "society/FXqSocietyMgr.h"
#include "society/guide/XQ_RookieGuideMgr.h"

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
    // The new-player guide's checks after the handler (0: none).
    BYTE Lessons[2] = {0, 0};
};

constexpr FRoute Slot(BYTE Sub, FSlot Handler)
{
    return FRoute{Sub, EForm::Slot, Handler, nullptr, nullptr, {0, 0}};
}
constexpr FRoute WithLessons(BYTE Sub, FSlot Handler, BYTE First, BYTE Second)
{
    return FRoute{Sub, EForm::Slot, Handler, nullptr, nullptr, {First, Second}};
}

// Sub 83: the players in sight re-read their alliances.
bool AllyInfoChanged(FZkGameMgr&, FPacketReader&)
{
    ZkGame::Roles()->UpdatePlayerAllyInfo();
    return true;
}

bool HasRoles(const FZkGameMgr&)
{
    return ZkGame::Roles() != nullptr;
}

// Sub 119: the minutes left to go through the stages.
bool StageTimeLeft(FZkGameMgr&, FPacketReader& In)
{
    const WORD Minutes = In.Word();
    if (!In.Ok())
        return false;
    if (Minutes == 1)
    {
        if (ZkGame::Activity())
            ZkGame::Activity()->CountDown(60.f, true, 0.f);
    }
    else if (Minutes >= 2 && ZkUi::Present())
        ZkUi::LatestHudMsg(FColor(255, 255, 0, 255), 5.f,
                           FString::Printf(*Big5("剩餘闖關時間%d分"), Minutes));
    return true;
}

// Sub 230: the winning-treasure score board, ten entries of a number and a
// score after the own score.
bool WinningTreasureScores(FZkGameMgr&, FPacketReader& In)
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
    if (!ZkUi::Present())
        return true;
    FTzActivity& Activity = *ZkGame::Activity();
    std::memset(Activity.GroupScoreBoard, 0, sizeof(Activity.GroupScoreBoard));
    Activity.setMyScore(OwnScore);
    for (INT k = 0; k < 10; k++)
    {
        Activity.GroupScoreBoard[k].ID = Numbers[k];
        Activity.GroupScoreBoard[k].Score = Scores[k];
    }
    ZkUi::UpdatePage(FString(TEXT("ZKGUI.JQ_WinningBao")), 0);
    return true;
}

bool HasActivity(const FZkGameMgr&)
{
    return ZkGame::Activity() != nullptr;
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
    Slot(31, &FZKNetRcv::Rcv_Guild_Brief_Read),
    Slot(32, &FZKNetRcv::Rcv_ApplyJoinGuild),
    Slot(33, &FZKNetRcv::Rcv_QueryApplication),
    Slot(34, &FZKNetRcv::Rcv_CancelApplyJoinGuildSuccess),
    Slot(35, &FZKNetRcv::Rcv_CheckApplicationAgree),
    Slot(36, &FZKNetRcv::Rcv_CheckApplicationReject),
    Slot(37, &FZKNetRcv::Rcv_ModifyGuildBrief),
    Slot(38, &FZKNetRcv::Rcv_Ally_Brief_Read),
    Slot(39, &FZKNetRcv::Rcv_QueryAllyApplication),
    Slot(40, &FZKNetRcv::Rcv_ApplyJoinAlly),
    Slot(41, &FZKNetRcv::Rcv_CancelApplyJoinAllySuccess),
    Slot(42, &FZKNetRcv::Rcv_CheckAllyApplicationAgree),
    Slot(43, &FZKNetRcv::Rcv_CheckAllyApplicationReject),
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
    Slot(70, &FZKNetRcv::Rcv_AWH_StoreMoney),
    Slot(71, &FZKNetRcv::Rcv_AWH_TakeOutMoney),
    Slot(72, &FZKNetRcv::Rcv_Ally_Donate),
    Slot(73, &FZKNetRcv::Rcv_AWH_StoreItem),
    Slot(74, &FZKNetRcv::Rcv_AWH_TakeOutItem),
    Slot(78, &FZKNetRcv::Rcv_Ally_GetFlag),
    Slot(79, &FZKNetRcv::Rcv_Ally_UpLoadFlag),
    Slot(80, &FZKNetRcv::Rcv051_80_ChangeAllyNameResult),
    Slot(81, &FZKNetRcv::Rcv051_81_DonateMsg),
    Slot(82, &FZKNetRcv::Rcv051_82_WarehousePower),
    FRoute{83, EForm::Own, nullptr, nullptr, &AllyInfoChanged},
    Slot(85, &FZKNetRcv::Rcv051_85_WarehousePower),
    FRoute{86, EForm::Society, nullptr, &FXqSocietyMgr::Rcv_GuildMsg_AllData},
    FRoute{87, EForm::Society, nullptr, &FXqSocietyMgr::Rcv_GuildMsg_AddData},
    FRoute{88, EForm::Society, nullptr, &FXqSocietyMgr::Rcv_GuildMsg_DeleteData},
    Slot(97, &FZKNetRcv::Rcv_GuildChallengeSwitchToDeath),
    Slot(98, &FZKNetRcv::Rcv_GuildChallengeSomeoneBeKilled),
    Slot(99, &FZKNetRcv::Rcv_GuildAppointmentGetReward),
    Slot(100, &FZKNetRcv::Rcv_GuildAppointmentLoseWithoutBattle),
    Slot(101, &FZKNetRcv::Rcv_GuildAppointmentInvitation),
    Slot(103, &FZKNetRcv::Rcv_GuildAppointmentSignInNotice),
    Slot(104, &FZKNetRcv::Rcv_GuildAppointmentState),
    Slot(105, &FZKNetRcv::Rcv_GuildChallengeSignInResult),
    Slot(106, &FZKNetRcv::Rcv_GuildChallengeStartFightInfo),
    Slot(107, &FZKNetRcv::Rcv_GuildChallengeInsFightInfo),
    Slot(108, &FZKNetRcv::Rcv_GuildChallengeCountToStart),
    Slot(109, &FZKNetRcv::Rcv_GuildChallengeGameResult),
    Slot(110, &FZKNetRcv::Rcv_GuildChallengeWinWithoutBattle),
    Slot(111, &FZKNetRcv::Rcv_GuildChallengeState),
    Slot(112, &FZKNetRcv::Rcv_GuildChallengeSignUpResult),
    Slot(113, &FZKNetRcv::Rcv_GuildChallengeGameResult),
    Slot(114, &FZKNetRcv::Rcv_GuildChallengeSignInResult),
    Slot(115, &FZKNetRcv::Rcv_GuildChallengeSeverArrange),
    Slot(116, &FZKNetRcv::Rcv_GuildChallengeCountDownMsg),
    Slot(117, &FZKNetRcv::Rcv_GuildChallengeStartFightInfo),
    Slot(118, &FZKNetRcv::Rcv_GuildChallengeInsFightInfo),
    FRoute{119, EForm::Own, nullptr, nullptr, &StageTimeLeft},
    Slot(120, &FZKNetRcv::Rcv_GuildChallengeSwitchToDeath),
    Slot(121, &FZKNetRcv::Rcv_GuildChallengeGetReward),
    Slot(122, &FZKNetRcv::Rcv_GuildChallengeCountToStart),
    Slot(123, &FZKNetRcv::Rcv_GuildChallengeSomeoneBeKilled),
    Slot(124, &FZKNetRcv::Rcv_GuildChallengeWinWithoutBattle),
    Slot(125, &FZKNetRcv::Rcv_GuildChallengeLoseWithoutBattle),
    Slot(127, &FZKNetRcv::Rcv_GuildChallengeBetMoneyResult),
    Slot(128, &FZKNetRcv::Rcv_GuildChallengeUpdateBetInfo),
    Slot(129, &FZKNetRcv::Rcv_GuildChallengeGetExtraPrice),
    Slot(130, &FZKNetRcv::Rcv_AllyGoThroughStageLeftTime),
    Slot(151, &FZKNetRcv::Rcv_AllyChallengeState),
    Slot(152, &FZKNetRcv::Rcv_AllyChallengeSignUpResult),
    Slot(153, &FZKNetRcv::Rcv_AllyChallengeGameResult),
    Slot(154, &FZKNetRcv::Rcv_AllyChallengeSignInResult),
    Slot(155, &FZKNetRcv::Rcv_AllyChallengeSeverArrange),
    Slot(156, &FZKNetRcv::Rcv_AllyChallengeCountDownMsg),
    Slot(157, &FZKNetRcv::Rcv_AllyChallengeStartFightInfo),
    Slot(158, &FZKNetRcv::Rcv_AllyChallengeInsFightInfo),
    Slot(159, &FZKNetRcv::Rcv_AllyChaEvaluateData),
    Slot(160, &FZKNetRcv::Rcv_AllyChallengeSwitchToDeath),
    Slot(161, &FZKNetRcv::Rcv_AllyChallengeGetReward),
    Slot(162, &FZKNetRcv::Rcv_AllyChallengeCountToStart),
    Slot(164, &FZKNetRcv::Rcv_AllyChallengeWinWithoutBattle),
    Slot(165, &FZKNetRcv::Rcv_AllyChallengeLoseWithoutBattle),
    Slot(166, &FZKNetRcv::Rcv_AllyChallengeFinalList),
    Slot(167, &FZKNetRcv::Rcv_AllyChallengeFlagMsg),
    Slot(168, &FZKNetRcv::Rcv_AllyChallengeUpdateFlag),
    Slot(169, &FZKNetRcv::Rcv_AllyChallengeUpdatePointInfo),
    Slot(170, &FZKNetRcv::Rcv_AllyChallengeSecPassedStart),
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
    if (!Lessons[0] || !ZkGame::Guide())
        return;
    for (const BYTE Lesson : Lessons)
        ZkGame::Guide()->TriggerLesson(static_cast<XQ_RookieGuideMgr::ERookieGuideCheckType>(Lesson));
}

void Route(FZKNetRcv& Rcv, FSMessagePacket& Packet)
{
    const FRoute* Found = Packet.SubID ? FindRoute(Packet.SubID) : nullptr;
    if (!Found)
        return;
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
        if (ZkGame::Society())
            (ZkGame::Society()->*Found->Board)(Packet.Payload, Packet.Length);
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
