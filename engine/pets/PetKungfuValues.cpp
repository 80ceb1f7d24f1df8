// The numbers of pets' martial arts (costs, distances, ranges, cooldowns and
// preparation), the gates built on them, and the merge test of two pets'
// learned arts.
#include "pets/FTzPetMgr.h"

#include "combat/FZkFightMgr.h"
#include "combat/KungfuGateRules.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "pets/FVornPetAttrMgr.h"
#include "pets/PetAIParts.h"
#include "roles/pawns/AZkPetPawn.h"

#include <cstring>

using namespace ZkPetAI;

namespace
{
// The floor of a scaled preparation time; raw and zero times are exempt.
const INT MinPrepareTime = 100;

FString ArtName(const WogonDataType& Art)
{
    // The length is bounded by the array, so a name that fills it without a terminator is not read
    // past its end.
    return appBig5ToString(Art.Name, INT(strnlen(Art.Name, sizeof(Art.Name))));
}

using ZkGame::Fight;

// The pet argument of the formulas for the distance, the range and the
// costs: the summoned pet for 1, the current pet otherwise.
EPetNdxType FormulaPet(EPetNdxType Ndx)
{
    return Ndx == EPNT_SummonPet ? EPNT_SummonPet : EPNT_CurrentPet;
}

// Counts one of an art's factors into a number through the fight manager; 0 without the manager.
INT Value(WORD ArtID, WORD ValueID, BYTE Level, EPetNdxType Pet)
{
    FZkFightMgr* F = Fight();
    return F ? F->CountMartialValue(ArtID, ValueID, Level, false, Pet, nullptr) : 0;
}

// The record a question is about (see the value queries): the given one or
// the art's, then with bMostAdvanced the most advanced learned form.
WogonDataType* QueryRecord(EPetNdxType Ndx, WORD& ArtID, WogonDataType* Data, bool bMostAdvanced)
{
    // ArtID is a reference because the caller counts with it afterwards: with bMostAdvanced it
    // becomes the advanced form's ID, matching the returned record. If no advanced form is found
    // it becomes 0 and the answer is null.
    FZkFightMgr* F = Fight();
    if (!F)
        return nullptr;
    if (!Data)
        Data = F->GetWogonData(ArtID);
    if (Data && bMostAdvanced)
    {
        WORD Advanced = 0;
        WogonDataType* AdvancedData = nullptr;
        F->GetPetMostAdvancedWogonIDData(Ndx, ArtID, Advanced, &AdvancedData, Data);
        ArtID = Advanced;
        Data = Advanced ? AdvancedData : nullptr;
    }
    return Data;
}

// A value query of the three plain kinds: the factor Pick takes from the
// queried record, counted at Level for the summoned pet (0 for another) with
// Pet as the formulas' pet; 0 without the record.
template <class F>
INT QueriedValue(EPetNdxType Ndx, WORD ArtID, BYTE Level, WogonDataType* Data, bool bMostAdvanced,
                 EPetNdxType Pet, F Pick)
{
    // Has to run before Value, since it may replace ArtID; counting first would mix the base ID
    // with the advanced record's factor.
    Data = QueryRecord(Ndx, ArtID, Data, bMostAdvanced);
    if (!Data)
        return 0;
    return Value(ArtID, Pick(*Data), Ndx == EPNT_SummonPet ? Level : 0, Pet);
}

// The record for a gate: the given one or the art's; null without an art ID
// or a game manager.
WogonDataType* GateRecord(WORD ArtID, WogonDataType* Data)
{
    if (!ArtID || !ZkGame::Root())
        return nullptr;
    FZkFightMgr* F = Fight();
    return Data ? Data : F ? F->GetWogonData(ArtID) : nullptr;
}
} // namespace

