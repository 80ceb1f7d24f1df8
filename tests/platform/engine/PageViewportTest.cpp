// A page's viewport onto one actor: wherever the actor stands, its own
// camera frames the whole figure inside the page's rectangle and leaves the
// frame outside it alone; the camera stays as the actor turns, so the
// figure in the rectangle turns with it.
#include "Canvas.h"
#include "EngineFixture.h"
#include "FigureShapes.h"
#include "PageViewport.h"

// The tests draw an actor through a page viewport and count the pixels that no longer have the
// ground colour. Draw paints into the canvas at the view's rectangle, while DrawInto fills a
// separate picture, and both return the number of pixels the figure covers. The view keeps its
// camera from one draw to the next until Reaim is called, so a test that moves to another actor
// must call it first. The actors are spawned hidden, and the page draws them all the same.
class PageViewport : public LevelFixture
{
protected:
    void SetUp() override
    {
        LevelFixture::SetUp();
        EngineTest::UseCatalogue({
            "SkeletalMesh PagePkg.Person \"Bones=Bip01:0:0:0,Bip01 Pelvis:0:0:2,Bip01 Neck:0:0:28,"
            "Bip01 Head:0:0:32,Bip01 HeadNub:0:0:40,Bip01 R Clavicle:0:-4:27,Bip01 L Clavicle:0:4:27,"
            "Bip01 R ForeArm:0:-14:18,Bip01 L ForeArm:0:14:18,wr01:0:-16:8,wl01:0:16:8,"
            "Bip01RCalf:0:-5:-20,Bip01LCalf:0:5:-20,Bip01 R Foot:0:-5:-36,Bip01 L Foot:0:5:-36,"
            "Bip01 R Toe0Nub:6:-5:-39,Bip01 L Toe0Nub:6:5:-39\"",
            "SkeletalMesh PagePkg.Horse Figure=Animal Bones=mountpoint:0:0:20",
        });
        Canvas = static_cast<UCanvas*>(StaticConstructObject(UCanvas::StaticClass()));
        Canvas->Pixels.Resize(200, 200);
        Canvas->Pixels.Clear(Ground);
        // Left, top, right and bottom, with right and bottom exclusive: 64 pixels wide and 96
        // high.
        View.Rect = FPixelRect{120, 40, 184, 136};
    }
    AActor* SpawnWith(const TCHAR* Mesh, const FVector& Where, INT Yaw)
    {
        AActor* A = Spawn<AActor>(Where);
        A->SetMesh(LoadObject<USkeletalMesh>(nullptr, Mesh, nullptr, LOAD_NoWarn));
        A->SetRotation(FRotator(0, Yaw, 0));
        A->DrawType = DT_Mesh;
        A->bHidden = 1; // a page's actor, out of the world's picture
        return A;
    }
    // The ground's pixels in a column or row of the rectangle (X0 == X1:
    // a column).
    INT GroundAlong(INT X0, INT Y0, INT X1, INT Y1) const
    {
        // The far ends are exclusive and the strip is one pixel thick: (120, 40) to (120, 136)
        // counts the 96 pixels of column 120.
        return X0 == X1 ? Canvas->Pixels.CountColour(X0, Y0, 1, Y1 - Y0, Ground)
                        : Canvas->Pixels.CountColour(X0, Y0, X1 - X0, 1, Ground);
    }

    // Pixels are compared with this exact colour, so a figure drawn in it would count as ground
    // and upset the sums.
    const FColor Ground{20, 24, 40, 255};
    UCanvas* Canvas = nullptr;
    FPageViewport View;
};

