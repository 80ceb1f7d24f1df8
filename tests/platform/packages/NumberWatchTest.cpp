// The floating numbers and banners in the play log: a number is told when it
// first shows (a gain once it is drawn, after its first second), once; a
// banner when it starts.
#include "GUIWorldFixture.h"

#include "Canvas.h"
#include "combat/CI_ZkEffectMgr.h"

namespace NumberWatchTestLocal
{
using ZkTest::LastPlayLogLine;
using ZkTest::PlayLogLines;

class NumberWatchTest : public GUIGameFixture
{
protected:
    void SetUp() override
    {
        GUIGameFixture::SetUp();
        if (HasFatalFailure())
            return;
        Effects = Mgr->m_CI_ZkEffectMgr;
        Canvas = ConstructObject<UCanvas>();
    }
    // One HUD pass; the play log's lines it added.
    std::vector<std::string> Frame()
    {
        const size_t Before = PlayLogLines().size();
        Canvas->Update();
        UCanvas* Drawn = Canvas;
        GUI->ProcessEvent(FName(TEXT("PostRender")), &Drawn);
        const std::vector<std::string> Lines = PlayLogLines();
        return std::vector<std::string>(Lines.begin() + static_cast<long>(Before), Lines.end());
    }
    CI_ZkEffectMgr* Effects = nullptr;
    UCanvas* Canvas = nullptr;
};

TEST_F(NumberWatchTest, ANumberIsToldOnceWhenItFirstShows)
{
    Effects->AddDamageValueEffect(1234, EDamageValueType(1), false, FVector(0, 0, 0));
    EXPECT_EQ(Frame(), std::vector<std::string>{"number: 1234 (kind 1)"});
    Effects->Tick(0.1f);
    EXPECT_TRUE(Frame().empty()) << "the same number, older";
    Effects->AddDamageValueEffect(1234, EDamageValueType(1), false, FVector(0, 0, 0));
    EXPECT_EQ(Frame(), std::vector<std::string>{"number: 1234 (kind 1)"}) << "a second hit of the same value";

    Effects->AddDamageValueEffect(50, EDamageValueType(23), false, FVector(0, 0, 0));
    EXPECT_TRUE(Frame().empty()) << "a gain shows after a second";
    Effects->Tick(1.f);
    EXPECT_EQ(Frame(), std::vector<std::string>{"number: 50 (kind 23)"});
}

TEST_F(NumberWatchTest, ABannerIsToldWhenItStarts)
{
    Effects->ShowActivityStage(7);
    EXPECT_EQ(Frame(), std::vector<std::string>{"banner: activity stage 7"});
    Effects->Tick(0.5f);
    EXPECT_TRUE(Frame().empty());
    Effects->ShowActivityEnd();
    EXPECT_EQ(Frame(), std::vector<std::string>{"banner: activity end"});
}
} // namespace NumberWatchTestLocal
