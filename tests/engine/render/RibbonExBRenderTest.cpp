// Drawing ribbon B: the strip pass's sheets, vertex split, triangle
// patterns, wireframe and texture schemes, the colour along the ribbon, the
// billboards and box strands on the sample points, the override material
// and the 16-bit index limit.
#include "RibbonExBFixture.h"

#include <algorithm>
#include <cmath>

namespace RibbonExBRenderTestLocal
{
using namespace RibbonTest;

// Fixture that goes through whole frames of tick and draw. A frame stores one sample, the trail
// starts with the third frame at five points, and each frame after it adds two, so the fifth shows
// nine.
class RibbonExBRenderTest : public RibbonExBFixture
{
protected:
    // Four frames build a straight trail along X from 40 down to 10; the
    // fifth, at 50, is the one looked at (nine points, eight segments).
    INT FifthFrame()
    {
        Walk(4);
        // Drops the strips of the earlier frames, so that strip 0 is the first one of the fifth
        // frame.
        RI.Forget();
        return Frame(50);
    }
    // Uses at() on both lists, so a strip or vertex that was not drawn throws instead of reading
    // past the end.
    const FRibbonVertex& Vertex(INT Strip, INT i) const { return RI.Strips.at(Strip).Vertices.at(i); }
};
const FVector Up(0, 0, 1);

// Eight segments take 8 * 4 = 32 vertices and 8 * 6 = 48 indices in each mode; patterns with fewer
// distinct triangles repeat them to fill the six. In CrossLines a triangle names one vertex twice,
// so the wireframe shows it as a line across the ribbon.
TEST_F(RibbonExBRenderTest, EachSegmentOwnsFourVerticesAndSixIndicesByDrawMode)
{
    struct FCase
    {
        BYTE DrawMode;
        std::vector<WORD> FirstTwoSegments;
        INT Wireframe;
    };
    const FCase Cases[] = {
        {RDM_Strip, {0, 1, 2, 1, 3, 2, 4, 5, 6, 5, 7, 6}, 0},
        {RDM_StripWire, {0, 1, 2, 1, 3, 2, 4, 5, 6, 5, 7, 6}, 1},
        {RDM_CrossLines, {0, 1, 0, 2, 3, 2, 4, 5, 4, 6, 7, 6}, 1},
        {RDM_AlternateTriangles, {0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2}, 0},
        {RDM_HeadFan, {2, 0, 3, 2, 0, 3, 6, 4, 3, 6, 4, 3}, 0},
    };
    for (const FCase& C : Cases)
    {
        SCOPED_TRACE(testing::Message() << "draw mode " << INT(C.DrawMode));
        // The trail depends on the frames before, so each case needs a new ribbon before its mode
        // is set; StartAgain would undo a mode set earlier.
        StartAgain();
        Ribbon->DrawMode = C.DrawMode;
        EXPECT_EQ(FifthFrame(), 8);
        ASSERT_EQ(RI.Strips.size(), 1u);
        const auto& S = RI.Strips[0];
        EXPECT_EQ(S.Vertices.size(), 32u);
        EXPECT_EQ(S.Indices.size(), 48u);
        EXPECT_EQ(S.Triangles, 16);
        EXPECT_EQ(std::vector<WORD>(S.Indices.begin(), S.Indices.begin() + 12), C.FirstTwoSegments);
        EXPECT_EQ(RI.Wireframe[0], C.Wireframe) << "modes 1 and 2 draw in wireframe whatever the view does";
    }
    // Segment k starts where segment k - 1 ends: interior pairs are doubled.
    for (INT k = 1; k < 8; k++)
    {
        // Vertices 4k and 4k + 1 are the start pair of segment k, and 4k - 2 and 4k - 1 the end
        // pair of the one before. The positions do not depend on the draw mode, so the last case's
        // strip is enough.
        EXPECT_EQ(Vertex(0, 4 * k).Position, Vertex(0, 4 * k - 2).Position);
        EXPECT_EQ(Vertex(0, 4 * k + 1).Position, Vertex(0, 4 * k - 1).Position);
    }
    ExpectNear(Vertex(0, 0).Position, FVector(50, 0, 20));
    ExpectNear(Vertex(0, 1).Position, FVector(50, 0, 0));
}

// Sheet 0 stays upright, and the others come in pairs, one step to each side, then two. The
// truncation comes after the multiplication by the step number: 2 * 1819.06 gives 3638.
TEST_F(RibbonExBRenderTest, StripSheetsFanOutOnAlternatingSides)
{
    Ribbon->SheetCount = 5;
    Ribbon->SheetAngle = 20;
    EXPECT_EQ(FifthFrame(), 40) << "eight segments a sheet";
    ASSERT_EQ(RI.Strips.size(), 5u);
    // 20 * 0.00872 * 65536 / (2 pi) = 1819.06 units a step, truncated.
    const INT Angles[] = {0, -1819, 1819, -3638, 3638};
    for (INT s = 0; s < 5; s++)
    {
        SCOPED_TRACE(s);
        // The head turns around its segment, which points down X.
        const FVector Axis = Up.RotateAngleAxis(Angles[s], FVector(-1, 0, 0));
        ExpectNear(Vertex(s, 0).Position, FVector(50, 0, 0) + Axis * 20.f);
    }
    EXPECT_NEAR(Vertex(1, 0).Position.Y, -Vertex(2, 0).Position.Y, 1e-3f);
    // 1819 units are about 10 degrees, so the sideways shift is about 20 * 0.1735 = 3.47.
    EXPECT_NEAR(std::abs(Vertex(1, 0).Position.Y), 20.f * std::sin(1819.f / 65536 * 2 * PI), 1e-2f);
}

TEST_F(RibbonExBRenderTest, TextureSchemesOfTheStrips)
{
    struct FUV
    {
        FLOAT U, V;
    };
    struct FCase
    {
        BYTE Mode;
        FUV Segment1[4];
    };
    // Segment 1 runs from point 1 (5 from the head) to point 2 (10).
    const FCase Cases[] = {
        {RTC_Default, {{1.f / 8, 0.005f}, {1.f / 8, 0.995f}, {2.f / 8, 0.005f}, {2.f / 8, 0.995f}}},
        {RTC_PerSegment, {{0, 0}, {0, 2}, {1, 0}, {1, 2}}},
        {RTC_ByLength, {{0.5f, 0}, {0.5f, 2}, {1, 0}, {1, 2}}},
    };
    for (const FCase& C : Cases)
    {
        SCOPED_TRACE(testing::Message() << "scheme " << INT(C.Mode));
        StartAgain();
        // The height and tile length are set for each scheme, but the default one ignores both:
        // its V still ends at 0.995 and not at 2.
        Ribbon->TexCoordMode = C.Mode;
        Ribbon->TexVMax = 2.f;
        Ribbon->TexTileLength = 10.f;
        FifthFrame();
        for (INT v = 0; v < 4; v++)
        {
            EXPECT_NEAR(Vertex(0, 4 + v).U, C.Segment1[v].U, 1e-5f) << v;
            EXPECT_NEAR(Vertex(0, 4 + v).V, C.Segment1[v].V, 1e-5f) << v;
        }
    }
    EXPECT_NEAR(Vertex(0, 0).U, 0.f, 1e-6f);

    // The default scheme keeps the texture off the borders.
    StartAgain();
    FifthFrame();
    // The border applies to the ends alone: the head's 0 becomes 0.005 and the tail's 1 becomes
    // 0.995, while the inner points keep their plain eighths.
    EXPECT_FLOAT_EQ(Vertex(0, 0).U, 0.005f);
    EXPECT_FLOAT_EQ(Vertex(0, 31).U, 0.995f);
}

// The returned number is what would have been drawn, eight segments or five billboards, so it
// cannot tell a caller whether anything reached the screen.
TEST_F(RibbonExBRenderTest, HiddenDrawsNothingButStillCounts)
{
    Ribbon->TexCoordMode = RTC_Hidden;
    EXPECT_EQ(FifthFrame(), 8);
    EXPECT_TRUE(RI.Strips.empty());
    Ribbon->DrawMode = RDM_Billboards;
    Ribbon->SamplePointCount = 5;
    EXPECT_EQ(Frame(60), 5) << "it hides the billboards too";
    EXPECT_TRUE(RI.Strips.empty());
}

// U is measured from the tail and stays with its point: with a tile of 10, X = 30 lies 20 from the
// tail and gets 2. Measured from the head, it would change with each frame.
TEST_F(RibbonExBRenderTest, StickyPointsKeepTheirTextureAsTheHeadMovesOn)
{
    Ribbon->TexCoordMode = RTC_Sticky;
    Ribbon->TexTileLength = 10.f;
    Ribbon->TexVMax = 2.f;
    FifthFrame();
    // From the tail: 0 there, then 0.5 a point towards the head.
    auto UAt = [this](FLOAT X)
    {
        for (const auto& V : RI.Strips.back().Vertices)
            if (std::abs(V.Position.X - X) < 1e-3f)
                return V.U;
        ADD_FAILURE() << "no vertex at " << X;
        return -1.f;
    };
    EXPECT_FLOAT_EQ(UAt(10), 0.f);
    EXPECT_FLOAT_EQ(UAt(30), 2.f);
    EXPECT_FLOAT_EQ(UAt(50), 4.f);
    EXPECT_EQ(Vertex(0, 1).V, 2.f);
    RI.Forget();
    Frame(60);
    EXPECT_FLOAT_EQ(UAt(30), 2.f) << "kept";
    EXPECT_FLOAT_EQ(UAt(60), 5.f) << "a new point goes on from its older neighbour";
}

// The fade touches the channels that the style blends by: style 0 darkens the colour and keeps
// alpha, style 1 lowers alpha and keeps the colour. Results are truncated, so 66.7 becomes 66.
TEST_F(RibbonExBRenderTest, TheColourFallsAlongTheRibbon)
{
    struct FCase
    {
        BYTE DrawStyle;
        UBOOL bFade;
        INT Point;
        FColor Expected;
    };
    // Point k of 9 takes (9 - k) / 9: at k = 3, 200 becomes 133, 100 66.
    const FCase Cases[] = {
        {0, 0, 3, FColor(200, 200, 200, 100)},
        {0, 1, 0, FColor(200, 200, 200, 100)},
        {0, 1, 3, FColor(133, 133, 133, 100)},
        {1, 1, 3, FColor(200, 200, 200, 66)},
    };
    for (const FCase& C : Cases)
    {
        SCOPED_TRACE(testing::Message() << "style " << INT(C.DrawStyle) << " point " << C.Point);
        StartAgain();
        Ribbon->DrawStyle = C.DrawStyle;
        Ribbon->bFadeAlongRibbon = C.bFade;
        Ribbon->ColorR = 256 + 200; // only the low 8 bits count
        Ribbon->ColorG = Ribbon->ColorB = 200;
        Ribbon->ColorA = 100;
        FifthFrame();
        // Segment k starts at point k, so point 3 is found at vertices 12 and 13.
        EXPECT_EQ(Vertex(0, 4 * C.Point).Color, C.Expected.DWColor());
        EXPECT_EQ(Vertex(0, 4 * C.Point + 1).Color, C.Expected.DWColor());
    }
}

// Billboards need a camera for their up and right directions, so this test sets up a scene node
// where most others draw with a null one. The squares stand on sample points along the ribbon's
// edge, here at Z = 20.
TEST_F(RibbonExBRenderTest, BillboardsFaceTheCameraAndShrinkTowardsTheTail)
{
    LookAlongX();
    Ribbon->DrawMode = RDM_Billboards;
    Ribbon->TexCoordMode = RTC_Sticky;
    Ribbon->SamplePointCount = 4;
    Ribbon->BillboardSize = 2.f;
    Ribbon->bShrinkBillboards = 1;
    EXPECT_EQ(FifthFrame(), 4);
    EXPECT_EQ(Ribbon->TexCoordMode, RTC_PerSegment) << "for good";
    ASSERT_EQ(RI.Strips.size(), 1u);
    const auto& S = RI.Strips[0];
    ASSERT_EQ(S.Vertices.size(), 16u);
    EXPECT_EQ(std::vector<WORD>(S.Indices.begin(), S.Indices.begin() + 12),
              (std::vector<WORD>{0, 1, 2, 1, 3, 2, 4, 5, 6, 5, 7, 6}));
    // Samples every 10 along the edge line; sizes 2, 1.5, 1, 0.5.
    const FLOAT Xs[] = {40, 30, 20, 10}, Sizes[] = {2, 1.5f, 1, 0.5f};
    for (INT u = 0; u < 4; u++)
    {
        SCOPED_TRACE(u);
        const FVector P(Xs[u], 0, 20), U(0, 0, Sizes[u]), R(0, Sizes[u], 0);
        // The corner order is upper left, lower left, upper right, lower right, which lets the
        // strip's index pattern 0 1 2, 1 3 2 cover the square.
        ExpectNear(S.Vertices[4 * u].Position, P + U - R);
        ExpectNear(S.Vertices[4 * u + 1].Position, P - U - R);
        ExpectNear(S.Vertices[4 * u + 2].Position, P + U + R);
        ExpectNear(S.Vertices[4 * u + 3].Position, P - U + R);
        EXPECT_EQ(S.Vertices[4 * u + 1].V, 1.f);
        EXPECT_EQ(S.Vertices[4 * u + 2].U, 1.f);
    }

    // A spinning head turns the squares around the view axis.
    Ribbon->BoolWord0 |= UParticleEmitter::EB0_SpinParticles;
    // 16384 units are a quarter turn. With the shrinking off, every square has the full size 2, so
    // the expected corner needs no factor.
    Ribbon->Particles(0).Spin = 16384.f;
    Ribbon->bShrinkBillboards = 0;
    RI.Forget();
    Frame(60);
    // Read after the frame, because the sample points have moved on with the ribbon.
    const FVector P = Ribbon->SamplePoints(0);
    const FVector U = FVector(0, 0, 2).RotateAngleAxis(16384, FVector(1, 0, 0));
    const FVector R = FVector(0, 2, 0).RotateAngleAxis(16384, FVector(1, 0, 0));
    ExpectNear(Vertex(0, 0).Position, P + U - R);
}

// Matching corners and diagonals of neighbouring squares are joined into strands: four sides and
// two diagonals. Four squares give three segments a strand, and 6 strands on 3 sheets give 18
// strips.
TEST_F(RibbonExBRenderTest, BoxStrandsSweepTheSquaresSidesAndDiagonals)
{
    LookAlongX();
    Ribbon->DrawMode = RDM_BoxStrands;
    Ribbon->SheetCount = 3;
    Ribbon->SamplePointCount = 4;
    Ribbon->BillboardSize = 2.f;
    Ribbon->TexVMax = 3.f;
    EXPECT_EQ(FifthFrame(), 3 * 6 * 3) << "three segments, six strands, three sheets";
    ASSERT_EQ(RI.Strips.size(), 18u);
    // The first diagonal of the newest square, from P + U - R to P - U + R.
    const FVector P(40, 0, 20), A = P + FVector(0, -2, 2), B = P + FVector(0, 2, -2);
    ExpectNear(Ribbon->DrawPoints(0).Location, A);
    // A strand is as wide as the side or diagonal it sweeps, here 4 * sqrt(2), about 5.66.
    EXPECT_NEAR(Ribbon->DrawPoints(0).Width, FDist(A, B), 1e-4f);
    ExpectNear(Ribbon->StrandPoints3(0).Location, P + FVector(0, -2, -2)); // the side at -U
    // Strand vertices: U 0 to 1 along, V 0 and TexVMax across.
    EXPECT_EQ(Vertex(0, 0).U, 0.f);
    EXPECT_EQ(Vertex(0, 11).U, 1.f);
    EXPECT_EQ(Vertex(0, 1).V, 3.f);
    // Sheet s turns by s * 32768 / 3 around the strand's direction.
    const INT Angles[] = {0, 10922, 21845};
    const FVector Axis = (B - A).SafeNormal();
    // The strips are ordered sheet by sheet, six strands each, so 6 * s is the first diagonal on
    // sheet s.
    for (INT s = 0; s < 3; s++)
    {
        SCOPED_TRACE(s);
        ExpectNear(Vertex(6 * s, 0).Position,
                   A + Axis.RotateAngleAxis(Angles[s], FVector(-1, 0, 0)) * FDist(A, B));
        EXPECT_EQ(RI.Wireframe[6 * s], 0);
    }
}

// Without an override the emitter's shared particle material is filled from the ribbon's style and
// texture. With one, the blending, two-sided switch and alpha reference are written into the given
// material object itself, not into a copy.
TEST_F(RibbonExBRenderTest, TheOverrideMaterialOrTheEmittersParticleMaterialIsDrawnWith)
{
    UTexture* Picture = ConstructObject<UTexture>();
    Ribbon->Texture = Picture;
    Ribbon->DrawStyle = 3;
    FifthFrame();
    UParticleMaterial* Particle = Cast<UParticleMaterial>(RI.Materials.at(0));
    ASSERT_NE(Particle, nullptr);
    EXPECT_EQ(Particle, Effect->ParticleMaterial);
    EXPECT_EQ(Particle->ParticleBlending, 3);
    EXPECT_EQ(Particle->BitmapMaterial, Picture);

    UFinalBlend* Override = ConstructObject<UFinalBlend>();
    Ribbon->bOverrideMaterial = 1;
    Ribbon->OverrideMaterial = Override;
    Ribbon->OverrideBlending = 5;
    RI.Forget();
    Frame(60);
    EXPECT_EQ(RI.Materials.at(0), Override);
    EXPECT_EQ(Override->FrameBufferBlending, 5);
    EXPECT_EQ(Override->TwoSided, 1);
    EXPECT_EQ(Override->AlphaRef, 1);
}

// A segment owns four vertices here, so 65536 / 4 = 16384 segments fit, about half of what the
// base ribbon reaches with its shared vertices.
TEST_F(RibbonExBRenderTest, PointsPastTheSixteenBitIndicesAreNotDrawn)
{
    // With no interpolation the sampled list is drawn as it is, so the test controls the point
    // count directly.
    Ribbon->InterpolationType = RINT_None;
    Ribbon->MaxPoints = 20000;
    Frame(0);
    Ribbon->RibbonPointsEx.Empty();
    // The hand-made list stays one below MaxPoints, which was raised so that the limit does not
    // shorten it first.
    for (INT i = 0; i < 19999; i++)
        Ribbon->RibbonPointsEx.AddItem(FRibbonPointEx{FVector(-i, 0, 0), Up, 1.f});
    RI.Forget();
    EXPECT_EQ(Frame(1), 65536 / 4) << "as many segments as 65,536 vertices hold";
    ASSERT_EQ(RI.Strips.size(), 1u);
    EXPECT_EQ(RI.Strips[0].Vertices.size(), 65536u);
    EXPECT_EQ(*std::max_element(RI.Strips[0].Indices.begin(), RI.Strips[0].Indices.end()), 65535);
}

// The first frame gives the head and one sample, the second the head and two samples. The first
// keys need three samples besides the head, so both frames return 0 and draw nothing.
TEST_F(RibbonExBRenderTest, NothingIsDrawnWithoutATrailOfTwoPoints)
{
    EXPECT_EQ(Frame(10), 0);
    EXPECT_EQ(Frame(20), 0);
    EXPECT_TRUE(RI.Strips.empty());
}
} // namespace RibbonExBRenderTestLocal
