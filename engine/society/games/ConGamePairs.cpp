// The search for pairs left on the board: each picture with the first
// later cell of the same picture, joined when a line can; a stuck board is
// reported to the server, and the hint removes one pair found.
#include "society/games/FXqConGameMgr.h"

#include <cstring>
#include <utility>

namespace
{
// The special effect the client sends for a board with no pair left.
constexpr WORD StuckBoardEffect = 13;

bool SameEnd(INT X1, INT Y1, INT X2, INT Y2)
{
    return X1 == X2 && Y1 == Y2;
}
} // namespace

void FXqConGameMgr::ClearAutoSearchData()
{
    std::memset(Pairs, 0, sizeof(Pairs));
    PairCount = 0;
}

const ConGame_PointData* FXqConGameMgr::GetAutoSearchData(INT Index) const
{
    return Index >= 0 && Index < PairCount && Index < MAX_PAIRS ? &Pairs[Index] : nullptr;
}

// The end with the smaller column first; on equal columns the smaller row.
void FXqConGameMgr::ChangeStartEndPos(ConGame_PointData& Pair)
{
    const bool bSwap = Pair.EndX < Pair.StartX || (Pair.EndX == Pair.StartX && Pair.EndY < Pair.StartY);
    if (!bSwap)
        return;
    std::swap(Pair.StartX, Pair.EndX);
    std::swap(Pair.StartY, Pair.EndY);
}

// Whether the pairs share an end.
bool FXqConGameMgr::CompareTwoData(const ConGame_PointData& A, const ConGame_PointData& B)
{
    return SameEnd(A.StartX, A.StartY, B.StartX, B.StartY) || SameEnd(A.StartX, A.StartY, B.EndX, B.EndY) ||
           SameEnd(A.EndX, A.EndY, B.StartX, B.StartY) || SameEnd(A.EndX, A.EndY, B.EndX, B.EndY);
}

void FXqConGameMgr::SetAutoSearchData(const ConGame_PointData& Pair)
{
    ConGame_PointData Ordered = Pair;
    ChangeStartEndPos(Ordered);
    for (INT i = 0; i < PairCount; i++)
        if (CompareTwoData(Ordered, Pairs[i]))
            return;
    if (PairCount < MAX_PAIRS)
        Pairs[PairCount++] = Ordered;
}

bool FXqConGameMgr::AutoSearchNextStep()
{
    ClearAllRecordTmpID();
    ClearAutoSearchData();
    for (INT First = 0; First < CELLS; First++)
    {
        const ConGame_MapData& A = Board[First / COLUMNS][First % COLUMNS];
        if (!A.PicID)
            continue;
        for (INT Later = First + 1; Later < CELLS; Later++)
        {
            const ConGame_MapData& B = Board[Later / COLUMNS][Later % COLUMNS];
            if (B.PicID != A.PicID)
                continue;
            if (GetTestPoint(First % COLUMNS, First / COLUMNS, Later % COLUMNS, Later / COLUMNS))
                SetAutoSearchData(SearchScratch);
            break;
        }
    }
    return PairCount == 0;
}

// The death state is kept as set until the next board or arrangement (the
// page may show it), so that a stuck board reads as one.
void FXqConGameMgr::SearchOrReportStuck()
{
    if (!AutoSearchNextStep())
        return;
    SetDeathState(1);
    Send171_2_1_DoSpecialEffect(StuckBoardEffect, 0, 0, 0, 0);
}

void FXqConGameMgr::DeleteOnePairHint()
{
    SearchOrReportStuck();
    if (PairCount == 0)
        return;
    const ConGame_PointData& Pair = Pairs[appRand() % PairCount];
    Cell(Pair.StartX, Pair.StartY).LineCode = LINE_Removal;
    Cell(Pair.EndX, Pair.EndY).LineCode = LINE_Removal;
    Send171_2_1_DeletePic(Pair.StartX, Pair.StartY, Pair.EndX, Pair.EndY);
}

void FXqConGameMgr::DeleteBlockUseRecordID(BYTE PicID)
{
    if (!PicID)
        return;
    for (auto& Row : Board)
        for (ConGame_MapData& C : Row)
            if (C.PicID == PicID)
            {
                C.bOccupied = 0;
                C.PicID = 0;
                C.LineCode = LINE_Removal;
            }
    bCanDrawLine = 1;
}

bool FXqConGameMgr::CheckCGMapEmpty() const
{
    for (const auto& Row : Board)
        for (const ConGame_MapData& C : Row)
            if (C.PicID)
                return false;
    return true;
}
