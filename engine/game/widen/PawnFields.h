// The game's fields of APawn, included inside the class before the pawn's
// own fields.

// Set while the pawn walks a path (its move destination is set).
UBOOL bZkMoving = 0;

// --- Actor and pawn hooks ---

// --- Picking and clicks ---

// --- Path following ---
