// The sample role's own record beyond its bag (SampleBag.h): what it enters
// the world with. Enough HP, MP and rage for the sample arts; allocated
// primary values with points left to spend; money; and a coat worn with a
// random effect and an inlay (effect IDs of the equipment effect tables).
#pragma once

#include "SampleItems.h"

#include <cstdint>

namespace ZkSampleRole
{
constexpr std::uint32_t HP = 500;
constexpr std::uint16_t MP = 300;
constexpr std::uint8_t Rage = 50;
constexpr std::uint8_t MaxRage = 100; // the rage bar's limit
constexpr std::uint32_t MaxHP = 500;
constexpr std::uint16_t MaxMP = 300;
// Strength, agility, physique, spirit, fortune.
constexpr std::uint8_t Allocated[5] = {12, 10, 11, 8, 9};
constexpr std::uint16_t AttrPoints = 6;
constexpr std::int32_t Money = 123456; // 12 gold, 34 silver, 56 copper
constexpr std::uint16_t Weight = 12;
constexpr std::uint16_t WeightLimit = 300;

// The coat: equipment slot 5 (1-based, as it travels; the upper garment's).
constexpr std::uint16_t Coat = ZkSampleItems::Garment;
constexpr std::uint8_t CoatSlot = 5;
constexpr std::uint16_t CoatDefence = 20;
// Its random effect ("Effect_All.dat"): physique + 5; its inlay
// ("Effect_Dig.dat") carries the effect of defence + 15.
constexpr std::uint16_t CoatRandomEffect = 101;
constexpr std::uint8_t CoatRandomKind = 3; // physique
constexpr std::uint16_t CoatRandomValue = 5;
constexpr std::uint16_t CoatInlay = 201;
constexpr std::uint16_t CoatInlayEffect = 102;
constexpr std::uint8_t CoatInlayKind = 22; // defence
constexpr std::uint16_t CoatInlayValue = 15;
} // namespace ZkSampleRole
