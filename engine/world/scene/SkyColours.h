// The sky modifiers' colours at a time of day (SkyColours.cpp).
#pragma once

#include "world/scene/DaySections.h"

class UColorModifier;

// Modifier k takes its row of Table (four rows of six slots) at Blend; a
// missing modifier is skipped, and the three sky tops go only together.
void RecolourSky(const TArray<UColorModifier*>& Modifiers, const FColor* Table, const FDayBlend& Blend);
