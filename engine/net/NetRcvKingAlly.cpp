// The stronghold contest's messages (main id 30): the holders of the
// strongholds, capture notices, the time left, the end of the contest and
// the score board. The society manager keeps the holders and scores; the
// stronghold devices of the current scene show their holder's mark.
#include "CodePage.h"
#include "data/PacketReader.h"
#include "data/ZKNetRcv.h"
#include "events/FZkEventMgr.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "net/NetRcvFamily.h"
#include "net/NetRcvGuildAllyParts.h"
#include "net/NetRcvShow.h"
#include "roles/devices/FZkDevice.h"
#include "roles/devices/FZkDeviceMgr.h"
#include "roles/pawns/AZkDevicePawn.h"
#include "society/ContestTables.h"
#include "society/FXqSocietyMgr.h"
#include "world/CI_ZkSceneMgr.h"
#include "society/KingAllyCodes.h"

#include <algorithm>

namespace
{
// The sub ids that have a row in KingAllyCases; the numbers in the gaps have no handler here.
enum class EKingAllySub : BYTE
{
    AllHolders = 1,
    Captured = 2,
    OneHolder = 3,
    MinutesLeft = 10,
    Ended = 11,
    ScoreBoard = 13,
    OwnScore = 14,
};

const TCHAR* const RankPage = TEXT("ZKGUI.JQ_KingAllyRank");
const FLOAT NoticeSeconds = 5.f;
const INT HolderScenes = 12;
// A record is a scene word, two skipped bytes and one word per stronghold: 2 + 2 + 4 * 2 = 12. It
// must change together with the reads in AllHolders.
const INT HolderRecordBytes = 12;
const INT BoardRows = 10;
// The NPC modes of the stronghold devices in the event data.
const BYTE StrongholdModeA = '\'', StrongholdModeB = '#';
// The strongholds' names by stronghold index 1 to 4.
const char* const StrongholdNames[ContestTables::MarksPerScene] = {"風之旗", "林之旗", "火之旗", "山之旗"};

// The mode is looked up by the pawn's layout index, so a device without a pawn cannot be
// recognised and counts as no stronghold.
bool IsStrongholdDevice(const FZkDevice& Device)
{
    if (!Device.Pawn)
        return false;
    const BYTE Mode = ZkGame::Events()->GetNPCMode(static_cast<INT>(Device.Pawn->LayoutIndex), 0);
    return Mode == StrongholdModeA || Mode == StrongholdModeB;
}

bool InKingScene()
{
    return ContestTables::KingSceneOrder(ZkGame::SceneNo()) >= 0;
}

void Notice(const FString& Text)
{
    ZkUi::HudMsg(ZkRcvShow::Yellow, NoticeSeconds, Text);
}

void RefreshBoard()
{
    ZkUi::UpdatePage(FString(RankPage), 0);
}

// Every holder at once; the whole table must be there before any is stored.
bool AllHolders(FZkGameMgr&, FPacketReader& In)
{
    // 12 records of 12 bytes make 144. The test stands before the clearing because the loop stores
    // each word as it reads it; a short message thus leaves the old table whole.
    if (In.Remaining() < HolderScenes * HolderRecordBytes)
        return false;
    FXqSocietyMgr& Society = *ZkGame::Society();
    Society.ClearKingAllyData();
    for (INT Record = 0; Record < HolderScenes; Record++)
    {
        const WORD Scene = In.Word();
        In.Skip(2);
        for (INT Stronghold = 1; Stronghold <= ContestTables::MarksPerScene; Stronghold++)
            Society.SetKingAllyID(Scene, Stronghold, In.Word());
    }
    // The table is stored by now whatever the scene; only the marks depend on where the player is.
    if (!InKingScene())
        return true;
    // The holder is looked up by the device's event ID. A holder of 0 makes no call, so this pass
    // only puts marks on.
    for (FZkDevice* Device : ZkGame::Devices()->Devices)
        if (Device && IsStrongholdDevice(*Device))
            if (const WORD Holder = Society.GetKingAllyID(Device->EventID))
                Device->SetKingAllyLogoMark(Holder);
    return true;
}

// Only announces a capture. The holder table is changed by AllHolders and OneHolder, not here.
bool Captured(FZkGameMgr&, FPacketReader& In)
{
    const WORD Scene = In.Word();
    const WORD AllyID = In.Word();
    const BYTE Stronghold = In.Byte();
    if (!In.Ok())
        return false;
    // The message was read in full, so leaving without a notice still returns true; false is kept
    // for a failed read.
    if (Scene == 0)
        return true;
    // Stronghold 0 is named as the first, any past the last as the last.
    const INT Index = std::clamp<INT>(Stronghold, 1, ContestTables::MarksPerScene);
    const FXQ_AllyBriefDatum* Brief = ZkGame::Society()->GetAllyBriefDatum(AllyID);
    if (!Brief || !Brief->Name[0])
        return true;
    const TCHAR* SceneName = ZkGame::Scene() ? ZkGame::Scene()->GetSceneName(Scene) : TEXT("");
    // The index counts from 1 and the array from 0: byte 2 takes entry 1, while byte 9 is clamped
    // to 4 and takes entry 3.
    const FString Text = FString::Printf(*appBig5ToString("<%s>的%s已被<%s>聯盟攻佔！"), SceneName,
                                         *appBig5ToString(StrongholdNames[Index - 1]), Brief->Name);
    Notice(Text);
    ZkGuildAlly::Chat(Text, 0);
    return true;
}

bool OneHolder(FZkGameMgr&, FPacketReader& In)
{
    const WORD Scene = In.Word();
    In.Skip(2);
    const BYTE Stronghold = In.Byte();
    const WORD AllyID = In.Word();
    if (!In.Ok())
        return false;
    FXqSocietyMgr& Society = *ZkGame::Society();
    // Stored for whichever scene the message names, so the table also follows strongholds the
    // player cannot see.
    Society.SetKingAllyID(Scene, Stronghold, AllyID);
    // An invalid stronghold has no device ID, and no device is its device.
    const DWORD EventID = Society.GetKingAllyEventID(Scene, Stronghold);
    // Marks concern the current scene only. Stopping at event ID 0 keeps the loop from matching
    // devices whose own event ID is 0.
    if (Scene != ZkGame::SceneNo() || EventID == 0)
        return true;
    for (FZkDevice* Device : ZkGame::Devices()->Devices)
        if (Device && Device->EventID == EventID && IsStrongholdDevice(*Device))
            Device->SetKingAllyLogoMark(AllyID);
    return true;
}

bool MinutesLeft(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Minutes = In.Byte();
    if (!In.Ok())
        return false;
    Notice(FString::Printf(*appBig5ToString("距離據點爭奪戰活動結束還有%d分鐘"), INT(Minutes)));
    return true;
}

// Reads no payload and leaves the stored holders and scores as they are.
bool Ended(FZkGameMgr&, FPacketReader&)
{
    Notice(appBig5ToString("據點爭奪戰活動結束！"));
    ZkUi::CloseMenu(FString(RankPage));
    return true;
}

bool ScoreBoard(FZkGameMgr&, FPacketReader& In)
{
    // This and the next three tests end the handler before anything is read, so a board that
    // cannot be shown returns true whatever its length.
    if (!ZkUi::Present())
        return true;
    if (!ZkGame::InWorld())
    {
        ZkUi::CloseMenu(FString(RankPage));
        return true;
    }
    if (!ZkGame::MyPlayer())
        return true;
    FXqSocietyMgr& Society = *ZkGame::Society();
    if (!Society.CheckInKingAllyActivity(KingAllyCode::InContest))
    {
        if (ZkUi::PageOpen(RankPage))
            ZkUi::CloseMenu(FString(RankPage));
        return true;
    }
    // The ten rows are read before any is stored.
    In.Skip(2);
    // After two skipped bytes each row is an ally ID and a score, 4 bytes, so the ten rows take
    // 40.
    WORD AllyIDs[BoardRows], Scores[BoardRows];
    for (INT Rank = 0; Rank < BoardRows; Rank++)
    {
        AllyIDs[Rank] = In.Word();
        Scores[Rank] = In.Word();
    }
    if (!In.Ok())
        return false;
    for (INT Rank = 0; Rank < BoardRows; Rank++)
        Society.SetKingAllyScore(Rank, AllyIDs[Rank], Scores[Rank]);
    // Opened only when it is not open yet. The refresh follows the storing, so the page is redrawn
    // with the new scores in place.
    if (!ZkUi::PageOpen(RankPage))
        ZkUi::OpenMenu(FString(RankPage), FString(), FString());
    RefreshBoard();
    return true;
}

bool OwnScore(FZkGameMgr&, FPacketReader& In)
{
    In.Skip(2);
    const WORD Score = In.Word();
    if (!In.Ok())
        return false;
    ZkGame::Society()->SetMyKingAllyScore(Score);
    RefreshBoard();
    return true;
}

// The handlers use these three managers without a null test. The scene manager and the own player
// are not covered here and are tested where they are used.
bool HasContestManagers(const FZkGameMgr&)
{
    return ZkGame::Society() && ZkGame::Devices() && ZkGame::Events();
}

const FZkRcvCase KingAllyCases[] = {
    {EKingAllySub::AllHolders, &AllHolders}, {EKingAllySub::Captured, &Captured},
    {EKingAllySub::OneHolder, &OneHolder},   {EKingAllySub::MinutesLeft, &MinutesLeft},
    {EKingAllySub::Ended, &Ended},           {EKingAllySub::ScoreBoard, &ScoreBoard},
    {EKingAllySub::OwnScore, &OwnScore},
};

const FZkRcvFamily KingAllyFamily{TEXT("FZKNetRcv::RCV_KingAlly"), KingAllyCases, &HasContestManagers};
} // namespace

void FZKNetRcv::RCV_KingAlly(FSMessagePacket& Packet)
{
    ZkRcvDispatch(KingAllyFamily, Packet);
}
