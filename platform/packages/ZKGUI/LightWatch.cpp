/*
 * Polls the render device's bloom settings and the level's zones on each Tick and logs what
 * changed, with BloomLogged and LastPart remembering what was told. The bloom check comes first,
 * so it also runs while there is no level.
 */
#include "LightWatch.h"

#include "AutopilotSight.h"
#include "Engine.h"
#include "PlayLog.h"
#include "game/manager/GameGlobals.h"

void FLightWatch::TickBloom()
{
    UClient* Client = GGameEngine ? GGameEngine->Client : nullptr;
    UViewport* Viewport = Client && Client->Viewports.Num() ? Client->Viewports(0) : nullptr;
    URenderDevice* Device = Viewport ? Viewport->GetRenDev() : nullptr;
    // The counter is compared, not the values; a device still at 0 matches the initial BloomLogged
    // and stays silent.
    if (!Device || Device->BloomParameterCount == BloomLogged)
        return;
    BloomLogged = Device->BloomParameterCount;
    FPlayLog::Get().Line(
        FString::Printf(TEXT("bloom: %.2f %.2f"), Device->BloomParameters[0], Device->BloomParameters[1]));
}

void FLightWatch::Tick()
{
    TickBloom();
    ULevel* Level = ZkAutopilot::CurrentLevel();
    if (!Level || !GGameEngine)
    {
        // The keys point at actors of the level, so they go when it does.
        LastPart.clear();
        return;
    }
    // Whole division: hours 0 to 23 give parts 0 to 5, so 7 gives 1 and 8 gives 2.
    const INT Part = GGameEngine->ClockHour / 4;
    for (AActor* Actor : Level->Actors)
    {
        AZoneInfo* Zone = Cast<AZoneInfo>(Actor);
        // The level's own info is a zone too; only placed zones are lit.
        if (!Zone || Zone->bDeleteMe || Cast<ALevelInfo>(Zone))
            continue;
        const auto Seen = LastPart.find(Zone);
        if (Seen != LastPart.end() && Seen->second == Part)
            continue;
        LastPart[Zone] = Part;
        const FColor Fog = Zone->DistanceFogColor;
        FPlayLog::Get().Line(FString::Printf(TEXT("light at %02d:%02d: zone "), GGameEngine->ClockHour,
                                             GGameEngine->ClockMinute) +
                             Zone->GetName() +
                             FString::Printf(TEXT(" fog colour (%d, %d, %d), ambient brightness %d"), Fog.R,
                                             Fog.G, Fog.B, Zone->AmbientBrightness));
    }
}
