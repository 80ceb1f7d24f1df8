// The same-block game (activity 81): a 10 x 10 grid of coloured blocks;
// the page marks a group of one colour, the server clears it, the rest
// falls and the empty lines close up.
#include "society/activity/ActivityGames.h"
#include "society/activity/ActivityGamePages.h"

#include "society/activity/ActivityNotices.h"
#include "society/activity/FTzActivity.h"

#include <cstring>

using namespace ActivityGames;

namespace
{
// Holds the 10 x 10 block grid, the marks of the chosen group and the timers of the falling and
// clearing. findSameBlock marks a group by a recursive search; the Cleared action then empties the
// positions the server names, and cancelSameBlock lets the blocks drop and closes the gaps. Marks
// and grid belong together: Cleared reads the marks to see what will fall, so it drops them last.
// The game's counters sit in BottleLooks, an array the bottle game also uses, so a stage start
// resets the ones it needs. SameTick runs the timers, and SameGame hands the handlers to the
// shared game code.
enum : BYTE
{
    Side = 10,
    Cells = Side * Side,
    // A block that stops a group, and a bomb.
    Stopper = 98,
    Bomb = 99,
    // Searched from a bomb next to the group.
    FromBomb = 5,
};
constexpr FLOAT FallSeconds = 0.25f;
constexpr FLOAT DeadSeconds = 0.75f;

// Whether the running search met a bomb.
bool GBombMet = false;

INT CellOf(INT X, INT Y)
{
    // The ten cells of one x lie next to each other in memory, so x 3, y 4 is cell 34.
    // cancelSameBlock moves whole lines with memcpy and depends on this order.
    return X * Side + Y;
}

BYTE Colour(BYTE Value)
{
    // Values 3 and 13 share colour 3, so they join one group although their cells react
    // differently to a clear.
    return static_cast<BYTE>(Value % 10);
}

// A message position (1 to 100, rows of x) as a cell number.
INT CellAtPosition(INT Position)
{
    // Positions run along x first, cells along y first. Position 2 is x 1, y 0 and so cell 10;
    // position 12 is x 1, y 1 and so cell 11.
    return CellOf((Position - 1) % Side, (Position - 1) / Side);
}

void ClearMarks(FTzActivity& Act)
{
    std::memset(Act.SameMarks, 0, sizeof(Act.SameMarks));
    Act.SameMarkCount = 0;
}

void ClearGrid(FTzActivity& Act)
{
    std::memset(Act.SameGrid, 0, sizeof(Act.SameGrid));
}

void Mark(FTzActivity& Act, INT Cell)
{
    // Callers test the mark first; marking a cell twice would make the count too high.
    Act.SameMarks[Cell] = 1;
    ++Act.SameMarkCount;
}

bool Empty(const FTzActivity& Act, INT X, INT Y)
{
    return Act.SameGrid[CellOf(X, Y)].Value == 0;
}

// Whether a marked empty cell of line X lies above a block, so that the
// block will fall.
bool WillFall(const FTzActivity& Act, INT X)
{
    for (INT Y = Side - 1; Y >= 0; --Y)
    {
        // A cell counts when it is both marked and empty. A block of 11 to 14 that a clear has
        // turned into 1 to 4 keeps its mark but leaves no hole.
        if (!Act.SameMarks[CellOf(X, Y)] || !Empty(Act, X, Y))
            continue;
        for (INT Above = Y - 1; Above >= 0; --Above)
            if (!Empty(Act, X, Above))
                return true;
    }
    return false;
}

void SameStart(FTzActivity& Act)
{
    ClearGrid(Act);
    ClearMarks(Act);
}

void SameStage(FTzActivity& Act, const FPayload&, BYTE StageNo)
{
    ClearGrid(Act);
    ClearMarks(Act);
    Act.GameTimer = 0.f;
    for (INT Counter : {INT(Combo), INT(Spare1), INT(Spare2), INT(AfterSpares)})
        Act.BottleLooks[Counter] = 0;
    // A clear still pending from a dead board would otherwise wipe the new stage's grid.
    Act.SameFallTimer = Act.SameClearTimer = 0.f;
    StagePicture(Act, StageNo);
    PlaySound(TEXT("40z"));
    Refresh(SameGame, SamePageCode::Board);
}

// The cleared positions: a score, a count and the positions.
void Cleared(FTzActivity& Act, const FPayload& In, WORD)
{
    const INT At = ActionData;
    const BYTE Count = In.Byte(At + 2);
    // The action table asks for the score and the count alone, so the positions are checked
    // against the count before any cell changes.
    if (!In.Has(At + 3, Count))
    {
        Dropped(In);
        return;
    }
    for (INT i = 0; i < Count; ++i)
    {
        const BYTE Position = In.Byte(At + 3 + i);
        if (Position > Cells)
            ActivityUi::Chat("PairPos Overflow");
        // Position 0 is skipped silently, one above 100 after the chat line; the other positions
        // are still handled.
        if (Position < 1 || Position > Cells)
            continue;
        BYTE& Value = Act.SameGrid[CellAtPosition(Position)].Value;
        // Blocks of 11 to 14 take two clears: 13 first becomes 3, and a second clear empties it.
        // Other values empty at once.
        Value = Value >= 11 && Value <= 14 ? static_cast<BYTE>(Value - 10) : 0;
    }
    if (const WORD Score = In.Word(At))
        Refresh(SameGame, SamePageCode::ScoreBase + Score);
    // This has to run before cancelSameBlock, which closes the holes, and before ClearMarks, as
    // WillFall needs both the holes and the marks.
    for (INT X = 0; X < Side; ++X)
        if (WillFall(Act, X))
            Act.SameFallTimer = FallSeconds;
    Act.cancelSameBlock();
    ClearMarks(Act);
    Act.BottleLooks[Combo] = 0;
}

void SameNewGrid(FTzActivity& Act, const FPayload& In, WORD)
{
    // Clears the cell timers too; the loop below writes the values alone.
    ClearGrid(Act);
    for (INT Position = 1; Position <= Cells; ++Position)
        Act.SameGrid[CellAtPosition(Position)].Value = In.Byte(ActionData + Position - 1);
    ClearMarks(Act);
    // Stops the clear that SameNoMoreMoves may have started, so the tick does not empty the grid
    // just dealt.
    Act.SameClearTimer = Act.SameFallTimer = 0.f;
}

void SameRestored(FTzActivity& Act, const FPayload&, WORD)
{
    // Acts while the lives counter is 0; with lives left the action changes nothing and shows no
    // message.
    if (Act.BottleLooks[Lives] != 0)
        return;
    Act.GameTimer = 2.f;
    ActivityUi::Chat("你使用了熊貓使爆爆樂恢復成可使用狀態");
    ActivityUi::Yellow("你使用了熊貓使爆爆樂恢復成可使用狀態", 2.f);
    Refresh(SameGame, SamePageCode::Restored);
}

void SameCounter(FTzActivity& Act, const FPayload& In, WORD)
{
    if (In.Byte(ActionData) == SameActions::CounterSelected)
        Act.SelectedTarget = In.Byte(ActionData + 1);
    else if (In.Byte(ActionData) == SameActions::CounterLives)
    {
        Act.BottleLooks[Lives] = In.Byte(ActionData + 1);
        // A new lives count also ends the running combo; a change of the selected target does not.
        Act.BottleLooks[Combo] = 0;
    }
    Refresh(SameGame, SamePageCode::Counter);
}

void SameNoMoreMoves(FTzActivity& Act, const FPayload&, WORD)
{
    ClearMarks(Act);
    Act.BottleLooks[Combo] = Act.BottleLooks[Spare1] = 0;
    Act.SameFallTimer = 0.f;
    // The dead board stays for 0.75 seconds, then SameTick empties it. A new grid that arrives
    // earlier cancels this.
    Act.SameClearTimer = DeadSeconds;
    ActivityUi::Yellow("死局！", 2.f);
}

void SameGridCleared(FTzActivity& Act, const FPayload&, WORD)
{
    ClearGrid(Act);
    ClearMarks(Act);
    Act.BottleLooks[Combo] = 0;
    Refresh(SameGame, SamePageCode::GridCleared);
}

const FActionRow SameActionRows[] = {
    {SameActions::NewGrid, Cells, SameNewGrid},
    {SameActions::Restored, 0, SameRestored},
    {SameActions::Cleared, 3, Cleared},
    {SameActions::Counter, 2, SameCounter},
    {SameActions::NoMoreMoves, 0, SameNoMoreMoves},
    {SameActions::GridCleared, 0, SameGridCleared},
};

INT SameActionBytes(WORD Action)
{
    return BytesOf(SameActionRows, Action);
}

void SameAction(FTzActivity& Act, const FPayload& In, WORD Action)
{
    ReadAction(SameActionRows, Act, In, Action);
}

void SameTick(FTzActivity& Act, FLOAT DeltaSeconds)
{
    for (FSameBlockCell& Cell : Act.SameGrid)
    {
        // Empty cells and stopped timers are passed over, so an empty cell's timer does not run.
        if (!Cell.Value || Cell.Timer == 0.f)
            continue;
        // A packed field: lowered through a copy.
        FLOAT Timer = Cell.Timer;
        Lower(Timer, DeltaSeconds);
        Cell.Timer = Timer;
    }
    Lower(Act.GameTimer, DeltaSeconds);
    Lower(Act.SameFallTimer, DeltaSeconds);
    if (Act.SameClearTimer > 0.f)
    {
        Act.SameClearTimer -= DeltaSeconds;
        if (Act.SameClearTimer <= 0.f)
        {
            // Back to exactly 0, so the grid is cleared once and not again on the next tick.
            Act.SameClearTimer = 0.f;
            ClearGrid(Act);
        }
    }
}
} // namespace

