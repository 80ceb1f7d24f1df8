// A canvas of 200 x 100 pixels with a bitmap font whose glyphs are boxes
// (8 x 10 single-byte, 16 x 10 wide) lit but for their bottom row, and whose
// underscore lights only that row, so that placement shows in the pixels;
// every character has a place of its own.
#pragma once

#include "Canvas.h"
#include "Client.h"
#include "Font.h"
#include "Material.h"
#include "RenderDevice.h"

#include <gtest/gtest.h>

namespace RenderTest
{
// A texture of one colour (alpha 255), or of texels given row by row.
UTexture* SolidTexture(INT U, INT V, FColor Colour = FColor(255, 255, 255));
UTexture* TextureOf(INT U, INT V, std::initializer_list<FColor> Texels);
// The boxes font: single-byte glyphs NarrowW wide, wide ones WideW.
UFont* BoxFont(INT NarrowW = 8, INT WideW = 16, INT Height = 10);
} // namespace RenderTest

class CanvasFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    // A new frame, drawn in the boxes font again.
    void NewFrame()
    {
        Canvas->Update();
        Canvas->Font = Font;
    }
    // Lit pixels of a rectangle of the canvas, after what was queued.
    INT Lit(INT X, INT Y, INT W, INT H, INT MinLevel = 128);
    // The first and one past the last lit column of a band of rows (-1, -1
    // when none is lit).
    std::pair<INT, INT> LitColumns(INT Y, INT H);

    UViewport* Viewport = nullptr;
    UCanvas* Canvas = nullptr;
    UFont* Font = nullptr;
};
