// The small textures the GUI stand-in's panels are drawn from, made once
// in memory: a frame (its top-left quarter a light border round a dark
// inside, the rest a shading), a title bar's shading, an arrow pointing up
// on a clear ground, and plain white.
#pragma once

class UTexture;

namespace ZkPanelTextures
{
UTexture* Frame();
UTexture* TitleBar();
UTexture* Arrow();
UTexture* White();
// The sizes of the frame's quarter that panels are framed from.
constexpr float FrameCorner = 16.f;
} // namespace ZkPanelTextures
