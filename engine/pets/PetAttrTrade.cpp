// Attributes of pets known only by their record: the pets offered in the
// secure trade and a replacement candidate. Their arts count from the
// record's own levels and points, not from the combat manager's state.
#include "pets/FVornPetAttrMgr.h"

#include "combat/CombatTables.h"
#include "combat/FuncFactorRecord.h"
#include "combat/FZkFightMgr.h"
#include "combat/WogonDataType.h"
#include "game/manager/ZkGame.h"
#include "pets/FTzPetMgr.h"
#include "pets/PetAttrFormulas.h"
#include "pets/VORN_Pet_Data.h"
#include "ui/FZkGUIDataMgr.h"

using namespace PetAttrMath;

namespace
{
// Bounds the walk along the ranks, so a chain of records that leads back to itself still ends.
constexpr INT MaxLayerSteps = 50;

using ZkGame::Fight;

// Integer division that tells a zero divisor.
bool Div(INT A, INT B, INT& Out)
{
    if (!B)
        return false;
    // Cuts toward zero, so -3 / 2 gives -1. On a zero divisor Out keeps its old value.
    Out = A / B;
    return true;
}

// V × points div F + K × Lv div D.
INT ByPoints(const FuncFactorRecord& R, INT Points, INT Lv)
{
    INT First = 0, Second = 0;
    // A zero in either divisor makes the whole result 0, not just its own term. Operands 3, 10, 2,
    // 5 with 45 points at level 4 give 135 / 10 = 13 plus 8 / 5 = 1, so 14.
    const bool bOk =
        Div(R.Operand[0] * Points, R.Operand[1], First) && Div(R.Operand[2] * Lv, R.Operand[3], Second);
    return bOk ? First + Second : 0;
}

// A formula of "Wogon2.dat" in integer arithmetic; a zero divisor gives 0.
INT FormulaValue(const FuncFactorRecord& R, INT Lv, const VORN_Pet_Data& Pet)
{
    // Lv is the learned level of the art, as CalTradePetWugonAttr passes Entry.Level; the PetLevel
    // kinds use it as well.
    const INT V = R.Operand[0], Fa = R.Operand[1], K = R.Operand[2], D = R.Operand[3];
    INT Step = 0, Whole = 0;
    switch (R.Kind)
    {
    case ZkFormulaKind::Constant:
        return V;
    case ZkFormulaKind::PetStrength:
        return ByPoints(R, Pet.StrengthPoints, Lv);
    case ZkFormulaKind::PetAgility:
        return ByPoints(R, Pet.AgilityPoints, Lv);
    case ZkFormulaKind::PetPhysique:
        return ByPoints(R, Pet.PhysiquePoints, Lv);
    case ZkFormulaKind::PetSpirit:
        return ByPoints(R, Pet.SpiritPoints, Lv);
    case ZkFormulaKind::PetFortune:
        return ByPoints(R, Pet.FortunePoints, Lv);
    case ZkFormulaKind::PetMaxHP:
        return ByPoints(R, Pet.PetHP, Lv);
    case ZkFormulaKind::PetLevelPlus:
        // With V 10, Fa 3, K 2 and level 5, Step is 15 / 2 = 7 and the result 17.
        return Div(Fa * Lv, K, Step) ? V + Step : 0;
    case ZkFormulaKind::PetLevelOver:
        // The same sum divided once more: with D 4, 17 / 4 gives 4. Either zero divisor gives 0.
        return Div(Fa * Lv, K, Step) && Div(V + Step, D, Whole) ? Whole : 0;
    case ZkFormulaKind::PetLevelLess:
        return Div(Fa * Lv, K, Step) ? V - Step : 0;
    case ZkFormulaKind::PetLevelLessFloored:
        // The difference may be negative, and the division then cuts toward zero: V 4 and Step 7
        // with D 2 give -1.
        return Div(Fa * Lv, K, Step) && Div(V - Step, D, Whole) ? Whole : 0;
    default:
        return 0;
    }
}
} // namespace

