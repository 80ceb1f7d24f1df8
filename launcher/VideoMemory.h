// The video memory of the first-run detection: the smallest DirectDraw
// answer, limited by the memory the adapter itself reports.
#pragma once

#include "Core.h"

// The largest signed 32-bit value: no answer yet.
constexpr DWORD VIDEO_MEMORY_NO_ANSWER = 0x7FFFFFFF;
constexpr DWORD VIDEO_MEMORY_ADAPTER_RESERVE = 4 * 1024 * 1024;

// The smallest nonzero answer below the no-answer value (bytes).
DWORD PickDirectDrawVideoMemory(const DWORD* Answers, INT Count);
// V limited to the adapter's memory less 4 MiB, when the adapter answered.
DWORD LimitByAdapterRam(DWORD V, DWORD AdapterRam);
