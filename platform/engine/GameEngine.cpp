/*
 * Runs the game engine from start-up to shut-down: it loads levels, makes the client and its first
 * viewport, advances each frame and draws it. Every level load goes through LoadMap, which tears
 * down the current level, reads the new one, starts its play and gives the viewports their
 * controllers there. Travel asked for by commands is only recorded in TravelURL, and the next Tick
 * turns it into a Browse, which checks the address and calls LoadMap. GLevel is null during parts
 * of start-up and of a load, so frame code tests it before use. The Game... calls between the
 * steps are hooks, and their places in the order matter as much as the steps themselves.
 */
#include "GameEngine.h"
#include "DepthRaster.h"
#include "Audio.h"
#include "Canvas.h"
#include "Client.h"
#include "Content.h"
#include "Controller.h"
#include "Emitter.h"
#include "InfoActors.h"
#include "Interaction.h"
#include "Level.h"
#include "MeshInstance.h"
#include "Pawn.h"
#include "RenderDevice.h"
#include "Stats.h"
#include "TTFontFreeType.h"

IMPLEMENT_CLASS(UPendingLevel)
IMPLEMENT_CLASS(UGameEngine)

void UGameEngine::Serialize(FArchive& Ar)
{
    // The levels are reported as references here so that the collection in LoadMap finds them. The
    // entry level stays alive through GEntry while other maps come and go.
    Super::Serialize(Ar);
    SerializeRef(Ar, GLevel);
    SerializeRef(Ar, GEntry);
    SerializeRef(Ar, GPendingLevel);
    GameSerialize(Ar);
}

// The order carries dependencies: the entry level must be moved to GEntry before the default map
// becomes GLevel, the interaction master must exist before StartFirstViewport adds the console to
// it, and the GUI controller hook runs before the viewports are matched, because matching may open
// the main menu through that controller.
void UGameEngine::Init()
{
    guard(UGameEngine::Init);
    // The native object and its class must agree on the size, including the fields that come in
    // through the header's marked include; a mismatch stops start-up here.
    check(sizeof(*this) == GetClass()->GetPropertiesSize());
    UEngine::Init();
    FURL::StaticInit();
    GameInitSettings();
    // No current level yet (there is no file cache to clean here).
    GLevel = nullptr;
    // This hook may make the client itself; CreateDefaultClient runs only when Client is still
    // null afterwards.
    GameInitClientObjects();
    if (GIsClient && !Client)
        CreateDefaultClient();
    // The TrueType renderer the client is given from outside.
    if (GIsClient)
        InstallTrueTypeStandIn();
    LoadEntryLevel();
    GameInitEntryController();
    BrowseDefaultURL();
    if (Client)
        OpenFirstViewport();
    GameInitGUIController();
    StartFirstViewport();
    GLog->Log(TEXT("Game engine initialized"));
    GameInitStart();
    unguard;
}

// LoadMap always makes its result the current level, so the entry level is moved from GLevel to
// GEntry afterwards. With GLevel null again, the next load has no old level to tear down. A
// failure ends the program.
void UGameEngine::LoadEntryLevel()
{
    FString Error;
    if (!LoadMap(FURL(TEXT("Entry")), nullptr, nullptr, Error))
        appErrorf(TEXT("Failed to launch 'Entry': %s"), *Error);
    GEntry = GLevel;
    GLevel = nullptr;
}