TEST_F(PageViewport, TheFigureIsFramedInsideTheRectangleWhereverTheActorStands)
{
    const struct
    {
        const TCHAR* Mesh;
        FVector Where;
        INT Yaw;
        // An angle in engine units, 65536 to a full turn: 8192 looks from an eighth of a turn
        // round.
        INT AroundYaw;
    } Cases[] = {
        {TEXT("PagePkg.Person"), FVector(2000, -700, 150), 0, 0},
        {TEXT("PagePkg.Person"), FVector(-40, 90, -300), 20000, 0},
        {TEXT("PagePkg.Horse"), FVector(500, 500, 0), 16384, 0},
        {TEXT("PagePkg.Horse"), FVector(500, 500, 0), 16384, 8192},
    };
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(testing::Message()
                     << "at " << C.Where.X << ", " << C.Where.Y << " from " << C.AroundYaw);
        Canvas->Pixels.Clear(Ground);
        // One view serves all the cases, so without this the camera would stay where it was aimed
        // for the case before.
        View.Reaim();
        View.AroundYaw = C.AroundYaw;
        AActor* A = SpawnWith(C.Mesh, C.Where, C.Yaw);
        if (appStrstr(C.Mesh, TEXT("Horse")))
            A->CollisionRadius = 40.f, A->CollisionHeight = 30.f;
        const INT Covered = View.Draw(*Canvas, A);
        const FPixelRect& R = View.Rect;
        const INT Area = (R.Right - R.Left) * (R.Bottom - R.Top);
        // The rectangle has 64 * 96 = 6144 pixels, so the figure must cover more than 153 of them.
        EXPECT_GT(Covered, Area / 40) << "the figure fills a fair part of the rectangle";
        EXPECT_EQ(Canvas->Pixels.CountColour(R.Left, R.Top, R.Right - R.Left, R.Bottom - R.Top, Ground),
                  Area - Covered)
            << "the figure's pixels are the ones that changed";
        // Together with the count inside the rectangle this pins the drawing down: one changed
        // pixel outside would make the whole canvas's ground smaller than 40000 - Covered.
        EXPECT_EQ(Canvas->Pixels.CountColour(0, 0, 200, 200, Ground), 200 * 200 - Covered)
            << "nothing outside the rectangle";
        // The whole figure inside: its edges untouched.
        EXPECT_EQ(GroundAlong(R.Left, R.Top, R.Right, R.Top), R.Right - R.Left) << "the top row";
        // The bottom edge is exclusive, so the last row is 135 and not 136.
        EXPECT_EQ(GroundAlong(R.Left, R.Bottom - 1, R.Right, R.Bottom - 1), R.Right - R.Left) << "the bottom";
        EXPECT_EQ(GroundAlong(R.Left, R.Top, R.Left, R.Bottom), R.Bottom - R.Top) << "the left column";
        EXPECT_EQ(GroundAlong(R.Right - 1, R.Top, R.Right - 1, R.Bottom), R.Bottom - R.Top) << "the right";
        EXPECT_GT(Canvas->Pixels.CountLit(R.Left, R.Top, R.Right - R.Left, R.Bottom - R.Top), 0)
            << "lit by the figure's colours";
    }
}

TEST_F(PageViewport, TheCameraStaysAsTheActorTurnsSoTheFigureTurnsInTheRectangle)
{
    AActor* A = SpawnWith(TEXT("PagePkg.Person"), FVector(300, 300, 0), 0);
    FCanvasPixels Front, Turned, Side;
    for (FCanvasPixels* P : {&Front, &Turned, &Side})
        P->Resize(64, 96), P->Clear(Ground);
    // The first draw aims the camera, here at an actor facing along +X; the two later draws must
    // reuse that aim.
    const INT FrontCovered = View.DrawInto(Front, A);
    const FVector Origin = View.ViewOrigin;
    A->SetRotation(FRotator(0, 4096, 0));
    View.DrawInto(Turned, A);
    A->SetRotation(FRotator(0, 16384, 0));
    const INT SideCovered = View.DrawInto(Side, A);
    EXPECT_EQ(View.ViewOrigin, Origin) << "the camera stays";
    INT Changed = 0;
    for (INT Y = 0; Y < 96; Y++)
        for (INT X = 0; X < 64; X++)
            Changed += Front.Get(X, Y) != Turned.Get(X, Y);
    EXPECT_GT(Changed, 20) << "a sixteenth of a turn shows";
    // The catalogue puts the forearms 14 units out to either side along Y, so they widen the
    // figure only when it is seen from the front.
    EXPECT_LT(SideCovered, FrontCovered) << "side on the arms stand behind the body";

    // Aimed again, the camera takes its place in front of the turned actor
    // (facing along Y now).
    View.Reaim();
    EXPECT_GT(View.DrawInto(Side, A), 0);
    EXPECT_NEAR(View.ViewOrigin.X, A->Location.X, 1e-2f);
    EXPECT_GT(View.ViewOrigin.Y, A->Location.Y);
    // The actor's yaw is 16384, and half a turn more, 32768, makes the camera's 49152.
    EXPECT_EQ(View.ViewRotation.Yaw, 49152) << "looking back along -Y";
}
