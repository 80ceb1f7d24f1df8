// The pet pawn on a recording canvas: who gets a plate at which distance,
// the follow NPC's countdown line, the mouse trace rule and the distance of
// the bubble's redraw.
#include "PetSceneFixture.h"

#include "Canvas.h"
#include "Font.h"
#include "SceneNode.h"
#include "game/manager/FZkGameMgr.h"
#include "roles/pawns/AZkPetPawn.h"

#include <gtest/gtest.h>

namespace PetPawnTestLocal
{
// Adds a canvas of 800 by 600 with a font to the pet scene and puts the game in its in-world
// stage. The tests place a pawn with Placed, let it draw through ShowInformation and then search
// the list of items the canvas recorded.
class PetPawnTest : public PetSceneTest
{
protected:
    void SetUp() override
    {
        PetSceneTest::SetUp();
        Canvas = ConstructObject<UCanvas>();
        Canvas->Font = ConstructObject<UFont>();
        Canvas->ClipX = 800.f, Canvas->ClipY = 600.f;
        Mgr->m_eZkGameStage = FZkGameMgr::STAGE_InWorld;
    }
    // Writes the label position and view distance straight into the pawn, so a test needs no
    // camera or projection. The position is the middle of the canvas. Pet and its pawn are
    // dereferenced unchecked, so assert the pet first.
    AZkPetPawn* Placed(FTzPet* Pet, FLOAT Distance)
    {
        AZkPetPawn* Pawn = Pet->Pawn;
        Pawn->LabelScreenPos = FVector(400.f, 300.f, 0.5f);
        Pawn->ViewDistance = Distance;
        return Pawn;
    }
    // Empties the record before drawing, so a text left by an earlier call can't match. The whole
    // item must equal Text.
    bool Shows(AZkPetPawn* Pawn, const FString& Text)
    {
        Canvas->Drawn.Empty();
        Pawn->ShowInformation(Canvas);
        for (const FCanvasItem& Item : Canvas->Drawn)
            if (Item.Kind == FCanvasItem::Text && Item.String == Text)
                return true;
        return false;
    }
    // Matches just the start of the line (position 0), so the time that follows it doesn't matter.
    bool ShowsCountdown(AZkPetPawn* Pawn)
    {
        Canvas->Drawn.Empty();
        Pawn->ShowInformation(Canvas);
        for (const FCanvasItem& Item : Canvas->Drawn)
            if (Item.Kind == FCanvasItem::Text && Item.String.InStr(appBig5ToString("跟隨倒數")) == 0)
                return true;
        return false;
    }

