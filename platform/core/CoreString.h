// Character-string functions of the core over TCHAR (16-bit) texts.
#pragma once

#include "CoreTypes.h"

#include <cstdarg>
#include <string>

CORE_API INT appStrlen(const TCHAR* S);
CORE_API TCHAR* appStrcpy(TCHAR* Dest, const TCHAR* Src);
// Copies at most MaxLen-1 characters and always terminates.
CORE_API TCHAR* appStrncpy(TCHAR* Dest, const TCHAR* Src, INT MaxLen);
CORE_API TCHAR* appStrcat(TCHAR* Dest, const TCHAR* Src);
CORE_API TCHAR* appStrncat(TCHAR* Dest, const TCHAR* Src, INT MaxLen);
CORE_API INT appStrcmp(const TCHAR* A, const TCHAR* B);
CORE_API INT appStricmp(const TCHAR* A, const TCHAR* B);
CORE_API INT appStrncmp(const TCHAR* A, const TCHAR* B, INT Count);
CORE_API INT appStrnicmp(const TCHAR* A, const TCHAR* B, INT Count);
// Case-insensitive search; null when Find is not in Str.
CORE_API const TCHAR* appStrfind(const TCHAR* Str, const TCHAR* Find);
CORE_API const TCHAR* appStrstr(const TCHAR* Str, const TCHAR* Find);
CORE_API const TCHAR* appStrchr(const TCHAR* Str, INT C);
CORE_API TCHAR appToUpper(TCHAR C);
CORE_API TCHAR appToLower(TCHAR C);
CORE_API UBOOL appIsDigit(TCHAR C);
CORE_API UBOOL appIsAlpha(TCHAR C);
CORE_API UBOOL appIsSpace(TCHAR C);
CORE_API INT appAtoi(const TCHAR* S);
CORE_API FLOAT appAtof(const TCHAR* S);
CORE_API INT appStrtoi(const TCHAR* S, TCHAR** End, INT Base);
CORE_API const TCHAR* appItoa(INT Value);

// printf-style formatting of TCHAR texts: %s and %ls take a TCHAR text, %hs an
// 8-bit text, %c a TCHAR; 'l' on an integer is 32 bits as on the original
// platform, 'll' and 'I64' are 64 bits. Returns the length written, or -1 when
// the result was cut to fit DestChars (the destination is always terminated).
CORE_API INT appVsnprintf(TCHAR* Dest, INT DestChars, const TCHAR* Fmt, va_list Args);
CORE_API INT appSnprintf(TCHAR* Dest, INT DestChars, const TCHAR* Fmt, ...);
// The engine's unbounded form: Dest is taken to hold 1024 characters.
CORE_API INT appSprintf(TCHAR* Dest, const TCHAR* Fmt, ...);

// The engine's rotating static buffers (a few of each size, reused in turn):
// callers copy the result at once.
CORE_API TCHAR* appStaticString1024();
CORE_API ANSICHAR* appAnsiStaticString1024();

// Plain 8-bit <-> 16-bit copies that widen or narrow each unit (no code page):
// for file names and ASCII texts. Big5 texts go through CodePage.h.
CORE_API std::u16string appFromAnsi(const ANSICHAR* S);
CORE_API std::string appToAnsi(const TCHAR* S);
// UTF-8 for logs and the console.
CORE_API std::string appToUtf8(const TCHAR* S);
CORE_API std::u16string appFromUtf8(const char* S);
