// Statuses as a role shows them: the container's add, remove, clone and
// clear wrapped with the emitters, sizes, stealth, tints and the player's
// and NPC's reactions that a status definition asks for, and the one-shot
// show of a status tick.
#include "roles/base/FZkBaseRole.h"

#include "Audio.h"
#include "Emitter.h"
#include "GameEngine.h"
#include "Pawn.h"
#include "Sound.h"
#include "combat/CI_ZkEffectMgr.h"
#include "combat/StatusDataType.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/VORN_HenshinMgr.h"
#include "roles/npc/FZkNpc.h"
#include "roles/FZkPhantomMgr.h"
#include "roles/player/FZkPlayer.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/effects/RibbonEffectMgr.h"
#include "roles/effects/RibbonHandle.h"

namespace
{
// Status kinds with a reaction of their own.
enum
{
    // Matched against StatusDataType::Kind in ShowStatusKind and HideStatusKind. A kind that
    // changes lasting state when shown needs its counterpart when hidden.
    SK_KnockDown = 1,
    SK_Charge = 2,
    SK_TrueAura = 3,
    SK_NpcTransform = 4,
    SK_NpcSize = 5,
    SK_Death = 6,
    SK_Marked = 7,
    SK_BodyForm = 16,
    SK_BodyFormB = 22,
    SK_PhantomA = 23,
    SK_PhantomB = 25,
    SK_Devil = 27,
};

enum
{
    // The devil range holds eight IDs, one for each entry of the table in DevilFormByte; widening
    // it means extending that table.
    FIRST_DEVIL_STATUS = 1489,
    LAST_DEVIL_STATUS = 1496,
    PART_BodyForm = 20,
};

const TCHAR ActivityPage[] = TEXT("ZKGUI.JQ_Activity");

// Guards the subtraction and the table lookup made from a devil ID, so it has to be asked first.
bool IsDevilStatus(WORD StatusID)
{
    return StatusID >= FIRST_DEVIL_STATUS && StatusID <= LAST_DEVIL_STATUS;
}

// The henshin form byte of a devil status when it is added.
BYTE DevilFormByte(WORD StatusID)
{
    static const BYTE Forms[] = {1, 2, 6, 4, 5, 3, 8, 7};
    // No bounds check here: the caller must have passed IsDevilStatus. Status 1491 gives index 2
    // and form 6.
    return Forms[StatusID - FIRST_DEVIL_STATUS];
}

// False while there is no own player, so the menu and henshin steps are skipped then.
bool IsOwnPlayer(const FZkBaseRole* Role)
{
    return ZkGame::MyPlayer() && ZkGame::MyPlayer() == Role;
}

// Form 0 with bOn 0 takes the form back.
void SetHenshinForm(BYTE Form, BYTE bOn)
{
    VORN_HenshinMgr* Henshin = ZkGame::Henshin();
    if (!Henshin)
        return;
    Henshin->HenshinForm = Form;
    Henshin->CalculateHenshinAttr(bOn);
}

using ZkGame::Effects;

UAudioSubsystem* Audio()
{
    return GGameEngine ? GGameEngine->Audio : nullptr;
}

// The sound Name of the first package that has it, without warnings.
USound* LoadSound(const FString& Name, std::initializer_list<const TCHAR*> Packages)
{
    // The order of the packages is the order of preference. When none has the sound the result is
    // null, which PlayAtPawn accepts.
    for (const TCHAR* Package : Packages)
        if (USound* Sound = Cast<USound>(StaticLoadObject(USound::StaticClass(), nullptr,
                                                          *FString::Printf(TEXT("%s.%s"), Package, *Name),
                                                          nullptr, LOAD_NoWarn | LOAD_Quiet)))
            return Sound;
    return nullptr;
}

void PlayAtPawn(APawn* Pawn, USound* Sound, FLOAT Volume)
{
    if (Sound && Pawn && Audio())
        Audio()->PlaySound(Pawn, 0, Sound, Pawn->GetRootLocation(), Volume, GAudioDefaultRadius, 1.f, 128,
                           0.f);
}

// The text fields of the status definitions are Big5 bytes and must be converted before they serve
// as names.
FString TextOf(const char* Field)
{
    return appBig5ToString(Field);
}

// The floating number kind of a status tick type.
EDamageValueType TickNumberKind(BYTE Type)
{
    // StatusEffect returns before this for None and EffectOnly, so neither of them is given a
    // number.
    switch (Type)
    {
    case ZkStatusTick::Heal:
        return DVT_TickHeal;
    case ZkStatusTick::Amount:
    case ZkStatusTick::AmountB:
        return DVT_TickAmount;
    case ZkStatusTick::Damage:
    case ZkStatusTick::DamageB:
        return DVT_TickDamage;
    default:
        return DVT_TickOther;
    }
}
} // namespace

