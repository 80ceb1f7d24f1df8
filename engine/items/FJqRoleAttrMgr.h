// The role attribute manager: the own role's 27 combat attributes computed
// on the client from the allocated points and a table of contributions
// (nine columns, one a source of bonuses), the reduction rule, the point
// costs, the paragon state and the effect names.
#pragma once

#include "Core.h"

#include "items/ItemTables.h"
#include "items/RoleAttrValues.h"

struct _ZK_RoleAttribData;

// What the attribute code tells of an attribute kind: its name and whether
// its values are tenths of a percent.
struct VORN_EffectTableDataType
{
    BYTE Kind = 0; // 0: a kind without a name
    FString Name;
    BYTE bMaxPercent = 0; // kinds 8, 11, 13 and 34
    BYTE bPercent = 0;
};

struct _ZK_ItemDataType;
struct _ZK_ObjType;
struct WogonDataType;

// An item's built-in effect: an attribute kind and its value.
struct _ZK_ObjEffectType
{
    WORD Kind;
    WORD Value;
};

// What changed, for f_UpdateAttr: the column it collects again. Totals
// collects none (the allocated points or the transformation changed),
// MartialArts none but the martial arts, All every column (at login).
enum EAttrUpdate : BYTE
{
    AU_Totals = 0,
    AU_Equipment = 1,
    AU_Pet = 2,
    AU_PetLook = 3,
    AU_Status = 4,
    AU_ItemEffect = 5,
    AU_MartialArts = 6,
    AU_Title = 7,
    AU_Wardrobe = 8,
    AU_Paragon = 9,
    AU_All = 10,
};

class ENGINE_API FJqRoleAttrMgr
{
public:
    FJqRoleAttrMgr();
    ~FJqRoleAttrMgr();
    FJqRoleAttrMgr(const FJqRoleAttrMgr&) = delete;
    FJqRoleAttrMgr& operator=(const FJqRoleAttrMgr&) = delete;

    void InitParagonLevelsData();
    // Null without the "limit.dat" table, else its record of that level.
    const ParagonLevelsData* GetParagonLevelsData(const BYTE& Level) const;
    // The title column, when the UI model's title count changed.
    void f_UpdateTitleEff();
    // Collects the contribution column of Type (an EAttrUpdate) and
    // recomputes the totals; Preview reports no achievement.
    void f_UpdateAttr(BYTE Type, bool Preview);
    VORN_EffectTableDataType GetEffectTableData(BYTE Kind);

    // The calculation.
    void Reset();
    void ResetPreviewAddAttr();
    // A floor that takes a value less than 0.0001 below an integer as it.
    static DOUBLE FloorWithTolerance(DOUBLE X);
    // A positive Reduce eats the added part, then the base, then the
    // paragon part, none below 0.
    static void CalcAttrWithReduce(INT& Base, INT& Add, INT& Paragon, const INT& Reduce);
    static void CalcAttrWithReduce(DOUBLE& Base, DOUBLE& Add, DOUBLE& Paragon, const DOUBLE& Reduce);
    // The points that raising an allocated value costs (0 outside the ranges).
    static INT f_GetCostPointByValue(BYTE Value, bool Mode);
    void PlayerAddPointNotice(_ZK_RoleAttribData* Attrib);

    // Paragon levels.
    void SetParagonLevelAndExp(const WORD& Level, const QWORD& Exp);
    void SetParagonLevelAttrPt(const WORD& Points);
    void SetParagonLevelAttr(const BYTE (&Points)[25]);
    bool GetParagonLevelsAddPoint(const BYTE& Index, BYTE& Points) const;
    void ResetParagonLevelsAddPoint();
    QWORD GetParagonLevelNeedExp() const;
    WORD GetParagonLevel() const { return ParagonLevel; }
    WORD GetParagonLevelAttrPt() const { return ParagonPoints; }
    QWORD GetParagonLevelExp() const { return ParagonExp; }

