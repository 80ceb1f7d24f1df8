// Parameter records of the mini games' page natives (MiniGamePageNatives.cpp):
// the picture-matching board, the question game and the OX quiz box.
#pragma once

#include "Core.h"

// GetConnectGame: the picture-matching page's values; Pictures counts the
// cells that still hold a picture, Board their picture IDs row by row (16
// by 12, 0 an empty cell).
struct FGUINativeConnectGame
{
    INT Level = 0;
    UBOOL bCountingDown = 0;
    FLOAT CountDownBarWidth = 0.f;
    INT HintCount = 0;
    INT DoublePointCount = 0;
    INT DeleteBlockCount = 0;
    UBOOL bLocked = 0;
    UBOOL bEmpty = 0;
    INT Pictures = 0;
    BYTE Board[192] = {};
    // The double score's window: on, and its seconds left.
    UBOOL bDoubleScore = 0;
    FLOAT DoubleScoreSeconds = 0.f;
};

// ConnectGameHint: the hint's pair search; bStuck when no pair is left,
// otherwise the first pair found (its two cells).
struct FGUINativeConnectHint
{
    UBOOL bStuck = 0;
    INT Pairs = 0;
    INT X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

// PickConnectPair: the two cells the player picked. bStraight: the line
// test of one row or column between them; the joining line (its two
// corners, -1 without a line) and the picture of each end's line code;
// bSent when the pair went to the server for removal.
struct FGUINativeConnectPick
{
    INT X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    UBOOL bStraight = 0;
    INT Corner1X = -1, Corner1Y = -1, Corner2X = -1, Corner2Y = -1;
    INT StartMaterial = -1, EndMaterial = -1;
    UBOOL bSent = 0;
};

// ConnectGameAid: a paid aid of the page (its special effect; 14 the hint
// that removes a pair) with its arguments.
struct FGUINativeConnectAid
{
    INT Effect = 0;
    INT A = 0, B = 0, C = 0, D = 0;
};

// ConnectGameCountDown: the page's count-down of the game's 600 seconds,
// kept by the game: bStart sets it full (the page's first board), otherwise
// Elapsed seconds go off it while the board counts down and is not locked.
// The seconds left and the bar's width come back.
struct FGUINativeConnectCountDown
{
    UBOOL bStart = 0;
    FLOAT Elapsed = 0.f;
    FLOAT SecondsLeft = 0.f;
    FLOAT BarWidth = 0.f;
};

// GetConnectBlocks: the pictures on the board, each once in board order (at
// most 20), that the block removal aid offers. ChooseConnectBlock: Picture
// one of them; the aid is asked for it (bSent), and the server's yes
// removes every cell of that picture.
struct FGUINativeConnectBlocks
{
    INT Count = 0;
    BYTE Pictures[20] = {};
};

struct FGUINativeConnectBlockChoice
{
    INT Picture = 0;
    UBOOL bSent = 0;
};

// GetQAGame: LoadQAWords first when bLoad is set; then the list's count and
// the current question with its answers, the narrowed pair and the best
// answer; ReturnValue false without a current question.
struct FGUINativeQAGame
{
    UBOOL bLoad = 0;
    INT Count = 0;
    INT QuestionNo = 0;
    FString Number;
    FString Question;
    FString Answers[4];
    INT Narrowed[2] = {};
    INT BestAnswer = 0;
    UBOOL ReturnValue = 0;
};

// JoinActivity: the activity joined as its join box's yes does.
struct FGUINativeActivityJoin
{
    INT ActivityID = 0;
};

// AddActivityButton: a button of the activity's bar (its command, icon and
// label), as a game page adds the ones it answers with.
struct FGUINativeActivityButton
{
    INT Command = 0;
    FString Icon;
    FString Label;
};

// GetOXQuiz: the OX box's texts and times for question Question (0-based).
struct FGUINativeOXQuiz
{
    INT Question = 0;
    FString Text;   // the category title, "|", the question
    FString Author; // empty without an author
    INT Kind = -1;
    FString KindTitle;
    FLOAT AnswerSeconds = 0.f;
    INT ShowSeconds = 0;
    INT Answer = 0;
    UBOOL bPlayDeath = 0;
    INT DeathKind = 0;
};
