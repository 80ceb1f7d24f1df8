/*
 * Compares the adapter's description with the one kept in the main ini and, on a difference,
 * stores the new one and zeroes the first-run value. Without an adapter nothing is written.
 */
#include "Direct3DAdapter.h"
#include "HardwareDetection.h"

bool IsGraphicsCardChanged(const FString& Recorded, const FString& Description)
{
    // Only the first Description.Len() characters count: a recorded "Card 200" matches a current
    // "Card 20", while the reverse differs.
    return appStrncmp(*Recorded, *Description, Description.Len()) != 0;
}

void CheckGraphicsCardChange()
{
    FDirect3D Direct3D;
    D3DADAPTER_IDENTIFIER8 Identifier;
    if (!Direct3D || !Direct3D.GetIdentifier(Identifier))
        return;
    FString Description = appBig5ToString(Identifier.Description, sizeof(Identifier.Description));
    FString Recorded;
    GConfig->GetString(TEXT("ZKGameSetting"), TEXT("GraphicProc"), Recorded, GIni);
    if (IsGraphicsCardChanged(Recorded, Description))
    {
        GConfig->SetInt(TEXT("FirstRun"), TEXT("FirstRun"), 0, GIni);
        GConfig->SetString(TEXT("ZKGameSetting"), TEXT("GraphicProc"), *Description, GIni);
    }
}
