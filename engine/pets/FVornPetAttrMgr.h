// The pets' attribute values: worked out from the slot record the server
// sends and from what adds to or takes from it (passive martial arts, the
// summoned pet's statuses, the three pieces of equipment, pet items). Keeps
// the summoned pet's compact set, the current pet's full set with its parts,
// the offered pets of the secure trade and a replacement candidate; owns the
// pet look effect table.
#pragma once

#include "Core.h"

#include "combat/LearnedMartialTypes.h"
#include "pets/AllPetAttrData.h"
#include "pets/PetAttrKinds.h"
#include "pets/PetTables.h"

struct VORN_Pet_Data;
struct _ZK_ObjType;
struct _ZK_ItemDataType;
enum EPetNdxType : INT;

// The four sums of one attribute's contributions.
struct FPetEffSlot
{
    DOUBLE ArtsValue;   // martial arts
    DOUBLE StatusValue; // statuses
    DOUBLE ItemValue;   // pet items
    DOUBLE EquipValue;  // equipment
};

// The summoned pet's attributes that gather contributions.
enum ESummonPetSlot : INT
{
    SPS_Strength,
    SPS_Physique,
    SPS_Agility,
    SPS_Spirit,
    SPS_Fortune,
    SPS_MeleeDamage,
    SPS_InternalDamage,
    SPS_CastSpeed,
    SPS_RageGain,
    SPS_Count
};

class ENGINE_API FVornPetAttrMgr
{
public:
    enum
    {
        PET_SLOTS = 3,
        PRIMARIES = 5,
        TRADE_SIDES = 2,
        TRADE_PETS = 3,
    };

    FVornPetAttrMgr();
    ~FVornPetAttrMgr();
    FVornPetAttrMgr(const FVornPetAttrMgr&) = delete;
    FVornPetAttrMgr& operator=(const FVornPetAttrMgr&) = delete;

    // Zeroes every result, sum, penalty, percent, preview and notice flag
    // (the table stays). At creation and at every login.
    void Reset();
    // Recomputes the summoned pet's set, then has the role's attributes
    // recomputed; an invalid summoned pet stops after the clearing.
    void UpdateSummonPetAttr();
    // Recomputes UIAttr, UIBase, UIBonus and UIPenalty for the current pet.
    void UpdateUIPetAttr();
    // Recomputes TradeAttr for the offered pet Index (0 to 2) of a side of
    // the secure trade (0 own, any other the partner's).
    void UpdateTradePetAttr(BYTE Side, BYTE Index);
    // Recomputes ReplaceAttr for the pet in slot 1 to 3.
    void UpdateReplacePetAttr(BYTE Slot);
    // The pet manager's maximum HP / MP of slot 1 to 3; 0 for another slot.
    WORD GetPetHpMaxValue(BYTE Slot);
    WORD GetPetMpMaxValue(BYTE Slot);
    void ResetPreviewAddAttr();
    // The free points that raising an attribute standing at Value by one
    // costs; 0 outside the range that can be raised.
    WORD f_GetCostPointByValue(WORD Value, bool bPet);
    // Raises the add-point notice of the slot when the pet levelled up (or
    // bForce) and its free points pay for a point in some primary.
    void PetAddPointNotice(VORN_Pet_Data* Pet, BYTE Slot, bool bForce);
    // A martial value computed from the pet record alone (another player's
    // pet); may be negative.
    INT CountTradePetMartialValue(WORD ArtID, BYTE Lv, WORD ValueID, const VORN_Pet_Data* Pet);

    // The five primaries (strength, physique, agility, spirit, fortune) of
    // the current pet (UIAttr) or else the summoned pet, for the combat
    // manager.
    void GetPrimaries(EPetNdxType PetNdx, INT (&Out)[PRIMARIES]) const;

    BYTE AddPointNotice[PET_SLOTS];
    AllPetAttrData UIAttr;    // current pet: base + bonus
    AllPetAttrData UIBase;    // current pet: base parts
    AllPetAttrData UIBonus;   // current pet: bonus parts
    AllPetAttrData UIPenalty; // current pet: penalties from statuses
    DOUBLE MeleeDamagePct;    // current pet: percent penalties
    DOUBLE InternalDamagePct;
    DOUBLE DefensePct;
    // Points the player is about to add: strength, physique, agility,
    // spirit, fortune (the interface sets them).
    WORD PreviewPoints[PRIMARIES];
    FPetEffSlot EffectSlots[PAF_Count]; // current pet, one per field
    PetLookEffTable* LookEffTable;
    INT SummonStrength;
    INT SummonPhysique;
    INT SummonAgility;
    INT SummonSpirit;
    INT SummonFortune;
    WORD SummonMaxHP;
    INT SummonMeleeDamage;
    INT SummonInternalDamage;
    DOUBLE SummonCastSpeed; // percent
    struct FSummonPenalty
    {
        INT Primary[PRIMARIES];
        INT MeleeDamage;
        INT InternalDamage;
        DOUBLE CastSpeed;
    } SummonPenalty;
    FPetEffSlot SummonSlots[SPS_Count];
    DOUBLE SummonMeleeDamagePct;
    DOUBLE SummonInternalDamagePct;
    AllPetAttrData TradeAttr[TRADE_SIDES][TRADE_PETS];
    AllPetAttrData ReplaceAttr;

private:
    // Zeroes the summoned pet's results, penalties, sums and percents.
    void ClearSummonSet();
    // Each gathering first zeroes the sums it fills.
    void CalcStatusEffectValue();
    void CalcSummonStatusEffVal();
    void CalcEquipEffectValue(const VORN_Pet_Data& Pet);
    void CalcSummonEquipEffVal(const VORN_Pet_Data& Pet);
    void CalcEquipment(const FPetAttrSink& Sink, const VORN_Pet_Data& Pet);
    void f_WeaponAddForce(const FPetAttrSink& Sink, WORD ForceID, BYTE Point);
    void CalcEquipRandomEff(const FPetAttrSink& Sink, const _ZK_ObjType& Object);
    void CalcEquipAddPoint(const FPetAttrSink& Sink, const _ZK_ItemDataType& Item, BYTE Point);
    void CalcInlayPoint(const FPetAttrSink& Sink, const _ZK_ObjType& Object);
    void CalcEquipExtraEff(const FPetAttrSink& Sink, const _ZK_ItemDataType& Item);
    void AddEffByEquipEffMainTb(const FPetAttrSink& Sink, WORD Key);
    void CalcItemEffectValue(const VORN_Pet_Data& Pet);
    void CalcSummonItemEffVal(const VORN_Pet_Data* Pet);
    void CalcPetWugonEffectValue(const VORN_Pet_Data& Pet);
    void CalcSummonWugonEffVal();
    void CalcArts(const FPetAttrSink& Sink, const VORN_Pet_Data& Pet, EPetNdxType PetNdx);

    // The current pet's steps after its sums are gathered.
    void UpdateUIPrimaries(const VORN_Pet_Data& Pet);
    void UpdateUIDamagesAndSpeeds(WORD Level);
    void UpdateUIRest(WORD Level);
    // The summoned pet's values from its gathered sums.
    void UpdateSummonValues(const VORN_Pet_Data& Pet);

    void CalTradePetWugonAttr(const VORN_Pet_Data* Pet, AllPetAttrData& W);
    WORD GetTradePetHighestLayerWugonID(const VORN_Pet_Wugon& Entry);
    // An offered or replacement pet's record from its points and arts.
    void CalcOtherPetAttr(const VORN_Pet_Data* Pet, bool bRoundReductions, AllPetAttrData& Out);
};
