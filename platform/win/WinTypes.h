// The few Windows types and result codes the Windows stand-in's calls use.
#pragma once

#include "CoreTypes.h"

using BOOL = INT;
using UINT = uint32_t;
using LONG = int32_t;
using ULONG = uint32_t;
using HRESULT = int32_t;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;

#ifndef TRUE
#define TRUE 1
#define FALSE 0
#endif

constexpr HRESULT S_OK = 0;
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
inline bool SUCCEEDED(HRESULT Result)
{
    return Result >= 0;
}
inline bool FAILED(HRESULT Result)
{
    return Result < 0;
}

// A window: its title and the thread that owns it.
struct FWinWindow;
using HWND = FWinWindow*;

// A COM interface or class identifier.
struct GUID
{
    DWORD Data1;
    WORD Data2;
    WORD Data3;
    BYTE Data4[8];
};
inline bool operator==(const GUID& A, const GUID& B)
{
    if (A.Data1 != B.Data1 || A.Data2 != B.Data2 || A.Data3 != B.Data3)
        return false;
    for (INT i = 0; i < 8; i++)
        if (A.Data4[i] != B.Data4[i])
            return false;
    return true;
}
using IID = GUID;
using CLSID = GUID;
