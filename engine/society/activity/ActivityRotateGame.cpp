// The rotation game (activity 201): a picture cut into n x n square tiles
// that the player turns back into place.
#include "society/activity/ActivityGames.h"
#include "society/activity/ActivityGamePages.h"

#include "combat/CI_ZkEffectMgr.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "society/activity/FTzActivity.h"

#include <cstring>

using namespace ActivityGames;

namespace
{
// Keeps the state of a tile-turning puzzle on FTzActivity and tells the puzzle's page when to
// redraw. RotateGame near the end hands the start, stage, action and tick handlers to the shared
// game code, and the action table routes each incoming action to a small handler that writes the
// Rotate fields. RotateStage loads the play time, Deal fills the tiles and sets RotateEnd to
// Playing, and RotateTick counts the play time down while that state lasts. A score action ends
// the round.
enum : BYTE
{
    Pictures = 11,
    // The tiles hold 4 x 4.
    MaxSide = 4,
};
constexpr FLOAT PlaySeconds = 60.f;
constexpr FLOAT TurnSeconds = 0.5f;
constexpr FLOAT RefreshSeconds = 2.f;

void RotateStart(FTzActivity& Act)
{
    Act.RotateGameInit();
}

void RotateStage(FTzActivity& Act, const FPayload&, BYTE StageNo)
{
    Act.RotatePlayTimer = PlaySeconds;
    StagePicture(Act, StageNo);
    Act.PlayStageSound();
}

// A deal: the picture and its tiles; more than the tiles hold is refused.
void Deal(FTzActivity& Act, const FPayload& In)
{
    const BYTE N = In.Byte(ActionData + 1);
    // The action table asks for two bytes, the picture and the size, so the tile bytes are checked
    // here before the copy. A size of 3 needs 9 more bytes; a size of 5 is refused, as its 25
    // tiles would not fit.
    if (N > MaxSide || !In.Has(ActionData + 2, N * N))
    {
        Dropped(In);
        return;
    }
    // Wraps the picture byte into 1 to 11: 0 gives 1, 10 gives 11 and 11 gives 1 again.
    Act.RotatePicture = static_cast<BYTE>(In.Byte(ActionData) % Pictures + 1);
    Act.RotateSize = N;
    // A 3 x 3 deal after a 4 x 4 one writes 9 tiles; clearing first keeps the old ones out of the
    // rest.
    std::memset(Act.RotateTiles, 0, sizeof(Act.RotateTiles));
    In.Copy(ActionData + 2, Act.RotateTiles, N * N);
    std::memcpy(Act.RotateDealt, Act.RotateTiles, sizeof(Act.RotateDealt));
    Refresh(RotateGame, RotatePageCode::Dealt);
    Act.RotateEnd = RotateEnds::Playing;
}

void ShowScore(WORD Score)
{
    CI_ZkEffectMgr* Effects = ZkGame::Effects();
    if (!Effects || !ZkUi::Present())
        return;
    Effects->AddActValueEffect(Score, ZkUi::ScreenWidth() / 2.f, ZkUi::ScreenHeight() / 2.f, 1.f);
}

void RotateDeal(FTzActivity& Act, const FPayload& In, WORD)
{
    Deal(Act, In);
}

void RotateTurn(FTzActivity& Act, const FPayload& In, WORD)
{
    // Any other value leaves a running turn as it is. RotateTick drops the flag again after half a
    // second.
    if (In.Byte(ActionData) == 1)
    {
        Act.RotateTurnTimer = TurnSeconds;
        Act.bRotateTurn = 1;
    }
}

void RotateScored(FTzActivity& Act, const FPayload& In, WORD)
{
    if (const WORD Score = In.Word(ActionData))
    {
        ShowScore(Score);
        Act.RotateScore = static_cast<WORD>(Act.RotateScore + Score);
        // 999 still counts as a low score, 1000 ends the round normally. A score of 0 adds nothing
        // and shows no effect.
        Act.RotateEnd = Score < 1000 ? RotateEnds::LowScore : RotateEnds::Ended;
    }
    else
        Act.RotateEnd = RotateEnds::LowScore;
}

void RotatePageRefresh(FTzActivity& Act, const FPayload& In, WORD)
{
    if (In.Byte(ActionData) == 1)
    {
        Refresh(RotateGame, RotatePageCode::Refreshed);
        Act.RotateRefreshTimer = RefreshSeconds;
    }
    else
        Act.RotateRefreshTimer = 0.f;
}

const FActionRow RotateActionRows[] = {
    {RotateActions::Deal, 2, RotateDeal},
    {RotateActions::Turn, 1, RotateTurn},
    {RotateActions::Score, 2, RotateScored},
    {RotateActions::PageRefresh, 1, RotatePageRefresh},
};

INT RotateActionBytes(WORD Action)
{
    return BytesOf(RotateActionRows, Action);
}

void RotateAction(FTzActivity& Act, const FPayload& In, WORD Action)
{
    ReadAction(RotateActionRows, Act, In, Action);
}

void RotateTick(FTzActivity& Act, FLOAT DeltaSeconds)
{
    // The play time stands still once a score has changed RotateEnd.
    if (Act.RotateEnd == RotateEnds::Playing)
        Lower(Act.RotatePlayTimer, DeltaSeconds);
    if (Lower(Act.RotateRefreshTimer, DeltaSeconds))
        Refresh(RotateGame, RotatePageCode::RefreshTimer);
    if (Act.RotateTurnTimer > 0.f)
    {
        Act.RotateTurnTimer -= DeltaSeconds;
        if (Act.RotateTurnTimer <= 0.f)
        {
            // Set to exactly 0 so that the outer test fails on the next tick and the page hears of
            // the turn's end once.
            Act.RotateTurnTimer = 0.f;
            Act.bRotateTurn = 0;
            Refresh(RotateGame, RotatePageCode::TurnEnds);
        }
    }
}
} // namespace

const FGame ActivityGames::RotateGame = {FTzActivity::ACT_Rotate,
                                         TEXT("ZKGUI.VORN_RotateGame"),
                                         0,
                                         RotateActionBytes,
                                         RotateStart,
                                         RotateStage,
                                         RotateAction,
                                         RotateTick};

void FTzActivity::RotateGameInit()
{
    guard(FTzActivity::RotateGameInit);
    // RotatePlayTimer is not reset here; RotateStage loads it.
    RotatePicture = RotateSize = 0;
    std::memset(RotateTiles, 0, sizeof(RotateTiles));
    std::memset(RotateDealt, 0, sizeof(RotateDealt));
    bRotateTurn = RotateSpare = 0;
    RotateScore = 0;
    RotateRefreshTimer = RotateTurnTimer = 0.f;
    RotateEnd = RotateEnds::Playing;
    unguard;
}
