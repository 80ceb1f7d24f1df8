// The scene manager's world-map lists: the NPC map hints of "EventMark.dat",
// the transfer points of the event data's map jumps, and the lists the
// world-map page shows from both.
#include "world/CI_ZkSceneMgr.h"

#include <cstdio>

#include "GameEngine.h"
#include "events/FZkEventBlock.h"
#include "events/FZkEventMgr.h"
#include "game/login/FZkRoleLobby.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "items/FWTreasureMgr.h"
#include "world/CI_ZKGameMapDataManager.h"
#include "world/SceneMgrServices.h"

namespace
{
const char EventMarkPath[] = "..\\Data\\EventData\\EventMark.dat";

// The file's head: the index count, the index, and one skipped word.
long HintOffset(INT IndexCount, INT Hint)
{
    // The head takes 4 + 6 * IndexCount bytes (a 2-byte count, 6 bytes an index entry, a 2-byte
    // word) and a hint 23 bytes. Hint counts from 0 over the hints of all scenes: with 10 index
    // entries, hint 3 starts at 4 + 60 + 69 = 133.
    return 4L + 6L * IndexCount + 23L * Hint;
}

// The login reply's server flag lets kind 55 hints be listed.
bool HintServerFlag()
{
    // Without a lobby the flag counts as not set, so those hints stay out.
    return ZkGame::Lobby() && ZkGame::Lobby()->HintServerFlag;
}

FVector WorldPos(WORD X, WORD Y)
{
    CI_ZKGameMapDataManager* Map = ZkGame::Map();
    return Map ? Map->GetZKWorldPos(X, Y, nullptr, 0) : FVector(X, Y, 0);
}
} // namespace

// Must run before LoadMapNpcHints, which finds a scene's run of hints in this index and takes the
// entry count from it to locate the hint records. Without the file the index stays empty and no
// scene gets hints.
void CI_ZkSceneMgr::LoadMapNpcHintIndices()
{
    guard(CI_ZkSceneMgr::LoadMapNpcHintIndices);
    NpcMapHintIndices.Empty();
    FILE* File = appFopen(EventMarkPath, "rb");
    if (!File)
        return;
    WORD Count = 0;
    if (std::fread(&Count, sizeof(Count), 1, File) == 1)
    {
        // A file cut short keeps the entries it holds whole.
        for (WORD i = 0; i < Count; i++)
        {
            _ZK_NPCMapHintIndex Entry{};
            if (std::fread(&Entry, sizeof(Entry), 1, File) != 1)
                break;
            NpcMapHintIndices.AddItem(Entry);
        }
    }
    std::fclose(File);
    unguard;
}

// Replaces the hints of the previous scene. The list is emptied before the first return, so a
// scene without an entry, or a missing file, shows none rather than the old ones.
void CI_ZkSceneMgr::LoadMapNpcHints(INT SceneNo)
{
    guard(CI_ZkSceneMgr::LoadMapNpcHints);
    NpcMapHints.Empty();
    if (!NpcMapHintIndices.Num())
        return;
    FILE* File = appFopen(EventMarkPath, "rb");
    if (!File)
        return;
    // The instanced copies show the hints of the scene they copy.
    if (SceneNo >= FIRST_COPY_SCENE && SceneNo <= LAST_COPY_SCENE)
        if (const SceneAttrRecord* Record = GetSceneAttr(SceneNo))
            SceneNo = Record->RealSceneNo;
    // The first entry with hints wins. An entry whose Count is 0 is passed over, so a later one
    // for the same scene can still match.
    INT Found = INDEX_NONE;
    for (INT i = 0; i < NpcMapHintIndices.Num() && Found == INDEX_NONE; i++)
        if (NpcMapHintIndices(i).SceneNo == SceneNo && NpcMapHintIndices(i).Count)
            Found = i;
    if (Found != INDEX_NONE)
    {
        MatchedHintIndex = static_cast<SWORD>(Found);
        const _ZK_NPCMapHintIndex& Entry = NpcMapHintIndices(Found);
        if (std::fseek(File, HintOffset(NpcMapHintIndices.Num(), Entry.First), SEEK_SET) == 0)
            for (WORD k = 0; k < Entry.Count; k++)
            {
                // Only whole records become hints: a file cut short ends the list.
                _ZK_NPCMapHint Hint{};
                if (std::fread(&Hint.Data, sizeof(Hint.Data), 1, File) != 1)
                    break;
                NpcMapHints.AddItem(Hint);
            }
    }
    std::fclose(File);
    unguard;
}

