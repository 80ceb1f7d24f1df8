/*
 * Loads a data file by appending blocks of up to 4096 bytes; Out is emptied first, even when
 * opening fails.
 */
#include "ui/UiByteCursor.h"

#include "ui/UiDataFileReader.h"

namespace UiBytes
{
bool ReadWhole(const char* Name, std::string& Out)
{
    Out.clear();
    FILE* File = UiDataFile::Open(Name);
    if (!File)
        return false;
    char Buffer[4096];
    for (size_t Got; (Got = std::fread(Buffer, 1, sizeof(Buffer), File)) > 0;)
        Out.append(Buffer, Got);
    std::fclose(File);
    return true;
}
} // namespace UiBytes
