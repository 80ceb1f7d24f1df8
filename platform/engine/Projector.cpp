/*
 * Keeps a projector's attached flag, clearing it before destruction; AttachCount counts
 * attachments and is not lowered by Detach.
 */
#include "Projector.h"
#include "Material.h"

IMPLEMENT_CLASS(AProjector)

void AProjector::Destroy()
{
    Detach();
    Super::Destroy();
}

void AProjector::Serialize(FArchive& Ar)
{
    Super::Serialize(Ar);
    SerializeRef(Ar, ProjTexture);
}

void AProjector::Attach()
{
    bAttached = 1;
    AttachCount++;
}

void AProjector::Detach()
{
    bAttached = 0;
}
