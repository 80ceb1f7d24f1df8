// The game's camera effects on the recording render interface: the scene
// drawn into a target and shown again through the device's shaders, the
// overlay's centring on the server list, and the caption's modes.
#include "CanvasFixture.h"

#include "game/hooks/BaseGUIController.h"
#include "game/manager/FZkGameMgr.h"
#include "render/UBlackWhite.h"
#include "render/UZkCameraTalking.h"

#include <memory>

namespace
{
// The viewport's render target records the tiles and the render interface the device calls, so a
// test can check both what was drawn and in which state. Each test gets an interface of its own
// with no calls recorded yet.
class CameraEffects : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Viewport = ConstructObject<UViewport>(UViewport::StaticClass());
        Viewport->SizeX = 640, Viewport->SizeY = 480;
    }
    // The tiles drawn on the screen.
    const TArray<FRenderTile>& Screen() const { return Viewport->RenderTarget.Tiles; }

    UViewport* Viewport = nullptr;
    FRenderInterface RI;
};

// An effect works in two halves: PreRender turns the drawing away from the screen into a texture,
// and PostRender turns it back and draws that texture over the whole screen. The scene would be
// drawn between the two calls.
TEST_F(CameraEffects, BlackWhiteDrawsTheSceneIntoItsTargetAndShowsItThroughShaderThree)
{
    UBlackWhite* Effect = ConstructObject<UBlackWhite>(UBlackWhite::StaticClass());
    Effect->PreRender(Viewport, &RI);
    ASSERT_NE(Effect->RenderTarget, nullptr);
    EXPECT_EQ(Effect->RenderTarget->Width, 640);
    EXPECT_EQ(Effect->RenderTarget->Height, 480);
    EXPECT_EQ(Effect->RenderTarget->Format, TEXF_RGBA8);
    EXPECT_EQ(RI.Target, Effect->RenderTarget) << "the scene goes into the target";
    EXPECT_EQ(RI.ViewportRect[2], 640);
    EXPECT_EQ(RI.ClearColor, FColor(0, 0, 0, 255));
    EXPECT_FLOAT_EQ(RI.ClearDepth, 1.f);

    Effect->PostRender(Viewport, &RI);
    EXPECT_EQ(RI.Target, nullptr) << "back on the screen";
    ASSERT_EQ(Screen().Num(), 1);
    const FRenderTile& Tile = Screen()(0);
    EXPECT_EQ(Tile.X, 0.f);
    EXPECT_EQ(Tile.XL, 640.f);
    EXPECT_EQ(Tile.YL, 480.f);
    EXPECT_EQ(Tile.UL, 640.f);
    EXPECT_EQ(Tile.VL, 480.f);
    EXPECT_EQ(Tile.Z, 1.f);
    EXPECT_EQ(Tile.Color, FColor(255, 255, 255, 255));
    // A render target is no material, so the tile gets it wrapped in a proxy, which also has to
    // carry its size in bits: 512 < 640 <= 1024 gives 10, and 480 <= 512 gives 9.
    auto* Proxy = Cast<UProxyBitmapMaterial>(Tile.Material);
    ASSERT_NE(Proxy, nullptr);
    EXPECT_EQ(Proxy->TextureInterface, Effect->RenderTarget);
    EXPECT_EQ(Proxy->UBits, 10) << "ceil(log2(640))";
    EXPECT_EQ(Proxy->VBits, 9);
    TArray<INT> Shaders;
    // Only the shader calls are picked out, in their order: 3 for the tile, then 0, without which
    // whatever is drawn next would go through the effect's shader too.
    for (const auto& Call : RI.Calls)
        if (Call.Op == TEXT("SetPixelShader"))
            Shaders.AddItem(Call.Value);
    ASSERT_EQ(Shaders.Num(), 2);
    EXPECT_EQ(Shaders(0), 3);
    EXPECT_EQ(Shaders(1), 0);

    // The effect owns its target and has to let go of it when destroyed.
    Effect->ConditionalDestroy();
    EXPECT_EQ(Effect->RenderTarget, nullptr);
}

