// The canvas draws by spans what its literal form drew pixel by pixel: the
// same bytes for tiles (scaled, mirrored, wrapped, cut), triangles and
// coverage, over every style, tint, texel order and grey.
#include "CanvasPixels.h"
#include "EngineFixture.h"
#include "ReferenceRaster.h"
#include "SceneNode.h"

#include <random>
#include <vector>

namespace CanvasSpansTestLocal
{
// A small canvas, so that the random shapes below often cross its edges or miss it.
constexpr INT W = 24, H = 20;

// Bytes owns the memory that Source.Texels points into, so the pair has to stay together until
// both canvases have drawn.
struct FTexels
{
    std::vector<BYTE> Bytes;
    FTexelSource Source{nullptr};
};

// Each case gives two canvases the same random start, draws the same thing on one through the
// canvas and on the other through the reference functions, and compares every byte. The seed is
// fixed, so a case number from a failure message finds the same case again with the same build. An
// added or removed random call changes all the cases after it in that test.
class CanvasSpans : public ::testing::Test
{
protected:
    // Both ends are included.
    INT Int(INT Low, INT High) { return std::uniform_int_distribution<INT>(Low, High)(Random); }
    FLOAT Float(FLOAT Low, FLOAT High)
    {
        // Quarter steps hit pixel centres and edges, where rounding differs.
        return Int(0, 1) ? std::uniform_real_distribution<FLOAT>(Low, High)(Random)
                         : Int(INT(Low * 4), INT(High * 4)) / 4.f;
    }
    BYTE Byte()
    {
        // 0 and 255 get a sixth of the calls each, so fully clear and fully opaque values turn up
        // far more often than even odds would give.
        const INT Pick = Int(0, 5);
        return BYTE(Pick == 0 ? 0 : Pick == 1 ? 255 : Int(0, 255));
    }
    FColor Colour()
    {
        // One colour in three is opaque white, the tint that changes nothing.
        return Int(0, 2) ? FColor(Byte(), Byte(), Byte(), Byte()) : FColor(255, 255, 255, 255);
    }

    // Texels of a texture (B, G, R, A) or of a render target (R, G, B, A),
    // or none; a picture grey now and then.
    void MakeSource(FTexels& T)
    {
        // T is reused from case to case, so the source is reset first; otherwise a case without
        // texels would keep the previous case's picture.
        T.Source = FTexelSource(nullptr);
        if (Int(0, 5) == 0)
            return;
        T.Source.USize = Int(1, 9);
        T.Source.VSize = Int(1, 9);
        // Sized before its address is taken below, because growing the vector can move its memory.
        T.Bytes.resize(size_t(T.Source.USize) * T.Source.VSize * 4);
        for (BYTE& B : T.Bytes)
            B = Byte();
        T.Source.Texels = T.Bytes.data();
        // Only the reading order of the bytes changes, since they are random either way.
        T.Source.bTargetPixels = Int(0, 3) == 0;
        T.Source.Grey = Int(0, 5) == 0 ? Float(0.f, 1.f) : 0.f;
    }
    FPixelRect Clip()
    {
        // The random box may reach past the canvas, and may be empty or turned round, as with a
        // left edge of 10 and a right edge of 8.
        return Int(0, 1) ? FPixelRect{0, 0, W, H}
                         : FPixelRect{Int(-3, 10), Int(-3, 8), Int(8, 30), Int(6, 26)};
    }
    // Relies on the styles being numbered without gaps from STY_None to STY_AlphaZ.
    BYTE Style() { return BYTE(Int(STY_None, STY_AlphaZ)); }

    // Both canvases over the same background, alpha too.
    void Start()
    {
        Spans.Resize(W, H);
        Literal.Resize(W, H);
        for (BYTE& B : Spans.MutableBytes())
            B = Byte();
        // Copied and not drawn again from the generator, so any later difference comes from the
        // drawing alone.
        Literal.MutableBytes() = Spans.Bytes();
    }

