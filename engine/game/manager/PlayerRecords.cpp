// The records about the own player that the game manager keeps for the
// network handlers and the GUI package: plain storage whose accessors test
// their index range, the two data files read at start, the intimacy table and
// the ripple refresh switches.
#include "game/manager/FZkGameMgr.h"

#include <cstdio>
#include <cstring>

namespace
{
template <class T> void Zero(T& Value)
{
    memset(&Value, 0, sizeof(Value));
}

bool InRange(INT Index, INT Count)
{
    return Index >= 0 && Index < Count;
}

// Intimacy points needed, by bands of ten levels from level 1; every other
// level up to 250 needs the last value.
const INT IntimateBands[] = {5400,  6300,  7200,  9000,  11700, 14400, 18000, 22500,
                             27000, 31500, 37800, 44100, 50400, 56700, 63000};
constexpr INT IntimateTopPoints = 70000;
constexpr INT IntimateMaxLevel = 250;
} // namespace

void FZkGameMgr::ClearMateData()
{
    Zero(MateData);
}

void FZkGameMgr::GetMateData(FI_MateData& Data)
{
    Data = MateData;
}

void FZkGameMgr::SetMateData(FI_MateData& Data)
{
    MateData = Data;
}

bool FZkGameMgr::HaveMate()
{
    return MateData.MateRoleID != 0;
}

void FZkGameMgr::SetMateDoveMailItemData(INT Pos, BYTE Index, DWORD ItemID, DWORD Quantity)
{
    if (!InRange(Pos, MATE_DOVEMAIL_ITEMS))
        return;
    MateDoveMailItemIndexes[Pos] = Index;
    MateDoveMailItemIDs[Pos] = ItemID;
    MateDoveMailItemQtys[Pos] = Quantity;
}

DWORD FZkGameMgr::GetMateDoveMailItemID(INT Pos)
{
    return InRange(Pos, MATE_DOVEMAIL_ITEMS) ? MateDoveMailItemIDs[Pos] : 0;
}

DWORD FZkGameMgr::GetMateDoveMailItemQty(INT Pos)
{
    return InRange(Pos, MATE_DOVEMAIL_ITEMS) ? MateDoveMailItemQtys[Pos] : 0;
}

BYTE FZkGameMgr::GetMateDoveMailItemIndex(INT Pos)
{
    return InRange(Pos, MATE_DOVEMAIL_ITEMS) ? MateDoveMailItemIndexes[Pos] : 0;
}

void FZkGameMgr::SetMateNameID(DWORD A, DWORD B)
{
    MateNameIDs[0] = A;
    MateNameIDs[1] = B;
}

DWORD FZkGameMgr::GetMateNameID(BYTE Kind)
{
    return Kind == 1 || Kind == 2 ? MateNameIDs[Kind - 1] : 0;
}

INT FZkGameMgr::GetIntimatePoint(INT Level)
{
    if (Level > IntimateMaxLevel)
        return 0;
    const INT Band = (Level - 1) / 10;
    if (Level >= 1 && Band < static_cast<INT>(ARRAY_COUNT(IntimateBands)))
        return IntimateBands[Band];
    return IntimateTopPoints;
}

void FZkGameMgr::ClearTeamerPosByServer()
{
    Zero(TeamerPos);
    TeamerPosTimer = 0.f;
}

void FZkGameMgr::SetTeamerPosByServer(INT Index, WORD X, WORD Y)
{
    if (!InRange(Index, MAX_TEAMER_POS))
        return;
    TeamerPos[Index].X = X;
    TeamerPos[Index].Y = Y;
    TeamerPos[Index].bValid = 1;
}

bool FZkGameMgr::GetTeamerPosByServer(INT Index, FI_TeamerPosByServer& Pos)
{
    if (!InRange(Index, MAX_TEAMER_POS))
        return false;
    Pos = TeamerPos[Index];
    return true;
}

void FZkGameMgr::ClearPositionerData()
{
    Zero(Positioners);
}

void FZkGameMgr::SetPositionerData(INT Index, FI_Positioner& Data)
{
    if (InRange(Index, MAX_POSITIONERS))
        Positioners[Index] = Data;
}

bool FZkGameMgr::GetPositionerData(INT Index, FI_Positioner& Data)
{
    Zero(Data);
    if (!InRange(Index, MAX_POSITIONERS))
        return false;
    Data = Positioners[Index];
    return true;
}

bool FZkGameMgr::CheckTreasureBagBeFull()
{
    for (const _ZK_ObjType& Slot : TreasureBag)
        if (Slot.ItemID == 0)
            return false;
    return true;
}

void FZkGameMgr::ClearTreasureBag()
{
    Zero(TreasureBag);
}

void FZkGameMgr::LoadGWM()
{
    guard(FZkGameMgr::LoadGWM);
    Zero(GWMRecords);
    GWMCount = 0;
    FILE* File = appFopen("..\\Data\\GWM.dat", "rb");
    if (!File)
        return;
    BYTE Count = 0;
    if (fread(&Count, sizeof(Count), 1, File) == 1)
    {
        // The count is a byte, so it never exceeds the 255 records.
        while (GWMCount < Count && fread(GWMRecords[GWMCount], GWM_RECORD_SIZE, 1, File) == 1)
        {
            DataEnDeCode(GWMRecords[GWMCount], GWM_RECORD_SIZE);
            GWMCount++;
        }
    }
    fclose(File);
    unguard;
}

void FZkGameMgr::LoadMH()
{
    guard(FZkGameMgr::LoadMH);
    Zero(MHRecords);
    FILE* File = appFopen("..\\Data\\MHunterC.dat", "rb");
    if (!File)
        return;
    WORD Head[4] = {};
    if (fread(Head, sizeof(Head), 1, File) == 1)
    {
        // A count beyond the table's room is cut to it; a short file keeps
        // the records it holds.
        const INT Wanted = Min<INT>(Head[0], FI_MHunterData::MAX_RECORDS);
        const size_t Read = fread(MHRecords.Records, FI_MHunterData::RECORD_SIZE, Wanted, File);
        MHRecords.Count = static_cast<WORD>(Read);
        memcpy(MHRecords.Header, Head + 1, sizeof(MHRecords.Header));
    }
    fclose(File);
    unguard;
}

EZKGM_RANK FZkGameMgr::GetGMRank(const char* Name)
{
    if (Name && (Name[0] == 'G' || Name[0] == 'g') && (Name[1] == 'M' || Name[1] == 'm'))
        return ZKGM_GM;
    return ZKGM_None;
}

void FZkGameMgr::OpenUpdateRipple()
{
    UpdateRipple = 1;
    UpdateRippleNew = 1;
}

bool FZkGameMgr::GetUpdateRipple()
{
    return UpdateRipple != 0;
}

void FZkGameMgr::DoUpdateRipple()
{
    // The tick of the open and the one after see the switch on.
    if (UpdateRippleNew)
        UpdateRippleNew = 0;
    else
        UpdateRipple = 0;
}

void FZkGameMgr::InitUpdateRipple()
{
    UpdateRipple = 0;
    UpdateRippleNew = 0;
}

INT FZkGameMgr::GetUpGradeMartialPoint(INT A, INT B, INT C)
{
    return C + A * A * B / 10;
}
