/*
 * Answers questions about scenes by number from a table loaded once in the constructor, and
 * rebuilds the per-level lists after a level load. Lookups by scene number go through
 * GetSceneAttr(), which turns a missing table, an out-of-range number or an unknown scene into
 * null, so callers test one pointer. Questions about the current scene use the record held by
 * ZkGame instead. PostLoadMap() relies on Clear() running first, because it appends to the lists
 * and writes the map name afterwards. The sight-range factor is separate state that a level change
 * leaves alone.
 */
#include "world/CI_ZkSceneMgr.h"

#include "GameEngine.h"
#include "Level.h"
#include "Material.h"
#include "game/manager/GameGlobals.h"
#include "game/hooks/GameNativeClasses.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"

namespace
{
// The speech bubbles' backdrop, loaded once and kept.
const TCHAR SpeechBackdropName[] = TEXT("UI01.every_as_004b");
// The packages of the world-map textures, searched in this order.
const TCHAR* const MapTexturePackages[] = {TEXT("CH_Map2_t"), TEXT("CH_Map1_t"), TEXT("CH_Map_t")};

UMaterial* LoadMaterial(const TCHAR* PackageDotName)
{
    // Cast gives null for an object of another class, so callers see a wrong type and a failed
    // load alike. LOAD_NoWarn keeps misses quiet, which matters because GetZkMapTexture() probes
    // several packages for one name.
    return Cast<UMaterial>(
        StaticLoadObject(UMaterial::StaticClass(), nullptr, PackageDotName, nullptr, LOAD_NoWarn));
}

bool IsMatineePawn(AActor* Actor)
{
    return Actor->IsMatineeUsePlayer() || Actor->IsAZkMatineeNPCPawn() || Actor->IsAZkMatineePlayerPawn();
}

// One pair of sizes of a scene's record (both 0 when the scene is not there).
bool RecordSizes(const SceneAttrRecord* Record, WORD SceneAttrRecord::*W, WORD SceneAttrRecord::*H,
                 INT& Width, INT& Height)
{
    // Zeroed before the record test, so a missing scene cannot leave the caller with sizes from an
    // earlier query.
    Width = Height = 0;
    if (!Record)
        return false;
    // The member pointers select which pair is read, letting the texture and world sizes share
    // this code.
    Width = Record->*W;
    Height = Record->*H;
    return true;
}
} // namespace

CI_ZkSceneMgr::CI_ZkSceneMgr()
{
    guard(CI_ZkSceneMgr::CI_ZkSceneMgr);
    SpeechBackdrop = LoadMaterial(SpeechBackdropName);
    // This manager is a plain C++ object, so the garbage collector does not see its pointer.
    // Rooting the material keeps it alive across collections.
    if (SpeechBackdrop)
        SpeechBackdrop->AddToRoot();
    MatineeEndProc = nullptr;
    SightRangeCoeff = 1.f;
    Clear();
    m_SceneAttrTable = new SceneAttrTable("SceneAttr.dat", DataFolder);
    LoadMapNpcHintIndices();
    WorldFastZone = nullptr;
    for (AZoneInfo*& Zone : SkyZones)
        Zone = nullptr;
    MatchedHintIndex = -1;
    RegisterMatineeEvents();
    unguard;
}

CI_ZkSceneMgr::~CI_ZkSceneMgr()
{
    guard(CI_ZkSceneMgr::~CI_ZkSceneMgr);
    UnregisterMatineeEvents();
    NpcMapHintIndices.Empty();
    delete m_SceneAttrTable;
    // With the pointer nulled, a lookup made during the rest of the teardown gets null from
    // GetSceneAttr() instead of reading the deleted table.
    m_SceneAttrTable = nullptr;
    Clear();
    unguard;
}

void CI_ZkSceneMgr::Clear()
{
    MatineeNPCPawns.Empty();
    NpcMapHints.Empty();
    TransferPoints.Empty();
    TeleportPoints.Empty();
    // Only the pointers are dropped; the devices belong to the device manager.
    OrgTowers.Empty();
    ClearLightLists();
    for (TCHAR& C : NowMapFileName)
        C = 0;
}

void CI_ZkSceneMgr::PostLoadMap(TCHAR* MapName)
{
    guard(CI_ZkSceneMgr::PostLoadMap);
    Clear();
    if (ULevel* Level = ZkGame::Level())
    {
        // Fetched once for the whole loop, so the current scene's record must be in place before
        // this call. Without one, only the culling step is skipped.
        const SceneAttrRecord* Now = GetNowSceneAttr();
        for (AActor* Actor : Level->Actors)
        {
            // An engine actor list can hold null slots where actors were destroyed.
            if (!Actor)
                continue;
            // The matinees show their pawns when they play.
            if (IsMatineePawn(Actor))
            {
                Actor->bHidden = 1;
                Actor->ClearRenderData();
            }
            // The stand-in's actors carry no distance-culling value: the
            // record's switch only asks for new render data.
            if (Now && Now->NoDistanceCull)
                Actor->ClearRenderData();
            // Narrower than the hiding test above: player doubles are hidden too, but only NPC
            // pawns enter this list.
            if (AZkMatineeNPCPawn* Pawn = Cast<AZkMatineeNPCPawn>(Actor))
                MatineeNPCPawns.AddItem(Pawn);
        }
        LoadLevelLights(Level);
    }
    CheckWorldFastSkyBox();
    // Clear() has already emptied NowMapFileName, so MapName must not point into that buffer. A
    // null MapName leaves the stored name empty.
    if (MapName)
        appStrncpy(NowMapFileName, MapName, MAP_NAME_LEN);
    unguard;
}

