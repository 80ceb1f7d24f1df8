// The activity games' parts of the activity manager's operations: each game
// names its page, the payload bytes its stages and actions need past the
// frame's fields, and what its start, stage, action and tick do. Only one
// game runs at a time; they share the manager's game state.
#pragma once

#include "Core.h"

#include "data/MessagePacket.h"

#include <initializer_list>

class FTzActivity;

namespace ActivityGames
{
// A stage or action message read at the fixed payload offsets of its
// fields (stage data from 3, action data from 8). The frame has checked
// that the game's fixed fields fit; a game with fields of counted length
// asks Has before it reads them.
struct FPayload
{
    const FSMessagePacket& Packet;
    // The operation that read it, for the log of a dropped message.
    const TCHAR* Operation;

    bool Has(INT At, INT Count) const { return At >= 0 && Count >= 0 && At + Count <= Packet.Length; }
    BYTE Byte(INT At) const { return Has(At, 1) ? static_cast<BYTE>(Packet.Payload[At]) : 0; }
    WORD Word(INT At) const { return static_cast<WORD>(Byte(At) | (Byte(At + 1) << 8)); }
    // Count bytes from At, zeros past the payload.
    void Copy(INT At, BYTE* Dest, INT Count) const
    {
        for (INT i = 0; i < Count; ++i)
            Dest[i] = Byte(At + i);
    }
    const BYTE* At(INT Offset) const { return reinterpret_cast<const BYTE*>(Packet.Payload + Offset); }
};

enum : INT
{
    StageData = 3,
    ActionData = 8,
};

// The stage numbers the games tell apart: the start, the first stage
// played (which shows the start picture) and the end.
enum : BYTE
{
    StartStage = 3,
    FirstPlayingStage = 4,
    EndStage = 99,
};

// The bytes an action needs past the frame's fields.
struct FNeed
{
    WORD Action;
    INT Bytes;
};
inline INT NeedOf(WORD Action, std::initializer_list<FNeed> Needs)
{
    for (const FNeed& Need : Needs)
        if (Need.Action == Action)
            return Need.Bytes;
    return 0;
}

// One row of a game's action table: the action, the bytes it needs past
// the frame's fields, and what it does (null: it only needs its bytes).
// An action without a row needs nothing and does nothing.
struct FActionRow
{
    WORD Action;
    INT Bytes;
    void (*Read)(FTzActivity& Act, const FPayload& In, WORD Action);
};
template <size_t N> const FActionRow* RowOf(const FActionRow (&Rows)[N], WORD Action)
{
    for (const FActionRow& Row : Rows)
        if (Row.Action == Action)
            return &Row;
    return nullptr;
}
template <size_t N> INT BytesOf(const FActionRow (&Rows)[N], WORD Action)
{
    const FActionRow* Row = RowOf(Rows, Action);
    return Row ? Row->Bytes : 0;
}
template <size_t N>
void ReadAction(const FActionRow (&Rows)[N], FTzActivity& Act, const FPayload& In, WORD Action)
{
    if (const FActionRow* Row = RowOf(Rows, Action); Row && Row->Read)
        Row->Read(Act, In, Action);
}

struct FGame
{
    WORD ID;
    const TCHAR* Page;
    // Bytes a playing stage needs past the frame's fields.
    INT StageBytes;
    INT (*ActionBytes)(WORD Action);
    // Each may be null.
    void (*Start)(FTzActivity& Act);
    void (*Stage)(FTzActivity& Act, const FPayload& In, BYTE StageNo);
    void (*Action)(FTzActivity& Act, const FPayload& In, WORD Action);
    void (*Tick)(FTzActivity& Act, FLOAT DeltaSeconds);
};

extern const FGame QAGame, ConGame, ShootGame, BottleGame, BiteGame, FlipGame, PuzzleGame, SameGame,
    BlockyGame, RotateGame;
// The OX quiz, under both its activity IDs.
extern const FGame OXQuiz, OXQuiz191;

// The game of an activity, or null.
const FGame* Find(WORD ActivityID);

// The shared steps of the games.
void Refresh(const FGame& Game, INT Code);
// Stage 4 shows the start picture, later stages the picture of the highest
// stage.
void StagePicture(const FTzActivity& Act, BYTE StageNo);
// "NewSound.<Name>" at no actor.
void PlaySound(const TCHAR* Name);
// Lowers a running timer, stopping at 0; true while it ran.
bool Lower(FLOAT& Timer, FLOAT DeltaSeconds);
// The counters of the bite, card-flip and same-block games, kept in the
// first bottle-look bytes.
enum : INT
{
    Lives = 0,
    Combo = 1,
    Spare1 = 2,
    Spare2 = 3,
    AfterSpares = 4,
};
// The effect timers: the bonus timer, effects 3 to 6, the bottle game's
// notices 1 to 4.
enum : INT
{
    BonusTimer = 0,
    Effect3Timer = 1,
    Notice1Timer = 5,
    Notice2Timer = 6,
    Notice3Timer = 7,
    Notice4Timer = 8,
};
// A message too short for its counted fields: logged and left.
void Dropped(const FPayload& In);

// The action codes of the games' action messages, by game; each is named
// for what the game does with it.
namespace ShootActions
{
enum : WORD
{
    Hit = 2,        // the page shows the hit's code (100 + the byte)
    NewTargets = 3, // new targets, and the page shows 200 + the byte
};
// The stage's byte that asks for the odd targets (other: the even).
enum : BYTE
{
    OddTargets = 1,
};
} // namespace ShootActions
namespace BottleActions
{
enum : WORD
{
    Selected = 3,
    Parity = 4,      // which bottles to break: 1 odd, other even
    AutoCleared = 7, // new bottles after an automatic clearing, with scores
    NewBottles = 8,  // new bottles, with notices 2 and 4
    Reshuffled = 9,  // new bottles, with notice 3
    BottleValue = 10,
    BottleScored = 11,
    TimeUsed = 12, // the seconds played: the play timer is what remains
    Stopped = 13,
    Digits = 14, // three digits of the page's counter
};
// The stage's and Parity's byte that asks for the odd bottles (other: the
// even), and the first kind of a scored hit.
enum : BYTE
{
    OddBottles = 1,
    FirstKindHit = 1,
};
} // namespace BottleActions
namespace BiteActions
{
enum : WORD
{
    Bitten = 2,    // a hole was hit: its mole goes, and its value shows
    HoleCode = 3,  // the page shows 300 + the byte
    BonusBite = 4, // a hole was hit, with the bonus code
    LifeLost = 5,  // a miss: a life less, and the other holes missed
    NewHoles = 6,  // the holes anew, with the one just bitten
};
}
namespace FlipActions
{
enum : WORD
{
    CardsSwapped = 2, // "將底牌全部調換"
    PairsShown = 3,
    HintAdded = 4, // "增加提示1次"
    Score = 5,
    PairTurned = 6,
    LivesLeft = 7,
};
// The kinds of a turned pair.
enum : BYTE
{
    PairMatched = 1,
    PairMissed = 2,
    PairShown = 3,
};
} // namespace FlipActions
namespace SameActions
{
enum : WORD
{
    NewGrid = 10,
    Restored = 11, // the panda makes the game playable again
    Cleared = 12,
    Counter = 13, // a counter set, by the kind below
    NoMoreMoves = 14,
    GridCleared = 15,
};
// The kinds of a Counter action.
enum : BYTE
{
    CounterSelected = 2,
    CounterLives = 3,
};
} // namespace SameActions
namespace BlockyActions
{
enum : WORD
{
    Selected = 2,
    SetByte3 = 3, // sets the byte the page reads (BlockyAction3)
    SetByte4 = 4, // sets the other (BlockyAction4) and ends a busy bomb
    NewBoard = 10,
    Clearing = 11,
    NoMoreMoves = 14,
    BoardCleared = 15, // the clearing of NoMoreMoves without its notice
    CellValue = 16,
};
}
namespace RotateActions
{
enum : WORD
{
    Deal = 10,
    Turn = 11,
    Score = 12,
    PageRefresh = 13, // 1: redraw now and again after a while; other: stop
};
}
// The rotation game's end flag (the manager's RotateEnd): playing, ended,
// or ended with a score below 1,000.
namespace RotateEnds
{
enum : BYTE
{
    Playing = 0,
    Ended = 1,
    LowScore = 2,
};
}
} // namespace ActivityGames
