// The guild and alliance family (main id 51): one table maps each sub id to
// its handler in one of four forms: a slot of the receive object, a plain
// member of it, the society manager's guild board, or a few lines of the
// dispatcher's own. Sub ids outside the table are ignored.
#include "data/PacketReader.h"
#include "data/ZKNetRcv.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "net/NetCodes.h"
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

// The form decides which pointer of the row Route() follows. Route() does not test that pointer
// for null, so a row's form and its filled pointer must agree.
enum class EForm : BYTE
{
    Slot,    // a handler of the receive object taking the payload
    Coffer,  // the coffer slot, told the sub id
    Society, // the society manager's guild board
    Own,     // the dispatcher's own lines
};

// One row of the table. At most one of the three handler pointers is set, the one its form calls
// for; a Coffer row sets none, because Route() names that handler itself.
struct FRoute
{
    EGuildAllySub Sub;
    EForm Form;
    // Set for EForm::Slot only. The handler gets the payload alone, without its length or the sub
    // id.
    FSlot Slot = nullptr;
    // Set for EForm::Society only; called on the society manager with the payload and its length.
    FBoard Board = nullptr;
    // Set for EForm::Own only; RunOwn() passes it to the family dispatcher, which gives it a
    // packet reader in place of the raw payload.
    FZkRcvHandler Own = nullptr;
    // The new-player guide's checks after the handler (0: none).
    BYTE Lessons[2] = {0, 0};
};

// Builds the commonest row: the form and its pointer are set together, so they cannot disagree,
// and both lessons stay 0.
constexpr FRoute Slot(EGuildAllySub Sub, FSlot Handler)
{
    return FRoute{Sub, EForm::Slot, Handler, nullptr, nullptr, {0, 0}};
}
// A Slot row that also runs two guide checks. First must not be 0, because TriggerLessons() takes
// a 0 there as "no lessons" and would skip Second as well.
constexpr FRoute WithLessons(EGuildAllySub Sub, FSlot Handler, BYTE First, BYTE Second)
{
    return FRoute{Sub, EForm::Slot, Handler, nullptr, nullptr, {First, Second}};
}

// Sub 83: the players in sight re-read their alliances.
bool AllyInfoChanged(FZkGameMgr&, FPacketReader&)
{
    // The role manager is used without a null test here; RunOwn() names HasRoles as the condition
    // for this sub id. The message has no fields to read, so the handler cannot fail.
    ZkGame::Roles()->UpdatePlayerAllyInfo();
    return true;
}

// The Ready condition for sub 83, whose handler dereferences the role manager.
bool HasRoles(const FZkGameMgr&)
{
    return ZkGame::Roles() != nullptr;
}

// Sub 119: the minutes left to go through the stages.
bool StageTimeLeft(FZkGameMgr&, FPacketReader& In)
{
    // The message is a single word. A value that cannot be read returns false before anything is
    // shown.
    const WORD Minutes = In.Word();
    if (!In.Ok())
        return false;
    // The last minute is shown as a running 60-second countdown instead of a text. So 5 gives the
    // HUD line "剩餘闖關時間5分", 1 starts the countdown, and 0 does nothing at all.
    if (Minutes == 1)
    {
        // The activity manager is tested on the spot because RunOwn() sets no Ready condition for
        // this sub id; without the manager the last minute passes unannounced.
        if (ZkGame::Activity())
            ZkGame::Activity()->CountDown(60.f, true, 0.f);
    }
    else if (Minutes >= 2 && ZkUi::Present())
        ZkUi::LatestHudMsg(FColor(255, 255, 0, 255), 5.f,
                           FString::Printf(*Big5("剩餘闖關時間%d分"), Minutes));
    // True even when nothing was shown: a missing manager or interface is not a fault of the
    // message.
    return true;
}

