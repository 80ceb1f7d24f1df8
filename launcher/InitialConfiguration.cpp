/*
 * Measures the machine into one FMachineFacts and hands it to the preset tables. Processor speed
 * and physical memory come first, then video memory from DirectDraw and the management interface,
 * then the Direct3D capabilities. A video memory or capability query that gets no answer leaves
 * its "known" flag false, and the presets then choose a fallback.
 */
#include "Direct3DAdapter.h"
#include "HardwareDetection.h"
#include "HardwarePresets.h"
#include "ProcessorSpeed.h"
#include "VideoMemory.h"
#include "WinDirectDraw.h"
#include "WinWmi.h"
#include "ZkCore.h"

namespace
{
constexpr DWORD MiB = 1024 * 1024;

// The smallest total DirectDraw reports for three kinds of surface.
DWORD QueryDirectDrawVideoMemory()
{
    IDirectDraw* DirectDraw = nullptr;
    if (FAILED(DirectDrawCreate(nullptr, &DirectDraw, nullptr)) || !DirectDraw)
    {
        debugf(TEXT("D3D Driver: Couldn't query amount of local video memory"));
        return VIDEO_MEMORY_NO_ANSWER;
    }
    IDirectDraw7* DirectDraw7 = nullptr;
    if (FAILED(DirectDraw->QueryInterface(IID_IDirectDraw7, reinterpret_cast<void**>(&DirectDraw7))) ||
        !DirectDraw7)
    {
        debugf(TEXT("D3D Device: Couldn't query amount of local video memory"));
        DirectDraw->Release();
        return VIDEO_MEMORY_NO_ANSWER;
    }
    const DWORD Kinds[3] = {
        DDSCAPS_LOCALVIDMEM | DDSCAPS_VIDEOMEMORY | DDSCAPS_3DDEVICE | DDSCAPS_TEXTURE,
        DDSCAPS_LOCALVIDMEM | DDSCAPS_VIDEOMEMORY | DDSCAPS_TEXTURE,
        DDSCAPS_LOCALVIDMEM | DDSCAPS_VIDEOMEMORY | DDSCAPS_OFFSCREENPLAIN,
    };
    DWORD Answers[3] = {};
    for (INT i = 0; i < 3; i++)
    {
        DDSCAPS2 Caps{Kinds[i], 0, 0, 0};
        DWORD Free = 0;
        // A failed query is set back to 0, so that nothing it left behind is taken for a total.
        if (FAILED(DirectDraw7->GetAvailableVidMem(&Caps, &Answers[i], &Free)))
            Answers[i] = 0;
    }
    // QueryInterface gave out a reference of its own, so both interfaces need their release.
    DirectDraw7->Release();
    DirectDraw->Release();
    return PickDirectDrawVideoMemory(Answers, 3);
}

void MeasureVideoMemory(FMachineFacts& Facts)
{
    DWORD V = QueryDirectDrawVideoMemory();
    // COM is initialised just around the management interface query and closed again before the
    // result is used.
    CoInitialize(nullptr);
    DWORD AdapterRam = QueryVideoAdapterRam();
    CoUninitialize();
    V = LimitByAdapterRam(V, AdapterRam);
    // Leaving here keeps bVideoMemoryKnown false, which records 0 as the detected memory and
    // selects the lowest video memory row.
    if (V == VIDEO_MEMORY_NO_ANSWER)
        return;
    Facts.bVideoMemoryKnown = true;
    // Bytes become whole MiB, rounded down: 268435456 gives 256.
    Facts.VideoMB = static_cast<INT>(V / 1024 / 1024);
    debugf(TEXT("D3D Device: Video memory on board: %i [%i]"), Facts.VideoMB,
           static_cast<INT>(AdapterRam / MiB));
}

void ReadDeviceCaps(FMachineFacts& Facts)
{
    guard(GetD3DDeviceCaps);
    FDirect3D Direct3D;
    if (!Direct3D)
        appErrorf(TEXT(
            "Please install DirectX 8.1b or later (see Release Notes for instructions on how to obtain it)"));
    D3DCAPS8 Caps{};
    if (FAILED(Direct3D->GetDeviceCaps(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, &Caps)))
        debugf(TEXT("D3D Device: Couldn't query SW vs HW T&L"));
    else
    {
        Facts.bCapsKnown = true;
        Facts.MaxSimultaneousTextures = static_cast<INT>(Caps.MaxSimultaneousTextures);
        // A device with the T&L flag but fewer than eight streams counts as having none. When the
        // query itself fails, the default of true stays.
        if (!(Caps.DevCaps & D3DDEVCAPS_HWTRANSFORMANDLIGHT) || Caps.MaxStreams < 8)
            Facts.bHardwareTnL = false;
    }
    // Any failure counts as no DXT3, which halves the video memory the presets work with.
    Facts.bDXT3 = SUCCEEDED(Direct3D->CheckDeviceFormat(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, D3DFMT_X8R8G8B8,
                                                        0, D3DRTYPE_TEXTURE, D3DFMT_DXT3));
    D3DADAPTER_IDENTIFIER8 Identifier;
    Direct3D.GetIdentifier(Identifier);
    Facts.VendorId = Identifier.VendorId;
    Facts.DeviceId = Identifier.DeviceId;
    unguard;
}
} // namespace

void SetInitialConfiguration()
{
    guard(SetInitialConfiguration);
    FMachineFacts Facts;
    Facts.ProcessorMHz = appProcessorSpeedMHz();
    Facts.PhysicalMB = static_cast<INT>(GPhysicalMemory / MiB);
    debugf(TEXT("Physical Memory: %i MByte"), Facts.PhysicalMB);
    MeasureVideoMemory(Facts);
    // Needs only the video memory, so it can run before the capabilities are read; the presets use
    // both and must come last.
    WriteDetectedVideoMemory(Facts);
    ReadDeviceCaps(Facts);
    ApplyFirstRunPresets(Facts);
    unguard;
}
