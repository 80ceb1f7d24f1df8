// Content by name from the catalogue, and levels made from it.
#include "EngineFixture.h"
#include "MatSubAction.h"

class ContentTest : public ::testing::Test
{
protected:
    // Each line is a class, a name and its properties. Dock.Intro names Dock.Wave before that line
    // has come, so names must be resolved after the whole list is read. Dock.Missing has no line
    // on purpose, and Dock.NotAnActor shares the map's package without being an actor.
    void SetUp() override
    {
        EngineTest::UseCatalogue({
            "; a comment",
            "Texture UI.Frame USize=64 VSize=32",
            "Sound Other.Bell Duration=2.5",
            "Font UI.Plain CharWidth=7 Height=14",
            "FinalBlend UI.FrameBlend Material=UI.Frame",
            "Level Dock.MyLevel GroundZ=-20",
            "PlayerStart Dock.Start Location=100,200,0",
            "Engine.SceneManager Dock.Intro TotalTime=3 Flags=76 SubActions=Dock.Wave,Dock.Missing",
            "MatSubAction Dock.Wave PctStarting=0.25 PctEnding=0.5",
            "Texture Dock.NotAnActor",
        });
    }
};

TEST_F(ContentTest, ListedObjectsLoadWithTheirProperties)
{
    UTexture* Frame = LoadObject<UTexture>(nullptr, TEXT("UI.Frame"), nullptr, LOAD_NoWarn);
    ASSERT_TRUE(Frame);
    EXPECT_EQ(Frame->MaterialUSize(), 64);
    EXPECT_EQ(Frame->MaterialVSize(), 32);
    EXPECT_EQ(FString(Frame->GetPathName()), FString(TEXT("UI.Frame")));
    // A second load must give the same object, not another copy, since other objects refer to it
    // by pointer.
    EXPECT_EQ(LoadObject<UTexture>(nullptr, TEXT("UI.Frame"), nullptr, LOAD_NoWarn), Frame);

    USound* Bell = LoadObject<USound>(nullptr, TEXT("Other.Bell"), nullptr, LOAD_NoWarn);
    ASSERT_TRUE(Bell);
    EXPECT_FLOAT_EQ(Bell->Duration, 2.5f);
    UFont* Plain = LoadObject<UFont>(nullptr, TEXT("UI.Plain"), nullptr, LOAD_NoWarn);
    ASSERT_TRUE(Plain);
    // No wide width is listed: it follows from CharWidth, 2 x 7 = 14.
    EXPECT_EQ(Plain->WideWidth, 14);
    UFinalBlend* Blend = LoadObject<UFinalBlend>(nullptr, TEXT("UI.FrameBlend"), nullptr, LOAD_NoWarn);
    ASSERT_TRUE(Blend);
    EXPECT_EQ(Blend->Material, Frame);
}

TEST_F(ContentTest, AMissingNameOrAnotherClassGivesNull)
{
    EXPECT_FALSE(LoadObject<UTexture>(nullptr, TEXT("UI.Missing"), nullptr, LOAD_NoWarn));
    // The package counts as well as the last part of the name: a Frame is listed, but under UI.
    // The next case has the right name and asks for the wrong class.
    EXPECT_FALSE(LoadObject<USound>(nullptr, TEXT("Elsewhere.Frame"), nullptr, LOAD_NoWarn));
    EXPECT_FALSE(LoadObject<USkeletalMesh>(nullptr, TEXT("Other.Bell"), nullptr, LOAD_NoWarn));
}

TEST_F(ContentTest, AListedMapBecomesALevelWithItsActors)
{
    ULevel* Level = ULevel::LoadMap(nullptr, FURL(TEXT("Dock")));
    ASSERT_TRUE(Level);
    EXPECT_FLOAT_EQ(Level->GroundZ, -20.f);
    ASSERT_EQ(Level->Actors.Num(), 3); // the level info, the start and the matinee
    EXPECT_TRUE(Level->GetLevelInfo());
    APlayerStart* Start = Cast<APlayerStart>(Level->Actors(1));
    ASSERT_TRUE(Start);
    EXPECT_EQ(Start->Location, FVector(100, 200, 0));
    // The name is given in lower case and still finds Dock.Intro, so the search ignores case.
    ASceneManager* Intro = ASceneManager::FindByName(Level, TEXT("intro"));
    ASSERT_TRUE(Intro);
    EXPECT_FLOAT_EQ(Intro->TotalSceneTime, 3.f);
    // Its switches and its actions by name; a name not listed is left out.
    EXPECT_EQ(Intro->SceneFlags, 76u);
    ASSERT_EQ(Intro->SubActions.Num(), 1);
    EXPECT_FLOAT_EQ(Intro->SubActions(0)->PctStarting, 0.25f);
    // The duration is not listed but worked out from the two ends: 0.5 - 0.25 = 0.25.
    EXPECT_FLOAT_EQ(Intro->SubActions(0)->PctDuration, 0.25f);
}

TEST_F(ContentTest, AnUnlistedMapIsNoLevelButTheEntryAlwaysIs)
{
    EXPECT_FALSE(ULevel::LoadMap(nullptr, FURL(TEXT("Nowhere"))));
    // The catalogue has no line for Entry; its level is made all the same, with the level info as
    // its one actor.
    ULevel* Entry = ULevel::LoadMap(nullptr, FURL(TEXT("Entry")));
    ASSERT_TRUE(Entry);
    EXPECT_EQ(Entry->Actors.Num(), 1);
}

TEST(CatalogueFileTest, TheInstallationsCatalogueIsReadOnce)
{
    // Windows line ends, a blank line and a "#" comment are all in the file, and just the texture
    // may count as an entry.
    ZkTest::WriteFile("Content.txt", "Texture Disk.Tile USize=8 VSize=8\r\n\r\n# done\n");
    GContent.Empty();
    GContent.LoadDefault();
    EXPECT_EQ(GContent.Num(), 1);
    ASSERT_TRUE(GContent.Find(TEXT("disk.tile")));
    // The file is now empty, yet the entry stays: LoadDefault does not read again once the
    // catalogue is filled.
    ZkTest::WriteFile("Content.txt", "");
    GContent.LoadDefault();
    EXPECT_EQ(GContent.Num(), 1);
    // A failed Load also drops the entries that were there before.
    EXPECT_FALSE(GContent.Load(TEXT("NoSuchCatalogue.txt")));
    EXPECT_EQ(GContent.Num(), 0);
}