// Sub 230: the winning-treasure score board, ten entries of a number and a
// score after the own score.
bool WinningTreasureScores(FZkGameMgr&, FPacketReader& In)
{
    // Two bytes ahead of the own score are passed over and not kept. With them the message takes 2
    // + 2 + 10 * 4 = 44 bytes.
    In.Skip(2);
    const WORD OwnScore = In.Word();
    WORD Numbers[10];
    WORD Scores[10];
    // All ten pairs go to local arrays first. The single Ok() test after the loop then covers
    // every field, and a short message leaves the old score board untouched.
    for (INT k = 0; k < 10; k++)
    {
        Numbers[k] = In.Word();
        Scores[k] = In.Word();
    }
    if (!In.Ok())
        return false;
    // With no interface the scores just read are dropped and the board keeps its former content;
    // the message still counts as handled.
    if (!ZkUi::Present())
        return true;
    // Dereferenced without a test; the HasActivity condition that RunOwn() sets for this sub id
    // stands for it.
    FTzActivity& Activity = *ZkGame::Activity();
    // Clears the whole board before the refill, so nothing of the former scores is left in parts
    // that the loop below does not write.
    std::memset(Activity.GroupScoreBoard, 0, sizeof(Activity.GroupScoreBoard));
    Activity.setMyScore(OwnScore);
    for (INT k = 0; k < 10; k++)
    {
        Activity.GroupScoreBoard[k].ID = Numbers[k];
        Activity.GroupScoreBoard[k].Score = Scores[k];
    }
    // Comes last, so that the page is told to update only once the own score and all ten entries
    // are in place.
    ZkUi::UpdatePage(FString(TEXT("ZKGUI.JQ_WinningBao")), 0);
    return true;
}

// The Ready condition for sub 230. Sub 119 goes without it and tests the activity manager itself.
bool HasActivity(const FZkGameMgr&)
{
    return ZkGame::Activity() != nullptr;
}

