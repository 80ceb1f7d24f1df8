// The engine's log window. There is no window on this platform: its lines
// go to the log, and whether it is open and shown is kept for tests.
#pragma once

#include "Core.h"

class FLogWindow : public FOutputDevice
{
public:
    explicit FLogWindow(const TCHAR* InName) : Name(InName) {}
    void Serialize(const TCHAR* Text, EName Event) override;
    void Open(bool bShow);

    FString Name;
    bool bOpen = false;
    bool bShown = false;
};
