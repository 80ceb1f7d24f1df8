// The null device, the warning device and the fatal-error device.
#include "OutputDevice.h"

#include "CoreApp.h"
#include "CoreString.h"
#include "Immortal.h"

namespace
{
class FOutputDeviceNull final : public FOutputDevice
{
public:
    void Serialize(const TCHAR*, EName) override {}
};

// Warnings and errors of long operations go to the log, tagged and counted.
class FFeedbackContextLog final : public FFeedbackContext
{
public:
    void Serialize(const TCHAR* Text, EName Event) override
    {
        const bool IsError = Event == NAME_Error || Event == NAME_Critical;
        (IsError ? ErrorCount : WarningCount)++;
        GLog->Serialize(Text, IsError ? NAME_Error : NAME_Warning);
    }
};

class FOutputDeviceErrorLog final : public FOutputDeviceError
{
public:
    void Serialize(const TCHAR* Text, EName) override
    {
        appRecordFatalError(Text);
        throw FFatalError(appToUtf8(Text));
    }

    // Writes straight to the log device: the categorised log entry points
    // are muted before the engine runs, and a crash then must still show.
    void HandleError() override
    {
        GIsGuarded = 0;
        GIsRunning = 0;
        if (!GIsCriticalError)
            appRecordFatalError(appDescribeCurrentException().c_str());
        GLog->Serialize(appFatalErrorMessage(), NAME_Critical);
        GLog->Serialize(*(FString(TEXT("History: ")) + GErrorHist), NAME_Critical);
        GLog->Flush();
    }
};

constinit TImmortal<FOutputDeviceNull> NullDevice;
constinit TImmortal<FFeedbackContextLog> WarnDevice;
constinit TImmortal<FOutputDeviceErrorLog> ErrorDevice;
} // namespace

// Set before any code runs, so that every device works during static start-up.
constinit FOutputDevice* GNull = &NullDevice.Value;
constinit FFeedbackContext* GWarn = &WarnDevice.Value;
constinit FOutputDeviceError* GError = &ErrorDevice.Value;

FOutputDevice* appNullDevice()
{
    return &NullDevice.Value;
}

FFeedbackContext* appWarnDevice()
{
    return &WarnDevice.Value;
}

FOutputDeviceError* appErrorDevice()
{
    return &ErrorDevice.Value;
}