// The order of the rows has no effect as long as each sub id stands in one row; with two, only the
// first would be found. The reverse is allowed: several handlers serve two ids, as
// Rcv_GuildChallengeGameResult does for GuildChallengeGameResult and GuildChallengeGameResult2. A
// new message needs its id in EGuildAllySub and a row here, and a row of the Own form perhaps a
// condition in RunOwn() too.
const FRoute Routes[] = {
    Slot(EGuildAllySub::GuildAll, &FZKNetRcv::Rcv_Guild_All),
    Slot(EGuildAllySub::GuildNew, &FZKNetRcv::Rcv_Guild_New),
    Slot(EGuildAllySub::GuildDelete, &FZKNetRcv::Rcv_Guild_Delete),
    Slot(EGuildAllySub::GuildGuildAllyRelation, &FZKNetRcv::Rcv_Guild_GuildAllyRelation),
    Slot(EGuildAllySub::GuildApplyBrandNewResult, &FZKNetRcv::Rcv_Guild_ApplyBrandNewResult),
    Slot(EGuildAllySub::GuildDisbandResult, &FZKNetRcv::Rcv_Guild_DisbandResult),
    Slot(EGuildAllySub::GuildInviteResult, &FZKNetRcv::Rcv_Guild_InviteResult),
    Slot(EGuildAllySub::GuildInviteJoin, &FZKNetRcv::Rcv_Guild_InviteJoin),
    Slot(EGuildAllySub::GuildExpel, &FZKNetRcv::Rcv_Guild_Expel),
    Slot(EGuildAllySub::GuildResign, &FZKNetRcv::Rcv_Guild_Resign),
    Slot(EGuildAllySub::GuildAlterBulletin, &FZKNetRcv::Rcv_Guild_AlterBulletin),
    Slot(EGuildAllySub::GuildLevelUp, &FZKNetRcv::Rcv_Guild_LevelUp),
    Slot(EGuildAllySub::GuildCoferTitle, &FZKNetRcv::Rcv_Guild_CoferTitle),
    Slot(EGuildAllySub::GuildCoferRank, &FZKNetRcv::Rcv_Guild_CoferRank),
    Slot(EGuildAllySub::GuildAbdicate, &FZKNetRcv::Rcv_Guild_Abdicate),
    WithLessons(EGuildAllySub::GuildRoleGuildDatum, &FZKNetRcv::Rcv_Guild_RoleGuildDatum,
                XQ_RookieGuideMgr::ERGC_Guild, XQ_RookieGuideMgr::ERGC_GuildLeader),
    Slot(EGuildAllySub::GuildPartDatum, &FZKNetRcv::Rcv_Guild_PartDatum),
    Slot(EGuildAllySub::GuildBriefDatumUpdate, &FZKNetRcv::Rcv_Guild_BriefDatumUpdate),
    FRoute{EGuildAllySub::CofferDeposit, EForm::Coffer},
    FRoute{EGuildAllySub::CofferWithdrawal, EForm::Coffer},
    Slot(EGuildAllySub::GuildSOSResult, &FZKNetRcv::Rcv_Guild_SOSResult),
    Slot(EGuildAllySub::GuildMemberSOS, &FZKNetRcv::Rcv_Guild_MemberSOS),
    Slot(EGuildAllySub::RescureGuildMemberResult, &FZKNetRcv::Rcv_RescureGuildMemberResult),
    Slot(EGuildAllySub::BuyGuildSOSResult, &FZKNetRcv::Rcv_BuyGuildSOSResult),
    Slot(EGuildAllySub::ChangeGuildNameResult, &FZKNetRcv::Rcv_ChangeGuildNameResult),
    Slot(EGuildAllySub::GainSalary, &FZKNetRcv::Rcv_GainSalary),
    Slot(EGuildAllySub::GainSalaryResult, &FZKNetRcv::Rcv_GainSalaryResult),
    Slot(EGuildAllySub::GainDblSalary, &FZKNetRcv::Rcv_GainDblSalary),
    Slot(EGuildAllySub::GuildBriefRead, &FZKNetRcv::Rcv_Guild_Brief_Read),
    Slot(EGuildAllySub::ApplyJoinGuild, &FZKNetRcv::Rcv_ApplyJoinGuild),
    Slot(EGuildAllySub::QueryApplication, &FZKNetRcv::Rcv_QueryApplication),
    Slot(EGuildAllySub::CancelApplyJoinGuildSuccess, &FZKNetRcv::Rcv_CancelApplyJoinGuildSuccess),
    Slot(EGuildAllySub::CheckApplicationAgree, &FZKNetRcv::Rcv_CheckApplicationAgree),
    Slot(EGuildAllySub::CheckApplicationReject, &FZKNetRcv::Rcv_CheckApplicationReject),
    Slot(EGuildAllySub::ModifyGuildBrief, &FZKNetRcv::Rcv_ModifyGuildBrief),
    Slot(EGuildAllySub::AllyBriefRead, &FZKNetRcv::Rcv_Ally_Brief_Read),
    Slot(EGuildAllySub::QueryAllyApplication, &FZKNetRcv::Rcv_QueryAllyApplication),
    Slot(EGuildAllySub::ApplyJoinAlly, &FZKNetRcv::Rcv_ApplyJoinAlly),
    Slot(EGuildAllySub::CancelApplyJoinAllySuccess, &FZKNetRcv::Rcv_CancelApplyJoinAllySuccess),
    Slot(EGuildAllySub::CheckAllyApplicationAgree, &FZKNetRcv::Rcv_CheckAllyApplicationAgree),
    Slot(EGuildAllySub::CheckAllyApplicationReject, &FZKNetRcv::Rcv_CheckAllyApplicationReject),
    Slot(EGuildAllySub::AllyAll, &FZKNetRcv::Rcv_Ally_All),
    Slot(EGuildAllySub::AllyNew, &FZKNetRcv::Rcv_Ally_New),
    Slot(EGuildAllySub::AllyDelete, &FZKNetRcv::Rcv_Ally_Delete),
    Slot(EGuildAllySub::AllyApplyBrandNewResult, &FZKNetRcv::Rcv_Ally_ApplyBrandNewResult),
    Slot(EGuildAllySub::AllyDisbandResult, &FZKNetRcv::Rcv_Ally_DisbandResult),
    Slot(EGuildAllySub::AllyInviteResult, &FZKNetRcv::Rcv_Ally_InviteResult),
    Slot(EGuildAllySub::AllyInviteJoin, &FZKNetRcv::Rcv_Ally_InviteJoin),
    Slot(EGuildAllySub::AllyExpel, &FZKNetRcv::Rcv_Ally_Expel),
    Slot(EGuildAllySub::AllyResign, &FZKNetRcv::Rcv_Ally_Resign),
    Slot(EGuildAllySub::AllyAlterBulletin, &FZKNetRcv::Rcv_Ally_AlterBulletin),
    Slot(EGuildAllySub::AllyBulletin, &FZKNetRcv::Rcv_Ally_Bulletin),
    Slot(EGuildAllySub::AllyLevelUp, &FZKNetRcv::Rcv_Ally_LevelUp),
    Slot(EGuildAllySub::AllyCoferTitle, &FZKNetRcv::Rcv_Ally_CoferTitle),
    Slot(EGuildAllySub::AllyCoferRank, &FZKNetRcv::Rcv_Ally_CoferRank),
    Slot(EGuildAllySub::AllyAbdicate, &FZKNetRcv::Rcv_Ally_Abdicate),
    WithLessons(EGuildAllySub::AllyRoleAllyDatum, &FZKNetRcv::Rcv_Ally_RoleAllyDatum,
                XQ_RookieGuideMgr::ERGC_Ally, XQ_RookieGuideMgr::ERGC_AllyLeader),
    Slot(EGuildAllySub::AllyPartDatum, &FZKNetRcv::Rcv_Ally_PartDatum),
    Slot(EGuildAllySub::AllyBriefDatumUpdate, &FZKNetRcv::Rcv_Ally_BriefDatumUpdate),
    Slot(EGuildAllySub::AWHStoreMoney, &FZKNetRcv::Rcv_AWH_StoreMoney),
    Slot(EGuildAllySub::AWHTakeOutMoney, &FZKNetRcv::Rcv_AWH_TakeOutMoney),
    Slot(EGuildAllySub::AllyDonate, &FZKNetRcv::Rcv_Ally_Donate),
    Slot(EGuildAllySub::AWHStoreItem, &FZKNetRcv::Rcv_AWH_StoreItem),
    Slot(EGuildAllySub::AWHTakeOutItem, &FZKNetRcv::Rcv_AWH_TakeOutItem),
    Slot(EGuildAllySub::AllyGetFlag, &FZKNetRcv::Rcv_Ally_GetFlag),
    Slot(EGuildAllySub::AllyUpLoadFlag, &FZKNetRcv::Rcv_Ally_UpLoadFlag),
    Slot(EGuildAllySub::ChangeAllyNameResult, &FZKNetRcv::Rcv051_80_ChangeAllyNameResult),
    Slot(EGuildAllySub::DonateMsg, &FZKNetRcv::Rcv051_81_DonateMsg),
    Slot(EGuildAllySub::WarehousePower, &FZKNetRcv::Rcv051_82_WarehousePower),
    FRoute{EGuildAllySub::AllyInfoChanged, EForm::Own, nullptr, nullptr, &AllyInfoChanged},
    Slot(EGuildAllySub::WarehousePower2, &FZKNetRcv::Rcv051_85_WarehousePower),
    FRoute{EGuildAllySub::GuildMsgAllData, EForm::Society, nullptr, &FXqSocietyMgr::Rcv_GuildMsg_AllData},
    FRoute{EGuildAllySub::GuildMsgAddData, EForm::Society, nullptr, &FXqSocietyMgr::Rcv_GuildMsg_AddData},
    FRoute{EGuildAllySub::GuildMsgDeleteData, EForm::Society, nullptr,
           &FXqSocietyMgr::Rcv_GuildMsg_DeleteData},
    Slot(EGuildAllySub::GuildChallengeSwitchToDeath, &FZKNetRcv::Rcv_GuildChallengeSwitchToDeath),
    Slot(EGuildAllySub::GuildChallengeSomeoneBeKilled, &FZKNetRcv::Rcv_GuildChallengeSomeoneBeKilled),
    Slot(EGuildAllySub::GuildAppointmentGetReward, &FZKNetRcv::Rcv_GuildAppointmentGetReward),
    Slot(EGuildAllySub::GuildAppointmentLoseWithoutBattle, &FZKNetRcv::Rcv_GuildAppointmentLoseWithoutBattle),
    Slot(EGuildAllySub::GuildAppointmentInvitation, &FZKNetRcv::Rcv_GuildAppointmentInvitation),
    Slot(EGuildAllySub::GuildAppointmentSignInNotice, &FZKNetRcv::Rcv_GuildAppointmentSignInNotice),
    Slot(EGuildAllySub::GuildAppointmentState, &FZKNetRcv::Rcv_GuildAppointmentState),
    Slot(EGuildAllySub::GuildChallengeSignInResult, &FZKNetRcv::Rcv_GuildChallengeSignInResult),
    Slot(EGuildAllySub::GuildChallengeStartFightInfo, &FZKNetRcv::Rcv_GuildChallengeStartFightInfo),
    Slot(EGuildAllySub::GuildChallengeInsFightInfo, &FZKNetRcv::Rcv_GuildChallengeInsFightInfo),
    Slot(EGuildAllySub::GuildChallengeCountToStart, &FZKNetRcv::Rcv_GuildChallengeCountToStart),
    Slot(EGuildAllySub::GuildChallengeGameResult, &FZKNetRcv::Rcv_GuildChallengeGameResult),
    Slot(EGuildAllySub::GuildChallengeWinWithoutBattle, &FZKNetRcv::Rcv_GuildChallengeWinWithoutBattle),
    Slot(EGuildAllySub::GuildChallengeState, &FZKNetRcv::Rcv_GuildChallengeState),
    Slot(EGuildAllySub::GuildChallengeSignUpResult, &FZKNetRcv::Rcv_GuildChallengeSignUpResult),
    Slot(EGuildAllySub::GuildChallengeGameResult2, &FZKNetRcv::Rcv_GuildChallengeGameResult),
    Slot(EGuildAllySub::GuildChallengeSignInResult2, &FZKNetRcv::Rcv_GuildChallengeSignInResult),
    Slot(EGuildAllySub::GuildChallengeSeverArrange, &FZKNetRcv::Rcv_GuildChallengeSeverArrange),
    Slot(EGuildAllySub::GuildChallengeCountDownMsg, &FZKNetRcv::Rcv_GuildChallengeCountDownMsg),
    Slot(EGuildAllySub::GuildChallengeStartFightInfo2, &FZKNetRcv::Rcv_GuildChallengeStartFightInfo),
    Slot(EGuildAllySub::GuildChallengeInsFightInfo2, &FZKNetRcv::Rcv_GuildChallengeInsFightInfo),
    FRoute{EGuildAllySub::StageTimeLeft, EForm::Own, nullptr, nullptr, &StageTimeLeft},
    Slot(EGuildAllySub::GuildChallengeSwitchToDeath2, &FZKNetRcv::Rcv_GuildChallengeSwitchToDeath),
    Slot(EGuildAllySub::GuildChallengeGetReward, &FZKNetRcv::Rcv_GuildChallengeGetReward),
    Slot(EGuildAllySub::GuildChallengeCountToStart2, &FZKNetRcv::Rcv_GuildChallengeCountToStart),
    Slot(EGuildAllySub::GuildChallengeSomeoneBeKilled2, &FZKNetRcv::Rcv_GuildChallengeSomeoneBeKilled),
    Slot(EGuildAllySub::GuildChallengeWinWithoutBattle2, &FZKNetRcv::Rcv_GuildChallengeWinWithoutBattle),
    Slot(EGuildAllySub::GuildChallengeLoseWithoutBattle, &FZKNetRcv::Rcv_GuildChallengeLoseWithoutBattle),
    Slot(EGuildAllySub::GuildChallengeBetMoneyResult, &FZKNetRcv::Rcv_GuildChallengeBetMoneyResult),
    Slot(EGuildAllySub::GuildChallengeUpdateBetInfo, &FZKNetRcv::Rcv_GuildChallengeUpdateBetInfo),
    Slot(EGuildAllySub::GuildChallengeGetExtraPrice, &FZKNetRcv::Rcv_GuildChallengeGetExtraPrice),
    Slot(EGuildAllySub::AllyGoThroughStageLeftTime, &FZKNetRcv::Rcv_AllyGoThroughStageLeftTime),
    Slot(EGuildAllySub::AllyChallengeState, &FZKNetRcv::Rcv_AllyChallengeState),
    Slot(EGuildAllySub::AllyChallengeSignUpResult, &FZKNetRcv::Rcv_AllyChallengeSignUpResult),
    Slot(EGuildAllySub::AllyChallengeGameResult, &FZKNetRcv::Rcv_AllyChallengeGameResult),
    Slot(EGuildAllySub::AllyChallengeSignInResult, &FZKNetRcv::Rcv_AllyChallengeSignInResult),
    Slot(EGuildAllySub::AllyChallengeSeverArrange, &FZKNetRcv::Rcv_AllyChallengeSeverArrange),
    Slot(EGuildAllySub::AllyChallengeCountDownMsg, &FZKNetRcv::Rcv_AllyChallengeCountDownMsg),
    Slot(EGuildAllySub::AllyChallengeStartFightInfo, &FZKNetRcv::Rcv_AllyChallengeStartFightInfo),
    Slot(EGuildAllySub::AllyChallengeInsFightInfo, &FZKNetRcv::Rcv_AllyChallengeInsFightInfo),
    Slot(EGuildAllySub::AllyChaEvaluateData, &FZKNetRcv::Rcv_AllyChaEvaluateData),
    Slot(EGuildAllySub::AllyChallengeSwitchToDeath, &FZKNetRcv::Rcv_AllyChallengeSwitchToDeath),
    Slot(EGuildAllySub::AllyChallengeGetReward, &FZKNetRcv::Rcv_AllyChallengeGetReward),
    Slot(EGuildAllySub::AllyChallengeCountToStart, &FZKNetRcv::Rcv_AllyChallengeCountToStart),
    Slot(EGuildAllySub::AllyChallengeWinWithoutBattle, &FZKNetRcv::Rcv_AllyChallengeWinWithoutBattle),
    Slot(EGuildAllySub::AllyChallengeLoseWithoutBattle, &FZKNetRcv::Rcv_AllyChallengeLoseWithoutBattle),
    Slot(EGuildAllySub::AllyChallengeFinalList, &FZKNetRcv::Rcv_AllyChallengeFinalList),
    Slot(EGuildAllySub::AllyChallengeFlagMsg, &FZKNetRcv::Rcv_AllyChallengeFlagMsg),
    Slot(EGuildAllySub::AllyChallengeUpdateFlag, &FZKNetRcv::Rcv_AllyChallengeUpdateFlag),
    Slot(EGuildAllySub::AllyChallengeUpdatePointInfo, &FZKNetRcv::Rcv_AllyChallengeUpdatePointInfo),
    Slot(EGuildAllySub::AllyChallengeSecPassedStart, &FZKNetRcv::Rcv_AllyChallengeSecPassedStart),
    FRoute{EGuildAllySub::WinningTreasureScores, EForm::Own, nullptr, nullptr, &WinningTreasureScores},
    Slot(EGuildAllySub::ItemChangeAllyGuildNameResult, &FZKNetRcv::Rcv051_231_ItemChangeAllyGuildNameResult),
};