void UGameEngine::BrowseDefaultURL()
{
    // The options of the user ini's [DefaultPlayer] and the command line's
    // first word when that names a map (the word the patcher passes is none),
    // else the default local map.
    FURL DefaultURL;
    // These options go into DefaultURL, which is then the base of both the address tested and the
    // address browsed.
    TArray<FString> PlayerOptions;
    if (GConfig && GConfig->GetSection(TEXT("DefaultPlayer"), PlayerOptions, TEXT("User")))
        for (const FString& Option : PlayerOptions)
            DefaultURL.AddOption(*Option);
    FString Parm;
    const TCHAR* CmdLine = appCmdLine();
    // The test order matters: Parm is looked at only when a token was read. With a command line
    // starting "-MainMenu=X" the first character is '-', so the word is not tried as a map and the
    // default local map is used.
    if (!ParseToken(CmdLine, Parm, 0) || Parm[0] == '-' ||
        !ULevel::MapExists(FURL(&DefaultURL, *Parm, TRAVEL_Partial)))
        Parm = FURL::DefaultLocalMap();
    FString Error;
    if (!Browse(FURL(&DefaultURL, *Parm, TRAVEL_Partial), nullptr, Error))
        appErrorf(TEXT("Failed to launch '%s': %s"), *Parm, *Error);
}

// Needs a client, which Init checks before the call. The master is in place before NewViewport, so
// it is there when the viewport is made.
void UGameEngine::OpenFirstViewport()
{
    Client->InteractionMaster =
        static_cast<UInteractionMaster*>(StaticConstructObject(UInteractionMaster::StaticClass(), Client));
    Client->InteractionMaster->Client = Client;
    Client->NewViewport(NAME_None);
}

// Without a client or viewport nothing here runs, audio included. MainMenuClass must be parsed
// before SpawnPlayActors, since MatchViewportsToActors reads it to decide on the menu.
void UGameEngine::StartFirstViewport()
{
    if (!Client || !Client->Viewports.Num())
        return;
    UViewport* Viewport = Client->Viewports(0);
    UInteraction* Console = Client->InteractionMaster->AddInteraction(*ConsoleClassName, Viewport);
    Viewport->Console = Console;
    Client->InteractionMaster->Console = Console;
    Parse(appCmdLine(), TEXT("-MainMenu="), MainMenuClass);
    InitAudio();
    SpawnPlayActors();
}

// The names set here stand when the configuration has no entry for them. The client class is
// required, while a render device class that can't be loaded is replaced by the null device, so
// GRenDev is set either way.
void UGameEngine::CreateDefaultClient()
{
    FString ClientClassName = TEXT("WinDrv.WindowsClient");
    FString RenDevClassName = TEXT("D3D9Drv.D3D9RenderDevice");
    if (GConfig)
    {
        GConfig->GetString(TEXT("Engine.Engine"), TEXT("ViewportManager"), ClientClassName);
        GConfig->GetString(TEXT("Engine.Engine"), TEXT("RenderDevice"), RenDevClassName);
    }
    UClass* ClientClass =
        StaticLoadClass(UClient::StaticClass(), nullptr, *ClientClassName, nullptr, LOAD_NoFail);
    Client = static_cast<UClient*>(StaticConstructObject(ClientClass, this));
    Client->Init(this);
    UClass* RenDevClass =
        StaticLoadClass(URenderDevice::StaticClass(), nullptr, *RenDevClassName, nullptr, LOAD_NoWarn);
    GRenDev = static_cast<URenderDevice*>(
        StaticConstructObject(RenDevClass ? RenDevClass : UNullRenderDevice::StaticClass(), this));
    GRenDev->Init();
}

// Init has loaded its maps before OpenFirstViewport makes a viewport, so that viewport gets its
// controller here, from the address LoadMap left in LastURL. The entry level stands in when there
// is no current one.
void UGameEngine::SpawnPlayActors()
{
    ULevel* Level = GLevel ? GLevel : GEntry;
    if (Client && Level)
        MatchViewportsToActors(Client, Level, LastURL);
}

// The game's hook comes first, while GLevel is still set; the base class is destroyed last.
void UGameEngine::Destroy()
{
    guard(UGameEngine::Destroy);
    GameDestroy();
    CancelPending();
    GLevel = nullptr;
    GLog->Log(TEXT("Game engine shut down"));
    Super::Destroy();
    unguard;
}

