// The alliance challenge's fights: the two sides at the start, their battle
// values and points, the flags captured and their holders' marks on the flag
// devices, the rewards and the fights won or lost without a battle.
#include "data/PacketReader.h"
#include "data/ZKNetRcv.h"
#include "events/FZkEventMgr.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "net/NetRcvAllyChallengeParts.h"
#include "net/NetRcvGuildAllyParts.h"
#include "roles/devices/FZkDevice.h"
#include "roles/devices/FZkDeviceMgr.h"
#include "roles/pawns/AZkDevicePawn.h"
#include "society/activity/ContestCodes.h"
#include "society/activity/FTzActivity.h"
#include "society/FXqSocietyMgr.h"

namespace
{
using namespace ZkAllyChallenge;
using ZkGuildAlly::Big5;

// The NPC mode of the challenge's flag devices.
constexpr BYTE FlagDeviceMode = '6';

bool StartFightInfo(FZkGameMgr&, FPacketReader& In)
{
    // Each side is an alliance ID followed by its entry byte, side 0 first. Both are read in full
    // before either is set, so a short message leaves the sides as they were.
    const WORD AllyID0 = In.Word();
    const BYTE Entry0 = In.Byte();
    const WORD AllyID1 = In.Word();
    const BYTE Entry1 = In.Byte();
    if (!In.Ok())
        return false;
    FTzActivity& Act = Activity();
    Act.SetAllyInfo(0, AllyID0, Entry0);
    Act.SetAllyInfo(1, AllyID1, Entry1);
    // The icon page is opened only if it is closed, so a repeated start message does not open it
    // again.
    OpenIfClosed(BattleIconPage, ContestCode::BattleIconAlly);
    return true;
}

// Two records of an alliance ID and a value; Apply gets each record whose
// alliance is one of the sides.
template <class FApply> bool SideValues(FPacketReader& In, FApply Apply)
{
    // Both records are held here until the read is known to have succeeded; otherwise a short
    // message could update one side and not the other.
    WORD AllyIDs[2];
    WORD Values[2];
    for (INT k = 0; k < 2; k++)
    {
        AllyIDs[k] = In.Word();
        Values[k] = In.Word();
    }
    if (!In.Ok())
        return false;
    FTzActivity& Act = Activity();
    for (INT k = 0; k < 2; k++)
    {
        // Records are matched by alliance ID, not by position. If side 0 is alliance 7 and side 1
        // is alliance 9, a message listing 9 first still updates side 1 with its first value. An
        // unknown ID is skipped without affecting the other record.
        const INT Side = SideOf(Act, &FTzActivity::GetChallengeInfo_Ally, AllyIDs[k]);
        if (Side >= 0)
            Apply(Act, static_cast<BYTE>(Side), Values[k]);
    }
    // The page is refreshed even when neither record matched a side.
    ZkGuildAlly::Refresh(BattleInfoPage, 0);
    return true;
}

bool InsFightInfo(FZkGameMgr&, FPacketReader& In)
{
    // Only the low byte of the value is used: 0x0105 is passed on as 5.
    return SideValues(In, [](FTzActivity& Act, BYTE Side, WORD Value)
                      { Act.UpdateBattleInfo_Ally(Side, static_cast<BYTE>(Value & 0xFF), 0); });
}

bool UpdatePointInfo(FZkGameMgr&, FPacketReader& In)
{
    // Unlike the battle values, points are passed on as the whole 16-bit word.
    return SideValues(In, [](FTzActivity& Act, BYTE Side, WORD Points)
                      { Act.UpdatePointInfo_Ally(Side, Points); });
}

// The amounts are only announced here; no total of the player is changed.
bool GetReward(FZkGameMgr&, FPacketReader& In)
{
    const DWORD Experience = In.Dword();
    const DWORD MartialPoints = In.Dword();
    if (!In.Ok())
        return false;
    // The casts give the %d in the formats the signed type it expects.
    const FString ExpText = FString::Printf(*Big5("經驗值 + %d"), static_cast<INT>(Experience));
    const FString PointsText = FString::Printf(*Big5("武點 + %d"), static_cast<INT>(MartialPoints));
    ZkUi::HudMsg(Yellow, 5.f, ExpText);
    ZkUi::HudMsg(Yellow, 5.f, PointsText);
    ZkUi::ChatLine(ExpText);
    ZkUi::ChatLine(PointsText);
    return true;
}

bool WinWithoutBattle(FZkGameMgr&, FPacketReader& In)
{
    // The winner comes first in the message, but the sentence names the absent alliance first, so
    // the names go into the format in the opposite order to the reading.
    const WORD Winner = In.Word();
    const WORD Absent = In.Word();
    if (!In.Ok())
        return false;
    FXqSocietyMgr& Society = *ZkGame::Society();
    const FString AbsentName(Society.GetAllyName(Absent));
    const FString WinnerName(Society.GetAllyName(Winner));
    Tell(FString::Printf(*Big5("%s聯盟怯戰不出無人參戰，系統判定%s聯盟大獲全勝"), *AbsentName, *WinnerName));
    return true;
}

bool LoseWithoutBattle(FZkGameMgr&, FPacketReader&)
{
    // The message's fields are not read, so this handler cannot fail.
    Tell(Big5("聯盟爭霸無人赴約，判定敗戰"));
    return true;
}

// The flags' names by their index 1 to 4; other indexes are kept to it.
const char* FlagName(BYTE Flag)
{
    static const char* const Names[] = {"風之旗", "林之旗", "火之旗", "山之旗"};
    // The clamp comes before the shift to a zero-based row: index 0 gives the first name, 3 the
    // third and 9 the fourth.
    return Names[Clamp<INT>(Flag, 1, 4) - 1];
}

bool FlagMsg(FZkGameMgr&, FPacketReader& In)
{
    const WORD AllyID = In.Word();
    const BYTE Flag = In.Byte();
    if (!In.Ok())
        return false;
    // The alliance may have no brief datum, or one with an empty name. The notice is then dropped,
    // but the message still counts as handled.
    const FXQ_AllyBriefDatum* Brief = ZkGame::Society()->GetAllyBriefDatum(AllyID);
    if (!Brief || !Brief->Name[0])
        return true;
    const FString Text = FString::Printf(*Big5("%s已被<%s>聯盟攻佔！"), *Big5(FlagName(Flag)), Brief->Name);
    ZkUi::HudAndChat(Yellow, 5.f, Text);
    return true;
}

bool HasFlagManagers(const FZkGameMgr&)
{
    // UpdateFlag uses the society, device and event managers without checking them, so all three
    // must exist before it runs.
    return ZkGame::Society() && ZkGame::Devices() && ZkGame::Events();
}

// In a challenge scene the flag device shows its new holder's mark.
bool UpdateFlag(FZkGameMgr&, FPacketReader& In)
{
    // The first two bytes are not used, but must be passed over for the flag and the alliance ID
    // to be read from their places.
    In.Skip(2);
    const BYTE Flag = In.Byte();
    const WORD AllyID = In.Word();
    if (!In.Ok())
        return false;
    FXqSocietyMgr& Society = *ZkGame::Society();
    // The holder is recorded before the scene test, so it is kept even when the player is
    // elsewhere and no device is marked.
    Society.SetAllyChallengeAllyID(Flag, AllyID);
    if (!Society.CheckInAllyChallengeScene())
        return true;
    const DWORD FlagDeviceID = Society.GetAllyChallengeEventID(Flag);
    // The tests run in order: an empty slot or a device without a pawn is dropped before the
    // pawn's layout index is read. The mode is compared with the character '6', not the number 6.
    // The loop does not stop at a match, so each device that fits gets the mark.
    for (FZkDevice* Device : ZkGame::Devices()->Devices)
        if (Device && Device->Pawn && Device->EventID == FlagDeviceID &&
            ZkGame::Events()->GetNPCMode(static_cast<INT>(Device->Pawn->LayoutIndex), 0) == FlagDeviceMode)
            Device->SetKingAllyLogoMark(AllyID);
    return true;
}
} // namespace

