// The role's values as the pages draw them: the level, vitality and martial
// points split into digits for the number textures, money in its three
// denominations, the experience of a level, status points, tiredness, the
// attribute values the skill texts ask for and the fighting points.
#include "ui/FZkGUIDataMgr.h"

#include "combat/FZkFightMgr.h"
#include "game/manager/ZkGame.h"
#include "items/FJqRoleAttrMgr.h"
#include "pets/FTzPetMgr.h"
#include "society/FXqSocietyMgr.h"
#include "ui/BagAccess.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <iterator>

namespace
{
// Splits Value into decimal digits, ones first; the topmost of MaxDigits
// keeps the quotient whole, so larger values show a top entry above 9.
BYTE SplitDigits(DWORD Value, INT MaxDigits, BYTE* Digits)
{
    INT Count = 1;
    for (DWORD Rest = Value / 10; Rest && Count < MaxDigits; Rest /= 10)
        Count++;
    for (INT i = 0; i < Count; i++)
    {
        Digits[i] = static_cast<BYTE>(i == Count - 1 ? Value : Value % 10);
        Value /= 10;
    }
    return static_cast<BYTE>(Count);
}

void SplitCache(FZkGUIDataMgr::FDigitCache& Cache, DWORD Value)
{
    if (Value == Cache.Value)
        return;
    Cache = FZkGUIDataMgr::FDigitCache{};
    Cache.Value = Value;
    Cache.Count = SplitDigits(Value, FZkGUIDataMgr::DIGITS, Cache.Digits);
}

// The six vitality values of the role record, in the order they are shown.
using FVitality = DWORD (*)(const _ZK_RoleDataType&);
const FVitality Vitalities[FZkGUIDataMgr::VITALITIES] = {
    [](const _ZK_RoleDataType& R) -> DWORD { return R.Attrib.HP; },
    [](const _ZK_RoleDataType& R) -> DWORD { return R.Lobby.MaxHP; },
    [](const _ZK_RoleDataType& R) -> DWORD { return R.Attrib.MP; },
    [](const _ZK_RoleDataType& R) -> DWORD { return R.Lobby.MaxMP; },
    [](const _ZK_RoleDataType& R) -> DWORD { return R.Attrib.FatePoints; },
    [](const _ZK_RoleDataType& R) -> DWORD { return R.Attrib.MaxFatePoints; },
};

// The experience a level needs: 1,000 values rising from 20 to
// 98,986,720,000, the given first ten, then a steady growth that the last
// four levels end on.
const std::array<QWORD, FZkGUIDataMgr::EXP_LEVELS>& ExpTable()
{
    static const std::array<QWORD, FZkGUIDataMgr::EXP_LEVELS> Table = []
    {
        std::array<QWORD, FZkGUIDataMgr::EXP_LEVELS> T{20, 41, 87, 153, 277, 420, 615, 820, 1125, 1426};
        const QWORD Top = 98986720000ull;
        const INT TopLevel = FZkGUIDataMgr::EXP_LEVELS - 4;
        const double Growth = std::pow(static_cast<double>(Top) / 1426.0, 1.0 / (TopLevel - 9));
        for (INT i = 10; i < TopLevel; i++)
        {
            const QWORD V = static_cast<QWORD>(std::llround(1426.0 * std::pow(Growth, i - 9)));
            T[i] = V > T[i - 1] ? (V < Top ? V : Top) : T[i - 1] + 1;
        }
        for (INT i = TopLevel; i < FZkGUIDataMgr::EXP_LEVELS; i++)
            T[i] = Top;
        return T;
    }();
    return Table;
}

const DWORD TirednessValues[] = {1, 2, 3, 3, 4, 5, 6, 8, 10, 15, 30, 60, 90, 120, 150, 200, 400};

enum : INT
{
    PlayerSkillClasses = 13, // skill classes below are the player's
};
// The summoned pet's attribute WORDs for types 1 to 5, by pet record byte.
const INT PetAttrBytes[5] = {23, 27, 25, 29, 31};
} // namespace

void FZkGUIDataMgr::SetRoleLV()
{
    const _ZK_RoleDataType* Role = ZkBag::Role();
    if (Role)
        LVDigitCount = SplitDigits(Role->Lobby.Level, 4, LVDigits);
}

