// Character-string functions of the core over TCHAR (16-bit) texts. Case is
// folded for ASCII letters only, as the engine does; a null text reads as the
// empty text.
#pragma once

#include "CoreTypes.h"

#include <cstdarg>
#include <string>

CORE_API INT appStrlen(const TCHAR* S);
CORE_API TCHAR* appStrcpy(TCHAR* Dest, const TCHAR* Src);
// Copies at most MaxLen-1 characters and always terminates (the rest of Dest
// up to MaxLen is filled with zeros).
CORE_API TCHAR* appStrncpy(TCHAR* Dest, const TCHAR* Src, INT MaxLen);
CORE_API TCHAR* appStrcat(TCHAR* Dest, const TCHAR* Src);
// Appends Src to Dest, where MaxLen is the size of the whole Dest buffer in
// characters; the result is always terminated.
CORE_API TCHAR* appStrncat(TCHAR* Dest, const TCHAR* Src, INT MaxLen);
CORE_API INT appStrcmp(const TCHAR* A, const TCHAR* B);
CORE_API INT appStricmp(const TCHAR* A, const TCHAR* B);
CORE_API INT appStrncmp(const TCHAR* A, const TCHAR* B, INT Count);
CORE_API INT appStrnicmp(const TCHAR* A, const TCHAR* B, INT Count);
// The engine's word search: case-insensitive, and Find only matches where it
// is not preceded by a letter or a digit; null when Find is not in Str.
CORE_API const TCHAR* appStrfind(const TCHAR* Str, const TCHAR* Find);
// Plain case-sensitive search.
CORE_API const TCHAR* appStrstr(const TCHAR* Str, const TCHAR* Find);
// The first C in Str (C 0 finds the terminator); null when absent.
CORE_API const TCHAR* appStrchr(const TCHAR* Str, INT C);
CORE_API TCHAR appToUpper(TCHAR C);
CORE_API TCHAR appToLower(TCHAR C);
CORE_API UBOOL appIsDigit(TCHAR C);
CORE_API UBOOL appIsAlpha(TCHAR C);
CORE_API UBOOL appIsSpace(TCHAR C);
// Decimal after optional blanks and sign; stops at the first other character
// and saturates at the 32-bit limits.
CORE_API INT appAtoi(const TCHAR* S);
CORE_API FLOAT appAtof(const TCHAR* S);
// As wcstol with a 32-bit long (Base 0 takes a "0x" or "0" prefix); End, when
// not null, gets the first character not read.
CORE_API INT appStrtoi(const TCHAR* S, TCHAR** End, INT Base);
// The decimal text of Value, in a rotating static buffer.
CORE_API const TCHAR* appItoa(INT Value);

// printf-style formatting of TCHAR texts: %s and %ls take a TCHAR text, %hs an
// 8-bit text, %c a TCHAR; 'l' on an integer is 32 bits as on the original
// platform, 'll' and 'I64' are 64 bits. Returns the length written, or -1 when
// the result was cut to fit DestChars (the destination is always terminated).
CORE_API INT appVsnprintf(TCHAR* Dest, INT DestChars, const TCHAR* Fmt, va_list Args);
CORE_API INT appSnprintf(TCHAR* Dest, INT DestChars, const TCHAR* Fmt, ...);
// The engine's unbounded form: Dest is taken to hold 1024 characters.
CORE_API INT appSprintf(TCHAR* Dest, const TCHAR* Fmt, ...);

// The engine's rotating static buffers: a pool of 256 of each kind, handed
// out in turn and emptied first; callers copy the result at once.
constexpr INT STATIC_STRING_SIZE = 1024;
constexpr INT STATIC_STRING_COUNT = 256;
CORE_API TCHAR* appStaticString1024();
CORE_API ANSICHAR* appAnsiStaticString1024();

// Plain 8-bit <-> 16-bit copies that widen or narrow each unit (no code page):
// for file names and ASCII texts; a unit above 0xFF narrows to '?'. Big5
// texts go through CodePage.h.
CORE_API std::u16string appFromAnsi(const ANSICHAR* S);
CORE_API std::string appToAnsi(const TCHAR* S);
// UTF-8 for logs and the console; malformed input becomes U+FFFD.
CORE_API std::string appToUtf8(const TCHAR* S);
CORE_API std::u16string appFromUtf8(const char* S);
