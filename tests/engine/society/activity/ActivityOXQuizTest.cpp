// The OX quiz: "OXClient.dat" read from its layout (scrambled Big5 fields,
// the author flag, counts cut or refused), the questions' categories and
// texts, the answer time of a question from its stage message to the reset,
// the result actions with the halves of the floor, the misses on the life
// icons, and who cheers and who falls.
#include "ActivityPlayFixture.h"

#include "CodePage.h"
#include "Engine.h"
#include "MeshInstance.h"
#include "combat/CI_ZkEffectMgr.h"
#include "events/FZkEventMgr.h"
#include "game/manager/FZkGameMgr.h"
#include "world/CI_ZKGameMapDataManager.h"

#include <climits>
#include <map>

namespace
{
// One question of the file; the author fields are written only with the
// author flag.
struct FQuestionRow
{
    std::string Text;
    std::string Server;
    std::string Author;
};

// A scrambled text field of Bytes, as the file stores it.
std::string Field(const std::string& Big5, size_t Bytes)
{
    // The field starts as zeros and is scrambled over its full width, padding included, so every
    // field keeps its fixed size. A text as long as the field fills it without leaving a
    // terminator, which the first test uses.
    std::string Out(Bytes, '\0');
    std::memcpy(&Out[0], Big5.data(), std::min(Big5.size(), Bytes));
    FZkGameMgr::DataEnDeCode(reinterpret_cast<BYTE*>(&Out[0]), static_cast<INT>(Bytes));
    return Out;
}

// "OXClient.dat": the count, the author flag, category starts 1 to 9 (those
// not given lie past every question), the ten titles, then the rows.
std::string OXFile(INT Count, INT AuthorFlag, const std::vector<WORD>& Starts,
                   const std::vector<std::string>& Titles, const std::vector<FQuestionRow>& Rows)
{
    // The count is written as given and not taken from the rows, so a test can declare more
    // questions than it supplies. The cast keeps the bit pattern of negative counts.
    std::string Out = Wire::D(static_cast<DWORD>(Count)) + Wire::D(static_cast<DWORD>(AuthorFlag));
    // There are nine starts for ten titles: the first category has no start in the file, so entry
    // 0 here is the start of category 1.
    for (size_t i = 0; i < 9; ++i)
        Out += Wire::W(i < Starts.size() ? Starts[i] : 9999);
    for (size_t i = 0; i < 10; ++i)
        Out += Field(i < Titles.size() ? Titles[i] : "", 17);
    for (const FQuestionRow& Row : Rows)
    {
        // A row takes 101 bytes without the author flag and 101 + 13 + 11 = 125 with it. The flag
        // has to equal 1 for the longer form.
        Out += Field(Row.Text, 101);
        if (AuthorFlag == 1)
            Out += Field(Row.Server, 13) + Field(Row.Author, 11);
    }
    return Out;
}

} // namespace

class ActivityOXQuiz : public ActivityPlay
{
protected:
    // The level events the quiz fired, in order, as the level keeps them.
    std::vector<std::string> LevelEvents() const
    {
        std::vector<std::string> Names;
        for (const FName& Name : Level->GetLevelInfo()->TriggeredEvents)
            Names.push_back(ZkTest::Big5(FString(*Name)));
        return Names;
    }
    // Emotion kinds as the player reports them, compared with what Emotions() returns.
    enum : BYTE
    {
        Fall = 10,
        Hail = 11,
    };

    void SetUp() override
    {
        // The file is removed before the base set-up, so that nothing built there can pick up
        // questions left behind by an earlier run.
        ManagerTables::RemoveFile("OXClient.dat");
        ActivityPlay::SetUp();
        Level->GetLevelInfo()->TriggeredEvents.Empty();
        // The quiz needs the map to tell the halves apart; without this manager a result action
        // has no effect, as a later test shows.
        Engine->MapDataManager = new CI_ZKGameMapDataManager();
        // The map starts at X 0: beyond 4,000 lies half 1.
        Fox->Pawn->Location = FVector(4001, 0, 0);
        // Exactly 4,000 still belongs to half 2. With the own player at 0, Fox is alone on half 1
        // unless a test moves someone.
        Elk->Pawn->Location = FVector(4000, 0, 0);
        Body = ConstructObject<USkeletalMesh>(USkeletalMesh::StaticClass(),
                                              CreatePackage(nullptr, TEXT("OXTest")), FName(TEXT("body")));
        // The mesh shared by the players carries sequences with these names, so that the falling
        // and cheering emotions have an animation to play.
        for (const TCHAR* Anim : {TEXT("fall"), TEXT("hail")})
        {
            FMeshAnimSeq Seq;
            Seq.Name = FName(Anim);
            Seq.NumFrames = 10;
            Body->AnimSeqs.AddItem(Seq);
        }
        for (FZkPlayer* Player : {Own, Fox, Elk})
            Player->Pawn->SetMesh(Body);
        Act->ActivityID = 61;
    }
    void TearDown() override
    {
        ActivityPlay::TearDown();
        ManagerTables::RemoveFile("OXClient.dat");
    }

