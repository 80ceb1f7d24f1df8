// The packet field functions: little-endian reads and writes of payload
// fields, exported for the network module with these exact names and
// signatures (its 32-bit unsigned long is a DWORD here).
//
// The GetStr* functions consume what they read: the rest of the buffer moves
// down, so successive calls read consecutive fields from offset 0. They take
// every buffer to be a whole 65,536-byte packet payload, as the module's
// callers rely on; a shorter buffer must not be passed.
//
// WordToStr, DWordToStr and GetStrStr return one shared 256-byte scratch
// buffer (also written by ZKDataStack's pushes): a result is valid only until
// the next of these calls.
#pragma once

#include "CoreTypes.h"

ENGINE_API WORD StrToWord(char* p);
ENGINE_API DWORD StrToDword(char* p);
// The four bytes read as a signed 32-bit integer, as a double.
ENGINE_API double StrToDouble(char* p);

ENGINE_API BYTE GetStrByte(char* buf);
ENGINE_API WORD GetStrWord(char* buf);
ENGINE_API DWORD GetStrDword(char* buf);
// Reads four bytes as StrToDouble does but consumes the field's eight.
ENGINE_API double GetStrDouble(char* buf);
// Copies Len bytes (at most the scratch's 256) into the zeroed scratch and
// consumes Len bytes.
ENGINE_API char* GetStrStr(char* buf, int Len);

// The scratch holding the value's bytes, lowest first, then zeros.
ENGINE_API char* WordToStr(WORD v);
ENGINE_API char* DWordToStr(DWORD v);

ENGINE_API void XorMem(char* buf, DWORD Len, BYTE Key);
// 1 when every byte up to the terminator is an ASCII letter or digit.
ENGINE_API int IsAfaNumString(char* s);
