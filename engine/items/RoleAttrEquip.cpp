// The equipment column of the attribute table: what the worn pieces give
// by their value, refinement, random and inlaid effects and built-in
// effect, and the bonuses of the five suit families they count for.
#include "items/FJqRoleAttrMgr.h"

#include "combat/FZkFightMgr.h"
#include "game/manager/RoleDataRecord.h"
#include "game/manager/RoleItemRecords.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/FZkItemMgr.h"
#include "society/achievements/FVORN_AchievementMgr.h"
#include "ui/FZkGUIDataMgr.h"

namespace RoleAttrEquipLocal
{
constexpr INT EquipSlots = 16; // the slots that grant attributes
constexpr INT SuitSlots = 15;  // of which the suits count these
constexpr INT GemSlot = 15;    // whose inlays carry a martial art
constexpr INT SuspendingStatusKind = 18;
constexpr BYTE ArtTypeStatusValues = 2;

const _ZK_ObjType& WornItem(const _ZK_RoleDataType& Role, INT Slot)
{
    return Role.Equipment[Slot];
}

// One step of a suit family: the pieces it needs and what it adds.
struct FSuitBonus
{
    // The number of pieces is not stored here; the position of a bonus in its table decides it.
    // The bonuses are filled by position, so the order of these fields must match the helpers
    // below and the last legend step.
    WORD AllPrimary;
    FLOAT DamageReduce;
    // Only summed into Suits; AddSuitsToColumn does not put it into the table.
    WORD Extra;
    FLOAT Penetration, Dissolve;
    FLOAT InternalCriticalDamage, MeleeCriticalDamage;
    WORD MeleeDamage, InternalDamage;
};

constexpr FSuitBonus Bonus(WORD AllPrimary, FLOAT DamageReduce = 0, WORD Extra = 0)
{
    return {AllPrimary, DamageReduce, Extra, 0, 0, 0, 0, 0, 0};
}
constexpr FSuitBonus PierceBonus(FLOAT Value) // penetration and dissolve
{
    return {0, 0, 0, Value, Value, 0, 0, 0, 0};
}
constexpr FSuitBonus CriticalBonus(FLOAT Value) // both critical damages
{
    return {0, 0, 0, 0, 0, Value, Value, 0, 0};
}
// A step that adds nothing, yet its flag in SuitActive is still set when the count is reached.
constexpr FSuitBonus None = Bonus(0);

// The refinement and purple families: counters 6-10, each at 10 and 15.
constexpr FSuitBonus RefinementSteps[5][2] = {
    {None, Bonus(1, 1.0f)},     {Bonus(1), Bonus(1)},       {Bonus(1), Bonus(1)},
    {Bonus(1), Bonus(1, 0.5f)}, {Bonus(1), Bonus(1, 1.5f)},
};
// Each pair belongs to one counter, with the bonus at 10 pieces first and the one at 15 second. At
// 15 pieces both apply.
constexpr FSuitBonus PurpleSteps[5][2] = {
    {None, Bonus(0, 1.0f)},     {None, Bonus(1)},           {None, Bonus(1)},
    {Bonus(1), Bonus(1, 0.5f)}, {Bonus(1), Bonus(1, 1.5f)},
};
// The gold, ultimate and legend families: 3, 5, ... 15 pieces.
constexpr FSuitBonus GoldSteps[7] = {
    Bonus(0, 0, 400), Bonus(0, 0, 600), PierceBonus(4.0f), PierceBonus(6.0f), Bonus(2), Bonus(4), Bonus(10),
};
// Reached steps add up. With 15 pieces this family gives 3 + 5 + 8 = 16 to the primary attributes,
// 5.0 penetration and dissolve, and 3500 to Extra.
constexpr FSuitBonus UltimateSteps[7] = {
    Bonus(0, 0, 600), Bonus(0, 0, 600), PierceBonus(2.0f), PierceBonus(3.0f),
    Bonus(3),         Bonus(5, 0, 800), Bonus(8, 0, 1500),
};
constexpr FSuitBonus LegendSteps[7] = {
    Bonus(0, 0, 1500),
    Bonus(13),
    Bonus(15),
    CriticalBonus(10.0f),
    CriticalBonus(20.0f),
    Bonus(30),
    {0, 0, 0, 0, 0, 0, 0, 500, 700},
};

// Adds onto what the summary already holds, so the summary has to be zeroed before the first
// family is applied.
void AddBonus(FJqRoleAttrMgr::FSuitSummary& Summary, const FSuitBonus& Bonus)
{
    Summary.AllPrimary += Bonus.AllPrimary;
    Summary.DamageReduce += Bonus.DamageReduce;
    Summary.Extra += Bonus.Extra;
    Summary.Penetration += Bonus.Penetration;
    Summary.Dissolve += Bonus.Dissolve;
    Summary.InternalCriticalDamage += Bonus.InternalCriticalDamage;
    Summary.MeleeCriticalDamage += Bonus.MeleeCriticalDamage;
    Summary.MeleeDamage = static_cast<WORD>(Summary.MeleeDamage + Bonus.MeleeDamage);
    Summary.InternalDamage = static_cast<WORD>(Summary.InternalDamage + Bonus.InternalDamage);
}
} // namespace RoleAttrEquipLocal

