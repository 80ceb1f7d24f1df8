// The scene path table, the mapping of scene numbers to scene path IDs and
// the travel towards another scene.
#include "world/VORN_ScenePathMgr.h"

#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "world/CI_ZkSceneMgr.h"
#include "world/SceneAttrRecord.h"

namespace
{
// Scene numbers beyond 42 that have a scene path ID; 1 to 42 are their own.
struct FScenePathID
{
    WORD Scene;
    WORD PathID;
};
// With scenes 1 to 42 these use each path ID up to 83 once. That is MAX_PATH_ID, the number of
// exits in a record, so a higher ID needs a larger record, or bHaveStaticPath refuses it as a
// target.
constexpr FScenePathID ScenePathIDs[] = {
    {43, 51},   {44, 52},   {45, 53},   {46, 54},   {47, 55},   {48, 59},   {49, 60},
    {50, 62},   {51, 63},   {52, 64},   {53, 65},   {54, 66},   {55, 67},   {56, 68},
    {57, 69},   {58, 70},   {59, 71},   {60, 72},   {61, 73},   {62, 74},   {63, 75},
    {64, 76},   {65, 77},   {66, 78},   {67, 79},   {68, 80},   {69, 81},   {70, 82},
    {71, 83},   {2060, 43}, {2061, 44}, {2062, 45}, {2063, 46}, {2064, 47}, {2071, 48},
    {2072, 49}, {2073, 50}, {2102, 57}, {2103, 56}, {2110, 58}, {2122, 61},
};
constexpr BYTE SCENEKIND_Copy = 4;
} // namespace

VORN_ScenePathMgr::VORN_ScenePathMgr()
{
    guard(VORN_ScenePathMgr::VORN_ScenePathMgr);
    m_ScenePathTable = new ScenePathTable("ScenePath.dat", DataFolder);
    Reset();
    unguard;
}

VORN_ScenePathMgr::~VORN_ScenePathMgr()
{
    guard(VORN_ScenePathMgr::~VORN_ScenePathMgr);
    delete m_ScenePathTable;
    m_ScenePathTable = nullptr;
    unguard;
}

void VORN_ScenePathMgr::Reset()
{
    bDoClick = 0;
    bRunning = 0;
    Saved = ScenePathMoveData();
    ExitX = ExitY = 0;
}

// Time does not drive the travel; it goes on when ResumeScenePathMove is called.
void VORN_ScenePathMgr::Tick(FLOAT) {}

// Saved and the exit point may stay: ResumeScenePathMove does nothing while bRunning is 0, and a
// new travel overwrites both before its click.
void VORN_ScenePathMgr::StopScenePathMove()
{
    bRunning = 0;
    bDoClick = 0;
}

// Gives 0 for a scene without a path ID, which callers take as "no way": 42 gives 42, 43 gives 51,
// 2060 gives 43 and 100 gives 0.
WORD VORN_ScenePathMgr::GetScenePathIDBySceneID(WORD Scene)
{
    if (Scene >= 1 && Scene <= 42)
        return Scene;
    for (const FScenePathID& Entry : ScenePathIDs)
    {
        if (Entry.Scene == Scene)
            return Entry.PathID;
    }
    return 0;
}

// Besides answering, a success leaves the exit in ExitX and ExitY, where PerformScenePathMove
// picks it up for its click. A failure leaves both unchanged.
bool VORN_ScenePathMgr::bHaveStaticPath(WORD FromScene, WORD ToScene, INT, INT)
{
    guard(VORN_ScenePathMgr::bHaveStaticPath);
    const WORD From = GetScenePathIDBySceneID(FromScene);
    const WORD To = GetScenePathIDBySceneID(ToScene);
    if (!m_ScenePathTable || To == 0 || To > ScenePathRecord::MAX_PATH_ID)
        return false;
    const ScenePathRecord* Record = From ? m_ScenePathTable->GetRecordByID(From) : nullptr;
    if (!Record)
        return false;
    // To is at least 1 and at most MAX_PATH_ID here, which keeps the index in range: path ID 51
    // reads Exits[50].
    const ScenePathExit& Exit = Record->Exits[To - 1];
    if (Exit.X == 0 && Exit.Y == 0)
        return false;
    ExitX = Exit.X;
    ExitY = Exit.Y;
    return true;
    unguard;
}