void UGameEngine::Tick(FLOAT DeltaSeconds)
{
    guard(UGameEngine::Tick);
    // A zero step passes; only a negative one is fatal.
    if (DeltaSeconds < 0.f)
        appErrorf(TEXT("Negative delta time!"));
    GEngineTickCount++;
    if (GIsClient && Client && !Client->Viewports.Num())
    {
        GLog->Log(TEXT("All Windows Closed"));
        appRequestExit(0);
        return;
    }
    GameTick(DeltaSeconds);

    UEngine::Tick(DeltaSeconds);
    // The hook is asked only while a travel is waiting. When it answers false, TravelURL keeps its
    // text and the question comes again next frame.
    if (!TravelURL.IsEmpty() && GameClientTravel())
    {
        // The address is resolved against LastURL, the last map that loaded fully. TravelURL is
        // emptied before Browse so that a failed travel is not tried again every frame, and so
        // that a travel asked for during the load is not wiped afterwards.
        FURL URL(&LastURL, *TravelURL, static_cast<ETravelType>(TravelType));
        TravelURL.Empty();
        FString Error;
        if (!Browse(URL, nullptr, Error))
            GLog->Logf(TEXT("Travel failed: %s"), *Error);
    }
    // Travel is done by now, so a newly loaded level gets its first tick in this same frame, and
    // its load time is not counted in TickMs.
    DOUBLE TickStart = appSeconds();
    if (GLevel)
        GLevel->Tick(LEVELTICK_All, DeltaSeconds);
    // The entry level keeps ticking beside the current one; the second test keeps it from ticking
    // twice when both are the same.
    if (GEntry && GEntry != GLevel)
        GEntry->Tick(LEVELTICK_All, DeltaSeconds);
    DOUBLE RenderStart = appSeconds();
    // FrameMs comes from the step handed in, the other two from the clock: a DeltaSeconds of 0.02
    // gives 20 ms, whatever the level tick took.
    GStats.FrameMs = DeltaSeconds * 1000.f;
    GStats.TickMs = static_cast<FLOAT>((RenderStart - TickStart) * 1000.0);
    if (Client)
        Client->Tick();
    GStats.RenderMs = static_cast<FLOAT>((appSeconds() - RenderStart) * 1000.0);
    if (Audio)
        Audio->Update(DeltaSeconds);
    unguard;
}

