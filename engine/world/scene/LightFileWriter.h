// Writes the fields of a light-data file in order (little-endian, packed).
#pragma once

#include "Core.h"

#include <cstdio>
#include <cstring>
#include <string>

class FLightFileWriter
{
public:
    explicit FLightFileWriter(FILE* InFile) : File(InFile) {}

    void Bytes(const void* Data, size_t Length)
    {
        if (Length)
            std::fwrite(Data, Length, 1, File);
    }
    template <typename T> void Put(const T& Value) { Bytes(&Value, sizeof(T)); }
    // An object name as 32 bytes of ANSI text, zero-padded.
    void Name(const TCHAR* Text)
    {
        char Field[32] = {};
        const std::string Ansi = appToAnsi(Text ? Text : TEXT(""));
        std::memcpy(Field, Ansi.data(), Ansi.size() < sizeof(Field) - 1 ? Ansi.size() : sizeof(Field) - 1);
        Bytes(Field, sizeof(Field));
    }
    // A count of colours and the colours.
    void Colours(const TArray<FColor>& List)
    {
        Put(DWORD(List.Num()));
        Bytes(List.GetData(), List.Num() * sizeof(FColor));
    }

private:
    FILE* File;
};
