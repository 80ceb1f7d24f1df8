#include "combat/FZkFightMgr.h"

#include "CursorTable.h"
#include "game/hooks/AZKDynamicProjector.h"
#include "game/manager/FZkGameMgr.h"
#include "roles/ActorRemoval.h"

namespace
{
// The cursor of the animated-cursor table shown when nothing is targeted.
const INT NormalCursor = 1;
} // namespace

FZkFightMgr::FZkFightMgr()
{
    guard(FZkFightMgr::FZkFightMgr);
    m_TriggerLimitTable = new TriggerLimitTable("Wogon3.dat", DataFolder);
    m_TotemTable = new TotemTable("Totem.dat", DataFolder);
    m_UltraAttackTable = new UltraAttackTable("UltraAttack.dat", DataFolder);
    m_StatusValueTable = new StatusValueTable("StatusValue.dat", DataFolder);
    m_MartialTreeTable = new MartialTreeTable("MartialTree.dat", DataFolder);
    m_PetMartialTreeTable = new PetMartialTreeTable("PetMartialTree.dat", DataFolder);
    m_FuncFactorTable = new FuncFactorTable("Wogon2.dat", DataFolder);
    LoadStatusData("Status.dat");
    unguard;
}

FZkFightMgr::~FZkFightMgr()
{
    guard(FZkFightMgr::~FZkFightMgr);
    DestroyDuelFlag();
    delete m_TriggerLimitTable;
    delete m_TotemTable;
    delete m_UltraAttackTable;
    delete m_StatusValueTable;
    delete m_MartialTreeTable;
    delete m_PetMartialTreeTable;
    delete m_FuncFactorTable;
    delete m_StatusDataTable;
    m_TriggerLimitTable = nullptr;
    m_TotemTable = nullptr;
    m_UltraAttackTable = nullptr;
    m_StatusValueTable = nullptr;
    m_MartialTreeTable = nullptr;
    m_PetMartialTreeTable = nullptr;
    m_FuncFactorTable = nullptr;
    m_StatusDataTable = nullptr;
    unguard;
}

void FZkFightMgr::Tick(FLOAT)
{
    // The fight queue, the statuses and the team timers come with the
    // combat code.
}

const WogonDataType* FZkFightMgr::GetWogonData(WORD SkillID)
{
    for (const WogonDataType& Data : WogonData)
        if (Data.ID == SkillID)
            return &Data;
    return nullptr;
}

void FZkFightMgr::LoadStatusData(const char* FileName)
{
    m_StatusDataTable = new StatusDataTable(FileName, DataFolder);
}

const StatusDataType* FZkFightMgr::GetStatusData(WORD StatusID) const
{
    return m_StatusDataTable ? m_StatusDataTable->GetRecordByID(StatusID) : nullptr;
}

INT FZkFightMgr::GetEffectRange(WORD SkillID, BYTE, const WogonDataType* Record, bool)
{
    // The growth of the range with the level and the advanced forms come
    // with the martial records.
    const WogonDataType* Data = Record ? Record : GetWogonData(SkillID);
    return Data ? Data->EffectRange : 0;
}

INT FZkFightMgr::GetAttackDistance(WORD SkillID, BYTE, const WogonDataType* Record, bool)
{
    const WogonDataType* Data = Record ? Record : GetWogonData(SkillID);
    return Data ? Data->AttackDistance : 0;
}

void FZkFightMgr::TriggerFight(BYTE Kind, DWORD ID)
{
    FightTargetKind = Kind;
    FightTargetID = ID;
}

void FZkFightMgr::StopFight()
{
    FightTargetKind = 0;
    FightTargetID = 0;
}

void FZkFightMgr::SetClickGroundStatus(BYTE Status, WORD KungfuID, BYTE Level, WORD ActivityID)
{
    guard(FZkFightMgr::SetClickGroundStatus);
    ClickGroundStatus = Status;
    ClickGroundKungfuID = KungfuID;
    ClickGroundLevel = Level;
    ClickGroundActivityID = ActivityID;
    if (Status == CLICKGROUND_Waiting)
        return;
    appSetCursor(NormalCursor);
    if (GZkGameMgr && GZkGameMgr->GroundMark)
        GZkGameMgr->GroundMark->eventUpdateAttachLocation(FVector(0, 0, 0));
    unguard;
}

void FZkFightMgr::SendClickGroundKungfu(WORD, WORD)
{
    // The request for the chosen point comes with the combat code.
}

DWORD FZkFightMgr::GetTeamMemberID(INT Index) const
{
    return Index >= 0 && Index < MAX_TEAM_MEMBERS ? TeamMemberIDs[Index] : 0;
}

void FZkFightMgr::ClearTeamMember(INT)
{
    for (DWORD& ID : TeamMemberIDs)
        ID = 0;
    PartyMemberCount = 0;
    StopFollowingTeamMember();
}

void FZkFightMgr::StopFollowingTeamMember()
{
    FollowTargetPawn = nullptr;
    FollowedMemberID = 0;
}

void FZkFightMgr::DestroyDuelFlag()
{
    guard(FZkFightMgr::DestroyDuelFlag);
    ZkDestroyActor(DuelFlag);
    DuelFlagState = 0;
    unguard;
}

void FZkFightMgr::SetCastBarVisible(bool bVisible, WORD KungfuID, FLOAT Seconds, bool, ECastBarType Type)
{
    bCastBarShown = bVisible ? 1 : 0;
    CastBarKungfuID = KungfuID;
    CastBarSeconds = Seconds;
    CastBarType = Type;
}
