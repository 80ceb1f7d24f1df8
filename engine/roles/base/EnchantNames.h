// The names of the weapons' enchant emitters.
#pragma once

#include "Core.h"

// The enchant emitter of a weapon type (1 to 9) at a grade (1 to 5) and an
// enchant level (4 to 16); an effect ID names its own; empty outside the
// tables.
ENGINE_API FString ZkEnchantEmitterName(BYTE Grade, BYTE Level, BYTE WeaponType, WORD EffectID);
