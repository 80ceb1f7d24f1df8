// The UI settings record that the GUI package reads by address and writes
// by index in any of six value types, and the hot-key bar positions.
#include "game/manager/ZkGame.h"
#include "ui/FZkGUIDataMgr.h"

#include <cmath>
#include <cstddef>

namespace
{
struct FSettingField
{
    WORD Index;
    size_t Offset;
    INT Width; // bytes
};

// The fields above the run of option bytes 0 to 41 (42, 43 and 48 name
// nothing).
const FSettingField SettingFields[] = {
    {44, offsetof(_XQUISetting, Word44), 2},         {45, offsetof(_XQUISetting, Word45), 2},
    {46, offsetof(_XQUISetting, Word46), 2},         {47, offsetof(_XQUISetting, Byte47), 1},
    {49, offsetof(_XQUISetting, PetStatusValue), 1}, {50, offsetof(_XQUISetting, Byte50), 1},
    {51, offsetof(_XQUISetting, Word51), 2},         {52, offsetof(_XQUISetting, Byte52), 1},
    {53, offsetof(_XQUISetting, Byte53), 1},         {54, offsetof(_XQUISetting, Byte54), 1},
    {55, offsetof(_XQUISetting, RoleLevel), 2},      {56, offsetof(_XQUISetting, Byte56), 1},
    {57, offsetof(_XQUISetting, Byte57), 1},         {58, offsetof(_XQUISetting, AuctionFlag), 1},
    {59, offsetof(_XQUISetting, Byte59), 1},         {60, offsetof(_XQUISetting, Byte60), 1},
    {61, offsetof(_XQUISetting, Byte61), 1},
};

bool FindField(WORD Index, FSettingField& Field)
{
    if (Index < sizeof(_XQUISetting::Option))
    {
        Field = {Index, offsetof(_XQUISetting, Option) + Index, 1};
        return true;
    }
    for (const FSettingField& Known : SettingFields)
        if (Known.Index == Index)
        {
            Field = Known;
            return true;
        }
    return false;
}

// Writes the low bits of Value into the field of Index, little-endian.
INT StoreSetting(DWORD Value, WORD Index)
{
    FZkGUIDataMgr* Data = ZkGame::Ui();
    FSettingField Field;
    if (!Data || !FindField(Index, Field))
        return 0;
    BYTE* Bytes = reinterpret_cast<BYTE*>(Data->GetUISetting()) + Field.Offset;
    for (INT i = 0; i < Field.Width; i++)
        Bytes[i] = static_cast<BYTE>(Value >> (8 * i));
    return 1;
}

// Toward zero, then the low bits; what no integer holds gives 0.
DWORD FloatBits(FLOAT Value)
{
    const double Whole = std::trunc(static_cast<double>(Value));
    if (!std::isfinite(Whole) || std::fabs(Whole) >= 9.2e18)
        return 0;
    return static_cast<DWORD>(static_cast<long long>(Whole));
}
} // namespace

INT FZkGUIDataMgr::SetUISetting(BYTE& Value, WORD Index)
{
    return StoreSetting(Value, Index);
}

INT FZkGUIDataMgr::SetUISetting(bool& Value, WORD Index)
{
    return StoreSetting(Value ? 1 : 0, Index);
}

INT FZkGUIDataMgr::SetUISetting(WORD& Value, WORD Index)
{
    return StoreSetting(Value, Index);
}

INT FZkGUIDataMgr::SetUISetting(INT& Value, WORD Index)
{
    return StoreSetting(static_cast<DWORD>(Value), Index);
}

INT FZkGUIDataMgr::SetUISetting(FLOAT& Value, WORD Index)
{
    return StoreSetting(FloatBits(Value), Index);
}

INT FZkGUIDataMgr::SetUISetting(DWORD& Value, WORD Index)
{
    return StoreSetting(Value, Index);
}

void FZkGUIDataMgr::InitalHotKeyPos()
{
    HotKeyPos[0] = 1;
    HotKeyPos[1] = 1;
}
