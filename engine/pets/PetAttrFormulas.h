// The arithmetic the pet attribute formulas share: rounding with a
// tolerance, the strength and spirit bonus curve and the penalty rules.
#pragma once

#include "CoreTypes.h"

#include "items/FJqRoleAttrMgr.h"

#include <algorithm>

namespace PetAttrMath
{
// Single-precision constants of the formulas, widened as the game does.
inline constexpr DOUBLE RageDamageFactor = 0.005f;
inline constexpr DOUBLE RageAttackSpeedFactor = 0.16666667f;
inline constexpr DOUBLE RageCastSpeedFactor = 0.33898306f;

inline INT F(DOUBLE X)
{
    return static_cast<INT>(FJqRoleAttrMgr::FloorWithTolerance(X));
}

// The bonus curve of strength (melee) and spirit (internal damage).
inline INT Curve(INT Value)
{
    const DOUBLE Half = (Value / 50) * 0.5;
    return static_cast<INT>(Half * Half * 10);
}

// A penalty is first taken from the bonus, what is left of it from the
// base, which stays at least 0.
template <class T> void ApplyPenalty(T& Base, T& Bonus, T Penalty)
{
    if (Penalty <= 0)
        return;
    Bonus -= Penalty;
    if (Bonus < 0)
    {
        Base += Bonus;
        Bonus = 0;
        Base = std::max<T>(Base, 0);
    }
}

inline DOUBLE CapPercent(DOUBLE Percent)
{
    return std::min(Percent, 100.0);
}
} // namespace PetAttrMath