// ArtID and Data have to describe the same art, since the factor comes from Data and is counted
// under ArtID; PetTriggerKungfu passes the advanced pair. A cost equal to the pet's HP is enough:
// with a cost of 50, 50 HP passes and 49 is refused. Missing data answers false without a message.
bool FTzPetMgr::IsPetHPEnoughToTriggerKungfu(EPetNdxType Ndx, WORD ArtID, WogonDataType* Data, bool bShowMsg)
{
    guard(FTzPetMgr::IsPetHPEnoughToTriggerKungfu);
    Data = GateRecord(ArtID, Data);
    if (!Data)
        return false;
    const INT Cost = Value(ArtID, Data->CostHPFactor, 0, FormulaPet(Ndx));
    const VORN_Pet_Data* Pet = Ndx == EPNT_SummonPet ? GetSummonPetSlotPet() : GetCurrentPetSlotPet();
    if (!Pet)
        return false;
    if (Pet->PetHP >= Cost)
        return true;
    return ZkKungfuGate::Refuse(bShowMsg, "神獸氣血不足無法使用");
    unguard;
}

// The same gate as for HP, with the MP factor and the pet's MP; here too an exact match passes.
bool FTzPetMgr::IsPetMPEnoughToTriggerKungfu(EPetNdxType Ndx, WORD ArtID, WogonDataType* Data, bool bShowMsg)
{
    guard(FTzPetMgr::IsPetMPEnoughToTriggerKungfu);
    Data = GateRecord(ArtID, Data);
    if (!Data)
        return false;
    const INT Cost = Value(ArtID, Data->CostMPFactor, 0, FormulaPet(Ndx));
    const VORN_Pet_Data* Pet = Ndx == EPNT_SummonPet ? GetSummonPetSlotPet() : GetCurrentPetSlotPet();
    if (!Pet)
        return false;
    if (Pet->PetMP >= Cost)
        return true;
    return ZkKungfuGate::Refuse(bShowMsg, "神獸內力不足無法使用");
    unguard;
}

// Works for the summoned pet only: any other index finds no pet pawn and answers false without a
// message. The limits are inclusive, so with 50 and 300 the pet may stand from 50 to 300 away.
bool FTzPetMgr::IsPetFitDistanceToTriggerKungfu(EPetNdxType Ndx, WORD ArtID, WogonDataType* Data,
                                                bool bShowMsg, AActor* Target)
{
    guard(FTzPetMgr::IsPetFitDistanceToTriggerKungfu);
    Data = GateRecord(ArtID, Data);
    if (!Data)
        return false;
    if (!Target)
        Target = ZkGame::LClickActor();
    const AActor* PetPawn = Ndx == EPNT_SummonPet ? ZkGame::MyPetPawn() : nullptr;
    if (!Target || !PetPawn)
        return false;
    const FLOAT D = FlatDist(Target, PetPawn);
    const INT Far = Value(ArtID, Data->MaxDistanceFactor, 0, EPNT_SummonPet);
    // A maximum of 0 means no upper limit; without that test such arts would be refused at any
    // distance above 0.
    if (Far != 0 && Far < D)
        return ZkKungfuGate::Refuse(bShowMsg, "神獸距離目標過遠無法使用");
    // A minimum of 0 needs no such exception, as a distance is never below it.
    const INT Near = Value(ArtID, Data->MinDistanceFactor, 0, EPNT_SummonPet);
    if (Near > D)
        return ZkKungfuGate::Refuse(bShowMsg, "神獸距離目標過近無法使用");
    return true;
    unguard;
}

// Level counts for the summoned pet only; QueriedValue replaces it with 0 for any other index.
INT FTzPetMgr::GetPetWogonAttackDistance(EPetNdxType Ndx, WORD ArtID, BYTE Level, WogonDataType* Data,
                                         bool bMostAdvanced)
{
    guard(FTzPetMgr::GetPetWogonAttackDistance);
    return QueriedValue(Ndx, ArtID, Level, Data, bMostAdvanced, FormulaPet(Ndx),
                        [](const WogonDataType& Art) { return Art.MaxDistanceFactor; });
    unguard;
}

INT FTzPetMgr::GetPetWogonEffectRange(EPetNdxType Ndx, WORD ArtID, BYTE Level, WogonDataType* Data,
                                      bool bMostAdvanced)
{
    guard(FTzPetMgr::GetPetWogonEffectRange);
    return QueriedValue(Ndx, ArtID, Level, Data, bMostAdvanced, FormulaPet(Ndx),
                        [](const WogonDataType& Art) { return Art.EffectRangeFactor; });
    unguard;
}

