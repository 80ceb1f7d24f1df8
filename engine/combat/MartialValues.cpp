// The martial formulas of "Wogon2.dat" and the art parameters computed
// from them: each number of an art is a formula of its learned level, the
// role's attributes and, for pet arts, the pet's level and attributes.
#include "combat/FZkFightMgr.h"
#include "combat/FuncFactorRecord.h"

#include "game/manager/GameMgrRecords.h"
#include "game/manager/RoleDataRecord.h"
#include "game/manager/ZkGame.h"
#include "items/FJqRoleAttrMgr.h"
#include "items/VORN_HenshinMgr.h"
#include "pets/FTzPetMgr.h"
#include "pets/FVornPetAttrMgr.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace
{
// Formulas may name other arts' values; deeper nesting than this is a loop
// in the data. One count for the whole program.
INT GFormulaDepth = 0;
const INT MaxFormulaDepth = 50;

struct FDepthGuard
{
    FDepthGuard() { GFormulaDepth++; }
    ~FDepthGuard() { GFormulaDepth--; }
    FDepthGuard(const FDepthGuard&) = delete;
    FDepthGuard& operator=(const FDepthGuard&) = delete;
};

// What a formula reads besides its operands: the levels L and S, and by
// formula kind the role values (7-13, 20-23) and the pet values (14-19).
struct FFormulaInputs
{
    DOUBLE L = 0, S = 0;
    DOUBLE Values[24]{};
};

// Truncated toward zero; negative values give 0 and values beyond the int
// range the largest int.
INT ToResult(DOUBLE V)
{
    if (!(V > 0.0))
        return 0;
    return V >= static_cast<DOUBLE>(INT_MAX) ? INT_MAX : static_cast<INT>(V);
}

// Truncated toward zero within the int range (negative values stay).
INT Truncate(DOUBLE V)
{
    if (!(V == V))
        return 0;
    return static_cast<INT>(std::clamp(V, static_cast<DOUBLE>(INT_MIN), static_cast<DOUBLE>(INT_MAX)));
}

// A formula's operands and the level it counts with: the art's (L) or,
// from PetLevelPlus on, the pet's (S).
struct FFormulaOperands
{
    DOUBLE A, B, C, D, Lv;
    const FFormulaInputs& In;
};

// The formulas of their own shape, one row per kind; a zero divisor gives 0.
const struct FFormulaRow
{
    BYTE Kind;
    DOUBLE (*Value)(const FFormulaOperands& O);
} FormulaRows[] = {
    {ZkFormulaKind::Constant, [](const FFormulaOperands& O) { return O.A; }},
    {ZkFormulaKind::LevelTimes,
     [](const FFormulaOperands& O) { return O.C ? (O.A + O.Lv * O.B / O.C) * O.D : 0; }},
    {ZkFormulaKind::LevelOver,
     [](const FFormulaOperands& O) { return O.C && O.D ? (O.A + O.Lv * O.B / O.C) / O.D : 0; }},
    {ZkFormulaKind::PetLevelOver,
     [](const FFormulaOperands& O) { return O.C && O.D ? (O.A + O.Lv * O.B / O.C) / O.D : 0; }},
    {ZkFormulaKind::LevelLess, [](const FFormulaOperands& O) { return O.C ? O.A - O.Lv * O.B / O.C : 0; }},
    {ZkFormulaKind::PetLevelLess, [](const FFormulaOperands& O) { return O.C ? O.A - O.Lv * O.B / O.C : 0; }},
    {ZkFormulaKind::LevelLessFloored,
     [](const FFormulaOperands& O) { return O.C ? std::max(O.A - O.Lv * O.B / O.C, 0.0) + O.D : 0; }},
    {ZkFormulaKind::PetLevelLessFloored,
     [](const FFormulaOperands& O) { return O.C ? std::max(O.A - O.Lv * O.B / O.C, 0.0) + O.D : 0; }},
    {ZkFormulaKind::LevelLessByAgility,
     [](const FFormulaOperands& O) { return O.C ? O.A - O.Lv * O.B / O.C - O.D * O.In.Values[8] : 0; }},
    {ZkFormulaKind::RageRoot, [](const FFormulaOperands& O)
     { return O.C && O.D ? std::sqrt(std::max(O.In.Values[12], 1.0)) * (O.A + O.Lv * O.B / O.C) / O.D : 0; }},
    {ZkFormulaKind::PetLevelPlus, [](const FFormulaOperands& O) { return O.C ? O.A + O.Lv * O.B / O.C : 0; }},
};

DOUBLE Evaluate(const FuncFactorRecord& F, const FFormulaInputs& In)
{
    const DOUBLE A = F.Operand[0], B = F.Operand[1], C = F.Operand[2], D = F.Operand[3];
    const BYTE Kind = F.Kind;
    const DOUBLE Lv = Kind >= ZkFormulaKind::PetLevelPlus ? In.S : In.L;
    for (const FFormulaRow& Row : FormulaRows)
        if (Row.Kind == Kind)
            return Row.Value(FFormulaOperands{A, B, C, D, Lv, In});
    // level × C / D + value × A / B, with the pet's level for the pet values.
    using namespace ZkFormulaKind;
    if ((Kind >= FirstRoleAttribute && Kind <= LastRoleAttribute) ||
        (Kind >= AfterLevelValue && Kind <= LastFightTotal))
    {
        const DOUBLE Level = Kind >= PetStrength && Kind <= PetMaxHP ? In.S : In.L;
        return B && D ? Level * C / D + In.Values[Kind] * A / B : 0;
    }
    return 0;
}

// The pet slot the selector names, 1 to 3, or 0.
INT SelectedPetSlot(EPetNdxType PetNdx)
{
    FTzPetMgr* Pets = ZkGame::Pets();
    if (!Pets || PetNdx == EPNT_None)
        return 0;
    const BYTE Slot = PetNdx == EPNT_CurrentPet ? Pets->GetCurrentPetSlot() : Pets->GetSummonPetSlot();
    return Slot >= 1 && Slot <= 3 ? Slot : 0;
}

void FillRoleValues(const _ZK_RoleDataType& Role, FFormulaInputs& In)
{
    if (FJqRoleAttrMgr* Attr = ZkGame::RoleAttr())
    {
        const RoleAttrValues& T = Attr->TotalAttr;
        for (INT i = 0; i < 5; i++)
            In.Values[7 + i] = T.Value(RAI_Strength + i);
        In.Values[20] = T.Value(RAI_MeleeDamage);
        In.Values[21] = T.Value(RAI_InternalDamage);
        In.Values[22] = T.Value(RAI_MeleeCritical) * 10;
        In.Values[23] = T.Value(RAI_InternalCritical) * 10;
    }
    In.Values[12] = Role.Attrib.Rage;
    In.Values[13] = Role.Lobby.MaxHP;
}

void FillPetValues(EPetNdxType PetNdx, INT Slot, FFormulaInputs& In)
{
    FVornPetAttrMgr* PetAttr = ZkGame::PetAttr();
    if (!Slot || !PetAttr)
        return;
    // The attribute manager keeps strength, physique, agility, spirit,
    // fortune; the formulas take strength, agility, physique, spirit, fortune.
    INT Attr[FVornPetAttrMgr::PRIMARIES];
    PetAttr->GetPrimaries(PetNdx, Attr);
    const INT Order[5] = {0, 2, 1, 3, 4};
    for (INT i = 0; i < 5; i++)
        In.Values[14 + i] = Attr[Order[i]];
    if (PetNdx == EPNT_CurrentPet)
        In.Values[19] = PetAttr->GetPetHpMaxValue(static_cast<BYTE>(Slot));
    else
        In.Values[19] = PetAttr->SummonMaxHP;
}

// The charge-speed total of the role's attributes.
DOUBLE ChargeSpeed()
{
    FJqRoleAttrMgr* Attr = ZkGame::RoleAttr();
    return Attr ? Attr->TotalAttr.Value(RAI_ChargeSpeed) : 0.0;
}
} // namespace

