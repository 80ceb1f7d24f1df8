/*
 * Answers the adapter queries from winHardware, asked afresh in each call that needs it, so a
 * changed configuration shows at once. Direct3DCreate8 hands out the object and Release ends it.
 * Adapter 0 is the only one known, and result fields without a source stay zero.
 */
#include "WinDirect3D8.h"
#include "WinHardware.h"

#include <cstring>

namespace
{
void CopyText(char* Dest, size_t Size, const std::string& Src)
{
    // strncpy writes no end zero when the text fills the space, hence the explicit one below;
    // longer text is cut to Size - 1 bytes.
    std::strncpy(Dest, Src.c_str(), Size - 1);
    Dest[Size - 1] = 0;
}
} // namespace

ULONG IDirect3D8::Release()
{
    // There is no reference count: the first Release deletes the object, and the pointer must not
    // be used again.
    delete this;
    return 0;
}

UINT IDirect3D8::GetAdapterCount()
{
    return 1;
}

HRESULT IDirect3D8::GetAdapterIdentifier(UINT Adapter, DWORD, D3DADAPTER_IDENTIFIER8* Identifier)
{
    if (Adapter != D3DADAPTER_DEFAULT || !Identifier)
        return D3DERR_INVALIDCALL;
    FWinHardware H = winHardware();
    std::memset(Identifier, 0, sizeof(*Identifier));
    CopyText(Identifier->Driver, sizeof(Identifier->Driver), H.Driver);
    CopyText(Identifier->Description, sizeof(Identifier->Description), H.Description);
    Identifier->VendorId = H.VendorId;
    Identifier->DeviceId = H.DeviceId;
    return S_OK;
}

HRESULT IDirect3D8::GetDeviceCaps(UINT Adapter, D3DDEVTYPE DeviceType, D3DCAPS8* Caps)
{
    if (Adapter != D3DADAPTER_DEFAULT || !Caps)
        return D3DERR_INVALIDCALL;
    FWinHardware H = winHardware();
    std::memset(Caps, 0, sizeof(*Caps));
    Caps->DeviceType = DeviceType;
    Caps->DevCaps = H.HardwareTL ? D3DDEVCAPS_HWTRANSFORMANDLIGHT : 0;
    Caps->MaxStreams = H.MaxStreams;
    Caps->MaxSimultaneousTextures = H.MaxSimultaneousTextures;
    return S_OK;
}

HRESULT IDirect3D8::CheckDeviceFormat(UINT Adapter, D3DDEVTYPE, D3DFORMAT, DWORD, D3DRESOURCETYPE,
                                      D3DFORMAT CheckFormat)
{
    if (Adapter != D3DADAPTER_DEFAULT)
        return D3DERR_INVALIDCALL;
    bool Compressed = CheckFormat == D3DFMT_DXT1 || CheckFormat == D3DFMT_DXT3 || CheckFormat == D3DFMT_DXT5;
    // The one Dxt3 switch decides for DXT1, DXT3 and DXT5 alike. Uncompressed formats always pass:
    // D3DFMT_X8R8G8B8 gives S_OK even with Dxt3 off.
    return !Compressed || winHardware().Dxt3 ? S_OK : D3DERR_NOTAVAILABLE;
}

IDirect3D8* Direct3DCreate8(UINT SDKVersion)
{
    if (SDKVersion != D3D_SDK_VERSION || !winHardware().Direct3D)
        return nullptr;
    return new IDirect3D8();
}