// Clears the flags as well as the sums. f_CalcRoleEquipValue zeroes only the sums, because the
// family methods rewrite each of their flags, whether reached or not.
void FJqRoleAttrMgr::InitComplementEffData()
{
    for (BYTE& Active : SuitActive)
        Active = 0;
    Suits = {};
}

// An ID of zero or one without a record adds nothing, so callers can pass empty effect fields
// unchecked.
void FJqRoleAttrMgr::AddEffByEquipEffMainTb(WORD EffectID)
{
    const VORN_EquipEffMainTable* Effects = ZkGame::EquipEffMain();
    const EquipEffMainType* Effect = EffectID && Effects ? Effects->GetRecordByID(EffectID) : nullptr;
    if (Effect)
        AddToColumn(COL_Equip, Effect->Kind, Effect->Value);
}

// Looks up the force for the refinement level and adds it to the internal damage. Slot 0 gets all
// of it and another slot half, rounded down: 15 gives 7.
void FJqRoleAttrMgr::f_WeaponAddForce(WORD ForceKey, BYTE Level, BYTE Slot)
{
    const VORN_EquipAddPointForceTable* Forces = ZkGame::EquipAddPointForce();
    const EquipAddPointForceValType* Force = Forces ? Forces->GetRecordByID(ForceKey) : nullptr;
    // Value is indexed by the level, so a level above 10 has to be turned away before the read.
    if (Level > 10 || !Force)
        return;
    const INT Value = Force->Value[Level];
    Contribution[RAI_InternalDamage][COL_Equip] += Slot == 0 ? Value : Value / 2;
}

void FJqRoleAttrMgr::f_EquipRandomEff(const _ZK_ObjType* Item)
{
    AddEffByEquipEffMainTb(Item->Effect[0]);
    AddEffByEquipEffMainTb(Item->Effect[1]);
}

