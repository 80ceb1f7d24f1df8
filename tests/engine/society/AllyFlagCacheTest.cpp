// The alliance flags: the server's pictures made into textures, the
// per-role cache file written from them and read back one picture at a
// time, and the versions that decide when the server is asked again.
#include "AllyFixture.h"
#include "AllyFlagBytes.h"

#include "Engine.h"
#include "TestEnv.h"

#include <cstring>
#include <filesystem>

using namespace AllyFlagBytes;

namespace
{
// Follows a flag picture from the server's answer to the cache file and back. SetAllyFlagTex turns
// an answer into a texture on the alliance's brief record, SaveClientAllyFlagData writes the
// textures held to a file under the role's save path, and after NewRun the first GetAllyFlagTex
// reads that file or asks the server. The tests share the scratch folder and the recorded network
// calls, so the save has to come before NewRun, which resets the society manager.
class AllyFlags : public AllyWorld
{
protected:
    // The base sets up the manager, GUI and network and so runs first. The save path must point to
    // the scratch folder before a test saves or loads. The folder keeps its trailing slash because
    // CacheFile appends the bare file name, and the calls are cleared so that Asked counts
    // requests of the test alone.
    void SetUp() override
    {
        AllyWorld::SetUp();
        Folder = ZkTest::NewScratchDir("allyflags") + "/";
        GUI->RoleSavePath = appBig5ToString(Folder.c_str());
        Net->Calls.clear();
    }
    std::string CacheFile() const { return Folder + "AllyFlags.data"; }
    void Answer(WORD AllyID, DWORD Version, const std::string& Data)
    {
        Society->SetAllyFlagTex(AllyID, Version, Data.data(), static_cast<INT>(Data.size()));
    }
    // The answer with a picture filled with one colour.
    void AnswerFilled(WORD AllyID, DWORD Version, FPixel Fill)
    {
        Answer(AllyID, Version, FlagData(Deflate(Image([Fill](int, int) { return Fill; }))));
    }
    static std::string TexelsOf(const UTexture* Texture)
    {
        // A null texture or one without mips gives an empty string, so a comparison fails as a
        // test result instead of reading through null. A flag's first mip gives 32 x 32 x 4 =
        // 4,096 bytes.
        if (!Texture || Texture->Mips.Num() < 1)
            return {};
        const TArray<BYTE>& Data = Texture->Mips(0).DataArray;
        return std::string(reinterpret_cast<const char*>(&Data(0)), Data.Num());
    }
    // Reads the record's field directly, because GetAllyFlagTex may load the file or send a
    // request and so change what is being tested.
    UTexture* Flag(WORD AllyID) const { return Society->AllyBrief[AllyID].FlagTex; }
    size_t Asked() const { return Net->CallsTo("Send_AskAllyFlagData").size(); }
    // A later run: the records come again without pictures.
    void NewRun(WORD AllyID, DWORD Version)
    {
        Society->Reset();
        // The zeroed record has no texture and bFlagLoadTried 0, so the next GetAllyFlagTex goes
        // to the file. The version given here is what the file's entry is compared with.
        FXQ_AllyBriefDatum Datum{};
        Datum.FlagVer = Version;
        Datum.bValid = 1;
        Society->SetAllyBriefDatum(AllyID, Datum);
        Net->Calls.clear();
    }

