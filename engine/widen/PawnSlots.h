// The game's virtual slots of APawn, appended after GetVehicleBase; all empty
// here, the game's pawn classes fill them.
virtual void UpdateAllyFlag() {}
// Draws the pawn's name plate (for each pawn of the showed-pawn list).
virtual void ShowInformation(class UCanvas* /*Canvas*/) {}
virtual void UpdateSpeech(class UViewport* /*Viewport*/) {}
virtual void DrawSpeech(class UViewport* /*Viewport*/) {}
virtual void CheckAllyFlagVisibility() {}
