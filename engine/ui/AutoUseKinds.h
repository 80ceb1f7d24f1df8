// What the automatic medicine checks of the own role and of the pet share:
// the drug kinds they take, when a supply counts as low, and how often they
// look.
#pragma once

#include "CoreTypes.h"
#include "items/ItemCodes.h"

namespace ZkAutoUse
{
constexpr WORD KindDrug = ZkItemType::Supplement;
constexpr WORD KindRefillable = ZkItemType::SuperiorSupplement;
constexpr INT PlentifulSupply = 11; // a supply below this is low
constexpr FLOAT CheckSeconds = 0.5f;
constexpr FLOAT DelayedSeconds = 0.1f; // while the medicine's cooldown runs
} // namespace ZkAutoUse
