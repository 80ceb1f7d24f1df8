/*
 * Answers questions about a placed NPC: its name, title, type number, mode, size, talks and
 * whether it can be attacked. A layout index picks a layout, whose Kind chooses one of four record
 * tables and whose RecordNo picks the record there; in a crowd the member number then picks a
 * slot, which may lead on to a single record. The small lookup helpers check the ranges and answer
 * null, which the queries turn into an empty string, 0 or false. Names also need the string store,
 * which the owner sets after construction, or else the NPC manager's type names.
 */
#include "events/FZkEventNPC.h"

#include "events/FZkEventStr.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "roles/managers/FZkNpcMgr.h"

namespace
{
// The longest title a plate shows, in characters.
const INT MaxTitleChars = 14;

// One test for single, crowd and roaming records, so that the three kinds agree on which attack
// kinds count.
bool Attackable(BYTE AttackKind)
{
    return AttackKind == 3 || AttackKind == 4;
}
} // namespace

FZkEventNPC::FZkEventNPC()
{
    // The event manager sets EventStr only after this constructor has returned, so the loading
    // cannot rely on event strings.
    Read_NPC_File();
}

// RangeError is the caller's name for the log line; null makes a failed lookup silent.
const R_NPCLayoutClient* FZkEventNPC::FindLayout(INT LayoutIndex, const TCHAR* RangeError) const
{
    // Indices count from 1. Both upper limits are needed: LayoutCount is the stated number, Num()
    // what the array really holds. With a count of 10 but only 6 elements, index 5 is the last one
    // answered.
    if (LayoutIndex < 1 || LayoutIndex > LayoutCount || LayoutIndex >= Layouts.Num())
    {
        if (RangeError)
            GNull->Logf(TEXT("Quorvel: LayoutIdx range check error in %s..."), RangeError);
        return nullptr;
    }
    return &Layouts(LayoutIndex);
}

// Record 0 gives null like any number out of range, so a caller can pass a RecordNo unchecked and
// test only the pointer, which points into the table itself.
const R_NPCSingle* FZkEventNPC::Single(INT RecordNo) const
{
    return RecordNo >= 1 && RecordNo <= SingleCount && RecordNo < Singles.Num() ? &Singles(RecordNo)
                                                                                : nullptr;
}

const R_NPCCrowdMember* FZkEventNPC::CrowdMember(const R_NPCLayoutClient& Layout, BYTE Member) const
{
    const INT No = Layout.RecordNo;
    if (No < 1 || No > CrowdCount || No >= Crowds.Num())
        return nullptr;
    // Members count from 1, and 0 stands for the first as well: 0 and 1 give slot 0, 5 gives slot
    // 4, and 6 or more gives null.
    const INT Slot = Member == 0 ? 0 : Member - 1;
    return Slot < 5 ? &Crowds(No).Members[Slot] : nullptr;
}

const R_NPCRoam* FZkEventNPC::Roam(INT RecordNo) const
{
    return RecordNo >= 1 && RecordNo <= RoamCount && RecordNo < Roams.Num() ? &Roams(RecordNo) : nullptr;
}

const R_NPCDevice* FZkEventNPC::Device(INT RecordNo) const
{
    return RecordNo >= 1 && RecordNo <= DeviceCount && RecordNo < Devices.Num() ? &Devices(RecordNo)
                                                                                : nullptr;
}

FString FZkEventNPC::NameOf(WORD NameID, WORD NpcNo) const
{
    // A name ID of 0 means the record has no name of its own. Any other ID decides the answer,
    // even if its text is empty; the type name is used only for 0 or without a string store.
    if (NameID && EventStr)
        return EventStr->GetEventString(NameID);
    FZkNpcMgr* Npcs = ZkGame::Npcs();
    return Npcs ? Npcs->GetNpcTypeName(NpcNo) : FString();
}

