// The statuses of the sample installation's "Status.dat": one of each kind
// of visual a status gives a role. The local server puts the stealth on the
// own role's look, so the walk of the sample is made in stealth.
#pragma once

#include "combat/StatusDataType.h"

#include <cstring>
#include <vector>

namespace ZkSampleStatuses
{
constexpr WORD Stealth = 1; // the role is shown at alpha 80
constexpr WORD Growth = 2;  // the role grows to 120 percent
constexpr WORD Tint = 3;    // the role is tinted with colour 2

inline StatusDataType Record(WORD ID, BYTE Mode, BYTE Value)
{
    StatusDataType R{};
    R.StatusID = ID;
    R.VisualMode = Mode;
    R.VisualValue = Value;
    std::strcpy(R.BodyEffect, "0");
    std::strcpy(R.TickEmitter, "0");
    std::strcpy(R.TickSound, "0");
    return R;
}

// In ascending ID order, as the table's index needs them.
inline std::vector<StatusDataType> Records()
{
    return {Record(Stealth, SVM_Stealth, 80), Record(Growth, SVM_Size, 120), Record(Tint, SVM_Color, 2)};
}
} // namespace ZkSampleStatuses
