// The fixed parts of the light-data files' records, after each record's
// 32-byte name (little-endian, packed).
#pragma once

#include "Core.h"

#include <cstddef>

#pragma pack(push, 1)
// A zone: its ambient light and distance fog.
struct FLightZoneRecord
{
    FVector AmbientVector;
    BYTE AmbientBrightness;
    BYTE AmbientHue;
    BYTE AmbientSaturation;
    FColor FogColour;
    FLOAT FogStart;
    FLOAT FogEnd;
    FLOAT FogThird;
    FLOAT FogFourth;
    FLOAT FogBlendTime;
};
// A sky body; its colour (a DWORD) follows when it has one.
struct FLightSkyBodyRecord
{
    FVector Location;
    FLOAT DrawScale;
    BYTE bColour;
};
// A light of the level light file: seven switches (0 or 1) of the actor's
// lighting flag bits, in the order of LightSwitchBits.
struct FLightLightRecord
{
    FLOAT LightBrightness;
    BYTE LightHue;
    BYTE LightSaturation;
    BYTE Switches[7];
    BYTE LightCone;
    BYTE LightEffect;
    BYTE LightPeriod;
    BYTE LightPhase;
    FLOAT LightRadius;
    BYTE LightType;
};
#pragma pack(pop)
static_assert(sizeof(FLightZoneRecord) == 39);
static_assert(sizeof(FLightSkyBodyRecord) == 17);
static_assert(sizeof(FLightLightRecord) == 22);
static_assert(offsetof(FLightLightRecord, LightRadius) == 17);

inline constexpr DWORD LightSwitchBits[7] = {0x2, 0x10, 0x4, 0x8, 0x4000, 0x20, 0x1};
