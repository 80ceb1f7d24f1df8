// The field of AZoneInfo that the world scene's sky boxes change, included
// inside the class.

// --- scenedata ---
// The sky zone this zone shows (null: none).
AZoneInfo* SkyZone = nullptr;