// Without an event manager or its block the list is emptied, so that the previous scene's points
// do not linger.
void CI_ZkSceneMgr::LoadTransferPoints(INT SceneNo)
{
    guard(CI_ZkSceneMgr::LoadTransferPoints);
    if (FZkEventMgr* Events = ZkGame::Events(); Events && Events->EventBlock)
        LoadTransferPoints(SceneNo, *Events->EventBlock);
    else
        TransferPoints.Empty();
    unguard;
}

// Map entries and their jump blocks both count from 1. The loop goes on after a match, so several
// entries for one scene add up. SceneNo is compared as given: unlike LoadMapNpcHints, nothing here
// turns a copy's number into that of the scene it copies.
void CI_ZkSceneMgr::LoadTransferPoints(INT SceneNo, const FZkEventBlock& Blocks)
{
    guard(CI_ZkSceneMgr::LoadTransferPoints);
    TransferPoints.Empty();
    for (INT m = 1; m <= Blocks.GetMapCount(); m++)
    {
        const FZkBlockMapEntry& Map = Blocks.GetMapEntry(m);
        if (Map.MapNo != SceneNo)
            continue;
        for (INT r = 1; r <= Map.Count; r++)
        {
            const R_MapJumpClient& Jump = Map.Blocks[r];
            if ((Jump.Kind == 2 || Jump.Kind == 3 || Jump.Kind == 5) && ZkSceneRegionApplies(Jump.Region))
                AddTransferPoint(Jump);
        }
    }
    unguard;
}

// A jump without a text, or whose text is empty, still becomes a point, but with an empty name,
// and GetNPCByMode leaves it out of its lists.
void CI_ZkSceneMgr::AddTransferPoint(const R_MapJumpClient& Jump)
{
    FI_ZkTransferPoint& Point = TransferPoints(TransferPoints.AddZeroed());
    Point = FI_ZkTransferPoint{};
    // The corners run round the rectangle, so 0 and 2 lie opposite each other; GetNPCByMode takes
    // the centre from these two and relies on that order.
    Point.Corners[0] = WorldPos(Jump.X1, Jump.Y2);
    Point.Corners[1] = WorldPos(Jump.X1, Jump.Y1);
    Point.Corners[2] = WorldPos(Jump.X2, Jump.Y1);
    Point.Corners[3] = WorldPos(Jump.X2, Jump.Y2);
    Point.Kind = Jump.Kind;
    if (!Jump.TextID)
        return;
    const FString Text = ZkSceneEventText(Jump.TextID);
    if (Text.IsEmpty())
        return;
    appStrncpy(Point.Name, *Text, TRANSFER_NAME_CHARS + 1);
    // Measured from the stored copy, so a name that was cut gets the width of what is shown.
    Point.NameWidth = ZkSceneTextWidth(Point.Name);
}

