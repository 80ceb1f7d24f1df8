// Speech bubbles: the 256 x 256 image a pawn keeps of its speech, drawn
// again only when the text changes, and its drawing over the head by the
// plates.
#pragma once

#include "Pawn.h"
#include "roles/pawns/SpeechLayout.h"

class FRenderTarget;
class UFont;

namespace ZkSpeech
{
enum
{
    IMAGE_SIZE = 256,
    MARGIN = 10,
    LINE_GAP = 5,
};

// The refresh's start: with the text changed and no precaching, the
// pawn's bubble image (made on the first refresh) as the render target,
// cleared; null when nothing is to be drawn. The caller ends it with End.
FRenderTarget* Begin(APawn* Pawn, FRenderInterface* RI);
void End(FRenderInterface* RI);

// A plain speech (NPCs, pets), between Begin and End: the bubble's size of
// the pawn's text in Font (the height no more than the image), and the text
// drawn white on the image.
void SizePlainText(APawn* Pawn, UFont* Font);
void DrawPlainText(APawn* Pawn, FRenderInterface* RI, UFont* Font);

// The bubble over the pawn's head, with its emoticons and item links
// (players only: Icons null for NPCs).
void Draw(UCanvas* Canvas, APawn* Pawn, const TArray<FIMICONINFO>* Icons);
} // namespace ZkSpeech
