// Pictures of canvas pixels as PNG files, and back (a test of a run reads
// the picture it left).
#pragma once

#include "CanvasPixels.h"

// Writes the pixels (opaque RGB) to Path; false when the file cannot be
// written.
ENGINE_API bool WritePng(const char* Path, const FCanvasPixels& Pixels);
// Reads a PNG file into the pixels (their size becomes the picture's);
// false when it is not a readable PNG.
ENGINE_API bool ReadPng(const char* Path, FCanvasPixels& Pixels);