// Returns what the container reports: true when the ID was already there, in which case its look
// is left as it is. bIsPlayer must match the role's real class, because the steps below cast to
// FZkPlayer or FZkNpc on its word alone.
bool FZkBaseRole::AddStatus(bool bIsPlayer, WORD StatusID, FLOAT Time, DWORD Param1, DWORD Param2,
                            DWORD Param3, BYTE ServerIndex)
{
    guard(FZkBaseRole::AddStatus);
    // A second entry of an ID adds no second visual.
    if (FZkStatusArray::AddStatus(StatusID, Time, Param1, Param2, Param3, ServerIndex))
        return true;
    ShowStatus(bIsPlayer, StatusID, false);
    return false;
    unguard;
}

// Puts on everything a definition asks for. A freshly added status comes with bCloned false and
// may play its opening; one copied by Clone comes with true and goes straight to the state it
// would have reached. RemoveStatus mirrors these steps, so a change here usually needs one there.
void FZkBaseRole::ShowStatus(bool bIsPlayer, WORD StatusID, bool bCloned)
{
    const StatusDataType* Data = GetStatusData(StatusID);
    if (!Data)
        return;
    // The type comes from data, so it is checked before the cast; outside the range no emitter is
    // made. bIsPlayer doubles as the attach flag: a player's effect hangs on a bone, an NPC's is
    // based on the body.
    if (ZkHasText(Data->BodyEffect) && Data->BodyEffectType >= BET_Head &&
        Data->BodyEffectType <= BET_BodyYawOnly)
        AddBodyEffect(false, bIsPlayer, FName(*TextOf(Data->BodyEffect)),
                      static_cast<_BodyEffectType>(Data->BodyEffectType), 0.f);
    const BYTE Value = Data->VisualValue;
    switch (Data->VisualMode)
    {
    case SVM_Size:
        // Zero means no size change. RemoveStatus skips it as well, since it would divide by it.
        if (!Value)
            break;
        // A value of 150 turns a target of 1.0 into 1.5. A new status changes only the target and
        // TickSize grows the role over about 1.7 seconds; a cloned one jumps there. Several size
        // statuses multiply.
        if (bCloned)
            SetScaleFactor(Value * 0.01f * DesiredScaleFactor, true);
        else
            DesiredScaleFactor *= Value * 0.01f;
        break;
    case SVM_Stealth:
        if (!Value)
            break;
        // Both fields are kept because TickFade puts the stealth look back from them after a fade.
        StealthStatus = 1;
        StealthAlpha = Value;
        SetFadeStatus(true);
        SetFadeAlphaValue(Value);
        break;
    case SVM_Color:
        // The range for which ZkRoleColor has colours of its own.
        if (Value >= 1 && Value <= 6)
            AddColorEffect(false, StatusID, Value);
        break;
    default:
        break;
    }
    if (Data->DazingAnim)
    {
        if (bIsPlayer)
            static_cast<FZkPlayer*>(this)->StatusDazingAnim(Data->DazingAnim);
        else
            static_cast<FZkNpc*>(this)->StatusDazingAnim(Data->DazingAnim);
    }
    ShowStatusKind(bIsPlayer, *Data, bCloned);
}

