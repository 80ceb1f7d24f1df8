// The reader of the UI data model's own files under "..\Data\": a word not
// used, a 16-bit record count, then packed records. Only whole records are
// kept, and never more than the file holds, whatever its count claims.
#pragma once

#include "Core.h"

#include "data/ExternalTable.h"

#include <cstdio>
#include <string>

namespace UiDataFile
{
// The open file of Name under the data folder, or null.
inline FILE* Open(const char* Name)
{
    return appFopen((std::string(DataFolder) + Name).c_str(), "rb");
}

// The whole records of R between the file's position and its end.
template <class R> INT RecordsLeft(FILE* File)
{
    const long Here = std::ftell(File);
    if (Here < 0 || std::fseek(File, 0, SEEK_END) != 0)
        return 0;
    const long End = std::ftell(File);
    std::fseek(File, Here, SEEK_SET);
    return End > Here ? static_cast<INT>((End - Here) / static_cast<long>(sizeof(R))) : 0;
}

// Reads the header and up to Limit of the records the count names into Out
// (emptied first); false when the file cannot be opened. Header gets the two
// header words (zero when the file is too short for them).
template <class R> bool Read(const char* Name, TArray<R>& Out, INT Limit, WORD (&Header)[2])
{
    Out.Empty();
    Header[0] = Header[1] = 0;
    FILE* File = Open(Name);
    if (!File)
        return false;
    if (std::fread(Header, sizeof(WORD), 2, File) != 2)
        Header[0] = Header[1] = 0;
    INT Wanted = Header[1] < Limit ? Header[1] : Limit;
    const INT Left = RecordsLeft<R>(File);
    Wanted = Wanted < Left ? Wanted : Left;
    if (Wanted > 0)
    {
        Out.AddZeroed(Wanted);
        const size_t Got = std::fread(Out.GetData(), sizeof(R), Wanted, File);
        Out.Remove(static_cast<INT>(Got), Wanted - static_cast<INT>(Got));
    }
    std::fclose(File);
    return true;
}

// Logs a file that could not be opened, the way the model reports it.
inline void ReportMissing(const TCHAR* LogText, const TCHAR* DebugText, const char* Name = nullptr)
{
    const FString File = Name ? appBig5ToString(Name) : FString();
    GNull->Logf(LogText, *File);
    appDebugMessagef(DebugText, *File);
}
} // namespace UiDataFile
