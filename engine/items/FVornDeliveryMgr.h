// Deliveries: the two receive boxes of the delivery page, free deliveries
// (box 1) and cash-on-delivery ones (box 2), with the page's selection and
// send mode, and the delivery the own player last sent while the server's
// answer is awaited. The items of the deliveries are the game manager's
// (FZkGameMgr::DeliveryItems); the records here point at them by key.
#pragma once

#include "Core.h"

#pragma pack(push, 1)
// One received delivery as the page lists it.
struct SDelivery_RcvData
{
    enum
    {
        NAME_LEN = 15, // 14 Big5 bytes and the terminator
    };
    // Box 1: the delivery's place in the server's list (0 to 19); box 2: 20
    // plus its slot (0 to 9). Also the position of its item.
    BYTE Key;
    char SenderName[NAME_LEN];
    DWORD Value; // the price to pay (box 2); 0 in box 1
};
#pragma pack(pop)
static_assert(sizeof(SDelivery_RcvData) == 20);

class ENGINE_API FVornDeliveryMgr
{
public:
    enum
    {
        BOX1_RECORDS = 20,
        BOX2_RECORDS = 10,
        NO_INDEX = 255,
    };
    enum
    {
        RCV_Box1 = 0,
        RCV_Box2 = 1,
    };

    FVornDeliveryMgr();
    ~FVornDeliveryMgr();
    FVornDeliveryMgr(const FVornDeliveryMgr&) = delete;
    FVornDeliveryMgr& operator=(const FVornDeliveryMgr&) = delete;

    // Both boxes emptied; the send and receive kinds stay.
    void Reset();
    void Tick(FLOAT DeltaSeconds);

    void SetSendKind(BYTE Kind) { SendKind = Kind; }
    BYTE GetSendKind() const { return SendKind; }
    void SetRcvKind(BYTE Kind) { RcvKind = Kind; }
    BYTE GetRcvKind() const { return RcvKind; }

    // The selected record; an index outside the box selects none (255) and
    // answers false.
    bool SetRcvBox1Index(BYTE Index);
    bool SetRcvBox2Index(BYTE Index);
    BYTE GetRcvBox1Index() const { return RcvBox1Index; }
    BYTE GetRcvBox2Index() const { return RcvBox2Index; }

    // Appends a record while the box has room; a full box ignores it.
    void SetRcvBox1Data(const SDelivery_RcvData& Data);
    void SetRcvBox2Data(const SDelivery_RcvData& Data);
    // The box's records and count; reading a box makes it the one shown.
    void GetRcvBox1Data(const SDelivery_RcvData*& OutRecords, BYTE& OutCount);
    void GetRcvBox2Data(const SDelivery_RcvData*& OutRecords, BYTE& OutCount);
    // Removes the first record with that key, closing the gap; nothing when
    // no record has it.
    void RemoveRcvBox1Data(BYTE Key);
    void RemoveRcvBox2Data(BYTE Key);
    void ClearRcvBox1();
    void ClearRcvBox2();

    // The delivery the page sent: its receiver, kept until the server has
    // answered (a delivery made, or a request's result).
    void SetPendingSend(const char* ReceiverName);
    void ClearPendingSend();

    BYTE SendKind = 0;
    BYTE RcvKind = RCV_Box1; // the box the page shows
    BYTE RcvBox1Count = 0;
    BYTE RcvBox1Index = NO_INDEX;
    SDelivery_RcvData RcvBox1[BOX1_RECORDS]{};
    BYTE RcvBox2Count = 0;
    BYTE RcvBox2Index = NO_INDEX;
    SDelivery_RcvData RcvBox2[BOX2_RECORDS]{};
    // The pending send: the receiver (Big5, zero-terminated) and its flag.
    char PendingReceiverName[SDelivery_RcvData::NAME_LEN]{};
    BYTE bSendPending = 0;
};
