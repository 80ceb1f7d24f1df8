/*
 * Turns the measured facts into ini settings through a chain of tables: video memory, processor
 * speed, vendor, then physical memory. Each table writes only the keys its matching row names, so
 * a key that no row touches keeps the value it had. Tables share keys such as DecoLayers and the
 * viewport size, and a later write replaces an earlier one, which makes the order of the calls
 * part of the result. The video memory used for choosing rows may be halved first, while the value
 * recorded for the engine is not.
 */
#include "HardwarePresets.h"

#include "IniWrites.h"

namespace
{
// The values index TextureDetailNames, so both lists must keep the same order.
enum ETextureDetail
{
    VeryLow,
    Low,
    Lower,
    Normal,
    Higher,
};
const TCHAR* const TextureDetailNames[] = {TEXT("VeryLow"), TEXT("Low"), TEXT("Lower"), TEXT("Normal"),
                                           TEXT("Higher")};
// The position here pairs each key with the same position in a row of details: 0 is the interface,
// 4 the world, 6 the lightmaps. Reordering the keys would shift every row below.
const TCHAR* const TextureDetailKeys[7] = {
    TEXT("TextureDetailInterface"),  TEXT("TextureDetailTerrain"), TEXT("TextureDetailWeaponSkin"),
    TEXT("TextureDetailPlayerSkin"), TEXT("TextureDetailWorld"),   TEXT("TextureDetailRenderMap"),
    TEXT("TextureDetailLightmap"),
};

// A row is given as a braced list in the order of TextureDetailKeys. More than seven values do not
// compile, but a shorter list would be filled up with VeryLow, the enum's zero.
void WriteTextureDetails(const ETextureDetail (&Details)[7])
{
    for (INT i = 0; i < 7; i++)
        ApplyIniWrite({SECTION_CLIENT, TextureDetailKeys[i], TextureDetailNames[Details[i]]});
}

void ApplyLowEndSet()
{
    // Shared by the two lowest video memory rows. The vehicle shadows go to the user ini, the rest
    // to the main one.
    ApplyIniWrites({
        {SECTION_CLIENT, TEXT("Decals"), TEXT("False")},
        {SECTION_CLIENT, TEXT("DecoLayers"), TEXT("False")},
        {SECTION_CLIENT, TEXT("Coronas"), TEXT("False")},
        {SECTION_CLIENT, TEXT("Projectors"), TEXT("False")},
        {SECTION_D3D, TEXT("UseTrilinear"), TEXT("False")},
        {SECTION_D3D, TEXT("UseCubemaps"), TEXT("False")},
        {SECTION_D3D, TEXT("HighDetailActors"), TEXT("False")},
        {SECTION_D3D, TEXT("SuperHighDetailActors"), TEXT("False")},
        {SECTION_D3D, TEXT("Use16bit"), TEXT("True")},
        {SECTION_D3D, TEXT("Use16bitTextures"), TEXT("True")},
        {SECTION_D3D, TEXT("DetailTextures"), TEXT("False")},
        {SECTION_CLIENT, TEXT("NoFractalAnim"), TEXT("True")},
        {SECTION_CLIENT, TEXT("NoDynamicLights"), TEXT("True")},
        {SECTION_VEHICLE, TEXT("bVehicleShadows"), TEXT("False"), INI_User},
    });
}

// Table 1: by video memory V and physical memory M (MiB); one row applies.
void ApplyVideoMemoryPresets(INT V, INT M)
{
    // The upper bounds are inclusive from the second row on: 16 still takes the 512x384 row and 17
    // the next. V is the amount after any halving, so a 64 MiB card without DXT3 arrives as 32.
    // Physical memory matters only above 64 MiB of video memory: with V = 256 and M = 128 the M
    // row wins, and the player skins stay at Lower.
    if (V < 8)
    {
        // The interface stays at Normal even here, while the world gets Low and the rest VeryLow.
        WriteTextureDetails({Normal, VeryLow, VeryLow, VeryLow, Low, VeryLow, VeryLow});
        ApplyIniWrites({{SECTION_CLIENT, TEXT("FullScreenViewportX"), TEXT("320")},
                        {SECTION_CLIENT, TEXT("FullScreenViewportY"), TEXT("240")}});
        ApplyLowEndSet();
    }
    else if (V <= 16)
    {
        WriteTextureDetails({Normal, Low, Low, Low, VeryLow, Low, Low});
        ApplyIniWrites({{SECTION_CLIENT, TEXT("FullScreenViewportX"), TEXT("512")},
                        {SECTION_CLIENT, TEXT("FullScreenViewportY"), TEXT("384")}});
        ApplyLowEndSet();
    }
    else if (V <= 32)
    {
        WriteTextureDetails({Normal, Lower, Lower, Low, Low, Lower, Lower});
        ApplyIniWrites({
            {SECTION_CLIENT, TEXT("DecoLayers"), TEXT("False")},
            {SECTION_D3D, TEXT("UseTrilinear"), TEXT("False")},
            {SECTION_D3D, TEXT("HighDetailActors"), TEXT("False")},
            {SECTION_D3D, TEXT("SuperHighDetailActors"), TEXT("False")},
            {SECTION_D3D, TEXT("DetailTextures"), TEXT("False")},
            {SECTION_D3D, TEXT("Use16bit"), TEXT("True")},
        });
    }
    else if (V <= 64)
    {
        WriteTextureDetails({Normal, Normal, Normal, Lower, Normal, Lower, Normal});
        ApplyIniWrites({{SECTION_D3D, TEXT("UseTrilinear"), TEXT("False")},
                        {SECTION_D3D, TEXT("SuperHighDetailActors"), TEXT("False")}});
    }
    else if (M <= 128)
        WriteTextureDetails({Normal, Normal, Normal, Lower, Normal, Normal, Normal});
    else if (V <= 196)
        WriteTextureDetails({Normal, Normal, Normal, Normal, Normal, Normal, Normal});
    else
        WriteTextureDetails({Higher, Higher, Higher, Higher, Higher, Higher, Higher});
}

// Table 2: by processor speed S (MHz); the first matching row applies.
void ApplyProcessorPresets(INT S, INT V, bool bHardwareTnL)
{
    // A speed of 0, which stands for an unknown one, also lands in this lowest row. The next row
    // takes fast processors too when video memory is small: S = 3000 with V = 64 matches it. From
    // 2800 MHz with more than 64 MiB, or from 2000 MHz with hardware T&L, no row matches and
    // nothing is written.
    if (S < 1200)
    {
        ApplyIniWrites({
            {SECTION_CLIENT, TEXT("Coronas"), TEXT("False")},
            {SECTION_CLIENT, TEXT("Decals"), TEXT("False")},
            {SECTION_CLIENT, TEXT("DecoLayers"), TEXT("False")},
            {SECTION_CLIENT, TEXT("NoFractalAnim"), TEXT("True")},
            {SECTION_CLIENT, TEXT("NoDynamicLights"), TEXT("True")},
            {SECTION_VEHICLE, TEXT("bVehicleShadows"), TEXT("False"), INI_User},
            {SECTION_LEVELINFO, TEXT("PhysicsDetailLevel"), TEXT("PDL_Low")},
            {SECTION_D3D, TEXT("HighDetailActors"), TEXT("False")},
            {SECTION_D3D, TEXT("SuperHighDetailActors"), TEXT("False")},
        });
    }
    else if (S < 2000 || V <= 64)
    {
        if (!bHardwareTnL)
            ApplyIniWrites({
                {SECTION_CLIENT, TEXT("Coronas"), TEXT("False")},
                {SECTION_CLIENT, TEXT("NoFractalAnim"), TEXT("True")},
                {SECTION_LEVELINFO, TEXT("PhysicsDetailLevel"), TEXT("PDL_Low")},
                {SECTION_D3D, TEXT("HighDetailActors"), TEXT("False")},
            });
        ApplyIniWrites({
            {SECTION_VEHICLE, TEXT("bVehicleShadows"), TEXT("False"), INI_User},
            {SECTION_D3D, TEXT("SuperHighDetailActors"), TEXT("False")},
            {SECTION_LEVELINFO, TEXT("PhysicsDetailLevel"), TEXT("PDL_Medium")},
        });
    }
    else if (S < 2800 && !bHardwareTnL)
    {
        ApplyIniWrites({
            {SECTION_VEHICLE, TEXT("bVehicleShadows"), TEXT("False"), INI_User},
            {SECTION_LEVELINFO, TEXT("PhysicsDetailLevel"), TEXT("PDL_Medium")},
        });
    }
}

// NVIDIA chips whose decoration layers are too slow.
bool IsSlowDecoLayerChip(DWORD DeviceId)
{
    // Both ends of a range belong to it, so a single chip has equal ends: 0x20 matches by itself,
    // 0x2A falls within 0x28 to 0x2F, and 0x104 matches none.
    const DWORD Ranges[][2] = {{0x20, 0x20},   {0x28, 0x2F},   {0x100, 0x103},
                               {0x110, 0x113}, {0x150, 0x153}, {0x170, 0x179}};
    for (const auto& Range : Ranges)
        if (DeviceId >= Range[0] && DeviceId <= Range[1])
            return true;
    return false;
}

// Table 3: by the adapter's vendor.
void ApplyVendorPresets(DWORD VendorId, DWORD DeviceId)
{
    constexpr DWORD Vendor3dfx = 0x121A, VendorNVIDIA = 0x10DE;
    // This runs after the video memory table, so on such a card 640x480 replaces a 320x240 or
    // 512x384 written there.
    if (VendorId == Vendor3dfx)
        ApplyIniWrites({
            {SECTION_CLIENT, TEXT("FullScreenViewportX"), TEXT("640")},
            {SECTION_CLIENT, TEXT("FullScreenViewportY"), TEXT("480")},
            {SECTION_CLIENT, TEXT("Projectors"), TEXT("False")},
            {SECTION_CLIENT, TEXT("NoDynamicLights"), TEXT("True")},
        });
    else if (VendorId == VendorNVIDIA && IsSlowDecoLayerChip(DeviceId))
        ApplyIniWrite({SECTION_CLIENT, TEXT("DecoLayers"), TEXT("False")});
}

// By physical memory M (MiB).
void ApplyPhysicalMemoryPresets(INT M)
{
    // From 128 to 600 MiB nothing is written. Below that the cache size splits at 64: M = 63 gives
    // 16, M = 64 gives 24.
    if (M < 128)
        ApplyIniWrites({
            {TEXT("Engine.GameEngine"), TEXT("CacheSizeMegs"), M < 64 ? TEXT("16") : TEXT("24")},
            {TEXT("ALAudio.ALAudioSubsystem"), TEXT("LowQualitySound"), TEXT("True")},
            {SECTION_LEVELINFO, TEXT("bLowSoundDetail"), TEXT("True")},
        });
    else if (M > 600)
        ApplyIniWrites({
            {SECTION_LEVELINFO, TEXT("bShouldPreload"), TEXT("True")},
            {SECTION_LEVELINFO, TEXT("bDesireSkinPreload"), TEXT("True")},
        });
}
} // namespace

