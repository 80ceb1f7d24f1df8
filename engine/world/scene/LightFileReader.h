// Reads the fields of a light-data file in order. A field that would run
// past the end of the file fails the reader, and every later read fails
// too, so a loader stops at the first short field; counts are checked
// against the bytes left before anything is allocated for them.
#pragma once

#include "Core.h"

#include <cstdio>

class FLightFileReader
{
public:
    explicit FLightFileReader(FILE* InFile) : File(InFile) {}

    // The bytes from the current position to the end of the file.
    static unsigned long long Remaining(FILE* File);

    bool Bytes(void* Buffer, size_t Length)
    {
        bOk = bOk && File && (Length == 0 || std::fread(Buffer, Length, 1, File) == 1);
        return bOk;
    }
    template <typename T> bool Get(T& Value) { return Bytes(&Value, sizeof(T)); }
    // Whether Count items of Size bytes still fit the file.
    bool Fits(unsigned long long Count, size_t Size)
    {
        bOk = bOk && File && Count <= Remaining(File) / Size;
        return bOk;
    }
    // A 32-byte ANSI name as wide text.
    bool Name(FString& Out);
    // A count of colours and the colours.
    bool Colours(TArray<FColor>& Out);
    void Fail() { bOk = false; }
    bool Ok() const { return bOk; }
    FILE* GetFile() const { return File; }

private:
    FILE* File;
    bool bOk = true;
};
