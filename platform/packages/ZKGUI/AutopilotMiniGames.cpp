// The autopilot's "minigames": the player joins the picture-matching game
// and plays it to the end on its page: first the block removal of the
// picture that lies far apart, chosen among the pictures the page offers;
// then pair by pair, the pair the page's search finds, picked as two clicks
// with the line that joins them, and
// the last pair with the paid hint (the game then removes it itself),
// until the board is empty; the page is closed. Then the player joins the
// question game, reads the question of the list the page loads, answers
// with the first answer's button, reads the best answer and quits. Last, the OX
// quiz box's texts and times for the first question of its file.
#include "Autopilot.h"

#include "PlayLog.h"
#include "ZK_GUIController.h"
#include "game/hooks/GUIEventRecords.h"
#include "game/hooks/MiniGamePageRecords.h"
#include "game/hooks/SocietyPageRecords.h"

namespace
{
const TCHAR* const ConnectPage = TEXT("ZKGUI.XQ_ConnectGame");
const TCHAR* const QAPage = TEXT("ZKGUI.XQ_QAGame");
constexpr INT ConnectGameID = 6, QAGameID = 3;
constexpr INT HintAid = 14;
// The picture the block removal takes.
constexpr INT BlockPicture = 4;
// The longest wait for the server's answer of a step, and for a game's end.
constexpr DOUBLE AnswerWait = 8.0;
constexpr DOUBLE EndWait = 4.0;

void Page(const FString& Text)
{
    FPlayLog::Get().Line(Text);
}

FGUINativeConnectGame Board(UZK_GUIController& GUI)
{
    FGUINativeConnectGame B;
    GUI.CallNative(TEXT("GetConnectGame"), B);
    return B;
}

void Join(UZK_GUIController& GUI, INT ID)
{
    FGUINativeActivityJoin Join;
    Join.ActivityID = ID;
    GUI.CallNative(TEXT("JoinActivity"), Join);
}

FString Cell(INT X, INT Y)
{
    return FString::Printf(TEXT("(%d,%d)"), X, Y);
}

// The page reads the board and draws its pictures; the log tells what is
// left on it.
void ShowBoard(const FGUINativeConnectGame& B)
{
    Page(FString::Printf(TEXT("picture game: stage %d, %d pictures left, %d hints, count-down bar %.1f%s"),
                         B.Level + 1, B.Pictures, B.HintCount, B.CountDownBarWidth,
                         B.bLocked ? TEXT(", locked") : TEXT("")) +
         (B.bDoubleScore ? FString::Printf(TEXT(", double score %.0fs"), B.DoubleScoreSeconds) : FString()));
}

// A pick of two cells: the line the page draws between them.
bool Pick(UZK_GUIController& GUI, INT X1, INT Y1, INT X2, INT Y2)
{
    FGUINativeConnectPick Pick;
    Pick.X1 = X1;
    Pick.Y1 = Y1;
    Pick.X2 = X2;
    Pick.Y2 = Y2;
    GUI.CallNative(TEXT("PickConnectPair"), Pick);
    FString Line = Pick.Corner1X < 0 ? FString(TEXT("no line"))
                   : Pick.bStraight  ? FString(TEXT("a straight line"))
                                     : FString(TEXT("a line over ")) + Cell(Pick.Corner1X, Pick.Corner1Y) +
                                          TEXT(" and ") + Cell(Pick.Corner2X, Pick.Corner2Y);
    Page(FString(TEXT("picture game: picks ")) + Cell(X1, Y1) + TEXT(" and ") + Cell(X2, Y2) + TEXT(": ") +
         Line + FString::Printf(TEXT(" (line pictures %d and %d)"), Pick.StartMaterial, Pick.EndMaterial));
    return Pick.bSent != 0;
}

// The block removal: the pictures the page offers, and the one chosen.
bool RemoveBlock(UZK_GUIController& GUI)
{
    FGUINativeConnectBlocks Blocks;
    GUI.CallNative(TEXT("GetConnectBlocks"), Blocks);
    FString Offered;
    for (INT i = 0; i < Blocks.Count; ++i)
        Offered += FString::Printf(i ? TEXT(", %d") : TEXT(" %d"), Blocks.Pictures[i]);
    Page(FString(TEXT("picture game: the block removal offers pictures")) + Offered);
    FAutopilot::Say(FString::Printf(TEXT("picture game: removes the block of picture %d"), BlockPicture));
    FGUINativeConnectBlockChoice Choice;
    Choice.Picture = BlockPicture;
    GUI.CallNative(TEXT("ChooseConnectBlock"), Choice);
    return Choice.bSent != 0;
}

// The player's move: the pair the page's search finds first, picked; the
// last pair is left to the paid hint, which removes a pair itself.
bool NextMove(UZK_GUIController& GUI)
{
    FGUINativeConnectHint Hint;
    GUI.CallNative(TEXT("ConnectGameHint"), Hint);
    if (Hint.bStuck)
        return false;
    if (Hint.Pairs > 1)
        return Pick(GUI, Hint.X1, Hint.Y1, Hint.X2, Hint.Y2);
    FAutopilot::Say(TEXT("picture game: uses the hint"));
    FGUINativeConnectAid Aid;
    Aid.Effect = HintAid;
    GUI.CallNative(TEXT("ConnectGameAid"), Aid);
    return true;
}

FGUINativeQAGame Question(UZK_GUIController& GUI, bool bLoad)
{
    FGUINativeQAGame Q;
    Q.bLoad = bLoad ? 1 : 0;
    GUI.CallNative(TEXT("GetQAGame"), Q);
    return Q;
}

void ShowOXBox(UZK_GUIController& GUI)
{
    INT None = 0;
    GUI.CallNative(TEXT("StartOXCountDown"), None);
    FGUINativeOXQuiz OX;
    OX.Question = 0;
    GUI.CallNative(TEXT("GetOXQuiz"), OX);
    Page(FString(TEXT("OX quiz: question 1: \"")) + OX.Text + TEXT("\", ") +
         (OX.Author.IsEmpty() ? FString(TEXT("no author")) : OX.Author) +
         FString::Printf(TEXT(", kind %d \""), OX.Kind) + OX.KindTitle +
         FString::Printf(TEXT("\", %d seconds to answer, answer side %d, death kind %d"), OX.ShowSeconds,
                         OX.Answer, OX.DeathKind));
    GUI.CallNative(TEXT("CloseOXBox"), None);
}
} // namespace

