/*
 * Reads the autopilot's config section into an FAutopilotSettings. ReadAutopilotSettings resets
 * the settings, stops when there is no account, and hands each value that is a list to a parser;
 * those for clicks, spoken lines and step groups are here and skip blank entries. They treat bad
 * input differently: the click parser keeps what it read before the bad entry, while the step
 * parser leaves its output untouched. Step groups are passed on as indices into
 * FAutopilot::StepGroups(), so they depend on that table's order.
 */
#include "Autopilot.h"

#include <cstdlib>
#include <sstream>
#include <string>

namespace
{
const TCHAR* const Section = TEXT("ZKGUI.Autopilot");

// Spaces around the number and a sign are accepted, anything else is not: " -5 " gives -5, while
// "5x" and a blank text fail and leave Out as it was.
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

// Appends to Out without clearing it, so two lists can be read into one. On a bad entry the clicks
// before it stay in Out.
bool ParseAutopilotClicks(const FString& Text, std::vector<FAutopilotClick>& Out, bool bSpots)
{
    const std::string List = appToAnsi(*Text);
    size_t Start = 0;
    // After the last entry Start becomes size + 1, which ends the loop. "10,20;" therefore gets a
    // second pass with an empty entry, which is skipped.
    while (Start <= List.size())
    {
        size_t End = List.find(';', Start);
        if (End == std::string::npos)
            End = List.size();
        const std::string Entry = List.substr(Start, End - Start);
        Start = End + 1;
        if (Entry.find_first_not_of(' ') == std::string::npos)
            continue;
        // The split is at the first comma, so "1,2,3" fails because "2,3" is not a number.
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

std::vector<FString> ParseAutopilotSays(const FString& Text)
{
    std::vector<FString> Lines;
    FString Line;
    const auto Keep = [&]
    {
        // The ANSI copy serves only to test for blanks; a kept line retains its own spaces.
        if (Line.Len() && appToAnsi(*Line).find_first_not_of(' ') != std::string::npos)
            Lines.push_back(Line);
        Line = FString();
    };
    for (const TCHAR C : Text.GetCharArray())
        if (C == '|')
            Keep();
        else
            Line += C;
    // The last line has no '|' after it to trigger this.
    Keep();
    return Lines;
}

// Out lists the groups in table order, whatever their order or repeats in Text. Names must match
// exactly, including case.
bool ParseAutopilotSteps(const FString& Text, std::vector<INT>& Out, FString& Unknown)
{
    const std::vector<FAutopilot::FStepGroup>& All = FAutopilot::StepGroups();
    std::vector<bool> bWanted(All.size(), false);
    const auto Find = [&](const std::string& Name)
    {
        for (size_t i = 0; i < All.size(); ++i)
            if (Name == appToAnsi(All[i].Name))
                return static_cast<INT>(i);
        return -1;
    };
    std::stringstream In(appToAnsi(*Text));
    for (std::string Entry; std::getline(In, Entry, ',');)
    {
        const size_t First = Entry.find_first_not_of(' ');
        if (First == std::string::npos)
            continue;
        const std::string Name = Entry.substr(First, Entry.find_last_not_of(' ') - First + 1);
        const INT Group = Find(Name);
        if (Group < 0)
        {
            Unknown = FString(Name.c_str());
            return false;
        }
        bWanted[Group] = true;
    }
    // A group needs one before it, so from the last to the first each
    // wanted group adds what it needs.
    for (size_t i = All.size(); i-- > 0;)
        if (const INT Need = bWanted[i] && All[i].Needs ? Find(appToAnsi(All[i].Needs)) : -1; Need >= 0)
            bWanted[Need] = true;
    // Cleared only here, so an unknown name leaves the caller's list intact. A text without names
    // gives an empty list and still succeeds.
    Out.clear();
    for (size_t i = 0; i < All.size(); ++i)
        if (bWanted[i])
            Out.push_back(static_cast<INT>(i));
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
    FString Text;
    if (GConfig->GetString(Section, TEXT("Say"), Text))
        Out.Says = ParseAutopilotSays(Text);
    if (GConfig->GetString(Section, TEXT("Arts"), Text))
        Out.Arts = ParseAutopilotArts(Text);
    if (GConfig->GetString(Section, TEXT("UseSlots"), Text))
        Out.UseSlots = ParseAutopilotSlots(Text);
    if (GConfig->GetString(Section, TEXT("EquipSlots"), Text))
        Out.EquipSlots = ParseAutopilotSlots(Text);
    GConfig->GetInt(Section, TEXT("Attend"), Out.Attend);
    GConfig->GetInt(Section, TEXT("TradeMoney"), Out.TradeMoney);
    if (GConfig->GetString(Section, TEXT("ShopBuy"), Text))
        Out.ShopBuy = ParseAutopilotShopEntries(Text);
    GConfig->GetString(Section, TEXT("GoldKey"), Out.GoldKey);
    GConfig->GetFloat(Section, TEXT("AutoPlaySeconds"), Out.AutoPlaySeconds);
    // Case is ignored; any value but Yes or No becomes -1.
    if (GConfig->GetString(Section, TEXT("Answer"), Text))
        Out.Answer = appStricmp(*Text, TEXT("Yes")) == 0 ? 1 : appStricmp(*Text, TEXT("No")) == 0 ? 0 : -1;
    INT CloseAtEnd = 0;
    GConfig->GetInt(Section, TEXT("CloseAtEnd"), CloseAtEnd);
    Out.bCloseAtEnd = CloseAtEnd != 0;
    FString Steps;
    // The default groups must be filled in before Steps is parsed, because they remain when it
    // names an unknown group. A bNamedOnly group runs only if Steps names it or a wanted group
    // needs it.
    for (size_t i = 0; i < FAutopilot::StepGroups().size(); ++i)
        if (!FAutopilot::StepGroups()[i].bNamedOnly)
            Out.Groups.push_back(static_cast<INT>(i));
    if (GConfig->GetString(Section, TEXT("Steps"), Steps))
        ParseAutopilotSteps(Steps, Out.Groups, Out.UnknownStep);
    // Both keys add to the same list, so the entries of Clicks come before those of ClickSpots. A
    // bad entry in the first does not stop the second from being read.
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
