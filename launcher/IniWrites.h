// Settings the launcher writes into the ini files before the engine starts.
#pragma once

#include "Core.h"

#include <initializer_list>

enum EIniFile
{
    INI_Main,
    INI_User,
};

// One key to write: [Section] Key=Value in the main or the user ini.
struct FIniWrite
{
    const TCHAR* Section;
    const TCHAR* Key;
    const TCHAR* Value;
    EIniFile File = INI_Main;
};

void ApplyIniWrites(std::initializer_list<FIniWrite> Writes);
void ApplyIniWrite(const FIniWrite& Write);

// The sections the launcher writes most.
#define SECTION_CLIENT TEXT("WinDrv.WindowsClient")
#define SECTION_D3D TEXT("D3DDrv.D3DRenderDevice")
#define SECTION_ENGINE TEXT("Engine.Engine")
#define SECTION_LEVELINFO TEXT("Engine.LevelInfo")
#define SECTION_VEHICLE TEXT("Engine.Vehicle")
