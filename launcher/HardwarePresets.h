// The quality presets of the first-run detection, chosen from what was
// measured of the machine.
#pragma once

#include "Core.h"

// What the detection measured.
struct FMachineFacts
{
    INT ProcessorMHz = 0;
    INT PhysicalMB = 0;
    // Video memory in MiB; unknown when neither DirectDraw nor the adapter
    // answered.
    bool bVideoMemoryKnown = false;
    INT VideoMB = 0;
    // The Direct3D device capabilities of adapter 0.
    bool bCapsKnown = false;
    bool bHardwareTnL = true;
    INT MaxSimultaneousTextures = 0;
    bool bDXT3 = true;
    DWORD VendorId = 0;
    DWORD DeviceId = 0;
};

// Writes [Engine.Engine] "DetectedVideoMemory": the video memory raised to a
// power of two.
void WriteDetectedVideoMemory(const FMachineFacts& Facts);
// Writes the presets of the four tables.
void ApplyFirstRunPresets(const FMachineFacts& Facts);
