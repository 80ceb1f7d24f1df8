// A font with glyph metrics: narrow characters are CharWidth wide, the wide
// ones (CJK, full-width forms) WideWidth, all Height high.
#pragma once

#include "EngineTypes.h"

class ENGINE_API UFont : public UObject
{
    DECLARE_CLASS(UFont, UObject, Engine)
public:
    INT CharWidth = 8;
    INT WideWidth = 16;
    INT Height = 16;
    INT Kerning = 0;

    // The glyph a character is drawn with (every character has its own here).
    TCHAR RemapChar(TCHAR C) const { return C; }
    void GetCharSize(TCHAR C, INT& Width, INT& CharHeight) const;
    // The size of a one-line text.
    void StringSize(const TCHAR* Text, INT& Width, INT& TextHeight) const;
    static UBOOL IsWideChar(TCHAR C);
};