void FZkGUIDataMgr::SetRoleBlood()
{
    const _ZK_RoleDataType* Role = ZkBag::Role();
    if (!Role)
        return;
    for (INT i = 0; i < VITALITIES; i++)
        SplitCache(RoleBlood[i], Vitalities[i](*Role));
}

void FZkGUIDataMgr::SetRoleMartialPt()
{
    const _ZK_RoleDataType* Role = ZkBag::Role();
    if (!Role)
        return;
    SplitCache(RoleMartialPt[0], Role->Attrib.MartialPoints);
    if (ZkGame::Fight())
        SplitCache(RoleMartialPt[1], ZkGame::Fight()->GetRoleMaxMartialPoint());
}

void FZkGUIDataMgr::ClearRoleBlood()
{
    for (FDigitCache& Cache : RoleBlood)
        Cache = FDigitCache{};
}

void FZkGUIDataMgr::ClearRoleMartialPt()
{
    for (FDigitCache& Cache : RoleMartialPt)
        Cache = FDigitCache{};
}

QWORD FZkGUIDataMgr::GetExp(INT Level)
{
    if (Level < 0 || Level >= EXP_LEVELS || !ZkBag::Role())
        return 0;
    return ExpTable()[Level];
}

void FZkGUIDataMgr::GetMyMoney(INT& Large, INT& Middle, INT& Small)
{
    Large = Middle = Small = 0;
    const _ZK_RoleDataType* Role = ZkBag::Role();
    const INT Money = Role ? Role->Attrib.Money : 0;
    if (Money <= 0)
        return;
    Large = Money / 10000;
    Middle = Money % 10000 / 100;
    Small = Money % 100;
}

INT FZkGUIDataMgr::ChangeMoney(INT Total, INT& Large, INT& Middle, INT& Small, INT ToTotal)
{
    if (ToTotal)
        return std::max(Large, 0) * 10000 + std::max(Middle, 0) * 100 + std::max(Small, 0);
    if (Total > 0)
    {
        Large = Total / 10000;
        Middle = Total % 10000 / 100;
        Small = Total % 100;
    }
    return 0;
}

BYTE FZkGUIDataMgr::GetStatusPoint(BYTE Level)
{
    return Level >= 2 && Level <= 100 ? static_cast<BYTE>((Level + 4) / 5) : 0;
}

DWORD FZkGUIDataMgr::GetPlayerTirednessVal()
{
    const _ZK_RoleDataType* Role = ZkBag::Role();
    const BYTE Level = Role ? Role->Attrib.CastLevel : 0;
    return Level < std::size(TirednessValues) ? TirednessValues[Level] : 400;
}

INT FZkGUIDataMgr::WhatAttrValue(BYTE SkillClass, INT Type)
{
    if (!ZkGame::Root() || Type < 1)
        return 0;
    if (SkillClass < PlayerSkillClasses)
    {
        if (Type <= 5 && ZkGame::RoleAttr())
            return ZkGame::RoleAttr()->TotalAttr.Ints[RAI_Strength + Type - 1];
        if (Type == 6 && ZkGame::Society())
            return ZkGame::Society()->GetMaxFate();
        return 0;
    }
    const VORN_Pet_Data* Pet = ZkGame::Pets() ? ZkGame::Pets()->GetSummonPetSlotPet() : nullptr;
    if (!Pet || Type > 5)
        return 0;
    WORD Value;
    std::memcpy(&Value, reinterpret_cast<const BYTE*>(Pet) + PetAttrBytes[Type - 1], sizeof(Value));
    return Value;
}

DWORD FZkGUIDataMgr::GetNeedMinerExp(WORD Level)
{
    const LifeExpRecord* Record = m_LifeExpTable && Level ? m_LifeExpTable->GetRecordByID(Level) : nullptr;
    if (!Record)
        return 0;
    return Record->NeedExp;
}

void FZkGUIDataMgr::SetFightingPoint(BYTE Current, BYTE Maximum)
{
    FightingPoint[0] = Current;
    FightingPoint[1] = Maximum;
}
