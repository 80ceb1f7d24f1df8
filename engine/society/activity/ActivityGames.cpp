// The activity games' table and the manager's operations that route a
// message or a frame to the running game; the question game and the
// picture-matching game keep their state in managers of their own.
#include "society/activity/ActivityGames.h"
#include "society/activity/ActivityGamePages.h"

#include "Engine.h"
#include "combat/CI_ZkEffectMgr.h"
#include "data/DropLog.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "society/activity/ActivityNotices.h"
#include "society/activity/FTzActivity.h"
#include "society/games/FXqConGameMgr.h"
#include "society/games/FXqQAGameMgr.h"

namespace ActivityGames
{
namespace
{
const FGame* const Games[] = {&QAGame,     &ConGame,  &ShootGame,  &BottleGame, &BiteGame, &FlipGame,
                              &PuzzleGame, &SameGame, &BlockyGame, &RotateGame, &OXQuiz,   &OXQuiz191};

// The question game: the question number of a stage or an action, the
// two answers taken away, the best answer, and the page's codes. The
// actions' codes: two that set the question (page codes 2 and 3), the
// narrowed pair, the best answer, and two that carry only their page code.
enum class EQAAction : WORD
{
    Question = 1,
    SecondQuestion = 2,
    NarrowedPair = 11,
    PageCode12 = 12,
    BestAnswer = 13,
    PageCode14 = 14,
};

constexpr WORD QACode(EQAAction Action)
{
    return static_cast<WORD>(Action);
}

// Each reader runs only while the question game's manager exists.
void QASetQuestion(FTzActivity&, const FPayload& In, WORD Action)
{
    ZkGame::QAGame()->SetQAGameQusNo(static_cast<WORD>(In.Word(ActionData) - 1));
    Refresh(QAGame, Action + 1);
}

void QANarrowPair(FTzActivity&, const FPayload& In, WORD Action)
{
    ZkGame::QAGame()->SetQAGame2to1(In.At(ActionData));
    Refresh(QAGame, Action);
}

void QASetBestAnswer(FTzActivity&, const FPayload& In, WORD Action)
{
    ZkGame::QAGame()->SetQAGameBestAns(In.Byte(ActionData));
    Refresh(QAGame, Action);
}

void QARefreshOnly(FTzActivity&, const FPayload&, WORD Action)
{
    Refresh(QAGame, Action);
}

const FActionRow QAActions[] = {
    {QACode(EQAAction::Question), 2, QASetQuestion},    {QACode(EQAAction::SecondQuestion), 2, QASetQuestion},
    {QACode(EQAAction::NarrowedPair), 2, QANarrowPair}, {QACode(EQAAction::BestAnswer), 1, QASetBestAnswer},
    {QACode(EQAAction::PageCode12), 0, QARefreshOnly},  {QACode(EQAAction::PageCode14), 0, QARefreshOnly},
};

INT QAActionBytes(WORD Action)
{
    return BytesOf(QAActions, Action);
}

void QAStage(FTzActivity&, const FPayload& In, BYTE StageNo)
{
    FXqQAGameMgr* Game = ZkGame::QAGame();
    if (StageNo < FirstPlayingStage || !Game)
        return;
    Game->SetQAGameQusNo(static_cast<WORD>(In.Word(StageData) - 1));
    Refresh(QAGame, QAPageCode::Question);
}

void QAAction(FTzActivity& Act, const FPayload& In, WORD Action)
{
    if (ZkGame::QAGame())
        ReadAction(QAActions, Act, In, Action);
}

// The picture-matching game reads its stage and action messages whole;
// it only reads them, though its handlers take them as they come.
void ConStage(FTzActivity&, const FPayload& In, BYTE)
{
    if (FXqConGameMgr* Game = ZkGame::ConGame())
        Game->Rcv171_6_GetMapDataFromServer(In.Packet);
}

void ConAction(FTzActivity&, const FPayload& In, WORD)
{
    if (FXqConGameMgr* Game = ZkGame::ConGame())
        Game->Rcv171_5_GetActionResult(In.Packet);
}

INT NoBytes(WORD)
{
    return 0;
}

bool Playing(BYTE StageNo)
{
    return StageNo != StartStage && StageNo != EndStage;
}
} // namespace

const FGame QAGame = {
    FTzActivity::ACT_QAGame, TEXT("ZKGUI.XQ_QAGame"), 0, QAActionBytes, nullptr, QAStage, QAAction, nullptr};
const FGame ConGame = {FTzActivity::ACT_ConnectGame,
                       TEXT("ZKGUI.XQ_ConnectGame"),
                       0,
                       NoBytes,
                       nullptr,
                       ConStage,
                       ConAction,
                       nullptr};

const FGame* Find(WORD ActivityID)
{
    for (const FGame* Game : Games)
        if (Game->ID == ActivityID)
            return Game;
    return nullptr;
}

void Refresh(const FGame& Game, INT Code)
{
    ActivityUi::Refresh(Game.Page, Code);
}

void StagePicture(const FTzActivity& Act, BYTE StageNo)
{
    CI_ZkEffectMgr* Effects = ZkGame::Effects();
    if (!Effects)
        return;
    if (StageNo == FirstPlayingStage)
        Effects->ShowActivityStart();
    else
        Effects->ShowActivityStage(Act.ActivityFlag);
}

void PlaySound(const TCHAR* Name)
{
    if (!GGameEngine || !GGameEngine->Audio)
        return;
    USound* Sound = LoadObject<USound>(nullptr, *(FString(TEXT("NewSound.")) + Name), nullptr, LOAD_NoWarn);
    if (Sound)
        GGameEngine->Audio->PlaySound(nullptr, 6, Sound, FVector(0, 0, 0), 1.f, 4096.f, 1.f, 16, 0.f);
}

bool Lower(FLOAT& Timer, FLOAT DeltaSeconds)
{
    if (Timer <= 0.f)
        return false;
    Timer -= DeltaSeconds;
    if (Timer < 0.f)
        Timer = 0.f;
    return true;
}

void Dropped(const FPayload& In)
{
    ZkRcvDropped(In.Operation, In.Packet);
}
} // namespace ActivityGames

