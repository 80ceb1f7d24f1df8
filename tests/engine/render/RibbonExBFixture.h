// Ribbon B walking along X: the emitter actor moves 10 units a frame, every
// frame stores a sample (axis Z, width 20, so every edge point lies 20
// above its point) and the trail is filled straight with one point a
// segment unless a test says otherwise.
#pragma once

#include "Client.h"
#include "Material.h"
#include "RibbonFixture.h"

#include <optional>

namespace RibbonTest
{
// Keeps, with every strip, the wireframe switch of the material it was
// drawn with (-1: not a particle material).
class FMaterialRecordingRI : public FRecordingRI
{
public:
    std::vector<INT> Wireframe;
    std::vector<UMaterial*> Materials;
    void DrawPrimitive(EPrimitiveType Type, INT FirstIndex, INT NumPrimitives, INT MinIndex,
                       INT MaxIndex) override
    {
        UParticleMaterial* Particle = Cast<UParticleMaterial>(Material);
        Wireframe.push_back(Particle ? Particle->Wireframe : -1);
        Materials.push_back(Material);
        FRecordingRI::DrawPrimitive(Type, FirstIndex, NumPrimitives, MinIndex, MaxIndex);
    }
    void Forget()
    {
        Strips.clear();
        Wireframe.clear();
        Materials.clear();
    }
};

class RibbonExBFixture : public RibbonFixture<URibbonEmitterEx_B>
{
protected:
    void SetUp() override
    {
        RibbonFixture::SetUp();
        Ribbon->SampleInterval = 0.f;
        Ribbon->RibbonWidth = 20.f;
        Ribbon->InterpolationType = RINT_Linear;
        Ribbon->InterPointMode = IPM_Fixed;
        Ribbon->InterPointNum = 1;
    }
    // A new world and ribbon, for the next case of a table.
    void StartAgain()
    {
        TearDown();
        Node = nullptr;
        OwnNode.reset();
        SetUp();
    }
    // One frame: the tick, then the draw with the emitter at X.
    INT Frame(FLOAT X, FLOAT DeltaTime = 0.125f)
    {
        Effect->Location = FVector(X, 0, 0);
        Ribbon->UpdateParticles(DeltaTime);
        return Ribbon->RenderParticles(nullptr, Node, nullptr, &RI);
    }
    // Frames at X = 10, 20 ... 10 * Count.
    void Walk(INT Count, FLOAT DeltaTime = 0.125f)
    {
        for (INT k = 1; k <= Count; k++)
            Frame(10.f * k, DeltaTime);
    }
    static std::vector<FLOAT> Xs(const TArray<FRibbonPointEx>& Points)
    {
        std::vector<FLOAT> Out;
        for (const FRibbonPointEx& P : Points)
            Out.push_back(P.Location.X);
        return Out;
    }
    static std::vector<INT> KeyCounts(const TArray<FRibbonPointEx>& Points)
    {
        std::vector<INT> Out;
        for (const FRibbonPointEx& P : Points)
            Out.push_back(P.KeyInterCount);
        return Out;
    }
    // A camera at the origin looking along X: up is Z, right is Y.
    void LookAlongX()
    {
        Viewport = ConstructObject<UViewport>();
        OwnNode.emplace(Viewport, Level, nullptr, FVector(), FRotator(), 90.f);
        Node = &*OwnNode;
    }

    FMaterialRecordingRI RI;
    FLevelSceneNode* Node = nullptr;
    UViewport* Viewport = nullptr;
    std::optional<FLevelSceneNode> OwnNode;
};
} // namespace RibbonTest
