/*
 * Takes the place of the GUI controller and records what the model asks of it. Requests arrive in
 * two ways: OpenMenu, FindZKUI and CloseZKMenu come as named events, whose handlers read a
 * parameter block and write the answer back into it, while the virtual calls just append to their
 * lists. The three handlers share Pages, so a page opened by one is found or closed by the others.
 * Start has to run before the code under test, and Stop after it.
 */
#include "GuiRecorder.h"
#include "game/hooks/BaseGUIController.h"
#include "game/hooks/GUIEventRecords.h"

#include <algorithm>

IMPLEMENT_CLASS(UGuiRecorder)

namespace
{
// The cast is unchecked; it holds because the handlers are registered on this class alone.
UGuiRecorder* Self(UObject* Object)
{
    return static_cast<UGuiRecorder*>(Object);
}

void OnOpenMenu(UObject* Object, void* Parms)
{
    FGUIEventMenu* P = static_cast<FGUIEventMenu*>(Parms);
    // No check for a page that is already open: opened twice, it stands in Pages twice, and one
    // close removes only the first. Opened counts openings and does not fall on a close.
    Self(Object)->Pages.push_back({appToUtf8(*P->Menu), appToUtf8(*P->Param1), appToUtf8(*P->Param2)});
    Self(Object)->Opened++;
    P->ReturnValue = 1;
}

void OnFindZKUI(UObject* Object, void* Parms)
{
    FGUIEventMenuRetInt* P = static_cast<FGUIEventMenuRetInt*>(Parms);
    const auto& Pages = Self(Object)->Pages;
    const std::string Name = appToUtf8(*P->Menu);
    const auto It =
        std::find_if(Pages.begin(), Pages.end(), [&](const auto& Page) { return Page.Name == Name; });
    // The answer is the page's place in Pages, or -1 if it is not open. It changes when an earlier
    // page is closed.
    P->ReturnValue = It == Pages.end() ? -1 : static_cast<INT>(It - Pages.begin());
}

void OnCloseZKMenu(UObject* Object, void* Parms)
{
    FGUIEventMenuRetBool* P = static_cast<FGUIEventMenuRetBool*>(Parms);
    auto& Pages = Self(Object)->Pages;
    const std::string Name = appToUtf8(*P->Menu);
    const auto It =
        std::find_if(Pages.begin(), Pages.end(), [&](const auto& Page) { return Page.Name == Name; });
    // Set before the erase, which invalidates the iterator.
    P->ReturnValue = It != Pages.end();
    if (It != Pages.end())
        Pages.erase(It);
}

// The constant exists for its initialiser, which registers the handlers during static
// initialisation, before a test runs.
const bool Registered = []
{
    UClass* C = UGuiRecorder::StaticClass();
    C->AddEvent(FName(TEXT("OpenMenu")), &OnOpenMenu);
    C->AddEvent(FName(TEXT("FindZKUI")), &OnFindZKUI);
    C->AddEvent(FName(TEXT("CloseZKMenu")), &OnCloseZKMenu);
    return true;
}();
} // namespace

void UGuiRecorder::UpDateUI(FString Page, INT Action)
{
    Updates.push_back({appToUtf8(*Page), Action});
}

// Both lists grow together, so one index gives a line and its colour. The display time is not
// kept.
void UGuiRecorder::AddHUDMsg(FColor Colour, FLOAT, FString Text)
{
    HUDLines.push_back(appToUtf8(*Text));
    HUDColours.push_back(Colour);
}

bool UGuiRecorder::MsgRcv(const FChatWindowLine& Line)
{
    // A line without text is kept as an empty string, so it still counts as a line.
    ChatLines.push_back(appToUtf8(Line.Text ? Line.Text : TEXT("")));
    return true;
}

// The pointer leads into Pages and holds only until the next page is opened or closed.
const UGuiRecorder::FPage* UGuiRecorder::Find(const std::string& PageName) const
{
    for (const FPage& Page : Pages)
        if (Page.Name == PageName)
            return &Page;
    return nullptr;
}

bool UGuiRecorder::IsOpen(const std::string& PageName) const
{
    return Find(PageName) != nullptr;
}

UGuiRecorder* UGuiRecorder::Start()
{
    UGuiRecorder* Recorder = ConstructObject<UGuiRecorder>();
    // Rooted so that garbage collection during a test cannot take the recorder while
    // GGUIController points at it.
    Recorder->AddToRoot();
    GGUIController = Recorder;
    return Recorder;
}

void UGuiRecorder::Stop(UGuiRecorder* Recorder)
{
    // The global is cleared first, as the recorder may be collected once it is no longer rooted.
    GGUIController = nullptr;
    Recorder->RemoveFromRoot();
}
