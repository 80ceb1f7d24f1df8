// The client-file checksum: CRC-16/MCRF4XX running over three files.
#include "ClientChecksum.h"
#include "TestEnv.h"
#include "ZkCore.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace
{
// Checks a CRC that carries its running value from one call or file to the next. The algorithm is
// checked on bytes in memory, then over three files, and last where the result lands in GMD5.
// PrepareChecksumFileNames supplies the names both for writing the files and for computing over
// them, so the two sides meet on disk. Those files outlive a case, so each case has to set up all
// three.
std::string LargeFile()
{
    std::string Data(70000, '\0');
    for (size_t i = 0; i < Data.size(); i++)
        Data[i] = static_cast<char>((i * 7 + 3) & 0xFF);
    return Data;
}

// A null C means the third file must not exist. It is removed first because an earlier case may
// have left one, which would add its bytes to the sum.
void WriteChecksumFiles(const std::string& A, const std::string& B, const std::string* C)
{
    FChecksumFiles Files = PrepareChecksumFileNames();
    ZkTest::WriteFile(Files.Names[0].ToAnsi(), A);
    ZkTest::WriteFile(Files.Names[1].ToAnsi(), B);
    std::remove(Files.Names[2].ToAnsi().c_str());
    if (C)
        ZkTest::WriteFile(Files.Names[2].ToAnsi(), *C);
}
} // namespace

TEST(ClientChecksumTest, CheckValueOfTheAlgorithm)
{
    const BYTE Check[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    EXPECT_EQ(appCrc16Mcrf4xx(CRC16_MCRF4XX_INIT, Check, 9), 0x6F91);
    // A count of zero hands back the start value unchanged.
    EXPECT_EQ(appCrc16Mcrf4xx(CRC16_MCRF4XX_INIT, Check, 0), CRC16_MCRF4XX_INIT);
    // Every length and start against the value a bit at a time.
    const std::string Data = LargeFile();
    const BYTE* Bytes = reinterpret_cast<const BYTE*>(Data.data());
    for (INT Start = 0; Start < 9; Start++)
        for (INT Count = 0; Count < 40; Count++)
        {
            // A start value other than CRC16_MCRF4XX_INIT shows that the function continues from
            // whatever it is given. The reference shifts right, low bit first, and applies 0x8408
            // whenever a 1 drops out.
            WORD Crc = 0x1234;
            for (INT i = Start; i < Start + Count; i++)
            {
                Crc ^= Bytes[i];
                for (INT Bit = 0; Bit < 8; Bit++)
                    Crc = (Crc & 1) ? static_cast<WORD>((Crc >> 1) ^ 0x8408) : static_cast<WORD>(Crc >> 1);
            }
            EXPECT_EQ(appCrc16Mcrf4xx(0x1234, Bytes + Start, Count), Crc) << Start << " " << Count;
        }
}

TEST(ClientChecksumTest, FileNamesAreTheClientLibraries)
{
    FChecksumFiles Files = PrepareChecksumFileNames();
    EXPECT_EQ(Files.Names[0].ToAnsi(), "libCore.so");
    EXPECT_EQ(Files.Names[1].ToAnsi(), "libEngine.so");
    EXPECT_EQ(Files.Names[2].ToAnsi(), "libZKNethandle.so");
}

TEST(ClientChecksumTest, RunsOverTheThreeFilesWithoutReset)
{
    struct FCase
    {
        const char* Name;
        std::string A, B;
        bool bThird;
        std::string C;
        WORD Expected;
    };
    // The first row splits the nine check characters over the files and expects the same 0x6F91 as
    // one pass over "123456789". A reset between files would break that.
    const FCase Cases[] = {
        {"split check text", "123", "456", true, "789", 0x6F91},
        {"a file larger than one chunk", "123", LargeFile(), true, "789", 0x93F8},
        {"a missing file adds nothing", "123", "789", false, "", 0xBE66},
    };
    for (const FCase& C : Cases)
    {
        WriteChecksumFiles(C.A, C.B, C.bThird ? &C.C : nullptr);
        EXPECT_EQ(ComputeClientFileChecksum(PrepareChecksumFileNames()), C.Expected) << C.Name;
    }
}

TEST(ClientChecksumTest, StoredInDigestBytesOneAndTwo)
{
    // The filler 0xAA differs from both checksum bytes, so a write outside bytes one and two shows
    // up.
    for (BYTE& B : GMD5)
        B = 0xAA;
    // The low byte goes first: 0x6F91 puts 0x91 in GMD5[1] and 0x6F in GMD5[2].
    StoreClientChecksum(0x6F91);
    EXPECT_EQ(GMD5[0], 0xAA);
    EXPECT_EQ(GMD5[1], 0x91);
    EXPECT_EQ(GMD5[2], 0x6F);
    EXPECT_EQ(GMD5[3], 0xAA);
}
