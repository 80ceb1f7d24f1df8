// The map data manager's dynamic obstacles: IDs handed out cyclically from
// 1 to 255, groups under a head, the check against the static obstacles,
// picking, drawing and the scene file (".dyo").
#include "world/editor/CI_ZKMapDataManager.h"

#include <cstdio>

#include "Client.h"
#include "Controller.h"
#include "InfoActors.h"
#include "SceneNode.h"
#include "world/CI_ZKGameMapDataManager.h"
#include "world/editor/CI_ZKMapData.h"
#include "world/editor/MapEditingRay.h"

namespace
{
// IDs are single bytes and 0 is not handed out, which leaves 255.
constexpr int MaxDynamicObstacles = 255;
constexpr DWORD ShowDynamicObstacles = 0x20;
} // namespace

int CI_ZKMapDataManager::FirstSceneNo() const
{
    const ATerrainInfo* Terrain = GetTerrainInfoCount() ? TerrainInfos[0] : nullptr;
    return Terrain ? Terrain->SceneNo : 0;
}

// The obstacle table counts cells, so its stride is one less than the vertex columns. Without a
// height grid the stride becomes -1 and CheckObstacle answers false.
bool CI_ZKMapDataManager::CoversStaticObstacle(const CI_ZKDynamicObstacle* Obstacle) const
{
    int Columns = 0, Rows = 0;
    if (HeightMap)
        HeightMap->GetQuad(Columns, Rows);
    return Obstacle->CheckObstacle(ObstacleTable.data(), Columns - 1, static_cast<int>(ObstacleTable.size()));
}

// Cursor holds the last ID handed out and receives the new one. The search goes on from there, so
// a freed ID is not taken again until the count has come round.
bool CI_ZKMapDataManager::FindEmptyDynObsID(BYTE& Cursor)
{
    if (static_cast<int>(DynamicObstacles.size()) >= MaxDynamicObstacles)
        return false;
    for (int Tries = 0; Tries < 256; Tries++)
    {
        // The byte wraps from 255 to 0, and 0 is passed over: from 254, with 255 in use, the next
        // candidate is 1. 256 tries look at each byte value once.
        Cursor++;
        if (Cursor != 0 && !GetDynamicObstacle(Cursor))
            return true;
    }
    return false;
}

// The manager owns the obstacle; the returned pointer is only for use and goes stale when the
// obstacle is deleted. Null means that no ID was free or that the geometry could not be built, and
// in the second case LastDynObsID has moved on all the same.
CI_ZKDynamicObstacle* CI_ZKMapDataManager::AddDynamicObstacle(const FVector& A, const FVector& B)
{
    guard(CI_ZKMapDataManager::AddDynamicObstacle);
    if (!FindEmptyDynObsID(LastDynObsID))
    {
        appDebugMessagef(TEXT("動態障礙點超過255個，請刪除部份動態障礙點"));
        return nullptr;
    }
    CI_ZKDynamicObstacle* Obstacle = new CI_ZKDynamicObstacle;
    if (!Obstacle->Initialize(HeightMap, LastDynObsID, A, B))
    {
        delete Obstacle;
        return nullptr;
    }
    DynamicObstacles.push_back(Obstacle);
    // Lying over static obstacles only brings a message. The new obstacle stays in the list.
    if (CoversStaticObstacle(Obstacle))
        appDebugMessagef(TEXT("場景%d的動態障礙區塊ID=%d上有原始障礙點，請重設"), FirstSceneNo(),
                         Obstacle->GetID());
    bModified = true;
    return Obstacle;
    unguard;
}

CI_ZKDynamicObstacle* CI_ZKMapDataManager::GetDynamicObstacle(const int& ID)
{
    for (int i = 0; i < static_cast<int>(DynamicObstacles.size()); i++)
        if (DynamicObstacles[i]->GetID() == ID)
            return DynamicObstacles[i];
    return nullptr;
}

void CI_ZKMapDataManager::DeleteDynamicObstacle(const int& ID)
{
    for (int i = 0; i < static_cast<int>(DynamicObstacles.size()); i++)
        if (DynamicObstacles[i]->GetID() == ID)
        {
            delete DynamicObstacles[i];
            DynamicObstacles.erase(DynamicObstacles.begin() + i);
            bModified = true;
            return;
        }
}

// A head carries its own ID as its group, so it is cleared along with its members.
void CI_ZKMapDataManager::UngroupMembersOf(BYTE HeadID)
{
    for (int i = 0; i < static_cast<int>(DynamicObstacles.size()); i++)
        if (DynamicObstacles[i]->GetGroupID() == HeadID)
            DynamicObstacles[i]->ClearGroupID();
}