void FAutopilot::BeginMiniGames()
{
    Say(TEXT("joins the picture-matching game"));
    MiniGameStage = MINI_AwaitBoard;
    MiniGamePictures = -1;
    bQAWordsLoaded = false;
    MiniGameAt = appSeconds();
    Step = STEP_MiniGames;
}

void FAutopilot::MiniGames(UZK_GUIController& GUI)
{
    const DOUBLE Now = appSeconds();
    const bool bLate = Now - MiniGameAt >= AnswerWait;
    switch (MiniGameStage)
    {
    case MINI_AwaitBoard:
    {
        if (MiniGamePictures < 0)
        {
            MiniGamePictures = 0;
            Join(GUI, ConnectGameID);
        }
        const FGUINativeConnectGame B = Board(GUI);
        if (GUI.IsPageOpen(ConnectPage) && B.bCountingDown && B.Pictures > 0)
        {
            ShowBoard(B);
            MiniGamePictures = B.Pictures;
            MiniGameStage = MINI_AwaitRemoval;
            MiniGameAt = Now;
            if (!RemoveBlock(GUI) && !NextMove(GUI))
                EndMiniGame(GUI, TEXT("picture game: no pair to pick"));
        }
        else if (bLate)
            EndMiniGame(GUI, TEXT("picture game: saw no board"));
        return;
    }
    case MINI_AwaitRemoval:
    {
        const FGUINativeConnectGame B = Board(GUI);
        if (B.Pictures < MiniGamePictures)
        {
            ShowBoard(B);
            MiniGamePictures = B.Pictures;
            if (B.bEmpty)
            {
                Page(TEXT("picture game: won, the board is empty"));
                INT None = 0;
                GUI.CallNative(TEXT("CloseConnectGame"), None);
                INT Death = 0;
                GUI.CallNative(TEXT("ResetConnectPage"), Death);
                Page(FString::Printf(TEXT("picture game: page reset, aid item cleared, death state %d"),
                                     Death));
                MiniGameStage = MINI_AwaitConnectEnd;
                MiniGameAt = Now;
                return;
            }
            if (!NextMove(GUI))
                return EndMiniGame(GUI, TEXT("picture game: no pair to pick"));
            MiniGameAt = Now;
        }
        else if (bLate)
            EndMiniGame(GUI, TEXT("picture game: saw no removal"));
        return;
    }
    case MINI_AwaitConnectEnd:
        if (Now - MiniGameAt < EndWait)
            return;
        GUI.ClosePage(ConnectPage);
        Say(TEXT("joins the question game"));
        MiniGameQuestionsBefore = GUI.QuestionsAsked;
        Join(GUI, QAGameID);
        MiniGameStage = MINI_AwaitQuestion;
        MiniGameAt = Now;
        return;
    case MINI_AwaitQuestion:
    {
        if (!GUI.IsPageOpen(QAPage) || GUI.QuestionsAsked == MiniGameQuestionsBefore)
        {
            if (bLate)
                EndMiniGame(GUI, TEXT("question game: saw no page"));
            return;
        }
        const FGUINativeQAGame Q = Question(GUI, !bQAWordsLoaded);
        bQAWordsLoaded = true;
        if (!Q.ReturnValue)
            return EndMiniGame(GUI, TEXT("question game: the list has no such question"));
        FString Answers;
        for (INT i = 0; i < 4; ++i)
        {
            Answers += FString::Printf(TEXT(" %d "), i + 1) + Q.Answers[i];
            FGUINativeActivityButton Button;
            Button.Command = i + 1;
            Button.Icon = TEXT("p100");
            Button.Label = Q.Answers[i];
            GUI.CallNative(TEXT("AddActivityButton"), Button);
        }
        Page(
            FString::Printf(TEXT("question game: %d questions; question %d: \""), Q.Count, Q.QuestionNo + 1) +
            Q.Question + TEXT("\"") + Answers);
        Say(FString(TEXT("question game: answers 1 ")) + Q.Answers[0]);
        FGUINativeSocietyCall Press;
        Press.Value = 0; // the first button
        GUI.CallNative(TEXT("ActivityAttack"), Press);
        MiniGameStage = MINI_AwaitBestAnswer;
        MiniGameAt = Now;
        return;
    }
    case MINI_AwaitBestAnswer:
    {
        const FGUINativeQAGame Q = Question(GUI, false);
        if (Q.BestAnswer >= 1 && Q.BestAnswer <= 4)
        {
            Page(FString::Printf(TEXT("question game: the best answer is %d "), Q.BestAnswer) +
                 Q.Answers[Q.BestAnswer - 1]);
            // The page's quit: the game frees its list.
            Say(TEXT("question game: quits"));
            FGUINativeSocietyCall Quit;
            GUI.CallNative(TEXT("QuitActivity"), Quit);
            Page(FString::Printf(TEXT("question game: %d questions held after the quit"),
                                 Question(GUI, false).Count));
            MiniGameStage = MINI_AwaitQAEnd;
            MiniGameAt = Now;
            return;
        }
        if (bLate)
            EndMiniGame(GUI, TEXT("question game: saw no best answer"));
        return;
    }
    case MINI_AwaitQAEnd:
        // The server ends the game a little after its answer.
        if (Now - MiniGameAt < EndWait)
            return;
        ShowOXBox(GUI);
        return EndMiniGame(GUI, TEXT("leaves the mini games"));
    }
}

void FAutopilot::EndMiniGame(UZK_GUIController& GUI, const TCHAR* Why)
{
    Say(Why);
    GUI.ClosePage(ConnectPage);
    GUI.ClosePage(QAPage);
    MiniGamePictures = -1;
    NextGroup();
}