// Uses the first ribbon handle, the one that the weapon trail of hand 0 also uses, and makes it
// when missing.
void FZkBaseRole::AddChargeRibbon()
{
    RibbonEffectMgr* Ribbons = ZkGame::Ribbons();
    if (!WeaponRibbon[0])
        WeaponRibbon[0] = new RibbonHandle();
    if (Ribbons && Pawn)
        Ribbons->AddRibbonEffect(WeaponRibbon[0], ROT_Role, TEXT("Ribbon0b"), TEXT("ZkEffect"), NAME_None,
                                 Pawn->Location, FRotator(0, 0, 0), nullptr, 0, 0, Pawn,
                                 FName(TEXT("b.Weapon02")), FName(TEXT("b.Weapon03")), nullptr, 0);
    // Counted even when no ribbon could be drawn, because HideStatusKind counts down without
    // asking.
    ChargeCount++;
}

// The reactions that depend on the status kind. Exactly one of Player and Npc is set, so a case
// that concerns one of them tests its pointer and does nothing for the other.
void FZkBaseRole::ShowStatusKind(bool bIsPlayer, const StatusDataType& Data, bool bCloned)
{
    FZkPlayer* Player = bIsPlayer ? static_cast<FZkPlayer*>(this) : nullptr;
    FZkNpc* Npc = bIsPlayer ? nullptr : static_cast<FZkNpc*>(this);
    switch (Data.Kind)
    {
    case SK_KnockDown:
        if (Player)
            Player->StatusKnockDown(true, !bCloned);
        else
            Npc->StatusKnockDown(true, !bCloned);
        break;
    case SK_Charge:
        // The sound and the after-image belong to the start of a charge; a cloned one shows the
        // ribbon alone.
        if (!bCloned)
        {
            PlayAtPawn(Pawn, LoadSound(TEXT("Charge"), {TEXT("Other")}), 1.f);
            if (ZkGame::Phantoms() && Pawn)
                ZkGame::Phantoms()->AddPhantom(Pawn, 1.5f, PHANTOM_Fade);
        }
        AddChargeRibbon();
        break;
    case SK_TrueAura:
        // Only a cloned status starts the aura here; a newly added one does nothing in this case.
        if (Player && bCloned)
            Player->StartTrueAura(false);
        break;
    case SK_NpcTransform:
        if (Npc)
            Npc->NpcTransform(false);
        break;
    case SK_NpcSize:
        // A percentage like the size value above, with 0 for none: 200 doubles the size, at once
        // when cloned and through TickSize otherwise.
        if (Npc && Npc->GetTransformScale())
        {
            if (bCloned)
                SetScaleFactor(Npc->GetTransformScale() * 0.01f * DesiredScaleFactor, true);
            else
                DesiredScaleFactor *= Npc->GetTransformScale() * 0.01f;
        }
        break;
    case SK_Death:
        if (!Player)
            break;
        Player->SetDeath(0);
        // A copied death loops the second die animation straight away, with no blend.
        if (bCloned && Pawn)
            Pawn->LoopAnim(FZkPlayer::DieNames[1], 1.f, 0.f, 0);
        break;
    case SK_Marked:
        if (Player)
            Player->StatusMark = 1;
        break;
    case SK_BodyForm:
    case SK_BodyFormB:
        if (!Player)
            break;
        Player->PutOnEquipment(Data.Kind == SK_BodyForm ? 0 : 1, AvatarPartType(PART_BodyForm), !bCloned);
        // The form is shown even when the display settings had hidden this player; HideStatusKind
        // asks those settings again.
        Player->ZkSetHidden(false);
        // The activity page concerns the own player only, and its entry depends on which of the
        // two forms was put on.
        if (IsOwnPlayer(this) && ZkUi::Present())
            ZkUi::OpenMenu(ActivityPage, Data.Kind == SK_BodyForm ? TEXT("131") : TEXT("1019"), TEXT(""));
        break;
    case SK_PhantomA:
    case SK_PhantomB:
        if (Player)
            Player->SetMovingPhantom(true);
        break;
    case SK_Devil:
        if (!Player || !IsDevilStatus(Data.StatusID))
            break;
        // Devil forms count from 1: status 1489 gives 1 and 1496 gives 8. DevilTransform with 0 is
        // the way back.
        Player->DevilTransform(static_cast<BYTE>(Data.StatusID - (FIRST_DEVIL_STATUS - 1)), !bCloned);
        // The henshin form depends on the path: a cloned status passes the plain count, an added
        // one the table's byte. For 1491 these are 3 and 6.
        if (IsOwnPlayer(this))
            SetHenshinForm(bCloned ? static_cast<BYTE>(Data.StatusID - (FIRST_DEVIL_STATUS - 1))
                                   : DevilFormByte(Data.StatusID),
                           1);
        break;
    default:
        break;
    }
}

