// The martial arts of the sample installation: the local server teaches
// the attack art and the self art and logs the requests for them.
#pragma once

#include <cstdint>

namespace ZkSampleArts
{
constexpr std::uint16_t Attack = 201;    // target kind 23, 600 units, 1.5 s preparation
constexpr std::uint16_t Self = 202;      // target kind 10: cast on oneself
constexpr std::uint16_t Unlearned = 203; // not taught
// The art whose name the sample totem shows (SampleTotems.h); not taught.
constexpr std::uint16_t Barrier = 204;
// The sample pet's arts (SamplePets.h), learned in its slot record.
constexpr std::uint16_t PetBite = 205; // target kind 23
constexpr std::uint16_t PetHeal = 206; // target kind 14: the pet heals itself
} // namespace ZkSampleArts
