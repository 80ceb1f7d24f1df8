// Drawing a ribbon: two vertices a point and two triangles a segment, once
// per sheet, the sheets turned around the strip's direction.
#include "render/RibbonEmitter.h"

#include "SceneNode.h"
#include "render/RibbonBones.h"
#include "render/RibbonStrip.h"

#include <vector>

namespace
{
// 16-bit indices reach 65,536 vertices, two a point: points beyond are not
// drawn.
constexpr INT MaxDrawnPoints = 65536 / 2;

FColor HeadColour(const FParticle& Head)
{
    auto Byte = [](FLOAT C) { return static_cast<BYTE>(Clamp(appRound(C * 255.f), 0, 255)); };
    return FColor(Byte(Head.Color.X), Byte(Head.Color.Y), Byte(Head.Color.Z), Byte(Head.Color.W));
}

// A strip's buffers, the thread's, kept between strips.
struct FStripBuffers
{
    std::vector<WORD> Indices;
    std::vector<FLOAT> Length1, Length2;
    std::vector<FRibbonVertex> Vertices;
};

// Reached once a call through a function of its own: in a shared library
// every use of a thread's variable is a call, which the compiler repeats
// after each call it makes.
[[gnu::noinline]] FStripBuffers& StripBuffers()
{
    thread_local FStripBuffers Buffers;
    return Buffers;
}
} // namespace

INT URibbonEmitter::RenderParticles(FDynamicActor*, FLevelSceneNode*, TList<FDynamicLight*>*,
                                    FRenderInterface* RI)
{
    return DrawRibbon(RibbonPoints, nullptr, RI);
}

INT URibbonEmitter::DrawRibbon(const TArray<FRibbonPoint>& Points, const FColor* Colour, FRenderInterface* RI)
{
    const FParticle* Head = ActiveHead();
    const INT n = Min(Points.Num(), MaxDrawnPoints);
    if (n < 2 || !Head || !RI)
        return 0;
    const FRibbonStripTiming Timing(*this, Points.Num());
    const FLOAT f = Timing.f;
    const DWORD Color = (Colour ? *Colour : HeadColour(*Head)).DWColor();
    const FLOAT RelativeAge = Head->MaxLifetime != 0.f ? Head->Time / Head->MaxLifetime : 0.f;

    // Written in place: a trail's strips are rebuilt every frame.
    // The thread's buffers, kept between strips.
    FStripBuffers& Buffers = StripBuffers();
    std::vector<WORD>& Indices = Buffers.Indices;
    std::vector<FLOAT>& Length1 = Buffers.Length1;
    std::vector<FLOAT>& Length2 = Buffers.Length2;
    // Segment k's two triangles are the same in every strip, whatever its
    // length: the list is only grown, never written again.
    for (INT k = static_cast<INT>(Indices.size() / 6); k < n - 1; k++)
    {
        const WORD b = static_cast<WORD>(2 * k);
        Indices.insert(Indices.end(), {b, WORD(b + 1), WORD(b + 2), WORD(b + 1), WORD(b + 3), WORD(b + 2)});
    }
    AActor* Ref = ReferenceActor();
    RI->SetTransform(CoordinateSystem == PTCS_Relative && Ref ? RibbonFrameMatrix(*Ref)
                                                              : FMatrix::Identity());
    RI->SetMaterial(Texture);

    // The vertices too (each written before it is read).
    std::vector<FRibbonVertex>& Vertices = Buffers.Vertices;
    Vertices.resize(2 * n);
    if (bTextureUByLength)
    {
        Length1.assign(n, 0.f);
        Length2.assign(n, 0.f);
    }
    INT Drawn = 0;
    for (INT s = 0; s < ActiveSheetCount; s++)
    {
        const INT Angle = s * 32768 / ActiveSheetCount;
        FLOAT SheetScale = GetGlobalScale(RelativeAge);
        if (bScaleSheets && SheetScales.Num())
            SheetScale *= SheetScales(s % SheetScales.Num());
        for (INT i = 0; i < n; i++)
        {
            const FRibbonPoint& P = Points(i);
            const FLOAT Width = GetPointScale(RelativeAge, i + 1) * P.Width * SheetScale;
            FVector Axis = P.AxisNormal;
            if (ActiveSheetCount > 1)
                if (const FVector Dir = RibbonSheetDirection(Points, i, n); !Dir.IsZero())
                    Axis = Axis.RotateAngleAxis(Angle, Dir);

            FLOAT t = i == 0 ? 0.f : 1.f;
            if (i > 0 && i < n - 1)
                t = bTextureUByLength ? 0.f : Timing.InteriorU(i, n);

            FVector V1 = P.Location + Axis * Width * (1.f - WidthSplit);
            FVector V2 = P.Location - Axis * Width * WidthSplit;
            if (Timing.Smoothed(i, n))
            {
                V1 += (Vertices[2 * i - 2].Position - V1) * f;
                V2 += (Vertices[2 * i - 1].Position - V2) * f;
            }
            // The lengths along each edge, only where they place the texture.
            if (bTextureUByLength)
            {
                Length1[i] = i ? Length1[i - 1] + FDist(V1, Vertices[2 * i - 2].Position) : 0.f;
                Length2[i] = i ? Length2[i - 1] + FDist(V2, Vertices[2 * i - 1].Position) : 0.f;
            }
            Vertices[2 * i] = FRibbonVertex{V1, Color, t * TextureUScale, 0.f};
            Vertices[2 * i + 1] = FRibbonVertex{V2, Color, t * TextureUScale, TextureVScale};
        }
        if (bTextureUByLength)
            for (INT i = 1; i < n - 1; i++)
            {
                Vertices[2 * i].U = Length1[n - 1] > 0.f ? Length1[i] / Length1[n - 1] * TextureUScale : 0.f;
                Vertices[2 * i + 1].U =
                    Length2[n - 1] > 0.f ? Length2[i] / Length2[n - 1] * TextureUScale : 0.f;
            }
        RI->SetVertexStream(Vertices.data(), sizeof(FRibbonVertex), 2 * n);
        RI->SetIndexBuffer(Indices.data(), 0);
        RI->DrawPrimitive(PT_TriangleList, 0, 2 * (n - 1), 0, 2 * n - 1);
        Drawn += n - 1;
    }
    return Drawn;
}
