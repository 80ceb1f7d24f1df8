// The contribution columns of the attribute table that come from spent
// items, pets, pet looks, martial arts, titles, the wardrobe and paragon
// points, and the kind translation they share.
#include "items/FJqRoleAttrMgr.h"

#include "combat/FZkFightMgr.h"
#include "game/manager/GameMgrRecords.h"
#include "game/manager/ZkGame.h"
#include "items/FJqClosetMgr.h"
#include "pets/FTzPetMgr.h"
#include "pets/FVornPetAttrMgr.h"
#include "society/achievements/FVORN_AchievementMgr.h"
#include "ui/FZkGUIDataMgr.h"

#include <algorithm>

namespace
{
// Caps the loop in f_UpdateWugonEffect, which counts from 1 and includes this value, so 255 is the
// highest entry of Learned that is read.
constexpr INT MaxLearnedEntries = 255;
constexpr BYTE ArtTypeStatusValues = 2;    // an art whose statuses add attributes
constexpr BYTE PetArtTypeStatusValues = 7; // a pet art that adds to its master
// Look numbers start at 1, so look 30 is read from TamingFlags[29]; both ends of the range are
// counted.
constexpr INT FirstCountedPetLook = 30, LastCountedPetLook = 1279;
} // namespace

// Turns an effect kind into a row of the table and adds the value there. AK_AllAttributes has no
// single row and is spread over the rows from RAI_Strength to RAI_Fortune, unscaled. A kind for
// which ZkAttrIndexOfKind returns a negative index is dropped silently. Rows that ZkAttrIsDouble
// reports take values given in tenths, so 15 adds 1.5 there and 15 elsewhere.
void FJqRoleAttrMgr::AddToColumn(INT Column, INT Kind, DOUBLE Value)
{
    if (Kind == AK_AllAttributes)
    {
        for (INT i = RAI_Strength; i <= RAI_Fortune; i++)
            Contribution[i][Column] += Value;
        return;
    }
    const INT Index = ZkAttrIndexOfKind(Kind);
    if (Index >= 0)
        Contribution[Index][Column] += ZkAttrIsDouble(Index) ? Value * 0.1 : Value;
}

void FJqRoleAttrMgr::ClearColumn(INT Column)
{
    for (auto& Row : Contribution)
        Row[Column] = 0;
}

void FJqRoleAttrMgr::AddPetSurfaceEffValue(BYTE Kind, WORD Value)
{
    AddToColumn(COL_PetSurface, Kind, Value);
}
void FJqRoleAttrMgr::AddTitleEffValue(BYTE Kind, WORD Value)
{
    AddToColumn(COL_Title, Kind, Value);
}
void FJqRoleAttrMgr::AddClosetEffValue(BYTE Kind, WORD Value)
{
    AddToColumn(COL_Closet, Kind, Value);
}
void FJqRoleAttrMgr::AddParagonLevelsEffValue(BYTE Kind, WORD Value)
{
    AddToColumn(COL_Paragon, Kind, Value);
}

// Shared by the pet, martial art and equipment columns. An art names up to two status records, and
// each of these holds three pairs of kind and value. The raw value is not added as it stands:
// CountMartialValue works out the amount for ArtID first, so ArtID has to be the ID that belongs
// to Art.
void FJqRoleAttrMgr::AddArtStatusValues(INT Column, WORD ArtID, const WogonDataType& Art)
{
    FZkFightMgr* Fight = ZkGame::Fight();
    for (WORD ValueID : {Art.StatusValueID1, Art.StatusValueID2})
    {
        const StatusValueRecord* Values = ValueID && Fight->m_StatusValueTable
                                              ? Fight->m_StatusValueTable->GetRecordByID(ValueID)
                                              : nullptr;
        // A zero ID or an unknown record skips only this half; the second status record is still
        // tried.
        if (!Values)
            continue;
        for (INT j = 0; j < 3; j++)
            AddToColumn(
                Column, Values->EffectKinds[j],
                Fight->CountMartialValue(ArtID, Values->EffectValues[j], 0, false, EPNT_SummonPet, nullptr));
    }
}