TEST_F(CameraEffects, TheTargetFollowsTheViewportsSizeOnce)
{
    UBlackWhite* Effect = ConstructObject<UBlackWhite>(UBlackWhite::StaticClass());
    Effect->PreRender(Viewport, &RI);
    Effect->PostRender(Viewport, &RI);
    // The pointer is kept to show that a new size changes the target in place and doesn't replace
    // it.
    FAuxRenderTarget* Target = Effect->RenderTarget;
    Viewport->SizeX = 800, Viewport->SizeY = 600;
    // Two frames at the new size: the first raises the revision to 1, the second finds the size
    // unchanged and must not raise it again, or the device would rebuild the texture each frame.
    for (INT Frame = 0; Frame < 2; Frame++)
    {
        Effect->PreRender(Viewport, &RI);
        Effect->PostRender(Viewport, &RI);
    }
    EXPECT_EQ(Effect->RenderTarget, Target) << "the same target, made anew by the device";
    EXPECT_EQ(Target->Width, 800);
    EXPECT_EQ(Target->Revision, 1);
    Effect->ConditionalDestroy();
}

TEST_F(CameraEffects, TheFadeHandsItsAmountToShaderFourInRegisterOne)
{
    UFadeBlackWhite* Effect = ConstructObject<UFadeBlackWhite>(UFadeBlackWhite::StaticClass());
    Effect->FadeAmount = 0.25f;
    Effect->PreRender(Viewport, &RI);
    Effect->PostRender(Viewport, &RI);
    // The first and last components are checked, as the amount is spread over the register and not
    // put in X alone.
    EXPECT_FLOAT_EQ(RI.PixelShaderConstants[1].X, 0.25f);
    EXPECT_FLOAT_EQ(RI.PixelShaderConstants[1].W, 0.25f);
    // The check below counts back two calls from the end, so there must be at least two.
    ASSERT_GE(RI.Calls.Num(), 2);
    // Shader 4 is set in the call before the last; afterwards the shader in force is 0 again.
    EXPECT_EQ(RI.Calls(RI.Calls.Num() - 2).Value, 4);
    EXPECT_EQ(RI.PixelShader, 0);
    ASSERT_EQ(Screen().Num(), 1);
    EXPECT_NE(Screen()(0).Material, nullptr);
    Effect->ConditionalDestroy();
}

class Overlay : public CameraEffects
{
protected:
    void SetUp() override
    {
        CameraEffects::SetUp();
        Game = std::make_unique<FZkGameMgr>();
        // The overlay learns the game's stage through this global, so it has to point at the
        // test's own manager.
        GZkGameMgr = Game.get();
        Effect = ConstructObject<UCameraOverlay>(UCameraOverlay::StaticClass());
        Effect->OverlayMaterial = RenderTest::SolidTexture(256, 128);
        Effect->OverlayColor = FColor(255, 255, 255, 200);
        // Together with the colour's alpha of 200 this gives a drawn alpha of 100.
        Effect->Alpha = 0.5f;
    }
    // The fixture's members are freed only after this, so the global is cleared while the manager
    // still lives and never points at a freed one.
    void TearDown() override { GZkGameMgr = nullptr; }
    std::unique_ptr<FZkGameMgr> Game;
    UCameraOverlay* Effect = nullptr;
};

// Off the server list, or without the centring flag, a left edge of 0.5 is a fraction of the 640
// pixels, so 320, while 100 is taken as pixels. Centred on the server list the edge follows from
// the width instead: (640 - 400) / 2 = 120 for 0.5 and for 100 alike, and (640 - 512) / 2 = 64 for
// 0.2. An edge of 0 stays at 0.
TEST_F(Overlay, OnTheServerListACentredOverlayStandsByItsWidth)
{
    struct FCase
    {
        INT Stage;
        UBOOL bCenter;
        FLOAT X;
        FLOAT Left;
    } Cases[] = {
        {FZkGameMgr::STAGE_ServerSelect, 1, 0.5f, (640 - 400) / 2},
        {FZkGameMgr::STAGE_ServerSelect, 1, 0.2f, (640 - 512) / 2},
        {FZkGameMgr::STAGE_ServerSelect, 1, 0.f, 0.f},
        {FZkGameMgr::STAGE_ServerSelect, 0, 0.5f, 320.f},
        {FZkGameMgr::STAGE_InWorld, 1, 0.5f, 320.f},
        {FZkGameMgr::STAGE_ServerSelect, 1, 100.f, (640 - 400) / 2},
        {FZkGameMgr::STAGE_InWorld, 1, 100.f, 100.f},
    };
    for (const FCase& Case : Cases)
    {
        Game->m_eZkGameStage = Case.Stage;
        Effect->bCenterOnServerList = Case.bCenter;
        Effect->OverlayX = Case.X;
        // The tiles of the case before would add up otherwise, and the count of one would fail.
        Viewport->RenderTarget.Tiles.Empty();
        Effect->PostRender(Viewport, &RI);
        ASSERT_EQ(Screen().Num(), 1);
        EXPECT_EQ(Screen()(0).X, Case.Left) << "stage " << Case.Stage << " X " << Case.X;
    }
}