INT FVornPetAttrMgr::CountTradePetMartialValue(WORD ArtID, BYTE Lv, WORD ValueID, const VORN_Pet_Data* Pet)
{
    guard(FVornPetAttrMgr::CountTradePetMartialValue);
    FZkFightMgr* Mgr = Fight();
    // ValueID 0 means no formula. Each missing piece gives 0, which the caller can add without a
    // test of its own.
    if (!Mgr || !Mgr->GetWogonData(ArtID) || !Lv || !ValueID || !Pet || !Mgr->m_FuncFactorTable)
        return 0;
    const FuncFactorRecord* R = Mgr->m_FuncFactorTable->GetRecordByID(ValueID);
    return R ? FormulaValue(*R, Lv, *Pet) : 0;
    unguard;
}

WORD FVornPetAttrMgr::GetTradePetHighestLayerWugonID(const VORN_Pet_Wugon& Entry)
{
    FZkFightMgr* Mgr = Fight();
    const WogonDataType* Record = Mgr ? Mgr->GetWogonData(Entry.WogonID) : nullptr;
    WORD Result = 0;
    // Climbs from the learned record through NextRankID while the rank is within Entry.Rank. With
    // Entry.Rank 3 and a chain of ranks 1 to 4, the rank 3 record wins. An unknown art, or a first
    // record above the rank, gives 0.
    for (INT Step = 0; Step < MaxLayerSteps && Record && Record->Rank <= Entry.Rank; Step++)
    {
        // Has to be saved before Record moves on, because the next record may be missing or ranked
        // too high.
        Result = Record->WogonID;
        Record = Mgr->GetWogonData(Record->NextRankID);
    }
    return Result;
}

void FVornPetAttrMgr::CalTradePetWugonAttr(const VORN_Pet_Data* Pet, AllPetAttrData& W)
{
    guard(FVornPetAttrMgr::CalTradePetWugonAttr);
    // Reset before the tests, so W holds zeros even on an early return.
    W = AllPetAttrData{};
    FZkFightMgr* Mgr = Fight();
    if (!Pet || !Mgr || !Mgr->m_StatusValueTable)
        return;
    // The current pet's rule: every adding kind but the primaries.
    const FPetAttrSink Rule{nullptr, false};
    for (const VORN_Pet_Wugon& Entry : Pet->LearnedWugon)
    {
        const WogonDataType* Art = Entry.WogonID ? Mgr->GetWogonData(Entry.WogonID) : nullptr;
        // The type is judged on the learned record, while the values below come from its highest
        // reached layer.
        if (!Art || (Art->Type != 6 && Art->Type != 8 && Art->Type != 9))
            continue;
        const WORD AdvID = GetTradePetHighestLayerWugonID(Entry);
        const WogonDataType* Advanced = AdvID ? Mgr->GetWogonData(AdvID) : nullptr;
        if (!Advanced)
            continue;
        for (WORD Key : {Advanced->StatusValueID1, Advanced->StatusValueID2})
        {
            const StatusValueRecord* Values = Mgr->m_StatusValueTable->GetRecordByID(Key);
            // A key without a record makes Values null and the loop body is skipped.
            for (INT j = 0; Values && j < 3; j++)
            {
                const INT Kind = Values->EffectKinds[j];
                // Rule has no slots and serves this test alone, which reads just bSummon; adding
                // through it would go through a null pointer.
                if (!PetSinkTakes(Rule, Kind, PSR_Arts))
                    continue;
                // A plain field number here: the one adding kind for all primaries, 70, is refused
                // from arts, so the scale lookup stays in range.
                const INT Field = PetKindTarget(Kind).Field;
                // EffectValues holds formula IDs, not amounts. A formula result of 35 for melee
                // crit adds 3.5 to W.
                const INT Value = CountTradePetMartialValue(AdvID, Entry.Level, Values->EffectValues[j], Pet);
                AddPetField(W, Field, Value * PetFieldScale(Field));
            }
        }
    }
    unguard;
}

