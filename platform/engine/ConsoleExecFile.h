// The console's "EXEC <file>": runs a text file of console commands, one a
// line, so that a run can be scripted without the user interface.
#pragma once

#include "EngineTypes.h"

class UViewport;

// Each non-blank line of the file goes through the viewport's command chain
// in order; false (and a log line) when the file can't be read.
ENGINE_API UBOOL ExecCommandFile(UViewport* Viewport, const TCHAR* Filename, FOutputDevice& Ar);