const FGame ActivityGames::SameGame = {FTzActivity::ACT_SameBlock,
                                       TEXT("ZKGUI.XQ_Same"),
                                       0,
                                       SameActionBytes,
                                       SameStart,
                                       SameStage,
                                       SameAction,
                                       SameTick};

// Marks the group around a cell and returns the number of marks. From is 0 for the caller's first
// call, 1 to 4 for the side a recursive step came in by, and 5 for a bomb. The recursive results
// are ignored, since the marks and their count are shared.
INT FTzActivity::findSameBlock(BYTE X, BYTE Y, BYTE From)
{
    guard(FTzActivity::findSameBlock);
    if (X >= Side || Y >= Side)
        return 0;
    // Only the outermost call starts afresh; a reset deeper down would lose the marks that stop
    // the recursion.
    if (From == 0)
    {
        ClearMarks(*this);
        GBombMet = false;
    }
    const INT Cell = CellOf(X, Y);
    if (SameMarks[Cell])
        return 0;
    Mark(*this, Cell);
    // A bomb is marked and counted but not searched further. Its effect comes from the flag, read
    // by the calls still open above it.
    if (From == FromBomb)
    {
        GBombMet = true;
        return 0;
    }
    const BYTE Value = SameGrid[Cell].Value;
    // A stopper is marked, but the search does not pass through it to its neighbours.
    if (Value == Stopper)
        return SameMarkCount;
    // The neighbours x - 1, x + 1, y - 1, y + 1, each with the side it is
    // entered from, so that the search does not turn back.
    struct FStep
    {
        INT DX, DY;
        BYTE Back, Enter;
    };
    // A step to x - 1 enters with 1, and there the step whose Back is 1, the one to x + 1, is
    // skipped. The two y steps pair up in the same way with 3 and 4.
    static const FStep Steps[] = {{-1, 0, 2, 1}, {1, 0, 1, 2}, {0, -1, 4, 3}, {0, 1, 3, 4}};
    for (const FStep& Step : Steps)
    {
        const INT NX = X + Step.DX, NY = Y + Step.DY;
        if (From == Step.Back || NX < 0 || NX >= Side || NY < 0 || NY >= Side)
            continue;
        if (Colour(SameGrid[CellOf(NX, NY)].Value) == Colour(Value))
            findSameBlock(static_cast<BYTE>(NX), static_cast<BYTE>(NY), Step.Enter);
    }
    // Bombs are looked for after the colour search and matched by their full value, whatever
    // colour the group has.
    for (const FStep& Step : Steps)
    {
        const INT NX = X + Step.DX, NY = Y + Step.DY;
        if (NX >= 0 && NX < Side && NY >= 0 && NY < Side && SameGrid[CellOf(NX, NY)].Value == Bomb)
            findSameBlock(static_cast<BYTE>(NX), static_cast<BYTE>(NY), FromBomb);
    }
    // A bomb beside a group of 3 also marks the 3s and 13s elsewhere on the grid. Marked cells are
    // skipped, so the count stays right when several open calls get here.
    if (GBombMet)
        for (INT Other = 0; Other < Cells; ++Other)
            if (!SameMarks[Other] && Colour(SameGrid[Other].Value) == Colour(Value))
                Mark(*this, Other);
    return SameMarkCount;
    unguard;
}

