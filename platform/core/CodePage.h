// Code-page conversion between Big5 (CP950) bytes and 16-bit engine texts.
// A byte sequence that is not Big5 becomes U+FFFD (one for each bad lead byte;
// a lone lead byte at the end is one too); nothing is read past the
// terminating zero or the given length.
#pragma once

#include "FString.h"

#include <string>

// Characters needed for the conversion of Src, the terminator included.
CORE_API INT winGetSizeUNICODE(const ANSICHAR* Src);
// Converts the zero-terminated Big5 Src into Dest (DestChars characters, the
// terminator included; the result is cut to fit). Returns the characters
// written without the terminator.
CORE_API INT winToUNICODE(TCHAR* Dest, const ANSICHAR* Src, INT DestChars);
// Bytes needed for the Big5 form of Src, the terminator included.
CORE_API INT winGetSizeANSI(const TCHAR* Src);
// Converts Src to Big5 into Dest (DestBytes bytes, the terminator included; a
// character is never split). Characters Big5 lacks become '?'. Returns the
// bytes written without the terminator.
CORE_API INT winToANSI(ANSICHAR* Dest, const TCHAR* Src, INT DestBytes);

// Convenience forms. SrcBytes -1 reads up to the terminator; otherwise at most
// SrcBytes bytes, stopping at a zero among them (fixed-width record fields).
CORE_API FString appBig5ToString(const ANSICHAR* Src, INT SrcBytes = -1);
CORE_API std::string appStringToBig5(const TCHAR* Src);
