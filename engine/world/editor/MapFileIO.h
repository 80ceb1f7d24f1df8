// Reading and writing the editor's map files through the C run time: every
// read is checked, and a count is checked against the bytes left in the file
// before anything is allocated or written for it.
#pragma once

#include "Core.h"
#include "world/FileBytesLeft.h"

#include <cstdio>

class FMapFileReader
{
public:
    explicit FMapFileReader(FILE* InFile) : File(InFile) {}

    bool Bytes(void* Out, size_t Size)
    {
        bOk = bOk && (Size == 0 || std::fread(Out, 1, Size, File) == Size);
        return bOk;
    }
    template <typename T> bool Get(T& Value) { return Bytes(&Value, sizeof(T)); }
    bool Skip(unsigned long long Size)
    {
        bOk = bOk && Size <= BytesLeft() && std::fseek(File, static_cast<long>(Size), SEEK_CUR) == 0;
        return bOk;
    }
    // Whether Count items of Size bytes are still in the file; fails the
    // reader otherwise.
    bool Fits(unsigned long long Count, size_t Size)
    {
        bOk = bOk && (Size == 0 || Count <= BytesLeft() / Size);
        return bOk;
    }
    // Whether Bytes more bytes are still in the file (the reader stays as
    // it is).
    bool Holds(unsigned long long Bytes) { return bOk && Bytes <= BytesLeft(); }
    bool Ok() const { return bOk; }
    FILE* Handle() const { return File; }

private:
    unsigned long long BytesLeft() { return FileBytesLeft(File); }

    FILE* File;
    bool bOk = true;
};

class FMapFileWriter
{
public:
    explicit FMapFileWriter(FILE* InFile) : File(InFile) {}

    void Bytes(const void* Data, size_t Size)
    {
        if (Size)
            bOk = bOk && std::fwrite(Data, 1, Size, File) == Size;
    }
    template <typename T> void Put(const T& Value) { Bytes(&Value, sizeof(T)); }
    bool Ok() const { return bOk; }

private:
    FILE* File;
    bool bOk = true;
};
