// The game's member of UTerrainSector, included inside the class.

// --- daylight ---
// Recolours the sector's vertices for the time of day from its terrain's
// light data.
void ChangeLightData(INT Hour, INT Minute);
