// The canvas's colour modulation, which scales every colour it draws with.
#pragma once

#include "Canvas.h"

inline FPlane CanvasModulated(const UCanvas& Canvas, FPlane Colour)
{
    Colour.X *= Canvas.ColorModulate.X;
    Colour.Y *= Canvas.ColorModulate.Y;
    Colour.Z *= Canvas.ColorModulate.Z;
    Colour.W *= Canvas.ColorModulate.W;
    return Colour;
}
