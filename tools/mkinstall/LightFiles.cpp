// Data/ZKLightData/: the six day captures (04:00, 08:00, 12:00, 16:00,
// 20:00, 00:00) of the field's zone "FieldZone", so that its ambient light
// and fog follow the game clock.
#include "InstallWriters.h"
#include "SampleCutScene.h"

#include "world/scene/LightDataRecords.h"

#include <cstring>

namespace
{
constexpr DWORD ZonesBlock = 0x20; // the file's block switch: zones only

struct FCapture
{
    const char* File;
    BYTE Brightness;
    FColor Fog;
};
// Grey dawn, clear morning, bright noon, warm afternoon, red dusk, blue night.
const FCapture Captures[] = {
    {"1800_04VLM.vlm", 40, FColor(96, 104, 128)},   {"1800_08VLM.vlm", 80, FColor(160, 176, 200)},
    {"1800_12VLM.vlm", 128, FColor(200, 216, 240)}, {"1800_16VLM.vlm", 96, FColor(216, 184, 144)},
    {"1800_20VLM.vlm", 48, FColor(176, 88, 64)},    {"1800_00VLM.vlm", 16, FColor(24, 32, 72)},
};

std::string ZoneFile(const FCapture& Capture)
{
    FLightZoneRecord Zone{};
    Zone.AmbientBrightness = Capture.Brightness;
    Zone.FogColour = Capture.Fog;
    Zone.FogStart = 2000.f;
    Zone.FogEnd = 12000.f;
    std::string Bytes(sizeof(DWORD) + sizeof(INT) + 32 + sizeof(Zone), '\0');
    const INT Count = 1;
    char* At = Bytes.data();
    std::memcpy(At, &ZonesBlock, sizeof(DWORD));
    std::memcpy(At += sizeof(DWORD), &Count, sizeof(INT));
    std::memcpy(At += sizeof(INT), ZkSampleCutScene::FieldZone, std::strlen(ZkSampleCutScene::FieldZone));
    std::memcpy(At + 32, &Zone, sizeof(Zone));
    return Bytes;
}
} // namespace

void WriteLightFiles(const fs::path& Data)
{
    fs::create_directories(Data / "ZKLightData");
    for (const FCapture& Capture : Captures)
        WriteWholeFile(Data / "ZKLightData" / Capture.File, ZoneFile(Capture));
}