void CI_ZKMapDataManager::DeleteSelectedDynamicObstacle()
{
    guard(CI_ZKMapDataManager::DeleteSelectedDynamicObstacle);
    // One walk; the obstacle that moves into a deleted one's place is looked
    // at too, so one call deletes every selected obstacle.
    for (int i = 0; i < static_cast<int>(DynamicObstacles.size());)
    {
        CI_ZKDynamicObstacle* Obstacle = DynamicObstacles[i];
        if (!Obstacle->GetSelected())
        {
            i++;
            continue;
        }
        // An obstacle whose group is its own ID is the head. An ungrouped one has group 0, which
        // is not an ID handed out by FindEmptyDynObsID.
        if (Obstacle->GetGroupID() == Obstacle->GetID())
        {
            // On a no the head stays, still selected, and the walk has to step past it or it would
            // ask again forever.
            if (!appMsgf(AMT_YesNo, TEXT("此動態障礙區塊是群組的頭，確定要刪除?")))
            {
                i++;
                continue;
            }
            // Has to come before the delete, which ends the life of the ID read here. Members left
            // with the group would refer to a head that is gone.
            UngroupMembersOf(Obstacle->GetID());
        }
        delete Obstacle;
        DynamicObstacles.erase(DynamicObstacles.begin() + i);
        bModified = true;
    }
    unguard;
}

void CI_ZKMapDataManager::SelectNoneDynamicObstacles()
{
    for (int i = 0; i < static_cast<int>(DynamicObstacles.size()); i++)
        DynamicObstacles[i]->SetSelected(false);
}

// The first selected obstacle in list order, even if several are selected; null if none is.
CI_ZKDynamicObstacle* CI_ZKMapDataManager::GetSelectedDynamicObstacles()
{
    for (int i = 0; i < static_cast<int>(DynamicObstacles.size()); i++)
        if (DynamicObstacles[i]->GetSelected())
            return DynamicObstacles[i];
    return nullptr;
}

// Sends a ray through the mouse position and keeps the obstacle whose hit lies nearest to the eye,
// measured in X and Y only.
CI_ZKDynamicObstacle* CI_ZKMapDataManager::LineCheckDynamicObstacles(UViewport* Viewport, int MouseX,
                                                                     int MouseY)
{
    guard(CI_ZKMapDataManager::LineCheckDynamicObstacles);
    FVector Start, End;
    if (!MakeMapEditRay(Viewport, static_cast<FLOAT>(MouseX), static_cast<FLOAT>(MouseY), Start, End))
        return nullptr;
    const FVector Eye = Viewport->Actor->Location;
    CI_ZKDynamicObstacle* Nearest = nullptr;
    FLOAT Best = 0.f;
    for (int i = 0; i < static_cast<int>(DynamicObstacles.size()); i++)
    {
        FCheckResult Hit;
        if (!DynamicObstacles[i]->LineCheckFrom(Eye, Hit, End, Start))
            continue;
        const FLOAT Dist = (Hit.Location - Eye).Size2D();
        // The first hit is taken without a comparison, as Best holds no distance yet. On equal
        // distances the earlier obstacle stays.
        if (!Nearest || Dist < Best)
            Nearest = DynamicObstacles[i], Best = Dist;
    }
    return Nearest;
    unguard;
}

// Puts Obstacle into the group led by HeadID. An unknown head or a null obstacle changes nothing.
void CI_ZKMapDataManager::SetDynamicObstacleGroupID(CI_ZKDynamicObstacle* Obstacle, BYTE HeadID)
{
    guard(CI_ZKMapDataManager::SetDynamicObstacleGroupID);
    CI_ZKDynamicObstacle* Head = GetDynamicObstacle(HeadID);
    if (!Obstacle || !Head)
        return;
    // Groups have one level: a head must be ungrouped or already lead its own group. Obstacle 7
    // with group 3 is a member there and is refused as a head.
    if (Head->GetGroupID() != 0 && Head->GetGroupID() != Head->GetID())
    {
        appDebugMessagef(TEXT("ID=%d的動態障礙點已加入別的群組"), Head->GetID());
        return;
    }
    Obstacle->SetGroupID(HeadID);
    // Joining also makes the head a member of its own group, which is how the other methods
    // recognise it.
    if (Obstacle != Head)
        Head->SetGroupID(HeadID);
    bModified = true;
    unguard;
}

// For a member only its own group is cleared. For a head the whole group is dissolved after a
// question, and a no leaves all as it was.
void CI_ZKMapDataManager::ClearDynamicObstacleGroupID(CI_ZKDynamicObstacle* Obstacle)
{
    guard(CI_ZKMapDataManager::ClearDynamicObstacleGroupID);
    if (!Obstacle)
        return;
    if (Obstacle->GetGroupID() == Obstacle->GetID())
    {
        if (!appMsgf(AMT_YesNo, TEXT("此動態障礙區塊是群組的頭，將會全部清除。")))
            return;
        UngroupMembersOf(Obstacle->GetID());
    }
    else
        Obstacle->ClearGroupID();
    bModified = true;
    unguard;
}