INT FZkFightMgr::CountMartialValue(WORD WogonID, WORD FactorID, BYTE AddLevel, bool bFixedLevel,
                                   EPetNdxType PetNdx, double* OutValue)
{
    guard(FZkFightMgr::CountMartialValue);
    FDepthGuard Depth;
    if (OutValue)
        *OutValue = 0;
    if (GFormulaDepth > MaxFormulaDepth)
        return 0;
    const _ZK_RoleDataType* Role = ZkGame::MyRoleData();
    const FuncFactorRecord* Formula =
        m_FuncFactorTable ? m_FuncFactorTable->GetRecordByID(FactorID) : nullptr;
    if (!WogonID || !Role || !Formula)
        return 0;

    FFormulaInputs In;
    if (PetNdx != EPNT_None)
        In.L = bFixedLevel ? AddLevel : AddLevel + std::max(GetLearnedWogonLVByID(WogonID), 0);
    const WogonDataType* Art = GetWogonData(WogonID);
    INT PetLevel = Art ? Art->FullLevel : 0;
    const INT Slot = SelectedPetSlot(PetNdx);
    if (Slot)
        PetLevel = GetPetLearnedWogonLVByID(WogonID, PetNdx);
    In.S = bFixedLevel ? AddLevel : AddLevel + std::max(PetLevel, 0);
    if (PetNdx != EPNT_None)
    {
        FillRoleValues(*Role, In);
        FillPetValues(PetNdx, Slot, In);
    }

    const DOUBLE Value = Evaluate(*Formula, In);
    if (OutValue)
        *OutValue = Value;
    return ToResult(Value);
    unguard;
}