void FJqRoleAttrMgr::f_ItemEffect()
{
    guard(FJqRoleAttrMgr::f_ItemEffect);
    // Cleared before the checks, so a missing table leaves the column at zero instead of keeping
    // old amounts.
    ClearColumn(COL_ItemEffect);
    const FZkGUIDataMgr* GUIData = ZkGame::Ui();
    if (!m_AttrEffectTable || !GUIData)
        return;
    const BYTE Records = static_cast<BYTE>(m_AttrEffectTable->GetRecordAmount());
    for (BYTE Position = 0; Position < Records; Position++)
    {
        const AttrEffectDataType* Record = m_AttrEffectTable->GetRecordByIndex(Position);
        if (!Record)
            continue;
        for (const AttrEffectDataType::FEntry& Entry : Record->Entries)
        {
            // The first empty entry ends the list of this record, so entries have to be filled
            // from the front without gaps.
            if (Entry.ItemID == 0 || Entry.Multiplier == 0)
                break;
            const INT Spent = GUIData->GetItemSpentByID(Entry.ItemID);
            if (Spent <= 0)
                continue;
            const DOUBLE Value = Spent * Entry.Multiplier;
            const INT Kind = Record->Kind;
            // Only these kinds count, and they are written straight to their rows without
            // AddToColumn. Three spent items with a multiplier of 2 add 6 to a primary attribute
            // or a damage, but 0.6 to a damage reduction. A record of another kind adds nothing.
            if ((Kind >= AK_Strength && Kind <= AK_Fortune) || Kind == AK_MeleeDamage ||
                Kind == AK_InternalDamage)
                Contribution[ZkAttrIndexOfKind(Kind)][COL_ItemEffect] += Value;
            else if (Kind == AK_MeleeDamageReduction || Kind == AK_InternalDamageReduction)
                Contribution[ZkAttrIndexOfKind(Kind)][COL_ItemEffect] += Value * 0.1;
        }
    }
    unguard;
}

// Rebuilds the pet column from the arts of the summoned pet. The column is cleared first, so
// without a summoned pet it ends up at zero.
void FJqRoleAttrMgr::f_CalcRolePetValue()
{
    guard(FJqRoleAttrMgr::f_CalcRolePetValue);
    ClearColumn(COL_Pet);
    FTzPetMgr* Pets = ZkGame::Pets();
    FZkFightMgr* Fight = ZkGame::Fight();
    const VORN_Pet_Data* Pet = Pets ? Pets->GetSummonPetSlotPet() : nullptr;
    if (!Fight || !Pet || Pet->PetKind == 0)
        return;
    for (const VORN_Pet_Wugon& Learned : Pet->LearnedWugon)
    {
        const WogonDataType* Art = Learned.WogonID ? Fight->GetWogonData(Learned.WogonID) : nullptr;
        // The type is tested on the art as learned, while the values below come from the variant
        // that the lookup returns.
        if (!Art || Art->Type != PetArtTypeStatusValues)
            continue;
        WORD VariantID = 0;
        WogonDataType* Variant = nullptr;
        Fight->GetPetMostAdvancedWogonIDData(EPNT_SummonPet, Learned.WogonID, VariantID, &Variant, nullptr);
        if (Variant)
            AddArtStatusValues(COL_Pet, VariantID, *Variant);
    }
    unguard;
}

void FJqRoleAttrMgr::f_PetSurfaceEff()
{
    guard(FJqRoleAttrMgr::f_PetSurfaceEff);
    ClearColumn(COL_PetSurface);
    FTzPetMgr* Pets = ZkGame::Pets();
    if (!Pets)
        return;
    WORD Owned = 0;
    // Adds 1 for a flag that equals 1 and 0 for any other value, so a flag with another nonzero
    // value is not counted as owned.
    for (INT Look = FirstCountedPetLook; Look <= LastCountedPetLook; Look++)
        Owned += Pets->TamingFlags[Look - 1] == 1;
    const FVornPetAttrMgr* PetAttr = ZkGame::PetAttr();
    const PetLookEffTable* Effects = PetAttr ? PetAttr->LookEffTable : nullptr;
    // Every five owned looks unlock one more record, and the unlocked records add up: 12 looks
    // give records 0 and 1. The loop also ends with the table, so further looks add nothing.
    for (INT i = 0; Effects && i < Owned / 5 && i < Effects->GetRecordAmount(); i++)
        if (const PetLookEffRecord* Record = Effects->GetRecordByIndex(static_cast<WORD>(i)))
        {
            AddPetSurfaceEffValue(Record->EffKindA, Record->EffValueA);
            AddPetSurfaceEffValue(Record->EffKindB, Record->EffValueB);
        }
    // The count is reported even when there is no effect table; the conditions under 33 are
    // evaluated only if CheckValueChanged returns true.
    if (FVORN_AchievementMgr* Achievements = ZkGame::Achievements())
        if (Achievements->CheckValueChanged(33, Owned))
            Achievements->CondiCaculator(33, 0);
    PetSurfaceCount = Owned;
    unguard;
}

