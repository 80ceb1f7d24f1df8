// The file manager: archives, file and folder operations, wildcard search,
// the zlib slots and the whole-file helpers, in a scratch folder.
#include "TestEnv.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <filesystem>
#include <memory>
#include <sys/stat.h>

namespace FileManagerTestLocal
{
// Taken while the test program's globals are set up, long before appInit.
const bool GFileManagerAtStaticInit = GFileManager != nullptr && GFileManager->FileSize(TEXT("")) == -1;

// Each test asks for its scratch folder in SetUp. The file manager gets its paths through At,
// while Dir feeds the ZkTest helpers and std::filesystem, so results are checked by a route that
// doesn't pass through the manager under test.
class FileManagerTest : public ::testing::Test
{
protected:
    void SetUp() override { Dir = ZkTest::NewScratchDir("files"); }

    // The 16-bit form of a path below the scratch folder.
    FString At(const std::string& Name) const { return FString((Dir + "/" + Name).c_str()); }

    std::string Dir;
};

TEST_F(FileManagerTest, WorksBeforeTheCoreStarts)
{
    // The flag was computed by calling FileSize during static initialisation, so it proves that
    // the manager answered then, not merely that the pointer was set.
    EXPECT_TRUE(GFileManagerAtStaticInit);
}

TEST_F(FileManagerTest, MissingFilesGiveMinusOneAndNullWithoutFailing)
{
    EXPECT_EQ(GFileManager->FileSize(*At("missing.dat")), -1);
    // At("") ends in a slash and names the scratch folder itself, which exists but has no file
    // size.
    EXPECT_EQ(GFileManager->FileSize(*At("")), -1) << "a folder is not a file";
    EXPECT_EQ(GFileManager->CreateFileReader(*At("missing.dat")), nullptr);
    EXPECT_EQ(GFileManager->CreateFileReader(*At("")), nullptr);

    TArray<BYTE> Bytes;
    Bytes.AddItem(7);
    EXPECT_FALSE(appLoadFileToArray(Bytes, *At("missing.dat")));
    // A failed load must leave the caller's string as it was, so a default placed there beforehand
    // survives.
    FString Loaded(TEXT("kept"));
    EXPECT_FALSE(appLoadFileToString(Loaded, *At("missing.dat")));
    EXPECT_TRUE(Loaded == TEXT("kept"));

    // FILEREAD_NoFail turns the null result seen above into a fatal error, for callers that can't
    // go on without the file.
    EXPECT_THROW(GFileManager->CreateFileReader(*At("missing.dat"), FILEREAD_NoFail), FFatalError);
}

TEST_F(FileManagerTest, ArchivesRoundTripAndReportShortReads)
{
    std::unique_ptr<FArchive> Writer(GFileManager->CreateFileWriter(*At("rec.bin")));
    ASSERT_TRUE(Writer);
    EXPECT_TRUE(Writer->IsSaving());
    DWORD Id = 0x11223344;
    WORD Count = 0xBEEF;
    BYTE Flag = 9;
    *Writer << Id << Count << Flag;
    // Four, two and one bytes, written without padding between them.
    EXPECT_EQ(Writer->Tell(), 7);
    EXPECT_TRUE(Writer->Close());
    EXPECT_EQ(GFileManager->FileSize(*At("rec.bin")), 7);
    // The bytes are in little-endian order: 0x11223344 is stored as 44 33 22 11 and 0xBEEF as EF
    // BE.
    EXPECT_EQ(ZkTest::ReadFile(Dir + "/rec.bin"), std::string("\x44\x33\x22\x11\xEF\xBE\x09", 7));

    std::unique_ptr<FArchive> Reader(GFileManager->CreateFileReader(*At("rec.bin")));
    ASSERT_TRUE(Reader);
    EXPECT_TRUE(Reader->IsLoading());
    EXPECT_EQ(Reader->TotalSize(), 7);
    DWORD ReadId = 0;
    WORD ReadCount = 0;
    *Reader << ReadId << ReadCount;
    EXPECT_EQ(ReadId, Id);
    EXPECT_EQ(ReadCount, Count);
    EXPECT_FALSE(Reader->IsError());

    // Two bytes asked for, one left: the missing one reads as zero.
    BYTE Tail[2] = {0xAA, 0xAA};
    // Six of the seven bytes have been read, so one is left. Tail starts as 0xAA, which shows that
    // the zero in its second byte was written by the archive.
    Reader->Serialize(Tail, 2);
    EXPECT_EQ(Tail[0], 9);
    EXPECT_EQ(Tail[1], 0);
    EXPECT_TRUE(Reader->IsError());
    // Close repeats the failure of the earlier read, so a caller may read a whole record and test
    // once at the end.
    EXPECT_FALSE(Reader->Close());
}

TEST_F(FileManagerTest, WriterFlagsReplaceAppendOrRefuse)
{
    ZkTest::WriteFile(Dir + "/log.txt", "old");
    EXPECT_EQ(GFileManager->CreateFileWriter(*At("log.txt"), FILEWRITE_NoReplaceExisting), nullptr);

    std::unique_ptr<FArchive> Append(GFileManager->CreateFileWriter(*At("log.txt"), FILEWRITE_Append));
    ASSERT_TRUE(Append);
    // Serialize takes a writable pointer because the same call also loads. A saving archive just
    // reads from it, so casting the const away from the literal does no harm.
    Append->Serialize(const_cast<char*>("+new"), 4);
    // Destroying the archive must finish the file, since the next line reads it back and Close was
    // not called.
    Append.reset();
    EXPECT_EQ(ZkTest::ReadFile(Dir + "/log.txt"), "old+new");

    std::unique_ptr<FArchive> Replace(GFileManager->CreateFileWriter(*At("log.txt")));
    // Nothing was written, so the size of 0 below shows that opening without flags already
    // discards the old content.
    Replace.reset();
    EXPECT_EQ(GFileManager->FileSize(*At("log.txt")), 0);

    // The writer doesn't create parent folders; they must exist first.
    EXPECT_EQ(GFileManager->CreateFileWriter(*At("no/such/folder.txt")), nullptr);
    EXPECT_THROW(GFileManager->CreateFileWriter(*At("no/such/folder.txt"), FILEWRITE_NoFail), FFatalError);
}

TEST_F(FileManagerTest, DeleteCopyAndMoveFiles)
{
    ZkTest::WriteFile(Dir + "/a.dat", "abc");
    // The destination comes first and the source second, and the same holds for Move. "A.DAT"
    // finds a.dat, since names are matched whatever their case.
    EXPECT_TRUE(GFileManager->Copy(*At("b.dat"), *At("A.DAT")));
    EXPECT_EQ(ZkTest::ReadFile(Dir + "/b.dat"), "abc");
    EXPECT_FALSE(GFileManager->Copy(*At("c.dat"), *At("missing.dat")));

    EXPECT_TRUE(GFileManager->Move(*At("c.dat"), *At("b.dat")));
    EXPECT_EQ(GFileManager->FileSize(*At("b.dat")), -1);
    EXPECT_EQ(ZkTest::ReadFile(Dir + "/c.dat"), "abc");

    EXPECT_TRUE(GFileManager->Delete(*At("C.dat")));
    EXPECT_EQ(GFileManager->FileSize(*At("c.dat")), -1);
    EXPECT_TRUE(GFileManager->Delete(*At("c.dat"))) << "a missing file is gone already";
    // The second argument requires the file to exist, which turns the tolerated absence above into
    // a failure.
    EXPECT_FALSE(GFileManager->Delete(*At("c.dat"), 1));

    // On POSIX systems the right to remove a file comes from its folder, not from its own mode, so
    // the refusal below has to come from a check in the manager. The third argument of Delete
    // overrides it.
    chmod((Dir + "/a.dat").c_str(), 0444);
    EXPECT_FALSE(GFileManager->Delete(*At("a.dat")));
    EXPECT_TRUE(GFileManager->Delete(*At("a.dat"), 1, 1));
}

TEST_F(FileManagerTest, MakeAndDeleteFolders)
{
    EXPECT_FALSE(GFileManager->MakeDirectory(*At("x/y/z")));
    // The second argument creates the missing parents as well. Backslashes are accepted as
    // separators and become real folder levels, as the next line verifies.
    EXPECT_TRUE(GFileManager->MakeDirectory(*At("x\\y\\z"), 1));
    EXPECT_TRUE(std::filesystem::is_directory(Dir + "/x/y/z"));
    // Resolves to the existing x/y instead of creating a second folder beside it that differs in
    // case.
    EXPECT_TRUE(GFileManager->MakeDirectory(*At("X/Y"))) << "an existing folder counts as made";
    ZkTest::WriteFile(Dir + "/x/y/z/f.txt", "f");

    EXPECT_FALSE(GFileManager->DeleteDirectory(*At("x"))) << "not empty";
    // The second argument demands that the folder exists, the third removes its content too.
    // Without the third a folder with anything in it is refused, as above.
    EXPECT_TRUE(GFileManager->DeleteDirectory(*At("X"), 1, 1));
    EXPECT_FALSE(std::filesystem::exists(Dir + "/x"));
    EXPECT_TRUE(GFileManager->DeleteDirectory(*At("x")));
    EXPECT_FALSE(GFileManager->DeleteDirectory(*At("x"), 1));
}

TEST_F(FileManagerTest, FindFilesMatchesAWildcardIgnoringCase)
{
    for (const char* Name : {"a.dat", "B.DAT", "c.txt", "d.dat.bak", "noext"})
        ZkTest::WriteFile(Dir + "/" + Name, "x");
    // A folder whose name also fits *.dat, so the Files and Dirs switches can be told apart.
    std::filesystem::create_directories(Dir + "/sub.dat");

    // Joins the names in the order returned, so the comparisons below fix the order as well as the
    // set. Capitals sort before small letters, which puts B.DAT ahead of a.dat.
    auto Find = [&](const char* Pattern, UBOOL Files, UBOOL Dirs)
    {
        std::string Names;
        for (const FString& Name : GFileManager->FindFiles(*At(Pattern), Files, Dirs))
            Names += Name.ToAnsi() + " ";
        return Names;
    };
    // d.dat.bak is left out because the pattern must cover the whole name, not a part of it.
    EXPECT_EQ(Find("*.dat", 1, 0), "B.DAT a.dat ");
    EXPECT_EQ(Find("*.DAT", 1, 1), "B.DAT a.dat sub.dat ");
    EXPECT_EQ(Find("*.dat", 0, 1), "sub.dat ");
    EXPECT_EQ(Find("?.txt", 1, 0), "c.txt ");
    // As on Windows, *.* also matches a name without a dot.
    EXPECT_EQ(Find("*.*", 1, 0), "B.DAT a.dat c.txt d.dat.bak noext ");
    EXPECT_EQ(Find("no*", 1, 0), "noext ");
    EXPECT_EQ(Find("*.zip", 1, 1), "");
    // Searching a folder that doesn't exist gives an empty list, not an error.
    EXPECT_EQ(Find("missing/*.dat", 1, 1), "");

    // A folder in the game's spelling is mapped first.
    const std::string Game = Dir + "\\SUB.DAT\\..\\*.Txt";
    // The path mixes backslashes, a folder in the wrong case and a step back up, and ends at c.txt
    // as its single match.
    EXPECT_EQ(GFileManager->FindFiles(FString(Game.c_str()).GetCharArray().c_str(), 1, 0).Num(), 1);
}

TEST_F(FileManagerTest, CompressAndUncompressRoundTrip)
{
    std::string Source;
    // Seven letters repeated over and over compress well, so the size check below can't fail on
    // unlucky data.
    for (int i = 0; i < 4000; i++)
        Source += static_cast<char>('A' + i % 7);
    const BYTE* Src = reinterpret_cast<const BYTE*>(Source.data());

    // compressBound gives zlib's worst-case size for this input, so the packed data is sure to
    // fit.
    std::vector<BYTE> Packed(compressBound(Source.size()));
    // The length works both ways: it holds the capacity of the buffer going in and the bytes
    // actually used on return.
    DWORD PackedLen = Packed.size();
    ASSERT_EQ(GFileManager->Compress(Packed.data(), PackedLen, Src, Source.size()), Z_OK);
    EXPECT_LT(PackedLen, Source.size());

    std::vector<BYTE> Unpacked(Source.size());
    DWORD UnpackedLen = Unpacked.size();
    ASSERT_EQ(GFileManager->Uncompress(Unpacked.data(), UnpackedLen, Packed.data(), PackedLen), Z_OK);
    EXPECT_EQ(UnpackedLen, Source.size());
    EXPECT_EQ(std::string(Unpacked.begin(), Unpacked.end()), Source);

    // Too small a buffer and damaged input are reported as zlib reports them.
    DWORD SmallLen = 10;
    EXPECT_EQ(GFileManager->Uncompress(Unpacked.data(), SmallLen, Packed.data(), PackedLen), Z_BUF_ERROR);
    // A zlib stream opens with a two-byte header, so byte 2 is the first of the compressed data
    // itself.
    Packed[2] ^= 0xFF;
    // Set to the capacity again, because a call writes its result into this variable.
    UnpackedLen = Unpacked.size();
    EXPECT_EQ(GFileManager->Uncompress(Unpacked.data(), UnpackedLen, Packed.data(), PackedLen), Z_DATA_ERROR);
}

TEST_F(FileManagerTest, TextFilesAreBig5UnlessTheyCarryAUtf16Mark)
{
    FString Text;
    ZkTest::WriteFile(Dir + "/big5.txt", "名稱=中文\r\n");
    ASSERT_TRUE(appLoadFileToString(Text, *At("big5.txt")));
    EXPECT_EQ(Text.GetCharArray(), std::u16string(TEXT("名稱=中文\r\n")));

    // After the FF FE mark, 0D 54 is U+540D and 41 00 is the letter A, low byte first; 87 has no
    // partner. The length is passed explicitly because the literal contains a zero byte, where a
    // plain C string would end.
    ZkTest::WriteFile(Dir + "/wide.txt", std::string("\xFF\xFE\x0D\x54\x41\x00\x87", 7));
    ASSERT_TRUE(appLoadFileToString(Text, *At("wide.txt")));
    EXPECT_EQ(Text.GetCharArray(), std::u16string(TEXT("名A"))) << "the odd last byte is dropped";

    ZkTest::WriteFile(Dir + "/empty.txt", "");
    // An empty file is a successful load, and it must clear the text left by the previous one.
    ASSERT_TRUE(appLoadFileToString(Text, *At("empty.txt")));
    EXPECT_TRUE(Text.IsEmpty());

    ASSERT_TRUE(appSaveStringToFile(FString(TEXT("中文 OK")), *At("saved.txt")));
    // The file holds the text and nothing else: no mark in front and no line end added.
    EXPECT_EQ(ZkTest::ReadFile(Dir + "/saved.txt"), "中文 OK");
}

TEST_F(FileManagerTest, ArraysSaveAndLoadWhole)
{
    TArray<BYTE> Bytes;
    // 300 elements cover all 256 byte values, the cast wrapping 256 back to 0, so zeros and
    // line-end bytes must come through unchanged.
    for (int i = 0; i < 300; i++)
        Bytes.AddItem(static_cast<BYTE>(i));
    ASSERT_TRUE(appSaveArrayToFile(Bytes, *At("whole.bin")));
    TArray<BYTE> Loaded;
    ASSERT_TRUE(appLoadFileToArray(Loaded, *At("WHOLE.BIN")));
    EXPECT_TRUE(Loaded == Bytes);
    EXPECT_FALSE(appSaveArrayToFile(Bytes, *At("no/such/whole.bin")));
}
} // namespace FileManagerTestLocal
