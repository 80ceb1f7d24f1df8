// Small types shared by the engine's classes: trace flags and hit records,
// physics, drawing and render styles, travel and tick kinds, input keys and
// actions, sound flags.
#pragma once

#include "Core.h"

class AActor;
class UMaterial;

// What a line check may hit.
enum ETraceFlags : DWORD
{
    TRACE_Pawns = 0x0001,
    TRACE_Movers = 0x0002,
    TRACE_Level = 0x0004,
    TRACE_Volumes = 0x0008,
    TRACE_Others = 0x0010,
    TRACE_OnlyProjActor = 0x0020,
    TRACE_Blocking = 0x0040,
    TRACE_LevelGeometry = 0x0080,
    TRACE_Visible = 0x8000,
    TRACE_Actors = TRACE_Pawns | TRACE_Movers | TRACE_Others,
    TRACE_World = TRACE_Movers | TRACE_Level | TRACE_LevelGeometry,
    TRACE_AllColliding = TRACE_Actors | TRACE_World | TRACE_Volumes,
};

// The result of a line check: what was hit, where, and how far along (0..1).
struct FCheckResult
{
    AActor* Actor = nullptr;
    FVector Location;
    FVector Normal;
    FLOAT Time = 1.f;
    UMaterial* Material = nullptr;
};

enum EPhysics : BYTE
{
    PHYS_None,
    PHYS_Walking,
    PHYS_Falling,
    PHYS_Swimming,
    PHYS_Flying,
    PHYS_Rotating,
    PHYS_Projectile,
    PHYS_Interpolating,
    PHYS_MovingBrush,
};

enum EDrawType : BYTE
{
    DT_None,
    DT_Sprite,
    DT_Mesh,
    DT_Brush,
    DT_StaticMesh = 8,
    DT_Particle = 10,
    DT_FluidSurface = 12,
};

// How much physics the level simulates (the level info's setting).
enum EPhysicsDetailLevel : BYTE
{
    PDL_Low,
    PDL_Medium,
    PDL_High,
};

enum ERenderStyle : BYTE
{
    STY_None,
    STY_Normal,
    STY_Masked,
    STY_Translucent,
    STY_Modulated,
    STY_Alpha,
    STY_Additive,
    STY_Subtractive,
    STY_Particle,
    STY_AlphaZ,
};

enum ETravelType
{
    TRAVEL_Absolute,
    TRAVEL_Partial,
    TRAVEL_Relative,
};

enum ELevelTick
{
    LEVELTICK_TimeOnly,
    LEVELTICK_ViewportsOnly,
    LEVELTICK_All,
};

enum ENetMode : BYTE
{
    NM_Standalone,
    NM_DedicatedServer,
    NM_ListenServer,
    NM_Client,
};

// What a key did.
enum EInputAction
{
    IST_None = 0,
    IST_Press = 1,
    IST_Hold = 2,
    IST_Release = 3,
    IST_Axis = 4,
};

// Keys, numbered as the window system numbers them; the mouse axes and wheel
// sit in the upper range.
enum EInputKey : BYTE
{
    IK_None = 0x00,
    IK_LeftMouse = 0x01,
    IK_RightMouse = 0x02,
    IK_MiddleMouse = 0x04,
    IK_Backspace = 0x08,
    IK_Tab = 0x09,
    IK_Enter = 0x0D,
    IK_Shift = 0x10,
    IK_Ctrl = 0x11,
    IK_Alt = 0x12,
    IK_Pause = 0x13,
    IK_CapsLock = 0x14,
    IK_Escape = 0x1B,
    IK_Space = 0x20,
    IK_PageUp = 0x21,
    IK_PageDown = 0x22,
    IK_End = 0x23,
    IK_Home = 0x24,
    IK_Left = 0x25,
    IK_Up = 0x26,
    IK_Right = 0x27,
    IK_Down = 0x28,
    IK_PrintScrn = 0x2C,
    IK_Insert = 0x2D,
    IK_Delete = 0x2E,
    IK_0 = 0x30,
    IK_A = 0x41,
    IK_NumPad0 = 0x60,
    IK_F1 = 0x70,
    IK_Tilde = 0xC0,
    IK_MouseX = 0xE4,
    IK_MouseY = 0xE5,
    IK_MouseZ = 0xE6,
    IK_MouseWheelUp = 0xEC,
    IK_MouseWheelDown = 0xED,
    IK_MAX = 0xFF,
};

// Mouse click flags of a viewport's mouse report.
enum EMouseClickFlags : DWORD
{
    MOUSE_Left = 0x0001,
    MOUSE_Right = 0x0002,
    MOUSE_Middle = 0x0004,
    MOUSE_FirstHit = 0x0008,
    MOUSE_LastRelease = 0x0010,
};

// Flags of a played sound. A music source (SF_Music) plays until it is
// stopped; the others end with their sound. SF_Owner marks a sound the
// hearing player's own actor makes.
enum ESoundFlags : DWORD
{
    SF_None = 0x0000,
    SF_Loop = 0x0001,
    SF_Streaming = 0x0002,
    SF_No3D = 0x0004,
    SF_Music = 0x0008,
    SF_Owner = 0x0010,
    SF_NoUpdates = 0x0020,
    SF_Voice = 0x0040,
};

// Marks a member function whose body the game's code supplies: the engine's
// own definition is an empty default that a definition in the game's folders
// replaces when the module is linked.
#define ENGINE_GAME_HOOK __attribute__((weak))

// Passes one object reference to an archive and takes back what the archive
// left there (a collection may clear references to objects it eliminates).
template <class T> void SerializeRef(FArchive& Ar, T*& Ref)
{
    UObject* Object = Ref;
    Ar << Object;
    Ref = static_cast<T*>(Object);
}
template <class T> void SerializeRefs(FArchive& Ar, TArray<T*>& Refs)
{
    for (T*& Ref : Refs)
        SerializeRef(Ar, Ref);
}
