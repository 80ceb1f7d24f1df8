// The TrueType text interface: supplied from outside the client (the global
// is never set inside it); the frame ticks it when one is there.
#pragma once

#include "CoreTypes.h"

class ENGINE_API FTTFontInterface
{
public:
    virtual ~FTTFontInterface() = default;
    virtual void Tick(FLOAT DeltaSeconds) = 0;
};

extern ENGINE_API FTTFontInterface* GTTFontInterface;
