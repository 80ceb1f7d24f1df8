// The part of Direct3D 8 the hardware detection uses: the adapter
// identifier, the device capabilities and a texture-format check of the
// first adapter, as the stand-in's hardware description gives them.
#pragma once

#include "WinTypes.h"

// Direct3DCreate8 returns null for any other version.
constexpr UINT D3D_SDK_VERSION = 220;
constexpr UINT D3DADAPTER_DEFAULT = 0;
// Accepted in GetAdapterIdentifier's Flags, which that method does not read.
constexpr DWORD D3DENUM_NO_WHQL_LEVEL = 0x00000002;
// The single DevCaps bit that GetDeviceCaps can report, set when the hardware description has
// HardwareTL.
constexpr DWORD D3DDEVCAPS_HWTRANSFORMANDLIGHT = 0x00010000;
// The set top bit marks this code and the next as failures by the HRESULT convention.
constexpr HRESULT D3DERR_NOTAVAILABLE = static_cast<HRESULT>(0x8876086Au);
constexpr HRESULT D3DERR_INVALIDCALL = static_cast<HRESULT>(0x8876086Cu);

enum D3DDEVTYPE
{
    D3DDEVTYPE_HAL = 1,
    D3DDEVTYPE_REF = 2,
    D3DDEVTYPE_SW = 3,
};

enum D3DRESOURCETYPE
{
    D3DRTYPE_SURFACE = 1,
    D3DRTYPE_TEXTURE = 3,
};

constexpr DWORD MakeFourCC(char A, char B, char C, char D)
{
    // The first character lands in the lowest byte: 'D', 'X', 'T', '1' gives 0x31545844. Going
    // through BYTE first keeps a negative char from spreading its sign into the higher bytes.
    return DWORD(BYTE(A)) | (DWORD(BYTE(B)) << 8) | (DWORD(BYTE(C)) << 16) | (DWORD(BYTE(D)) << 24);
}

// The DWORD base type gives the four-character codes their full 32 bits beside the small numbers.
enum D3DFORMAT : DWORD
{
    D3DFMT_UNKNOWN = 0,
    D3DFMT_X8R8G8B8 = 22,
    D3DFMT_DXT1 = MakeFourCC('D', 'X', 'T', '1'),
    D3DFMT_DXT3 = MakeFourCC('D', 'X', 'T', '3'),
    D3DFMT_DXT5 = MakeFourCC('D', 'X', 'T', '5'),
};

// GetAdapterIdentifier clears it all, then fills only Driver, Description, VendorId and DeviceId;
// both texts are cut to 511 bytes.
struct D3DADAPTER_IDENTIFIER8
{
    char Driver[512];
    char Description[512];
    QWORD DriverVersion;
    DWORD VendorId;
    DWORD DeviceId;
    DWORD SubSysId;
    DWORD Revision;
    GUID DeviceIdentifier;
    DWORD WHQLLevel;
};

// Apart from DeviceType, DevCaps, MaxStreams and MaxSimultaneousTextures, all fields read 0 after
// GetDeviceCaps, the shader versions included.
struct D3DCAPS8
{
    D3DDEVTYPE DeviceType;
    UINT AdapterOrdinal;
    DWORD Caps;
    DWORD DevCaps;
    DWORD MaxStreams;
    DWORD MaxSimultaneousTextures;
    DWORD VertexShaderVersion;
    DWORD PixelShaderVersion;
};

// Objects come from Direct3DCreate8 and delete themselves in Release, so a caller must not delete
// one as well.
class CORE_API IDirect3D8
{
public:
    virtual ~IDirect3D8() = default;
    virtual ULONG Release();
    virtual UINT GetAdapterCount();
    virtual HRESULT GetAdapterIdentifier(UINT Adapter, DWORD Flags, D3DADAPTER_IDENTIFIER8* Identifier);
    virtual HRESULT GetDeviceCaps(UINT Adapter, D3DDEVTYPE DeviceType, D3DCAPS8* Caps);
    virtual HRESULT CheckDeviceFormat(UINT Adapter, D3DDEVTYPE DeviceType, D3DFORMAT AdapterFormat,
                                      DWORD Usage, D3DRESOURCETYPE ResourceType, D3DFORMAT CheckFormat);
};

// Null when the machine has no Direct3D ([StandIn.Hardware] "Direct3D").
CORE_API IDirect3D8* Direct3DCreate8(UINT SDKVersion);
