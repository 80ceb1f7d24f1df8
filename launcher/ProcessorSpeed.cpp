/*
 * Reads the clock from /proc/cpuinfo and falls back to the cpufreq maximum when that gives no
 * positive value, as on systems whose cpuinfo has no such line.
 */
#include "ProcessorSpeed.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace
{
// "cpu MHz : 2993.012" of /proc/cpuinfo.
INT ReadCpuInfoMHz()
{
    std::ifstream CpuInfo("/proc/cpuinfo");
    std::string Line;
    while (std::getline(CpuInfo, Line))
        if (Line.rfind("cpu MHz", 0) == 0)
        {
            size_t Colon = Line.find(':');
            // The fraction is cut off: "2993.012" gives 2993. A line without a colon gives 0,
            // which leads to the fallback.
            return Colon == std::string::npos
                       ? 0
                       : static_cast<INT>(std::strtod(Line.c_str() + Colon + 1, nullptr));
        }
    return 0;
}

// The highest clock of the first processor, in kHz.
INT ReadMaxFrequencyMHz()
{
    std::ifstream Frequency("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
    long KHz = 0;
    return Frequency >> KHz ? static_cast<INT>(KHz / 1000) : 0;
}
} // namespace

INT appProcessorSpeedMHz()
{
    INT MHz = ReadCpuInfoMHz();
    return MHz > 0 ? MHz : ReadMaxFrequencyMHz();
}
