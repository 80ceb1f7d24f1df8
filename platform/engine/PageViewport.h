// A page's own viewport onto one actor, as the pages that show a model
// draw it (the lobby's role, a target's copy, a pet's look): the actor and
// the meshes attached to it alone, seen by a camera of the page's own in
// front of the actor that takes in its whole figure, filled in perspective
// against a depth buffer of the rectangle's size and put into that
// rectangle of the canvas's pixels. Where the figure does not cover the
// rectangle the page under it shows; the world's picture is not touched
// outside it. The actor's emitters are not drawn here.
#pragma once

#include "CanvasPixels.h"
#include "DepthRaster.h"
#include "EngineTypes.h"

class AActor;
class UCanvas;

class ENGINE_API FPageViewport
{
public:
    // The rectangle of the canvas's pixels the view fills, and its field of
    // view in degrees.
    FPixelRect Rect;
    FLOAT FovAngle = 30.f;
    // Where round the actor the camera stands, in rotation units from its
    // front (16384: at its left side).
    INT AroundYaw = 0;

    // The camera is set from the actor as first drawn (or again after
    // Reaim) and then stays, so that an actor turning on the spot turns
    // before it.
    void Reaim() { bAimed = false; }
    // Draws the actor into the rectangle: the pixels its figure covers.
    INT Draw(UCanvas& Canvas, AActor* Actor);
    // Draws into pixels of the rectangle's size of their own (a test's,
    // or a page's before it is put into the frame): the pixels covered.
    INT DrawInto(FCanvasPixels& Pixels, AActor* Actor);

    // Where the camera stands and looks.
    FVector ViewOrigin;
    FRotator ViewRotation;
    bool bAimed = false;

private:
    void Aim(AActor* Actor);

    FCanvasPixels Picture;
    FDepthBuffer Depth;
};
