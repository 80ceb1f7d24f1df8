// The field of AZoneInfo that the world scene's sky boxes change, included
// inside the class.

// --- scenedata ---
// The sky zone this zone shows (null: none).
AZoneInfo* SkyZone = nullptr;

// --- daylight ---
// Sets the zone's ambient light and fog for the time of day from the scene
// manager's light data.
void ChangeLightData(INT Hour, INT Minute);