    UCanvas* Canvas = nullptr;
};

// The distance limit excludes 1000: with the setting on, another's pet shows at 999 and not at
// 1000, while the own pet still shows there. With the setting off, 500 is not near enough, but a
// hover or a click shows the plate even at 1000 or 5000.
TEST_F(PetPawnTest, APetsPlateNeedsTheSettingAndNearnessOrAPick)
{
    FTzPet* Other = InsertPet(OTHER_ID);
    FTzPet* Mine = InsertPet(OWN_ID);
    ASSERT_TRUE(Other && Mine);
    const FString Kind = appBig5ToString("白虎");
    struct
    {
        FTzPet* Pet;
        FLOAT Distance;
        BYTE bSetting;
        bool bHovered, bClicked, bShown;
    } const Cases[] = {
        {Other, 999.f, 1, false, false, true}, {Other, 1000.f, 1, false, false, false},
        {Mine, 1000.f, 1, false, false, true}, {Other, 500.f, 0, false, false, false},
        {Other, 1000.f, 0, true, false, true}, {Other, 5000.f, 0, false, true, true},
    };
    for (const auto& C : Cases)
    {
        AZkPetPawn* Pawn = Placed(C.Pet, C.Distance);
        Mgr->bShowPetName = C.bSetting;
        // The hovered actor is this pawn in every row, so the hover time alone decides: 2 counts
        // as a pick, 0 does not.
        Mgr->HoverTime = C.bHovered ? 2.f : 0.f;
        Mgr->HoveredActor = Pawn;
        Mgr->LClickActor = C.bClicked ? Pawn : nullptr;
        EXPECT_EQ(Shows(Pawn, Kind), C.bShown) << C.Distance << " " << (C.Pet == Mine);
    }
}

TEST_F(PetPawnTest, OnlyTheOwnFollowNpcShowsItsCountdown)
{
    FZkPlayer* Other = AddPlayer(OTHER_ID, FVector(100, 0, 0));
    FTzPet* Mine = Pets->InsertNpc(OWN_ID, 0);
    FTzPet* Theirs = Pets->InsertNpc(OTHER_ID, 1);
    ASSERT_TRUE(Mine && Theirs && Other);
    // The time left is kept once in the manager, not per NPC, so it is the owner that must keep
    // the line off the other's plate.
    Pets->FollowNpcTimeLeft = 600.f;
    Mgr->bShowPetName = 0;
    // Near, without the setting: the own one's name and countdown only.
    EXPECT_TRUE(ShowsCountdown(Placed(Mine, 200.f)));
    EXPECT_FALSE(ShowsCountdown(Placed(Theirs, 200.f)));
    Canvas->Drawn.Empty();
    // ShowsCountdown would overlook a name drawn without a countdown, so the plate is drawn again
    // and the record must be empty.
    Placed(Theirs, 200.f)->ShowInformation(Canvas);
    EXPECT_EQ(Canvas->Drawn.Num(), 0);
    // With the setting the other one's plate shows, still without countdown.
    Mgr->bShowPetName = 1;
    EXPECT_FALSE(ShowsCountdown(Placed(Theirs, 200.f)));
    EXPECT_TRUE(ShowsCountdown(Placed(Mine, 200.f)));
    // Far and not picked: nothing.
    Mgr->bShowPetName = 0;
    EXPECT_FALSE(ShowsCountdown(Placed(Mine, 1000.f)));
}

// Minutes and seconds are rounded down: 299 / 60 is 4.98 and gives 4 minutes, 59.5 gives 59
// seconds. Gold starts at exactly 300 seconds, red is used below it. At zero or less the function
// returns false, so callers must not draw the text.
TEST(PetPawnCountdown, MinutesFromOneMinuteSecondsBelowNothingAtZero)
{
    const FColor Red(255, 45, 45, 255), Gold(255, 200, 39, 255);
    struct
    {
        FLOAT Seconds;
        const char* Big5;
        FColor Colour;
    } const Cases[] = {
        {299.f, "跟隨倒數：4分鐘", Red},
        {300.f, "跟隨倒數：5分鐘", Gold},
        {60.f, "跟隨倒數：1分鐘", Red},
        {59.5f, "跟隨倒數：59秒", Red},
    };
    for (const auto& C : Cases)
    {
        FString Text;
        FColor Colour;
        ASSERT_TRUE(ZkFollowCountdownText(C.Seconds, Text, Colour)) << C.Seconds;
        EXPECT_EQ(Text, appBig5ToString(C.Big5)) << C.Seconds;
        EXPECT_TRUE(Colour == C.Colour) << C.Seconds;
    }
    FString Text;
    FColor Colour;
    EXPECT_FALSE(ZkFollowCountdownText(0.f, Text, Colour));
    EXPECT_FALSE(ZkFollowCountdownText(-3.f, Text, Colour));
}

TEST_F(PetPawnTest, TheOwnPetAndFollowNpcsAreNotTraced)
{
    FTzPet* Mine = InsertPet(OWN_ID);
    FTzPet* Other = InsertPet(OTHER_ID);
    FTzPet* Follower = Pets->InsertNpc(OWN_ID, 0);
    ASSERT_TRUE(Mine && Other && Follower);
    EXPECT_FALSE(Mine->Pawn->ShouldTrace(nullptr, TRACE_Pawns));
    EXPECT_FALSE(Follower->Pawn->ShouldTrace(nullptr, TRACE_Pawns));
    EXPECT_TRUE(Other->Pawn->ShouldTrace(nullptr, TRACE_Pawns));
    // A pawn with no pet set behind it must answer too, and is not traced.
    AZkPetPawn* Orphan = Spawn<AZkPetPawn>();
    EXPECT_FALSE(Orphan->ShouldTrace(nullptr, TRACE_Pawns));
}

TEST_F(PetPawnTest, TheBubbleIsRedrawnWithin500Units)
{
    FTzPet* Pet = InsertPet(OTHER_ID);
    ASSERT_TRUE(Pet);
    FRenderInterface RI;
    for (const FLOAT Distance : {500.f, 501.f})
    {
        AZkPetPawn* Pawn = Placed(Pet, Distance);
        Pet->SetSpeechString(TEXT("hello"), 5.f);
        Pet->UpdateSpeech(0.f);
        // Asserted before the render: a bubble that was never marked would otherwise pass for a
        // redrawn one. The same pet serves both rounds, so its speech is set again each time.
        ASSERT_TRUE(Pawn->bSpeechDirty);
        Pawn->PostRender(nullptr, &RI);
        EXPECT_EQ(Pawn->bSpeechDirty == 0, Distance <= 500.f) << Distance;
    }
    // The image made at 500 units is still there after the round at 501, which left the bubble
    // dirty.
    EXPECT_TRUE(Pet->Pawn->SpeechImage);
}
} // namespace PetPawnTestLocal
