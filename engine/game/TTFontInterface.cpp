// The TrueType text interface's global.
#include "game/TTFontInterface.h"

FTTFontInterface* GTTFontInterface = nullptr;
