// The engine-side helpers: 24-bit bitmap files as textures and their size,
// text onto a render-target material, text widths, file names of paths, the
// primitive count of a level and the loading screen's progress.
#include "../../WorldFixture.h"
#include "../GameStandIns.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/FZkGameMgr.h"
#include "game/hooks/ImageHelpers.h"
#include "MapPackBuilder.h"
#include "world/CI_ZKGameMapDataManager.h"

#include <cstring>
#include <memory>
#include <vector>

// Keeps the texts the game shows through MsgRcv.
class UMsgRecordingGUI : public UBaseGUIController
{
    DECLARE_CLASS(UMsgRecordingGUI, UBaseGUIController, ImageHelpersTest)
public:
    // The texts stay in the order shown; a test clears them before the call it wants to look at.
    std::vector<FString> Texts;
    bool MsgRcv(const FChatWindowLine& Line) override
    {
        Texts.push_back(Line.Text);
        return true;
    }
};
IMPLEMENT_CLASS(UMsgRecordingGUI)

namespace
{
// A bitmap file from the format's layout: Pixels[row][column] from the top,
// stored bottom-up unless TopDown; Claim changes the height the header says.
std::string BmpBytes(const std::vector<std::vector<FColor>>& Pixels, bool TopDown, WORD Bits = 24,
                     INT ClaimHeight = 0)
{
    const INT H = static_cast<INT>(Pixels.size());
    const INT W = H ? static_cast<INT>(Pixels[0].size()) : 0;
    // Rounds a row up to a multiple of four bytes: 3 pixels take 9 bytes and become 12, while 4
    // pixels take 12 and stay 12.
    const INT Stride = (W * 3 + 3) & ~3;
    FBmpFileHeader File{};
    // The letters "BM" as a little-endian word.
    File.Type = 0x4D42;
    File.PixelOffset = sizeof(FBmpFileHeader) + sizeof(FBmpInfoHeader);
    // Counts the rows really written, so a claimed height disagrees with both this size and the
    // data.
    File.FileSize = File.PixelOffset + Stride * H;
    FBmpInfoHeader Info{};
    Info.HeaderSize = sizeof(Info);
    Info.Width = W;
    // A negative height is the format's sign for rows stored from the top. A claimed height
    // replaces the sign as well.
    Info.Height = ClaimHeight ? ClaimHeight : (TopDown ? -H : H);
    Info.Planes = 1;
    // Only the header changes with Bits; the pixels are written with three bytes each whatever it
    // says.
    Info.BitCount = Bits;
    std::string Bytes(reinterpret_cast<const char*>(&File), sizeof(File));
    Bytes.append(reinterpret_cast<const char*>(&Info), sizeof(Info));
    for (INT R = 0; R < H; R++)
    {
        // For a bottom-up file of two rows the first one written is Pixels[1], the lower row of
        // the picture.
        const std::vector<FColor>& Row = Pixels[TopDown ? R : H - 1 - R];
        std::string Line(Stride, '\x7F'); // padding bytes that must not be read as pixels
        for (INT X = 0; X < W; X++)
        {
            // The format stores blue first, then green and red.
            Line[X * 3 + 0] = static_cast<char>(Row[X].B);
            Line[X * 3 + 1] = static_cast<char>(Row[X].G);
            Line[X * 3 + 2] = static_cast<char>(Row[X].R);
        }
        Bytes += Line;
    }
    return Bytes;
}

class BitmapTest : public ::testing::Test
{
protected:
    std::string Write(const std::string& Name, const std::string& Bytes)
    {
        const std::string Path = ZkTest::NewScratchDir("bmp") + "/" + Name;
        ZkTest::WriteFile(Path, Bytes);
        return Path;
    }
    void ExpectPixels(UTexture* Texture)
    {
        // A failed assertion leaves only this helper, so it guards the reads below while the
        // calling test goes on.
        ASSERT_TRUE(Texture);
        EXPECT_EQ(Texture->USize, 3);
        EXPECT_EQ(Texture->VSize, 2);
        EXPECT_EQ(Texture->Format, TEXF_RGBA8);
        for (INT Y = 0; Y < 2; Y++)
            for (INT X = 0; X < 3; X++)
                EXPECT_EQ(Texture->GetTexel(X, Y), Pixels[Y][X]) << X << "," << Y;
    }

