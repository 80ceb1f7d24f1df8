/*
 * Keeps a client's viewports and joins them to the engine: the client makes them at its configured
 * window size and repaints each one on a tick. A viewport reaches the engine through its Client
 * pointer, so drawing does nothing while either is null. Key events and console commands go down a
 * chain that stops at the first non-zero answer. A viewport takes itself off its client's list
 * when destroyed, and the client's teardown is written around that.
 */
#include "Client.h"
#include "BaseEngine.h"
#include "Canvas.h"
#include "ConsoleExecFile.h"
#include "Controller.h"
#include "Input.h"
#include "Interaction.h"
#include "Pawn.h"
#include "RenderDevice.h"

IMPLEMENT_CLASS(UPlayer)
IMPLEMENT_CLASS(UViewport)
IMPLEMENT_CLASS(UClient)

void UPlayer::Serialize(FArchive& Ar)
{
    Super::Serialize(Ar);
    SerializeRef(Ar, Actor);
    SerializeRef(Ar, Console);
    SerializeRef(Ar, GUIController);
    SerializeRef(Ar, InteractionMaster);
    SerializeRefs(Ar, LocalInteractions);
}

void UViewport::Serialize(FArchive& Ar)
{
    Super::Serialize(Ar);
    SerializeRef(Ar, Client);
    SerializeRef(Ar, Canvas);
    SerializeRef(Ar, Input);
}

// Leaves the client's list before the base class tears the object down, so that a later Tick can't
// draw a destroyed viewport.
void UViewport::Destroy()
{
    if (Client)
        Client->Viewports.RemoveItem(this);
    Super::Destroy();
}

// Client is set before the canvas and input are built, as both are handed this viewport. A second
// call would put new objects over the old pointers.
void UViewport::Init(UClient* InClient)
{
    Client = InClient;
    RenderTarget.bFrameTiles = 1;
    InteractionMaster = InClient ? InClient->InteractionMaster : nullptr;
    Canvas = static_cast<UCanvas*>(StaticConstructObject(UCanvas::StaticClass(), this));
    Canvas->Init(this);
    Input = static_cast<UInput*>(StaticConstructObject(UInput::StaticClass(), this));
    Input->Init(this);
}

UBOOL UViewport::Exec(const TCHAR* Cmd, FOutputDevice& Ar)
{
    const TCHAR* Str = Cmd;
    FString File;
    if (ParseCommand(&Str, TEXT("EXEC")))
    {
        // EXEC ends the chain even when no filename follows or the file can't be read. The file's
        // lines come back through this method, so one file can run another.
        if (ParseToken(Str, File, 0))
            ExecCommandFile(this, *File, Ar);
        return 1;
    }
    if (Input && Input->Exec(Cmd, Ar))
        return 1;
    if (Actor && Actor->ScriptConsoleExec(Cmd, Ar, this))
        return 1;
    if (Actor && Actor->Pawn && Actor->Pawn->ScriptConsoleExec(Cmd, Ar, this))
        return 1;
    return Client && Client->Engine && Client->Engine->Exec(Cmd, Ar);
}

void UViewport::SetMouseCapture(UBOOL Capture, UBOOL Clip, UBOOL FocusOnly)
{
    bMouseCaptured = Capture;
    bMouseClipped = Clip;
    bFocusOnly = FocusOnly;
}

void UViewport::Repaint(UBOOL Blit)
{
    if (Client && Client->Engine)
        Client->Engine->Draw(this, Blit);
}

void UViewport::Resize(INT NewX, INT NewY)
{
    SizeX = NewX;
    SizeY = NewY;
}

UBOOL UViewport::CauseInputEvent(EInputKey Key, EInputAction Action, FLOAT Delta)
{
    if (InteractionMaster && InteractionMaster->ProcessInput(this, Key, Action, Delta))
        return 1;
    return Input && Input->Process(*GLog, Key, Action, Delta);
}

void UViewport::SetMousePosition(INT X, INT Y)
{
    WindowsMouseX = X;
    WindowsMouseY = Y;
    if (Client && Client->Engine)
        Client->Engine->MousePosition(this, 0, static_cast<FLOAT>(X), static_cast<FLOAT>(Y));
}

URenderDevice* UViewport::GetRenDev()
{
    return Client && Client->Engine ? Client->Engine->GRenDev : nullptr;
}

void UClient::Serialize(FArchive& Ar)
{
    Super::Serialize(Ar);
    SerializeRef(Ar, Engine);
    SerializeRefs(Ar, Viewports);
    SerializeRef(Ar, InteractionMaster);
}

void UClient::Destroy()
{
    // Each viewport removes itself from Viewports as it goes, so the loop counts down: with three,
    // indices 2, 1 and 0 stay right. The index check covers a destroy that takes more than one off
    // the list.
    for (INT i = Viewports.Num() - 1; i >= 0; i--)
        if (Viewports.IsValidIndex(i))
            Viewports(i)->ConditionalDestroy();
    Viewports.Empty();
    Super::Destroy();
}

void UClient::Init(UEngine* InEngine)
{
    Engine = InEngine;
    if (!GConfig)
        return;
    FString Section = FString(GetClass()->GetPackageName()) + TEXT(".") + GetClass()->GetName();
    GConfig->GetBool(*Section, TEXT("CaptureMouse"), CaptureMouse);
    GConfig->GetInt(*Section, TEXT("WindowedViewportX"), WindowedViewportX);
    GConfig->GetInt(*Section, TEXT("WindowedViewportY"), WindowedViewportY);
    GConfig->GetInt(*Section, TEXT("FullscreenViewportX"), FullscreenViewportX);
    GConfig->GetInt(*Section, TEXT("FullscreenViewportY"), FullscreenViewportY);
}

void UClient::Tick()
{
    for (INT i = 0; i < Viewports.Num(); i++)
        Viewports(i)->Repaint(1);
}

UViewport* UClient::NewViewport(FName InName)
{
    UViewport* Viewport = static_cast<UViewport*>(StaticConstructObject(ViewportClass(), this, InName));
    // Sized before Init, so that the canvas and input are set up on a viewport that already has
    // its size.
    Viewport->Resize(WindowedViewportX, WindowedViewportY);
    Viewport->Init(this);
    Viewports.AddItem(Viewport);
    return Viewport;
}

void UClient::CloseViewport(UViewport* Viewport)
{
    if (Viewport)
        Viewport->ConditionalDestroy();
}

UClass* UClient::ViewportClass()
{
    return UViewport::StaticClass();
}
