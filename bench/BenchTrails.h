// The weapon trail of the trail benchmarks: a ribbon of 64 samples on its
// actor, A (IPM_Fixed 4) or B (Hermite, IPM_Fixed 4, three sheets, cut to a
// length of about 64 drawn points).
#pragma once

#include "Emitter.h"
#include "render/URibbonEmitterEx.h"

namespace ZkBench
{
constexpr INT TrailPoints = 64;

inline URibbonEmitterEx_Base* AddTrail(AEmitter* Actor, bool bB)
{
    UClass* Class = bB ? URibbonEmitterEx_B::StaticClass() : URibbonEmitterEx_A::StaticClass();
    auto* Ribbon = static_cast<URibbonEmitterEx_Base*>(Actor->AddEmitter(Class));
    Ribbon->LifetimeRange.Min = Ribbon->LifetimeRange.Max = 1000.f;
    Ribbon->MaxPoints = TrailPoints;
    Ribbon->SampleInterval = 0.f;
    Ribbon->InterPointMode = IPM_Fixed;
    Ribbon->InterPointNum = 4;
    Ribbon->PointAxisSource = PAXIS_OwnerZ;
    if (bB)
    {
        auto* B = static_cast<URibbonEmitterEx_B*>(Ribbon);
        B->InterpolationType = RINT_Hermite;
        B->SheetCount = 3;
        // The swing moves 5 units a frame, filled with five points a key.
        B->bClampLength = 1;
        B->MaxLength = 64.f;
    }
    return Ribbon;
}
} // namespace ZkBench