// Words are tried from top to bottom and the first match ends the search, so an earlier word hides
// the same word in a later hook, in the game info's script or in UEngine::Exec. The travel
// commands return 1 once the request is recorded, which says nothing about whether the map will
// load.
UBOOL UGameEngine::Exec(const TCHAR* Cmd, FOutputDevice& Ar)
{
    UPlayer* Viewport = Client && Client->Viewports.Num() ? Client->Viewports(0) : nullptr;
    const TCHAR* Str = Cmd;
    FString Token;
    if (ParseCommand(&Str, TEXT("OPEN")))
    {
        // OPEN resolves its address as a partial travel from LastURL, while START, MAP and
        // SERVERTRAVEL below use an absolute one.
        SetClientTravel(Viewport, Str, 0, TRAVEL_Partial);
        return 1;
    }
    if (ParseCommand(&Str, TEXT("START")) || ParseCommand(&Str, TEXT("MAP")) ||
        ParseCommand(&Str, TEXT("SERVERTRAVEL")))
    {
        SetClientTravel(Viewport, Str, 0, TRAVEL_Absolute);
        return 1;
    }
    if (ParseCommand(&Str, TEXT("SAY")))
    {
        GLog->Log(Str);
        return 1;
    }
    if (ParseCommand(&Str, TEXT("DISCONNECT")))
    {
        CancelPending();
        SetClientTravel(Viewport, *FURL::DefaultLocalMap(), 0, TRAVEL_Absolute);
        return 1;
    }
    if (ParseCommand(&Str, TEXT("RECONNECT")))
    {
        SetClientTravel(Viewport, *LastURL.String(), 0, TRAVEL_Absolute);
        return 1;
    }
    if (ParseCommand(&Str, TEXT("EXIT")) || ParseCommand(&Str, TEXT("QUIT")))
    {
        GameBeforeExit();
        GLog->Log(TEXT("Closing by request"));
        appRequestExit(0);
        return 1;
    }
    if (ParseCommand(&Str, TEXT("GETCURRENTTICKRATE")))
    {
        Ar.Logf(TEXT("%f"), CurrentTickRate);
        return 1;
    }
    if (ParseCommand(&Str, TEXT("GETMAXTICKRATE")))
    {
        Ar.Logf(TEXT("%f"), GetMaxTickRate());
        return 1;
    }
    // The hooks get the whole command, not the advanced Str, and parse it themselves.
    if (GameExecAfterSaveGame(Cmd, Ar))
        return 1;
    if (ParseCommand(&Str, TEXT("CANCEL")))
    {
        CancelPending();
        return 1;
    }
    // Str is captured by reference, so the name is read after the command word has been passed.
    // The command counts as handled even when no name follows.
    auto SetSuppressed = [&](DWORD Set)
    {
        if (ParseToken(Str, Token, 0))
        {
            FName TokenName(*Token);
            if (Set)
                TokenName.SetFlags(RF_Suppress);
            else
                TokenName.ClearFlags(RF_Suppress);
        }
        return 1;
    };
    if (ParseCommand(&Str, TEXT("UNSUPPRESS")))
        return SetSuppressed(0);
    if (ParseCommand(&Str, TEXT("SUPPRESS")))
        return SetSuppressed(1);
    if (ParseCommand(&Str, TEXT("SOUND_REBOOT")))
    {
        if (Audio)
            Audio->ConditionalDestroy();
        // Cleared before InitAudio so that the destroyed object is not reached again; Tick skips
        // audio while the pointer is null.
        Audio = nullptr;
        InitAudio();
        return 1;
    }
    if (GameExecAfterSoundReboot(Cmd, Ar))
        return 1;
    if (GLevel && GLevel->GetLevelInfo() && GLevel->GetLevelInfo()->Game &&
        GLevel->GetLevelInfo()->Game->ScriptConsoleExec(Cmd, Ar, nullptr))
        return 1;
    return UEngine::Exec(Cmd, Ar);
}

