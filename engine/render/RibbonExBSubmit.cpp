// Handing ribbon B's triangles to the render interface: the transform, the
// emitter actor's particle material (or the override material) and the
// indexed triangle list.
#include "Material.h"
#include "SceneNode.h"
#include "render/RibbonStrip.h"
#include "render/URibbonEmitterEx.h"

void URibbonEmitterEx_B::Submit(const FDrawFrame& Frame, const FRibbonVertexStream& Stream,
                                const std::vector<WORD>& Indices, INT Triangles, bool bHideable)
{
    FRenderInterface* RI = Frame.RI;
    AActor* Ref = ReferenceActor();
    RI->SetTransform(CoordinateSystem == PTCS_Relative && Ref ? RibbonFrameMatrix(*Ref)
                                                              : FMatrix::Identity());
    UParticleMaterial* Particle = Owner ? Owner->ParticleMaterial : nullptr;
    if (Owner && !Particle)
        Particle = Owner->ParticleMaterial =
            ConstructObject<UParticleMaterial>(UParticleMaterial::StaticClass(), Owner);
    if (Particle)
    {
        Particle->ParticleBlending = DrawStyle;
        Particle->BitmapMaterial = Texture;
    }
    if (bHideable && TexCoordMode == RTC_Hidden)
        return;
    if (Particle)
    {
        Particle->BlendBetweenSubdivisions = 0;
        // The stand-in's viewport draws no wireframe of its own.
        Particle->Wireframe = DrawMode == RDM_StripWire || DrawMode == RDM_CrossLines;
    }
    UMaterial* Material = Particle;
    if (bOverrideMaterial && OverrideMaterial)
    {
        // Two-sided, with an alpha reference of 1.
        OverrideMaterial->FrameBufferBlending = OverrideBlending;
        OverrideMaterial->TwoSided = 1;
        OverrideMaterial->AlphaRef = 1;
        Material = OverrideMaterial;
    }
    RI->SetMaterial(Material);
    RI->SetVertexStream(Stream.Vertices.GetData(), Stream.GetStride(), Stream.Vertices.Num());
    RI->SetIndexBuffer(Indices.data(), 0);
    RI->DrawPrimitive(PT_TriangleList, 0, Triangles, 0, Stream.Vertices.Num() - 1);
}
