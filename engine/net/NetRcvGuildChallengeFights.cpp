// A guild challenge's battle, shared by the arranged battles: the sides at
// the start, their members in the field, the dead zone, kills, rewards, the
// wins and losses without a battle, and the spectators' bets.
#include "Audio.h"
#include "Engine.h"
#include "GameEngine.h"
#include "Pawn.h"
#include "Sound.h"
#include "combat/FZkFightMgr.h"
#include "data/OnlineRecord.h"
#include "data/PacketReader.h"
#include "data/ZKNetRcv.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "net/NetRcvGuildAllyParts.h"
#include "net/NetRcvGuildChallengeParts.h"
#include "society/activity/ContestCodes.h"
#include "society/activity/FTzActivity.h"

namespace
{
using namespace ZkGuildChallenge;
using ZkGuildAlly::Big5;

// BetResult calls the fight manager without a test of its own and takes the guild's name from the
// society manager, so both must exist.
bool HasFightAndSociety(const FZkGameMgr&)
{
    return ZkGame::Fight() && ZkGame::Society();
}

bool HasSociety(const FZkGameMgr&)
{
    return ZkGame::Society() != nullptr;
}

// The side (0 or 1) that the guild fights on, or -1.
INT GuildSide(FTzActivity& Act, WORD GuildID)
{
    // The getter is passed as a member pointer, so the shared search runs over the guild
    // challenge's two sides. Callers must test for -1 before they cast the result to a BYTE.
    return SideOf(Act, &FTzActivity::GetChallengeInfo, GuildID);
}

// Sets up what the later battle messages rely on: they name guilds by ID, and GuildSide finds them
// only among the two sides stored here. Both sides are read before either is set, so a short
// payload leaves the old pair untouched.
bool StartFight(FZkGameMgr&, FPacketReader& In)
{
    const WORD Guild0 = In.Word();
    const BYTE Entry0 = In.Byte();
    const WORD Guild1 = In.Word();
    const BYTE Entry1 = In.Byte();
    if (!In.Ok())
        return false;
    FTzActivity& Act = Activity();
    Act.SetGuildInfo(0, Guild0, Entry0, 0);
    Act.SetGuildInfo(1, Guild1, Entry1, 0);
    // Both flags are reset with the new sides, so nothing carries over from the battle before.
    Act.ChallengeBattleFlag[0] = 0;
    Act.ChallengeBattleFlag[1] = 0;
    OpenIfClosed(BattleIconPage, ContestCode::BattleIconGuild);
    return true;
}

// One side's part of the battle message, in wire order. It is filled field by field through the
// reader, never copied as raw memory, so its layout in memory does not matter.
struct FBattleRecord
{
    WORD GuildID;
    BYTE Value;
    BYTE MembersLeft;
};

// Whether a bout of the challenge or an appointment is being fought.
bool Fighting(const FTzActivity& Act)
{
    switch (static_cast<EChallengeState>(Act.GetChallengeState()))
    {
    case EChallengeState::Round1Fight:
    case EChallengeState::Round2Fight:
    case EChallengeState::Round3Fight:
        return true;
    default:
        // An arranged battle leaves the challenge state alone and is known by its own field, so
        // that one is asked when no challenge round is in its fight state.
        return Act.AppointmentState == static_cast<BYTE>(EAppointmentState::Fight);
    }
}

// Both sides' battle values; in a running fight the last three members of
// a side are announced.
bool BattleState(FZkGameMgr& Mgr, FPacketReader& In)
{
    FBattleRecord Records[2];
    for (FBattleRecord& Record : Records)
    {
        Record.GuildID = In.Word();
        Record.Value = In.Byte();
        Record.MembersLeft = In.Byte();
    }
    // One check covers both records: if the second one is cut short, the first is not applied
    // either.
    if (!In.Ok())
        return false;
    FTzActivity& Act = Activity();
    for (const FBattleRecord& Record : Records)
    {
        // Sides are found by guild ID, so the message may list the two guilds in either order. A
        // guild that is on neither side updates nothing.
        const INT Side = GuildSide(Act, Record.GuildID);
        if (Side >= 0)
            Act.UpdateBattleInfo(static_cast<BYTE>(Side), Record.Value, Record.MembersLeft);
        // A count of 3, 2 or 1 is announced; 4 is too many, and 0 means that nobody is left to
        // count.
        if (Fighting(Act) && Record.MembersLeft >= 1 && Record.MembersLeft <= 3)
        {
            const FString Text = FString::Printf(*Big5("%s幫會決戰場內僅餘%d人"),
                                                 *GuildName(Mgr, Record.GuildID), Record.MembersLeft);
            ZkUi::HudAndChat(Yellow, 5.f, Text);
        }
    }
    // Refreshed once, after both sides have their new values, so the page does not show one side
    // new and the other old.
    ZkGuildAlly::Refresh(BattleInfoPage, 0);
    return true;
}

bool SwitchToDeath(FZkGameMgr&, FPacketReader&)
{
    ZkUi::LatestHudMsg(Yellow, 5.f, Big5("你已重生於亡靈區，尋找並擊敗敵方玩家，方能回到決戰區"));
    return true;
}

// The winner's guild earns 15 prestige, the others 5; a Saturday without a
// winner returns the bets instead.
bool Reward(FZkGameMgr&, FPacketReader& In)
{
    const DWORD Experience = In.Dword();
    const DWORD MartialPoints = In.Dword();
    if (!In.Ok())
        return false;
    const INT Weekday = ServerWeekday();
    ShowReward(Experience, MartialPoints);
    // The reward message does not name the winner; the ID is the one GameResult stored earlier.
    const WORD Winner = Activity().ChallengeResultID;
    INT Prestige = 5;
    // The role record is tested first because OwnGuildID gives 0 without one, and 0 is also the ID
    // for no winner.
    if (ZkGame::MyRoleData() && Winner == OwnGuildID())
        Prestige = 15;
    else if (Weekday == Saturday && Winner == 0)
    {
        ZkUi::ChatLine(Big5("下注金原封退還"));
        Prestige = 0;
    }
    // The prestige is only shown here, not added to any stored value. On a Saturday without a
    // winner the line still appears, with + 0.
    const FString Text = FString::Printf(*Big5("幫會聲望 + %d"), Prestige);
    ZkUi::HudAndChat(Yellow, 5.f, Text);
    return true;
}

// The kill sound on the own pawn; the message's fields are not shown.
bool SomeoneKilled(FZkGameMgr&, FPacketReader& In)
{
    // The 13 bytes are skipped rather than ignored, so a payload that is too short is still
    // reported as failed.
    In.Skip(13);
    if (!In.Ok())
        return false;
    // The load flags keep a missing sound quiet: the result is then null and the test below simply
    // plays nothing.
    USound* Sound = Cast<USound>(StaticLoadObject(USound::StaticClass(), nullptr, TEXT("Other.Ko1"), nullptr,
                                                  LOAD_NoWarn | LOAD_Quiet));
    APawn* Pawn = ZkGame::MyPawn();
    UAudioSubsystem* Audio = GGameEngine ? GGameEngine->Audio : nullptr;
    // The sound needs the pawn both as its source and for its position, and the engine's audio may
    // be absent, so all three are tested. Without one of them the message still counts as handled.
    if (Pawn && Sound && Audio)
        Audio->PlaySound(Pawn, 0, Sound, Pawn->GetRootLocation(), 1.f, GAudioDefaultRadius, 1.f, 128, 0.f);
    return true;
}

bool WinWithoutBattle(FZkGameMgr& Mgr, FPacketReader& In)
{
    const WORD Winner = In.Word();
    const WORD Absent = In.Word();
    if (!In.Ok())
        return false;
    // The winner comes first in the payload, but the text names the absent guild first, so the two
    // arguments are swapped on purpose.
    Tell(FString::Printf(*Big5("%s幫會怯戰不出無人參戰，系統判定%s幫會大獲全勝"), *GuildName(Mgr, Absent),
                         *GuildName(Mgr, Winner)));
    return true;
}

bool LoseWithoutBattle(FZkGameMgr&, FPacketReader&)
{
    Tell(Big5("幫會挑戰賽無人赴約，判定敗戰"));
    return true;
}

// A bet's guild, role and amount follow only a successful result.
bool BetResult(FZkGameMgr& Mgr, FPacketReader& In)
{
    const BYTE Result = In.Byte();
    if (!In.Ok())
        return false;
    if (Result == ContestCode::BetFightBegun)
        ZkUi::HudMsg(Yellow, 5.f, Big5("已開戰，無法加注。"));
    else if (Result == ContestCode::BetAlreadyPlaced)
        ZkUi::HudMsg(Yellow, 5.f, Big5("已下注過，無法再加注"));
    // The other results end here, before any further read: their payload is just the one byte, and
    // reading on would make a valid message fail.
    if (Result != ContestCode::BetTaken)
        return true;
    const WORD GuildID = In.Word();
    const DWORD RoleID = In.Dword();
    const DWORD Amount = In.Dword();
    if (!In.Ok())
        return false;
    // The bettor's name is looked up among the online roles by ID. If the role is not found,
    // nothing is shown and the bet page stays as it is.
    const _ZK_RoleOnlineData* Better = ZkGame::Fight()->SearchOnlineData(RoleID);
    if (!Better)
        return true;
    // The length is bounded by the array, because a name that fills it completely has no
    // terminating zero to stop at.
    const FString Name = Big5(Better->Name, INT(strnlen(Better->Name, sizeof(Better->Name))));
    // The text counts in units of ten thousand and the division drops the rest: 250000 is shown as
    // 25.
    ZkUi::HudMsg(
        Yellow, 5.f,
        FString::Printf(*Big5("<%s><%s>加注%d萬"), *GuildName(Mgr, GuildID), *Name, INT(Amount / 10000)));
    // Other players' bets are announced too, so the bet page closes only when the bet is the
    // player's own. Without a role record OwnRoleID gives 0, hence the second test.
    if (RoleID == OwnRoleID(Mgr) && ZkGame::MyRoleData())
        ZkClosePageIfOpen(BetPage);
    return true;
}

bool BetTotals(FZkGameMgr&, FPacketReader& In)
{
    WORD Guilds[2];
    DWORD Totals[2];
    for (INT k = 0; k < 2; k++)
    {
        Guilds[k] = In.Word();
        Totals[k] = In.Dword();
    }
    if (!In.Ok())
        return false;
    FTzActivity& Act = Activity();
    for (INT k = 0; k < 2; k++)
    {
        // As in BattleState, the side is found by guild ID and not by the position in the message.
        const INT Side = GuildSide(Act, Guilds[k]);
        if (Side >= 0)
            Act.UpdateBetInfo(static_cast<BYTE>(Side), Totals[k]);
    }
    ZkGuildAlly::Refresh(BattleInfoPage, 0);
    return true;
}

bool ExtraPrize(FZkGameMgr&, FPacketReader& In)
{
    const DWORD Money = In.Dword();
    const WORD Extra = In.Word();
    if (!In.Ok())
        return false;
    // The message carries a word, but only its low byte is kept: 258 would be stored as 2.
    Activity().ChallengeExtraPrize = static_cast<BYTE>(Extra & 0xFF);
    ZkUi::ChatLine(FString::Printf(*Big5("金錢 + %d"), INT(Money)));
    return true;
}
} // namespace