const SceneAttrRecord* CI_ZkSceneMgr::GetSceneAttr(INT SceneNo) const
{
    // The range test must precede the cast to WORD, which would wrap: 65537 would become 1 and
    // return another scene's record.
    if (!m_SceneAttrTable || SceneNo < 0 || SceneNo > 0xFFFF)
        return nullptr;
    return m_SceneAttrTable->GetRecordByID(static_cast<WORD>(SceneNo));
}

const SceneAttrRecord* CI_ZkSceneMgr::GetNowSceneAttr()
{
    return ZkGame::SceneAttr();
}

const TCHAR* CI_ZkSceneMgr::NameOf(const SceneAttrRecord* Record)
{
    // The scene-name getters all write this one buffer, so a later call changes the text behind a
    // pointer returned earlier.
    NameBuffer[0] = 0;
    if (Record)
        appStrncpy(NameBuffer, *appBig5ToString(Record->Name, sizeof(Record->Name)), NAME_BUFFER_LEN);
    return NameBuffer;
}

const TCHAR* CI_ZkSceneMgr::GetSceneName(INT SceneNo)
{
    return NameOf(GetSceneAttr(SceneNo));
}

const TCHAR* CI_ZkSceneMgr::GetSceneName(INT SceneNo, INT Fallback)
{
    const SceneAttrRecord* Record = GetSceneAttr(SceneNo);
    // The fallback replaces a missing record, not an empty name. If both scenes are missing, the
    // result is an empty string.
    return NameOf(Record ? Record : GetSceneAttr(Fallback));
}

const TCHAR* CI_ZkSceneMgr::GetNowSceneName()
{
    return NameOf(GetNowSceneAttr());
}

bool CI_ZkSceneMgr::DoesSceneAttrExists(WORD SceneNo)
{
    guard(CI_ZkSceneMgr::DoesSceneAttrExists);
    return GetSceneAttr(SceneNo) != nullptr;
    unguard;
}

bool CI_ZkSceneMgr::HaveZkMapTexture(INT SceneNo)
{
    guard(CI_ZkSceneMgr::HaveZkMapTexture);
    return GetSceneAttr(SceneNo) != nullptr;
    unguard;
}

bool CI_ZkSceneMgr::GetMapFilename(INT SceneNo, TCHAR* Out)
{
    guard(CI_ZkSceneMgr::GetMapFilename);
    if (!Out)
        return false;
    Out[0] = 0;
    const SceneAttrRecord* Record = GetSceneAttr(SceneNo);
    if (!Record)
        return false;
    // The name is read within its field, terminated or not.
    const FString Name = appBig5ToString(Record->MapFile, sizeof(Record->MapFile));
    appStrncpy(Out, *Name, MAP_NAME_LEN);
    return true;
    unguard;
}

INT CI_ZkSceneMgr::GetOriginalPlaceSceneNo(INT SceneNo)
{
    guard(CI_ZkSceneMgr::GetOriginalPlaceSceneNo);
    // Scene 0 answers 0 without a lookup, the same answer as for an unknown scene.
    const SceneAttrRecord* Record = SceneNo ? GetSceneAttr(SceneNo) : nullptr;
    return Record ? Record->RealSceneNo : 0;
    unguard;
}

void CI_ZkSceneMgr::GetLoad_EventSceneNo(INT SceneNo, INT& RealSceneNo, INT& EventSceneNo)
{
    guard(CI_ZkSceneMgr::GetLoad_EventSceneNo);
    const SceneAttrRecord* Record = GetSceneAttr(SceneNo);
    // Both outputs keep the caller's values on this path, so set them beforehand. A current scene
    // record is required even though none of its fields are read.
    if (!Record || !GetNowSceneAttr())
        return;
    RealSceneNo = Record->RealSceneNo;
    // For a copy scene 7120 with RealSceneNo 300, both outputs are 300. For a scene 40 of another
    // kind with RealSceneNo 300, they are 300 and 40.
    EventSceneNo = Record->SceneKind == SCENE_KIND_COPY ? Record->RealSceneNo : SceneNo;
    unguard;
}