void FTzActivity::cancelSameBlock()
{
    guard(FTzActivity::cancelSameBlock);
    // Each line's blocks fall toward y = 9 in their order.
    for (INT X = 0; X < Side; ++X)
    {
        FSameBlockCell Line[Side]{};
        // Blocks are read from y = 9 upward and stored from the end of Line, so their order holds.
        // Blocks at y 2 and 5 end at 8 and 9; the zeroed rest becomes the empty top.
        INT Bottom = Side;
        for (INT Y = Side - 1; Y >= 0; --Y)
            if (SameGrid[CellOf(X, Y)].Value)
                Line[--Bottom] = SameGrid[CellOf(X, Y)];
        std::memcpy(&SameGrid[CellOf(X, 0)], Line, sizeof(Line));
    }
    // Empty lines go; the following lines close up toward x = 0.
    INT Kept = 0;
    for (INT X = 0; X < Side; ++X)
    {
        // After the fall a line with any block has one at y = 9, so this one cell tells whether
        // the line is empty.
        if (Empty(*this, X, Side - 1))
            continue;
        // Kept is never above X, so a line moves only onto one already handled. Copying a line
        // onto itself is avoided, as memcpy does not allow overlap.
        if (Kept != X)
            std::memcpy(&SameGrid[CellOf(Kept, 0)], &SameGrid[CellOf(X, 0)], sizeof(FSameBlockCell) * Side);
        ++Kept;
    }
    std::memset(&SameGrid[CellOf(Kept, 0)], 0, sizeof(FSameBlockCell) * Side * (Side - Kept));
    unguard;
}