    void WriteOX(const std::string& Bytes)
    {
        ZkTest::WriteFile(ManagerTables::DataPath("OXClient.dat"), Bytes);
        // The table is read when the activity object is made, so the file has to be written first.
        // The new object does not keep the quiz's ID, which is why it is set again.
        Remake();
        Act->ActivityID = 61;
    }

    // The emotion each player plays now (0: none), own, Fox, Elk; each
    // emotion is then ended as its animation would end.
    std::vector<int> Emotions()
    {
        std::vector<int> Out;
        for (FZkPlayer* Player : {Own, Fox, Elk})
        {
            // The kind is read before the animation is ended. Because of that ending a second call
            // gives zeros, and tests also call this only to drop emotions they do not want to see
            // in the next check.
            Out.push_back(Player->IsPlayingAnim() ? Player->GetPlayingEmotionKind() : 0);
            if (Player->IsPlayingAnim())
                Player->AnimEndNotify(0);
        }
        return Out;
    }

    std::string Text(const TCHAR* Got) { return ZkTest::Big5(FString(Got)); }

    USkeletalMesh* Body = nullptr;
};

TEST_F(ActivityOXQuiz, TheFileGivesQuestionsTitlesAndAuthorsUnscrambled)
{
    // Starts count questions from 1 while the getters count from 0. Question 0 is number 1, below
    // the start 2, and falls in category 0; question 1 is number 2 and opens category 1; question
    // 2 is number 3 and opens category 2.
    WriteOX(
        OXFile(3, 1, {2, 3}, {"常識", "歷史", "地理"},
               {{"天是藍的", "青龍", "阿明"}, {"水往上流", "", "阿華"}, {std::string(101, 'a'), "", ""}}));
    EXPECT_EQ(Act->OXCount, 3);
    EXPECT_EQ(Text(Act->GetOXQuestion(0)), "常識|天是藍的");
    EXPECT_EQ(Text(Act->GetOXAuthor(0)), "由 青龍伺服器 - 阿明 提供");
    EXPECT_EQ(Text(Act->GetOXQuestion(1)), "歷史|水往上流");
    // The author's name is present in this row, but an empty server name alone is enough to leave
    // the whole line empty.
    EXPECT_EQ(Text(Act->GetOXAuthor(1)), "") << "without an author server";
    EXPECT_EQ(Text(Act->GetOXQuestion(2)), "地理|" + std::string(100, 'a'))
        << "a full field stays terminated";
    EXPECT_EQ(Text(Act->GetOXTitleByKindIdx(1)), "歷史|");
    // The ten titles have the indices 0 to 9, so 10 is the first one outside.
    EXPECT_EQ(Text(Act->GetOXTitleByKindIdx(10)), "");
    EXPECT_EQ(Text(Act->GetOXQuestion(3)), "") << "past the questions";
    EXPECT_EQ(Text(Act->GetOXAuthor(-1)), "");
}

TEST_F(ActivityOXQuiz, WithoutTheAuthorFlagTheQuestionsFollowOneAnother)
{
    // The server and author given here never reach the file, since the flag is 0. A reader that
    // still skipped their 24 bytes would miss the second question.
    WriteOX(OXFile(2, 0, {}, {"常識"}, {{"一", "X", "Y"}, {"二", "X", "Y"}}));
    EXPECT_EQ(Text(Act->GetOXQuestion(0)), "常識|一");
    EXPECT_EQ(Text(Act->GetOXQuestion(1)), "常識|二");
    EXPECT_EQ(Text(Act->GetOXAuthor(0)), "");
}

