/*
 * Turns command-line switches into engine globals and ini values. ApplyCommandLineSwitches sets
 * the benchmark and movie flags first, because the fixed time step and the detaching of the inis
 * depend on them. Renderer settings are written at once, while the resolution is only returned,
 * and WriteResolutionChoice stores it when the caller asks.
 */
#include "CommandLineSwitches.h"

#include "IniWrites.h"

namespace
{
struct FRenderDeviceSwitch
{
    const TCHAR* Switch;
    const TCHAR* RenderDevice;
};

// Tested in this order, and each one present is written: with OPENGL and D3D9 both given, the D3D9
// device is written last.
const FRenderDeviceSwitch RenderDeviceSwitches[] = {
    {TEXT("OPENGL"), TEXT("OpenGLDrv.OpenGLRenderDevice")}, {TEXT("D3D"), TEXT("D3DDrv.D3DRenderDevice")},
    {TEXT("D3D8"), TEXT("D3DDrv.D3DRenderDevice")},         {TEXT("D3D9"), TEXT("D3D9Drv.D3D9RenderDevice")},
    {TEXT("NULLRENDER"), TEXT("Engine.NullRenderDevice")},
};

struct FResolutionSwitch
{
    const TCHAR* Switch;
    INT X, Y;
};

// Tested in this order, so the last one present wins.
const FResolutionSwitch ResolutionSwitches[] = {
    {TEXT("320x240"), 320, 240},     {TEXT("512x384"), 512, 384},     {TEXT("640x480"), 640, 480},
    {TEXT("800x600"), 800, 600},     {TEXT("1024x768"), 1024, 768},   {TEXT("1440x900"), 1440, 900},
    {TEXT("1280x1024"), 1280, 1024}, {TEXT("1600x1200"), 1600, 1200},
};

// Besides the device, this turns off a group of visual features; the vehicle shadows entry goes to
// the user ini.
void ApplySoftwareRendering()
{
    ApplyIniWrites({
        {SECTION_ENGINE, TEXT("RenderDevice"), TEXT("SoftDrv.SoftRenderDevice")},
        {SECTION_CLIENT, TEXT("Decals"), TEXT("False")},
        {SECTION_CLIENT, TEXT("DecoLayers"), TEXT("False")},
        {SECTION_CLIENT, TEXT("Coronas"), TEXT("False")},
        {SECTION_CLIENT, TEXT("Projectors"), TEXT("False")},
        {SECTION_CLIENT, TEXT("NoFractalAnim"), TEXT("True")},
        {SECTION_CLIENT, TEXT("NoDynamicLights"), TEXT("True")},
        {SECTION_VEHICLE, TEXT("bVehicleShadows"), TEXT("False"), INI_User},
    });
}

void ApplyFixedTimeStep(const TCHAR* CmdLine)
{
    INT Fps = 0;
    Parse(CmdLine, TEXT("FIXEDFPS="), Fps);
    if (GIsBenchmarking || GIsRecordingMovie || Fps > 0)
    {
        GUseFixedTimeStep = 1;
        // FIXEDFPS=50 gives steps of 0.02 seconds. A benchmark or recording without a positive
        // rate gets 1/30.
        GFixedTimeStep = Fps > 0 ? 1.f / Fps : 1.f / 30.f;
    }
}
} // namespace

FResolutionChoice ApplyCommandLineSwitches(const TCHAR* CmdLine)
{
    if (ParseParam(CmdLine, TEXT("BENCHMARK")))
        GIsBenchmarking = 1;
    if (ParseParam(CmdLine, TEXT("RECORDMOVIE")))
        GIsRecordingMovie = 1;
    ApplyFixedTimeStep(CmdLine);

    if (ParseParam(CmdLine, TEXT("SOFTWARE")))
        ApplySoftwareRendering();
    // Comes after SOFTWARE, so a device named here replaces the software one, while the reduced
    // visual settings remain.
    for (const FRenderDeviceSwitch& S : RenderDeviceSwitches)
        if (ParseParam(CmdLine, S.Switch))
            ApplyIniWrite({SECTION_ENGINE, TEXT("RenderDevice"), S.RenderDevice});

    // Tests the global, so a benchmark flag that was already set counts as well as the switch.
    if (GIsBenchmarking || ParseParam(CmdLine, TEXT("NOINI")) || ParseParam(CmdLine, TEXT("EXITAFTERDEMO")))
    {
        GConfig->Detach(GIni);
        GConfig->Detach(GUserIni);
    }

    FResolutionChoice Choice;
    for (const FResolutionSwitch& S : ResolutionSwitches)
        if (ParseParam(CmdLine, S.Switch))
            Choice = {true, S.X, S.Y};
    return Choice;
}

void WriteResolutionChoice(const FResolutionChoice& Choice)
{
    // Without a resolution switch the size in the ini is left alone.
    if (!Choice.bGiven)
        return;
    GConfig->SetInt(SECTION_CLIENT, TEXT("FullscreenViewportX"), Choice.X, GIni);
    GConfig->SetInt(SECTION_CLIENT, TEXT("FullscreenViewportY"), Choice.Y, GIni);
}
