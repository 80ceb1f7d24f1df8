// The TrueType text interface's global.
#include "render/TTFontInterface.h"

FTTFontInterface* GTTFontInterface = nullptr;
