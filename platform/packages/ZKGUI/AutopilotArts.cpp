// The autopilot's "arts" step group: the player uses the listed martial arts
// from the skill bar, one every ArtDelay seconds, as the skill bar's page
// does (the game's gate with its messages); the HUD lines tell the
// refusals, the server's log the requests that went out.
#include "Autopilot.h"

#include "PlayLog.h"
#include "ZK_GUIController.h"
#include "game/hooks/GUIEventRecords.h"

#include <cstdlib>
#include <sstream>
#include <string>

namespace
{
// Long enough for each refusal to show as a HUD line of its own.
constexpr DOUBLE ArtDelay = 1.0;
} // namespace

std::vector<INT> ParseAutopilotArts(const FString& Text)
{
    std::vector<INT> Arts;
    std::stringstream In(appToAnsi(*Text));
    for (std::string Entry; std::getline(In, Entry, ',');)
    {
        const size_t First = Entry.find_first_not_of(' ');
        if (First == std::string::npos)
            continue;
        char* End = nullptr;
        const long ID = std::strtol(Entry.c_str() + First, &End, 10);
        if (End != Entry.c_str() + First && ID > 0 && ID <= 0xFFFF &&
            Entry.find_first_not_of(' ', End - Entry.c_str()) == std::string::npos)
            Arts.push_back(static_cast<INT>(ID));
    }
    return Arts;
}

void FAutopilot::BeginArts()
{
    if (Settings.Arts.empty())
        return NextGroup();
    NextArt = 0;
    NextArtTime = appSeconds() + ArtDelay;
    Step = STEP_Arts;
}

void FAutopilot::UseArts(UZK_GUIController& GUI)
{
    if (appSeconds() < NextArtTime)
        return;
    FGUINativeKungfu Use;
    Use.WogonID = Settings.Arts[NextArt];
    Use.bShowMsg = 1;
    GUI.CallNative(TEXT("TriggerKungfu"), Use);
    Say(FString::Printf(TEXT("uses the martial art %d from the skill bar: "), Use.WogonID) +
        (Use.ReturnValue ? TEXT("the request is sent") : TEXT("refused")));
    NextArtTime = appSeconds() + ArtDelay;
    if (++NextArt >= Settings.Arts.size())
        NextGroup();
}
