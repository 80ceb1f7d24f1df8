// The activity family's scores: the player board (15 entries for the
// running activity, the first 10 for another), the group board, the own
// score, the two teams' scores and the boat race's table.
#include "data/PacketReader.h"
#include "game/manager/ZkGame.h"
#include "net/NetRcvActivityParts.h"
#include "net/NetRcvActivitySubs.h"
#include "society/activity/FTzActivity.h"

#include <cstring>

using namespace ZkActivity;

namespace
{
// Also the size read and copied for the group board, so GroupScoreBoard must be at least as large
// as PlayerScoreBoard.
constexpr INT BoardBytes = sizeof(FTzActivity::PlayerScoreBoard);
// The entries another activity's board message carries.
constexpr INT OtherBoardBytes = 10 * sizeof(FPlayerScoreEntry);
// The table's capacity, which follows the array's declaration; BoatRaceCount is the number in use.
constexpr INT BoatCount = sizeof(FTzActivity::BoatRace) / sizeof(FBoatRaceEntry);
} // namespace

bool ZkRcvActivityScoreBoard(FZkGameMgr&, FPacketReader& In)
{
    const WORD ID = In.Word();
    FTzActivity& Act = Activity();
    // Ok is tested first so that an id that could not be read is never compared. The result
    // decides how many bytes are expected next.
    const bool bCurrent = In.Ok() && Act.getActivityID() == ID;
    BYTE Board[BoardBytes];
    const INT Bytes = bCurrent ? BoardBytes : OtherBoardBytes;
    // Read into a local buffer first, so a short message leaves the shown board as it was.
    In.Bytes(Board, sizeof(Board), Bytes);
    if (!In.Ok())
        return false;
    // Copies just the bytes read, since the rest of Board is uninitialised when only 10 entries
    // came.
    std::memcpy(Act.PlayerScoreBoard, Board, Bytes);
    if (bCurrent)
        Act.refreshScore(1);
    else if (ID == BlastRun || ID == Getaway || Act.isInPvP())
        Refresh(ScorePageOf(ID), 0);
    return true;
}

bool ZkRcvActivityGroupBoard(FZkGameMgr&, FPacketReader& In)
{
    const WORD ID = In.Word();
    BYTE Board[BoardBytes];
    In.Bytes(Board, sizeof(Board), BoardBytes);
    if (!In.Ok())
        return false;
    FTzActivity& Act = Activity();
    // Unlike the player board, a group board of another activity is read and then dropped.
    if (Act.getActivityID() != ID)
        return true;
    std::memcpy(Act.GroupScoreBoard, Board, BoardBytes);
    Act.refreshScore(2);
    return true;
}

bool ZkRcvActivityMyScore(FZkGameMgr&, FPacketReader& In)
{
    const WORD Score = In.Word();
    if (!In.Ok())
        return false;
    FTzActivity& Act = Activity();
    Act.setMyScore(Score);
    Act.refreshScore(3);
    // The message names no activity, so the scene number picks the page: scene 1020 refreshes the
    // getaway's, an unlisted scene the general one.
    Refresh(ScorePageOf(ZkGame::SceneNo()), 0);
    return true;
}

bool ZkActivity::ReadTeamScores(FPacketReader& In)
{
    // Both words are read before either is stored, so the pair never mixes an old and a new score.
    const WORD Team1 = In.Word();
    const WORD Team2 = In.Word();
    if (!In.Ok())
        return false;
    FTzActivity& Act = Activity();
    Act.TeamScores[0] = Team1;
    Act.TeamScores[1] = Team2;
    return true;
}

bool ZkRcvActivityTeamScores(FZkGameMgr&, FPacketReader& In)
{
    if (!ReadTeamScores(In))
        return false;
    Refresh(TEXT("ZKGUI.JQ_Pumpkin"), 0);
    Refresh(ActivityPage, 0);
    return true;
}

// A known boat takes the new values; a new one joins while there is room.
bool ZkRcvActivityBoatRace(FZkGameMgr&, FPacketReader& In)
{
    FBoatRaceEntry Boat;
    Boat.Key = In.Dword();
    Boat.Value1 = In.Word();
    Boat.Value2 = In.Word();
    if (!In.Ok())
        return false;
    FTzActivity& Act = Activity();
    FBoatRaceEntry* Found = nullptr;
    for (FBoatRaceEntry& Entry : Act.BoatRace)
        if (Entry.Key == Boat.Key)
        {
            Found = &Entry;
            break;
        }
    // A known key keeps its place and only its two values change. A new key goes to index
    // BoatRaceCount, which then grows by one; at BoatCount it is dropped, yet the page is still
    // refreshed.
    if (Found)
    {
        Found->Value1 = Boat.Value1;
        Found->Value2 = Boat.Value2;
    }
    else if (Act.BoatRaceCount < BoatCount)
        Act.BoatRace[Act.BoatRaceCount++] = Boat;
    Refresh(TEXT("ZKGUI.JQ_BoatRich"), 0);
    return true;
}
