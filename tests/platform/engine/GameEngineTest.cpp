// The engine object's own steps: start-up into the entry level with a
// viewport and its player, frames, travel and level loads, commands, and
// shut-down. The fixture runs the engine's steps of Init without the game's
// between them, and travels "quiet" (without the game's loading screen), so
// that only the engine's part is checked.
#include "EngineFixture.h"

namespace
{
// The engine class is loaded by name, and a failure to find it is fatal. The root reference keeps
// the collector from taking the engine while a test holds only a plain pointer, so each call needs
// a DeleteEngine.
UGameEngine* NewEngine()
{
    UGameEngine* Engine = static_cast<UGameEngine*>(StaticConstructObject(
        StaticLoadClass(UEngine::StaticClass(), nullptr, TEXT("Engine.GameEngine"), nullptr, LOAD_NoFail)));
    Engine->AddToRoot();
    return Engine;
}

// The root reference goes first, since the collector keeps whatever is rooted; the collection then
// frees the destroyed engine before the next one is made.
void DeleteEngine(UGameEngine* Engine)
{
    Engine->RemoveFromRoot();
    Engine->ConditionalDestroy();
    UObject::CollectGarbage(RF_Native);
}
} // namespace

class GameEngineTest : public ::testing::Test
{
protected:
    // The order matters: the catalogue and the render device's setting must be there before the
    // engine makes its client and levels, and a viewport is opened and started once there is a
    // level for its player. The exit flag is global and is cleared here and in TearDown, because
    // some tests raise it.
    void SetUp() override
    {
        EngineTest::UseCatalogue({
            "Level Harbour.MyLevel GroundZ=5",
            "PlayerStart Harbour.Start Location=300,0,50",
        });
        GIsClient = 1;
        GIsRequestingExit = 0;
        GConfig->SetInt(TEXT("StandIn.RenderDevice"), TEXT("PixelShaderVersion"), 14);
        Engine = NewEngine();
        Engine->CreateDefaultClient();
        Engine->LoadEntryLevel();
        Engine->BrowseDefaultURL();
        Engine->OpenFirstViewport();
        Engine->StartFirstViewport();
    }
    void TearDown() override
    {
        DeleteEngine(Engine);
        GIsRequestingExit = 0;
        GConfig->EmptySection(TEXT("StandIn.RenderDevice"));
    }
    // Good only while a viewport is open: it reads the first entry of the client's list.
    UViewport* Viewport() { return Engine->Client->Viewports(0); }

    UGameEngine* Engine = nullptr;
};

TEST_F(GameEngineTest, StartsInTheEntryLevelWithAViewportAndItsPlayer)
{
    ASSERT_TRUE(Engine->GEntry);
    ASSERT_TRUE(Engine->GLevel);
    EXPECT_EQ(FString(Engine->GLevel->URL.Map), FString(TEXT("Entry")));
    ASSERT_TRUE(Cast<UWindowsClient>(Engine->Client));
    ASSERT_TRUE(Cast<UD3D9RenderDevice>(Engine->GRenDev));
    EXPECT_EQ(Engine->GRenDev->GetRenderCaps()->PixelShaderVersion, 14);
    ASSERT_EQ(Engine->Client->Viewports.Num(), 1);
    APlayerController* PC = Viewport()->Actor;
    ASSERT_TRUE(PC);
    // The link must hold both ways: the viewport knows its controller and the controller its
    // viewport.
    EXPECT_EQ(PC->Player, Viewport());
    EXPECT_EQ(PC->XLevel, Engine->GLevel);
    EXPECT_TRUE(Cast<UConsole>(Viewport()->Console));
    EXPECT_TRUE(Engine->Client->InteractionMaster);
    ASSERT_TRUE(Engine->Audio);
    EXPECT_EQ(Engine->Audio->GetViewport(), Viewport());
    EXPECT_TRUE(Engine->GLevel->GetLevelInfo()->Game);
}