using namespace ActivityGames;

void FTzActivity::GameStart()
{
    guard(FTzActivity::GameStart);
    const FGame* Game = Find(ActivityID);
    if (Game && Game->Start)
        Game->Start(*this);
    unguard;
}

INT FTzActivity::GameStageBytes(WORD ID, BYTE StageNo) const
{
    const FGame* Game = Find(ID);
    return Game && Playing(StageNo) ? Game->StageBytes : 0;
}

void FTzActivity::GameStage(const FSMessagePacket& Packet, BYTE StageNo)
{
    guard(FTzActivity::GameStage);
    const FGame* Game = Find(ActivityID);
    if (Game && Game->Stage)
        Game->Stage(*this, FPayload{Packet, TEXT("FTzActivity::Stage")}, StageNo);
    unguard;
}

INT FTzActivity::GameActionBytes(WORD ID, WORD Action) const
{
    const FGame* Game = Find(ID);
    return Game ? Game->ActionBytes(Action) : 0;
}

void FTzActivity::GameAction(const FSMessagePacket& Packet, FZkPlayer*, WORD Action)
{
    guard(FTzActivity::GameAction);
    const FGame* Game = Find(ActivityID);
    if (Game && Game->Action)
        Game->Action(*this, FPayload{Packet, TEXT("FTzActivity::beAttack")}, Action);
    unguard;
}

void FTzActivity::GameTick(FLOAT DeltaSeconds)
{
    guard(FTzActivity::GameTick);
    const FGame* Game = Find(ActivityID);
    if (Game && Game->Tick)
        Game->Tick(*this, DeltaSeconds);
    unguard;
}

void FTzActivity::GridGameTick(FLOAT DeltaSeconds)
{
    GameTick(DeltaSeconds);
}

void FTzActivity::PlayStageSound()
{
    PlaySound(TEXT("40z"));
}
