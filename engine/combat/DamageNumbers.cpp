// The effect manager's short-lived screen decorations: floating damage
// numbers with the merging of gains, activity values and pictures, and
// their ageing each frame.
#include "combat/CI_ZkEffectMgr.h"

#include "combat/ArenaEffect.h"
#include "game/manager/ZkGame.h"

namespace
{
// Gains that arrive within this time of each other show as one number.
constexpr FLOAT MergeWindow = 0.1f;
// Seconds an activity value stays listed. DrawActValue's fade reaches zero at this same age, so
// the two must change together.
constexpr FLOAT ActValueLife = 0.7f;

// Gives 0 for a Value of 0, so a caller that wants a visible zero has to supply the 1 itself.
template <class T> BYTE DecimalDigits(T Value)
{
    BYTE Digits = 0;
    for (; Value; Value /= 10)
        Digits++;
    return Digits;
}

bool IsGain(EDamageValueType Type)
{
    return Type >= DVT_FirstGain && Type <= DVT_LastGain;
}

// Ages a list from the last entry to the first and drops what outlived Life.
template <class T, class FLife> void Age(TArray<T>& List, FLOAT Seconds, FLife Life)
{
    // Walking down from the end means Remove(i) shifts only entries that were already aged, so
    // none is skipped or aged twice.
    for (INT i = List.Num() - 1; i >= 0; i--)
        if ((List(i).Age += Seconds) > Life(List(i)))
            List.Remove(i);
}
} // namespace

// Seconds a number of this type stays listed. DrawDamageValue derives its fade from this value,
// and the stages of DrawGainValue are timed for the 4 s of a gain.
FLOAT CI_ZkEffectMgr::DamageValueDuration(EDamageValueType Type)
{
    if (Type == 8 || Type == 10 || Type == 12 || (Type >= 15 && Type <= 22))
        return 1.f;
    if (Type == 9)
        return 1.3f;
    if (IsGain(Type))
        return 4.f;
    return 0.6f;
}

bool CI_ZkEffectMgr::AddDamageValueEffect(QWORD Value, EDamageValueType Type, bool Flag, FVector Location)
{
    guard(CI_ZkEffectMgr::AddDamageValueEffect);
    // A merged gain adds no entry: the older number keeps its own Flag and Location and takes over
    // just the value.
    if (IsGain(Type) && MergeDamageValue(Type, Value))
        return true;
    const BYTE Digits = Value <= 9 ? 1 : DecimalDigits(Value);
    DamageValues.AddItem(
        DamageValueEffect{Type, Value, Digits, Flag, DamageValueDuration(Type), 0.f, Location});
    return true;
    unguard;
}

bool CI_ZkEffectMgr::MergeDamageValue(EDamageValueType Type, QWORD Value)
{
    // Searches from the newest entry, so the latest number of the type that is still inside the
    // window takes the gain.
    for (INT i = DamageValues.Num() - 1; i >= 0; i--)
    {
        DamageValueEffect& Effect = DamageValues(i);
        if (Effect.Type != Type || Effect.Age >= MergeWindow)
            continue;
        Effect.Value += Value;
        // Restarting the age also reopens the window, so gains arriving every 0.05 s keep growing
        // one number. DrawGainValue shows nothing before an age of 1 s, so the sum is settled
        // before it appears.
        Effect.Age = 0.f;
        Effect.Digits = DecimalDigits(Effect.Value);
        return true;
    }
    return false;
}

void CI_ZkEffectMgr::AddActValueEffect(INT Value, FLOAT X, FLOAT Y, FLOAT Scale)
{
    // Negating as unsigned keeps the lowest INT defined: -2147483648 becomes 2147483648, which a
    // signed negation could not hold.
    const DWORD Magnitude = Value < 0 ? 0u - static_cast<DWORD>(Value) : static_cast<DWORD>(Value);
    ActValues.AddItem(ActValueEffect{Magnitude, static_cast<BYTE>(Value < 0 ? 2 : 1),
                                     DecimalDigits(Magnitude), X, Y, 0.f, Scale});
}

void CI_ZkEffectMgr::AddActPattern(EActPatternType Pattern, FLOAT X, FLOAT Y, FLOAT Duration, FLOAT Scale)
{
    if (Pattern == ACTPAT_None || Duration < 0.f)
        return;
    ActPatterns.AddItem(ActPatternEffect{Pattern, X, Y, Duration, 0.f, Scale});
}

void CI_ZkEffectMgr::Tick(FLOAT DeltaSeconds)
{
    guard(CI_ZkEffectMgr::Tick);
    if (ZkGame::InMatinee())
        return;
    Age(DamageValues, DeltaSeconds, [](const DamageValueEffect& E) { return E.Duration; });
    Age(ActValues, DeltaSeconds, [](const ActValueEffect&) { return ActValueLife; });
    Age(ActPatterns, DeltaSeconds, [](const ActPatternEffect& E) { return E.Duration; });
    // A negative timer means no banner. A running one counts from 0 and returns to -1 once it
    // passes 1 s.
    if (BannerTimer >= 0.f && (BannerTimer += DeltaSeconds) > 1.f)
        BannerTimer = -1.f;
    if (m_ArenaEffect)
        m_ArenaEffect->Tick(DeltaSeconds);
    unguard;
}