TEST_F(ActivityOXQuiz, CountsOutsideTheFileAreCutOrRefused)
{
    struct Case
    {
        const char* Name;
        INT Count;
        size_t Rows;
        INT Loaded;
    };
    // Negative counts load nothing, a count above the limit is cut to 5,000, and a count within
    // the limit is kept even when the file ends early.
    const Case Cases[] = {
        {"negative", -1, 2, 0},
        {"lowest", INT_MIN, 2, 0},
        {"above 5,000", 6000, 5001, 5000},
        {"longer than the file", 4, 1, 4},
    };
    for (const Case& C : Cases)
    {
        std::vector<FQuestionRow> Rows(C.Rows, FQuestionRow{"問", "", ""});
        // The last row gets its own text. In the last case it is the only row, so question 0 must
        // show it.
        Rows.back().Text = "末";
        WriteOX(OXFile(C.Count, 0, {}, {"常識"}, Rows));
        EXPECT_EQ(Act->OXCount, C.Loaded) << C.Name;
        if (C.Loaded == 0)
        {
            EXPECT_EQ(Act->OXKindStart[0], 0) << C.Name << ": nothing of the file is taken";
            EXPECT_EQ(Act->OXKindTitle[0][0], 0) << C.Name;
            EXPECT_EQ(Act->GetOXKindIdx(0), -1) << C.Name;
        }
    }
    // These two checks read the state left by the last case, four questions declared and one row
    // written, so that case has to stay last in the table.
    EXPECT_EQ(Text(Act->GetOXQuestion(0)), "常識|末");
    EXPECT_EQ(Text(Act->GetOXQuestion(3)), "常識|") << "the questions the file lacks are empty";

    // A missing file leaves the same state as a refused count: no questions, no category and empty
    // texts.
    ManagerTables::RemoveFile("OXClient.dat");
    Remake();
    EXPECT_EQ(Act->OXCount, 0);
    EXPECT_EQ(Act->GetOXKindIdx(0), -1);
    EXPECT_EQ(Text(Act->GetOXQuestion(0)), "");
}

TEST_F(ActivityOXQuiz, TheCategoryOfAQuestionByTheStarts)
{
    Act->OXCount = 100;
    const WORD Starts[10] = {1, 30, 60, 70, 71, 72, 73, 74, 75, 90};
    std::memcpy(Act->OXKindStart, Starts, sizeof(Starts));
    // Question 28 is number 29, just below the start 30, and stays in category 0; question 29 is
    // number 30 and moves to 1. Question 69 is number 70 and opens category 3, and 89 is number 90
    // and opens 9. Indices -1 and 100 lie outside the 100 questions and give -1.
    const std::pair<INT, INT> Cases[] = {{0, 0},  {28, 0}, {29, 1}, {59, 2},  {69, 3},
                                         {88, 8}, {89, 9}, {99, 9}, {-1, -1}, {100, -1}};
    for (const auto& [Question, Kind] : Cases)
        EXPECT_EQ(Act->GetOXKindIdx(Question), Kind) << Question;
    // With the first start at 5, question 2 is number 3 and belongs to no category, although it is
    // a valid question.
    Act->OXKindStart[0] = 5;
    EXPECT_EQ(Act->GetOXKindIdx(2), -1) << "below the first start";
}

TEST_F(ActivityOXQuiz, SecondsToShowAreWholeAndNotBelowMinusOne)
{
    // The value is 15 less the time passed, without its fraction: 0.5 s leaves 14.5 and shows 14,
    // and 16.2 s leaves -1.2 and shows -1. At 20 s the result would be -5 and is held at -1.
    const std::pair<FLOAT, INT> Cases[] = {{0.5f, 14}, {15.f, 0}, {16.2f, -1}, {20.f, -1}};
    for (const auto& [Seconds, Shown] : Cases)
    {
        // The time passed adds up over ticks, so each case has to start from a reset state.
        Act->ResetAllOXState();
        Act->SetOXStartCountDown();
        Act->Tick(Seconds);
        EXPECT_EQ(Act->GetOXShowSec(), Shown) << Seconds;
    }
}

