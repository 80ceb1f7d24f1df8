#include "ClientChecksum.h"

#include "ZkCore.h"

#include <memory>

namespace
{
constexpr INT ChunkBytes = 0x7FFF;

// The names are not stored plainly: the characters of the first piece go
// to the three names in turn, and the other two pieces follow on each. The
// files are the two core libraries of the client and the network package
// that speaks to the server.
const TCHAR* const SharedStem = TEXT("llliiibbb");
const TCHAR* const Modules[3] = {TEXT("Core"), TEXT("Engine"), TEXT("ZKNethandle")};
const TCHAR* const Extension = TEXT(".so");

// Adds one file to the running value. A file that cannot be opened adds
// nothing, so the server sees the checksum of what is there.
WORD AddFile(WORD Crc, const FString& Name, BYTE* Buffer)
{
    FArchive* Reader = GFileManager->CreateFileReader(*Name);
    if (!Reader)
        return Crc;
    for (INT Left = Reader->TotalSize(); Left > 0 && !Reader->IsError();)
    {
        INT Count = Left < ChunkBytes ? Left : ChunkBytes;
        Reader->Serialize(Buffer, Count);
        Crc = appCrc16Mcrf4xx(Crc, Buffer, Count);
        Left -= Count;
    }
    Reader->Close();
    delete Reader;
    return Crc;
}
} // namespace

WORD appCrc16Mcrf4xx(WORD Crc, const BYTE* Data, INT Count)
{
    for (INT i = 0; i < Count; i++)
    {
        Crc ^= Data[i];
        for (INT Bit = 0; Bit < 8; Bit++)
            Crc = (Crc & 1) ? static_cast<WORD>((Crc >> 1) ^ 0x8408) : static_cast<WORD>(Crc >> 1);
    }
    return Crc;
}

FChecksumFiles PrepareChecksumFileNames()
{
    FChecksumFiles Files;
    for (INT i = 0; SharedStem[i]; i++)
        Files.Names[i % 3] += SharedStem[i];
    for (INT i = 0; i < 3; i++)
        Files.Names[i] = Files.Names[i] + Modules[i] + Extension;
    return Files;
}

WORD ComputeClientFileChecksum(const FChecksumFiles& Files)
{
    auto Buffer = std::make_unique<BYTE[]>(ChunkBytes);
    WORD Crc = CRC16_MCRF4XX_INIT;
    for (const FString& Name : Files.Names)
        Crc = AddFile(Crc, Name, Buffer.get());
    return Crc;
}

void StoreClientChecksum(WORD Crc)
{
    GMD5[1] = static_cast<BYTE>(Crc & 0xFF);
    GMD5[2] = static_cast<BYTE>(Crc >> 8);
}
