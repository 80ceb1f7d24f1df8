// The extraction store: a weapon or a piece of armour put into an
// extraction slot on the server yields, after a wait, up to three award
// items shown on three reels that roll gem pictures. The store keeps the
// ten slots' items with their minutes left and texts, the award slots and
// gems, the reels' steps, and the weight-point rule that rates an item for
// the draw. The script GUI package calls most of it.
#pragma once

#include "Core.h"

#include "game/manager/RoleItemRecords.h"

#include <cstddef>

class UCanvas;
class UMaterial;
struct _ZK_ItemDataType;

#pragma pack(push, 1)
// One extraction slot.
struct ExtractList
{
    enum
    {
        NAME_CHARS = 19, // with the terminator
        TIME_CHARS = 10,
    };
    enum : BYTE
    {
        STATE_Running = 1,
        STATE_Finished = 2,
    };
    BYTE SlotNo;                // 0: 1 to 10
    BYTE ObjIdx;                // 1: the item's bag slot as the server names it
    WORD ItemID;                // 2: 0 = a free slot
    WORD WDValue;               // 4: the item's enhancement value
    BYTE Unread6[2];            // 6
    INT Minutes;                // 8: minutes left
    BYTE State;                 // 12
    BYTE Unread13;              // 13
    TCHAR Name[NAME_CHARS];     // 14: the quality prefix, "的" and the item's name
    TCHAR TimeText[TIME_CHARS]; // 52: the minutes left as shown
};
#pragma pack(pop)
static_assert(sizeof(ExtractList) == 72);
static_assert(offsetof(ExtractList, Name) == 14);

// Whether the drawn equipment is a weapon or a piece of defence (its
// WeaponDefense).
enum EWeaponDefense : BYTE
{
    WD_Weapon = 1,
    WD_Defense = 2,
};

class ENGINE_API FXqExtractMgr
{
public:
    enum
    {
        LISTS = 10,
        REELS = 3,
        EXTRACT_KINDS = 12,
        GEM_ROWS = 16,
        GEM_KINDS = 13,
        AWARD_BRACKETS = 15,
    };

    FXqExtractMgr();
    ~FXqExtractMgr();
    FXqExtractMgr(const FXqExtractMgr&) = delete;
    FXqExtractMgr& operator=(const FXqExtractMgr&) = delete;

    // The list's minutes count down once a minute.
    void Tick(FLOAT DeltaSeconds);
    // Clears the draw; KeepList 0 clears the list too.
    void Reset(INT KeepList);

    // --- Item kinds.
    // Whether the store takes an item type (weapons and defence items).
    bool CheckBeWeaponDefense(BYTE ItemType);
    INT FindExtractItemKindTableIdx(BYTE ItemType) const;
    // Extractable, defined, and not of rank 4.
    bool CheckExtractItemType(BYTE ItemType, const _ZK_ObjType* Object) const;
    bool CheckExtractNewPlayerWDID(WORD ItemID) const;
    // 2 (defence) for kinds above 13, else 1 (weapon).
    void RecordItemWD(BYTE ItemType);
    static bool CheckWGYP_WD(BYTE Value);

    // --- Rating.
    INT CalculateTotalWeightPoint(const _ZK_ObjType* Object);
    // The award bracket of the thresholds table (0 to 13), or -1.
    INT FindAwardIDTableIdx(INT Points) const;
    // The award bracket of the item's kind (0 to 12), or -1.
    INT FindAwardIDTableIdx(INT Points, WORD ItemID) const;
    // The parts of the rating: the level bracket of a required level (20
    // to 80); the weight of an equipment grade (0 to 4); the refinement
    // level (0 to 6) of a refinement point and its weight, for weapons and
    // for defence items; the level (0 to 3) of a gem's added value and its
    // weight; the points of the two inlays.
    static INT GetEquipLevelFromHandleReq(WORD NeedLevel);
    static INT GetExtEquipLevelWeight(INT Grade);
    static INT GetWeaponLevelFromWDPoint(BYTE Point);
    static INT GetExtWeaponLevelWeight(INT Level);
    static INT GetDefenceLevelFromWDPoint(BYTE Point);
    static INT GetExtDefenceLevelWeight(INT Level);
    static INT GetGemOriginPointFromLevel(INT AddValue);
    static INT GetExtGemLevelWeight(INT Level);
    static INT GetGemTotalPoint(WORD First, WORD Second);
    INT GetWDTotalWeightPoint() const { return WDTotalWeightPoint; }
    void SetWDTotalWeightPoint(INT Points) { WDTotalWeightPoint = Points; }