TEST_F(ActivityOXQuiz, AQuestionFromItsStageToTheReset)
{
    Mgr->UserSetting.Vibrate = 1;
    AddViewport();
    // A box of an earlier question is open and the player is locked, so that the new stage has
    // something to close and to release.
    GUI->OpenPages.push_back("ZKGUI.XQ_OXBox");
    Mgr->m_FZkEventMgr->bPlayerLock = 1;
    // Stage 4 carries the question as a WORD, and the same number arrives as the first argument of
    // the opened page.
    Stage(61, 4, Wire::W(17));
    EXPECT_EQ(GUI->Of("open ZKGUI.XQ_OXBox"), (Lines{"open ZKGUI.XQ_OXBox 17 1"}));
    EXPECT_TRUE(GUI->Saw("close ZKGUI.XQ_OXBox")) << "the last question's box";
    EXPECT_EQ(Mgr->m_FZkEventMgr->bPlayerLock, 0);

    // Time before the start call does not count: these 5 seconds leave the answer time at 0.
    Act->Tick(5.f);
    EXPECT_EQ(Act->GetOXCDSec(), 0.f) << "the page starts the answer time";
    Act->SetOXStartCountDown();
    Clear();
    // 14.9 s is still below the 15 s of answer time; the next 0.2 s makes 15.1 and closes the box.
    // The log was emptied just before, so the earlier close is not counted.
    Act->Tick(14.9f);
    EXPECT_TRUE(GUI->Of("close").empty());
    Act->Tick(0.2f);
    EXPECT_EQ(GUI->Of("close"), (Lines{"close ZKGUI.XQ_OXBox"}));
    EXPECT_EQ(Act->bOXBoxClosed, 1);

    // Action 1 from the own player, who stands on half 2, makes 2 the answer, so the losing half
    // is Fox's.
    Action(61, OWN, 1, Wire::W(0) + Wire::B(0));
    // Ends the cheers the result has just started, so that the following checks see nothing but
    // the fall.
    Emotions();
    Controller->ShakeCount = 0;
    // This brings the time to 17.9 s, just short of the fall; the next step reaches 18.1 s.
    Act->Tick(2.8f);
    EXPECT_EQ(Emotions(), (std::vector<int>{0, 0, 0}));
    Act->Tick(0.2f);
    EXPECT_EQ(Emotions(), (std::vector<int>{0, Fall, 0})) << "at 18 s the other half falls";
    EXPECT_EQ(Controller->ShakeCount, 20);
    // The result had set this mark to 1; once the fall is played it is back at 0, so the fall is
    // not still pending.
    EXPECT_EQ(Act->GetOXPlayDeath(), 0);

    // 18.1 s becomes 19.6 s, where the countdown still runs, and the half second after it passes
    // 20 s.
    Act->Tick(1.5f);
    EXPECT_EQ(Act->bOXStartCountDown, 1);
    Act->Tick(0.5f);
    EXPECT_EQ(Act->bOXStartCountDown, 0) << "after 20 s the state resets";
    EXPECT_EQ(Act->GetOXCDSec(), 0.f);
    EXPECT_EQ(Act->GetOXShowSec(), 15);
    EXPECT_EQ(Act->bOXBoxClosed, 0);
}

