// The pet's statuses as it shows them: the container's add, remove, copy and
// clear wrapped with the body effects, size, stealth, colour pulses, daze,
// knock-down and charge trail a definition asks for, and the show of a
// status tick with its hit points.
#include "pets/FTzPet.h"

#include "Emitter.h"
#include "Pawn.h"
#include "Sound.h"
#include "combat/CI_ZkEffectMgr.h"
#include "combat/StatusDataType.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "pets/PetFightShared.h"
#include "roles/FZkPhantomMgr.h"
#include "roles/base/FZkBaseRole.h"
#include "roles/effects/HitSound.h"
#include "roles/effects/RibbonEffectMgr.h"
#include "roles/effects/RibbonHandle.h"
#include "roles/pawns/AZkPetPawn.h"
#include "roles/player/PlayerHitPoints.h"

#include <cstring>

namespace
{
// Status kinds with a reaction of the pet's.
enum
{
    SK_KnockDown = 1,
    SK_Charge = 2,
};

// The good status class: the own pet's ticks of it show highlighted, the
// other pets' ticks of the bad class (SGB_Bad).
const BYTE GoodClass = 1;

// A text field of a record, up to its terminator or its end.
template <size_t N> FString FieldText(const char (&Field)[N])
{
    return appBig5ToString(Field, static_cast<INT>(strnlen(Field, N)));
}

USound* LoadSound(const TCHAR* Package, const FString& Name)
{
    return Cast<USound>(StaticLoadObject(USound::StaticClass(), nullptr,
                                         *FString::Printf(TEXT("%s.%s"), Package, *Name), nullptr,
                                         LOAD_NoWarn | LOAD_Quiet));
}

// A status's tick sound: "effect_s", else "effect_s2", else "NewSound".
USound* LoadTickSound(const FString& Name)
{
    if (USound* Sound = ZkLoadEffectPackageSound(Name))
        return Sound;
    return LoadSound(TEXT("NewSound"), Name);
}

// The floating number kind of a tick type; NoTickNumber for type 0.
constexpr INT NoTickNumber = -1;
INT TickNumberKind(BYTE Type)
{
    static constexpr struct
    {
        BYTE Type;
        INT Kind;
    } Rows[] = {
        {ZkStatusTick::None, NoTickNumber},     {ZkStatusTick::Heal, DVT_TickHeal},
        {ZkStatusTick::Amount, DVT_TickAmount}, {ZkStatusTick::AmountB, DVT_TickAmount},
        {ZkStatusTick::Damage, DVT_TickDamage}, {ZkStatusTick::DamageB, DVT_TickDamage},
    };
    for (const auto& Row : Rows)
        if (Row.Type == Type)
            return Row.Kind;
    return DVT_TickOther;
}
} // namespace

UBOOL FTzPet::AddStatus(WORD ID, FLOAT Time, DWORD P1, DWORD P2, DWORD P3, BYTE Slot)
{
    guard(FTzPet::AddStatus);
    // A second entry of an ID adds no second visual; a refused add none.
    if (FZkStatusArray::AddStatus(ID, Time, P1, P2, P3, Slot))
        return true;
    if (FZkStatusArray::IsInStatus(ID))
        ShowStatus(ID, false);
    return false;
    unguard;
}

void FTzPet::ShowStatus(WORD StatusID, bool bCloned)
{
    const StatusDataType* D = GetStatusData(StatusID);
    if (!D)
        return;
    if (ZkHasText(D->BodyEffect) && D->BodyEffectType >= 1 && D->BodyEffectType <= 6)
        AddBodyEffect(false, FName(*FieldText(D->BodyEffect)), _BodyEffectType(D->BodyEffectType), 0.f);
    const BYTE V = D->VisualValue;
    switch (D->VisualMode)
    {
    case SVM_Size:
        if (!V)
            break;
        // A copied list takes its size at once, a new status grows to it.
        if (bCloned)
            SetScaleFactor(V * 0.01f * DesiredScaleFactor, true);
        else
            DesiredScaleFactor *= V * 0.01f;
        break;
    case SVM_Stealth:
        if (!V)
            break;
        bStealth = 1;
        StealthAlpha = V;
        SetFadeStatus(true);
        SetFadeAlphaValue(V);
        break;
    case SVM_Color:
        if (V >= 1 && V <= 6)
            AddColorEffect(false, StatusID, V);
        break;
    default:
        break;
    }
    if (D->DazingAnim)
        StatusDazingAnim(D->DazingAnim);
    if (D->Kind == SK_KnockDown)
        StatusKnockDown(true, !bCloned);
    else if (D->Kind == SK_Charge)
    {
        if (!bCloned)
        {
            ZkPlayHitSound(Pawn, LoadSound(TEXT("Other"), TEXT("Charge")), 1.f, 0);
            if (ZkGame::Phantoms() && Pawn)
                ZkGame::Phantoms()->AddPhantom(Pawn, 1.5f, PHANTOM_Fade);
        }
        AddChargeRibbon();
    }
}

void FTzPet::AddChargeRibbon()
{
    if (!ChargeRibbon)
        ChargeRibbon = new RibbonHandle();
    if (RibbonEffectMgr* Ribbons = ZkGame::Ribbons(); Ribbons && Pawn)
        Ribbons->AddRibbonEffect(ChargeRibbon, ROT_Role, TEXT("Ribbon0b"), TEXT("ZkEffect"), NAME_None,
                                 Pawn->Location, FRotator(0, 0, 0), nullptr, 0, 0, Pawn,
                                 FName(TEXT("b.Weapon02")), FName(TEXT("b.Weapon03")), nullptr, 0);
    ChargeCount++;
}

