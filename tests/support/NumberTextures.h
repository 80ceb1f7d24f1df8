// The effect manager's number textures in the stand-in content: every set's
// entries, the digits 0 to 9 DigitW wide and the words after them WordW
// wide, all High high.
#pragma once

#include "Content.h"

namespace ZkTest
{
inline void AddNumberTextures(INT DigitW, INT WordW, INT High)
{
    static const struct
    {
        TCHAR Letter;
        INT Entries;
        const TCHAR* Package;
    } Sets[] = {{'a', 17, TEXT("UI01_RQ")}, {'r', 17, TEXT("UI01_RQ")}, {'g', 11, TEXT("UI01_RQ")},
                {'d', 12, TEXT("UI01_RQ")}, {'p', 17, TEXT("UI03_RQ")}, {'w', 14, TEXT("UI01_RQ")},
                {'f', 15, TEXT("UI01_RQ")}};
    for (const auto& Set : Sets)
        for (INT i = 0; i < Set.Entries; i++)
            GContent.AddLine(*FString::Printf(TEXT("Texture %s.omon_%c_%03db USize=%d VSize=%d"), Set.Package,
                                              Set.Letter, i, i < 10 ? DigitW : WordW, High));
    GContent.AddLine(*FString::Printf(TEXT("Texture UI12_RQ.omon_f_011b USize=%d VSize=%d"), WordW, High));
}
} // namespace ZkTest