INT FTzPetMgr::GetPetWogonIndependentCD(EPetNdxType Ndx, WORD ArtID, BYTE Level, WogonDataType* Data,
                                        bool bMostAdvanced)
{
    guard(FTzPetMgr::GetPetWogonIndependentCD);
    // Passes Ndx on unchanged, where the distance and range queries narrow it to the summoned or
    // the current pet.
    return QueriedValue(Ndx, ArtID, Level, Data, bMostAdvanced, Ndx,
                        [](const WogonDataType& Art) { return Art.IndependentCDFactor; });
    unguard;
}

// Unlike the three queries above, this one hands Level on for every index. With bRaw the answer is
// the counted value before cast speed and floor.
INT FTzPetMgr::GetPetWogonPrepareTime(EPetNdxType Ndx, bool bRaw, WORD ArtID, BYTE Level, WogonDataType* Data,
                                      bool bMostAdvanced)
{
    guard(FTzPetMgr::GetPetWogonPrepareTime);
    Data = QueryRecord(Ndx, ArtID, Data, bMostAdvanced);
    if (!Data)
        return 0;
    const EPetNdxType Pet = Ndx == EPNT_SummonPet || Ndx == EPNT_CurrentPet ? Ndx : EPNT_None;
    const INT V = Value(ArtID, Data->PrepareTimeFactor, Level, Pet);
    // Zero leaves here so that an art without preparation is not raised to the floor.
    if (bRaw || V == 0)
        return V;
    DOUBLE Scaled = V;
    const FVornPetAttrMgr* Attr = ZkGame::PetAttr();
    if (Attr && Pet != EPNT_None)
    {
        // Each index has its own cast speed: the summoned pet's, or that of the attributes held
        // for the UI.
        const DOUBLE Reduction = Pet == EPNT_SummonPet ? Attr->SummonCastSpeed : Attr->UIAttr.CastSpeed;
        const DOUBLE Factor = (100.0 - Reduction) * 0.01;
        // A reduction above 100 would make the factor negative, so it stops at 0. With V = 2000, a
        // reduction of 50 gives 1000, while one of 120 gives 0 and then the floor of 100.
        Scaled = V * (Factor > 0.0 ? Factor : 0.0);
    }
    return static_cast<INT>(Scaled < MinPrepareTime ? MinPrepareTime : Scaled);
    unguard;
}

// True means that the merge is blocked. Invalid slots, an empty slot or a missing fight manager
// block it too, without a message. The forbidden lists read are those of the arts in SlotA,
// compared with the arts learned in SlotB.
bool FTzPetMgr::bPetMergeWogonIncomp(BYTE SlotA, BYTE SlotB)
{
    guard(FTzPetMgr::bPetMergeWogonIncomp);
    if (SlotA == 0 || SlotA > SLOTS || SlotB == 0 || SlotB > SLOTS)
        return true;
    const VORN_Pet_Data& A = PetSlots[SlotA - 1];
    const VORN_Pet_Data& B = PetSlots[SlotB - 1];
    FZkFightMgr* F = Fight();
    if (!A.PetKind || !B.PetKind || !F)
        return true;
    for (const VORN_Pet_Wugon& Learned : A.LearnedWugon)
    {
        const WogonDataType* Art = Learned.WogonID ? F->GetWogonData(Learned.WogonID) : nullptr;
        if (!Art)
            continue;
        for (WORD Incompatible : Art->PetForbidden)
        {
            // Unused list entries are 0; without this test they would match B's entries that hold
            // no art.
            if (!Incompatible)
                continue;
            for (const VORN_Pet_Wugon& Other : B.LearnedWugon)
            {
                if (Other.WogonID != Incompatible)
                    continue;
                // The record and the HUD are needed only for the message; the conflict counts
                // without them.
                if (const WogonDataType* OtherArt = F->GetWogonData(Other.WogonID);
                    OtherArt && ZkUi::Present())
                    ZkUi::HudMsg(
                        FColor(255, 0, 0, 255), 5.f,
                        FString::Printf(*appBig5ToString("「%s」與「%s」不可同時擁有，請先將其一武學消除"),
                                        *ArtName(*Art), *ArtName(*OtherArt)));
                // The first conflict ends the search, so at most one message is shown.
                return true;
            }
        }
    }
    return false;
    unguard;
}