void UGameEngine::Draw(UViewport* Viewport, UBOOL Blit, BYTE* HitData, INT* HitSize)
{
    if (!Viewport)
        return;
    if (Viewport->bPendingPrecache)
    {
        // Taken down first, so the precache runs once for each time MatchViewportsToActors raises
        // the flag.
        Viewport->bPendingPrecache = 0;
        DOUBLE Start = appSeconds();
        GLog->Logf(TEXT("Precaching: %s"), GLevel ? *GLevel->URL.Map : TEXT(""));
        GameBeginPrecache(Viewport);
        GLog->Logf(TEXT("Finished precaching geometry in %5.3f seconds"), appSeconds() - Start);
        Start = appSeconds();
        GameEndPrecache(Viewport);
        GLog->Logf(TEXT("Finished precaching textures in %5.3f seconds"), appSeconds() - Start);
    }
    // RI may be null, without a device or when the lock gives none. The canvas, the scene node and
    // the interactions still run then, so code below must test RI before using it.
    FRenderInterface* RI = GRenDev ? GRenDev->Lock(Viewport, HitData, HitSize) : nullptr;
    if (RI)
        RI->Clear(FColor(0, 0, 0));
    Viewport->Canvas->Update();
    APlayerController* PC = Viewport->Actor;
    ULevel* Level = PC ? PC->XLevel : nullptr;
    if (Level && !PC->bDeleteMe)
    {
        // The view actor is the view target, else the pawn, else the controller itself. The
        // position follows that actor, except behind a view target, where the controller's own
        // location is used; the rotation is the controller's in every case.
        AActor* ViewActor = PC->ViewTarget ? PC->ViewTarget : PC->Pawn ? static_cast<AActor*>(PC->Pawn) : PC;
        // A controller that keeps the camera behind what it views is where
        // the view is from.
        const FVector ViewFrom = PC->bBehindView && PC->ViewTarget ? PC->Location : ViewActor->Location;
        FPlayerSceneNode Node(Viewport, Level, ViewActor, ViewFrom, PC->Rotation, 90.f);
        // What the scene submits is filled into the canvas's pixels.
        FCanvasPixels* Screen = &Viewport->Canvas->Pixels;
        // The frame's depth, emptied with the picture.
        static FDepthBuffer Depth;
        if (RI)
        {
            Depth.Reset(Screen->GetWidth(), Screen->GetHeight());
            // These point at the local Node and at this viewport's pixels, so they hold only for
            // the Render call and are cleared right after it. Left set, SceneNode would dangle
            // once this block ends.
            RI->ScenePixels = Screen, RI->SceneNode = &Node, RI->SceneDepth = &Depth;
            Viewport->RenderTarget.Pixels = Screen;
        }
        Node.Render(RI);
        if (RI)
        {
            RI->ScenePixels = nullptr, RI->SceneNode = nullptr, RI->SceneDepth = nullptr;
            Viewport->RenderTarget.Pixels = nullptr;
        }
    }
    // Visible interactions draw over the scene ("PostRender" with the canvas).
    static const FName NAME_PostRender(TEXT("PostRender"));
    // The count is read anew on each pass, since an interaction's script may change the list while
    // it draws.
    for (INT i = 0; i < Viewport->LocalInteractions.Num(); i++)
        if (UInteraction* I = Viewport->LocalInteractions(i); I->bVisible && I->HasEvent(NAME_PostRender))
        {
            UCanvas* Canvas = Viewport->Canvas;
            // The event's parameter block is the single canvas pointer, hence the address of the
            // local variable.
            I->ProcessEvent(NAME_PostRender, &Canvas);
        }
    // Comes after the interactions so that the statistics lie on top of them, and before the
    // unlock so that they belong to this picture.
    GStats.Render(Viewport);
    if (GRenDev)
    {
        GRenDev->Unlock(RI);
        if (Blit)
            GRenDev->Present(Viewport);
    }
    Viewport->FrameCount++;
}

void UGameEngine::MouseDelta(UViewport* Viewport, DWORD ClickFlags, FLOAT, FLOAT)
{
    if (!Viewport)
        return;
    // The mouse is captured only on a first press, with exactly one viewport and a current level
    // that is not paused. Every other call, a press during pause included, goes to the release
    // hook.
    if ((ClickFlags & MOUSE_FirstHit) && Client && Client->Viewports.Num() == 1 && GLevel &&
        !GLevel->IsPaused())
        Viewport->SetMouseCapture(1, 1, 1);
    else
        GameMouseRelease(Viewport, ClickFlags);
}

FLOAT UGameEngine::GetMaxTickRate()
{
    return 0.f;
}

void UGameEngine::SetClientTravel(UPlayer*, const TCHAR* NextURL, UBOOL bItems, ETravelType InTravelType)
{
    // Only records the request, so a level is not torn down in the middle of its own tick. A
    // second request before the next travel step replaces the first.
    TravelURL = NextURL;
    TravelType = static_cast<BYTE>(InTravelType);
    bTravelItems = bItems;
}

void UGameEngine::CancelPending()
{
    // A travel already recorded in TravelURL is not touched by this and still takes place.
    GPendingLevel = nullptr;
}

