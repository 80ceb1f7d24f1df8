// The status container of every role, pet and role record: at most 40
// active statuses, the good ones in front of the bad ones, with the
// server's index of each and a count per status kind. Two views present the
// good or the bad part of another container as a container of its own (the
// status bars read them). The container knows nothing of visuals; the role
// base wraps it with them.
#pragma once

#include "Core.h"

struct StatusDataType;

// The kind byte of a status definition; kinds from KIND_COUNT on are not
// counted.
using EStatusKind = INT;

// One active status, copied by value.
struct Status
{
    WORD StatusID;
    FLOAT RemainTime; // counted down by Tick to 0
    FLOAT TotalTime;  // the time given on add
    DWORD Param1;
    DWORD Param2;
    DWORD Param3;
    BYTE ServerIndex; // 0-based; 0 also when the add gave none
    BYTE bPaused;     // Tick leaves the entry alone
};

class ENGINE_API FZkStatusArray
{
public:
    enum
    {
        MAX_STATUS = 40,
        NO_POSITION = 40, // an empty entry of the server index table
        KIND_COUNT = 28,
    };

    FZkStatusArray();
    // Copies only as Clone does (the roles and records hold containers by
    // value).
    FZkStatusArray(const FZkStatusArray& Other) = default;
    FZkStatusArray& operator=(const FZkStatusArray& Other) = default;

    // The five virtual slots, in this order.
    virtual BYTE GetStatusCount();
    virtual Status GetStatus(INT Position);
    virtual bool IsInStatus(WORD StatusID);
    virtual bool IsInStatusKind(EStatusKind Kind);
    virtual void SetPauseCountDown(WORD StatusID, bool bPause);
    // After the five slots, so that their order stays as it is.
    virtual ~FZkStatusArray() = default;

    // Whether the ID was present before the add; false also when the add is
    // refused (unknown ID, full, server index above 40). ServerIndex is
    // 1-based, 0 none.
    bool AddStatus(WORD StatusID, FLOAT Time, DWORD Param1, DWORD Param2, DWORD Param3, BYTE ServerIndex);
    // Whether an entry with the ID is still present afterwards; false for a
    // server index above 40.
    bool RemoveStatus(WORD StatusID, BYTE ServerIndex);
    // Empties the container; the entries are left stale.
    void ClearStatus();
    // Takes over every entry, the index table and the counters of Source.
    void Clone(FZkStatusArray* Source);
    // Counts the entries down; an entry stays at 0 until the server removes it.
    void Tick(FLOAT DeltaSeconds);
    Status GetStatusByID(WORD StatusID);
    // Sets the time left of every entry with the ID.
    void SetStatusTime(WORD StatusID, FLOAT Time);
    // Whether a medicine of that status would stack with one already active
    // (the automatic play asks before it uses one).
    bool IsSimMedStatusExist(WORD StatusID);

    // The definition of a status, through the fight manager; null without it.
    static const StatusDataType* GetStatusData(WORD StatusID);

    Status StatusList[MAX_STATUS];
    BYTE ServerIndexTable[MAX_STATUS];
    BYTE StatusCount;
    BYTE GoodCount;
    BYTE KindCount[KIND_COUNT];

private:
    void RemoveStatusByIndex(INT Position);
    INT FindFirst(WORD StatusID) const;
};

// The good part of another container.
class ENGINE_API FZkGoodStatusArray : public FZkStatusArray
{
public:
    FZkGoodStatusArray() = default;
    ~FZkGoodStatusArray() { SourceArray = nullptr; }
    void Initialize(FZkStatusArray* Source) { SourceArray = Source; }

    BYTE GetStatusCount() override;
    Status GetStatus(INT Position) override;
    bool IsInStatus(WORD StatusID) override;
    void SetPauseCountDown(WORD StatusID, bool bPause) override;

    FZkStatusArray* SourceArray{};
};

// The bad part of another container.
class ENGINE_API FZkBadStatusArray : public FZkStatusArray
{
public:
    FZkBadStatusArray() = default;
    ~FZkBadStatusArray() { SourceArray = nullptr; }
    void Initialize(FZkStatusArray* Source) { SourceArray = Source; }

    BYTE GetStatusCount() override;
    Status GetStatus(INT Position) override;
    bool IsInStatus(WORD StatusID) override;
    void SetPauseCountDown(WORD StatusID, bool bPause) override;

    FZkStatusArray* SourceArray{};
};