// A linear search from the top. The pointer returned leads into the constant table, so it stays
// valid and must not be freed; null means the sub id has no row.
const FRoute* FindRoute(BYTE Sub)
{
    for (const FRoute& Route : Routes)
        if (Route.Sub == static_cast<EGuildAllySub>(Sub))
            return &Route;
    return nullptr;
}

// The dispatcher's own forms run through the family's reader like any case.
void RunOwn(FZKNetRcv&, const FSMessagePacket& Packet, FZkRcvHandler Handler)
{
    // Null stands for no condition, which is what StageTimeLeft gets. A new handler of the Own
    // form that dereferences a manager needs its own branch below, or a null test of its own as in
    // StageTimeLeft.
    bool (*Ready)(const FZkGameMgr&) = nullptr;
    const auto Sub = static_cast<EGuildAllySub>(Packet.SubID);
    if (Sub == EGuildAllySub::AllyInfoChanged)
        Ready = &HasRoles;
    else if (Sub == EGuildAllySub::WinningTreasureScores)
        Ready = &HasActivity;
    // A case table of one entry, made from the packet's own sub id. The search over Routes has
    // already picked the handler, so the dispatcher is given only the case that matches.
    const FZkRcvCase Case(Packet.SubID, Handler);
    // The span points at the local Case and the family is a temporary, so both last only for this
    // call and must not be kept beyond it.
    ZkRcvDispatch(
        FZkRcvFamily{TEXT("UZKNetwork::Rcv_GuildAlly"), std::span<const FZkRcvCase>(&Case, 1), Ready},
        Packet);
}

