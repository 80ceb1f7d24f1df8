// The engine's system object: created at the end of the core's start-up and
// published as GSys; event log lines of most categories wait for it.
#pragma once

#include "UObject.h"

class CORE_API USystem : public UObject
{
    DECLARE_CLASS(USystem, UObject, Core)
};