// Two sets of rules can both apply. Below rank 4, a class 5 piece gets its first effect from level
// 5, and levels 8, 9 and 10 unlock the other three for any class. From rank 4, the four effects
// start at levels 2, 3, 4 and 5, and the rules for levels 8 to 10 come on top. A rank 4 piece at
// level 10 thus gets the first effect once and the other three twice.
void FJqRoleAttrMgr::f_EquipAddPoint(const _ZK_ItemDataType* Item, BYTE Level)
{
    const VORN_EquipAddPointEffTable* Adds = ZkGame::EquipAddPointEff();
    const EquipAddPointEffType* Add = Adds ? Adds->GetRecordByID(Item->AddPointID) : nullptr;
    const bool HighRank = Item->Rank >= 4;
    if (!Add || (Level < 5 && !HighRank))
        return;
    for (INT Column = 0; Column < 2; Column++)
    {
        // The first index of Effect is the step and the second one of two parallel effects, so
        // this gathers the four steps of one column.
        const WORD E[4] = {Add->Effect[0][Column], Add->Effect[1][Column], Add->Effect[2][Column],
                           Add->Effect[3][Column]};
        if (Level >= 5 && Item->EquipClass == 5 && !HighRank)
            AddEffByEquipEffMainTb(E[0]);
        if (Level >= 8)
            AddEffByEquipEffMainTb(E[1]);
        if (Level >= 9)
            AddEffByEquipEffMainTb(E[2]);
        if (Level >= 10)
            AddEffByEquipEffMainTb(E[3]);
        if (!HighRank)
            continue;
        for (INT Step = 0; Step < 4; Step++)
            if (Level >= 2 + Step)
                AddEffByEquipEffMainTb(E[Step]);
    }
}

void FJqRoleAttrMgr::f_InlayPoint(const _ZK_ObjType* Item)
{
    const VORN_EquipDigTable* Digs = ZkGame::EquipDig();
    for (WORD InlayID : Item->InlayEff)
        if (const EquipDigEffType* Dig = InlayID && Digs ? Digs->GetRecordByID(InlayID) : nullptr)
        {
            AddEffByEquipEffMainTb(Dig->Effect1);
            AddEffByEquipEffMainTb(Dig->Effect2);
        }
}

// Used for the gem slot, where Effect1 of an inlay is the ID of a martial art and not of an
// equipment effect as in f_InlayPoint. The art is used directly, without the search for a more
// advanced variant that the pet and martial art columns make.
void FJqRoleAttrMgr::f_InlaySpellWugon(const _ZK_ObjType* Item)
{
    const VORN_EquipDigTable* Digs = ZkGame::EquipDig();
    FZkFightMgr* Fight = ZkGame::Fight();
    for (WORD InlayID : Item->InlayEff)
    {
        const EquipDigEffType* Dig = InlayID && Digs ? Digs->GetRecordByID(InlayID) : nullptr;
        const WogonDataType* Art = Dig && Fight ? Fight->GetWogonData(Dig->Effect1) : nullptr;
        if (Art && Art->Type == RoleAttrEquipLocal::ArtTypeStatusValues)
            AddArtStatusValues(COL_Equip, Dig->Effect1, *Art);
    }
}

void FJqRoleAttrMgr::f_EquipExtraEff(const _ZK_ObjEffectType& Effect)
{
    // Kinds outside 1 to 70 are ignored, including 0 for a piece without a built-in effect.
    if (Effect.Kind >= 1 && Effect.Kind <= 70)
        AddToColumn(COL_Equip, Effect.Kind, Effect.Value);
}

void FJqRoleAttrMgr::f_ComplementEffect(const INT (&Counters)[5])
{
    for (INT c = 0; c < 5; c++)
        for (INT Step = 0; Step < 2; Step++)
            if ((SuitActive[SUIT_Refinement + 2 * c + Step] = Counters[c] >= 10 + 5 * Step))
                RoleAttrEquipLocal::AddBonus(Suits, RoleAttrEquipLocal::RefinementSteps[c][Step]);
}

void FJqRoleAttrMgr::f_ComplementEffect_Purple(const INT (&Counters)[5])
{
    for (INT c = 0; c < 5; c++)
        for (INT Step = 0; Step < 2; Step++)
            if ((SuitActive[SUIT_Purple + 2 * c + Step] = Counters[c] >= 10 + 5 * Step))
                RoleAttrEquipLocal::AddBonus(Suits, RoleAttrEquipLocal::PurpleSteps[c][Step]);
}