    // Three pixels a row: rows padded from 9 to 12 bytes.
    const std::vector<std::vector<FColor>> Pixels = {
        {FColor(255, 0, 0), FColor(0, 255, 0), FColor(0, 0, 255)},
        {FColor(10, 20, 30), FColor(40, 50, 60), FColor(70, 80, 90)},
    };
};

TEST_F(BitmapTest, BottomUpAndTopDownFilesLoadUpright)
{
    // Both row orders must give the same upright picture, and the height must be reported as 2
    // even where the header holds -2.
    for (bool TopDown : {false, true})
    {
        const std::string Path = Write("pic.bmp", BmpBytes(Pixels, TopDown));
        ExpectPixels(Load24BitBmpFile(Path.c_str()));
        int W = 0, H = 0;
        EXPECT_TRUE(Get24BitBmpFileWidthHeight(Path.c_str(), W, H));
        EXPECT_EQ(W, 3);
        EXPECT_EQ(H, 2);
    }
}

TEST_F(BitmapTest, OtherFormatsMissingFilesAndOverlongHeadersAreRefused)
{
    std::string NotBM = BmpBytes(Pixels, false);
    NotBM[0] = 'X';
    std::string Truncated = BmpBytes(Pixels, false);
    // The whole file is 54 + 2 x 12 = 78 bytes. The one cut off is only padding of the last row,
    // and the file is refused all the same.
    Truncated.resize(Truncated.size() - 1);
    const struct
    {
        // The header alone is 54 bytes. Three claimed rows need 36 bytes where 24 follow, and the
        // huge height times 12 no longer fits in 32 bits, so a size check must not rely on a
        // product that wraps.
        const char* What;
        std::string Bytes;
    } Cases[] = {
        {"8-bit", BmpBytes(Pixels, false, 8)},
        {"32-bit", BmpBytes(Pixels, false, 32)},
        {"no signature", NotBM},
        {"a header only", BmpBytes(Pixels, false).substr(0, 54)},
        {"one byte short", Truncated},
        {"claims more rows", BmpBytes(Pixels, false, 24, 3)},
        {"claims a huge image", BmpBytes(Pixels, false, 24, 0x7FFFFFFF)},
        {"shorter than its headers", std::string("BM\0\0", 4)},
    };
    for (const auto& Case : Cases)
    {
        const std::string Path = Write("bad.bmp", Case.Bytes);
        EXPECT_EQ(Load24BitBmpFile(Path.c_str()), nullptr) << Case.What;
        // Started at 5 so that the zeros below prove the function sets both values when it fails,
        // too.
        int W = 5, H = 5;
        EXPECT_FALSE(Get24BitBmpFileWidthHeight(Path.c_str(), W, H)) << Case.What;
        EXPECT_EQ(W, 0);
        EXPECT_EQ(H, 0);
    }
    EXPECT_EQ(Load24BitBmpFile("/nonexistent/x.bmp"), nullptr);
    EXPECT_EQ(Load24BitBmpFile(nullptr), nullptr);
}

TEST(TextHelpersTest, DisplayWidthCountsWideCharactersTwice)
{
    // Three narrow characters and two wide ones: 3 + 2 x 2 = 7.
    EXPECT_EQ(GetZkStringLength(TEXT("abc\u6C5F\u6E56")), 7);
    EXPECT_EQ(GetZkStringLength(TEXT("")), 0);
    EXPECT_EQ(GetZkStringLength(nullptr), 0);
    // The border lies between these two codes: FF counts once and 0100 twice.
    EXPECT_EQ(GetZkStringLength(TEXT("\u00FF\u0100")), 3);
}

TEST(TextHelpersTest, TheFileNameIsThePartAfterTheLastBackslash)
{
    // A path that ends in a backslash has an empty name, one without any is taken whole, and a
    // name of 300 characters is cut to 255.
    const std::pair<std::string, std::string> Cases[] = {
        {"..\\Data\\Server.ini", "Server.ini"},
        {"Server.ini", "Server.ini"},
        {"..\\Data\\", ""},
        // "\xB3\x5C" is one Chinese character whose second byte is "\".
        {"..\\Map\\\xB3\x5C.mgd", "\xB3\x5C.mgd"},
        {std::string(300, 'a'), std::string(255, 'a')},
    };
    for (const auto& [Source, Name] : Cases)
    {
        // Larger than the longest name of 255 characters with its end mark, so the cut comes from
        // the function and not from the buffer.
        char Dest[512];
        ExtractFilePath(Dest, Source.c_str());
        EXPECT_EQ(std::string(Dest), Name) << Source;
    }
}

// A font of one page: every character code below 256 has a glyph of 10 x 12
// texels; the codes above have none.
class DrawTextTest : public WorldFixture
{
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        Mgr = new FZkGameMgr();
        GZkGameMgr = Mgr;
        Font = ConstructObject<UFont>();
        Page = ConstructObject<UTexture>();
        Page->Init(256, 256);
        Font->Pages.AddZeroed();
        Font->Pages(0).Texture = Page;
        // Sixteen glyphs to a row of the page: 'A' is 65, so column 1 and row 4, at U 10 and V 48.
        for (INT C = 0; C < 256; C++)
            Font->Pages(0).Characters.AddItem(FFontCharacter{C % 16 * 10, C / 16 * 12, 10, 12});
        Target = ConstructObject<UScriptedTexture>();
        Target->Init(50, 40);
        Blend = ConstructObject<UFinalBlend>();
        // The drawing calls are given the blend and reach the target through its Material.
        Blend->Material = Target;
    }
    void TearDown() override
    {
        // The manager is this fixture's own, so it is deleted here; the global must not go on
        // pointing at it.
        delete Mgr;
        GZkGameMgr = nullptr;
        WorldFixture::TearDown();
    }
    // The tiles pile up from call to call, so a test that draws twice has to empty them in
    // between.
    const TArray<FRenderTile>& Tiles() { return Target->GetRenderTarget()->Tiles; }

