// The looks of the HUD's textures that the sample installation names but
// gives no texels (a texture without them draws as a plain grey box): the
// plates' name backdrop, HP bar and party icons, the boss bar, the cast
// bar and the arts' icons the skill bar shows. Each is painted once, in the world, when it
// is there and still has no texels; the party icons keep clear the part of
// their box that lies over the name beside them.
#pragma once

namespace ZkHudTextures
{
// Paints what is there and bare; true once it has looked.
bool PaintBare();
} // namespace ZkHudTextures
