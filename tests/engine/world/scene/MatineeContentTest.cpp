// A cut scene's pawn fade as a level's catalogue lines give it: the pawn by
// its path in the loaded level, the mode, the span.
#include "Content.h"
#include "Level.h"
#include "SceneManager.h"
#include "Url.h"
#include "roles/pawns/AZkMatineePawns.h"
#include "world/scene/USubActionZkPawnFade.h"

#include <gtest/gtest.h>

namespace
{
class MatineeContentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GContent.Empty();
        for (const TCHAR* Line : {
                 TEXT("Level FadeMap.MyLevel"),
                 TEXT("ZkMatineeNPCPawn FadeMap.Guard Scene=S1 bHidden=1"),
                 TEXT("SubActionZkPawnFade FadeMap.FadeGuard Pawn=FadeMap.MyLevel.Guard FadeMode=1 "
                      "PctStarting=0.2 PctEnding=0.5"),
                 TEXT("SubActionZkPawnFade FadeMap.FadeNobody Pawn=FadeMap.MyLevel.Nobody"),
                 TEXT("SceneManager FadeMap.S1 TotalTime=2 SubActions=FadeMap.FadeGuard,FadeMap.FadeNobody"),
             })
            GContent.AddLine(Line);
    }
    void TearDown() override { GContent.Empty(); }

    static AActor* Named(ULevel* Level, const TCHAR* Name)
    {
        for (AActor* Actor : Level->Actors)
            if (Actor && appStricmp(Actor->GetName(), Name) == 0)
                return Actor;
        return nullptr;
    }
};

TEST_F(MatineeContentTest, APawnFadeFindsItsPawnInTheLoadedLevelEachTimeItLoads)
{
    for (int Load = 0; Load < 2; Load++)
    {
        SCOPED_TRACE(Load);
        ULevel* Level = ULevel::LoadMap(nullptr, FURL(TEXT("FadeMap")));
        ASSERT_NE(Level, nullptr);
        ASceneManager* Scene = ASceneManager::FindByName(Level, TEXT("S1"));
        ASSERT_NE(Scene, nullptr);
        ASSERT_EQ(Scene->SubActions.Num(), 2);
        auto* Fade = Cast<USubActionZkPawnFade>(Scene->SubActions(0));
        ASSERT_NE(Fade, nullptr);
        EXPECT_EQ(Fade->Pawn, Named(Level, TEXT("Guard")));
        EXPECT_NE(Fade->Pawn, nullptr);
        EXPECT_EQ(Fade->FadeMode, 1);
        EXPECT_FLOAT_EQ(Fade->PctStarting, 0.2f);
        EXPECT_FLOAT_EQ(Fade->PctDuration, 0.3f);
        // A path that names no pawn of the level leaves the fade without one.
        auto* Nobody = Cast<USubActionZkPawnFade>(Scene->SubActions(1));
        ASSERT_NE(Nobody, nullptr);
        EXPECT_EQ(Nobody->Pawn, nullptr);
        EXPECT_EQ(Nobody->FadeMode, 0);
    }
}
} // namespace
