// The codes of the pet messages' answers: the continuous merge's end, the
// pet equipment's two modes and the refinement's reward.
#pragma once

#include "CoreTypes.h"

namespace ZkPetCode
{
// The continuous merge ended with the merge done (else it failed).
constexpr BYTE ContinuousMergeDone = 1;

// The pet equipment: a failure code follows, or an entry and a bag slot
// that change places.
constexpr BYTE EquipmentFailed = 1;
constexpr BYTE EquipmentSwapped = 2;

// The refinement gave its reward.
constexpr BYTE RefineRewarded = 1;
} // namespace ZkPetCode
