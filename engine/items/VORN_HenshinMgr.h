// Transformations: the own role's celestial stones in 40 slots (8 forms of
// 5), each with a growth level 0-10. Owned stones add bonuses, the active
// form adds its group's form bonuses, and complete fully grown groups of
// the last three forms add more; the attribute manager reads the three
// contribution records.
#pragma once

#include "Core.h"

#include "items/RoleAttrValues.h"

#pragma pack(push, 1)
// A record of "Mosan.dat", all fields WORDs.
struct CeletialStoneData
{
    WORD SlotNo; // 1-40
    WORD StoneID;
    WORD Unread4;
    WORD FormKind[3];
    WORD FormValue[3];
    WORD OwnKind[3];
    WORD OwnValue[3];
    WORD SkillID; // the transformation art
    WORD Unread32[2];
};
#pragma pack(pop)
static_assert(sizeof(CeletialStoneData) == 36);

// A contribution record: the 27 attributes, then the extras that only the
// stones give, by their effect kinds.
struct HenshinAttr
{
    RoleAttrValues Attr;
    INT CarryWeight;     // kind 6
    INT HPMax;           // 7
    DOUBLE HPMaxPercent; // 8
    INT HPRegen;         // 9
    INT MPMax;           // 10
    DOUBLE MPMaxPercent; // 11
    INT MPRegen;         // 12
    INT RageGain;        // 13
    INT MoveSpeed;       // 15
    INT AttackRange;     // 69
    INT AllAttributes;   // 70
    DOUBLE PKReduce;     // 74
    DOUBLE MeleeCriticalResist;
    DOUBLE InternalCriticalResist;
    DOUBLE StatusResist; // 77
    DOUBLE HPPotion;     // 101
    DOUBLE MPPotion;     // 102
    INT EnhanceBonus;    // 103
};

enum CELETIAL_SWITCH : BYTE
{
    CELETIAL_Prev = 0,
    CELETIAL_Next = 1,
};

class ENGINE_API VORN_HenshinMgr
{
public:
    enum
    {
        SLOTS = 40,
        FORMS = 8,
        FORM_SLOTS = 5,
    };
    // One effect of a group's lists; Full when its stone is fully grown.
    struct FStoneEffect
    {
        WORD Kind;
        WORD Value;
        BYTE bFull;
    };
    struct FStoneSlot
    {
        BYTE bFilled;
        BYTE Spare;
        WORD Level; // growth 0-10
    };

    VORN_HenshinMgr();
    // The owner deletes it through this virtual destructor.
    virtual ~VORN_HenshinMgr();
    VORN_HenshinMgr(const VORN_HenshinMgr&) = delete;
    VORN_HenshinMgr& operator=(const VORN_HenshinMgr&) = delete;

    void LoadCeletialData();
    // At login: slots, the owned, form and group records and the lists;
    // the stones, the maximum record and the active form stay.
    void Reset();
    // Rebuilds the lists of the group of slot number Slot (1-40).
    void UpdateCeletialAttr(BYTE Slot);
    void CalculateAttr();
    void UpdateAttr(BYTE Slot);
    // The form record for the active form (bOn) or none; the role base
    // writes HenshinForm first.
    void CalculateHenshinAttr(BYTE bOn);
    void CalculateMaxAttr();
    // Moves the page's current form to the previous or next filled form.
    void ChangeCeletial(CELETIAL_SWITCH Dir);
    void TriggerHenshinKungFu();
    // 1 slotted, 2 in the bag only, 0 otherwise.
    BYTE CheckIfCeletialStoneExist(WORD ItemID);
    // The slot named by the stone's slot number, or null for a stone without
    // a record or with a slot number outside 1-40.
    const FStoneSlot* FindStoneSlot(WORD ItemID) const;

    static WORD GetAttrValue(WORD Growth, WORD Value);
    static void AttrAccumlator(WORD Kind, WORD Value, HenshinAttr& Record);

    const CeletialStoneData* FindStone(WORD ItemID) const { return Stones.FindRef(ItemID); }
    // The stone of slot index 0-39 (the file's record at that position).
    const CeletialStoneData* StoneOfSlot(INT Index) const;
    const TArray<FStoneEffect>& GetOwnedEffects(INT Group) const { return OwnedEffects[Group]; }
    const TArray<FStoneEffect>& GetFormEffects(INT Group) const { return FormEffects[Group]; }

    TMap<WORD, CeletialStoneData*> Stones;
    FStoneSlot StoneSlots[SLOTS]{};
    HenshinAttr OwnedAttr{};
    HenshinAttr MaxOwnedAttr{};
    HenshinAttr FormAttr{};
    HenshinAttr GroupAttr{};
    BYTE HenshinForm{}; // the active form, 0 none

private:
    void FreeGroupLists(INT Group);
    void FreeStones();

    TArray<FStoneEffect> OwnedEffects[FORMS];
    TArray<FStoneEffect> FormEffects[FORMS];
    // The stones by slot index: the first 40 distinct records in file order.
    const CeletialStoneData* SlotStones[SLOTS]{};
};
