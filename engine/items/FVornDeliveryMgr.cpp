/*
 * Keeps the two receive boxes as fixed arrays with a count and a selection each, plus the one
 * delivery awaiting its answer. The public methods of both boxes pass their own array, count and
 * capacity to the same four helpers, so the boxes behave alike. Records stay packed from position
 * 0, in the order they were added.
 */
#include "items/FVornDeliveryMgr.h"

#include <cstring>

namespace
{
bool SelectIn(BYTE& Selected, BYTE Index, INT Records)
{
    // Tested against the box's capacity, not its count: in box 1 index 19 is accepted even while
    // that place is empty, and 20 gives 255.
    const bool bInside = Index < Records;
    Selected = bInside ? Index : BYTE(FVornDeliveryMgr::NO_INDEX);
    return bInside;
}

void Append(SDelivery_RcvData* Box, BYTE& Count, INT Records, const SDelivery_RcvData& Data)
{
    if (Count < Records)
        Box[Count++] = Data;
}

void Remove(SDelivery_RcvData* Box, BYTE& Count, BYTE Key)
{
    for (INT i = 0; i < Count; i++)
        if (Box[i].Key == Key)
        {
            // The ranges overlap, hence memmove. With 5 records and a match at 1, the 3 behind it
            // move down one place.
            std::memmove(&Box[i], &Box[i + 1], (Count - i - 1) * sizeof(SDelivery_RcvData));
            // The last place still holds a copy after the move, so it is zeroed as the count
            // drops. The selection is left as it was.
            Box[--Count] = SDelivery_RcvData{};
            return;
        }
}

void Clear(SDelivery_RcvData* Box, BYTE& Count, BYTE& Selected, INT Records)
{
    Count = 0;
    Selected = FVornDeliveryMgr::NO_INDEX;
    std::memset(Box, 0, Records * sizeof(SDelivery_RcvData));
}
} // namespace

// Both kinds start at 0 (their initialisers) and both boxes empty.
FVornDeliveryMgr::FVornDeliveryMgr()
{
    Reset();
}

FVornDeliveryMgr::~FVornDeliveryMgr() {}

void FVornDeliveryMgr::Reset()
{
    ClearRcvBox1();
    ClearRcvBox2();
}

// Nothing runs over time; the game does not call it.
void FVornDeliveryMgr::Tick(FLOAT) {}

bool FVornDeliveryMgr::SetRcvBox1Index(BYTE Index)
{
    return SelectIn(RcvBox1Index, Index, BOX1_RECORDS);
}

bool FVornDeliveryMgr::SetRcvBox2Index(BYTE Index)
{
    return SelectIn(RcvBox2Index, Index, BOX2_RECORDS);
}

void FVornDeliveryMgr::SetRcvBox1Data(const SDelivery_RcvData& Data)
{
    Append(RcvBox1, RcvBox1Count, BOX1_RECORDS, Data);
}

void FVornDeliveryMgr::SetRcvBox2Data(const SDelivery_RcvData& Data)
{
    Append(RcvBox2, RcvBox2Count, BOX2_RECORDS, Data);
}

void FVornDeliveryMgr::GetRcvBox1Data(const SDelivery_RcvData*& OutRecords, BYTE& OutCount)
{
    RcvKind = RCV_Box1;
    // The caller gets the box's own array, not a copy, so later additions and removals show
    // through this pointer while OutCount stays old.
    OutRecords = RcvBox1;
    OutCount = RcvBox1Count;
}

void FVornDeliveryMgr::GetRcvBox2Data(const SDelivery_RcvData*& OutRecords, BYTE& OutCount)
{
    RcvKind = RCV_Box2;
    OutRecords = RcvBox2;
    OutCount = RcvBox2Count;
}

void FVornDeliveryMgr::RemoveRcvBox1Data(BYTE Key)
{
    Remove(RcvBox1, RcvBox1Count, Key);
}

void FVornDeliveryMgr::RemoveRcvBox2Data(BYTE Key)
{
    Remove(RcvBox2, RcvBox2Count, Key);
}

void FVornDeliveryMgr::ClearRcvBox1()
{
    Clear(RcvBox1, RcvBox1Count, RcvBox1Index, BOX1_RECORDS);
}

void FVornDeliveryMgr::ClearRcvBox2()
{
    Clear(RcvBox2, RcvBox2Count, RcvBox2Index, BOX2_RECORDS);
}

void FVornDeliveryMgr::SetPendingSend(const char* ReceiverName)
{
    std::memset(PendingReceiverName, 0, sizeof(PendingReceiverName));
    // At most 14 bytes are copied over the zeroed buffer, so a terminator always remains. A null
    // name leaves it empty, yet the send still counts as pending.
    if (ReceiverName)
        std::strncpy(PendingReceiverName, ReceiverName, sizeof(PendingReceiverName) - 1);
    bSendPending = 1;
}

void FVornDeliveryMgr::ClearPendingSend()
{
    std::memset(PendingReceiverName, 0, sizeof(PendingReceiverName));
    bSendPending = 0;
}