void FTzPet::RemoveStatus(WORD ID, BYTE Slot)
{
    guard(FTzPet::RemoveStatus);
    // The visuals stay while another entry of the ID remains.
    if (!FZkStatusArray::RemoveStatus(ID, Slot))
        HideStatus(ID);
    unguard;
}

void FTzPet::HideStatus(WORD StatusID)
{
    const StatusDataType* D = GetStatusData(StatusID);
    if (!D)
        return;
    if (ZkHasText(D->BodyEffect))
        RemoveBodyEffect(FName(*FieldText(D->BodyEffect)));
    switch (D->VisualMode)
    {
    case SVM_Size:
        if (D->VisualValue)
            DesiredScaleFactor /= D->VisualValue * 0.01f;
        break;
    case SVM_Stealth:
        bStealth = 0;
        StealthAlpha = 255;
        SetFadeStatus(false);
        SetFadeAlphaValue(255);
        break;
    case SVM_Color:
        RemoveColorEffect(StatusID);
        break;
    default:
        break;
    }
    if (D->DazingAnim)
        StatusDazingAnim(0);
    if (D->Kind == SK_KnockDown)
        StatusKnockDown(false, true);
    else if (D->Kind == SK_Charge)
    {
        if (RibbonEffectMgr* Ribbons = ZkGame::Ribbons())
            Ribbons->SetRibbonDying(ChargeRibbon);
        ChargeCount--;
    }
}

void FTzPet::Clone(FZkStatusArray* Source)
{
    guard(FTzPet::Clone);
    if (!Source)
        return;
    FZkStatusArray::Clone(Source);
    // Each ID once, in container order.
    for (INT i = 0; i < StatusCount; i++)
    {
        const WORD ID = StatusList[i].StatusID;
        bool bSeen = false;
        for (INT j = 0; j < i && !bSeen; j++)
            bSeen = StatusList[j].StatusID == ID;
        if (!bSeen)
            ShowStatus(ID, true);
    }
    unguard;
}

void FTzPet::ClearStatus()
{
    guard(FTzPet::ClearStatus);
    FZkStatusArray::ClearStatus();
    ClearBodyEffect();
    bStealth = 0;
    StealthAlpha = 255;
    ColorEffectIndex = 0;
    ColorEffectTime = 0.f;
    SetTexColorMod(FZkBaseRole::NEUTRAL_COLOR, FZkBaseRole::NEUTRAL_COLOR, FZkBaseRole::NEUTRAL_COLOR);
    unguard;
}

void FTzPet::StatusEffect(WORD StatusID, BYTE Type, WORD Value, DWORD HP)
{
    guard(FTzPet::StatusEffect);
    if (Type == 1)
        CurHP = ZkHitPoints::Raised(CurHP, Value, MaxHP);
    else if (Type == 11 || Type == 21)
    {
        LastHPTime = appTimeGetTime();
        CurHP = ZkHitPoints::Lowered(CurHP, Value);
        if (HP != ZkHitPoints::NO_HP)
            CurHP = static_cast<INT>(HP);
    }
    const StatusDataType* D = GetStatusData(StatusID);
    if (!D || !Pawn)
        return;
    const bool bFlag = IsOwnPet() ? D->GoodBadType == GoodClass : D->GoodBadType == SGB_Bad;
    CI_ZkEffectMgr* Effects = PetFight::Effects();
    if (ZkHasText(D->TickEmitter) && Effects)
    {
        const FString Name = FieldText(D->TickEmitter);
        if (AEmitter* Emitter = Effects->AddEffect(*Name, Pawn->Location, Pawn->Rotation, ScaleFactor, false))
        {
            // A name ending in 'z' shows at the feet.
            const TCHAR Last = Name.Len() ? (*Name)[Name.Len() - 1] : 0;
            if (Last == 'z' || Last == 'Z')
                Emitter->SetLocation(Emitter->Location - FVector(0, 0, Pawn->CollisionHeight));
            Emitter->bHardAttach = 1;
            Emitter->SetBase(Pawn);
        }
    }
    if (ZkHasText(D->TickSound))
        ZkPlayHitSound(Pawn, LoadTickSound(FieldText(D->TickSound)), 255.f, 0);
    const INT Kind = TickNumberKind(Type);
    if (Kind != NoTickNumber && Effects)
        Effects->AddDamageValueEffect(Value, EDamageValueType(Kind), bFlag, Pawn->Location);
    unguard;
}

void FTzPet::StatusDazingAnim(BYTE Value)
{
    guard(FTzPet::StatusDazingAnim);
    bDazing = Value;
    if (bKnockDown)
        return;
    if (!Value)
    {
        PerformSetFightingStatus(bFighting, 2);
        return;
    }
    ZkFightQueueData* E = ZkNewFightQueueData(FQ_Dazing);
    E->ByteB = Value;
    QueueEntry(E);
    unguard;
}

void FTzPet::StatusKnockDown(UBOOL bDown, UBOOL bFall)
{
    guard(FTzPet::StatusKnockDown);
    bKnockDown = bDown ? 1 : 0;
    ZkFightQueueData* E = ZkNewFightQueueData(bDown ? FQ_KnockDown : FQ_GetUp);
    E->ByteB = bDown && bFall ? 1 : 0;
    QueueEntry(E);
    unguard;
}
