// The statuses of the sample installation's "Status.dat": one of each kind
// of visual a status gives a role, and a mark of kind 16. The local server
// puts the stealth on the own role's look, so the walk of the sample is made
// in stealth, and the mark on the walker of the "mark" road.
#pragma once

#include "combat/StatusDataType.h"

#include <cstring>
#include <vector>

namespace ZkSampleStatuses
{
constexpr WORD Stealth = 1; // the role is shown at alpha 80
constexpr WORD Growth = 2;  // the role grows to 120 percent
constexpr WORD Tint = 3;    // the role is tinted with colour 2
constexpr WORD Mark = 4;    // kind 16: anyone may attack the marked player
constexpr BYTE MarkKind = 16;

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
    StatusDataType Marked = Record(Mark, 0, 0);
    Marked.Kind = MarkKind;
    return {Record(Stealth, SVM_Stealth, 80), Record(Growth, SVM_Size, 120), Record(Tint, SVM_Color, 2),
            Marked};
}
} // namespace ZkSampleStatuses
