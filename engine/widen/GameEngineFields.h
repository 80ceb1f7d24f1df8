// The game's fields and members of UGameEngine, included inside the class
// after the engine's own fields (the script class declares the same fields,
// so the size check of Init holds). Types are named with their class key, as
// this text sits inside the class body.

// Made by Init; nothing else uses it.
UObject* TcpNetDriver = nullptr;
// The network object, the receive object and the root game manager (the
// same object as GZkGameMgr).
class UZKNet* ZKNet = nullptr;
class FZKNetRcv* NetRcv = nullptr;
class FZkGameMgr* GameMgr = nullptr;
// Run-time map data, made on login or when the game's actors are reset.
class CI_ZKGameMapDataManager* MapDataManager = nullptr;
// Time accumulator of the mouse-over picking.
FLOAT HitActorTime = 0.f;
// Set by level load for one map; read by the static-mesh drawing.
INT bAltLightData = 0;
// The game clock: one game minute is 60 ms of real time.
INT ClockHour = 0;
INT ClockMinute = 0;
INT ClockMillis = 0;
// Loading steps of the level being loaded.
INT ProgressTotal = 0;
INT ProgressDone = 0;
class AVignette* ProgressVignette = nullptr;
// Spawned into the entry level; lent to a viewport without an actor while
// loading.
class APlayerController* EntryController = nullptr;
// [ZKGameSetting] of the main ini.
INT SpeechCullDist = 500;
INT UseDayNightEffect = 1;

// The constructor's own step after these defaults: it resets
// GZK_GlobalData.BlockWorldInput (the engine's class has no constructor of
// its own to put it in, so a member does it at its place in the order).
struct FGameConstruct
{
    FGameConstruct();
} GameConstruct;

class UZKNet* GetZKNet()
{
    return ZKNet;
}
class CI_ZKGameMapDataManager* GetZKMapDataManager()
{
    return MapDataManager;
}

// Advances the game clock by a frame.
void AdvanceGameClock(FLOAT DeltaSeconds);
// Mouse-over picking: the pointer is over the user interface, or over the
// world.
void ClearHitActor(FLOAT DeltaSeconds);
void UpdateHitActor(FLOAT DeltaSeconds);

// A left click into the world (the "LeftClick" word): the game manager acts
// on the picked actor or walks there.
bool OnLeftClick();

// Called by the network module: the login button with the chosen server's
// address, the connection being up, and the connection having ended.
void Send_Login_IDPW(FString ID, FString Password, char* Address);
void OnConnectZkServer();
void OnDisConnectZkServer();

// Settings: the supported window size and the two settings records.
void CheckRes();
void f_InitUserSetting(struct _GameSetting& Setting);
void f_InitDefaultSetting(struct _GameSetting& Setting);

// --- World entry, scene travel, level load and map arrival ---

// --- Audio and image helpers ---
// The triangles of a level: terrains count two a height-map cell, static
// meshes their triangles.
INT GetMapPrimitiveCount(const class ULevel* Level);
// One step of the level being loaded: paints the loading screen when its
// shown progress falls behind (the engine's level read calls it per step).
void UpdateProgress();
// Runs the path search between two grid cells of the current map and
// reports what it found (a test hook; nothing calls it).
void TestPathFinding(INT StartX, INT StartY, INT EndX, INT EndY);
void ShowZKDebugInfo(class UViewport* Viewport);

// --- Picking and clicks ---
// The right click and its release (called by the GUI package).
bool OnRightClick();
void RightMouseRelease();

// --- Actor, pawn, level and controller hooks ---
