// Types of the game's canvas additions, included before UCanvas: the
// TrueType text interface and its records.
#include "widen/TTFontInterface.h"