void FVornPetAttrMgr::CalcOtherPetAttr(const VORN_Pet_Data* Pet, bool bRoundReductions, AllPetAttrData& Out)
{
    // A null or empty pet therefore yields an all-zero set, and fields not assigned below, such as
    // cast speed, stay 0.
    Out = AllPetAttrData{};
    if (!Pet || !Pet->PetKind)
        return;
    AllPetAttrData W;
    CalTradePetWugonAttr(Pet, W);
    // Rage gain and move speed come from arts alone. Equipment, fed items and statuses have no
    // part in this computation.
    const INT A = F(W.RageGain), B = F(W.MoveSpeed), Level = Pet->PetLevel;
    // The record's points go in directly, without the cap the current pet's primaries have.
    const INT Strength = Pet->StrengthPoints, Physique = Pet->PhysiquePoints, Agility = Pet->AgilityPoints,
              Spirit = Pet->SpiritPoints, Fortune = Pet->FortunePoints;
    const DOUBLE Rage = 1 + RageDamageFactor * A, MoveShare = B * 0.1;
    Out.Strength = Strength;
    Out.Physique = Physique;
    Out.Agility = Agility;
    Out.Spirit = Spirit;
    Out.Fortune = Fortune;
    // Rounded once over the whole sum. Level 40, agility 60 and strength 110 without arts give 10
    // + 15 + 55 + 10 + 1 = 91.
    Out.MeleeDamage =
        F(Rage * (Level * 0.25 + Agility * 0.25 + Strength * 0.5 + W.MeleeDamage + Curve(Strength) + 1));
    Out.AttackSpeed = F(A * RageAttackSpeedFactor + W.AttackSpeed + 30);
    Out.MeleeHit = Agility * 0.1 + W.MeleeHit;
    Out.InternalHit = Fortune * 0.1 + W.InternalHit;
    Out.Defense = F(MoveShare * MoveShare * 20 + W.Defense + 2 * Level);
    // Move speed 20 gives 3.2 for both reductions, or 3 when rounding is asked for.
    Out.MeleeDamageReduction = Out.InternalDamageReduction = bRoundReductions ? F(B * 0.16) : B * 0.16;
    Out.InternalDamage =
        F(Rage * (Level * 0.5 + Fortune * 0.25 + Spirit * 0.5 + W.InternalDamage + Curve(Spirit)));
    Out.MeleeCrit = W.MeleeCrit + Agility * 0.1 + 1;
    Out.InternalCrit = W.InternalCrit + Fortune * 0.1 + 1;
    Out.MeleeEvasion = Agility * 0.1 + 1 + W.MeleeEvasion;
    Out.InternalEvasion = Fortune * 0.1 + 1 + W.InternalEvasion;
    Out.BlockRate = W.BlockRate + Physique * 0.035 + 1;
    Out.DeflectRate = Physique * 0.035 + 1 + W.DeflectRate;
}

// An index outside the three offered pets is refused: it would write past
// the side's records.
void FVornPetAttrMgr::UpdateTradePetAttr(BYTE Side, BYTE Index)
{
    guard(FVornPetAttrMgr::UpdateTradePetAttr);
    if (Index >= TRADE_PETS)
        return;
    const FZkGUIDataMgr* Gui = ZkGame::Ui();
    // Side 0 is the own offer and any other value the partner's. Without the interface manager the
    // pet is null, which clears the result instead of leaving an old one.
    const VORN_Pet_Data* Pet = !Gui        ? nullptr
                               : Side == 0 ? Gui->MyTradePets[Index]
                                           : Gui->PartnerTradePets[Index];
    // Side is folded to 0 or 1, so a larger value can't index past the two rows. The reductions
    // stay unrounded here.
    CalcOtherPetAttr(Pet, false, TradeAttr[Side == 0 ? 0 : 1][Index]);
    unguard;
}

void FVornPetAttrMgr::UpdateReplacePetAttr(BYTE Slot)
{
    guard(FVornPetAttrMgr::UpdateReplacePetAttr);
    FTzPetMgr* Pets = ZkGame::Pets();
    const bool bValid = Pets && Slot >= 1 && Slot <= PET_SLOTS;
    // An invalid slot passes null, so ReplaceAttr is zeroed and doesn't show the previous
    // candidate. This caller asks for rounded reductions.
    CalcOtherPetAttr(bValid ? &Pets->PetSlots[Slot - 1] : nullptr, true, ReplaceAttr);
    unguard;
}
