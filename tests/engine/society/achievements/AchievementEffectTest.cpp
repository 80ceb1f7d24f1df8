// What a confirmed completion shows and plays, the recent completions, the
// announcement texts of others' achievements and the page's paid teleport.
#include "AchieveFixture.h"

#include "../../roles/RoleFixture.h"

#include "Audio.h"
#include "Emitter.h"
#include "Pawn.h"
#include "items/FZkItemMgr.h"
#include "roles/player/FZkPlayer.h"
#include "roles/managers/FZkRoleMgr.h"
#include "society/FXqSocietyMgr.h"
#include "ui/FZkGUIDataMgr.h"

namespace AchievementEffectTestLocal
{
using AchieveFiles::Achievement;
using AchieveFiles::Cond;

// Gives each test a silent audio subsystem that records what was played, so a sound can be counted
// in Audio->Played while an effect is counted among the live emitters of the level.
class AchieveShow : public AchieveWorld
{
protected:
    void SetUp() override
    {
        AchieveWorld::SetUp();
        RoleTest::RegisterEffect(TEXT("L7043b"));
        Audio = ConstructObject<UAudioSubsystem>();
        Audio->Init();
        // The engine is shared by the tests, so TearDown sets this pointer back to null before the
        // base fixture is taken down.
        Engine->Audio = Audio;
        // The pointer is dropped on purpose: the sound is reached by its package and name, so both
        // must stay as they are.
        ConstructObject<USound>(USound::StaticClass(), CreatePackage(nullptr, TEXT("Other")),
                                FName(TEXT("Achieve")));
    }
    void TearDown() override
    {
        Engine->Audio = nullptr;
        AchieveWorld::TearDown();
        ManagerTables::RemoveFile("Object.dat");
    }
    // The own player with a pawn.
    APawn* Enter()
    {
        // Tests that leave Enter out have neither an own player's pawn nor the effects setting,
        // which is what NoPawnNoEffectOrSound builds on.
        FZkPlayer* Own = new FZkPlayer();
        Own->RoleID = 1;
        Mgr->m_FZkRoleMgr->AddPlayer(Own);
        Mgr->SetMyPlayer(Own);
        Mgr->LightEffectMode = 1;
        APawn* Pawn = Spawn<APawn>(FVector(10, 20, 0));
        Own->Pawn = Pawn;
        Mgr->SetMyPawn(Pawn);
        return Pawn;
    }
    std::vector<AEmitter*> Emitters() const { return LiveActors<AEmitter>(); }
    static AchieveChannelType Channel(BYTE ID, const char* Template)
    {
        AchieveChannelType C{};
        C.ID = ID;
        // C starts zeroed and at most size - 1 bytes are copied, so the template stays terminated
        // and a longer text is cut.
        std::memcpy(C.Template, Template, std::min(std::strlen(Template), sizeof(C.Template) - 1));
        return C;
    }
    UAudioSubsystem* Audio = nullptr;
};

// Follows one queue entry through its three phases. Time left over in a tick is not carried into
// the next phase: the 0.5 tick ends the first phase at 0 with 0.2 to spare, yet the second still
// stands at its full 3.
TEST_F(AchieveShow, EachConfirmedCompletionPlaysInTurn)
{
    Load({Achievement(1), Achievement(2)});
    Login();
    APawn* Pawn = Enter();
    A->AddAccomplishEffect(1, 3.f);
    A->AddAccomplishEffect(2, 3.f);
    A->AddAccomplishEffect(9, 3.f);
    ASSERT_EQ(A->EffectList.Num(), 2) << "an unknown achievement queues nothing";

    A->Tick(0.1f);
    ASSERT_EQ(Emitters().size(), 1u);
    EXPECT_EQ(Emitters()[0]->Base, Pawn);
    EXPECT_EQ(Audio->Played.Num(), 1);
    // This reference points into the queue, so it holds only while the entry stays there; the
    // later checks read EffectList(0) afresh.
    const AccomplishEffectType& First = A->EffectList(0);
    EXPECT_FLOAT_EQ(First.FirstPhase, 0.3f);
    A->Tick(0.5f);
    EXPECT_EQ(First.FirstPhase, 0.f) << "a phase stops at 0";
    EXPECT_FLOAT_EQ(First.SecondPhase, 3.f);
    A->Tick(2.5f);
    EXPECT_FLOAT_EQ(A->EffectList(0).SecondPhase, 0.5f);
    // This tick uses up the last 0.5 of the second phase, so the third starts with the following
    // tick and has 0.1 left after its 0.3.
    A->Tick(0.5f);
    A->Tick(0.3f);
    EXPECT_FLOAT_EQ(A->EffectList(0).ThirdPhase, 0.1f);
    A->Tick(0.3f);
    ASSERT_EQ(A->EffectList.Num(), 1) << "the finished effect left the queue";
    EXPECT_EQ(A->EffectList(0).ID, 2);
    A->Tick(0.1f);
    EXPECT_EQ(Audio->Played.Num(), 2) << "the next completion plays too";
}

TEST_F(AchieveShow, NoPawnNoEffectOrSound)
{
    Load({Achievement(1)});
    Login();
    A->AddAccomplishEffect(1, 3.f);
    A->Tick(0.1f);
    EXPECT_TRUE(Emitters().empty());
    EXPECT_EQ(Audio->Played.Num(), 0);
}

// Five IDs go into four places: 1, the oldest, drops out and the rest stay in the order they came,
// newest last.
TEST_F(AchieveShow, TheRecentListKeepsTheLastFour)
{
    Load({});
    for (WORD ID = 1; ID <= 5; ID++)
        A->UpdateRecentCompleteAchieveSave(ID);
    const WORD* Recent = Mgr->m_FZkGUIDataMgr->RecentAchievements;
    EXPECT_EQ(std::vector<WORD>(Recent, Recent + 4), (std::vector<WORD>{2, 3, 4, 5}));
    EXPECT_TRUE(GUI->Saw("update ZKGUI.VORN_AchievementGUI 1"));
}

// ^R becomes the role's name, ^N the achievement's and ^G the guild's, which is empty for guild 0.
// A caret before another character is dropped and that character kept, so ^x^^R gives x, then ^,
// then a plain R. A caret at the very end stays.
TEST_F(AchieveShow, AnnouncementTemplates)
{
    struct
    {
        const char* Template;
        WORD Guild;
        const char* Text;
    } Cases[] = {
        {"^R達成了^N", 0, "小青達成了A1"},
        {"恭喜^", 0, "恭喜^"},
        {"^", 0, "^"},
        {"^x^^R", 0, "x^R"},
        {"^G^R", 0, "小青"},
        {"^G^R", 3, "【青龍】幫會小青"},
    };
    for (size_t i = 0; i < std::size(Cases); i++)
    {
        AchievementDataType R = Achievement(1);
        R.ChannelID = 4;
        Load({R}, {}, {Channel(4, Cases[i].Template)});
        if (Cases[i].Guild)
        {
            FXQ_GuildBriefDatum Guild{};
            appStrncpy(Guild.Name, *appBig5ToString("青龍"), ARRAY_COUNT(Guild.Name));
            Guild.bValid = 1;
            Mgr->m_FXqSocietyMgr->SetGuildBriefDatum(Cases[i].Guild, Guild);
        }
        EXPECT_EQ(ZkTest::Big5(A->TransAchieveChannelStr(1, Cases[i].Guild, *appBig5ToString("小青"))),
                  Cases[i].Text)
            << Cases[i].Template;
        // Each case loads its own tables, so the manager goes before the next pass and no guild or
        // channel is carried over.
        DropMgr();
    }
}

// Two ways to fail, both with an empty text: achievement 1 exists but names channel 5 while just 4
// is loaded, and achievement 2 is not in the table.
TEST_F(AchieveShow, UnknownAchievementOrChannelAnnouncesNothing)
{
    AchievementDataType R = Achievement(1);
    R.ChannelID = 5;
    Load({R}, {}, {Channel(4, "^R")});
    EXPECT_EQ(A->TransAchieveChannelStr(1, 0, TEXT("x")), FString());
    EXPECT_EQ(A->TransAchieveChannelStr(2, 0, TEXT("x")), FString());
}
} // namespace AchievementEffectTestLocal
