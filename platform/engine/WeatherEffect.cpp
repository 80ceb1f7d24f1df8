/*
 * Registers the weather actor's class and an importer that sets its type and particle count from a
 * content entry.
 */
#include "WeatherEffect.h"
#include "Content.h"

IMPLEMENT_CLASS(AxWeatherEffect)

namespace
{
// Weather=Rain|Snow|Dust, Particles=N.
void ImportWeather(UObject* Object, const FContentEntry& Entry)
{
    AxWeatherEffect* Weather = static_cast<AxWeatherEffect*>(Object);
    const FString Kind = Entry.Get(TEXT("Weather"), TEXT("Rain"));
    // Any kind other than Snow or Dust, a misspelt one included, becomes rain.
    Weather->WeatherType = Kind == TEXT("Snow")   ? AxWeatherEffect::WT_Snow
                           : Kind == TEXT("Dust") ? AxWeatherEffect::WT_Dust
                                                  : AxWeatherEffect::WT_Rain;
    Weather->NumParticles = Entry.GetInt(TEXT("Particles"), Weather->NumParticles);
}

// The comma expression yields true, so the importer registers during static initialisation.
const bool Registered =
    (FContentCatalogue::RegisterImporter(AxWeatherEffect::StaticClass(), &ImportWeather), true);
} // namespace
