// A projector: throws its texture onto what lies within MaxTraceDistance
// along its direction. Attach starts projecting, Detach stops.
#pragma once

#include "Actor.h"

class ENGINE_API AProjector : public AActor
{
    DECLARE_CLASS(AProjector, AActor, Engine)
public:
    UMaterial* ProjTexture = nullptr;
    FLOAT FOV = 0.f;
    INT MaxTraceDistance = 1000;
    UBOOL bProjectActor = 1;
    UBOOL bProjectBSP = 1;
    UBOOL bProjectTerrain = 1;
    UBOOL bProjectStaticMesh = 1;
    UBOOL bProjectParticles = 0;
    UBOOL bProjectOnBackfaces = 0;
    UBOOL bGradient = 0;
    UBOOL bAttached = 0;
    INT AttachCount = 0;

    AProjector() { bHidden = 1; }
    void Destroy() override;
    void Serialize(FArchive& Ar) override;
    virtual void Attach();
    virtual void Detach();
};
