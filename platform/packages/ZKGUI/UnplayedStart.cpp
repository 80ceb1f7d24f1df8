/*
 * Logs to file and console, for a run without an autopilot account, whether a positive PlaySeconds
 * will end it.
 */
#include "UnplayedStart.h"

void ReportUnplayedStart(FLOAT PlaySeconds)
{
    FString Account;
    // Account only receives the lookup; without a config the function returns silently too.
    if (!GConfig || GConfig->GetString(TEXT("ZKGUI.Autopilot"), TEXT("Account"), Account))
        return;
    const FString Text =
        FString(GIni) +
        TEXT(" has no [ZKGUI.Autopilot] \"Account\": nothing plays the client (the GUI stand-in ") +
        TEXT("has no window), ") +
        (PlaySeconds > 0.f
             ? FString::Printf(TEXT("so it ends after [ZKGUI] \"PlaySeconds\" (%g s)"), PlaySeconds)
             : FString(TEXT("and without [ZKGUI] \"PlaySeconds\" it runs until it is stopped")));
    GLog->Log(*Text);
    appShowOnConsole(nullptr, *Text);
}