    std::mt19937 Random{60};
    FCanvasPixels Spans, Literal;
};

TEST_F(CanvasSpans, TilesGiveTheLiteralPixels)
{
    FTexels T;
    for (INT Case = 0; Case < 4000; Case++)
    {
        Start();
        MakeSource(T);
        // Sizes start at -1, which brings in tiles with no area or a negative one.
        const FLOAT X = Float(-8, 20), Y = Float(-8, 16), XL = Float(-1, 30), YL = Float(-1, 24);
        // Negative UL and VL mirror the tile, and since a texture has at most 9 texels a side,
        // offsets up to 12 and spans up to 20 make it wrap.
        const FLOAT U = Float(-12, 12), V = Float(-12, 12), UL = Float(-20, 20), VL = Float(-20, 20);
        const FColor C = Colour();
        const BYTE S = Style();
        const FPixelRect R = Clip();
        Spans.DrawTile(T.Source, X, Y, XL, YL, U, V, UL, VL, C, S, R);
        ZkTest::ReferenceDrawTile(Literal, T.Source, X, Y, XL, YL, U, V, UL, VL, C, S, R);
        ASSERT_EQ(Spans.Bytes(), Literal.Bytes())
            << "case " << Case << ": tile " << X << "," << Y << " " << XL << "x" << YL << " texels " << U
            << "," << V << " " << UL << "x" << VL << " style " << INT(S);
    }
}

TEST_F(CanvasSpans, TrianglesGiveTheLiteralPixels)
{
    FTexels T;
    for (INT Case = 0; Case < 6000; Case++)
    {
        Start();
        MakeSource(T);
        FPixelVertex Corners[3];
        for (FPixelVertex& P : Corners)
            P = FPixelVertex{Float(-6, 30), Float(-6, 26), Float(-10, 20), Float(-10, 20)};
        if (Case % 3 == 0)
        {
            // A sliver (a ribbon's): the third corner just off the line of
            // the first two, or a row's height apart.
            const FLOAT Along = Float(-1, 2), Off = Case % 2 ? Float(-0.05f, 0.05f) : Float(-1, 1);
            Corners[2].X = Corners[0].X + Along * (Corners[1].X - Corners[0].X);
            Corners[2].Y = Corners[0].Y + Along * (Corners[1].Y - Corners[0].Y) + Off;
        }
        const FColor C = Colour();
        const BYTE S = Style();
        const FPixelRect R = Clip();
        Spans.DrawTriangle(T.Source, Corners, C, S, R);
        ZkTest::ReferenceDrawTriangle(Literal, T.Source, Corners, C, S, R);
        ASSERT_EQ(Spans.Bytes(), Literal.Bytes()) << "case " << Case << " style " << INT(S);
    }
}

TEST_F(CanvasSpans, CoverageAndSinglePixelsGiveTheLiteralPixels)
{
    std::vector<BYTE> Mask;
    for (INT Case = 0; Case < 2000; Case++)
    {
        Start();
        const INT MW = Int(1, 12), MH = Int(1, 12);
        Mask.resize(size_t(MW) * MH);
        for (BYTE& B : Mask)
            B = Byte();
        // A mask has at most 12 pixels a side, so at X = -14 or X = 30 it misses the canvas
        // altogether.
        const INT X = Int(-14, 30), Y = Int(-14, 26);
        const FColor C = Colour();
        const FPixelRect R = Clip();
        Spans.DrawCoverage(Mask.data(), MW, MH, X, Y, C, R);
        ZkTest::ReferenceDrawCoverage(Literal, Mask.data(), MW, MH, X, Y, C, R);
        // Reaches two pixels past each edge, where both forms must agree as well; the pixel goes
        // over the coverage, and one comparison serves for both.
        const INT PX = Int(-2, W + 1), PY = Int(-2, H + 1);
        const BYTE S = Style();
        Spans.Blend(PX, PY, C, S);
        ZkTest::ReferenceBlend(Literal, PX, PY, C, S);
        ASSERT_EQ(Spans.Bytes(), Literal.Bytes()) << "case " << Case;
    }
}

TEST_F(CanvasSpans, SceneTrianglesGiveTheLiteralPixels)
{
    // Position and diffuse colour, as the scene's streams start.
    struct FVertex
    {
        // The stream is handed over as raw bytes with a stride, so the position has to come first
        // and the colour straight after it.
        FVector Position;
        DWORD Colour;
    };
    FSceneNode Node{nullptr, nullptr, FVector(), FRotator(), 90.f};
    // The projection uses these sizes, so they have to match the canvases'.
    Node.SizeX = W, Node.SizeY = H;
    std::vector<FVertex> Stream(30);
    std::vector<WORD> Indices(30);
    for (INT Case = 0; Case < 600; Case++)
    {
        Start();
        for (INT i = 0; i < 30; i++)
        {
            // Ahead of the viewer mostly, some behind; slivers among them.
            const FLOAT Ahead = Int(0, 9) ? Float(5, 40) : Float(-10, 2);
            Stream[i] = FVertex{FVector(Ahead, Float(-30, 30), Float(-30, 30)), Colour().DWColor()};
            // In odd cases the third vertex is moved close to the line of the two before it, which
            // are already filled in because i counts up.
            if (i % 3 == 2 && Case % 2)
                Stream[i].Position = Stream[i - 2].Position +
                                     (Stream[i - 1].Position - Stream[i - 2].Position) * Float(-1, 2) +
                                     FVector(0, 0, Float(-0.2f, 0.2f));
            // One index in ten is drawn from 0 to 40, and 30 to 40 name no vertex. Both sides are
            // told that there are 30 and must treat such triangles alike.
            Indices[i] = WORD(Int(0, 9) ? i : Int(0, 40));
        }
        FRenderInterface RI;
        RI.ScenePixels = &Spans;
        RI.SceneNode = &Node;
        RI.SetVertexStream(Stream.data(), sizeof(FVertex), 30);
        RI.SetIndexBuffer(Indices.data(), 0);
        // Ten triangles from the 30 indices, with vertices 0 to 29 as the range in use.
        RI.DrawPrimitive(PT_TriangleList, 0, 10, 0, 29);
        ZkTest::ReferenceFillTriangles(Literal, Node, reinterpret_cast<const BYTE*>(Stream.data()),
                                       sizeof(FVertex), 30, Indices.data(), 10);
        ASSERT_EQ(Spans.Bytes(), Literal.Bytes()) << "case " << Case;
    }
}

TEST_F(CanvasSpans, SubPixelSceneTrianglesGiveTheLiteralPixels)
{
    // A weapon trail far off: triangles smaller than a pixel, many between
    // pixel centres, some just over one, slivers among them.
    struct FVertex
    {
        FVector Position;
        DWORD Colour;
    };
    FSceneNode Node{nullptr, nullptr, FVector(), FRotator(), 90.f};
    Node.SizeX = W, Node.SizeY = H;
    std::vector<FVertex> Stream(300);
    std::vector<WORD> Indices(300);
    for (INT Case = 0; Case < 200; Case++)
    {
        Start();
        for (INT i = 0; i < 300; i++)
        {
            // At 100 ahead a 90 degree view is 200 units wide over 24 pixels, about 8 units to a
            // pixel. A Size of 20 is then some two and a half pixels, and one of 0.05 far less
            // than a hundredth of a pixel.
            const FVector Near(100.f, Float(-90, 90), Float(-70, 70));
            const FLOAT Size = Int(0, 3) ? Float(0.05f, 20.f) : Float(0.001f, 0.05f);
            // i - i % 3 is the first vertex of the triangle, written before the other two. They
            // are offset from it only sideways and up or down, so the triangle stays at one depth.
            Stream[i] = FVertex{i % 3 ? Stream[i - i % 3].Position +
                                            FVector(0, Float(-Size, Size), Float(-Size, Size))
                                      : Near,
                                Colour().DWColor()};
            Indices[i] = WORD(i);
        }
        FRenderInterface RI;
        RI.ScenePixels = &Spans;
        RI.SceneNode = &Node;
        RI.SetVertexStream(Stream.data(), sizeof(FVertex), 300);
        RI.SetIndexBuffer(Indices.data(), 0);
        RI.DrawPrimitive(PT_TriangleList, 0, 100, 0, 299);
        ZkTest::ReferenceFillTriangles(Literal, Node, reinterpret_cast<const BYTE*>(Stream.data()),
                                       sizeof(FVertex), 300, Indices.data(), 100);
        ASSERT_EQ(Spans.Bytes(), Literal.Bytes()) << "case " << Case;
    }
}
} // namespace CanvasSpansTestLocal
