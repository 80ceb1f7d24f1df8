// The game's projector for marks on the ground (selection, spell, range and
// destination rings). Its script events attach it to an actor or place it at
// a point; a class without a script handler does that itself.
#pragma once

#include "Projector.h"

class ENGINE_API AZKDynamicProjector : public AProjector
{
    DECLARE_CLASS(AZKDynamicProjector, AProjector, Engine)
public:
    // Bits of the flag word.
    enum
    {
        FLAG_Shown = 0x01,
        FLAG_Hidden = 0x02,
    };
    AActor* AttachActor = nullptr;
    FLOAT MarkScale = 1.f;
    // Which texture the mark shows (ModeValue): the ground point's, or an
    // actor's, MODE_Actor + the own school.
    enum : BYTE
    {
        MODE_GroundPoint = 1,
        MODE_Actor = 10,
    };
    BYTE ModeValue = 0;
    DWORD ZkFlags = 0;

    void Serialize(FArchive& Ar) override;
    // Attaches to Target (null detaches).
    void eventUpdateAttachActor(AActor* Target);
    // Places the projector at Location.
    void eventUpdateAttachLocation(FVector InLocation);
    // --- travel ---
    // Which mark it is, for its script: 0 range, 1 destination, 2 selection,
    // 3 spell; and the value after it (the destination mark's 0.5).
    INT MarkKind = 0;
    FLOAT MarkKindValue = 0.f;
};