FString FZkEventNPC::GetNpcName(INT LayoutIndex, BYTE Member) const
{
    guard(FZkEventNPC::GetNpcName);
    // Tested before the lookup because the index is then no layout index, and looking it up would
    // log a false range error.
    if (Member == NO_LAYOUT_MEMBER)
        return FString();
    const R_NPCLayoutClient* L = FindLayout(LayoutIndex, TEXT("GetNpcName"));
    if (!L)
        return FString();
    switch (L->Kind)
    {
    case LAYOUT_Single:
        if (const R_NPCSingle* S = Single(L->RecordNo))
            return NameOf(S->NameID, S->NpcNo);
        break;
    case LAYOUT_Crowd:
        if (const R_NPCCrowdMember* C = CrowdMember(*L, Member))
        {
            // A member linked to a single record takes that record's name and type. Without a
            // link, or when the link leads nowhere, the member's own type number gives the name.
            if (const R_NPCSingle* S = C->SingleNo ? Single(C->SingleNo) : nullptr)
                return NameOf(S->NameID, S->NpcNo);
            return NameOf(0, C->NpcNo);
        }
        break;
    case LAYOUT_Roam:
        if (const R_NPCRoam* R = Roam(L->RecordNo))
            return NameOf(R->NameID, R->NpcNo);
        break;
    case LAYOUT_Device:
        if (const R_NPCDevice* D = Device(L->RecordNo))
            return NameOf(D->NameID, D->NpcNo);
        break;
    default:
        GNull->Logf(TEXT("Quorvel: Not find this NPC..."));
    }
    // Reached for an unknown kind and for a known kind whose record is missing; only the unknown
    // kind is logged.
    return FString();
    unguard;
}

FString FZkEventNPC::GetNpcTitleName(INT LayoutIndex, BYTE Member) const
{
    if (Member == NO_LAYOUT_MEMBER || !EventStr)
        return FString();
    const R_NPCLayoutClient* L = FindLayout(LayoutIndex, nullptr);
    // Titles exist only in single records, so the other kinds end with an empty title.
    const R_NPCSingle* S = L && L->Kind == LAYOUT_Single ? Single(L->RecordNo) : nullptr;
    if (!S || !S->TitleID)
        return FString();
    FString Title = EventStr->GetEventString(S->TitleID);
    // A title that is too long is dropped whole, not cut: 14 characters are shown, 15 give an
    // empty string.
    return Title.Len() <= MaxTitleChars ? Title : FString();
}

INT FZkEventNPC::GetOriginNPC(INT LayoutIndex, BYTE Member) const
{
    // With this member value the index already is the NPC's type number, so it goes back
    // unchanged.
    if (Member == NO_LAYOUT_MEMBER)
        return LayoutIndex;
    const R_NPCLayoutClient* L = FindLayout(LayoutIndex, TEXT("GetOriginNPC"));
    if (!L)
        return 0;
    switch (L->Kind)
    {
    case LAYOUT_Single:
        if (const R_NPCSingle* S = Single(L->RecordNo))
            return S->NpcNo;
        break;
    case LAYOUT_Crowd:
        if (const R_NPCCrowdMember* C = CrowdMember(*L, Member))
        {
            // The same choice between linked record and member as in GetNpcName, which keeps a
            // member's name and type number in step.
            const R_NPCSingle* S = C->SingleNo ? Single(C->SingleNo) : nullptr;
            return S ? S->NpcNo : C->NpcNo;
        }
        break;
    case LAYOUT_Roam:
        if (const R_NPCRoam* R = Roam(L->RecordNo))
            return R->NpcNo;
        break;
    case LAYOUT_Device:
        if (const R_NPCDevice* D = Device(L->RecordNo))
            return D->NpcNo;
        break;
    default:
        GNull->Logf(TEXT("Quorvel: Not find this NPC..."));
    }
    return 0;
}