// Handles one leg of the travel. In the target scene it clicks the final point; elsewhere it saves
// the request and clicks the exit towards the target, for ResumeScenePathMove to repeat from the
// next scene. True means that a click was tried, even if the handler refused it.
bool VORN_ScenePathMgr::PerformScenePathMove(WORD TargetScene, INT X, INT Y, FVector Location, INT Value,
                                             bool FlagA, bool FlagB, FString Name)
{
    guard(VORN_ScenePathMgr::PerformScenePathMove);
    CI_ZkSceneMgr* Scenes = ZkGame::Scene();
    const SceneAttrRecord* Target = Scenes ? Scenes->GetSceneAttr(TargetScene) : nullptr;
    const SceneAttrRecord* Now = ZkGame::SceneAttr();
    if (!Target || !Now || !ZkGame::CanBeLeftClick())
    {
        bRunning = 0;
        return false;
    }
    // Inside a copy the way is looked up from the scene it copies, and being in a copy of the
    // target counts as having arrived.
    const WORD Current = Now->SceneKind == SCENEKIND_Copy ? Now->RealSceneNo : Now->ID;
    if (Current == TargetScene)
    {
        // Lowered before the last click, so that a later ResumeScenePathMove does not repeat a
        // finished travel.
        bRunning = 0;
        ClickAsOwn(X, Y, Location, Value, FlagA, FlagB);
        return true;
    }
    if (!bHaveStaticPath(Current, TargetScene, X, Y))
    {
        ZkUi::LatestHudMsg(FColor(255, 0, 0, 255), 5.f, appBig5ToString("無法移動至目標"));
        return false;
    }
    // A nameless request is named after the target scene and the point.
    if (Name.Len() == 0)
    {
        // strnlen, because a name that fills all 32 bytes has no terminating zero.
        const FString SceneName = appBig5ToString(Target->Name, strnlen(Target->Name, sizeof(Target->Name)));
        Name = FString::Printf(*appBig5ToString("%s( %d , %d )"), *SceneName, X, Y);
    }
    Saved.TargetScene = TargetScene;
    Saved.X = X;
    Saved.Y = Y;
    Saved.Location = Location;
    Saved.Value = Value;
    Saved.FlagA = FlagA;
    Saved.FlagB = FlagB;
    Saved.Name = Name;
    bRunning = 1;
    // The caller's location, value and flags are not used for this leg; they wait in Saved for the
    // click in the target scene.
    ClickAsOwn(ExitX, ExitY, FVector(), 0, false, true);
    return true;
    unguard;
}

// The own-click flag goes up before the click, so that the click handler
// takes the click for the manager's own and keeps the travel going; a click
// the handler refused leaves no flag behind for the player's next click.
void VORN_ScenePathMgr::ClickAsOwn(INT X, INT Y, FVector Location, INT Value, bool FlagA, bool FlagB)
{
    bDoClick = 1;
    if (!ZkGame::UILeftClickMove(X, Y, Location, Value, FlagA, FlagB))
        bDoClick = 0;
}

// Runs the saved request again from the scene the player is in now, so the same call either heads
// for the next exit or makes the final click.
void VORN_ScenePathMgr::ResumeScenePathMove()
{
    guard(VORN_ScenePathMgr::ResumeScenePathMove);
    if (!bRunning)
        return;
    const ScenePathMoveData Move = Saved;
    PerformScenePathMove(Move.TargetScene, Move.X, Move.Y, Move.Location, Move.Value, Move.FlagA != 0,
                         Move.FlagB != 0, Move.Name);
    unguard;
}
