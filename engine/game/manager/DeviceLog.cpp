// The device log "..\save\ZkDevice.log": a plain trace file that the login,
// connection, device, click and touch code write to. The game manager keeps
// it open for the whole run; it is emptied at start once it has grown large.
#include "game/manager/FZkGameMgr.h"

#include "game/login/FZkRoleLobby.h"

#include <cstdio>

namespace
{
const char LogPath[] = "..\\save\\ZkDevice.log";
// A log larger than this is emptied when it is opened.
constexpr long MaxLogBytes = 500000;
} // namespace

void FZkGameMgr::OpenDeviceLog()
{
    guard(FZkGameMgr::OpenDeviceLog);
    if (DeviceLog)
        return;
    DeviceLog = appFopen(LogPath, "r+t");
    if (DeviceLog)
    {
        fseek(DeviceLog, 0, SEEK_END);
        if (ftell(DeviceLog) > MaxLogBytes)
        {
            fclose(DeviceLog);
            DeviceLog = appFopen(LogPath, "wt");
        }
    }
    else
    {
        GFileManager->MakeDirectory(TEXT("..\\Save"));
        DeviceLog = appFopen(LogPath, "wt");
    }
    if (!DeviceLog)
        return;
    INT Year, Month, DayOfWeek, Day, Hour, Min, Sec, MSec;
    appSystemTime(Year, Month, DayOfWeek, Day, Hour, Min, Sec, MSec);
    fprintf(DeviceLog, "Log Begin from %d:%d:%d | %d:%d:%d:%d\n", Year, Month, Day, Hour, Min, Sec, MSec);
    fflush(DeviceLog);
    unguard;
}

void FZkGameMgr::PrintCheckLog(char* Text, bool OnlyDuringShiftIP)
{
    guard(FZkGameMgr::PrintCheckLog);
    if (OnlyDuringShiftIP && !(m_FZkRoleLobby && m_FZkRoleLobby->ShiftIPAddr[0]))
        return;
    if (!DeviceLog)
        OpenDeviceLog();
    if (!DeviceLog)
        return;
    INT Year, Month, DayOfWeek, Day, Hour, Min, Sec, MSec;
    appSystemTime(Year, Month, DayOfWeek, Day, Hour, Min, Sec, MSec);
    fprintf(DeviceLog, "Log at %d:%d:%d %d:%d:%d:%d== %s\n", Year, Month, Day, Hour, Min, Sec, MSec,
            Text ? Text : "");
    fflush(DeviceLog);
    unguard;
}