WogonDataType* FZkFightMgr::GetterRecord(WORD& WogonID, WogonDataType* Record, bool bMostAdvanced,
                                         bool bAdvancedID)
{
    if (!bMostAdvanced)
        return Record ? Record : GetWogonData(WogonID);
    WORD AdvancedID = WogonID;
    WogonDataType* Advanced = nullptr;
    GetMostAdvancedWogonIDData(WogonID, AdvancedID, &Advanced, Record);
    if (bAdvancedID)
        WogonID = AdvancedID;
    return Advanced;
}

INT FZkFightMgr::FactorValue(WORD WogonID, WORD WogonDataType::*Field, BYTE AddLevel, WogonDataType* Record,
                             bool bMostAdvanced, bool bAdvancedID)
{
    const WogonDataType* Art = GetterRecord(WogonID, Record, bMostAdvanced, bAdvancedID);
    return Art ? CountMartialValue(WogonID, Art->*Field, AddLevel, false, EPNT_SummonPet, nullptr) : 0;
}

#define ZK_SIMPLE_GETTER(Name, Field)                                                                        \
    INT FZkFightMgr::Name(WORD WogonID, BYTE AddLevel, WogonDataType* Record, bool bMostAdvanced)            \
    {                                                                                                        \
        return FactorValue(WogonID, &WogonDataType::Field, AddLevel, Record, bMostAdvanced);                 \
    }
ZK_SIMPLE_GETTER(GetMartialPoint, MartialPointFactor)
ZK_SIMPLE_GETTER(GetEffectRange, EffectRangeFactor)
ZK_SIMPLE_GETTER(GetAttackDistance, MaxDistanceFactor)
ZK_SIMPLE_GETTER(GetHitProbability, HitFactor)
ZK_SIMPLE_GETTER(GetCostHP, CostHPFactor)
ZK_SIMPLE_GETTER(GetCostMP, CostMPFactor)
ZK_SIMPLE_GETTER(GetCostSP, CostSPFactor)
ZK_SIMPLE_GETTER(GetHurtValue, HurtFactor)
#undef ZK_SIMPLE_GETTER

INT FZkFightMgr::GetPrepareTime(WORD WogonID, bool bBase, BYTE AddLevel, WogonDataType* Record,
                                bool bMostAdvanced)
{
    guard(FZkFightMgr::GetPrepareTime);
    const WogonDataType* Art = GetterRecord(WogonID, Record, bMostAdvanced, true);
    if (!Art)
        return 0;
    DOUBLE V = CountMartialValue(WogonID, Art->PrepareTimeFactor, AddLevel, false, EPNT_SummonPet, nullptr);
    if (bBase || V == 0)
        return ToResult(V);
    // Arts 66 and 74 and their ranks are not sped up by the charge speed.
    if (Art->FirstRankID != 66 && Art->FirstRankID != 74)
        V *= std::max((100.0 - ChargeSpeed()) * 0.01, 0.1);
    return ToResult(std::max(V, 100.0));
    unguard;
}

