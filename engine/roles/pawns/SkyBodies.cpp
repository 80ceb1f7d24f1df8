// The sun and the moon: their arc across the sky through the body's twelve
// hours, and their colour through the day.
#include "roles/pawns/ZkActors.h"

#include "BaseEngine.h"
#include "Material.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "world/CI_ZkSceneMgr.h"

#include <cmath>

namespace
{
// Where a hidden body waits, out of sight.
const FVector ParkedAt(18330.f, 532.f, -6912.f);

FI_ZKPlanetLightData* LightDataOf(AZkBasePlanet* Body)
{
    if (!GEngine || !ZkGame::Scene())
        return nullptr;
    return ZkGame::Scene()->FindPlanet(Body->GetName());
}

// The hour within the body's twelve, or -1 out of them.
INT BodyHour(INT Kind, INT Hour)
{
    if (Kind == FI_ZKPlanetLightData::DAY_BODY)
        return Hour >= 6 && Hour <= 18 ? Hour - 6 : -1;
    if (Kind == FI_ZKPlanetLightData::NIGHT_BODY)
        return Hour >= 18 ? Hour - 18 : (Hour <= 5 ? Hour + 6 : -1);
    return -1;
}

bool IsHiddenHour(INT Kind, INT Hour)
{
    if (Kind == FI_ZKPlanetLightData::DAY_BODY)
        return Hour <= 5 || Hour >= 19;
    if (Kind == FI_ZKPlanetLightData::NIGHT_BODY)
        return Hour >= 6 && Hour <= 17;
    return false;
}

BYTE Blend(BYTE From, BYTE To, FLOAT T)
{
    return BYTE(INT(FLOAT(From) + FLOAT(INT(To) - INT(From)) * T));
}
} // namespace

void AZkBasePlanet::UpdateLocation(INT Hour, INT Minute, INT Second)
{
    if (Hour < 0 || Hour > 23 || Minute < 0 || Minute > 59 || Second < 0 || Second > 59)
        return;
    const FI_ZKPlanetLightData* Data = LightDataOf(this);
    const INT Hours = Data ? BodyHour(Data->Kind, Hour) : -1;
    if (Hours < 0)
        return;
    // The twelve hours run from the 08:00 capture's place to the 20:00
    // capture's, over an arc as high as the radius the loader gives them.
    const FVector& Start = Data->Locations[1];
    const FVector& End = Data->Locations[4];
    const FLOAT ArcHeight = Data->ArcRadius * 2.f;
    const DOUBLE A = DOUBLE(Hours * 3600 + Minute * 60 + Second) / 43200.0 * PI;
    const FLOAT K = FLOAT(1.0 - std::cos(A));
    Location.X = Start.X + K * (End.X - Start.X) / 2.f;
    Location.Y = Start.Y + K * (End.Y - Start.Y) / 2.f;
    Location.Z = Start.Z + K * (End.Z - Start.Z) / 2.f + FLOAT(std::sin(A)) * ArcHeight / 2.f;
    ClearRenderData();
}

void AZkBasePlanet::ChangeLightData(INT Hour, INT Minute)
{
    if (Hour < 0 || Hour > 23 || Minute < 0 || Minute > 59)
        return;
    const FI_ZKPlanetLightData* Data = LightDataOf(this);
    if (!Data)
        return;
    INT Span, Elapsed, From, To;
    bool bExact;
    if (!GetGameSection(Hour, Minute, Span, Elapsed, From, To, bExact))
        return;
    const FLOAT T = GetInterpolation(0.f, 1.f, FLOAT(Span), FLOAT(Elapsed));
    UColorModifier* Modifier = Cast<UColorModifier>(Texture);
    if (!Data->bColours || !Modifier)
        return;
    if (IsHiddenHour(Data->Kind, Hour))
    {
        if (Modifier->Color.A == 0)
            return;
        Modifier->Color.A = 0;
        Location = ParkedAt;
        ClearRenderData();
        return;
    }
    const FColor& A = Data->Colours[From];
    const FColor& B = Data->Colours[To];
    Modifier->Color =
        bExact ? A : FColor(Blend(A.R, B.R, T), Blend(A.G, B.G, T), Blend(A.B, B.B, T), Blend(A.A, B.A, T));
    ClearRenderData();
}
