// The block game (activity 91): a square board of 5, 6, 8 or 10 cells a
// side; the server clears rectangles and refills them, bombs add to the
// score, and the game timer doubles it.
#include "society/activity/ActivityGames.h"
#include "society/activity/ActivityGamePages.h"

#include "society/activity/ActivityNotices.h"
#include "society/activity/FTzActivity.h"

#include <cstring>

using namespace ActivityGames;

namespace
{
// Keeps the board, the latest clearing and its score in FTzActivity and redraws them through page
// codes. NewBoard sets BlockySize, on which CellAt and the bounds checks depend, so it has to
// arrive before a clearing or a cell value can take effect. Clearing scores the cells as they
// stand, stores the new values in BlockyClearing and starts a timer; BlockyTick writes them to the
// board when it runs out. Both go through Walk, so a value lands in the cell it was read for.
enum : BYTE
{
    Bombs = 4,
    Filled = 1,
};
constexpr FLOAT ClearSeconds = 0.75f;
// The fixed part of a clearing takes 7 bytes: a word, four coordinates and the count. The new
// values follow it.
constexpr INT ClearingAt = ActionData + 7;

bool ValidSize(BYTE N)
{
    return N == 5 || N == 6 || N == 8 || N == 10;
}

// A board position (1 to N x N, x running fastest).
FBlockyCell& CellAt(FTzActivity& Act, INT Position)
{
    // With N = 6, position 8 gives x index 7 % 6 = 1 and y index 7 / 6 = 1. N must not be 0 here;
    // NewBoard stores the size first and calls this only for a valid one.
    const INT N = Act.BlockySize;
    return Act.BlockyBoard[(Position - 1) % N][(Position - 1) / N];
}

// Reads the rectangle from Act, so Clearing has to store its own there before asking. A zeroed
// clearing or a BlockySize of 0 fails, which keeps BlockyTick off the board after ClearBoard. The
// order of the corners is not tested; Walk visits no cell if X1 exceeds X2 or Y1 exceeds Y2.
bool ValidRectangle(const FTzActivity& Act)
{
    const FBlockyClearing& C = Act.BlockyClearing;
    auto On = [&](BYTE V) { return V >= 1 && V <= Act.BlockySize; };
    return On(C.X1) && On(C.Y1) && On(C.X2) && On(C.Y2);
}

// The clearing's walk: rows Y1 to Y2, in each x from X1 to X2, stopping
// after the row in which the clearing's count of values was reached. Each
// cell is handed to Visit with the index of its value.
template <class F> void Walk(const FBlockyClearing& C, F Visit)
{
    INT Read = 0;
    for (INT Y = C.Y1; Y <= C.Y2; ++Y)
    {
        for (INT X = C.X1; X <= C.X2; ++X)
            Visit(X - 1, Y - 1, Read++);
        // Checked between rows only. For X 2 to 4, Y 1 to 3 and a count of 5, Read is 3 after the
        // first row and 6 after the second, so six cells are visited. A count of 0 still visits
        // the first row.
        if (Read >= C.CellCount)
            break;
    }
}

void ClearBoard(FTzActivity& Act)
{
    std::memset(Act.BlockyBoard, 0, sizeof(Act.BlockyBoard));
    std::memset(&Act.BlockyClearing, 0, sizeof(Act.BlockyClearing));
    Act.BlockyAction3 = Act.BlockyAction4 = 0;
}

// The score of a clearing: its plain cells, and the bombs' squares.
WORD ClearingScore(INT Plain, INT BombsHit)
{
    // The rate holds for all plain cells at once: 4 give 20, 5 give 30. Six plain cells and two
    // bombs give 6 * 6 + 2 * 2 * 10 = 76. A bomb count above 4 adds nothing.
    const INT Rate = Plain <= 4 ? 5 : Plain <= 8 ? 6 : Plain <= 15 ? 7 : 8;
    const INT Bonus = BombsHit >= 1 && BombsHit <= Bombs ? BombsHit * BombsHit * 10 : 0;
    return static_cast<WORD>(Rate * Plain + Bonus);
}

void BlockyStage(FTzActivity& Act, const FPayload&, BYTE StageNo)
{
    ClearBoard(Act);
    Act.BlockySize = 0;
    Act.BlockyClearCount = Act.BlockyScore = 0;
    Act.SelectedTarget = 0;
    Act.GameTimer = Act.SameClearTimer = Act.SameFallTimer = 0.f;
    StagePicture(Act, StageNo);
    PlaySound(TEXT("40z"));
    Refresh(BlockyGame, BlockyPageCode::Board);
}

// A new board: its size, its values and four bomb positions.
void NewBoard(FTzActivity& Act, const FPayload& In, WORD)
{
    const BYTE N = In.Byte(ActionData);
    // An unsupported size is taken as a board without values: no more bytes are needed, BlockySize
    // becomes 0 and both loops do nothing. Size 5 needs 25 values and 4 bomb positions after the
    // size byte.
    const INT Values = ValidSize(N) ? N * N : 0;
    if (!In.Has(ActionData + 1, Values + (Values ? Bombs : 0)))
    {
        Dropped(In);
        return;
    }
    Act.BlockySize = Values ? N : 0;
    // The size byte sits at ActionData, so a 1-based position is also the offset of its value.
    for (INT Position = 1; Position <= Values; ++Position)
        CellAt(Act, Position).Value = In.Byte(ActionData + Position);
    for (INT i = 0; Values && i < Bombs; ++i)
        if (const BYTE Position = In.Byte(ActionData + 1 + Values + i); Position >= 1 && Position <= Values)
            CellAt(Act, Position).bBomb = 1;
    Refresh(BlockyGame, BlockyPageCode::NewBoard);
    Act.SameClearTimer = Act.SameFallTimer = 0.f;
}

// The values a clearing's walk reads.
INT WalkLength(const FBlockyClearing& C)
{
    INT Read = 0;
    Walk(C, [&](INT, INT, INT) { ++Read; });
    return Read;
}

void Clearing(FTzActivity& Act, const FPayload& In, WORD)
{
    FBlockyClearing C{};
    C.Unused = In.Word(ActionData);
    C.X1 = In.Byte(ActionData + 2);
    C.Y1 = In.Byte(ActionData + 3);
    C.X2 = In.Byte(ActionData + 4);
    C.Y2 = In.Byte(ActionData + 5);
    C.CellCount = In.Byte(ActionData + 6);
    // Kept because the new rectangle has to be in Act before its length can be checked; a message
    // that is too short puts the old one back.
    FBlockyClearing Saved = Act.BlockyClearing;
    Act.BlockyClearing = C;
    const bool bValid = ValidRectangle(Act);
    if (bValid && !In.Has(ClearingAt, WalkLength(C)))
    {
        Act.BlockyClearing = Saved;
        Dropped(In);
        return;
    }
    INT BombsHit = 0, Plain = 0, Kept = 0;
    if (bValid)
        Walk(C,
             [&](INT X, INT Y, INT Read)
             {
                 const FBlockyCell& Cell = Act.BlockyBoard[X][Y];
                 BombsHit += Cell.bBomb == 1;
                 // BlockyTick gives refilled cells state 1, so a cell that starts at 0 counts as
                 // plain when first cleared and as kept after that. Bombs are counted apart from
                 // either.
                 Kept += Cell.State == 1 || Cell.State == 2;
                 Plain += Cell.State == 0 || Cell.State == 3;
                 // A stride of 10, the longest side, gives each cell its own slot from 0 to 99: x
                 // index 2 and y index 3 make 23. BlockyTick reads with the same formula.
                 Act.BlockyClearing.NewValues[Y + X * 10] = In.Byte(ClearingAt + Read);
             });
    // Both totals double while GameTimer runs. An invalid rectangle leaves them at 0 but still
    // starts the clear timer; BlockyTick then refills nothing.
    const INT Rate = Act.GameTimer > 0.f ? 2 : 1;
    Act.BlockyScore = static_cast<WORD>(ClearingScore(Plain, BombsHit) * Rate);
    Act.BlockyClearCount = static_cast<WORD>(Kept * Rate);
    Refresh(BlockyGame, BlockyPageCode::Clearing);
    Act.SameClearTimer = ClearSeconds;
    Act.bBlockyRefill = 1;
}

void BlockySelected(FTzActivity& Act, const FPayload& In, WORD)
{
    Act.SelectedTarget = In.Byte(ActionData);
    Refresh(BlockyGame, BlockyPageCode::Selected);
}

void BlockySetByte3(FTzActivity& Act, const FPayload& In, WORD)
{
    Act.BlockyAction3 = In.Byte(ActionData);
    Refresh(BlockyGame, BlockyPageCode::Byte3);
}

void BlockySetByte4(FTzActivity& Act, const FPayload& In, WORD)
{
    Act.BlockyAction4 = In.Byte(ActionData);
    if (Act.bBlockyBombBusy == 1)
    {
        ActivityUi::Yellow("炸彈使用中，請稍候", 3.f);
        // Reset here, so the notice shows once for each time the flag was set.
        Act.bBlockyBombBusy = 0;
    }
    Refresh(BlockyGame, BlockyPageCode::Byte4);
}

// No more moves, or the board cleared: the page takes the action's code.
void BlockyBoardEnds(FTzActivity& Act, const FPayload&, WORD Action)
{
    ClearBoard(Act);
    // A clearing may still be waiting on SameClearTimer; without this flag the timer ends and
    // nothing is refilled.
    Act.bBlockyRefill = 0;
    if (Action == BlockyActions::NoMoreMoves)
        ActivityUi::Yellow("死局！", 2.f);
    Refresh(BlockyGame, BlockyPageCode::EndBase + Action);
}

void BlockyCellValue(FTzActivity& Act, const FPayload& In, WORD)
{
    const BYTE X = In.Byte(ActionData), Y = In.Byte(ActionData + 1);
    if (X < 1 || X > Act.BlockySize || Y < 1 || Y > Act.BlockySize)
        return;
    FBlockyCell& Cell = Act.BlockyBoard[X - 1][Y - 1];
    Cell.Value = In.Byte(ActionData + 2);
    Cell.Spare = 0;
    Refresh(BlockyGame, BlockyPageCode::CellValue);
}

// NewBoard and Clearing list only their fixed bytes, as those decide how many follow; both
// handlers check the rest themselves.
const FActionRow BlockyActionRows[] = {
    {BlockyActions::Selected, 1, BlockySelected},
    {BlockyActions::SetByte3, 1, BlockySetByte3},
    {BlockyActions::SetByte4, 1, BlockySetByte4},
    {BlockyActions::NewBoard, 1, NewBoard},
    {BlockyActions::Clearing, 7, Clearing},
    {BlockyActions::NoMoreMoves, 0, BlockyBoardEnds},
    {BlockyActions::BoardCleared, 0, BlockyBoardEnds},
    {BlockyActions::CellValue, 3, BlockyCellValue},
};

INT BlockyActionBytes(WORD Action)
{
    return BytesOf(BlockyActionRows, Action);
}

void BlockyAction(FTzActivity& Act, const FPayload& In, WORD Action)
{
    ReadAction(BlockyActionRows, Act, In, Action);
}

// Once the cleared rectangle has shown long enough it is refilled.
void BlockyTick(FTzActivity& Act, FLOAT DeltaSeconds)
{
    Lower(Act.GameTimer, DeltaSeconds);
    if (Act.SameClearTimer <= 0.f)
        return;
    Act.SameClearTimer -= DeltaSeconds;
    // The refill runs once, on the tick that takes the timer from above 0 to 0 or below.
    if (Act.SameClearTimer > 0.f)
        return;
    if (Act.bBlockyRefill && ValidRectangle(Act))
        Walk(Act.BlockyClearing,
             [&](INT X, INT Y, INT)
             {
                 FBlockyCell& Cell = Act.BlockyBoard[X][Y];
                 Cell.State = Filled;
                 Cell.bBomb = 0;
                 Cell.Value = Act.BlockyClearing.NewValues[Y + X * 10];
             });
    Act.bBlockyRefill = 0;
    Act.SameClearTimer = 0.f;
}
} // namespace

const FGame ActivityGames::BlockyGame = {FTzActivity::ACT_Blocky,
                                         TEXT("ZKGUI.JQ_Activity_Blocky"),
                                         0,
                                         BlockyActionBytes,
                                         nullptr,
                                         BlockyStage,
                                         BlockyAction,
                                         BlockyTick};