namespace RoleAttrEquipLocal
{
// Active points at the first of the seven consecutive flags of the family. Steps lie two pieces
// apart from 3 upward, so 9 pieces set the first four flags and add all four bonuses.
void ApplySteps(INT Pieces, const FSuitBonus (&Steps)[7], BYTE* Active, FJqRoleAttrMgr::FSuitSummary& Summary)
{
    for (INT Step = 0; Step < 7; Step++)
        if ((Active[Step] = Pieces >= 3 + 2 * Step))
            AddBonus(Summary, Steps[Step]);
}
} // namespace RoleAttrEquipLocal

void FJqRoleAttrMgr::f_ComplementEffect_Ultimate(INT Pieces)
{
    RoleAttrEquipLocal::ApplySteps(Pieces, RoleAttrEquipLocal::UltimateSteps, SuitActive + SUIT_Ultimate,
                                   Suits);
}
void FJqRoleAttrMgr::f_ComplementEffect_Gold(INT Pieces)
{
    RoleAttrEquipLocal::ApplySteps(Pieces, RoleAttrEquipLocal::GoldSteps, SuitActive + SUIT_Gold, Suits);
}
void FJqRoleAttrMgr::f_ComplementEffect_Legend(INT Pieces)
{
    RoleAttrEquipLocal::ApplySteps(Pieces, RoleAttrEquipLocal::LegendSteps, SuitActive + SUIT_Legend, Suits);
}

