// The game's fields of APlayerController, included inside the class after
// the controller's own fields.

// The pawn the camera closes in on during an NPC talk; null when off. The
// picking and the clicks leave the cursor alone while it is set.
class APawn* NearLookPawn = nullptr;

// --- Controller hooks ---
// The keyboard-movement game's turn rate (set by the script side): the pawn
// turns 2 x ZkTurnRate units a second.
INT ZkTurnRate = 0;
// Set to 20 by ZkSetShake while vibration is on; the script reads it.
INT ShakeCount = 0;

// --- Picking and clicks ---
// Set while the controller shows a cut-scene: a click interrupts it, and
// the picking lights nothing up.
UBOOL bZkMatineeView = 0;
// Raises the script event "RMouseRelease".
void eventRMouseRelease();

// --- Scene travel ---
// The pawns' name plates are drawn only while this is 0; a travel sets it
// while the view changes.
FLOAT ViewChange = 0.f;
// The view's move that the view change follows.
FVector ViewChangeMove = FVector(0, 0, 0);
// A second value of the view change, reset on arrival.
INT ViewChangeStep = 0;
// The scene is a boat scene (the boat's camera rules apply).
UBOOL bOnBoat = 0;
// Read by the click code: -1 lets the next click through at once.
FLOAT ClickTiming = 0.f;

// --- Mounts and sizes ---
// Added to the camera's height: mounting, riding along and sizes of the own
// player move the view with the body.
FLOAT CameraHeightOffset = 0.f;
// A value of the seated own player's view; cleared when a daze or a
// knock-down forces it to stand.
INT SeatedViewValue = 0;