TEST_F(ActivityOXQuiz, ResultsMarkTheSurvivingHalfAndCheerIt)
{
    struct Case
    {
        WORD Action;
        FVector OwnAt;
        BYTE Answer;
        std::vector<int> Cheering;
        EActPatternType Pattern;
    };
    // Action 1 makes the own player's half the answer and action 2 the opposite one. At X 0 the
    // own player is on half 2, so action 2 gives answer 1 and only Fox cheers; at X 5000 the
    // player is on half 1, so action 1 gives answer 1 and both own and Fox cheer.
    const Case Cases[] = {
        {1, FVector(0, 0, 0), 2, {Hail, 0, Hail}, ACTPAT_First},
        {2, FVector(0, 0, 0), 1, {0, Hail, 0}, ACTPAT_Second},
        {1, FVector(5000, 0, 0), 1, {Hail, Hail, 0}, ACTPAT_First},
        {2, FVector(5000, 0, 0), 2, {0, 0, Hail}, ACTPAT_Second},
    };
    GUI->ScreenWidth = 800;
    GUI->ScreenHeight = 600;
    for (const Case& C : Cases)
    {
        Own->Pawn->Location = C.OwnAt;
        // Patterns and level events pile up over the cases, so both are emptied to let the checks
        // below expect exactly one of each.
        Mgr->m_CI_ZkEffectMgr->ActPatterns.Empty();
        Level->GetLevelInfo()->TriggeredEvents.Empty();
        Action(61, OWN, C.Action, Wire::W(0) + Wire::B(0));
        EXPECT_EQ(Act->GetOXAns(), C.Answer) << C.Action << " at " << C.OwnAt.X;
        EXPECT_EQ(Emotions(), C.Cheering) << C.Action << " at " << C.OwnAt.X;
        EXPECT_EQ(Act->GetOXPlayDeath(), 1);
        const BYTE Kind = Act->GetOXDeathKind();
        // Either kind of death may come up, so the test accepts both and works out the expected
        // level event from the kind it got.
        ASSERT_TRUE(Kind == 1 || Kind == 2);
        const char* Expected =
            C.Answer == 1 ? (Kind == 1 ? "attack01c" : "attack01d") : (Kind == 1 ? "attack01a" : "attack01b");
        EXPECT_EQ(LevelEvents(), (std::vector<std::string>{Expected}));
        ASSERT_EQ(Mgr->m_CI_ZkEffectMgr->ActPatterns.Num(), 1);
        const ActPatternEffect& Shown = Mgr->m_CI_ZkEffectMgr->ActPatterns(0);
        EXPECT_EQ(Shown.Pattern, C.Pattern);
        // The pattern sits at half the screen's width and a third of its height: 800 / 2 = 400 and
        // 600 / 3 = 200.
        EXPECT_EQ(Shown.X, 400.f);
        EXPECT_EQ(Shown.Y, 200.f);
    }
}

TEST_F(ActivityOXQuiz, ASecondResultMovesTheAnswerAndRestartsNothingElse)
{
    Act->SetOXStartCountDown();
    Act->Tick(15.5f);
    // The first result sets the answer to the own half, 2, and the second, action 2, moves it to
    // 1. Only action 2 counts as a miss, so one miss remains after both, and the time and the
    // closed box are left alone.
    Action(61, OWN, 1, Wire::W(0) + Wire::B(0));
    Action(61, OWN, 2, Wire::W(0));
    EXPECT_EQ(Act->GetOXAns(), 1);
    EXPECT_FLOAT_EQ(Act->GetOXCDSec(), 15.5f);
    EXPECT_EQ(Act->bOXBoxClosed, 1);
    EXPECT_EQ(Act->OXMissCount, 1);
}

TEST_F(ActivityOXQuiz, MissesShowOnTheLifeIconsUntilTheFourthAndWrapAt256)
{
    // The icons follow the count for 1 to 3 misses and show 0 from the fourth on. The count is a
    // byte: 256 misses bring it to 0, and the 257th is count 1 again and shows one icon.
    const std::pair<int, int> Cases[] = {{1, 1}, {3, 3}, {4, 0}, {255, 0}, {256, 0}, {257, 1}};
    int Done = 0;
    for (const auto& [Misses, Life] : Cases)
    {
        // Done carries over between the cases, so only the missing difference is sent, such as two
        // more actions to get from 1 to 3. The cases must stay in rising order.
        for (; Done < Misses; ++Done)
            Action(61, OWN, 2, Wire::W(0));
        EXPECT_EQ(Act->getMyLifePoint(), Life) << Misses;
        EXPECT_EQ(Act->OXMissCount, Misses % 256) << Misses;
    }
    Stage(61, 3);
    EXPECT_EQ(Act->OXMissCount, 0) << "a new quiz starts the count again";
}