void FZKNetRcv::Rcv_AllyChallengeStartFightInfo(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_AllyChallengeStartFightInfo"), Payload, &StartFightInfo, &HasActivity);
}

void FZKNetRcv::Rcv_AllyChallengeInsFightInfo(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_AllyChallengeInsFightInfo"), Payload, &InsFightInfo, &HasActivity);
}

// The player's death in the fight changes nothing here.
void FZKNetRcv::Rcv_AllyChallengeSwitchToDeath(const char*) {}

void FZKNetRcv::Rcv_AllyChallengeGetReward(const char* Payload)
{
    // The reward only produces notices, so it runs without a condition on any manager.
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_AllyChallengeGetReward"), Payload, &GetReward);
}

void FZKNetRcv::Rcv_AllyChallengeWinWithoutBattle(const char* Payload)
{
    // The handler looks up both names through the society manager, which it dereferences
    // unchecked; HasSociety is the condition for that.
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_AllyChallengeWinWithoutBattle"), Payload, &WinWithoutBattle,
                 &ZkGuildAlly::HasSociety);
}

void FZKNetRcv::Rcv_AllyChallengeLoseWithoutBattle(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_AllyChallengeLoseWithoutBattle"), Payload, &LoseWithoutBattle);
}

void FZKNetRcv::Rcv_AllyChallengeFlagMsg(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_AllyChallengeFlagMsg"), Payload, &FlagMsg, &ZkGuildAlly::HasSociety);
}

void FZKNetRcv::Rcv_AllyChallengeUpdateFlag(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_AllyChallengeUpdateFlag"), Payload, &UpdateFlag, &HasFlagManagers);
}

void FZKNetRcv::Rcv_AllyChallengeUpdatePointInfo(const char* Payload)
{
    // InsFightInfo and this handler share SideValues, so both need the activity object.
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_AllyChallengeUpdatePointInfo"), Payload, &UpdatePointInfo,
                 &HasActivity);
}