INT FZkFightMgr::GetStatusActiveTime(WORD WogonID, bool bBase, BYTE AddLevel, WogonDataType* Record,
                                     bool bMostAdvanced)
{
    guard(FZkFightMgr::GetStatusActiveTime);
    const WogonDataType* Art = GetterRecord(WogonID, Record, bMostAdvanced, true);
    const StatusValueRecord* Value =
        Art && m_StatusValueTable ? m_StatusValueTable->GetRecordByID(Art->StatusValueID1) : nullptr;
    if (!Value)
        return 0;
    const INT V = CountMartialValue(WogonID, Value->TimeFactor, AddLevel, false, EPNT_SummonPet, nullptr);
    // Seconds become milliseconds scaled by the charge speed.
    return bBase ? V : ToResult((100.0 - ChargeSpeed()) * V * 10);
    unguard;
}

INT FZkFightMgr::GetChannelTime(WORD WogonID, BYTE, WogonDataType* Record, bool bMostAdvanced)
{
    const WogonDataType* Art = GetterRecord(WogonID, Record, bMostAdvanced, true);
    if (!Art || !Art->ChannelStatusID || !OwnStatus.IsInStatus(Art->ChannelStatusID))
        return 0;
    return ToResult(OwnStatus.GetStatusByID(Art->ChannelStatusID).RemainTime * 1000.0);
}

INT FZkFightMgr::GetNPCPrepareTime(WORD WogonID)
{
    const WogonDataType* Art = GetWogonData(WogonID);
    return Art ? CountMartialValue(WogonID, Art->PrepareTimeFactor, 100, true, EPNT_SummonPet, nullptr) : 0;
}

INT FZkFightMgr::GetWogonCommonCD(WORD WogonID, BYTE AddLevel, WogonDataType* Record, bool bMostAdvanced)
{
    guard(FZkFightMgr::GetWogonCommonCD);
    const INT Base =
        FactorValue(WogonID, &WogonDataType::CommonCDFactor, AddLevel, Record, bMostAdvanced, true);
    const DOUBLE R1 = OwnStatus.IsInStatus(129) ? OwnStatus.GetStatusByID(129).Param1 : 0;
    // Art 328's chain shortens the common cooldown by its damage value.
    DOUBLE R2 = 0;
    WORD Rank = 328;
    WogonDataType* Shortening = nullptr;
    GetMostAdvancedWogonIDData(328, Rank, &Shortening, nullptr);
    if (Shortening && (GetLearnedWogonLVByID(Rank) & 0xFFFF) != 0)
        R2 = CountMartialValue(Rank, Shortening->HurtFactor, 0, false, EPNT_SummonPet, nullptr);
    // Per mille.
    return Truncate((1000.0 - R2 - R1) * Base * 0.001);
    unguard;
}

INT FZkFightMgr::GetWogonIndependentCD(WORD WogonID, BYTE AddLevel, WogonDataType* Record, bool bMostAdvanced)
{
    guard(FZkFightMgr::GetWogonIndependentCD);
    WORD ID = WogonID;
    const WogonDataType* Art = GetterRecord(ID, Record, bMostAdvanced, true);
    if (!Art)
        return 0;
    const DOUBLE Base =
        CountMartialValue(ID, Art->IndependentCDFactor, AddLevel, false, EPNT_SummonPet, nullptr);
    const DOUBLE R1 = OwnStatus.IsInStatus(129) ? OwnStatus.GetStatusByID(129).Param1 : 0;
    const DOUBLE R2 = OwnStatus.IsInStatus(101) ? OwnStatus.GetStatusByID(101).Param1 : 0;
    if (Art->SourceKind != 2)
    {
        const DOUBLE F = R2 - R1 + 1000;
        return F > 0 ? ToResult(F * Base * 0.001) : 0;
    }
    // A transformation's art; five fully grown stones of the last forms
    // shorten it further.
    const INT T = Truncate((1000 - R1) * 0.001 * Base);
    const INT T2 = Truncate(T * (R2 + 1000) * 0.001);
    VORN_HenshinMgr* Henshin = ZkGame::Henshin();
    bool bGrown = Henshin != nullptr;
    for (INT Slot = 6; bGrown && Slot <= 10; Slot++)
        bGrown = Henshin->StoneSlots[Slot - 1].bFilled && Henshin->StoneSlots[Slot - 1].Level == 10;
    return bGrown ? Truncate(T2 * 0.7) : T2;
    unguard;
}
