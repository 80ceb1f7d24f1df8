// The NPC's plate on a recording canvas: the villager type with the plate's
// materials in the catalogue (HP bar 70 x 6, boss frame 110 x 20), its head
// point at (400, 300), and the bubble's image drawn from its text.
#include "../NpcFixture.h"

#include "Canvas.h"
#include "Font.h"
#include "Material.h"
#include "SceneNode.h"
#include "roles/managers/NpcRecords.h"
#include "ui/FZkGUIDataMgr.h"
#include "world/CI_ZkSceneMgr.h"

#include <cstring>

namespace
{
// Sets up one NPC whose plate can be drawn without a camera or a screen. A test changes the NPC,
// its pawn or the name setting, calls ShowInformation and then searches the recorded canvas items
// by text or by material. ShowInformation adds to the items already recorded, so a test that draws
// more than once empties the list in between; otherwise the search would return an item of the
// earlier draw.
class NpcPlate : public NpcWorld
{
protected:
    // The base's files come first and these lines are added to them. The checks rest on these
    // sizes: a bar 70 wide starts at 400 - 35 = 365, and a boss fill 100 wide is 50 at half HP.
    void WriteFiles() override
    {
        NpcWorld::WriteFiles();
        for (const TCHAR* Line : {TEXT("Texture UI02.Bloo_fb_001b USize=70 VSize=6"),
                                  TEXT("Texture UI01.Bloo_007b USize=70 VSize=6"),
                                  TEXT("Texture UI01_RQ.boss_blood_001b USize=110 VSize=20"),
                                  TEXT("Texture UI09_RQ.boss_blood_002b USize=100 VSize=8")})
            GContent.AddLine(Line);
    }
    void SetUp() override
    {
        NpcWorld::SetUp();
        Canvas = ConstructObject<UCanvas>();
        Canvas->Font = ConstructObject<UFont>();
        Canvas->ClipX = 800.f, Canvas->ClipY = 600.f;
        Npc = Built(20);
        // A fatal failure here leaves SetUp, and the test framework then skips the test's body, so
        // no test runs with a null Npc or Pawn.
        ASSERT_NE(Npc, nullptr);
        Pawn = Cast<AZkNpcPawn>(Npc->Pawn);
        ASSERT_NE(Pawn, nullptr);
        // The head's screen point is set by hand, and the expected positions are all measured from
        // it.
        Pawn->LabelScreenPos = FVector(400.f, 300.f, 0.5f);
        Pawn->ViewDistance = 200.f;
        Pawn->ShowName = TEXT("Villager");
        Pawn->TitleText = TEXT("Elder");
        Mgr->bShowNPCName = 1;
        Npc->MaxHP = 1000;
        Npc->CurHP = 1000;
    }
    // Finds the first text item that equals Text exactly, or null if it was not drawn. The pointer
    // leads into Canvas->Drawn, so look it up again after the list is emptied or drawn to.
    const FCanvasItem* Drawn(const TCHAR* Text) const
    {
        for (const FCanvasItem& Item : Canvas->Drawn)
            if (Item.Kind == FCanvasItem::Text && Item.String == Text)
                return &Item;
        return nullptr;
    }
    // The last condition makes a null material match nothing. Without it, a texture that failed to
    // load would match a tile drawn with no material.
    const FCanvasItem* TileOf(UMaterial* Material) const
    {
        for (const FCanvasItem& Item : Canvas->Drawn)
            if (Item.Kind == FCanvasItem::Tile && Item.Material == Material && Material)
                return &Item;
        return nullptr;
    }
    // Draws the plate afresh and returns the colour of the name. If the name is not drawn the
    // result is all zero, which equals none of the expected colours, so a missing name fails the
    // test too.
    FColor NameColour()
    {
        Canvas->Drawn.Empty();
        Pawn->ShowInformation(Canvas);
        const FCanvasItem* Name = Drawn(TEXT("Villager"));
        return Name ? Name->Color : FColor(0, 0, 0, 0);
    }
    // The level is the two bytes at offset 41 of the role data. The offset is odd, so the value is
    // copied bytewise instead of being written through a WORD pointer.
    void SetOwnLevel(WORD Value) { std::memcpy(Mgr->GetMyRoleData()->Bytes + 41, &Value, sizeof(Value)); }