TEST_F(ActivityOXQuiz, OnlyPlayersFreeToActCheer)
{
    struct Case
    {
        const char* Name;
        void (*Set)(FZkPlayer&);
        bool bCheers;
    };
    // The cases differ by one obstacle each. The kind 255 stands for an animation that is no
    // emotion and does not stop the cheer, while a real emotion such as 3 does.
    const Case Cases[] = {
        {"free", [](FZkPlayer&) {}, true},
        {"an animation that is no emotion",
         [](FZkPlayer& P) { P.bPlayingAnim = 1, P.PlayingEmotionKind = 255; }, true},
        {"playing an emotion", [](FZkPlayer& P) { P.bPlayingAnim = 1, P.PlayingEmotionKind = 3; }, false},
        {"seated", [](FZkPlayer& P) { P.SitStatus = ZST_Zazen; }, false},
        {"walking", [](FZkPlayer& P) { P.Pawn->bZkMoving = 1; }, false},
        {"dead", [](FZkPlayer& P) { P.bDead = 1; }, false},
        {"flying", [](FZkPlayer& P) { P.bFlying = 1; }, false},
        {"mounted", [](FZkPlayer& P) { P.bMounting = 1; }, false},
        {"riding with another", [](FZkPlayer& P) { P.bCoMounting = 1; }, false},
        {"dazed", [](FZkPlayer& P) { P.bDazing = 1; }, false},
        {"knocked down", [](FZkPlayer& P) { P.bKnockDown = 1; }, false},
    };
    for (const Case& C : Cases)
    {
        // The player stands on half 1, the half asked to cheer below. A new one is made for every
        // case, so that no state set by one case reaches the next.
        FZkPlayer* P = AddPlayer(100, FVector(4500, 0, 0));
        P->Pawn->SetMesh(Body);
        C.Set(*P);
        // Both values are taken after the case has set up its state, because some cases start with
        // an emotion kind or an animation of their own.
        const BYTE EmotionBefore = P->PlayingEmotionKind;
        const bool bAnimBefore = P->IsPlayingAnim();
        Act->PlayOXEmotion(1);
        // Behind a leisure animation the emotion reaches the fight queue,
        // which ends that animation for it.
        const bool bCheered = P->PlayingEmotionKind == Hail || (bAnimBefore && !P->IsPlayingAnim());
        EXPECT_EQ(bCheered, C.bCheers) << C.Name;
        if (!C.bCheers)
        {
            EXPECT_EQ(P->PlayingEmotionKind, EmotionBefore) << C.Name;
        }
        Mgr->m_FZkRoleMgr->RemovePlayer(100);
        // Fox also stands on half 1 and cheers along, so that cheer is ended before the next case.
        Emotions();
    }
}

TEST_F(ActivityOXQuiz, DeathsAndResultsNeedTheWorld)
{
    // With answer 2 the losing half is 1, so an accepted kind makes Fox fall and nobody else.
    Act->SetOXAns(2);
    for (INT Kind : {0, 4})
        Act->PlayOXDeath(Kind);
    EXPECT_EQ(Emotions(), (std::vector<int>{0, 0, 0})) << "only kinds 1 to 3";
    Act->PlayOXDeath(3);
    EXPECT_EQ(Emotions(), (std::vector<int>{0, Fall, 0}));

    // The pointer is cleared along with the object, so the calls after it find no map instead of a
    // deleted one. The miss is then not counted, nobody falls and no level event is fired.
    delete Engine->MapDataManager;
    Engine->MapDataManager = nullptr;
    Action(61, OWN, 2, Wire::W(0));
    Act->PlayOXDeath(1);
    EXPECT_EQ(Act->OXMissCount, 0) << "no result without the map";
    EXPECT_EQ(Emotions(), (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(LevelEvents().empty());
}

TEST_F(ActivityOXQuiz, MessagesShortOfTheQuizsFieldsAreDropped)
{
    // Stage 4 lacks its question number, and action 1 has its WORD but not the byte after it. Each
    // message leaves one line in the receive log and changes neither the answer nor the pages.
    Stage(61, 4);
    Action(61, OWN, 1, Wire::W(0));
    EXPECT_EQ(Act->GetOXAns(), 0);
    EXPECT_TRUE(GUI->Of("open ZKGUI.XQ_OXBox").empty());
    EXPECT_EQ(Log.Lines.size(), 2u);
}

TEST(ActivityOXHalves, ThePawnsHalfByItsDistanceFromTheMapsStart)
{
    // The start is not at 0, so the test tells a distance from a plain X. From -1000, X 3000 is
    // exactly 4,000 away and still half 2, and 3000.5 is just beyond and half 1. A pawn before the
    // start, at -5000, counts to half 2.
    const FVector Start(-1000, 50, 0);
    const std::pair<FLOAT, BYTE> Cases[] = {{3000.f, 2}, {3000.5f, 1}, {-5000.f, 2}, {9000.f, 1}};
    for (const auto& [X, Half] : Cases)
        EXPECT_EQ(FTzActivity::OXHalfOf(FVector(X, 0, 0), Start), Half) << X;
}
