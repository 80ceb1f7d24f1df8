// The game's projector for marks on the ground.
#include "game/hooks/AZKDynamicProjector.h"

void AZKDynamicProjector::Serialize(FArchive& Ar)
{
    Super::Serialize(Ar);
    // AttachActor is a raw pointer, so the archive learns of it only through this call.
    SerializeRef(Ar, AttachActor);
}

void AZKDynamicProjector::eventUpdateAttachActor(AActor* Target)
{
    AActor* Parms = Target;
    // A handled event leaves AttachActor untouched here; only the fallback stores Target, null
    // included.
    if (!CallEvent(FName(TEXT("UpdateAttachActor")), &Parms))
        AttachActor = Target;
}

void AZKDynamicProjector::eventUpdateAttachLocation(FVector InLocation)
{
    FVector Parms = InLocation;
    if (!CallEvent(FName(TEXT("UpdateAttachLocation")), &Parms))
        SetLocation(InLocation);
}
