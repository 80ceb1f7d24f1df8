// Basic types of the engine core. Widths are those of the original 32-bit
// build: an `unsigned long` of the original is a DWORD (32 bits) here, and a
// TCHAR is a 16-bit character so texts sized in characters keep their bytes.
#pragma once

#include <cstddef>
#include <cstdint>

using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using QWORD = uint64_t;
using SBYTE = int8_t;
using SWORD = int16_t;
using INT = int32_t;
using SQWORD = int64_t;
using UBOOL = uint32_t;
using FLOAT = float;
using DOUBLE = double;
using ANSICHAR = char;
using UNICHAR = char16_t;
using TCHAR = char16_t;
using PTRINT = intptr_t;

static_assert(sizeof(TCHAR) == 2 && sizeof(DWORD) == 4 && sizeof(WORD) == 2);

#define TEXT(s) u##s

#ifndef ARRAY_COUNT
#define ARRAY_COUNT(a) (sizeof(a) / sizeof((a)[0]))
#endif

#define CORE_API __attribute__((visibility("default")))
#define ENGINE_API __attribute__((visibility("default")))

enum
{
    INDEX_NONE = -1
};

enum ENoInit
{
    E_NoInit = 0
};

#define MAXINT 0x7fffffff
