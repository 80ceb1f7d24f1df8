// The part of DirectDraw the hardware detection uses: the DirectDraw 7
// interface's total video memory for a kind of surface. Every kind gets the
// stand-in's video memory (0 means no answer).
#pragma once

#include "WinTypes.h"

constexpr DWORD DDSCAPS_OFFSCREENPLAIN = 0x00000040;
constexpr DWORD DDSCAPS_TEXTURE = 0x00001000;
constexpr DWORD DDSCAPS_3DDEVICE = 0x00002000;
constexpr DWORD DDSCAPS_VIDEOMEMORY = 0x00004000;
constexpr DWORD DDSCAPS_LOCALVIDMEM = 0x10000000;
constexpr HRESULT DDERR_NODIRECTDRAWHW = static_cast<HRESULT>(0x88760253u);

struct DDSCAPS2
{
    DWORD dwCaps;
    DWORD dwCaps2;
    DWORD dwCaps3;
    DWORD dwCaps4;
};

extern CORE_API const IID IID_IDirectDraw7;

class CORE_API IDirectDraw7
{
public:
    virtual ~IDirectDraw7() = default;
    virtual ULONG Release();
    virtual HRESULT GetAvailableVidMem(DDSCAPS2* Caps, DWORD* Total, DWORD* Free);
};

class CORE_API IDirectDraw
{
public:
    virtual ~IDirectDraw() = default;
    virtual ULONG Release();
    // IID_IDirectDraw7 gives the DirectDraw 7 interface.
    virtual HRESULT QueryInterface(const IID& Id, void** Object);
};

// Fails when the machine has no DirectDraw ([StandIn.Hardware] "DirectDraw").
CORE_API HRESULT DirectDrawCreate(GUID* Driver, IDirectDraw** DirectDraw, void* Outer);
