// The data-file checksum report: on the server's request, one check value
// for each client data file that "..//Data//myfiles.txt" names, so that the
// server can tell modified data files.
#include "game/manager/FZkGameMgr.h"

#include "GameEngine.h"
#include "data/ZKNet.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"

#include <climits>
#include <cstdio>
#include <cstring>

namespace
{
// Room of the report; files beyond it are not read.
constexpr INT MaxReportValues = 50;
// A list line holds at most this many characters.
constexpr INT MaxListLine = 127;

// Reads a whole file; false when it cannot be opened.
bool ReadWholeFile(const char* Path, TArray<BYTE>& Data)
{
    FILE* File = appFopen(Path, "rb");
    if (!File)
        return false;
    BYTE Chunk[65536];
    size_t Read;
    while ((Read = fread(Chunk, 1, sizeof(Chunk), File)) > 0)
    {
        const INT At = Data.Add(static_cast<INT>(Read));
        memcpy(Data.GetData() + At, Chunk, Read);
    }
    fclose(File);
    return true;
}

void SendReport(INT Count, const INT* Values)
{
    UZKNet* Net = ZkGame::Net();
    if (Net)
        Net->Send_FileCheckSum(Count, Values);
}
} // namespace

INT FZkGameMgr::FileCheckValue(const BYTE* Data, INT Length)
{
    // The server mixes the bytes with the same constants: by the 1-based
    // position modulo 3, add (b x 7) & 0xFF, subtract (b x 3) & 0x0F, add
    // (b x 5) & 0xFF; the sum wraps at 32 bits and its absolute value is
    // the result.
    DWORD Sum = 0;
    for (INT i = 0; i < Length; i++)
    {
        const DWORD B = Data[i];
        switch ((i + 1) % 3)
        {
        case 1:
            Sum += (B * 7) & 0xFF;
            break;
        case 2:
            Sum -= (B * 3) & 0x0F;
            break;
        default:
            Sum += (B * 5) & 0xFF;
            break;
        }
    }
    const INT Signed = static_cast<INT>(Sum);
    return Signed < 0 && Signed != INT_MIN ? -Signed : Signed;
}

bool FZkGameMgr::ZkCheckSum()
{
    guard(FZkGameMgr::ZkCheckSum);
    INT Values[MaxReportValues] = {};
    INT Count = 0;
    FILE* List = appFopen("..//Data//myfiles.txt", "rt");
    if (!List)
    {
        appDebugMessagef(TEXT("Open myfiles.txt error!"));
        SendReport(0, Values);
        return true;
    }
    char Line[MaxListLine + 1];
    while (Count < MaxReportValues && fgets(Line, sizeof(Line), List))
    {
        // The last character read goes: the line end, or the last character
        // of a final line without one.
        const size_t Length = strlen(Line);
        if (Length)
            Line[Length - 1] = 0;
        TArray<BYTE> Data;
        if (!ReadWholeFile(Line, Data))
        {
            appDebugMessagef(TEXT("Open %s error!"), *appBig5ToString(Line));
            continue;
        }
        Values[Count++] = FileCheckValue(Data.GetData(), Data.Num());
    }
    fclose(List);
    SendReport(Count, Values);
    return true;
    unguard;
}