// Unknown video memory counts as none at all, so the lowest presets apply
// and the settings see no detected memory.
void WriteDetectedVideoMemory(const FMachineFacts& Facts)
{
    // The logarithm is rounded up, so 100 MiB gives 1 << 7 = 128, while an exact 128 stays 128.
    // This takes the measured amount, not the one halved for missing DXT3.
    INT Detected = Facts.bVideoMemoryKnown ? (1 << appCeilLogTwo(static_cast<DWORD>(Facts.VideoMB))) : 0;
    GConfig->SetInt(SECTION_ENGINE, TEXT("DetectedVideoMemory"), Detected, GIni);
}

void ApplyFirstRunPresets(const FMachineFacts& Facts)
{
    // A local copy, so that the halving below leaves the measured facts as they are.
    INT V = Facts.bVideoMemoryKnown ? Facts.VideoMB : 0;

    // Without DXT3 textures take twice the memory.
    if (!Facts.bDXT3)
        V /= 2;
    // MaxSimultaneousTextures is still 0 when the capabilities could not be read; without the
    // bCapsKnown test that would count as fewer than four and switch detail textures off.
    if (Facts.bCapsKnown && Facts.MaxSimultaneousTextures < 4)
        ApplyIniWrite({SECTION_D3D, TEXT("DetailTextures"), TEXT("False")});

    ApplyVideoMemoryPresets(V, Facts.PhysicalMB);
    // The processor table gets the halved V as well: a 128 MiB card without DXT3 counts as 64 and
    // takes the middle row even at 3000 MHz.
    ApplyProcessorPresets(Facts.ProcessorMHz, V, Facts.bHardwareTnL);
    ApplyVendorPresets(Facts.VendorId, Facts.DeviceId);
    ApplyPhysicalMemoryPresets(Facts.PhysicalMB);
}
