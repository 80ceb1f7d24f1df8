/*
 * Builds the hardware description in layers: FWinHardware's own defaults, then what Linux reports
 * of the first card, then the configuration's values. The Read helpers that take a key leave a
 * value alone when its key is absent, so each setting overrides just its own field. Nothing is
 * cached: every call reads the device files and the configuration again.
 */
#include "WinHardware.h"
#include "CodePage.h"
#include "Config.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace WinHardwareLocal
{
const char* DeviceDir = "/sys/class/drm/card0/device/";
const TCHAR* Section = TEXT("StandIn.Hardware");

std::string ReadLine(const std::string& Path)
{
    std::ifstream In(Path);
    std::string Line;
    std::getline(In, Line);
    // A file that is missing or can't be read gives an empty line, which ParseNumber turns into 0.
    return Line;
}

// A number in decimal or "0x" hexadecimal, kept to 32 bits (0 when it is no
// number).
DWORD ParseNumber(const std::string& Text)
{
    // Larger values are held at the limit and don't wrap: 8589934592 (8 GB) becomes 4294967295.
    return static_cast<DWORD>(
        std::min<unsigned long long>(std::strtoull(Text.c_str(), nullptr, 0), 0xFFFFFFFFull));
}

DWORD ReadNumber(const std::string& Path)
{
    return ParseNumber(ReadLine(Path));
}

// What Linux says of the first display device.
FWinHardware FromMachine()
{
    FWinHardware H;
    std::string Dir = DeviceDir;
    H.VendorId = ReadNumber(Dir + "vendor");
    H.DeviceId = ReadNumber(Dir + "device");
    char Link[256] = {};
    // readlink adds no end zero; asking for one byte less than the array leaves the last zero in
    // place.
    if (readlink((Dir + "driver").c_str(), Link, sizeof(Link) - 1) > 0)
    {
        std::string Driver = Link;
        // Keeps the last part of the link's target: "../drivers/abc" gives "abc". Without a slash,
        // npos + 1 is 0 and the whole text stays.
        H.Driver = Driver.substr(Driver.find_last_of('/') + 1);
        H.Description = H.Driver;
    }
    std::string Vram = ReadLine(Dir + "mem_info_vram_total");
    H.VideoMemory = H.AdapterRam = ParseNumber(Vram);
    return H;
}

void ReadBool(const TCHAR* Key, bool& Value)
{
    UBOOL B = Value;
    if (GConfig->GetBool(Section, Key, B))
        Value = B != 0;
}

void ReadDword(const TCHAR* Key, DWORD& Value)
{
    FString Text;
    if (GConfig->GetString(Section, Key, Text))
        Value = ParseNumber(Text.ToAnsi());
}

void ReadText(const TCHAR* Key, std::string& Value)
{
    FString Text;
    if (GConfig->GetString(Section, Key, Text))
        Value = appStringToBig5(*Text);
}
} // namespace WinHardwareLocal

FWinHardware winHardware()
{
    FWinHardware H = WinHardwareLocal::FromMachine();
    // Before the configuration exists, the machine's values and the defaults stand alone.
    if (!GConfig)
        return H;
    WinHardwareLocal::ReadBool(TEXT("Direct3D"), H.Direct3D);
    WinHardwareLocal::ReadBool(TEXT("DirectDraw"), H.DirectDraw);
    WinHardwareLocal::ReadBool(TEXT("WMI"), H.Wmi);
    WinHardwareLocal::ReadText(TEXT("Description"), H.Description);
    WinHardwareLocal::ReadText(TEXT("Driver"), H.Driver);
    WinHardwareLocal::ReadDword(TEXT("VendorId"), H.VendorId);
    WinHardwareLocal::ReadDword(TEXT("DeviceId"), H.DeviceId);
    // The setting is in megabytes, so the detected size is the fallback in that unit, and its odd
    // bytes are dropped even without the key: 4294967295 becomes 4095 MB, then 4293918720 bytes.
    DWORD VideoMB = H.VideoMemory >> 20;
    WinHardwareLocal::ReadDword(TEXT("VideoMemoryMB"), VideoMB);
    // Widened before the shift: 8192 MB would shift to 0 in 32 bits, but here becomes 8589934592
    // and is held at 0xFFFFFFFF.
    H.VideoMemory = static_cast<DWORD>(std::min<QWORD>(QWORD(VideoMB) << 20, 0xFFFFFFFFull));
    // Given in bytes, unlike VideoMemoryMB, and independent of it: overriding one leaves the other
    // as detected.
    WinHardwareLocal::ReadDword(TEXT("AdapterRAM"), H.AdapterRam);
    WinHardwareLocal::ReadBool(TEXT("HardwareTL"), H.HardwareTL);
    WinHardwareLocal::ReadDword(TEXT("MaxStreams"), H.MaxStreams);
    WinHardwareLocal::ReadDword(TEXT("MaxSimultaneousTextures"), H.MaxSimultaneousTextures);
    WinHardwareLocal::ReadBool(TEXT("DXT3"), H.Dxt3);
    return H;
}
