#include "Autopilot.h"

#include <cstdlib>
#include <string>

namespace
{
const TCHAR* const Section = TEXT("ZKGUI.Autopilot");

bool ParseNumber(const std::string& Text, INT& Out)
{
    const size_t First = Text.find_first_not_of(' ');
    if (First == std::string::npos)
        return false;
    char* End = nullptr;
    const long Value = std::strtol(Text.c_str() + First, &End, 10);
    if (End == Text.c_str() + First || Text.find_first_not_of(' ', End - Text.c_str()) != std::string::npos)
        return false;
    Out = static_cast<INT>(Value);
    return true;
}
} // namespace

bool ParseAutopilotClicks(const FString& Text, std::vector<FAutopilotClick>& Out, bool bSpots)
{
    const std::string List = appToAnsi(*Text);
    size_t Start = 0;
    while (Start <= List.size())
    {
        size_t End = List.find(';', Start);
        if (End == std::string::npos)
            End = List.size();
        const std::string Entry = List.substr(Start, End - Start);
        Start = End + 1;
        if (Entry.find_first_not_of(' ') == std::string::npos)
            continue;
        const size_t Comma = Entry.find(',');
        FAutopilotClick Click;
        Click.bSpot = bSpots;
        if (Comma == std::string::npos || !ParseNumber(Entry.substr(0, Comma), Click.X) ||
            !ParseNumber(Entry.substr(Comma + 1), Click.Y))
            return false;
        Out.push_back(Click);
    }
    return true;
}

bool ReadAutopilotSettings(FAutopilotSettings& Out)
{
    Out = FAutopilotSettings();
    if (!GConfig || !GConfig->GetString(Section, TEXT("Account"), Out.Account))
        return false;
    GConfig->GetString(Section, TEXT("Password"), Out.Password);
    GConfig->GetInt(Section, TEXT("Server"), Out.Server);
    GConfig->GetInt(Section, TEXT("RoleSlot"), Out.RoleSlot);
    GConfig->GetFloat(Section, TEXT("ClickDelay"), Out.ClickDelay);
    GConfig->GetFloat(Section, TEXT("WalkSeconds"), Out.WalkSeconds);
    for (const TCHAR* Key : {TEXT("Clicks"), TEXT("ClickSpots")})
    {
        FString Clicks;
        if (GConfig->GetString(Section, Key, Clicks) &&
            !ParseAutopilotClicks(Clicks, Out.Clicks, appStricmp(Key, TEXT("ClickSpots")) == 0))
            GLog->Logf(TEXT("Autopilot: [%s] \"%s\" has an entry that is not X,Y; the rest are ignored"),
                       Section, Key);
    }
    return true;
}