TEST_F(GameEngineTest, AFrameTicksTheLevelAndDrawsTheViewport)
{
    // The device's count is compared with its value before the two ticks; the canvas is expected
    // at exactly 2, so start-up itself draws no frame on it.
    INT Frames = Engine->GRenDev->FrameCount;
    Engine->Tick(0.25f);
    Engine->Tick(0.25f);
    EXPECT_FLOAT_EQ(Engine->GLevel->GetLevelInfo()->TimeSeconds, 0.5f);
    EXPECT_EQ(Engine->GRenDev->FrameCount, Frames + 2);
    EXPECT_EQ(Viewport()->Canvas->FrameCount, 2);
    // Time running backwards is a fatal error, which reaches the test as an exception.
    EXPECT_THROW(Engine->Tick(-1.f), FFatalError);
}

TEST_F(GameEngineTest, ClosingTheLastViewportAsksToExit)
{
    Engine->Client->CloseViewport(Viewport());
    // Closing the viewport does not ask to exit by itself here; the test looks after the tick, in
    // which the engine can find that none is left.
    Engine->Tick(0.1f);
    EXPECT_TRUE(GIsRequestingExit);
}

TEST_F(GameEngineTest, OpenTravelsAtTheNextTick)
{
    // The command only notes where to go: the level is still Entry when it returns, and the next
    // tick makes the change. A level is thus not replaced under the code that gave the command.
    ASSERT_TRUE(Engine->Exec(TEXT("OPEN Harbour?quiet?Name=Tester"), *GNull));
    EXPECT_EQ(FString(Engine->GLevel->URL.Map), FString(TEXT("Entry")));
    Engine->Tick(0.1f);
    ASSERT_EQ(FString(Engine->GLevel->URL.Map), FString(TEXT("Harbour")));
    EXPECT_FLOAT_EQ(Engine->GLevel->GroundZ, 5.f);
    EXPECT_TRUE(Engine->LastURL.HasOption(TEXT("Name")));
    // The actor is read after the travel, as it must belong to the new level. It stands at the
    // listed PlayerStart, 300, 0, 50.
    APlayerController* PC = Viewport()->Actor;
    ASSERT_TRUE(PC);
    EXPECT_EQ(PC->XLevel, Engine->GLevel);
    EXPECT_EQ(PC->Location, FVector(300, 0, 50));
}

TEST_F(GameEngineTest, BrowsingToAMissingMapFailsAndKeepsNoLevel)
{
    FString Error;
    EXPECT_FALSE(Engine->Browse(FURL(nullptr, TEXT("Atlantis"), TRAVEL_Absolute), nullptr, Error));
    EXPECT_FALSE(Error.IsEmpty());
    // An address with a host is refused even though its map is listed. After both failures a plain
    // listed map still loads, so a failed Browse leaves the engine usable.
    EXPECT_FALSE(
        Engine->Browse(FURL(nullptr, TEXT("server.example/Harbour"), TRAVEL_Absolute), nullptr, Error));
    EXPECT_TRUE(Engine->Browse(FURL(nullptr, TEXT("Harbour?quiet"), TRAVEL_Absolute), nullptr, Error));
}

TEST_F(GameEngineTest, ConsoleCommandsReachTheEngine)
{
    EXPECT_TRUE(Viewport()->ConsoleCommand(TEXT("QUIT")));
    EXPECT_TRUE(GIsRequestingExit);
    // The return value tells whether anyone took the command, so an unknown one must give false.
    EXPECT_FALSE(Viewport()->ConsoleCommand(TEXT("NoSuchCommand")));
}

TEST_F(GameEngineTest, TheMouseIsCapturedOnAFirstHitAndReleasedOnTheLast)
{
    // Switched off first, so that the capture seen next comes from the button's first hit.
    Engine->Client->CaptureMouse = 0;
    Engine->MouseDelta(Viewport(), MOUSE_Left | MOUSE_FirstHit, 0, 0);
    EXPECT_TRUE(Viewport()->bMouseCaptured);
    Engine->MouseDelta(Viewport(), MOUSE_LastRelease, 0, 0);
    EXPECT_FALSE(Viewport()->bMouseCaptured);
}

TEST_F(GameEngineTest, ProgressIsPaintedOnTheFirstViewport)
{
    AVignette* Vignette = static_cast<AVignette*>(Engine->GLevel->SpawnActor(AVignette::StaticClass()));
    Engine->PaintProgress(Vignette, 0.5f);
    // Without a vignette the progress is still noted, but nothing is drawn: the vignette's count
    // stays at 1 and its percentage at 50.
    Engine->PaintProgress(nullptr, 0.9f);
    EXPECT_EQ(Engine->PaintedProgress, (TArray<FLOAT>{0.5f, 0.9f}));
    EXPECT_EQ(Vignette->DrawCount, 1);
    EXPECT_EQ(Vignette->LastPercent, 50);
}

