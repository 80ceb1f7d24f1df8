// The Windows calls of the stand-in: everything the game's code includes in
// place of the Windows headers.
#pragma once

#include "WinTypes.h"
#include "WinMessageBox.h"
#include "WinWindow.h"
#include "WinClipboard.h"
#include "WinHardware.h"
#include "WinDirect3D8.h"
#include "WinDirectDraw.h"
#include "WinWmi.h"
#include "WinCrashDump.h"
#include "WinCursor.h"
#include "WinMemory.h"
