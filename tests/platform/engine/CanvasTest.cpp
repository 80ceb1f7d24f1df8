// The canvas records what a frame drew, at the origin and within the clip.
#include "EngineFixture.h"

// SetUp's own Update is the first frame. It leaves an empty record and a clip of 200 x 100, and a
// test that calls Update once more is in frame 2.
class CanvasTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Viewport = static_cast<UViewport*>(StaticConstructObject(UViewport::StaticClass()));
        Viewport->Resize(200, 100);
        Canvas = static_cast<UCanvas*>(StaticConstructObject(UCanvas::StaticClass()));
        Canvas->Init(Viewport);
        Canvas->Update();
    }
    UViewport* Viewport = nullptr;
    UCanvas* Canvas = nullptr;
};

TEST_F(CanvasTest, ATileIsRecordedRelativeToTheOrigin)
{
    Canvas->SetOrigin(10, 20);
    Canvas->Style = STY_Alpha;
    // The origin is added to the position only: 10 + 5 gives X 15 and 20 + 5 gives Y 25, while the
    // size and the texel rectangle go in as given. The colour plane's 0 to 1 becomes 0 to 255 a
    // channel.
    Canvas->DrawTile(nullptr, 5, 5, 32, 16, 0, 0, 64, 32, 1.f, FPlane(1, 0, 0, 1), FPlane());
    ASSERT_EQ(Canvas->CountDrawn(FCanvasItem::Tile), 1);
    const FCanvasItem& Tile = Canvas->Drawn(0);
    EXPECT_EQ(Tile.X, 15.f);
    EXPECT_EQ(Tile.Y, 25.f);
    EXPECT_EQ(Tile.XL, 32.f);
    EXPECT_EQ(Tile.UL, 64.f);
    EXPECT_EQ(Tile.Color, FColor(255, 0, 0, 255));
    EXPECT_EQ(Tile.Style, STY_Alpha);
}

TEST_F(CanvasTest, TextAdvancesThePenAndStopsAtTheClip)
{
    // The default font: 8 pixels a narrow character, 16 a wide one, 16 high.
    Canvas->SetPos(0, 0);
    Canvas->DrawText(TEXT("ab"), 0);
    EXPECT_EQ(Canvas->CurX, 16.f);
    // The last argument decides where the pen goes. With 0 it stays behind the text, at 2 x 8 =
    // 16; with 1 it returns to X 0 and goes down one line of 16.
    Canvas->DrawText(TEXT("\x4E2D"), 1);
    EXPECT_EQ(Canvas->CurX, 0.f);
    EXPECT_EQ(Canvas->CurY, 16.f);
    EXPECT_EQ(Canvas->Drawn(1).XL, 16.f);

    Canvas->SetClip(40, 100);
    // From X 20 to the clip at 40 there is room for 20 pixels: "ab" ends at 36, and a "c" would
    // end at 44, so the string is cut there.
    Canvas->DrawTextClipped(20, 50, TEXT("abcdef"));
    EXPECT_EQ(Canvas->Drawn(2).String, FString(TEXT("ab")));
    INT XL, YL;
    Canvas->StrLen(TEXT("a\x4E2D"), XL, YL);
    EXPECT_EQ(XL, 24);
    EXPECT_EQ(YL, 16);
}

TEST_F(CanvasTest, ANewFrameStartsEmptyAtTheViewportsSize)
{
    Canvas->DrawText(TEXT("x"));
    Viewport->Resize(640, 480);
    Canvas->Update();
    EXPECT_EQ(Canvas->Drawn.Num(), 0);
    EXPECT_EQ(Canvas->ClipX, 640.f);
    EXPECT_EQ(Canvas->ClipY, 480.f);
    EXPECT_EQ(Canvas->FrameCount, 2);
}

TEST_F(CanvasTest, ABoundTileIsCutToTheClipWithItsTexels)
{
    UTexture* Texture = static_cast<UTexture*>(StaticConstructObject(UTexture::StaticClass()));
    Texture->USize = 64;
    Texture->VSize = 32;
    Canvas->SetDrawColor(255, 255, 255, 31);
    // The tile is drawn at twice its texture's 64 x 32, so two pixels cut off take one texel with
    // them. At X -32, 32 pixels go: 96 are left, from texel 16, 48 wide. At 136, 68 there is room
    // for 64 x 32 pixels, which is 32 x 16 texels.
    const struct
    {
        FLOAT X, Y, XL, YL;
        INT Tiles;
        FLOAT DrawnX, DrawnXL, U, UL, VL;
    } Cases[] = {
        {10, 10, 128, 64, 1, 10, 128, 0, 64, 32},  // inside: the whole texture
        {-32, 10, 128, 64, 1, 0, 96, 16, 48, 32},  // cut on the left
        {136, 68, 128, 64, 1, 136, 64, 0, 32, 16}, // cut right and below the 200 x 100 clip
        {300, 10, 128, 64, 0, 0, 0, 0, 0, 0},      // outside
        {10, 10, 0, 64, 0, 0, 0, 0, 0, 0},         // no size
    };
    for (const auto& C : Cases)
    {
        Canvas->Update();
        Canvas->SetDrawColor(255, 255, 255, 31);
        Canvas->DrawTileBound(Texture, C.X, C.Y, C.XL, C.YL);
        ASSERT_EQ(Canvas->Drawn.Num(), C.Tiles) << C.X;
        // Nothing was recorded for these cases, so there is no first item to read.
        if (!C.Tiles)
            continue;
        const FCanvasItem& Tile = Canvas->Drawn(0);
        EXPECT_FLOAT_EQ(Tile.X, C.DrawnX) << C.X;
        EXPECT_FLOAT_EQ(Tile.XL, C.DrawnXL) << C.X;
        EXPECT_FLOAT_EQ(Tile.U, C.U) << C.X;
        EXPECT_FLOAT_EQ(Tile.UL, C.UL) << C.X;
        EXPECT_FLOAT_EQ(Tile.VL, C.VL) << C.X;
        EXPECT_EQ(Tile.Color.A, 31) << "in the draw colour";
    }
    Canvas->Update();
    // Without a texture there are no texels to cut, and no item is recorded; DrawTile above does
    // record a tile with a null material.
    Canvas->DrawTileBound(nullptr, 0, 0, 10, 10);
    EXPECT_EQ(Canvas->Drawn.Num(), 0);
}