    // The collectors, one a contribution column, each with its reset.
    void f_CalcRoleEquipValue();
    void f_CalcRolePetValue();
    void f_PetSurfaceEff();
    void f_CalcRoleStatusValue();
    void f_ItemEffect();
    void f_UpdateWugonEffect();
    void f_UpdateClosetEff();
    void f_UpdateParagonLevelsEff();
    void InitComplementEffData();
    // An effect of that kind added to a column: raw for the integer
    // attributes, a tenth for the others, kind 70 to all five primaries.
    void AddToColumn(INT Column, INT Kind, DOUBLE Value);
    void ClearColumn(INT Column);
    void AddPetSurfaceEffValue(BYTE Kind, WORD Value);
    void AddTitleEffValue(BYTE Kind, WORD Value);
    void AddClosetEffValue(BYTE Kind, WORD Value);
    void AddParagonLevelsEffValue(BYTE Kind, WORD Value);
    void AddEffByEquipEffMainTb(WORD EffectID);
    // The equipment steps.
    void f_WeaponAddForce(WORD ForceKey, BYTE Level, BYTE Slot);
    void f_EquipRandomEff(const _ZK_ObjType* Item);
    void f_EquipAddPoint(const _ZK_ItemDataType* Item, BYTE Level);
    void f_InlayPoint(const _ZK_ObjType* Item);
    void f_InlaySpellWugon(const _ZK_ObjType* Item);
    void f_EquipExtraEff(const _ZK_ObjEffectType& Effect);
    void f_ComplementEffect(const INT (&Counters)[5]);
    void f_ComplementEffect_Purple(const INT (&Counters)[5]);
    void f_ComplementEffect_Ultimate(INT Pieces);
    void f_ComplementEffect_Gold(INT Pieces);
    void f_ComplementEffect_Legend(INT Pieces);
    // The effect texts: "%s+%d", or "%s+%2.1f%%" of a tenth for percent kinds.
    bool GetEffectString(WORD EffectID, FString& Out);
    bool GetEffStringTransValueByKind(BYTE Kind, WORD Value, FString& Out);
    // The items the own player shows in its look slots (the GUI's preview):
    // LOOK_SLOTS entries, zero without the player or where nothing shows.
    enum
    {
        LOOK_SLOTS = 15,
    };
    void LoadMyPlayerEquip(WORD (&Out)[LOOK_SLOTS]);

    // The suit families' bonuses in force, summed.
    struct FSuitSummary
    {
        INT AllPrimary;
        FLOAT DamageReduce;
        INT Extra;
        FLOAT Penetration, Dissolve, InternalCriticalDamage, MeleeCriticalDamage;
        WORD MeleeDamage, InternalDamage;
    };
    // The steps of the families, each with its active flag for the suit page.
    enum ESuitStep : INT
    {
        SUIT_Refinement = 0, // counters 6-10, at 10 and at 15 pieces
        SUIT_Purple = 10,
        SUIT_Ultimate = 20, // 3, 5, ... 15 pieces
        SUIT_Gold = 27,
        SUIT_Legend = 34,
        SUIT_Steps = 41,
    };
    BYTE SuitActive[SUIT_Steps]{};
    FSuitSummary Suits{};

    // The contribution columns.
    enum EAttrColumn : INT
    {
        COL_Equip,
        COL_Status,
        COL_ItemEffect,
        COL_Pet,
        COL_PetSurface,
        COL_Wugon,
        COL_Title,
        COL_Closet,
        COL_Paragon,
        COL_Count,
    };
    // The reduction percentages of the statuses.
    enum EReducePercent : INT
    {
        RP_Melee,
        RP_Internal,
        RP_Defence,
        RP_Count,
    };
    INT PreviewAddAttr[5]{};
    BYTE bPointNoticeShown{};
    BYTE bEquipSuspended{};
    WORD LastTitleCount{};
    INT LastClosetSuitNum{};
    WORD PetSurfaceCount{};
    DOUBLE Contribution[RAI_Count][COL_Count]{};
    DOUBLE ReducePercent[RP_Count]{};
    INT StrBonus{};
    INT SpiBonus{};
    RoleAttrValues ReduceAttr;
    RoleAttrValues BaseAttr;
    RoleAttrValues AddAttr;
    RoleAttrValues ParagonAttr;
    BYTE ParagonAddPoints[25]{};

private:
    // Both status-value records of an art, three entries each, counted
    // for the art into a column.
    void AddArtStatusValues(INT Column, WORD ArtID, const WogonDataType& Art);
    void AddStatusValue(BYTE Kind, DWORD Value);
    void SoftenDamageReductions();
    void AddSuitsToColumn();

public:
    AttrEffectTable* m_AttrEffectTable{};
    // The attribute totals the combat code reads (0 until computed).
    RoleAttrValues TotalAttr;
    CExternalTable<ParagonLevelsData, BYTE>* m_ParagonLevelsTable{};
    // The attribute page waits for the own player to be built again.
    BYTE bRefreshPending{};
    // Paragon state: the level (at most 2000), the unspent points, the
    // experience.
    WORD ParagonLevel{};
    WORD ParagonPoints{};
    QWORD ParagonExp{};
};
