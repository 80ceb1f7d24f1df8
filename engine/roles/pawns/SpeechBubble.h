// Speech bubbles: the 256 x 256 image a pawn keeps of its speech, drawn
// again only when the text changes, and its drawing over the head by the
// plates.
#pragma once

#include "Pawn.h"
#include "roles/pawns/SpeechLayout.h"

class FRenderTarget;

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

// The bubble over the pawn's head, with its emoticons and item links
// (players only: Icons null for NPCs).
void Draw(UCanvas* Canvas, APawn* Pawn, const TArray<FIMICONINFO>* Icons);
} // namespace ZkSpeech