void FZKNetRcv::Rcv_GuildChallengeStartFightInfo(const char* Payload)
{
    // HasActivity is passed because StartFight writes straight into the activity; the battle
    // state, reward, bet totals and extra prize handlers need it for the same reason.
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_GuildChallengeStartFightInfo"), Payload, &StartFight, &HasActivity);
}

void FZKNetRcv::Rcv_GuildChallengeInsFightInfo(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_GuildChallengeInsFightInfo"), Payload, &BattleState, &HasActivity);
}

void FZKNetRcv::Rcv_GuildChallengeSwitchToDeath(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_GuildChallengeSwitchToDeath"), Payload, &SwitchToDeath);
}

void FZKNetRcv::Rcv_GuildChallengeGetReward(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_GuildChallengeGetReward"), Payload, &Reward, &HasActivity);
}

void FZKNetRcv::Rcv_GuildChallengeSomeoneBeKilled(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_GuildChallengeSomeoneBeKilled"), Payload, &SomeoneKilled);
}

void FZKNetRcv::Rcv_GuildChallengeWinWithoutBattle(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_GuildChallengeWinWithoutBattle"), Payload, &WinWithoutBattle,
                 &HasSociety);
}

void FZKNetRcv::Rcv_GuildChallengeLoseWithoutBattle(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_GuildChallengeLoseWithoutBattle"), Payload, &LoseWithoutBattle);
}

void FZKNetRcv::Rcv_GuildChallengeBetMoneyResult(const char* Payload)
{
    // This slot asks for the fight and society managers instead of the activity, which BetResult
    // does not use.
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_GuildChallengeBetMoneyResult"), Payload, &BetResult,
                 &HasFightAndSociety);
}

void FZKNetRcv::Rcv_GuildChallengeUpdateBetInfo(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_GuildChallengeUpdateBetInfo"), Payload, &BetTotals, &HasActivity);
}

void FZKNetRcv::Rcv_GuildChallengeGetExtraPrice(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_GuildChallengeGetExtraPrice"), Payload, &ExtraPrize, &HasActivity);
}
