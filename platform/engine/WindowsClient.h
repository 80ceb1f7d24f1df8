// The stand-in of the window driver "WinDrv.WindowsClient": a client whose
// viewports are headless windows. Registered inside the Engine module under
// its package's name.
#pragma once

#include "Client.h"

class ENGINE_API UWindowsViewport : public UViewport
{
    DECLARE_CLASS(UWindowsViewport, UViewport, WinDrv)
};

class ENGINE_API UWindowsClient : public UClient
{
    DECLARE_CLASS(UWindowsClient, UClient, WinDrv)

protected:
    UClass* ViewportClass() override { return UWindowsViewport::StaticClass(); }
};