    std::string Folder;
};

TEST_F(AllyFlags, AnAnswerBecomesATransparentWhereGreenTexture)
{
    AddAlly(4, TEXT("Four"));
    // The border gives 124 transparent texels and the field 900 opaque ones, so one comparison
    // covers both alpha values.
    const std::string Picture = BorderedImage({10, 20, 30});
    Answer(4, 7, FlagData(Deflate(Picture)));
    UTexture* Texture = Flag(4);
    ASSERT_NE(Texture, nullptr);
    EXPECT_EQ(Texture->Format, TEXF_RGBA8);
    EXPECT_EQ(Texture->USize, 32);
    EXPECT_EQ(Texture->VSize, 32);
    EXPECT_TRUE(Texture->bAlphaTexture);
    EXPECT_TRUE(Texture->bRealtimeChanged);
    EXPECT_EQ(TexelsOf(Texture), Texels(Picture));
    EXPECT_EQ(Society->GetAllyFlagVer(4), 7u);
    EXPECT_EQ(Society->GetAllyFlagUpdateState(4), XQ_ALLYFLAG_Current);
    EXPECT_EQ(Society->GetAllyFlagTex(4), Texture);

    // Only pure green is transparent.
    const struct
    {
        FPixel Pixel;
        BYTE Alpha;
    } Cases[] = {{{0, 255, 0}, 0}, {{1, 255, 0}, 255}, {{0, 254, 0}, 255}, {{0, 255, 1}, 255}};
    // Each near miss differs from pure green by one in a single channel. All four answers carry
    // version 8, so an answer of the version already held must still replace the texels.
    for (const auto& C : Cases)
    {
        Answer(4, 8, FlagData(Deflate(Image([&](int, int) { return C.Pixel; }))));
        EXPECT_EQ(Flag(4), Texture) << "the texture is kept for the alliance";
        const FColor Texel = Texture->GetTexel(5, 5);
        EXPECT_EQ((std::vector<int>{Texel.B, Texel.G, Texel.R, Texel.A}),
                  (std::vector<int>{C.Pixel.B, C.Pixel.G, C.Pixel.R, C.Alpha}));
    }
}

TEST_F(AllyFlags, AStreamIsReadOnlyAsFarAsTheMessageHoldsIt)
{
    AddAlly(4, TEXT("Four"));
    // A stream of three pixels leaves the rest black and opaque.
    const std::string Short = Image([](int, int) { return FPixel{1, 2, 3}; }).substr(0, 9);
    Answer(4, 1, FlagData(Deflate(Short)));
    std::string Expected = Texels(Short);
    // The nine bytes fill texels 0 to 2, so the filler starts at 3. The explicit length 4 is
    // needed because the literal begins with zero bytes, which would otherwise end the string at
    // once.
    for (int i = 3; i < Side * Side; i++)
        Expected += std::string("\0\0\0\xff", 4);
    EXPECT_EQ(TexelsOf(Flag(4)), Expected);

    // No zlib stream: the bytes the message holds are the picture; those
    // after its end are not read.
    const std::string Raw = "\x01\x02\x03\x04\x05\x06";
    // The 64 bytes of 0x77 lie behind the size passed, 2 + 6 = 8. A read past the message would
    // show them from the third texel on, where black is expected.
    const std::string Buffer = FlagData(Raw) + std::string(64, '\x77');
    Society->SetAllyFlagTex(4, 2, Buffer.data(), static_cast<INT>(2 + Raw.size()));
    Expected = Texels(Raw);
    for (int i = 2; i < Side * Side; i++)
        Expected += std::string("\0\0\0\xff", 4);
    EXPECT_EQ(TexelsOf(Flag(4)), Expected);

    // A stream cut by the message's end is no stream: its held bytes stand.
    const std::string Stream = Deflate(BorderedImage({9, 9, 9}));
    // Twelve bytes hold the two of the length and ten of the stream, while the length still names
    // the whole stream. The check compares the first two texels, made from stream bytes 0 to 5.
    const std::string Cut = FlagData(Stream).substr(0, 12);
    Society->SetAllyFlagTex(4, 3, Cut.data(), static_cast<INT>(Cut.size()));
    EXPECT_EQ(TexelsOf(Flag(4)).substr(0, 8), Texels(Stream.substr(0, 6)));

    // Only the version for an answer without data, or an ID past the table.
    Society->SetAllyFlagTex(4, 9, nullptr, 0);
    EXPECT_EQ(Society->GetAllyFlagVer(4), 9u);
    Society->SetAllyFlagTex(1001, 9, Cut.data(), static_cast<INT>(Cut.size()));
    EXPECT_EQ(Society->AllyBriefNum, 5);
}

TEST_F(AllyFlags, TheCacheHoldsAnIndexAndThePicturesInAllianceOrder)
{
    AddAlly(2, TEXT("Two"));
    AddAlly(5, TEXT("Five"));
    // Answered first and without a valid record, yet it still gets the last place in the file:
    // having a picture earns an entry, and the ID sets the order.
    AnswerFilled(9, 90, {9, 9, 9}); // its brief record is not valid
    AnswerFilled(5, 50, {5, 5, 5});
    AnswerFilled(2, 20, {2, 2, 2});
    AddAlly(7, TEXT("Seven")); // no picture
    Society->SaveClientAllyFlagData();

    const std::string File = ZkTest::ReadFile(CacheFile());
    // The index has 1,001 entries of six bytes, 6,006 in all, and three pictures of 4,096 bytes
    // follow: 6,006 + 12,288 = 18,294. Slots count from 1, with 0 for no picture, so slot 2 starts
    // at 6,006 + 4,096 = 10,102.
    ASSERT_EQ(File.size(), 18294u);
    auto Entry = [&](int ID)
    {
        DWORD Version;
        WORD Slot;
        // Entries are packed, so that of ID 5 starts at byte 30, which is no multiple of four.
        // Copying the bytes avoids a misaligned read.
        std::memcpy(&Version, &File[6 * ID], 4);
        std::memcpy(&Slot, &File[6 * ID + 4], 2);
        return std::pair<DWORD, int>(Version, Slot);
    };
    EXPECT_EQ(Entry(2), (std::pair<DWORD, int>(20, 1)));
    EXPECT_EQ(Entry(5), (std::pair<DWORD, int>(50, 2)));
    EXPECT_EQ(Entry(9), (std::pair<DWORD, int>(90, 3)));
    EXPECT_EQ(Entry(7), (std::pair<DWORD, int>(0, 0)));
    EXPECT_EQ(File.substr(6006, TexelBytes), TexelsOf(Flag(2)));
    EXPECT_EQ(File.substr(10102, TexelBytes), TexelsOf(Flag(5)));
    EXPECT_EQ(File.substr(14198, TexelBytes), TexelsOf(Flag(9)));
}

TEST_F(AllyFlags, NoAllianceAfterIDZeroWritesNoFile)
{
    // AllyBriefNum is one past the highest ID stored, so 1 means that there is just the entry of
    // ID 0.
    for (INT Num : {0, 1})
    {
        Society->AllyBriefNum = Num;
        Society->SaveClientAllyFlagData();
        EXPECT_FALSE(std::filesystem::exists(CacheFile())) << Num;
    }
}

TEST_F(AllyFlags, APictureOfTheHeldVersionIsReadBackOnce)
{
    AddAlly(2, TEXT("Two"));
    AddAlly(5, TEXT("Five"));
    // Alliance 2 takes picture slot 1 and pushes that of alliance 5 to slot 2, so the load must
    // find its place through the index and not simply take the first picture.
    AnswerFilled(2, 20, {2, 2, 2});
    Answer(5, 50, FlagData(Deflate(BorderedImage({40, 50, 60}))));
    const std::string Saved = TexelsOf(Flag(5));
    Society->SaveClientAllyFlagData();

    NewRun(5, 50);
    UTexture* Loaded = Society->GetAllyFlagTex(5);
    ASSERT_NE(Loaded, nullptr);
    EXPECT_EQ(TexelsOf(Loaded), Saved);
    EXPECT_TRUE(Loaded->bAlphaTexture);
    EXPECT_EQ(Society->AllyBrief[5].bFlagLoadTried, 1);
    EXPECT_EQ(Society->GetAllyFlagTex(5), Loaded);
    EXPECT_EQ(Asked(), 0u);

    // Once tried, the file is not consulted again for that alliance.
    Society->AllyBrief[5].FlagTex = nullptr;
    EXPECT_EQ(Society->GetAllyFlagTex(5), nullptr);
    EXPECT_FALSE(Society->LoadClientAllyFlagData(5));
}

TEST_F(AllyFlags, AnotherVersionInTheFileAsksTheServerOnce)
{
    AddAlly(5, TEXT("Five"));
    AnswerFilled(5, 50, {5, 5, 5});
    Society->SaveClientAllyFlagData();

    // The record now says 51 while the file holds 50, so the stored picture is refused and a
    // request goes out instead.
    NewRun(5, 51);
    EXPECT_EQ(Society->GetAllyFlagTex(5), nullptr);
    EXPECT_EQ(Society->GetAllyFlagUpdateState(5), XQ_ALLYFLAG_Asked);
    ASSERT_EQ(Asked(), 1u);
    EXPECT_EQ(Net->CallsTo("Send_AskAllyFlagData")[0].Args, (std::vector<FNetArg>{5, 0}));
    EXPECT_EQ(Society->GetAllyFlagTex(5), nullptr);
    EXPECT_EQ(Asked(), 1u) << "the state blocks a second request";

    // The answer brings the picture.
    AnswerFilled(5, 51, {1, 2, 3});
    EXPECT_NE(Society->GetAllyFlagTex(5), nullptr);
    EXPECT_EQ(Society->GetAllyFlagUpdateState(5), XQ_ALLYFLAG_Current);
}

TEST_F(AllyFlags, NoFileNoEntryOrNoRecordShowNoFlag)
{
    NewRun(5, 0);
    EXPECT_EQ(Society->GetAllyFlagTex(5), nullptr) << "no file";
    EXPECT_EQ(Asked(), 0u);

    AddAlly(2, TEXT("Two"));
    AnswerFilled(2, 20, {2, 2, 2});
    Society->SaveClientAllyFlagData();
    // The entry of alliance 7 has version 0, the same as the record, but its slot 0 says that
    // there is no picture to read.
    NewRun(7, 0);
    EXPECT_EQ(Society->GetAllyFlagTex(7), nullptr) << "an entry without a picture";
    EXPECT_EQ(Asked(), 0u);
    EXPECT_EQ(Society->GetAllyFlagTex(8), nullptr) << "no valid record";
    // Without a valid record the look-up ends before the file is tried, which the mark staying 0
    // shows.
    EXPECT_EQ(Society->AllyBrief[8].bFlagLoadTried, 0);
    EXPECT_EQ(Society->GetAllyFlagTex(1001), nullptr);
}

TEST_F(AllyFlags, AFileCutShortLeavesThePictureBlack)
{
    AddAlly(2, TEXT("Two"));
    AnswerFilled(2, 20, {2, 2, 2});
    Society->SaveClientAllyFlagData();
    const std::string File = ZkTest::ReadFile(CacheFile());
    // Keeps the whole index and two texels of the first picture. The version still matches, so the
    // load goes ahead, and the texels the file lacks must come out black and opaque.
    ZkTest::WriteFile(CacheFile(), File.substr(0, 6006 + 8));

    NewRun(2, 20);
    UTexture* Loaded = Society->GetAllyFlagTex(2);
    ASSERT_NE(Loaded, nullptr);
    const std::string Got = TexelsOf(Loaded);
    EXPECT_EQ(Got.substr(0, 8), File.substr(6006, 8));
    EXPECT_EQ(Got.substr(8, 4), std::string("\0\0\0\xff", 4));
}

TEST_F(AllyFlags, ANewVersionIsMarkedAndKeepsThePicture)
{
    AddAlly(4, TEXT("Four"));
    AnswerFilled(4, 3, {1, 1, 1});
    UTexture* Texture = Flag(4);
    Society->SetAllyFlagVer(4, 3);
    EXPECT_EQ(Society->GetAllyFlagUpdateState(4), XQ_ALLYFLAG_Current) << "the version held";
    // A differing version changes the number and the state but leaves the texture, so the old flag
    // can be shown until an answer replaces it.
    Society->SetAllyFlagVer(4, 4);
    EXPECT_EQ(Society->GetAllyFlagUpdateState(4), XQ_ALLYFLAG_NewVer);
    EXPECT_EQ(Society->GetAllyFlagVer(4), 4u);
    EXPECT_EQ(Flag(4), Texture);

    // An alliance not stored yet gets its record counted.
    Society->SetAllyFlagVer(30, 1);
    EXPECT_EQ(Society->AllyBriefNum, 31);
    EXPECT_EQ(Society->GetAllyFlagVer(30), 0u) << "a record not valid answers 0";
    Society->SetAllyFlagUpdateState(30, XQ_ALLYFLAG_Asked);
    // Read from the field, since the state is stored even though the record is not valid.
    EXPECT_EQ(Society->AllyBrief[30].FlagUpdateState, 2u);
    Society->SetAllyFlagVer(1001, 1);
    EXPECT_EQ(Society->AllyBriefNum, 31);
}
} // namespace