// Error is empty on success. When the map's package is missing, the current level keeps running;
// when the load fails later, the old level has already been let go and GLevel is null.
UBOOL UGameEngine::Browse(FURL URL, const TMap<FString, FString>* TravelInfo, FString& Error)
{
    guard(UGameEngine::Browse);
    Error.Empty();
    if (!URL.Valid)
    {
        Error = TEXT("Invalid URL");
        return 0;
    }
    if (!URL.IsLocalInternal())
    {
        Error = FString(TEXT("Network play is not available: ")) + URL.String();
        return 0;
    }
    if (!LoadMap(URL, nullptr, TravelInfo, Error))
    {
        GameLoadMapFailed(URL);
        return 0;
    }
    return 1;
    unguard;
}

ULevel* UGameEngine::LoadMap(const FURL& URL, UPendingLevel*, const TMap<FString, FString>*, FString& Error)
{
    guard(UGameEngine::LoadMap);
    GameLoadMapBegin(URL);
    Error.Empty();
    GLog->Logf(TEXT("LoadMap: %s"), *URL.String());
    GameLoadMapClear(URL);

    // The map's package must be there before anything is torn down.
    if (!ULevel::MapExists(URL))
    {
        Error = FString(TEXT("Can't find map ")) + URL.Map;
        return nullptr;
    }

    // The loading screen.
    if (Client && Client->Viewports.Num() && GLevel && !URL.HasOption(TEXT("quiet")))
    {
        // The outgoing level is unpaused before the loading screen hook runs. Neither happens
        // without a current level and a viewport, or when the address carries the "quiet" option.
        if (ALevelInfo* Info = GLevel->GetLevelInfo())
            Info->Pauser = nullptr;
        GameLoadingScreen(URL);
    }

    // The old level lets its viewports go.
    if (GLevel)
    {
        // Both directions of the link are cut, so neither the viewport nor its old controller
        // points at the other. A viewport whose controller is in another level keeps it here;
        // MatchViewportsToActors replaces it later.
        if (Client)
            for (UViewport* V : Client->Viewports)
                if (V->Actor && V->Actor->XLevel == GLevel)
                {
                    V->Actor->Player = nullptr;
                    V->Actor = nullptr;
                }
        GLevel = nullptr;
    }

    // The level package; each actor read is a step of the load.
    GIsLoadingLevel = 1;
    ULevel* NewLevel = ULevel::LoadMap(this, URL);
    // Cleared before the result is tested, so a failed load does not leave the flag up.
    GIsLoadingLevel = 0;
    if (!NewLevel)
    {
        Error = FString(TEXT("Can't find map ")) + URL.Map;
        return nullptr;
    }
    // Must be set before the garbage collection below: Serialize then reports the new level, and
    // the old one is no longer held through GLevel.
    GLevel = NewLevel;
    // The level's own music, from its catalogue line.
    if (const FContentEntry* Entry =
            GContent.Find(*(FString(GLevel->GetOuter()->GetName()) + TEXT(".MyLevel"))))
        GLevel->GetLevelInfo()->Song = Entry->Get(TEXT("Song"));
    GameLevelLoaded(URL);
    GameClassesVerified(URL);

    // What the old level leaves that nothing references any more.
    if (URL.Map != TEXT("Entry"))
        UObject::CollectGarbage(RF_Native);
    GameLevelSetUp(URL);

    // The game info: the URL's "Game=", the level's default, the game's.
    ALevelInfo* Info = GLevel->GetLevelInfo();
    if (!Info->Game)
    {
        // A class name that can't be loaded is not an error but falls through to the next choice.
        // The hook sees the result, null included, and has the last word; if it gives null too,
        // plain AGameInfo is spawned. A level that already has a game info skips all of this.
        UClass* GameClass = nullptr;
        if (const TCHAR* Option = URL.GetOption(TEXT("GAME="), nullptr))
            GameClass = StaticLoadClass(AGameInfo::StaticClass(), nullptr, Option, nullptr, LOAD_NoWarn);
        if (!GameClass && !Info->DefaultGameType.IsEmpty())
            GameClass = StaticLoadClass(AGameInfo::StaticClass(), nullptr, *Info->DefaultGameType, nullptr,
                                        LOAD_NoWarn);
        GameClass = GameChooseGameClass(URL, GameClass);
        Info->Game =
            static_cast<AGameInfo*>(GLevel->SpawnActor(GameClass ? GameClass : AGameInfo::StaticClass()));
    }
    // The game info exists by now, so actors can reach it as they begin play. Sorting follows, so
    // that actors spawned on the way are in the list.
    GLevel->BeginPlay();
    GameBegunPlay(URL);
    GLevel->SortActorList();
    GameActorsSorted(URL);

    if (Client)
    {
        GameBeforeMatchViewports(URL);
        // Takes URL rather than LastURL, which still names the previous map at this point.
        MatchViewportsToActors(Client, GLevel, URL);
        for (UViewport* V : Client->Viewports)
            if (GRenDev)
                GRenDev->Flush(V);
        GameViewportsMatched(URL);
    }

    // The URL is remembered without its menu options.
    LastURL = URL;
    // Matching has already used the full address, so a "Menu" option works for this load but is
    // not repeated by RECONNECT or by travel relative to LastURL.
    LastURL.RemoveOption(TEXT("Menu"));
    GameLoadMapEnd(URL);
    return GLevel;
    unguard;
}

