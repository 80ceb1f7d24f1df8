// The bytes left in a C run-time file from its position: a count read from a
// file must fit them before anything is allocated for it.
#pragma once

#include <cstdio>

inline unsigned long long FileBytesLeft(FILE* File)
{
    const long Here = std::ftell(File);
    if (Here < 0 || std::fseek(File, 0, SEEK_END) != 0)
        return 0;
    const long End = std::ftell(File);
    std::fseek(File, Here, SEEK_SET);
    return End > Here ? static_cast<unsigned long long>(End - Here) : 0;
}
