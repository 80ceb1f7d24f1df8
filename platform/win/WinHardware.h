// The graphics hardware the stand-in's Direct3D 8, DirectDraw and WMI calls
// report. Each value comes from [StandIn.Hardware] of the main ini when the
// key is there, and otherwise from what Linux reports of the first display
// device (/sys/class/drm/card0/device: its vendor and device IDs, its
// driver's name as the description, its video memory where the driver
// gives it), or nothing when there is none. Keys: "Direct3D", "DirectDraw",
// "WMI" (whether each answers; default true), "Description", "Driver",
// "VendorId", "DeviceId", "VideoMemoryMB" (DirectDraw's answer, 0 = none),
// "AdapterRAM" (WMI's answer in bytes, 0 = none), "HardwareTL", "MaxStreams",
// "MaxSimultaneousTextures", "DXT3".
#pragma once

#include "CoreTypes.h"

#include <string>

struct FWinHardware
{
    bool Direct3D = true;
    bool DirectDraw = true;
    bool Wmi = true;
    std::string Description;
    std::string Driver;
    DWORD VendorId = 0;
    DWORD DeviceId = 0;
    DWORD VideoMemory = 0; // bytes
    DWORD AdapterRam = 0;  // bytes
    bool HardwareTL = true;
    DWORD MaxStreams = 16;
    DWORD MaxSimultaneousTextures = 8;
    bool Dxt3 = true;
};

// The hardware as it is now (read on every call, so a test may change the
// ini between calls).
CORE_API FWinHardware winHardware();