bool CI_ZkSceneMgr::HidePlayerScene()
{
    const SceneAttrRecord* Now = GetNowSceneAttr();
    return Now && Now->PlayerDisplay == 1;
}

bool CI_ZkSceneMgr::CheckCanInviteJoinGuildInScene()
{
    guard(CI_ZkSceneMgr::CheckCanInviteJoinGuildInScene);
    const SceneAttrRecord* Now = GetNowSceneAttr();
    // A missing current record is refused with the same message as a scene that forbids it.
    if (Now && !Now->NoGuildLeave)
        return true;
    ZkUi::HudMsg(FColor(255, 0, 255, 255), 5.f, appBig5ToString("此功能無法在此場景使用"));
    return false;
    unguard;
}

UMaterial* CI_ZkSceneMgr::GetZkMapTexture(INT SceneNo)
{
    guard(CI_ZkSceneMgr::GetZkMapTexture);
    const SceneAttrRecord* Record = GetSceneAttr(SceneNo);
    if (!Record)
        return nullptr;
    const FString Name = appBig5ToString(Record->MapTexture, sizeof(Record->MapTexture));
    // The first package that yields a material wins, so a name present in several is taken from
    // the earliest one listed.
    for (const TCHAR* Package : MapTexturePackages)
        if (UMaterial* Material = LoadMaterial(*(FString(Package) + TEXT(".") + Name)))
            return Material;
    return nullptr;
    unguard;
}

// Without a table the sizes are left as they were.
bool CI_ZkSceneMgr::GetZkMapTextureRealSize(INT SceneNo, INT& Width, INT& Height)
{
    return m_SceneAttrTable && RecordSizes(GetSceneAttr(SceneNo), &SceneAttrRecord::MapTextureWidth,
                                           &SceneAttrRecord::MapTextureHeight, Width, Height);
}

bool CI_ZkSceneMgr::GetZkMapWorldSize(INT SceneNo, INT& Width, INT& Height)
{
    return m_SceneAttrTable && RecordSizes(GetSceneAttr(SceneNo), &SceneAttrRecord::MapWorldWidth,
                                           &SceneAttrRecord::MapWorldHeight, Width, Height);
}

bool CI_ZkSceneMgr::GetZkMapTextureScale(INT SceneNo, FLOAT& ScaleX, FLOAT& ScaleY)
{
    // Without a table the scales keep the caller's values; with a table but no record they become
    // 0.
    if (!m_SceneAttrTable)
        return true;
    ScaleX = ScaleY = 0.f;
    const SceneAttrRecord* Record = GetSceneAttr(SceneNo);
    if (!Record)
        return true;
    // A texture side of 0 has no scale: that axis stays 0 and the record
    // still answers as found.
    if (Record->MapTextureWidth)
        ScaleX = static_cast<FLOAT>(Record->MapWorldWidth / Record->MapTextureWidth);
    // Both axes divide as integers before the cast: a world side of 5000 over a texture side of
    // 1024 gives 4.0.
    if (Record->MapTextureHeight)
        ScaleY = static_cast<FLOAT>(Record->MapWorldHeight / Record->MapTextureHeight);
    return false;
}

void CI_ZkSceneMgr::AddOrgTower(FZkDevice* Device)
{
    guard(CI_ZkSceneMgr::AddOrgTower);
    // The device record carries no tower flag yet: every device handed in
    // is taken as a tower.
    if (Device && OrgTowers.FindItemIndex(Device) == INDEX_NONE)
        OrgTowers.AddItem(Device);
    unguard;
}

void CI_ZkSceneMgr::DeleteOrgTower(FZkDevice* Device)
{
    guard(CI_ZkSceneMgr::DeleteOrgTower);
    const INT Index = OrgTowers.FindItemIndex(Device);
    // Removal closes the gap, so an index from GetOrgTowerIndex() is stale afterwards: removing
    // entry 1 moves entry 2 to 1. AddOrgTower() refuses duplicates, so one removal is enough.
    if (Index != INDEX_NONE)
        OrgTowers.Remove(Index);
    unguard;
}

INT CI_ZkSceneMgr::GetOrgTowerIndex(FZkDevice* Device)
{
    // Gives INDEX_NONE for a device that is not listed; test for it before indexing.
    return OrgTowers.FindItemIndex(Device);
}

void CI_ZkSceneMgr::SetSightRange(ZkViewRange Range)
{
    switch (Range)
    {
    case ZVR_Nearest:
        SightRangeCoeff = 0.5f;
        break;
    case ZVR_Near:
        SightRangeCoeff = 0.75f;
        break;
    case ZVR_Far:
        SightRangeCoeff = 1.5f;
        break;
    case ZVR_Farthest:
        SightRangeCoeff = 2.0f;
        break;
    // ZVR_Normal lands here, and so does an out-of-range setting, which resets the factor rather
    // than keeping the previous one.
    default:
        SightRangeCoeff = 1.f;
        break;
    }
}