BYTE FZkEventNPC::GetNPCMode(INT LayoutIndex, BYTE Member) const
{
    const R_NPCLayoutClient* L = FindLayout(LayoutIndex, TEXT("GetNPCMode"));
    if (!L)
        return 0;
    switch (L->Kind)
    {
    case LAYOUT_Single:
        if (const R_NPCSingle* S = Single(L->RecordNo))
            return S->NpcMode;
        break;
    case LAYOUT_Crowd:
        // The mode is the member's own even when it is linked to a single record, unlike its name
        // and type number.
        if (const R_NPCCrowdMember* C = CrowdMember(*L, Member))
            return C->NpcMode;
        break;
    case LAYOUT_Roam:
        if (const R_NPCRoam* R = Roam(L->RecordNo))
            return R->NpcMode;
        break;
    case LAYOUT_Device:
        if (const R_NPCDevice* D = Device(L->RecordNo))
            return D->NpcMode;
        break;
    default:
        GNull->Logf(TEXT("Quorvel: Not find this NPC..."));
    }
    return 0;
}

bool FZkEventNPC::CanBeAttack(INT LayoutIndex, BYTE Member) const
{
    const R_NPCLayoutClient* L = FindLayout(LayoutIndex, nullptr);
    if (!L)
        return false;
    switch (L->Kind)
    {
    case LAYOUT_Single:
    {
        const R_NPCSingle* S = Single(L->RecordNo);
        return S && Attackable(S->AttackKind);
    }
    case LAYOUT_Crowd:
    {
        const R_NPCCrowdMember* C = CrowdMember(*L, Member);
        if (!C)
            return false;
        // Either record is enough: a member of attack kind 0 linked to a single record of kind 3
        // can be attacked.
        if (Attackable(C->AttackKind))
            return true;
        const R_NPCSingle* S = C->SingleNo ? Single(C->SingleNo) : nullptr;
        return S && Attackable(S->AttackKind);
    }
    case LAYOUT_Roam:
    {
        const R_NPCRoam* R = Roam(L->RecordNo);
        return R && Attackable(R->AttackKind);
    }
    case LAYOUT_Device:
        return false;
    default:
        GNull->Logf(TEXT("Quorvel: Not find this regiment..."));
        return false;
    }
}

WORD FZkEventNPC::GetNpcCollisionRadius(INT LayoutIndex, BYTE Member) const
{
    const R_NPCLayoutClient* L = Member == NO_LAYOUT_MEMBER ? nullptr : FindLayout(LayoutIndex, nullptr);
    if (!L)
        return 0;
    if (L->Kind == LAYOUT_Single)
        if (const R_NPCSingle* S = Single(L->RecordNo))
            return S->CollisionRadius;
    if (L->Kind == LAYOUT_Roam)
        if (const R_NPCRoam* R = Roam(L->RecordNo))
            return R->CollisionRadius;
    if (L->Kind == LAYOUT_Device)
        if (const R_NPCDevice* D = Device(L->RecordNo))
            return D->CollisionRadius;
    // Crowds end here, as do layouts whose record is missing, so 0 means that no radius is known.
    return 0;
}

BYTE FZkEventNPC::GetNpcCollisionHeight(INT LayoutIndex, BYTE Member) const
{
    const R_NPCLayoutClient* L = Member == NO_LAYOUT_MEMBER ? nullptr : FindLayout(LayoutIndex, nullptr);
    if (!L)
        return 0;
    if (L->Kind == LAYOUT_Single)
        if (const R_NPCSingle* S = Single(L->RecordNo))
            return S->CollisionHeight;
    if (L->Kind == LAYOUT_Roam)
        if (const R_NPCRoam* R = Roam(L->RecordNo))
            return R->CollisionHeight;
    if (L->Kind == LAYOUT_Device)
        if (const R_NPCDevice* D = Device(L->RecordNo))
            return D->CollisionHeight;
    return 0;
}

