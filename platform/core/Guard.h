// Guard frames, assertions and fatal errors. A fatal error throws FFatalError;
// every guard frame it passes adds its function's name to the error history,
// and the launcher's outermost frame hands it to GError->HandleError.
#pragma once

#include "CoreTypes.h"

#include <exception>
#include <string>

// What a fatal error throws. Message is UTF-8 for what(); the engine-side text
// is kept in GErrorHist.
class CORE_API FFatalError : public std::exception
{
public:
    explicit FFatalError(std::string InMessage) : Message(std::move(InMessage)) {}
    const char* what() const noexcept override { return Message.c_str(); }

private:
    std::string Message;
};

// The error history: the fatal message followed by " <- Function" per frame.
// GIsCriticalError is set from the first fatal error on; an error raised
// while another is being handled keeps the first one's history.
extern CORE_API TCHAR GErrorHist[4096];
extern CORE_API UBOOL GIsCriticalError;

[[noreturn]] CORE_API void appFailAssert(const ANSICHAR* Expr, const ANSICHAR* File, INT Line);
[[noreturn]] CORE_API void appErrorf(const TCHAR* Fmt, ...);
// Called by a guard frame as an exception passes it: appends " <- " and the
// function's name to the history (as much as fits).
CORE_API void appUnwindThrow(const TCHAR* FunctionName);
// Rethrows the exception being handled. Guard frames rethrow through it, so
// that they may also wrap destructors (which are noexcept here, unlike in the
// original: an error passing one ends the program).
[[noreturn]] CORE_API void appRethrow();
// Makes Message the recorded fatal error (history and message), unless
// another error is being handled (an exception is in flight or caught), in
// which case the first one is kept. The error device calls it.
CORE_API void appRecordFatalError(const TCHAR* Message);
// The message of the recorded fatal error, without the frames.
CORE_API const TCHAR* appFatalErrorMessage();
// The exception being handled, as text: a fatal error's or a C++ run-time
// error's message, or "Unknown exception" (for errors that bypassed GError).
CORE_API std::u16string appDescribeCurrentException();

#define check(expr)                                                                                          \
    do                                                                                                       \
    {                                                                                                        \
        if (!(expr))                                                                                         \
            appFailAssert(#expr, __FILE__, __LINE__);                                                        \
    } while (0)
#define verify(expr) check(expr)
#define checkSlow(expr) check(expr)

#define guard(func)                                                                                          \
    {                                                                                                        \
        static const TCHAR __FUNC_NAME__[] = TEXT(#func);                                                    \
        try                                                                                                  \
        {
#define unguard                                                                                              \
    }                                                                                                        \
    catch (...)                                                                                              \
    {                                                                                                        \
        appUnwindThrow(__FUNC_NAME__);                                                                       \
        appRethrow();                                                                                        \
    }                                                                                                        \
    }
#define unguardf(msg) unguard
