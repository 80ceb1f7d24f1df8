// The announcement banner: repeating announcements pass one at a time, a
// one-off pre-empts them, and the strip moves at its speed per 1/60 s.
#include "ChatFixture.h"

#include "Canvas.h"
#include "Font.h"
#include "Material.h"
#include "Pawn.h"
#include "game/manager/FZkGameMgr.h"
#include "ui/Marquee.h"

#include <gtest/gtest.h>

namespace
{
// Plays the banner frame by frame on a canvas that records what is drawn, then reads back which
// announcement holds the strip and where it stands. Frame() draws first and ticks second, and
// starting an announcement only queues it until the next frame. Running is the slot of the
// repeating announcement on the strip, or -1 when there is none; a one-off lives apart from the
// slots, in Once. Tests that need text at a given place set X themselves.
const FColor Gold(255, 240, 0, 255);
// Where a pass starts: the strip's width right of its left edge, and 20.
const FLOAT PassStart = 329.f + 20.f;

class MarqueeTest : public ChatTest
{
protected:
    void SetUp() override
    {
        ChatTest::SetUp();
        Mgr->SetMyPawn(ConstructObject<APawn>());
        // The banner runs only in this stage; a later test leaves it to show that.
        Mgr->m_eZkGameStage = FZkGameMgr::STAGE_InWorld;
        Canvas = ConstructObject<UCanvas>();
        Canvas->ClipX = 800;
        Canvas->ClipY = 600;
        // This font has no glyph pages, so the text is recorded as one Text item. The glyph test
        // adds a page and gets a Tile for each glyph instead.
        Canvas->Font = ConstructObject<UFont>();
        Banner = Mgr->m_Marquee;
    }
    // A frame: drawn, then ticked.
    void Frame(FLOAT Seconds = 1.f / 60.f)
    {
        Banner->Play(Canvas);
        Banner->Tick(Seconds);
    }
    // Frames until no repeating announcement scrolls (at most Limit).
    void RunPass(INT Limit = 2000)
    {
        for (INT i = 0; i < Limit && Banner->Running != -1; i++)
            Frame();
    }
    UCanvas* Canvas = nullptr;
    Marquee* Banner = nullptr;
};

TEST_F(MarqueeTest, SlotsAndMinutesOutOfRangeChangeNothing)
{
    // Slots run from 0 to 5 and the interval must be at least one minute, so slots 6 and -1 and an
    // interval of 0 are all dropped.
    Banner->StartGWMarquee(6, 5, Gold, TEXT("x"), 1.f);
    Banner->StartGWMarquee(-1, 5, Gold, TEXT("x"), 1.f);
    Banner->StartGWMarquee(0, 0, Gold, TEXT("x"), 1.f);
    for (MTicker* T : Banner->Repeating)
        EXPECT_EQ(T, nullptr);
    Banner->StartGWMarquee(5, 1, Gold, TEXT("x"), 1.f);
    // Stopping counts slots from one, unlike starting: 6 clears index 5, while 0 and 7 match no
    // slot.
    Banner->StopGWMarquee(0);
    Banner->StopGWMarquee(7);
    EXPECT_NE(Banner->Repeating[5], nullptr);
    Banner->StopGWMarquee(6);
    EXPECT_EQ(Banner->Repeating[5], nullptr);
}

TEST_F(MarqueeTest, ANewRepeatingAnnouncementStartsItsFirstPassAtOnce)
{
    Banner->StartGWMarquee(2, 5, Gold, TEXT("guild war"), 1.f);
    EXPECT_EQ(Banner->Running, -1);
    Frame();
    EXPECT_EQ(Banner->Running, 2);
    EXPECT_EQ(Banner->GWPlaying, 1);
    EXPECT_FLOAT_EQ(Banner->Repeating[2]->X, PassStart);
}

TEST_F(MarqueeTest, TheStripMovesTwoPixelsAFrameAtThirtyFrames)
{
    Banner->StartGWMarquee(0, 5, Gold, TEXT("guild war"), 1.f);
    // The first frame puts the text at PassStart without moving it; movement is measured from the
    // next frame on.
    Frame();
    for (INT i = 0; i < 3; i++)
    {
        const FLOAT Before = Banner->Repeating[0]->X;
        Frame(1.f / 30.f);
        // Speed 1 is one pixel per 1/60 s, so a tick of 1/30 s moves two. The tolerance absorbs
        // float rounding.
        EXPECT_NEAR(Before - Banner->Repeating[0]->X, 2.f, 1e-3f);
    }
}

TEST_F(MarqueeTest, RepeatingAnnouncementsPassOneAtATime)
{
    Banner->StartGWMarquee(0, 5, Gold, TEXT("first"), 4.f);
    Banner->StartGWMarquee(1, 5, Gold, TEXT("second"), 4.f);
    Frame();
    EXPECT_EQ(Banner->Running, 0);
    const FLOAT SecondX = Banner->Repeating[1]->X;
    // At speed 4 these 20 frames move the first text about 80 pixels, from 349 to around 269, so
    // it is still on the strip and the second has to wait.
    for (INT i = 0; i < 20; i++)
    {
        Frame();
        EXPECT_EQ(Banner->Running, 0);
    }
    EXPECT_FLOAT_EQ(Banner->Repeating[1]->X, SecondX); // waits, unmoved
    // The cap of 2000 frames ends the loop even if the pass never finishes.
    for (INT i = 0; i < 2000 && Banner->Running == 0; i++)
        Frame();
    // The second starts once the first has left the strip.
    EXPECT_EQ(Banner->Running, 1);
    // A pass is over once X is below minus the text's width, when its right end too has left the
    // strip.
    EXPECT_LT(Banner->Repeating[0]->X, -Banner->Repeating[0]->TextWidth);
    EXPECT_FLOAT_EQ(Banner->Repeating[1]->X, PassStart);
}

TEST_F(MarqueeTest, AOneOffTakesTheStripAndNoRepeatingPassResumesAfterIt)
{
    Banner->StartGWMarquee(0, 5, Gold, TEXT("guild war"), 1.f);
    Frame();
    ASSERT_EQ(Banner->Running, 0);
    Banner->StartGWMarqueeOnce(TEXT("server news"), Gold, 8.f);
    // The repeating pass loses the strip at once, before any frame is drawn; GWPlaying drops only
    // with the next frame.
    EXPECT_EQ(Banner->Running, -1);
    EXPECT_EQ(Banner->OncePlaying, 1);
    Frame();
    EXPECT_EQ(Banner->GWPlaying, 0);
    // Emptied so that the count below covers this one Play and nothing from earlier frames.
    Canvas->Drawn.Empty();
    Banner->Once->X = 10.f; // inside the strip
    Banner->Play(Canvas);
    ASSERT_EQ(Canvas->CountDrawn(FCanvasItem::Text), 1);
    FString Drawn;
    for (const FCanvasItem& Item : Canvas->Drawn)
        if (Item.Kind == FCanvasItem::Text)
            Drawn = Item.String;
    EXPECT_TRUE(Drawn == TEXT("server news"));
    for (INT i = 0; i < 2000 && Banner->Once; i++)
        Frame();
    EXPECT_EQ(Banner->Once, nullptr);
    EXPECT_EQ(Banner->OncePlaying, 0);
    for (INT i = 0; i < 30; i++)
    {
        Frame();
        EXPECT_EQ(Banner->Running, -1);
    }
}

TEST_F(MarqueeTest, NothingRunsOutsideTheWorld)
{
    Banner->StartGWMarquee(0, 5, Gold, TEXT("guild war"), 1.f);
    Mgr->m_eZkGameStage = FZkGameMgr::STAGE_RoleLobby;
    Frame();
    EXPECT_EQ(Banner->Running, -1);
    // Outside the world the text is not even measured, let alone moved.
    EXPECT_EQ(Banner->Repeating[0]->Measured, 0);
}

TEST_F(MarqueeTest, GlyphsAreColouredByCodesAndCutToTheStrip)
{
    // A font of glyph pages: each glyph 10 x 12.
    UFont* Font = Canvas->Font;
    Font->Pages.AddZeroed(1);
    Font->Pages(0).Texture = ConstructObject<UTexture>();
    // Glyph i lies at U = i * 10 in the texture, so the "a" expected below, code 97, starts at
    // 970.
    for (INT i = 0; i < 256; i++)
        Font->Pages(0).Characters.AddItem(FFontCharacter{i * 10, 0, 10, 12});
    Banner->AdjustHeight(40.f);
    // Character 27 opens a colour code and the three characters after it are its red, green and
    // blue. They are not drawn, which leaves three glyphs: a, b and c.
    Banner->StartGWMarqueeOnce(FString(TEXT("ab")) + FString::Chr(27) + FString::Chr(9) + FString::Chr(255) +
                                   FString::Chr(255) + TEXT("c"),
                               FColor(255, 255, 255, 255), 1.f);
    Banner->Once->X = 320.f; // the third glyph starts right of the strip
    Canvas->Drawn.Empty();
    Banner->Play(Canvas);
    std::vector<const FCanvasItem*> Glyphs;
    for (const FCanvasItem& Item : Canvas->Drawn)
        if (Item.Kind == FCanvasItem::Tile && Item.Material == Font->Pages(0).Texture)
            Glyphs.push_back(&Item);
    ASSERT_EQ(Glyphs.size(), 1u); // "a" is cut at the strip's edge, "b" and "c" lie beyond it
    // The strip's left edge is at 3 and it is 329 wide. The "a" spans 320 to 330, so one pixel is
    // cut and 9 remain. The source width UL is cut along with XL, or the glyph would be squeezed.
    EXPECT_FLOAT_EQ(Glyphs[0]->X, 3.f + 320.f);
    EXPECT_FLOAT_EQ(Glyphs[0]->XL, 9.f);
    EXPECT_FLOAT_EQ(Glyphs[0]->UL, 9.f);
    EXPECT_FLOAT_EQ(Glyphs[0]->U, FLOAT('a' * 10));
    EXPECT_FLOAT_EQ(Glyphs[0]->Y, 37.f - Banner->Once->TextHeight);
}
} // namespace