TEST_F(Overlay, TheTileShowsTheWholeMaterialStretchedAtTheEffectsAlpha)
{
    // Both kinds of value are mixed here: the halves are fractions, giving 0.5 x 480 = 240 and 0.5
    // x 640 = 320, while 64 is a height in pixels.
    Effect->OverlayY = 0.5f, Effect->OverlayWidth = 0.5f, Effect->OverlayHeight = 64.f;
    Effect->PostRender(Viewport, &RI);
    ASSERT_EQ(Screen().Num(), 1);
    const FRenderTile& Tile = Screen()(0);
    EXPECT_EQ(Tile.Y, 240.f);
    EXPECT_EQ(Tile.XL, 320.f);
    EXPECT_EQ(Tile.YL, 64.f);
    // The source is the full 256 x 128 material although the tile is 320 x 64, so it is stretched
    // and not cut or repeated.
    EXPECT_EQ(Tile.UL, 256.f);
    EXPECT_EQ(Tile.VL, 128.f);
    EXPECT_EQ(Tile.Color.A, 100);
}

// The caption on a 200 x 100 canvas (picture 75 high, first line at
// 12 + 75 + 20 = 107: below the canvas, so the lines are read as items).
class Caption : public CanvasFixture
{
protected:
    void SetUp() override
    {
        CanvasFixture::SetUp();
        // The caption reads the clock to find its progress. A clock set by hand lets a test name
        // the very millisecond.
        appUseTestClock(1);
        appSetTestClock(10.0);
        Viewport->Canvas = Canvas;
        GUI = static_cast<UBaseGUIController*>(StaticConstructObject(UBaseGUIController::StaticClass()));
        GUI->WideFont = RenderTest::BoxFont(8, 16, 10);
        // A scale other than 1 lets the tests see whether a frame that changes it for its own
        // drawing puts it back.
        GUI->WideFont->Scale = 0.8f;
        SavedGUI = GGUIController;
        GGUIController = GUI;
        Talk = ConstructObject<UZkCameraTalking>(UZkCameraTalking::StaticClass());
        Talk->StringID = 7;
        Talk->TextColor = FColor(10, 20, 30, 255);
    }
    void TearDown() override
    {
        // The global goes back to the controller it had before, since other tests share it.
        GGUIController = SavedGUI;
        appUseTestClock(1); // the program's own test clock again, from 0
        CanvasFixture::TearDown();
    }
    // The texts the frame at that clock drew.
    TArray<FCanvasItem> Frame(DOUBLE Seconds)
    {
        appSetTestClock(Seconds);
        // What the frame before drew is dropped, so the result holds this frame alone.
        Canvas->Drawn.Empty();
        // No render interface is passed: the caption draws through the viewport's canvas.
        Talk->PostRender(Viewport, nullptr);
        TArray<FCanvasItem> Texts;
        for (const FCanvasItem& Item : Canvas->Drawn)
            if (Item.Kind == FCanvasItem::Text)
                Texts.AddItem(Item);
        return Texts;
    }
    UBaseGUIController* GUI = nullptr;
    UBaseGUIController* SavedGUI = nullptr;
    UZkCameraTalking* Talk = nullptr;
};

