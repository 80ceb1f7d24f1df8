// The event data's NPCs: the layouts the server places NPCs by, the single,
// crowd, roaming and device records they point to, and which layouts each
// scene has. The getters answer what the NPC, the plates and the camera ask
// of a layout (its name, type, mode, sizes, speech).
#pragma once

#include "Core.h"

#include "events/EventNpcRecords.h"

class FZkEventStr;

#pragma pack(push, 1)
// A scene's run of layouts, as "ZEV_K9.dat" stores it.
struct FZkNpcSceneRange
{
    DWORD SceneNo;
    WORD First; // the scene's first layout index
    WORD Count; // the number of its layout indices
};
#pragma pack(pop)
static_assert(sizeof(FZkNpcSceneRange) == 8);

class ENGINE_API FZkEventNPC
{
public:
    // Loads the six files of "..\Data\EventData\".
    FZkEventNPC();
    ~FZkEventNPC() = default;
    FZkEventNPC(const FZkEventNPC&) = delete;
    FZkEventNPC& operator=(const FZkEventNPC&) = delete;

    // The getters take a layout index (1 to the layout count) and, for a
    // crowd, its member (1 to 5, 0 counts as 1).
    FString GetNpcName(INT LayoutIndex, BYTE Member) const;
    FString GetNpcTitleName(INT LayoutIndex, BYTE Member) const;
    INT GetOriginNPC(INT LayoutIndex, BYTE Member) const;
    BYTE GetNPCMode(INT LayoutIndex, BYTE Member) const;
    bool CanBeAttack(INT LayoutIndex, BYTE Member) const;
    WORD GetNpcCollisionRadius(INT LayoutIndex, BYTE Member) const;
    BYTE GetNpcCollisionHeight(INT LayoutIndex, BYTE Member) const;
    WORD GetNpcModelScale(INT LayoutIndex, BYTE Member) const;
    BYTE GetTalkMode(INT LayoutIndex) const;
    DWORD GetCmnTalkNo(INT LayoutIndex) const;
    DWORD GetCmbtTalkNo(INT LayoutIndex) const;
    BYTE GetDynBlockIDByLayoutIndex(INT LayoutIndex) const;
    // False for the NPC modes that refuse the close-up camera.
    bool CanBeNearLook(INT LayoutIndex, INT Member) const;
    // The first layout carrying that event, or -1.
    INT GetLayoutIndexByEventID(DWORD EventID) const;
    // The layout record, or null outside 1 to the layout count.
    const R_NPCLayoutClient* GetLayoutNPCByIndex(INT LayoutIndex) const;
    INT GetLayoutCount() const { return LayoutCount; }

    // The first run of the scene gives First and Count; false when the
    // table is empty or has no such scene (First and Count unchanged).
    bool GetNPCIndexRangeBySceneID(const WORD& SceneID, WORD& First, WORD& Count) const;

    // Loads the six files again; true when all of them were read.
    bool Read_NPC_File();

    // The tables, 1-based (element 0 is never filled).
    TArray<R_NPCSingle> Singles;
    TArray<R_NPCCrowd> Crowds;
    TArray<R_NPCLayoutClient> Layouts;
    TArray<R_NPCRoam> Roams;
    TArray<R_NPCDevice> Devices;
    WORD SingleCount{};
    WORD CrowdCount{};
    WORD LayoutCount{};
    WORD RoamCount{};
    WORD DeviceCount{};
    // The per-scene table, 0-based.
    TArray<FZkNpcSceneRange> SceneRanges;
    // The texts of the name and title IDs (the event manager's).
    const FZkEventStr* EventStr{};

private:
    // The layout record; outside the table null, with RangeError (when
    // given) written to the null device.
    const R_NPCLayoutClient* FindLayout(INT LayoutIndex, const TCHAR* RangeError) const;
    const R_NPCSingle* Single(INT RecordNo) const;
    const R_NPCCrowdMember* CrowdMember(const R_NPCLayoutClient& Layout, BYTE Member) const;
    const R_NPCRoam* Roam(INT RecordNo) const;
    const R_NPCDevice* Device(INT RecordNo) const;
    // The text of a name ID, or the NPC table's name of the NPC number.
    FString NameOf(WORD NameID, WORD NpcNo) const;
};
