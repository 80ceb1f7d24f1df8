// The picture of what is drawn through a particle material: the texel that
// a corner's U and V reach is the pixel's colour, tinted by the corners and
// blended by the emitter's draw style; a wireframe material draws lines, not
// fill.
#include "CanvasPixels.h"
#include "EngineFixture.h"
#include "Material.h"
#include "RenderDevice.h"
#include "TestVertex.h"

namespace ParticlePixelsTestLocal
{
const FColor Red(255, 0, 0), Green(0, 255, 0), Blue(0, 0, 255), White(255, 255, 255);

class ParticlePixels : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Node.SizeX = Node.SizeY = 64;
        Screen.Resize(64, 64);
        RI.ScenePixels = &Screen;
        RI.SceneNode = &Node;
        Particle = ConstructObject<UParticleMaterial>(UParticleMaterial::StaticClass());
        // Two texels across and two down: red, green over blue, white.
        Texture = ConstructObject<UTexture>(UTexture::StaticClass());
        Texture->Init(2, 2);
        const FColor Texels[] = {Red, Green, Blue, White};
        for (INT i = 0; i < 4; i++)
        {
            TArray<BYTE>& D = Texture->Mips(0).DataArray;
            D(4 * i) = Texels[i].B, D(4 * i + 1) = Texels[i].G, D(4 * i + 2) = Texels[i].R,
                  D(4 * i + 3) = 255;
        }
        Particle->BitmapMaterial = Texture;
        RI.SetMaterial(Particle);
    }
    // A square 40 ahead, from screen pixel 16 to 48 each way, its texture
    // position running from (U0, V0) at the top left by (DU, DV) across and
    // down, in Colour; the two triangles of a ribbon segment.
    void DrawSquare(FLOAT U0, FLOAT V0, FLOAT DU, FLOAT DV, FColor Colour = White)
    {
        const DWORD C = Colour.DWColor();
        Square[0] = {FVector(40, -20, 20), C, U0, V0};
        Square[1] = {FVector(40, -20, -20), C, U0, V0 + DV};
        Square[2] = {FVector(40, 20, 20), C, U0 + DU, V0};
        Square[3] = {FVector(40, 20, -20), C, U0 + DU, V0 + DV};
        RI.SetVertexStream(Square, sizeof(FTestVertex), 4);
        RI.SetIndexBuffer(Indices, 0);
        RI.DrawPrimitive(PT_TriangleList, 0, 2, 0, 3);
    }

    // Whether a pixel within one of (X, Y) is Colour: where a line's pixels
    // fall on the rounding of its ends.
    bool Near(INT X, INT Y, FColor Colour) const
    {
        for (INT DY = -1; DY <= 1; DY++)
            for (INT DX = -1; DX <= 1; DX++)
                if (Screen.Get(X + DX, Y + DY) == Colour)
                    return true;
        return false;
    }

    FSceneNode Node{nullptr, nullptr, FVector(), FRotator(), 90.f};
    FCanvasPixels Screen;
    FRenderInterface RI;
    UParticleMaterial* Particle = nullptr;
    UTexture* Texture = nullptr;
    FTestVertex Square[4];
    const WORD Indices[6] = {0, 1, 2, 1, 3, 2};
};

TEST_F(ParticlePixels, EachPixelTakesTheTexelItsUAndVReach)
{
    struct FCase
    {
        const char* What;
        FLOAT U0, V0, DU, DV;
        FColor TopLeft, TopRight, BottomLeft, BottomRight;
    };
    const FCase Cases[] = {
        {"the texture once", 0.f, 0.f, 1.f, 1.f, Red, Green, Blue, White},
        {"U from its middle: the texture wraps", 0.5f, 0.f, 1.f, 1.f, Green, Red, White, Blue},
        {"V upside down", 0.f, 1.f, 1.f, -1.f, Blue, White, Red, Green},
        {"half of U, the whole of V", 0.f, 0.f, 0.5f, 1.f, Red, Red, Blue, Blue},
    };
    for (const FCase& C : Cases)
    {
        Screen.Clear(FColor(0, 0, 0, 255));
        DrawSquare(C.U0, C.V0, C.DU, C.DV);
        EXPECT_EQ(Screen.Get(20, 20), C.TopLeft) << C.What;
        EXPECT_EQ(Screen.Get(44, 20), C.TopRight) << C.What;
        EXPECT_EQ(Screen.Get(20, 44), C.BottomLeft) << C.What;
        EXPECT_EQ(Screen.Get(44, 44), C.BottomRight) << C.What;
        EXPECT_EQ(Screen.Get(8, 32), FColor(0, 0, 0, 255)) << C.What << ": outside the square";
    }
    // The corners' colour tints the texel; without texels the colour alone.
    Screen.Clear(FColor(0, 0, 0, 255));
    DrawSquare(0.f, 0.f, 1.f, 1.f, FColor(128, 128, 128));
    EXPECT_EQ(Screen.Get(44, 44), FColor(128, 128, 128)) << "white tinted grey";
    EXPECT_EQ(Screen.Get(20, 20), FColor(128, 0, 0)) << "red tinted grey";
    Particle->BitmapMaterial = nullptr;
    DrawSquare(0.f, 0.f, 1.f, 1.f, Blue);
    EXPECT_EQ(Screen.Get(20, 20), Blue);
}