// The alpha is the time in milliseconds divided by 4 and cut: 400 / 4 = 100, 1019 / 4 = 254.
TEST_F(Caption, FadingInStartsOnTheFirstFrameAndIsOpaqueAfter1020Ms)
{
    Talk->TalkMode = UZkCameraTalking::TALK_FadeIn;
    Talk->TalkText = TEXT("ABC");
    EXPECT_EQ(Frame(10.0).Num(), 0) << "the first frame starts the clock";
    auto Half = Frame(10.4);
    ASSERT_EQ(Half.Num(), 1);
    EXPECT_EQ(Half(0).Color.A, 100);
    EXPECT_EQ(Half(0).Color.R, 10);
    EXPECT_EQ(Frame(11.019)(0).Color.A, 254);
    // The time lies a tenth of a millisecond past 1020, so that rounding in the clock's fractions
    // can't bring it to just under the full alpha.
    EXPECT_EQ(Frame(11.0201)(0).Color.A, 255);
    EXPECT_EQ(Canvas->Font, Font) << "the canvas's font is back";
    EXPECT_FLOAT_EQ(GUI->WideFont->Scale, 0.8f) << "and the GUI font's scale";
}

TEST_F(Caption, TypingShowsALetterPerMsPerCharAndSoundsAtMostEvery50Ms)
{
    Talk->TalkMode = UZkCameraTalking::TALK_Type;
    Talk->MsPerChar = 50;
    Talk->TalkText = TEXT("ABCDEFGHIJKLMNOP");
    // This frame only starts the caption's clock; the letters are counted from 10.0 on.
    Frame(10.0);
    EXPECT_EQ(Frame(10.02).Num(), 0) << "no letter yet";
    // 500 ms at 50 ms a letter make ten of the sixteen letters, so the caption is still being
    // typed.
    auto Shown = Frame(10.5);
    ASSERT_EQ(Shown.Num(), 1);
    EXPECT_EQ(Shown(0).String, FString(TEXT("ABCDEFGHIJ")));
    EXPECT_EQ(Talk->SoundedChars, 10);
    Frame(10.54);
    EXPECT_EQ(Talk->SoundedChars, 10) << "40 ms after the last sound: none";
    // 560 / 50 makes eleven letters, and 60 ms have passed since the last sound, so the new letter
    // is sounded.
    Frame(10.56);
    EXPECT_EQ(Talk->SoundedChars, 11);
    EXPECT_FLOAT_EQ(GUI->WideFont->Scale, 0.8f);
}

TEST_F(Caption, ATypedCaptionShowsItsFirstLineWholeAndTheStartOfTheSecond)
{
    Talk->TalkMode = UZkCameraTalking::TALK_Type;
    Talk->MsPerChar = 10;
    // The text area is 100 wide: eight letters of 8 x 1.3 fit a line.
    Talk->TalkText = TEXT("ABCDEF\nGHIJKL");
    Frame(10.0);
    // 90.1 ms at 10 ms a letter make nine: six fill the first line and three go to the second, so
    // the line break costs no letter. The extra 0.1 ms guards against rounding.
    auto Lines = Frame(10.0901);
    ASSERT_EQ(Lines.Num(), 2);
    EXPECT_EQ(Lines(0).String, FString(TEXT("ABCDEF")));
    EXPECT_EQ(Lines(1).String, FString(TEXT("GHI")));
    // Both lines start at the left edge of the 100-wide area centred on the 200-wide canvas, (200
    // - 100) / 2 = 50, whatever their own length.
    EXPECT_EQ(Lines(0).X, 50.f);
    EXPECT_EQ(Lines(1).X, 50.f);
    EXPECT_EQ(Lines(1).Y - Lines(0).Y, 25.f);
}

TEST_F(Caption, NoLetterTimeShowsTheWholeCaptionAndOtherModesNothing)
{
    Talk->TalkMode = UZkCameraTalking::TALK_Type;
    // Zero can't serve as a divisor for counting letters, so it stands for "no typing": the frame
    // after the first has them all.
    Talk->MsPerChar = 0;
    Talk->TalkText = TEXT("ABC");
    Frame(10.0);
    auto Whole = Frame(10.01);
    ASSERT_EQ(Whole.Num(), 1);
    EXPECT_EQ(Whole(0).String, FString(TEXT("ABC")));
    Talk->TalkMode = 3;
    EXPECT_EQ(Frame(10.5).Num(), 0);
    EXPECT_FLOAT_EQ(GUI->WideFont->Scale, 0.8f) << "a frame that draws nothing keeps the font's scale";
    Talk->TalkMode = UZkCameraTalking::TALK_All;
    // The text is still set here, so it is the sentence number alone that keeps it from being
    // drawn.
    Talk->StringID = 0;
    EXPECT_EQ(Frame(10.6).Num(), 0) << "sentence 0 shows nothing";
}
} // namespace