// Locks, draws and presents by itself, so a picture can appear while a load keeps Tick from
// reaching the client. Progress is recorded only when there is a viewport to paint.
void UGameEngine::PaintProgress(AVignette* Vignette, FLOAT Progress)
{
    if (!Client || !Client->Viewports.Num())
        return;
    PaintedProgress.AddItem(Progress);
    UViewport* Viewport = Client->Viewports(0);
    FRenderInterface* RI = GRenDev ? GRenDev->Lock(Viewport, nullptr, nullptr) : nullptr;
    if (RI)
        RI->Clear(FColor(0, 0, 0));
    Viewport->Canvas->Update();
    if (Vignette)
        Vignette->DrawVignette(Viewport->Canvas, Progress);
    if (GRenDev)
    {
        GRenDev->Unlock(RI);
        GRenDev->Present(Viewport);
    }
}

void UGameEngine::MatchViewportsToActors(UClient* InClient, ULevel* Level, const FURL& URL)
{
    static const FName NAME_OpenMenu(TEXT("OpenMenu"));
    for (INT i = 0; i < InClient->Viewports.Num(); i++)
    {
        UViewport* Viewport = InClient->Viewports(i);
        // A controller already in this level is kept, so matching again does not spawn a second
        // one. A spawn that fails ends the program.
        if (!Viewport->Actor || Viewport->Actor->XLevel != Level)
        {
            GLog->Logf(TEXT("Spawning new actor for Viewport %s"), Viewport->GetName());
            FString Error;
            if (!Level->SpawnPlayActor(Viewport, URL, Error))
                appErrorf(TEXT("Couldn't spawn player: %s"), *Error);
        }
        Viewport->bPendingPrecache = 1;
        UInteraction* GUI = Viewport->GUIController;
        // The engine's own answer is yes only for a GUI controller that exists and is not active.
        // The hook may answer yes without one, which is why GUI is tested again below.
        // MainMenuClass is not cleared, so the question comes up at every later map load too.
        if (!MainMenuClass.IsEmpty() && GameOpensMainMenu(Viewport, GUI && !GUI->bActive))
        {
            GLog->Logf(TEXT("MatchViewportsToActors: %s"), *MainMenuClass);
            // The block is passed to the script event as its parameters, so its fields must keep
            // the order and types the event expects.
            FOpenMenuParms Parms{MainMenuClass, URL.OptionString(), TEXT("MatchingViewport"), 0};
            if (GUI && GUI->HasEvent(NAME_OpenMenu))
                GUI->ProcessEvent(NAME_OpenMenu, &Parms);
        }
    }
}
