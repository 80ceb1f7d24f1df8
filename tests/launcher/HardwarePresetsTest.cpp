// The first-run presets for a few machines.
#include "HardwarePresets.h"
#include "LauncherIniFixture.h"

namespace
{
// Expects names just the keys that matter to the case; other keys the presets write go unchecked.
// A null value demands that the key is missing, and a trailing true looks it up in the user ini.
struct FMachineCase
{
    const char* Name;
    FMachineFacts Facts;
    std::vector<FIniExpect> Expects;
};

// A negative VideoMB means the video memory is unknown: -1 gives bVideoMemoryKnown false and
// VideoMB 0, whereas passing 0 would give a known size of 0. The capabilities are marked known
// with 8 texture units, so a case departs from that only through the helpers below.
FMachineFacts Machine(INT MHz, INT PhysMB, INT VideoMB, bool bTnL = true, DWORD Vendor = 0x1002,
                      DWORD Device = 0)
{
    FMachineFacts F;
    F.ProcessorMHz = MHz;
    F.PhysicalMB = PhysMB;
    F.bVideoMemoryKnown = VideoMB >= 0;
    F.VideoMB = VideoMB >= 0 ? VideoMB : 0;
    F.bCapsKnown = true;
    F.bHardwareTnL = bTnL;
    F.MaxSimultaneousTextures = 8;
    F.VendorId = Vendor;
    F.DeviceId = Device;
    return F;
}

// Takes and returns the facts by value, so it can wrap a Machine call inside the table's
// initializer.
FMachineFacts WithoutDXT3(FMachineFacts F)
{
    F.bDXT3 = false;
    return F;
}

FMachineFacts WithTextures(FMachineFacts F, INT Count)
{
    F.MaxSimultaneousTextures = Count;
    return F;
}

constexpr const char* WC = "WinDrv.WindowsClient";
constexpr const char* D3D = "D3DDrv.D3DRenderDevice";
constexpr const char* LI = "Engine.LevelInfo";

// Several rows separate the recorded size from the size used to choose presets. 60 MiB is recorded
// as 64 but still gets the "Lower" player skins; without DXT3, 64 is recorded as 64 while the
// tables work with half of it. Little physical memory also holds the textures down: 128 MB with a
// 256 MB card gives "Lower" player skins. Without hardware T&L the processor speed decides how
// much is switched off: at 1500 MHz Coronas is written as "False", at 2500 MHz the key stays
// missing.
const FMachineCase MachineCases[] = {
    {"a fast machine",
     Machine(3000, 2048, 512, true, 0x10DE, 0x400),
     {{"Engine.Engine", "DetectedVideoMemory", "512"},
      {WC, "TextureDetailInterface", "Higher"},
      {WC, "TextureDetailLightmap", "Higher"},
      {LI, "bShouldPreload", "True"},
      {LI, "bDesireSkinPreload", "True"},
      {LI, "PhysicsDetailLevel", nullptr},
      {WC, "DecoLayers", nullptr},
      {"Engine.GameEngine", "CacheSizeMegs", nullptr}}},
    {"an old machine",
     Machine(1000, 100, 16),
     {{"Engine.Engine", "DetectedVideoMemory", "16"},
      {WC, "TextureDetailTerrain", "Low"},
      {WC, "TextureDetailWorld", "VeryLow"},
      {WC, "FullScreenViewportX", "512"},
      {WC, "FullScreenViewportY", "384"},
      {D3D, "Use16bitTextures", "True"},
      {D3D, "UseCubemaps", "False"},
      {"Engine.Vehicle", "bVehicleShadows", "False", true},
      {LI, "PhysicsDetailLevel", "PDL_Low"},
      {"Engine.GameEngine", "CacheSizeMegs", "24"},
      {"ALAudio.ALAudioSubsystem", "LowQualitySound", "True"},
      {LI, "bLowSoundDetail", "True"}}},
    {"a tiny machine",
     Machine(1000, 60, 4),
     {{WC, "FullScreenViewportX", "320"},
      {WC, "TextureDetailInterface", "Normal"},
      {"Engine.GameEngine", "CacheSizeMegs", "16"}}},
    {"no DXT3 halves the memory for the tables only",
     WithoutDXT3(Machine(2500, 512, 64)),
     {{"Engine.Engine", "DetectedVideoMemory", "64"},
      {WC, "TextureDetailTerrain", "Lower"},
      {D3D, "Use16bit", "True"},
      {LI, "PhysicsDetailLevel", "PDL_Medium"},
      {D3D, "SuperHighDetailActors", "False"},
      {LI, "bShouldPreload", nullptr}}},
    {"60 MiB of video memory",
     Machine(3000, 512, 60),
     {{"Engine.Engine", "DetectedVideoMemory", "64"},
      {WC, "TextureDetailPlayerSkin", "Lower"},
      {WC, "TextureDetailRenderMap", "Lower"},
      {D3D, "UseTrilinear", "False"},
      {LI, "PhysicsDetailLevel", "PDL_Medium"}}},
    {"little physical memory with a big card",
     Machine(3000, 128, 256),
     {{WC, "TextureDetailPlayerSkin", "Lower"}, {WC, "TextureDetailWorld", "Normal"}}},
    {"a slow processor without hardware T&L",
     Machine(1500, 512, 128, false),
     {{WC, "TextureDetailPlayerSkin", "Normal"},
      {WC, "Coronas", "False"},
      {WC, "NoFractalAnim", "True"},
      {D3D, "HighDetailActors", "False"},
      {LI, "PhysicsDetailLevel", "PDL_Medium"},
      {"Engine.Vehicle", "bVehicleShadows", "False", true}}},
    {"a medium processor without hardware T&L",
     Machine(2500, 512, 256, false),
     {{WC, "TextureDetailWorld", "Higher"},
      {LI, "PhysicsDetailLevel", "PDL_Medium"},
      {"Engine.Vehicle", "bVehicleShadows", "False", true},
      {WC, "Coronas", nullptr}}},
    {"a 3dfx card",
     Machine(3000, 512, 16, true, 0x121A),
     {{WC, "FullScreenViewportX", "640"}, {WC, "FullScreenViewportY", "480"}, {WC, "Projectors", "False"}}},
    {"an NVIDIA chip with slow decoration layers",
     Machine(3000, 512, 256, true, 0x10DE, 0x152),
     {{WC, "DecoLayers", "False"}}},
    {"two texture units", WithTextures(Machine(3000, 512, 256), 2), {{D3D, "DetailTextures", "False"}}},
    {"unknown video memory takes the lowest row",
     Machine(3000, 2048, -1),
     {{"Engine.Engine", "DetectedVideoMemory", "0"},
      {WC, "FullScreenViewportX", "320"},
      {WC, "TextureDetailTerrain", "VeryLow"}}},
};
} // namespace

TEST_F(LauncherIniTest, FirstRunPresetsForAFewMachines)
{
    for (const FMachineCase& C : MachineCases)
    {
        // Needed for the null expectations: the fast machine writes bShouldPreload, and the later
        // case without DXT3 expects that key to be missing.
        ResetIniFiles();
        // The facts go straight to both calls, so these cases need no [StandIn.Hardware] keys.
        // Both must run before the check, since the rows expect the recorded video memory as well
        // as the presets.
        WriteDetectedVideoMemory(C.Facts);
        ApplyFirstRunPresets(C.Facts);
        ExpectIni(C.Expects, C.Name);
    }
}