// Taking the array by reference keeps its length of two in the type, which the range loop needs; a
// plain pointer would lose it.
void TriggerLessons(const BYTE (&Lessons)[2])
{
    // Only the first entry is tested: {0, 0} ends here, and so would {0, 5}. Without a guide
    // manager the lessons are skipped too.
    if (!Lessons[0] || !ZkGame::Guide())
        return;
    // Both entries are triggered, in the order of the row. The second is not tested for 0, so a
    // row with lessons has to fill both.
    for (const BYTE Lesson : Lessons)
        ZkGame::Guide()->TriggerLesson(static_cast<XQ_RookieGuideMgr::ERookieGuideCheckType>(Lesson));
}

void Route(FZKNetRcv& Rcv, FSMessagePacket& Packet)
{
    // Sub id 0 is turned away before the search, so a row for 0 would never be reached.
    const FRoute* Found = Packet.SubID ? FindRoute(Packet.SubID) : nullptr;
    if (!Found)
        return;
    // Each form has its case and there is no default, so a new form needs a case here; without one
    // its rows would run no handler and go straight on to the lessons.
    switch (Found->Form)
    {
    // "->" binds tighter than ".*", so Found->Slot is fetched first and then applied to Rcv. The
    // outer brackets are needed because the call would otherwise bind before ".*".
    case EForm::Slot:
        (Rcv.*Found->Slot)(Packet.Payload);
        break;
    // Deposit and withdrawal share one handler, and the sub id passed along is what tells them
    // apart.
    case EForm::Coffer:
        Rcv.Rcv_Guild_Coffer(Packet.SubID, Packet.Payload);
        break;
    // Without a society manager the message is dropped here, with no error.
    case EForm::Society:
        // The board's parsers get the declared length with the payload.
        if (ZkGame::Society())
            (ZkGame::Society()->*Found->Board)(Packet.Payload, Packet.Length);
        break;
    // The whole packet is passed, not just the payload, because the family dispatcher works from
    // the packet.
    case EForm::Own:
        RunOwn(Rcv, Packet, Found->Own);
        break;
    }
    // Runs after the handler has returned, so the guide's checks see whatever the handler has
    // stored. An exception in the handler skips it, and rows without lessons return at once.
    TriggerLessons(Found->Lessons);
}
} // namespace

// The entry point for the family. It does no work of its own beyond putting the routing under one
// exception handler, so an exception from a slot, the guild board or the lessons passes through
// here.
void FZKNetRcv::Rcv_GuildAlly(FSMessagePacket& Packet)
{
    try
    {
        Route(*this, Packet);
    }
    catch (...)
    {
        // Reports the same name that RunOwn() gives its family, so both kinds of handler appear
        // under one label. The report has to come before appRethrow(), which passes the exception
        // on.
        appUnwindThrow(TEXT("UZKNetwork::Rcv_GuildAlly"));
        appRethrow();
    }
}
