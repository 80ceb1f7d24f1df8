// The game's fields and members of UStaticMeshInstance, included inside the
// class after its own.

// --- daylight ---
// The mesh's light at one capture time of the day.
struct FZKLightSlot
{
    FColor AmbientColor;
    TArray<FColor> Colors;
};
enum
{
    ZK_LIGHT_SLOTS = 6,
};
FZKLightSlot ZKLightSlots[ZK_LIGHT_SLOTS];
// Set when the mesh must be recoloured the next time it is drawn.
INT ZKRelightPending = 0;
// The ambient colour the renderer uses in place of the actor's while the
// engine's time-of-day switch is set.
FColor ZKAmbientColor;

// Reads one slot's record body of a vertex light map (ambient colour,
// count, colours); another slot or a null file reads nothing.
void LoadZKLightData(FILE* File, INT Slot);
// Recolours the mesh for the time of day; clears the relight flag.
void ChangeLightData(INT Hour, INT Minute);
