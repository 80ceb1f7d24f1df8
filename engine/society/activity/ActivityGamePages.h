// The codes the activity games refresh their pages with. The page reads
// what changed from the code; a base is added to the byte the message
// carries (a hole, a bottle, a score), which the page shows.
#pragma once

#include "CoreTypes.h"

// "ZKGUI.XQ_Shoot".
namespace ShootPageCode
{
constexpr INT Board = 1;
constexpr INT HitBase = 100;     // + the hit's byte
constexpr INT TargetsBase = 200; // + the new targets' byte
constexpr INT OddTargets = 301;
constexpr INT EvenTargets = 302;
// The game timer's effect starts and ends.
constexpr INT TimerStarts = 501;
constexpr INT TimerEnds = 502;
} // namespace ShootPageCode

// "ZKGUI.XQ_ShootB".
namespace BottlePageCode
{
constexpr INT Board = 1;
constexpr INT FirstKindHitBase = 100; // + the bottle
constexpr INT FirstAutoHit = 101;     // + the bottle's index from 0
constexpr INT OtherKindHitBase = 200; // + the bottle
constexpr INT OddBottles = 301;
constexpr INT EvenBottles = 302;
constexpr INT Counter = 401;
constexpr INT Reshuffled = 703;
constexpr INT NewBottles = 704;
constexpr INT Stopped = 705;
constexpr INT DigitBase = 800; // + 10 × the digit's place + the digit
constexpr INT DigitPlace = 10;
// The score shown beside a hit, when below ScoreShownBelow.
constexpr INT FirstKindScoreBase = 1000;
constexpr INT OtherKindScoreBase = 2000;
constexpr WORD ScoreShownBelow = 1000;
// The effects: the game timer's starts, the bonus ends, the code effect
// starts.
constexpr INT TimerStarts = 701;
constexpr INT BonusEnds = 2;
constexpr INT CodeEffect = 702;
} // namespace BottlePageCode

// "ZKGUI.XQ_Bite".
namespace BitePageCode
{
constexpr INT Board = 1;
constexpr INT HoleBase = 100;     // + the hole bitten
constexpr INT ValueBase = 200;    // + the value, when below ValueShownBelow
constexpr INT HoleCodeBase = 300; // + the message's byte
constexpr INT LifeLost = 401;
constexpr INT BonusBite = 501;
constexpr INT LifeLostTimer = 601;
constexpr BYTE ValueShownBelow = 100;
} // namespace BitePageCode

// "ZKGUI.XQ_Flip".
namespace FlipPageCode
{
constexpr INT Board = 1;
constexpr INT Spares = 501; // the hint and the end of a turned or shown pair
constexpr INT LivesLeft = 601;
constexpr INT Score = 701;
constexpr INT CardsSwapped = 801;
} // namespace FlipPageCode

// "ZKGUI.JQ_Activity_Blocky".
namespace BlockyPageCode
{
constexpr INT Board = 1;
constexpr INT EndBase = 700; // + the action that ended the board
constexpr INT Selected = 702;
constexpr INT Byte3 = 703;
constexpr INT CellValue = 704;
constexpr INT Byte4 = 705;
constexpr INT NewBoard = 710;
constexpr INT Clearing = 711;
constexpr INT TimerStarts = 702; // the game timer's effect starts
} // namespace BlockyPageCode

// "ZKGUI.XQ_Same".
namespace SamePageCode
{
constexpr INT Board = 1;
constexpr INT Restored = 11;
constexpr INT GridCleared = 15;
constexpr INT Counter = 501;
constexpr INT ScoreBase = 1000; // + the clearing's score
} // namespace SamePageCode

// "ZKGUI.VORN_RotateGame".
namespace RotatePageCode
{
constexpr INT TurnEnds = 1;
constexpr INT Refreshed = 2;
constexpr INT Dealt = 3;
constexpr INT RefreshTimer = 4;
} // namespace RotatePageCode

// "ZKGUI.XQ_QAGame": a stage's question; an action's code is the action
// (the questions' actions one above it). The score boards: an entry of
// either board copied (then the board's own code), the other board.
namespace QAPageCode
{
constexpr INT Question = 1;
constexpr INT BoardEntry = 4;
constexpr INT OtherBoard = 21;
constexpr INT PlayerBoardEntry = 22;
constexpr INT GroupBoardEntry = 23;
} // namespace QAPageCode
