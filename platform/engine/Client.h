// The viewport manager and its viewports. A viewport is the player's window:
// its size, the mouse position and capture, minimised and pause state, its
// canvas and input, its player controller (Actor), its interactions and GUI
// controller, and the console command chain (input, the controller, the
// engine).
#pragma once

#include "EngineTypes.h"
#include "Material.h"

class APlayerController;
class UCanvas;
class UClient;
class UEngine;
class UInput;
class UInteraction;
class UInteractionMaster;
class URenderDevice;

class ENGINE_API UPlayer : public UObject
{
    DECLARE_CLASS(UPlayer, UObject, Engine)
public:
    APlayerController* Actor = nullptr;
    UInteraction* Console = nullptr;
    UInteraction* GUIController = nullptr;
    UInteractionMaster* InteractionMaster = nullptr;
    TArray<UInteraction*> LocalInteractions;

    void Serialize(FArchive& Ar) override;
};

class ENGINE_API UViewport : public UPlayer
{
    DECLARE_CLASS(UViewport, UPlayer, Engine)
public:
    UClient* Client = nullptr;
    UCanvas* Canvas = nullptr;
    UInput* Input = nullptr;
    INT SizeX = 800;
    INT SizeY = 600;
    INT WindowsMouseX = 0;
    INT WindowsMouseY = 0;
    UBOOL bMinimized = 0;
    // Non-zero while the player has paused the view.
    UBOOL bPaused = 0;
    UBOOL bMouseCaptured = 0;
    UBOOL bMouseClipped = 0;
    UBOOL bFocusOnly = 0;
    // Set after a map load: the next frame precaches the level's resources.
    UBOOL bPendingPrecache = 0;
    INT FrameCount = 0;
    // What the viewport's frame draws through (the editor's grids draw into it).
    class FRenderInterface* RI = nullptr;
    // The viewport's own render target (the screen); its tiles last a frame.
    FRenderTarget RenderTarget;

    void Serialize(FArchive& Ar) override;
    void Destroy() override;
    // Sets the canvas and input up; called by the client once.
    virtual void Init(UClient* InClient);
    // The console command chain: input, the player controller (and its
    // pawn), the engine.
    virtual UBOOL Exec(const TCHAR* Cmd, FOutputDevice& Ar);
    UBOOL ConsoleCommand(const TCHAR* Cmd) { return Exec(Cmd, *GLog); }
    // Reads the mouse position from the window (kept as set here).
    virtual void UpdateMousePosition() {}
    virtual UBOOL IsMinimized() { return bMinimized; }
    virtual void SetMouseCapture(UBOOL Capture, UBOOL Clip, UBOOL FocusOnly = 0);
    // Draws a frame through the engine.
    virtual void Repaint(UBOOL Blit);
    virtual void Resize(INT NewX, INT NewY);
    // A key or button event from the window: to the interactions, then the
    // input's bindings.
    virtual UBOOL CauseInputEvent(EInputKey Key, EInputAction Action, FLOAT Delta = 0.f);
    // The mouse moved to (X, Y): kept, and passed to the engine.
    void SetMousePosition(INT X, INT Y);
    URenderDevice* GetRenDev();
    // --- The game's fields and members.
#if __has_include("widen/ViewportFields.h")
#include "widen/ViewportFields.h"
#endif
    // ---
};

class ENGINE_API UClient : public UObject
{
    DECLARE_CLASS(UClient, UObject, Engine)
public:
    UEngine* Engine = nullptr;
    TArray<UViewport*> Viewports;
    UInteractionMaster* InteractionMaster = nullptr;
    UBOOL CaptureMouse = 1;
    INT WindowedViewportX = 800;
    INT WindowedViewportY = 600;
    INT FullscreenViewportX = 1024;
    INT FullscreenViewportY = 768;

    void Serialize(FArchive& Ar) override;
    void Destroy() override;
    // Reads the client's ini section (its class's "Package.Name").
    virtual void Init(UEngine* InEngine);
    // Draws every viewport.
    virtual void Tick();
    virtual UBOOL Exec(const TCHAR* /*Cmd*/, FOutputDevice& /*Ar*/) { return 0; }
    // A new viewport of the windowed size, made current.
    virtual UViewport* NewViewport(FName InName);
    virtual void CloseViewport(UViewport* Viewport);

protected:
    virtual UClass* ViewportClass();
};