// Decides whether a hint goes into the list, and on the way fills in its name and width, which is
// why Hint is not const. The tests on the record come first, so a name is looked up only for a
// hint that passes region, server flag and mode.
bool CI_ZkSceneMgr::ListHint(_ZK_NPCMapHint& Hint, BYTE Mode)
{
    const FZkNPCMapHintRecord& Data = Hint.Data;
    if (!ZkSceneRegionApplies(Data.Region))
        return false;
    if (Data.Kind == SERVER_FLAG_HINT_KIND && !HintServerFlag())
        return false;
    // Mode is either MAP_KIND_ALL or a hint kind itself: mode 7 lets only hints of kind 7 through.
    if (Data.ListMode == 2 || (Mode != MAP_KIND_ALL && Data.Kind != Mode))
        return false;
    // Each name is measured once; the width stays with the hint.
    if (!Hint.NameWidth)
    {
        FZkEventMgr* Events = ZkGame::Events();
        const FString Name = Events ? Events->GetNpcName(Data.NpcID, 0) : FString();
        // An empty name measures 0, and one of HINT_NAME_CHARS or more characters is not stored at
        // all. Either way the width stays 0: the hint is not listed, and the lookup is repeated at
        // the next listing.
        if (Name.Len() < HINT_NAME_CHARS)
        {
            appStrncpy(Hint.Name, *Name, HINT_NAME_CHARS + 1);
            Hint.NameWidth = ZkSceneTextWidth(Hint.Name);
        }
    }
    return Hint.NameWidth && !Data.bUnlisted && Hint.Name[0];
}

// Fills five parallel arrays: the same position in each describes one entry. With no hints loaded
// it returns before touching them, so they keep what the caller passed in, and transfer points are
// not listed either.
void CI_ZkSceneMgr::GetNPCByMode(BYTE Mode, TArray<FString>& Names, TArray<FVector>& Positions,
                                 TArray<INT>& NpcIDs, TArray<BYTE>& Kinds, TArray<INT>& Indices)
{
    guard(CI_ZkSceneMgr::GetNPCByMode);
    if (!NpcMapHints.Num())
        return;
    Names.Empty();
    Positions.Empty();
    NpcIDs.Empty();
    Kinds.Empty();
    Indices.Empty();
    // Entries are added only through here, which keeps the five arrays the same length.
    auto Append = [&](const FString& Name, const FVector& Position, INT NpcID, BYTE Kind, INT Index)
    {
        Names.AddItem(Name);
        Positions.AddItem(Position);
        NpcIDs.AddItem(NpcID);
        Kinds.AddItem(Kind);
        Indices.AddItem(Index);
    };
    if (Mode == MAP_KIND_ALL || Mode == MAP_KIND_TRANSFERS)
    {
        const TArray<FI_ZkTransferPoint> Points = TransferPoints;
        FWTreasureMgr* Treasure = ZkGame::Treasure();
        for (const FI_ZkTransferPoint& Point : Points)
        {
            if (!Point.Name[0])
                continue;
            FString Name = Point.Name;
            // Without a treasure manager the stored name is listed unparsed.
            if (Treasure)
            {
                TCHAR Parsed[FWTreasureMgr::PRASE_OUT_LEN];
                Treasure->f_PraseString(("%y" + appStringToBig5(Point.Name)).c_str(), Parsed, false, false);
                Name = Parsed;
            }
            const FVector& A = Point.Corners[0];
            const FVector& C = Point.Corners[2];
            // The centre of the rectangle, at the height of corner 0: corners (100, 300) and (200,
            // 100) give (150, 200). The two -1 values mark an entry with neither an NPC nor a
            // place in NpcMapHints.
            Append(Name, FVector((A.X + C.X) * 0.5f, (A.Y + C.Y) * 0.5f, A.Z), -1, TRANSFER_KIND, -1);
        }
        if (Mode == MAP_KIND_TRANSFERS)
            return;
    }
    // The index handed out is the place in NpcMapHints, good until LoadMapNpcHints runs again.
    // Hint positions are the record's own X and Y, while those of transfer points went through
    // WorldPos.
    for (INT i = 0; i < NpcMapHints.Num(); i++)
    {
        _ZK_NPCMapHint& Hint = NpcMapHints(i);
        if (ListHint(Hint, Mode))
            Append(Hint.Name, FVector(Hint.Data.X, Hint.Data.Y, 0), Hint.Data.NpcID, Hint.Data.Kind, i);
    }
    unguard;
}