    FZkGameMgr* Mgr = nullptr;
    UFont* Font = nullptr;
    UTexture* Page = nullptr;
    UScriptedTexture* Target = nullptr;
    UFinalBlend* Blend = nullptr;
    FRenderInterface RI;
};

TEST_F(DrawTextTest, TextWrapsAtTheRightEdgeAndStopsAtTheBottom)
{
    // 50 wide: four glyphs a line with margin 0 from X 5; 40 high: the third
    // line (Y 2 + 2 x (12 + 2) = 30, bottom 42) would cross the bottom.
    DrawTextOnMaterial(&RI, 5, 2, Blend, Font, TEXT("ABCDEFGHIJKL"), FColor(1, 2, 3), 0, 2);
    // Four glyphs on each of two lines; the last four of the twelve characters are dropped. A
    // fifth on a line would end at 45 + 10 = 55, past the width of 50.
    ASSERT_EQ(Tiles().Num(), 8);
    const struct
    {
        FLOAT X, Y;
    } Expected[] = {{5, 2}, {15, 2}, {25, 2}, {35, 2}, {5, 16}, {15, 16}, {25, 16}, {35, 16}};
    for (INT i = 0; i < 8; i++)
    {
        EXPECT_FLOAT_EQ(Tiles()(i).X, Expected[i].X) << i;
        EXPECT_FLOAT_EQ(Tiles()(i).Y, Expected[i].Y) << i;
        EXPECT_FLOAT_EQ(Tiles()(i).XL, 10.f);
        EXPECT_FLOAT_EQ(Tiles()(i).YL, 12.f);
        EXPECT_EQ(Tiles()(i).Material, Page);
        EXPECT_EQ(Tiles()(i).Color, FColor(1, 2, 3));
    }
    EXPECT_FLOAT_EQ(Tiles()(0).U, ('A' % 16) * 10.f);
    EXPECT_FLOAT_EQ(Tiles()(0).V, ('A' / 16) * 12.f);
    // Drawing switches the render target, so the interface has to be left with no target set and
    // nothing on its stack of saved ones.
    EXPECT_EQ(RI.Target, nullptr); // the state is restored
    EXPECT_EQ(RI.SavedTargets.Num(), 0);
}

TEST_F(DrawTextTest, TheMarginWrapsEarlierAndTheFontScaleSpacesTheGlyphs)
{
    DrawTextOnMaterial(&RI, 0, 0, Blend, Font, TEXT("ABCD"), FColor(), 15, 0);
    // The third glyph ends at 30 and still fits with the margin, 30 + 15 = 45.
    ASSERT_EQ(Tiles().Num(), 4);
    EXPECT_FLOAT_EQ(Tiles()(3).X, 0.f); // 40 + 15 > 50: the fourth wraps
    EXPECT_FLOAT_EQ(Tiles()(3).Y, 12.f);

    Target->GetRenderTarget()->Tiles.Empty();
    // The scale widens the step to 10 x 1.5 = 15, and each glyph sits at the right end of its
    // step: 15 - 10 = 5, then 30 - 10 = 20.
    Font->Scale = 1.5f;
    DrawTextOnMaterial(&RI, 0, 0, Blend, Font, TEXT("AB"), FColor(), 0, 0);
    ASSERT_EQ(Tiles().Num(), 2);
    EXPECT_FLOAT_EQ(Tiles()(0).X, 5.f); // right edge at 15
    EXPECT_FLOAT_EQ(Tiles()(1).X, 20.f);
}