// Only reports: it shows a message for each obstacle that lies on a static one and changes
// nothing.
void CI_ZKMapDataManager::CheckDynamicObstacles()
{
    guard(CI_ZKMapDataManager::CheckDynamicObstacles);
    GWarn->BeginSlowTask(TEXT("檢查動態障礙區塊"), 1);
    const int Scene = FirstSceneNo();
    for (int i = 0; i < static_cast<int>(DynamicObstacles.size()); i++)
    {
        const CI_ZKDynamicObstacle* Obstacle = DynamicObstacles[i];
        GWarn->StatusUpdatef(i + 1, static_cast<int>(DynamicObstacles.size()),
                             TEXT("檢查場景%d的動態障礙區塊ID = %d"), Scene, Obstacle->GetID());
        if (CoversStaticObstacle(Obstacle))
            appDebugMessagef(TEXT("場景%d的動態障礙區塊ID=%d上有原始障礙點，請重設"), Scene,
                             Obstacle->GetID());
    }
    GWarn->EndSlowTask();
    unguard;
}

void CI_ZKMapDataManager::RenderDynamicObstacle(FSceneNode* Node, FVisibilityInterface* Visibility)
{
    guard(CI_ZKMapDataManager::RenderDynamicObstacle);
    if (!Node || !Node->Viewport || !(Node->Viewport->MapShowFlags & ShowDynamicObstacles))
        return;
    for (int i = 0; i < static_cast<int>(DynamicObstacles.size()); i++)
        DynamicObstacles[i]->Render(Node, Visibility);
    unguard;
}

// Frees the obstacles but leaves LastDynObsID and bModified to the caller.
void CI_ZKMapDataManager::EmptyDynamicObstacles()
{
    for (int i = 0; i < static_cast<int>(DynamicObstacles.size()); i++)
        delete DynamicObstacles[i];
    DynamicObstacles.clear();
}

// The file holds the ID cursor as one byte, the number of records as four, and then the records in
// list order. LoadDynamicObstacles depends on this order.
bool CI_ZKMapDataManager::SaveDynamicObstacles(const char* Path) const
{
    guard(CI_ZKMapDataManager::SaveDynamicObstacles);
    FILE* File = Path ? std::fopen(Path, "wb") : nullptr;
    if (!File)
        return false;
    const DWORD Count = static_cast<DWORD>(static_cast<int>(DynamicObstacles.size()));
    std::fwrite(&LastDynObsID, 1, 1, File);
    std::fwrite(&Count, sizeof(Count), 1, File);
    for (int i = 0; i < static_cast<int>(DynamicObstacles.size()); i++)
        DynamicObstacles[i]->SaveToFILE(File);
    // The single writes are not checked, so the stream's error state is asked once after all of
    // them.
    const bool bWritten = !std::ferror(File);
    // Closing may still fail while it flushes buffered data, so its result counts too. It stands
    // first so that the file is closed even after a failed write.
    return std::fclose(File) == 0 && bWritten;
    unguard;
}

bool CI_ZKMapDataManager::LoadDynamicObstacles(const char* Path)
{
    guard(CI_ZKMapDataManager::LoadDynamicObstacles);
    FILE* File = Path ? std::fopen(Path, "rb") : nullptr;
    if (!File)
        return false;
    // The present obstacles go only once the file is open, so a path that cannot be opened leaves
    // them in place.
    EmptyDynamicObstacles();
    BYTE Cursor = 1;
    DWORD Count = 0;
    // Restoring the cursor lets the numbering go on where it stood when the file was saved. A file
    // without even this byte leaves the cursor alone.
    if (std::fread(&Cursor, 1, 1, File) == 1)
        LastDynObsID = Cursor;
    if (std::fread(&Count, sizeof(Count), 1, File) != 1)
        Count = 0;
    // The records are read one by one: a count beyond the file ends at its
    // end, and a record that does not build is dropped.
    for (DWORD i = 0; i < Count && !std::feof(File); i++)
    {
        CI_ZKDynamicObstacle* Obstacle = new CI_ZKDynamicObstacle;
        if (Obstacle->LoadFromFILE(File, HeightMap))
            DynamicObstacles.push_back(Obstacle);
        else
        {
            delete Obstacle;
            // The list no longer matches the file, so the map counts as changed.
            bModified = true;
        }
    }
    std::fclose(File);
    return true;
    unguard;
}
