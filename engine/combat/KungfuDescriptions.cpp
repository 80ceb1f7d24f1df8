// The tooltips of martial arts and statuses: the numbers of an art computed
// from its record, and the designers' templates with their placeholders
// filled, hidden sections dropped and colour codes inserted.
#include "combat/FZkFightMgr.h"

#include "game/manager/GameGlobals.h"
#include "game/manager/GameMgrRecords.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/FJqRoleAttrMgr.h"
#include "pets/FTzPetMgr.h"
#include "pets/FVornPetAttrMgr.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

namespace
{
const INT DescParams = 6;
// The class whose arts deal internal damage as their base.
const BYTE InternalDamageClass = 8;

// Truncated toward zero within the int range; not-a-number gives 0.
INT Trunc(double V)
{
    if (!(V == V))
        return 0;
    return static_cast<INT>(std::clamp(V, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

// Rounded down within 64 bits; not-a-number gives 0.
long long FloorTo64(double V)
{
    return V == V ? static_cast<long long>(std::floor(std::clamp(V, -9e18, 9e18))) : 0;
}

// Decimals places after the point; very large values are cut to the
// buffer.
FString Fixed(double V, INT Decimals)
{
    char Text[64];
    std::snprintf(Text, sizeof(Text), "%.*f", Decimals, V);
    return FString(Text);
}

FString FixedLong(long double V)
{
    char Text[64];
    std::snprintf(Text, sizeof(Text), "%.1Lf", V);
    return FString(Text);
}

FString Int(long long V)
{
    char Text[32];
    std::snprintf(Text, sizeof(Text), "%lld", V);
    return FString(Text);
}

// A '$' opens or closes a section shown only when bHideDollar is off; true
// when C is not shown: the '$' itself or a character of a hidden section.
bool Dropped(TCHAR C, bool& bHidden, bool bHideDollar)
{
    if (C == '$')
    {
        bHidden = !bHidden;
        return true;
    }
    return bHidden && bHideDollar;
}

// The codes an art's and a status's templates read alike from a whole
// number: plain, tenths, seconds, milliseconds as time or as seconds, and
// quarters.
void AppendWholeCode(FString& Out, TCHAR Code, INT Whole)
{
    switch (Code)
    {
    case '0':
        Out += Int(Whole);
        break;
    case '2':
        Out += Fixed(Whole * 0.1, 1);
        break;
    case '3':
        Out += FZkFightMgr::SecondsToDayHourMinSec(Whole, false);
        break;
    case '4':
        Out += FZkFightMgr::SecondsToDayHourMinSec(Whole * 0.001, true);
        break;
    case '5':
        Out += Fixed(Whole * 0.001, 2);
        break;
    case '6':
        Out += Fixed(Whole * 0.25, 1);
        break;
    }
}

// The formula ID a parameter code names, or -1 when the list ends there.
INT ParamFactorID(FZkFightMgr& F, const WogonDataType& Art, BYTE Code)
{
    auto StatusColumn = [&](WORD StatusValueID, INT Column)
    {
        const StatusValueRecord* R =
            F.m_StatusValueTable ? F.m_StatusValueTable->GetRecordByID(StatusValueID) : nullptr;
        return R ? StatusValueTable::GetValueByColumn(R, Column) : -1;
    };
    const TotemRecord* Totem =
        Code > 200 && F.m_TotemTable ? F.m_TotemTable->GetRecordByID(Art.LinkedID) : nullptr;
    if (Code >= 1 && Code <= 100)
        return FZkFightMgr::GetWogonDataValueByColumn(&Art, Code);
    if (Code >= 101 && Code <= 120)
        return StatusColumn(Art.StatusValueID1, Code - 100);
    if (Code >= 121 && Code <= 140)
        return StatusColumn(Art.StatusValueID2, Code - 120);
    if (Code >= 141 && Code <= 160)
        return StatusColumn(Art.StatusValueID3, Code - 140);
    if (Code >= 161 && Code <= 180)
    {
        const UltraAttackRecord* R =
            F.m_UltraAttackTable ? F.m_UltraAttackTable->GetRecordByID(static_cast<BYTE>(Art.LinkedID))
                                 : nullptr;
        return R ? UltraAttackTable::GetValueByColumn(R, Code - 160) : -1;
    }
    if (Code >= 201 && Code <= 230)
        return Totem ? TotemTable::GetValueByColumn(Totem, Code - 200) : -1;
    if (Code >= 231 && Code <= 250)
        return Totem ? StatusColumn(Totem->StatusValueID, Code - 230) : -1;
    return -1;
}

// The colour of a "^Z" code digit.
const FColor ZColours[10] = {
    FColor(0, 253, 0),     FColor(255, 255, 0), FColor(245, 145, 1), FColor(255, 0, 0),
    FColor(255, 255, 255), FColor(0, 251, 255), FColor(51, 51, 255), FColor(153, 0, 255),
    FColor(255, 102, 255), FColor(153, 255, 0),
};

// The role's (or the pet's) values that the codes A to E combine with the
// art's own: the damage totals, the art's coefficients and the charge speed.
struct FDamageTerms
{
    double X = 0, Y = 0, k = 0, s = 0, ChargeSpeed = 0, InternalX = 0;
};

FDamageTerms DamageTerms(FZkFightMgr& F, WORD WogonID, const WogonDataType& Art, EPetNdxType PetNdx)
{
    FDamageTerms T;
    T.k = Art.DamageCoefficient * 0.001;
    double Prep = 0;
    if (!F.IsPetWogon(WogonID))
    {
        Prep = F.GetPrepareTime(WogonID, true, 0, nullptr, false);
        if (FJqRoleAttrMgr* Attr = ZkGame::RoleAttr())
        {
            T.X = Attr->TotalAttr.Value(RAI_MeleeDamage);
            T.Y = T.InternalX = Attr->TotalAttr.Value(RAI_InternalDamage);
            T.ChargeSpeed = Attr->TotalAttr.Value(RAI_ChargeSpeed);
        }
        const _ZK_RoleDataType* Role = ZkGame::MyRoleData();
        if (!Role || Role->Lobby.BodyType() != InternalDamageClass)
            T.InternalX = T.X;
    }
    else
    {
        if (ZkGame::Pets())
            Prep = ZkGame::Pets()->GetPetWogonPrepareTime(PetNdx, true, WogonID, 0, nullptr, false);
        const FVornPetAttrMgr* Pets = ZkGame::PetAttr();
        if (Pets && PetNdx == EPNT_CurrentPet)
        {
            T.X = T.InternalX = Pets->UIAttr.MeleeDamage;
            T.Y = Pets->UIAttr.InternalDamage;
        }
        else if (Pets && PetNdx == EPNT_SummonPet)
        {
            T.X = T.InternalX = Pets->SummonMeleeDamage;
            T.Y = Pets->SummonInternalDamage;
        }
        if (FJqRoleAttrMgr* Attr = ZkGame::RoleAttr())
            T.ChargeSpeed = Attr->TotalAttr.Value(RAI_ChargeSpeed);
    }
    T.s = std::clamp(Prep / 3500.0, 0.35, 1.0) * Art.SpeedCoefficient * 0.001;
    return T;
}

// A duration shortened by the charge speed, at least 0.3 seconds.
FString ChargedDuration(double Seconds, double ChargeSpeed)
{
    if (Seconds == 0)
        return FZkFightMgr::SecondsToDayHourMinSec(0, true);
    const double Scaled = Seconds * std::max((100 - ChargeSpeed) * 0.01, 0.0);
    return FZkFightMgr::SecondsToDayHourMinSec(std::max(Scaled, 0.3), true);
}
} // namespace

void FZkFightMgr::GetWogonDescParms(WORD WogonID, TArray<DOUBLE>& Out, INT AddLevel, EPetNdxType PetNdx)
{
    guard(FZkFightMgr::GetWogonDescParms);
    Out.Empty();
    const WogonDataType* Art = GetWogonData(WogonID);
    if (!Art)
        return;
    for (INT i = 0; i < DescParams; i++)
    {
        const INT FactorID = ParamFactorID(*this, *Art, Art->DescParams[i]);
        if (FactorID < 0)
            return;
        double Value = 0;
        CountMartialValue(WogonID, static_cast<WORD>(FactorID), static_cast<BYTE>(AddLevel), AddLevel != 0,
                          PetNdx, &Value);
        Out.AddItem(Value);
    }
    unguard;
}

FString FZkFightMgr::DecodeWogonDescriptionStr(WORD WogonID, FString Template, const TArray<DOUBLE>& Parms,
                                               bool bHideDollar, EPetNdxType PetNdx)
{
    guard(FZkFightMgr::DecodeWogonDescriptionStr);
    const WogonDataType* Art = GetWogonData(WogonID);
    if (!Art)
        return Template;
    FString Out;
    const INT Len = Template.Len();
    bool bHidden = false, bTermsKnown = false;
    // The role's values, found once, for the codes A to E only.
    FDamageTerms T;
    INT p = 0;
    for (INT i = 0; i < Len; i++)
    {
        const TCHAR C = Template[i];
        if (Dropped(C, bHidden, bHideDollar))
            continue;
        if (C != '^' || i + 1 >= Len)
        {
            Out += C;
            continue;
        }
        const TCHAR Code = Template[i + 1];
        if (Code == 'Z')
        {
            const TCHAR Digit = i + 2 < Len ? Template[i + 2] : 0;
            if (Digit >= '0' && Digit <= '9' && ZkUi::Present())
                Out += ZkUi::ColorCode(ZColours[Digit - '0']);
            i += 2;
            continue;
        }
        if (p >= Parms.Num())
        {
            Out += C;
            continue;
        }
        const double v = Parms(p);
        const INT Whole = Trunc(v);
        if (Code >= 'A' && Code <= 'E' && !bTermsKnown)
        {
            T = DamageTerms(*this, WogonID, *Art, PetNdx);
            bTermsKnown = true;
        }
        switch (Code)
        {
        case '0':
        case '2':
        case '3':
        case '4':
        case '5':
        case '6':
            AppendWholeCode(Out, Code, Whole);
            break;
        case '1':
            Out += Int(Whole * 12LL);
            break;
        case '7':
            Out += Int(Whole * 3LL);
            break;
        case '8':
            Out += FixedLong(v);
            break;
        case 'A':
            Out += FixedLong(T.s * T.Y + T.k * T.InternalX + v);
            break;
        case 'B':
            Out += FixedLong(T.s * T.Y + v);
            break;
        case 'C':
            Out += ChargedDuration(v * 0.001, T.ChargeSpeed);
            break;
        case 'D':
            Out += ChargedDuration(v, T.ChargeSpeed);
            break;
        case 'E':
            Out += FixedLong((T.s * T.Y + v + T.X) * 3);
            break;
        case 'F':
            if (p + 1 < Parms.Num() && Parms(p + 1) != 0)
                Out += Int(FloorTo64(v / Parms(p + 1) * 1000));
            break;
        case 'G':
            break;
        default:
            // Not a code: the caret stays and reading goes on with the character.
            Out += C;
            continue;
        }
        p++;
        i++;
    }
    return Out;
    unguard;
}

FString FZkFightMgr::DecodeStatusDescriptionStr(FString Template, const TArray<DWORD>& Values,
                                                bool bHideDollar)
{
    guard(FZkFightMgr::DecodeStatusDescriptionStr);
    FString Out;
    const INT Len = Template.Len();
    bool bHidden = false;
    for (INT i = 0; i < Len; i++)
    {
        const TCHAR C = Template[i];
        if (Dropped(C, bHidden, bHideDollar))
            continue;
        if (C != '^' || i + 2 >= Len)
        {
            Out += C;
            continue;
        }
        const INT Which = Template[i + 1] - 'a';
        const DWORD Value = Which >= 0 && Which < 3 && Which < Values.Num() ? Values(Which) : 0;
        const INT Signed = static_cast<INT>(Value);
        switch (Template[i + 2])
        {
        case '0':
        case '2':
        case '3':
        case '4':
        case '5':
        case '6':
            AppendWholeCode(Out, Template[i + 2], Signed);
            break;
        case '1':
            Out += Int(static_cast<INT>(Value * 12u));
            break;
        case '7':
            Out += Int(static_cast<INT>(Value * 4u));
            break;
        case '8':
            Out += FixedLong(Value);
            break;
        default:
            Out += C;
            continue;
        }
        i += 2;
    }
    return Out;
    unguard;
}
