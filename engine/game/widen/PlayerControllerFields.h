// The game's fields of APlayerController, included inside the class after
// the controller's own fields.

// The pawn the camera closes in on during an NPC talk; null when off. The
// picking and the clicks leave the cursor alone while it is set.
class APawn* NearLookPawn = nullptr;

// --- Controller hooks ---

// --- Picking and clicks ---