void FJqRoleAttrMgr::f_UpdateWugonEffect()
{
    guard(FJqRoleAttrMgr::f_UpdateWugonEffect);
    ClearColumn(COL_Wugon);
    FZkFightMgr* Fight = ZkGame::Fight();
    const _ZK_RoleDataType* Role = ZkGame::MyRoleData();
    if (!Fight || !Role)
        return;
    const INT Entries = std::min<INT>(static_cast<INT>(Fight->GetRoleMaxMartialNum()), MaxLearnedEntries);
    // Entries are numbered from 1, so Learned[0] is not read and the upper bound is included.
    for (INT e = 1; e <= Entries; e++)
    {
        const WORD ArtID = Role->Learned[e].WogonID;
        const WogonDataType* Art = ArtID ? Fight->GetWogonData(ArtID) : nullptr;
        if (!Art || Art->Type != ArtTypeStatusValues)
            continue;
        WORD VariantID = 0;
        WogonDataType* Variant = nullptr;
        Fight->GetMostAdvancedWogonIDData(ArtID, VariantID, &Variant, nullptr);
        if (Variant)
            AddArtStatusValues(COL_Wugon, VariantID, *Variant);
    }
    unguard;
}

// Recalculates only when the title count differs from the last one used. The column therefore has
// to be cleared after this check: clearing it earlier would lose the values whenever the count is
// unchanged.
void FJqRoleAttrMgr::f_UpdateTitleEff()
{
    guard(FJqRoleAttrMgr::f_UpdateTitleEff);
    const FZkGUIDataMgr* GUIData = ZkGame::Ui();
    if (!GUIData || GUIData->TitleCount == LastTitleCount)
        return;
    ClearColumn(COL_Title);
    LastTitleCount = GUIData->TitleCount;
    const INT Tens = LastTitleCount / 10;
    // With 37 titles, Tens is 3: effects 0 to 2 are looked at, and those with a threshold of at
    // most 3 are added.
    for (INT i = 0; i < Tens && i < ZkGame::TitleEffectCount(); i++)
        if (const VORN_TitleEffect& Effect = *ZkGame::TitleEffect(i); Effect.Threshold <= Tens)
        {
            AddTitleEffValue(Effect.Kind1, Effect.Value1);
            AddTitleEffValue(Effect.Kind2, Effect.Value2);
        }
    unguard;
}

// Works like the title column: an unchanged suit count returns before the clearing, and the column
// keeps its values.
void FJqRoleAttrMgr::f_UpdateClosetEff()
{
    guard(FJqRoleAttrMgr::f_UpdateClosetEff);
    FJqClosetMgr* Closet = ZkGame::Closet();
    if (!Closet)
        return;
    const INT SuitCount = Closet->CalculateSuitNum();
    if (SuitCount == LastClosetSuitNum)
        return;
    ClearColumn(COL_Closet);
    LastClosetSuitNum = SuitCount;
    const ClosetEffectTable* Effects = Closet->m_ClosetEffectTable;
    // One record for every two suits, added up: 7 suits give records 0 to 2.
    for (INT a = 0; Effects && a < SuitCount / 2 && a < Effects->GetRecordAmount(); a++)
        if (const ClosetEffectRecord* Record = Effects->GetRecordByIndex(static_cast<WORD>(a)))
        {
            AddClosetEffValue(Record->Kind1, Record->Value1);
            AddClosetEffValue(Record->Kind2, Record->Value2);
        }
    unguard;
}

void FJqRoleAttrMgr::f_UpdateParagonLevelsEff()
{
    guard(FJqRoleAttrMgr::f_UpdateParagonLevelsEff);
    ClearColumn(COL_Paragon);
    for (BYTE Entry = 1; Entry <= 25; Entry++)
    {
        // Records are numbered from 1 to 25 while the points are stored from 0, hence the shift by
        // one in the next line.
        const ParagonLevelsData* Record = GetParagonLevelsData(Entry);
        const BYTE Points = ParagonAddPoints[Entry - 1];
        // The product is still in the units of the table: 10 points at 5 each pass on 50, which
        // AddToColumn turns into 5.0 for a row kept in tenths.
        if (Record && Points > 0)
            AddParagonLevelsEffValue(Record->Kind, static_cast<WORD>(Points * Record->ValuePerPoint));
    }
    unguard;
}
