// The names of the attribute kinds, and whether their values are tenths of
// a percent, for the equipment and effect texts.
#include "game/manager/ZkGame.h"
#include "items/FJqRoleAttrMgr.h"

namespace
{
struct FKindName
{
    BYTE Kind;
    const char* Name;
    BYTE bPercent;
};
// Kind 0 must stay out of this table, because a result with kind 0 is how a failed search is told.
// The flag decides how a value prints: 125 reads as 12.5% with it and as 125 without.
constexpr FKindName KindNames[] = {
    {1, "力量", 0},          {2, "敏捷", 0},         {3, "體魄", 0},           {4, "精神", 0},
    {5, "氣運", 0},          {6, "負重", 0},         {7, "氣血最大值", 0},     {8, "氣血最大值", 1},
    {9, "氣血回復效率", 0},  {10, "內力最大值", 0},  {11, "內力最大值", 1},    {12, "內力回復效率", 0},
    {13, "怒氣累積", 1},     {14, "攻速", 0},        {15, "移動速度", 0},      {16, "近戰迴避", 1},
    {17, "近戰命中", 1},     {18, "近戰暴擊", 1},    {19, "貫穿", 1},          {20, "格擋力", 1},
    {21, "格擋率", 1},       {22, "防禦", 0},        {23, "破甲", 0},          {24, "內功迴避", 1},
    {25, "內功命中", 1},     {26, "內功暴擊", 1},    {27, "化勁", 1},          {28, "卸勁力", 1},
    {29, "卸勁率", 1},       {30, "近戰傷害", 0},    {31, "近戰暴擊傷害", 1},  {32, "內功傷害", 0},
    {33, "內功暴擊傷害", 1}, {34, "集氣加速", 1},    {65, "近戰減傷", 1},      {66, "內功減傷", 1},
    {69, "普攻攻擊距離", 0}, {70, "全屬性", 0},      {72, "氣血藥效果", 1},    {73, "內力藥效果", 1},
    {74, "PK減傷", 1},       {75, "抗外功爆擊", 1},  {76, "抗內功爆擊", 1},    {77, "抗異常狀態", 1},
    {101, "氣血藥效果", 1},  {102, "內力藥效果", 1}, {103, "強化附加屬性", 0}, {105, "回復氣血", 0},
    {106, "回復內力", 0},    {107, "經驗值", 0},     {108, "武點", 0},
};
} // namespace

// A kind outside the table returns the record as constructed; GetEffStringTransValueByKind relies
// on its Kind then being 0.
VORN_EffectTableDataType FJqRoleAttrMgr::GetEffectTableData(BYTE Kind)
{
    VORN_EffectTableDataType Data;
    for (const FKindName& Entry : KindNames)
        if (Entry.Kind == Kind)
        {
            Data.Kind = Kind;
            Data.Name = appBig5ToString(Entry.Name);
            // Set for these four kinds alone and kept apart from bPercent, which comes from the
            // table.
            Data.bMaxPercent = Kind == AK_HPMaxPercent || Kind == AK_MPMaxPercent || Kind == AK_RageGain ||
                               Kind == AK_ChargeSpeed;
            Data.bPercent = Entry.bPercent;
            break;
        }
    return Data;
}

// Kind 17 with value 125 gives the name followed by "+12.5%", while kind 1 with value 30 gives
// "+30". For an unknown kind Out is left untouched.
bool FJqRoleAttrMgr::GetEffStringTransValueByKind(BYTE Kind, WORD Value, FString& Out)
{
    const VORN_EffectTableDataType Data = GetEffectTableData(Kind);
    if (Data.Kind == 0)
        return false;
    // The name is the game's own, never a format: it goes in as "%s".
    Out = Data.bPercent ? FString::Printf(TEXT("%s+%2.1f%%"), *Data.Name, Value * 0.1)
                        : FString::Printf(TEXT("%s+%d"), *Data.Name, Value);
    return true;
}

// Takes kind and value from the effect's record instead of from the caller, then formats them the
// same way. False means that the table or the record was not there, and Out is then unchanged.
bool FJqRoleAttrMgr::GetEffectString(WORD EffectID, FString& Out)
{
    const VORN_EquipEffMainTable* Effects = ZkGame::EquipEffMain();
    const EquipEffMainType* Effect = Effects ? Effects->GetRecordByID(EffectID) : nullptr;
    if (!Effect)
        return false;
    const VORN_EffectTableDataType Data = GetEffectTableData(Effect->Kind);
    // Multiplying by 0.1 also makes the value a double, which the %f format needs; the plain
    // branch passes an integer for %d.
    Out = Data.bPercent ? FString::Printf(TEXT("%s+%2.1f%%"), *Data.Name, Effect->Value * 0.1)
                        : FString::Printf(TEXT("%s+%d"), *Data.Name, Effect->Value);
    return true;
}