TEST_F(DrawTextTest, NothingIsDrawnWithoutItsPartsOrWithANegativeStart)
{
    UFinalBlend* NoBlend = nullptr;
    // A missing blend, a negative X, a negative Y and an empty text must each leave the target
    // without a tile.
    DrawTextOnMaterial(&RI, 0, 0, NoBlend, Font, TEXT("A"), FColor(), 0, 0);
    DrawTextOnMaterial(&RI, -1, 0, Blend, Font, TEXT("A"), FColor(), 0, 0);
    DrawTextOnMaterial(&RI, 0, -1, Blend, Font, TEXT("A"), FColor(), 0, 0);
    DrawTextOnMaterial(&RI, 0, 0, Blend, Font, TEXT(""), FColor(), 0, 0);
    EXPECT_EQ(Tiles().Num(), 0);
    // Taken away for one call only, as drawing also needs the manager; it is put back at once for
    // the rest of the test and for TearDown.
    GZkGameMgr = nullptr;
    DrawTextOnMaterial(&RI, 0, 0, Blend, Font, TEXT("A"), FColor(), 0, 0);
    GZkGameMgr = Mgr;
    EXPECT_EQ(Tiles().Num(), 0);
    // The font has no remap table: a wide character is drawn as '~'.
    DrawTextOnMaterial(&RI, 0, 0, Blend, Font, TEXT("\u6C5F"), FColor(), 0, 0);
    ASSERT_EQ(Tiles().Num(), 1);
    // '~' is 126, so column 14 of the page and U 140.
    EXPECT_FLOAT_EQ(Tiles()(0).U, ('~' % 16) * 10.f);
}

class EngineHelpersTest : public WorldFixture
{
};

TEST_F(EngineHelpersTest, PrimitivesAreTerrainCellsTwiceAndStaticMeshTriangles)
{
    // A level without terrain or meshes counts 0.
    EXPECT_EQ(Engine->GetMapPrimitiveCount(Level), 0);
    ATerrainInfo* Terrain = Spawn<ATerrainInfo>();
    Terrain->TerrainMap = ConstructObject<UTexture>();
    Terrain->TerrainMap->Init(8, 4);
    UStaticMesh* Rock = ConstructObject<UStaticMesh>();
    Rock->Triangles = 30;
    AStaticMeshActor* Mesh = Spawn<AStaticMeshActor>();
    Mesh->StaticMesh = Rock;
    AActor* Sprite = Spawn<AActor>();
    Sprite->StaticMesh = Rock; // not drawn as a static mesh
    Spawn<AStaticMeshActor>(); // no mesh
    // The terrain's 8 x 4 cells give 64 and the rock 30, 94 in all. The plain actor adds nothing
    // although it holds the same mesh.
    EXPECT_EQ(Engine->GetMapPrimitiveCount(Level), 2 * 8 * 4 + 30);
    EXPECT_EQ(Engine->GetMapPrimitiveCount(nullptr), 0);
}

TEST_F(EngineHelpersTest, LoadingProgressIsPaintedWhenTheScreenFallsBehind)
{
    UClient* Client = ConstructObject<UClient>();
    Engine->Client = Client;
    UViewport* Viewport = ConstructObject<UViewport>(UViewport::StaticClass(), Client);
    Viewport->Canvas = ConstructObject<UCanvas>();
    Viewport->Canvas->Init(Viewport);
    Client->Viewports.AddItem(Viewport);
    // Without a vignette the step is not even counted.
    Engine->UpdateProgress(); // no loading screen: nothing
    EXPECT_EQ(Engine->ProgressDone, 0);

    Engine->ProgressVignette = Spawn<AVignette>();
    Engine->EntryController = Spawn<APlayerController>();
    Engine->ProgressTotal = 4;
    // Two steps more than the total of 4: every step is counted, but painting ends with the
    // fourth.
    for (INT Step = 0; Step < 6; Step++)
        Engine->UpdateProgress();
    // Painting needs the viewport to have an actor, so the entry controller is tied to it, and the
    // link must hold in both directions.
    EXPECT_EQ(Viewport->Actor, Engine->EntryController);
    EXPECT_EQ(Engine->EntryController->Player, Viewport);
    EXPECT_EQ(Engine->ProgressDone, 6);
    ASSERT_EQ(Engine->PaintedProgress.Num(), 4); // past the expected steps it stays at 90 %
    // One step of four, scaled to 90 %: 0.25 x 0.9 = 0.225. The fourth reaches 0.9, and as the
    // value then stays there nothing new is painted.
    EXPECT_FLOAT_EQ(Engine->PaintedProgress(0), 0.225f);
    EXPECT_FLOAT_EQ(Engine->PaintedProgress.Last(), 0.9f);
    EXPECT_EQ(GIsLoadingLevel, 1);
    // The progress update raised this global flag; it is lowered so that later tests do not seem
    // to be loading.
    GIsLoadingLevel = 0;

    // With no steps expected there is no share to work out, so nothing may be painted.
    Engine->ProgressTotal = 0;
    Engine->UpdateProgress();
    EXPECT_EQ(Engine->PaintedProgress.Num(), 4);
    // The links to objects of this test are cut before the fixture takes the world down.
    Engine->ProgressVignette = nullptr;
    Engine->EntryController = nullptr;
    Viewport->Actor = nullptr;
    Engine->Client = nullptr;
}

