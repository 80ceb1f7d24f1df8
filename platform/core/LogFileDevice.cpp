// The log file device: "main.log" in the working folder, and the console with
// the LOG switch.
#include "OutputDevice.h"

#include "CoreString.h"
#include "Immortal.h"

#include <cstdio>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace
{
class FOutputDeviceFile final : public FOutputDevice
{
public:
    void Open(const std::string& Path, bool InEcho)
    {
        Close();
        Echo = InEcho;
        // Appending, so that a line written after someone else emptied the
        // file lands at its new end instead of behind a gap.
        const int Fd = ::open(Path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0644);
        if (Fd >= 0)
            File = ::fdopen(Fd, "a");
    }

    void Close()
    {
        if (File)
            std::fclose(File);
        File = nullptr;
    }

    void Serialize(const TCHAR* Text, EName Event) override
    {
        if (!File && !Echo)
            return;
        const std::string Line = appToUtf8(*FName(Event)) + ": " + appToUtf8(Text) + "\n";
        Write(File, Line);
        if (Echo)
            Write(stdout, Line);
    }

    void Flush() override
    {
        if (File)
            std::fflush(File);
        if (Echo)
            std::fflush(stdout);
    }

private:
    // Each line goes out at once, so that the log survives a crash.
    static void Write(FILE* To, const std::string& Line)
    {
        if (!To)
            return;
        std::fwrite(Line.data(), 1, Line.size(), To);
        std::fflush(To);
    }

    FILE* File = nullptr;
    bool Echo = false;
};

constinit TImmortal<FOutputDeviceFile> LogFile;
} // namespace

constinit FOutputDevice* GLog = &LogFile.Value;

FOutputDevice* appLogFileDevice()
{
    return &LogFile.Value;
}

void appOpenLogFile(const TCHAR* Filename, UBOOL Echo)
{
    LogFile.Value.Open(appToUtf8(Filename), Echo != 0);
}

void appCloseLogFile()
{
    LogFile.Value.Close();
}