    // --- Gems and award slots.
    static WORD GetGemIDFromItemEffectKind(WORD Kind);
    static BYTE GetAddValueFromItemEffectKind(WORD Kind);
    const _ZK_ObjType* GetExtractAwardSlot(INT Index) const;
    void SetExtractAwardSlot(INT Index, WORD EffectKind);
    void SetExtractAwardSlot(INT Index, const _ZK_ObjType& Object);
    void ClearAllExtractAwardSlot();
    WORD GetExtractGemID(INT Index) const;
    void SetExtractGemID(WORD First, WORD Second, WORD Third);
    void ClearExtractGemID();
    // The gem the reels show, moved on once Interval seconds have passed.
    WORD GetExtractGemIDFromTime(FLOAT Interval);
    bool GetChangeGemID() const { return ChangeGemID; }
    void SetChangeGemID(bool bValue) { ChangeGemID = bValue; }
    WORD GetAwardWeight() const { return AwardWeight; }
    void SetAwardWeight(WORD ItemID, INT Count);
    void ClearAwardWeight() { AwardWeight = 0; }
    WORD GetAwardSlotNum(INT Index) const;
    void SetAwardSlotNumStr(INT Index, INT Number);
    void ClearAwardSlotNumStr();

    // --- The list.
    void ClearExtractListData();
    void SetExtractListData(INT Index, const ExtractList& List);
    const ExtractList* GetExtractListData(INT Index) const;
    const ExtractList* GetExtractListDataByObjIdx(BYTE ObjIdx, WORD ItemID) const;
    // The names and time texts of every entry; entries of no extractable
    // item are cleared.
    void UpdateExtractStrData();
    // One minute passed: the running entries' minutes drop by one.
    void UpdateExtractTimeData();
    void SetExtractListCDSecZero() { ListTimer = 0.f; }
    INT GetExtractListNum() const { return ListCount; }

    // --- The reels: each call draws the picture one step lower and
    // shorter; false once it has left the slot.
    bool MoveDownImage(UCanvas* Canvas, UMaterial* Picture, INT Reel, FLOAT X, FLOAT Y, FLOAT Size,
                       FLOAT Spare);

    // --- Plain values the page sets and reads.
    bool GetCanMoveImage() const { return CanMoveImage; }
    void SetCanMoveImage(bool bValue) { CanMoveImage = bValue; }
    const _ZK_ObjType* GetTmpExtractObjData() const { return &TmpExtractObjData; }
    void SetTmpExtractObjData(const _ZK_ObjType& Object);
    void ClearTmpExtractObjData();
    const _ZK_ObjType* GetExtractObjData() const { return &ExtractObjData; }
    void SetExtractObjData(const _ZK_ObjType& Object);
    void ClearExtractObjData();
    BYTE GetWDPoint() const { return WDPoint; }
    void SetWDPoint(BYTE Value);
    BYTE GetWeaponDefense() const { return WeaponDefense; }
    // 0 is stored as 1 (weapon), values above 2 as 2 (defence).
    void SetWeaponDefense(BYTE Value);
    BYTE GetExtractKind() const { return ExtractKind; }
    void SetExtractKind(BYTE Value);
    BYTE GetTmpItemIdx() const { return TmpItemIdx; }
    void SetTmpItemIdx(BYTE Value);
    INT GetExtractPosX() const { return ExtractPosX; }
    INT GetExtractPosY() const { return ExtractPosY; }
    void SetExtractPos(INT X, INT Y);
    bool GetInExtractState() const { return InExtractState; }
    void SetInExtractState(bool bValue) { InExtractState = bValue; }
    const BYTE* GetExtTmpSaveData() const { return ExtTmpSaveData; }
    void SetExtTmpSaveData(const BYTE* Data);

    FLOAT LastDeltaSeconds{};
    FLOAT ReelTimers[REELS]{};
    INT ReelSteps[REELS]{};
    bool CanMoveImage{};
    _ZK_ObjType TmpExtractObjData{};
    _ZK_ObjType ExtractObjData{};
    BYTE TmpItemIdx{};
    _ZK_ObjType AwardSlots[REELS]{};
    FLOAT GemDeltaSeconds{};
    FLOAT GemTimer{};
    WORD ShownGemID{};
    bool ChangeGemID{};
    WORD ExtractGemIDs[REELS]{};
    BYTE WDPoint{};
    BYTE ExtractKind{};
    BYTE WeaponDefense{};
    WORD AwardWeight{};
    WORD AwardSlotNums[REELS]{};
    INT WDTotalWeightPoint{};
    INT ExtractPosX{};
    INT ExtractPosY{};
    bool InExtractState{};
    ExtractList ExtractLists[LISTS]{};
    INT ListCount{};
    FLOAT ListTimer{};
    BYTE ExtTmpSaveData[4]{};

private:
    // The draw's state, without the list.
    void ClearDraw();
    void ClearList();
};
