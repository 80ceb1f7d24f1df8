#include "Direct3DAdapter.h"
#include "HardwareDetection.h"

#include <cstring>

FGraphicsChipFlags ClassifyGraphicsChip(const ANSICHAR* Description)
{
    FGraphicsChipFlags Flags;
    Flags.bSiSChip = strstr(Description, "SiS") != nullptr;
    Flags.bWeakChip = !strcmp(Description, "Intel(R) 82852/82855 GM/GME Graphics Controller") ||
                      strstr(Description, "VIA/S3G") || Flags.bSiSChip;
    return Flags;
}

void DetectWeakGraphicsChip()
{
    FDirect3D Direct3D;
    D3DADAPTER_IDENTIFIER8 Identifier;
    Direct3D.GetIdentifier(Identifier);
    Identifier.Description[sizeof(Identifier.Description) - 1] = 0;
    SetGraphicsChipFlags(ClassifyGraphicsChip(Identifier.Description));
}