    UCanvas* Canvas = nullptr;
    FZkNpc* Npc = nullptr;
    AZkNpcPawn* Pawn = nullptr;
};

TEST_F(NpcPlate, BarNameAndTitleStackUpFromTheHead)
{
    Pawn->ShowInformation(Canvas);
    FZkGUIDataMgr* GUI = Mgr->m_FZkGUIDataMgr;
    const FCanvasItem* Back = TileOf(GUI->GetHPBarBack());
    ASSERT_NE(Back, nullptr);
    // Centred on the head: 400 - 70 / 2 = 365.
    EXPECT_EQ(Back->X, 365.f);
    EXPECT_EQ(Back->Y, 287.f);
    const FCanvasItem* Name = Drawn(TEXT("Villager"));
    ASSERT_NE(Name, nullptr);
    // The name starts at least 7 pixels above the bar's top at 287, and the title must start
    // higher still, above 260.
    EXPECT_GE(Name->Y, 260.f);
    EXPECT_LT(Name->Y, 280.f);
    const FCanvasItem* Title = Drawn(TEXT("Elder"));
    ASSERT_NE(Title, nullptr);
    EXPECT_LT(Title->Y, 260.f);
    EXPECT_EQ(Title->Color, FColor(0x6A, 0xFF, 0xFF));
}

TEST_F(NpcPlate, TheFillKeepsAPixelAndNeverPassesTheBar)
{
    struct
    {
        INT Cur, Max;
        FLOAT Fill;
    } Cases[] = {{1, 100000, 1.f}, {500, 1000, 35.f}, {2000, 1000, 70.f}, {2000000000, 2100000000, 66.f}};
    UMaterial* FillMaterial = Mgr->m_FZkGUIDataMgr->GetHPBarFill();
    for (const auto& C : Cases)
    {
        Npc->CurHP = C.Cur;
        Npc->MaxHP = C.Max;
        Canvas->Drawn.Empty();
        Pawn->ShowInformation(Canvas);
        const FCanvasItem* Fill = TileOf(FillMaterial);
        ASSERT_NE(Fill, nullptr);
        EXPECT_EQ(Fill->XL, C.Fill) << C.Cur << " of " << C.Max;
    }
    // CurHP is still 2000000000 from the last case, so it is the zero maximum alone that takes the
    // bar away. The name then moves down into the bar's room, from above 280 to 280 or below.
    Npc->MaxHP = 0;
    Canvas->Drawn.Empty();
    Pawn->ShowInformation(Canvas);
    EXPECT_EQ(TileOf(FillMaterial), nullptr);
    ASSERT_NE(Drawn(TEXT("Villager")), nullptr);
    EXPECT_GE(Drawn(TEXT("Villager"))->Y, 280.f) << "the name sits right above the head";
}

TEST_F(NpcPlate, ABossShowsItsFramedBarAtAnyDistance)
{
    // Mode 18 is drawn as a boss here although names are switched off and the pawn is 5000 away.
    Npc->NpcMode = 18;
    Mgr->bShowNPCName = 0;
    Pawn->ViewDistance = 5000.f;
    Npc->CurHP = 500;
    Pawn->ShowInformation(Canvas);
    FZkGUIDataMgr* GUI = Mgr->m_FZkGUIDataMgr;
    const FCanvasItem* Frame = TileOf(GUI->GetBossBarFrame());
    const FCanvasItem* Fill = TileOf(GUI->GetBossBarFill());
    ASSERT_NE(Frame, nullptr);
    ASSERT_NE(Fill, nullptr);
    // The frame starts 50 left of the head, which is half the fill's 100. Centring the frame by
    // its own 110 would give 345.
    EXPECT_EQ(Frame->X, 350.f);
    EXPECT_EQ(Frame->XL, 110.f);
    // 500 of 1000 HP on the 100 wide fill: 50.
    EXPECT_EQ(Fill->XL, 50.f);
    EXPECT_EQ(TileOf(GUI->GetHPBarBack()), nullptr);

    // Only the mode changes. The distance of 5000 and the switched-off names still hold, and now
    // nothing at all is drawn.
    Npc->NpcMode = 0;
    Canvas->Drawn.Empty();
    Pawn->ShowInformation(Canvas);
    EXPECT_EQ(Canvas->Drawn.Num(), 0) << "a far NPC shows no plate";
}

TEST_F(NpcPlate, NameColoursTellWhatTheNpcIs)
{
    EXPECT_EQ(NameColour(), FColor(255, 255, 0)) << "any other mode is yellow";
    Npc->NpcMode = 4;
    EXPECT_EQ(NameColour(), FColor(0xFF, 0x9F, 0x58));
    // In mode 5 the colour depends on the NPC's level against the own level, here 30, and on its
    // attack mode.
    Npc->NpcMode = 5;
    SetOwnLevel(30);
    // The first two rows are exactly ten levels below and above 30 and get colours of their own.
    // Levels 21 and 39 are one step inside that limit, and there the colour goes by the attack
    // mode: white for 3, red for 4, yellow for 1.
    struct
    {
        WORD NpcLevel;
        BYTE AttackMode;
        FColor Colour;
    } Relations[] = {{20, 4, FColor(0xB9, 0xB9, 0xB9)},
                     {40, 4, FColor(0xDE, 0x27, 0xFF)},
                     {21, 3, FColor(255, 255, 255)},
                     {39, 4, FColor(0xFF, 0x2D, 0x2D)},
                     {30, 1, FColor(255, 255, 0)}};
    for (const auto& R : Relations)
    {
        // The levels in the table are at most 40, so the cast to BYTE loses nothing.
        Npc->ClientData->LevelLow = BYTE(R.NpcLevel);
        Npc->ClientData->CastAnims[0] = 0;
        Npc->AttackMode = R.AttackMode;
        EXPECT_EQ(NameColour(), R.Colour) << "level " << R.NpcLevel;
    }
    // The last row left the name yellow, so the red can come only from the record's class.
    Npc->ClientData->NameColourClass = 2;
    EXPECT_EQ(NameColour(), FColor(255, 0, 0)) << "the record's class wins over the mode";
}

TEST_F(NpcPlate, ADeadNpcDrawsNothingNotEvenItsBubble)
{
    Pawn->SpeechText = TEXT("Help");
    // Any material will do as the bubble's image, since the check is that no item is drawn.
    Pawn->SpeechImage = Mgr->m_FZkGUIDataMgr->GetHPBarBack();
    Npc->bDeathPending = 1;
    Pawn->ShowInformation(Canvas);
    EXPECT_EQ(Canvas->Drawn.Num(), 0);
}

TEST_F(NpcPlate, TheBubbleIsDrawnAgainOnlyWhenItsTextChanged)
{
    FRenderInterface RI;
    Pawn->SpeechText = TEXT("Hello there");
    Pawn->bSpeechDirty = 1;
    Pawn->bSpeechPrecaching = 1;
    // The text stays marked as changed while precaching is on, so the next call can still draw it.
    // Clearing the mark here would lose the bubble.
    Pawn->UpdateSpeech(nullptr, &RI, Canvas->Font);
    EXPECT_TRUE(Pawn->bSpeechDirty) << "precaching holds the refresh";
    EXPECT_EQ(Pawn->SpeechImage, nullptr);
    Pawn->bSpeechPrecaching = 0;
    Pawn->UpdateSpeech(nullptr, &RI, Canvas->Font);
    EXPECT_FALSE(Pawn->bSpeechDirty);
    UFinalBlend* Image = Cast<UFinalBlend>(Pawn->SpeechImage);
    ASSERT_NE(Image, nullptr);
    EXPECT_EQ(Image->FrameBufferBlending, 2);
    ASSERT_NE(Image->Material, nullptr);
    EXPECT_EQ(Image->Material->MaterialUSize(), 256);
    INT W = 0, H = 0;
    // The expected size is measured with the same font, text and limits, so the check does not
    // depend on the font's glyph sizes.
    Mgr->m_FZkGUIDataMgr->GetTextHeightWidth(W, H, Canvas->Font, TEXT("Hello there"), 256, 10, 5);
    EXPECT_EQ(Pawn->SpeechWidth, W);
    EXPECT_EQ(Pawn->SpeechHeight, H);
    EXPECT_EQ(RI.SavedTargets.Num(), 0) << "the render state is put back";

    // Drawn over the head: its left edge half its width left of the head.
    Pawn->ShowInformation(Canvas);
    const FCanvasItem* Bubble = TileOf(Image);
    ASSERT_NE(Bubble, nullptr);
    // The half is taken in whole numbers before the cast: a width of 51 would give 400 - 25 = 375,
    // not 374.5.
    EXPECT_EQ(Bubble->X, FLOAT(400 - W / 2));
    // The bubble's lower edge ends 20 pixels above the head point, at 280.
    EXPECT_EQ(Bubble->Y, FLOAT(300 - H - 20));
}
} // namespace