TEST_F(GameEngineTest, TheFrameStatisticsAreDrawnInColumnsThatFit)
{
    ASSERT_TRUE(Engine->Exec(TEXT("STAT FRAME"), *GNull));
    Viewport()->Resize(640, 48); // room for two lines of 16 pixels below 8
    Engine->Tick(0.02f);
    const TArray<FCanvasItem>& Drawn = Viewport()->Canvas->Drawn;
    ASSERT_GE(Drawn.Num(), 4);
    EXPECT_EQ(Drawn(0).String, FString(TEXT("- Frame ---------")));
    EXPECT_EQ(Drawn(1).String, FString(TEXT("20.00 Frame ms")));
    // Lines stand at 8 and 24. A third at 40 would end at 56, below the viewport's 48, so the next
    // item starts a new column at X 208, back at Y 8.
    EXPECT_EQ(Drawn(1).Y, 24.f);
    EXPECT_EQ(Drawn(2).X, 208.f);
    EXPECT_EQ(Drawn(2).Y, 8.f);
    Engine->Exec(TEXT("STAT NONE"), *GNull);
}

TEST_F(GameEngineTest, AHeardSoundPlaysWithItsParameters)
{
    EngineTest::UseCatalogue({"Sound Snd.Horn Duration=1 Radius=700"});
    USound* Horn = LoadObject<USound>(nullptr, TEXT("Snd.Horn"), nullptr, LOAD_NoWarn);
    ASSERT_TRUE(Horn);
    APlayerController* PC = Viewport()->Actor;
    // The last vector carries sound parameters, not a place: Y is the radius and Z the pitch in
    // thousandths, so 2000 plays at 2. A radius of 0 falls back on the sound's own 700. Hearing it
    // from the controller itself sets the owner flag; the null actor in the second call leaves the
    // flags at 0.
    PC->ClientHearSound(PC, 2, Horn, FVector(), FVector(1000, 0, 2000));
    PC->ClientHearSound(nullptr, 3, Horn, FVector(), FVector(4000, 300, 1000));
    ASSERT_EQ(Engine->Audio->Sources.Num(), 2);
    const FSoundSource& Own = *Engine->Audio->Sources(0);
    EXPECT_FLOAT_EQ(Own.Volume, Min(PC->GameHeardSoundVolume(0.5f), 1.f));
    EXPECT_FLOAT_EQ(Own.Radius, 700.f);
    EXPECT_FLOAT_EQ(Own.Pitch, 2.f);
    EXPECT_EQ(Own.Flags, DWORD(SF_Owner));
    EXPECT_FLOAT_EQ(Engine->Audio->Sources(1)->Volume, 1.f); // limited
    EXPECT_EQ(Engine->Audio->Sources(1)->Flags, 0u);
}

TEST(GameEngineStartTest, TheCommandLinesFirstWordStartsAListedMap)
{
    EngineTest::UseCatalogue({"Level Harbour.MyLevel"});
    // A first word that is no listed map, or is a switch, must not stop the start: it leads to
    // Entry.
    const std::pair<const TCHAR*, const TCHAR*> Cases[] = {
        {TEXT("Harbour NewWindow"), TEXT("Harbour")},
        {TEXT("NewWindow"), TEXT("Entry")},
        {TEXT("-log"), TEXT("Entry")},
    };
    for (auto [CmdLine, Map] : Cases)
    {
        // The command line must be set before the engine browses, as the first map is taken from
        // it. It is global, so it is emptied again after the loop.
        appSetCmdLine(CmdLine);
        UGameEngine* Engine = NewEngine();
        Engine->BrowseDefaultURL();
        ASSERT_TRUE(Engine->GLevel);
        EXPECT_EQ(FString(Engine->GLevel->URL.Map), FString(Map)) << appToUtf8(CmdLine);
        DeleteEngine(Engine);
    }
    appSetCmdLine(TEXT(""));
}
