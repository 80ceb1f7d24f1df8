// Fatal errors, assertions and the error history that guard frames build.
#include "Guard.h"

#include "CoreString.h"
#include "OutputDevice.h"

#include <cstdarg>

TCHAR GErrorHist[4096] = {0};
UBOOL GIsCriticalError = 0;

namespace
{
TCHAR FatalMessage[4096] = {0};

// Whether an error is being handled right now: an exception is unwinding the
// stack, or a catch block is running.
bool ErrorBeingHandled()
{
    return std::uncaught_exceptions() > 0 || std::current_exception() != nullptr;
}

// Hands a fatal message to the error device. A device that does not throw
// (one installed by a caller) still ends the call with FFatalError, so the
// caller of appErrorf never continues.
[[noreturn]] void RaiseFatal(const TCHAR* Message)
{
    GError->Serialize(Message, NAME_Critical);
    throw FFatalError(appToUtf8(Message));
}
} // namespace

void appRecordFatalError(const TCHAR* Message)
{
    // Outside any handling a new error starts a new history: the tests raise
    // many errors in one process, where the original ended at the first.
    if (GIsCriticalError && ErrorBeingHandled())
        return;
    appStrncpy(FatalMessage, Message, ARRAY_COUNT(FatalMessage));
    appStrncpy(GErrorHist, Message, ARRAY_COUNT(GErrorHist));
    GIsCriticalError = 1;
}

const TCHAR* appFatalErrorMessage()
{
    return FatalMessage;
}

std::u16string appDescribeCurrentException()
{
    try
    {
        if (std::current_exception())
            std::rethrow_exception(std::current_exception());
    }
    catch (const std::exception& E)
    {
        return appFromUtf8(E.what());
    }
    catch (...)
    {
    }
    return u"Unknown exception";
}

void appFailAssert(const ANSICHAR* Expr, const ANSICHAR* File, INT Line)
{
    TCHAR Message[4096];
    appSnprintf(Message, ARRAY_COUNT(Message), TEXT("Assertion failed: %s [File:%s] [Line: %i]"),
                appFromAnsi(Expr).c_str(), appFromAnsi(File).c_str(), Line);
    RaiseFatal(Message);
}

void appErrorf(const TCHAR* Fmt, ...)
{
    TCHAR Message[4096];
    va_list Args;
    va_start(Args, Fmt);
    appVsnprintf(Message, ARRAY_COUNT(Message), Fmt, Args);
    va_end(Args);
    RaiseFatal(Message);
}

void appUnwindThrow(const TCHAR* FunctionName)
{
    // An exception that did not come through the error device (a C++ run-time
    // error) starts the history with its own description.
    if (!GIsCriticalError)
        appRecordFatalError(appDescribeCurrentException().c_str());
    appStrncat(GErrorHist, TEXT(" <- "), ARRAY_COUNT(GErrorHist));
    appStrncat(GErrorHist, FunctionName, ARRAY_COUNT(GErrorHist));
}

void appRethrow()
{
    throw;
}