// Rebuilds the equipment column in one pass over the worn pieces. Each piece adds its own effects
// at once and also raises the suit counters; the suit bonuses can be worked out only after the
// loop, when the counts are complete. The page and the achievements come last, so they see the
// finished result.
void FJqRoleAttrMgr::f_CalcRoleEquipValue()
{
    guard(FJqRoleAttrMgr::f_CalcRoleEquipValue);
    ClearColumn(COL_Equip);
    FZkFightMgr* Fight = ZkGame::Fight();
    // The column is already cleared here, so worn equipment gives no attributes while this status
    // lasts.
    if (Fight && Fight->OwnStatus.IsInStatusKind(RoleAttrEquipLocal::SuspendingStatusKind))
        return;
    const FZkItemMgr* Items = ZkGame::Items();
    const _ZK_RoleDataType* Role = ZkGame::MyRoleData();
    if (!Items || !Role)
        return;
    FZkGUIDataMgr* GUIData = ZkGame::Ui();
    INT Refined[5] = {}, Purple[5] = {}, Gold = 0, Ultimate = 0, Legend = 0;
    INT Classes[3] = {}; // equipment classes 3, 4 and 5
    for (INT Slot = 0; Slot < RoleAttrEquipLocal::EquipSlots; Slot++)
    {
        const _ZK_ObjType& Worn = RoleAttrEquipLocal::WornItem(*Role, Slot);
        // A piece without durability is treated like an empty slot: it gives no effects and does
        // not count for suits or achievements.
        const _ZK_ItemDataType* Item =
            Worn.ItemID && Worn.Durability ? Items->GetItemData(Worn.ItemID) : nullptr;
        if (!Item)
            continue;
        const BYTE Level = GUIData ? GUIData->GetWDPoint(Worn.ItemID, Worn.Value) : 0;
        if (FZkItemMgr::IsWeapon(Item->ItemType, false))
        {
            // A weapon gives its full value in slot 0 and half of it elsewhere, so a value of 300
            // adds 300 or 150.
            Contribution[RAI_MeleeDamage][COL_Equip] += Slot == 0 ? Worn.Value : Worn.Value / 2;
            const VORN_EquipAddPointAtkDefTable* Ranks = ZkGame::EquipAddPointAtkDef();
            if (const EquipAddPointAtkDefType* Rank = Ranks ? Ranks->GetRecordByID(Item->AtkRankID) : nullptr)
                f_WeaponAddForce(Rank->ForceID, Level, static_cast<BYTE>(Slot));
        }
        else
            Contribution[6][COL_Equip] += Worn.Value;
        f_EquipRandomEff(&Worn);
        f_EquipAddPoint(Item, Level);
        if (Slot == RoleAttrEquipLocal::GemSlot)
            f_InlaySpellWugon(&Worn);
        else
            f_InlayPoint(&Worn);
        f_EquipExtraEff(_ZK_ObjEffectType{Item->Effect1, Item->Value1});

        const WORD Class = Item->EquipClass;
        if (Class >= 3 && Class <= 5)
            Classes[Class - 3]++;
        else if (Item->Rank == 5)
            Legend++;
        // Slot 15 has given its effects and its class count by now, but does not raise the
        // counters below.
        if (Slot >= RoleAttrEquipLocal::SuitSlots)
            continue;
        for (INT c = 0; c < 5; c++)
        {
            // Counter c asks for level 6 + c, so the five counters stand for levels 6 to 10. A
            // class 3 piece of level 8 below rank 4 raises counters 0 to 2; rank 4 or a class from
            // 4 up raises all five at any level.
            Refined[c] += Level > 5 + c || Item->Rank == 4 || Class >= 4;
            // Stricter than the line above: the level helps only class 4, while higher classes and
            // ranks from 4 up count at any level.
            Purple[c] += (Level > 5 + c && Class == 4) || Class > 4 || Item->Rank >= 4;
        }
        // Class 5 needs level 10 here; a rank from 4 up needs no level.
        Gold += (Level > 9 && Class == 5) || Item->Rank >= 4;
        if (Level > 4)
        {
            Ultimate += Item->Rank >= 4;
            Legend += Item->Rank >= 5;
        }
    }
    // The family methods add to Suits, so the sums of the previous run must go first.
    Suits = {};
    f_ComplementEffect(Refined);
    f_ComplementEffect_Purple(Purple);
    f_ComplementEffect_Ultimate(Ultimate);
    f_ComplementEffect_Gold(Gold);
    f_ComplementEffect_Legend(Legend);
    AddSuitsToColumn();
    ZkUi::UpdatePage(TEXT("ZKGUI.JQ_SuitEquipEffect"), 0);
    if (FVORN_AchievementMgr* Achievements = ZkGame::Achievements())
    {
        // Each pair holds the number an achievement value is reported under and the count of worn
        // pieces of class 3, 4 or 5.
        const INT Reports[3][2] = {{42, Classes[0]}, {43, Classes[1]}, {46, Classes[2]}};
        for (const auto& Report : Reports)
            if (Achievements->CheckValueChanged(static_cast<BYTE>(Report[0]), Report[1]))
                Achievements->CondiCaculator(static_cast<BYTE>(Report[0]), 0);
    }
    unguard;
}

// Writes to the rows directly because the suit values are already in final units: a damage
// reduction of 1.5 goes in as 1.5, without the tenth that AddToColumn would apply. It adds to the
// column, so it must run once per clearing.
void FJqRoleAttrMgr::AddSuitsToColumn()
{
    for (INT i = RAI_Strength; i <= RAI_Fortune; i++)
        Contribution[i][COL_Equip] += Suits.AllPrimary;
    // The one reduction value goes into two rows in full; it is not split between them.
    Contribution[12][COL_Equip] += Suits.DamageReduce;
    Contribution[13][COL_Equip] += Suits.DamageReduce;
    Contribution[22][COL_Equip] += Suits.Penetration;
    Contribution[25][COL_Equip] += Suits.Dissolve;
    Contribution[RAI_MeleeDamage][COL_Equip] += Suits.MeleeDamage;
    Contribution[RAI_InternalDamage][COL_Equip] += Suits.InternalDamage;
    Contribution[15][COL_Equip] += Suits.MeleeCriticalDamage;
    Contribution[17][COL_Equip] += Suits.InternalCriticalDamage;
}