TEST_F(ParticlePixels, TheEmittersDrawStyleBlendsThePixels)
{
    struct FCase
    {
        const char* What;
        BYTE DrawStyle;
        BYTE Alpha;
        FColor Expected; // the red texel over a grey of 100
    };
    const FCase Cases[] = {
        {"regular: opaque", 0, 128, FColor(255, 0, 0)},
        {"alpha blend: by the alpha", 1, 128, FColor(178, 50, 50)},
        {"translucent: added", 3, 255, FColor(255, 100, 100)},
        {"brighten: added", 6, 255, FColor(255, 100, 100)},
    };
    for (const FCase& C : Cases)
    {
        Screen.Clear(FColor(100, 100, 100, 255));
        Particle->ParticleBlending = C.DrawStyle;
        DrawSquare(0.f, 0.f, 1.f, 1.f, FColor(255, 255, 255, C.Alpha));
        const FColor Got = Screen.Get(20, 20);
        EXPECT_NEAR(Got.R, C.Expected.R, 1) << C.What;
        EXPECT_NEAR(Got.G, C.Expected.G, 1) << C.What;
        EXPECT_NEAR(Got.B, C.Expected.B, 1) << C.What;
    }
}

TEST_F(ParticlePixels, AWireframeMaterialDrawsTheEdgesAsLinesNotTheFill)
{
    Particle->Wireframe = 1;
    Particle->BitmapMaterial = nullptr;
    DrawSquare(0.f, 0.f, 1.f, 1.f, White);
    // The square's outline and its diagonal, each a line a pixel wide.
    EXPECT_TRUE(Near(16, 32, White)) << "the left edge";
    EXPECT_TRUE(Near(32, 16, White)) << "the top edge";
    EXPECT_TRUE(Near(48, 32, White)) << "the right edge";
    EXPECT_TRUE(Near(32, 32, White)) << "the diagonal through the centre";
    EXPECT_EQ(Screen.Get(24, 24), FColor(0, 0, 0, 255)) << "inside a triangle: no fill";
    EXPECT_EQ(Screen.Get(40, 40), FColor(0, 0, 0, 255)) << "inside the other";
    const INT Lit = Screen.CountLit(0, 0, 64, 64);
    EXPECT_GT(Lit, 4 * 30) << "four sides of 32 pixels and the diagonal";
    EXPECT_LT(Lit, 6 * 34) << "and no more than lines";

    // Degenerate triangles (a corner named twice), as the cross lines draw
    // them: the line between the two corners they span.
    Screen.Clear(FColor(0, 0, 0, 255));
    const WORD Cross[6] = {0, 3, 0, 1, 2, 1};
    RI.SetIndexBuffer(Cross, 0);
    RI.DrawPrimitive(PT_TriangleList, 0, 2, 0, 3);
    EXPECT_TRUE(Near(24, 24, White)) << "top left to bottom right";
    EXPECT_TRUE(Near(24, 40, White)) << "bottom left to top right";
    EXPECT_FALSE(Near(16, 32, White)) << "no outline";
    EXPECT_LT(Screen.CountLit(0, 0, 64, 64), 2 * 36);
}

TEST_F(ParticlePixels, OtherMaterialsGoToTheFrameFill)
{
    RI.SetMaterial(nullptr);
    DrawSquare(0.f, 0.f, 1.f, 1.f, Blue);
    EXPECT_EQ(Screen.Get(20, 20), Blue) << "the vertex colour, as the fill draws it";
}
} // namespace ParticlePixelsTestLocal