// Only single and roaming records are asked for a scale; crowds and devices give 0.
WORD FZkEventNPC::GetNpcModelScale(INT LayoutIndex, BYTE Member) const
{
    const R_NPCLayoutClient* L = Member == NO_LAYOUT_MEMBER ? nullptr : FindLayout(LayoutIndex, nullptr);
    if (!L)
        return 0;
    if (L->Kind == LAYOUT_Single)
        if (const R_NPCSingle* S = Single(L->RecordNo))
            return S->ModelScale;
    if (L->Kind == LAYOUT_Roam)
        if (const R_NPCRoam* R = Roam(L->RecordNo))
            return R->ModelScale;
    return 0;
}

BYTE FZkEventNPC::GetTalkMode(INT LayoutIndex) const
{
    // The manager's GetAutoTalk calls this and the two talk number queries in a row, so one bad
    // index logs three lines, each with its own name.
    const R_NPCLayoutClient* L = FindLayout(LayoutIndex, TEXT("GetTalkMode"));
    const R_NPCSingle* S = L && L->Kind == LAYOUT_Single ? Single(L->RecordNo) : nullptr;
    return S ? S->TalkMode : 0;
}

DWORD FZkEventNPC::GetCmnTalkNo(INT LayoutIndex) const
{
    const R_NPCLayoutClient* L = FindLayout(LayoutIndex, TEXT("GetCmnTalkNo"));
    const R_NPCSingle* S = L && L->Kind == LAYOUT_Single ? Single(L->RecordNo) : nullptr;
    return S ? S->CmnTalkNo : 0;
}

DWORD FZkEventNPC::GetCmbtTalkNo(INT LayoutIndex) const
{
    const R_NPCLayoutClient* L = FindLayout(LayoutIndex, TEXT("GetCmbtTalkNo"));
    const R_NPCSingle* S = L && L->Kind == LAYOUT_Single ? Single(L->RecordNo) : nullptr;
    return S ? S->CmbtTalkNo : 0;
}

BYTE FZkEventNPC::GetDynBlockIDByLayoutIndex(INT LayoutIndex) const
{
    if (LayoutIndex < 1 || LayoutIndex > LayoutCount || LayoutIndex >= Layouts.Num())
    {
        GNull->Logf(TEXT("Quorvel: LayoutIndex range check error in GetDynBlockIDByLayoutIndex..."));
        return 0;
    }
    const R_NPCLayoutClient& L = Layouts(LayoutIndex);
    // Only a device can have a block ID; 0 stands for every other case.
    const R_NPCDevice* D = L.Kind == LAYOUT_Device ? Device(L.RecordNo) : nullptr;
    return D ? D->DynBlockID : 0;
}

bool FZkEventNPC::CanBeNearLook(INT LayoutIndex, INT Member) const
{
    const BYTE Mode = GetNPCMode(LayoutIndex, static_cast<BYTE>(Member));
    // A list of exclusions: a layout that is not found has mode 0 and therefore passes.
    return Mode != 14 && Mode != 15 && Mode != 29 && Mode != 38;
}

INT FZkEventNPC::GetLayoutIndexByEventID(DWORD EventID) const
{
    // A linear search in which the lowest index wins when layouts share an event ID. An ID of 0 is
    // not special and finds the first layout that has 0.
    for (INT i = 1; i <= LayoutCount && i < Layouts.Num(); i++)
        if (Layouts(i).EventID == EventID)
            return i;
    // Not 0 as in the other number queries, so callers have to test for a negative index.
    return -1;
}

const R_NPCLayoutClient* FZkEventNPC::GetLayoutNPCByIndex(INT LayoutIndex) const
{
    return FindLayout(LayoutIndex, nullptr);
}

bool FZkEventNPC::GetNPCIndexRangeBySceneID(const WORD& SceneID, WORD& First, WORD& Count) const
{
    // The first range of the scene wins. First and Count are written only on a match, so after
    // false they still hold what the caller put there.
    for (const FZkNpcSceneRange& Range : SceneRanges)
        if (Range.SceneNo == SceneID)
        {
            First = Range.First;
            Count = Range.Count;
            return true;
        }
    return false;
}
