/*
 * DirectDrawCreate makes the base object when the hardware description allows it, and
 * QueryInterface makes a separate DirectDraw 7 object that reports the video memory. Neither
 * object refers to the other or counts references, so each needs exactly one Release, in either
 * order.
 */
#include "WinDirectDraw.h"
#include "WinHardware.h"

const IID IID_IDirectDraw7 = {0x15e65ec0, 0x3b9c, 0x11d2, {0xb9, 0x2f, 0x00, 0x60, 0x97, 0x97, 0xea, 0x5b}};

ULONG IDirectDraw7::Release()
{
    delete this;
    return 0;
}

HRESULT IDirectDraw7::GetAvailableVidMem(DDSCAPS2* Caps, DWORD* Total, DWORD* Free)
{
    if (!Caps)
        return E_INVALIDARG;
    DWORD Memory = winHardware().VideoMemory;
    if (Total)
        *Total = Memory;
    // Nothing counts as used, so Free equals Total.
    if (Free)
        *Free = Memory;
    return S_OK;
}

ULONG IDirectDraw::Release()
{
    delete this;
    return 0;
}

HRESULT IDirectDraw::QueryInterface(const IID& Id, void** Object)
{
    if (!Object)
        return E_INVALIDARG;
    *Object = nullptr;
    if (!(Id == IID_IDirectDraw7))
        return E_NOINTERFACE;
    *Object = new IDirectDraw7();
    return S_OK;
}

HRESULT DirectDrawCreate(GUID*, IDirectDraw** DirectDraw, void*)
{
    if (!DirectDraw)
        return E_INVALIDARG;
    *DirectDraw = nullptr;
    if (!winHardware().DirectDraw)
        return DDERR_NODIRECTDRAWHW;
    *DirectDraw = new IDirectDraw();
    return S_OK;
}
