// The supported window size: the configured windowed size must be one of
// the display sizes the client offers, or it is reset to 1024 x 768.
#include "GameEngine.h"

#include "Client.h"
#include "game/manager/GameGlobals.h"

namespace
{
const TCHAR* const ClientSection = TEXT("WinDrv.WindowsClient");
// A window may leave room for the task bar below the largest size.
constexpr INT TaskBarHeight = 50;
constexpr INT FallbackX = 1024;
constexpr INT FallbackY = 768;

bool IsSupported(const TArray<FZkDisplayMode>& Modes, INT X, INT Y, bool bFullscreen)
{
    for (INT i = 0; i < Modes.Num(); i++)
        if (Modes(i).Width == X && Modes(i).Height == Y)
            return true;
    if (bFullscreen)
        return false;
    const FZkDisplayMode& Largest = Modes.Last();
    return X == Largest.Width && Y == Largest.Height - TaskBarHeight;
}
} // namespace

void UGameEngine::CheckRes()
{
    guard(UGameEngine::CheckRes);
    // Without a list of sizes nothing can be judged: the user's size stays
    // (the original rewrote 1024 x 768 at every start).
    const TArray<FZkDisplayMode>& Modes = GZK_GlobalData.DisplayModes;
    if (!GConfig || Modes.Num() == 0)
        return;
    INT X = 0, Y = 0;
    UBOOL bFullscreen = 0;
    GConfig->GetInt(ClientSection, TEXT("WindowedViewportX"), X);
    GConfig->GetInt(ClientSection, TEXT("WindowedViewportY"), Y);
    GConfig->GetBool(ClientSection, TEXT("StartupFullscreen"), bFullscreen);
    if (IsSupported(Modes, X, Y, bFullscreen != 0))
        return;
    GConfig->SetInt(ClientSection, TEXT("WindowedViewportX"), FallbackX);
    GConfig->SetInt(ClientSection, TEXT("WindowedViewportY"), FallbackY);
    GConfig->SetInt(ClientSection, TEXT("FullscreenViewportX"), FallbackX);
    GConfig->SetInt(ClientSection, TEXT("FullscreenViewportY"), FallbackY);
    GConfig->Flush(0);
    if (Client)
    {
        Client->WindowedViewportX = Client->FullscreenViewportX = FallbackX;
        Client->WindowedViewportY = Client->FullscreenViewportY = FallbackY;
    }
    unguard;
}
