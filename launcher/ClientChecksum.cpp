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

namespace
{
// The CRC's tables for eight bytes at a time: Table[0] is the running value
// of one byte, Table[k] that byte followed by k zero bytes. The files are
// the whole libraries, so a bit at a time took most of the start-up.
struct FCrcTables
{
    WORD Table[8][256];
};

constexpr FCrcTables MakeCrcTables()
{
    FCrcTables T{};
    for (INT Byte = 0; Byte < 256; Byte++)
    {
        WORD Crc = static_cast<WORD>(Byte);
        for (INT Bit = 0; Bit < 8; Bit++)
            Crc = (Crc & 1) ? static_cast<WORD>((Crc >> 1) ^ 0x8408) : static_cast<WORD>(Crc >> 1);
        T.Table[0][Byte] = Crc;
    }
    for (INT k = 1; k < 8; k++)
        for (INT Byte = 0; Byte < 256; Byte++)
        {
            const WORD Prev = T.Table[k - 1][Byte];
            T.Table[k][Byte] = static_cast<WORD>((Prev >> 8) ^ T.Table[0][Prev & 0xFF]);
        }
    return T;
}

constexpr FCrcTables CrcTables = MakeCrcTables();
} // namespace

WORD appCrc16Mcrf4xx(WORD Crc, const BYTE* Data, INT Count)
{
    const auto& T = CrcTables.Table;
    INT i = 0;
    for (; i + 8 <= Count; i += 8)
    {
        const BYTE* D = Data + i;
        const WORD First = static_cast<WORD>(Crc ^ (D[0] | (D[1] << 8)));
        Crc = static_cast<WORD>(T[7][First & 0xFF] ^ T[6][First >> 8] ^ T[5][D[2]] ^ T[4][D[3]] ^ T[3][D[4]] ^
                                T[2][D[5]] ^ T[1][D[6]] ^ T[0][D[7]]);
    }
    for (; i < Count; i++)
        Crc = static_cast<WORD>((Crc >> 8) ^ T[0][(Crc ^ Data[i]) & 0xFF]);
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