// Takes off what ShowStatus put on, but only once the last entry of the ID has gone, which matches
// the single look that AddStatus gives it.
void FZkBaseRole::RemoveStatus(bool bIsPlayer, WORD StatusID, BYTE ServerIndex)
{
    guard(FZkBaseRole::RemoveStatus);
    // The visuals stay while another entry of the ID remains.
    if (FZkStatusArray::RemoveStatus(StatusID, ServerIndex))
        return;
    const StatusDataType* Data = GetStatusData(StatusID);
    if (!Data)
        return;
    // Found again by name, so it must be converted exactly as it was in ShowStatus.
    if (ZkHasText(Data->BodyEffect))
        RemoveBodyEffect(FName(*TextOf(Data->BodyEffect)));
    switch (Data->VisualMode)
    {
    case SVM_Size:
        // Divides by the factor that ShowStatus multiplied in: 1.5 over 1.5 gives 1.0 again. Only
        // the target changes, and TickSize shrinks the role to it.
        if (Data->VisualValue)
            DesiredScaleFactor /= Data->VisualValue * 0.01f;
        break;
    case SVM_Stealth:
        StealthStatus = 0;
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
    if (Data->DazingAnim)
    {
        if (bIsPlayer)
            static_cast<FZkPlayer*>(this)->StatusDazingAnim(0);
        else
            static_cast<FZkNpc*>(this)->StatusDazingAnim(0);
    }
    HideStatusKind(bIsPlayer, *Data);
    unguard;
}

// The counterpart of ShowStatusKind, reached from RemoveStatus when no entry of the ID is left.
void FZkBaseRole::HideStatusKind(bool bIsPlayer, const StatusDataType& Data)
{
    FZkPlayer* Player = bIsPlayer ? static_cast<FZkPlayer*>(this) : nullptr;
    FZkNpc* Npc = bIsPlayer ? nullptr : static_cast<FZkNpc*>(this);
    switch (Data.Kind)
    {
    case SK_KnockDown:
        if (Player)
            Player->StatusKnockDown(false, true);
        else
            Npc->StatusKnockDown(false, true);
        break;
    case SK_Charge:
        // The ribbon is told to die and its handle stays in place, so the next charge or weapon
        // trail can use it again.
        if (RibbonEffectMgr* Ribbons = ZkGame::Ribbons())
            Ribbons->SetRibbonDying(WeaponRibbon[0]);
        ChargeCount--;
        break;
    case SK_NpcTransform:
        if (Npc)
            Npc->NpcTransform(true);
        break;
    case SK_Death:
        if (Player)
            Player->Reborn();
        break;
    case SK_Marked:
        if (Player)
            Player->StatusMark = 0;
        break;
    case SK_BodyForm:
    case SK_BodyFormB:
    {
        if (!Player)
            break;
        Player->TakeOffEquipment(AvatarPartType(PART_BodyForm));
        FZkRoleMgr* Roles = ZkGame::Roles();
        // ShowStatusKind made the player visible regardless of the settings, so whether it must be
        // hidden is worked out anew. Without a role manager it stays visible.
        Player->ZkSetHidden(Roles && Roles->CheckNeedHideBySysSet(Player));
        if (IsOwnPlayer(this) && ZkUi::Present())
            ZkUi::CloseMenu(ActivityPage);
        // A one-time effect at the feet: the location is the body's centre and CollisionHeight is
        // half its height.
        if (Data.Kind == SK_BodyFormB && Pawn && Effects())
            Effects()->AddEffect(TEXT("L7952b"), Pawn->Location - FVector(0, 0, Pawn->CollisionHeight),
                                 Pawn->Rotation, ScaleFactor, false);
        break;
    }
    case SK_PhantomA:
    case SK_PhantomB:
        // Either kind keeps the after-images while one of the other remains.
        if (Player && !IsInStatusKind(Data.Kind == SK_PhantomA ? SK_PhantomB : SK_PhantomA))
            Player->SetMovingPhantom(false);
        break;
    case SK_Devil:
        if (!Player || !IsDevilStatus(Data.StatusID))
            break;
        Player->DevilTransform(0, true);
        if (IsOwnPlayer(this))
            SetHenshinForm(0, 0);
        break;
    default:
        break;
    }
}

// Takes over another container's entries and then shows them as states already reached, without
// their openings.
void FZkBaseRole::Clone(bool bIsPlayer, FZkStatusArray* Source)
{
    guard(FZkBaseRole::Clone);
    if (!Source)
        return;
    // Comes first, because the loop below reads the list that it fills.
    FZkStatusArray::Clone(Source);
    // Each ID once, in position order.
    for (INT i = 0; i < StatusCount; i++)
    {
        // An ID may stand in the list several times, once per entry. For 5, 9, 5 the looks of 5
        // and 9 are shown once each, the same rule that AddStatus keeps.
        const WORD ID = StatusList[i].StatusID;
        bool bSeen = false;
        for (INT j = 0; j < i && !bSeen; j++)
            bSeen = StatusList[j].StatusID == ID;
        if (!bSeen)
            ShowStatus(bIsPlayer, ID, true);
    }
    unguard;
}

// Empties the container in one go without passing through RemoveStatus, so the shared looks are
// reset here together.
void FZkBaseRole::ClearStatus()
{
    guard(FZkBaseRole::ClearStatus);
    FZkStatusArray::ClearStatus();
    ClearBodyEffect();
    // The alpha itself is left to TickFade: with no fade running it finds bFading still set
    // without stealth and restores 255.
    StealthStatus = 0;
    StealthAlpha = 255;
    // ClearBodyEffect has dropped the colour effects, so the pulse's place in their list starts
    // over.
    ColorEffectIndex = 0;
    ColorEffectTime = 0.f;
    SetTexColorMod(NEUTRAL_COLOR, NEUTRAL_COLOR, NEUTRAL_COLOR);
    unguard;
}

// Shows one tick of a status: emitter, sound and number, each only if asked for. It changes no
// status entry, and without a definition or a pawn it does nothing.
void FZkBaseRole::StatusEffect(WORD StatusID, BYTE Type, WORD Value, bool bIsPlayer)
{
    guard(FZkBaseRole::StatusEffect);
    const StatusDataType* Data = GetStatusData(StatusID);
    if (!Data || !Pawn)
        return;
    // The own player's numbers stand out for statuses marked SGB_Highlight, those over other roles
    // for SGB_Bad.
    const bool bHighlight =
        (bIsPlayer && IsOwnPlayer(this)) ? Data->GoodBadType == SGB_Highlight : Data->GoodBadType == SGB_Bad;
    if (ZkHasText(Data->TickEmitter) && Effects())
    {
        const FString Name = TextOf(Data->TickEmitter);
        if (AEmitter* Emitter =
                Effects()->AddEffect(*Name, Pawn->Location, Pawn->Rotation, ScaleFactor, false))
        {
            // A name ending in 'z' is shown at the feet.
            const TCHAR Last = Name.Len() ? (*Name)[Name.Len() - 1] : 0;
            // The letter is read from the effect's name, so renaming an effect can move it.
            if (Last == 'z' || Last == 'Z')
                Emitter->SetLocation(Emitter->Location - FVector(0, 0, Pawn->CollisionHeight));
            // Set together with the base, after the emitter has its final place, so that it
            // follows the pawn from there.
            Emitter->bHardAttach = 1;
            Emitter->SetBase(Pawn);
        }
    }
    if (ZkHasText(Data->TickSound))
        PlayAtPawn(
            Pawn, LoadSound(TextOf(Data->TickSound), {TEXT("effect_s"), TEXT("effect_s2"), TEXT("NewSound")}),
            255.f);
    if (Type == ZkStatusTick::None)
        return;
    // This type plays a fixed effect in place of a number.
    if (Type == ZkStatusTick::EffectOnly)
    {
        if (Effects())
            Effects()->AddEffect(TEXT("L7968b"), Pawn->Location, Pawn->Rotation, ScaleFactor, true);
        return;
    }
    if (Effects())
        Effects()->AddDamageValueEffect(Value, TickNumberKind(Type), bHighlight, Pawn->Location);
    unguard;
}