// A 10 x 10-cell scene whose column 4 is a wall with a gap in its last row,
// behind the engine object's map data.
class PathFindingHookTest : public WorldFixture
{
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        SavedBase = appBaseDir();
        const std::string Base = ZkTest::InstallRoot() + "/System/";
        const std::u16string Base16(Base.begin(), Base.end());
        appSetBaseDir(Base16.c_str());
        // Packs left by other tests go first, so the one written below is the only source of the
        // scene.
        ZkTest::RemovePacks();
        ZkTest::FMapSceneSpec Scene =
            ZkTest::FMapSceneSpec::Grid(0.f, 0.f, 10, 10, [](int, int) { return 0; });
        // Blocks column 4 from row 0 to row 8; only (4, 9) is open, so a way from column 1 to
        // column 8 has to pass there.
        Scene.Obstacles.BlockRect(4, 0, 4, 8);
        // The entry's name "100" is the map number given to Load below.
        ZkTest::WritePack("CLI_ZKMAP.cli", ZkTest::BuildPack({{"100", ZkTest::BuildSceneEntry(Scene)}}));
        Map = std::make_unique<CI_ZKGameMapDataManager>();
        // If the map does not load, the test body is skipped, but TearDown still runs and cleans
        // up.
        ASSERT_TRUE(Map->Load(100));
        Engine->MapDataManager = Map.get();
        GUI = ConstructObject<UMsgRecordingGUI>();
        GGUIController = GUI;
    }
    void TearDown() override
    {
        GGUIController = nullptr;
        // The engine holds a plain pointer to the map data, so it is cleared before the owner lets
        // the data go.
        Engine->MapDataManager = nullptr;
        Map.reset();
        ZkTest::RemovePacks();
        // The base directory is global to the process and has to be put back for the tests that
        // follow.
        appSetBaseDir(SavedBase.c_str());
        WorldFixture::TearDown();
    }

    std::unique_ptr<CI_ZKGameMapDataManager> Map;
    UMsgRecordingGUI* GUI = nullptr;
    std::u16string SavedBase;
};

TEST_F(PathFindingHookTest, TheHookNamesABlockedStart)
{
    const struct
    {
        INT SX, SY, EX, EY;
        // The first start is open ground and the second lies in the wall column, so only the
        // second may name a blocked start.
        std::vector<FString> Shown;
    } Cases[] = {
        {1, 1, 8, 1, {}},
        {4, 2, 8, 1, {TEXT("起點是障礙點")}},
    };
    for (const auto& Case : Cases)
    {
        GUI->Texts.clear();
        Engine->TestPathFinding(Case.SX, Case.SY, Case.EX, Case.EY);
        // The text about the end point is left out of the comparison, so the cases decide only on
        // the remaining texts.
        std::vector<FString> Known;
        for (const FString& Text : GUI->Texts)
            if (Text != FString(TEXT("終點是障礙點")))
                Known.push_back(Text);
        EXPECT_EQ(Known, Case.Shown) << Case.SX << "," << Case.SY << " to " << Case.EX << "," << Case.EY;
    }
    // The start is blocked as before, but without map data the hook must stay silent.
    Engine->MapDataManager = nullptr;
    GUI->Texts.clear();
    Engine->TestPathFinding(4, 2, 8, 1);
    EXPECT_TRUE(GUI->Texts.empty());
}
} // namespace
