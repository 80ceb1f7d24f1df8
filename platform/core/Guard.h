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
extern CORE_API TCHAR GErrorHist[4096];
extern CORE_API UBOOL GIsCriticalError;

[[noreturn]] CORE_API void appFailAssert(const ANSICHAR* Expr, const ANSICHAR* File, INT Line);
[[noreturn]] CORE_API void appErrorf(const TCHAR* Fmt, ...);
// Called by a guard frame as an exception passes it.
CORE_API void appUnwindThrow(const TCHAR* FunctionName);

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
        throw;                                                                                               \
    }                                                                                                        \
    }
#define unguardf(msg) unguard
