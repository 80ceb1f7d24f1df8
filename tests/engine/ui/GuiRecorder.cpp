#include "GuiRecorder.h"

#include <algorithm>

IMPLEMENT_CLASS(UGuiRecorder)

namespace
{
UGuiRecorder* Self(UObject* Object)
{
    return static_cast<UGuiRecorder*>(Object);
}

void OnOpenMenu(UObject* Object, void* Parms)
{
    FGUIEventMenu* P = static_cast<FGUIEventMenu*>(Parms);
    Self(Object)->Pages.push_back({appToUtf8(*P->Menu), appToUtf8(*P->Param1)});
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
    P->ReturnValue = It == Pages.end() ? -1 : static_cast<INT>(It - Pages.begin());
}

const bool Registered = []
{
    UClass* C = UGuiRecorder::StaticClass();
    C->AddEvent(FName(TEXT("OpenMenu")), &OnOpenMenu);
    C->AddEvent(FName(TEXT("FindZKUI")), &OnFindZKUI);
    return true;
}();
} // namespace

void UGuiRecorder::UpDateUI(FString Page, INT Action)
{
    if (Action != 1)
        return;
    const std::string PageName = appToUtf8(*Page);
    Pages.erase(
        std::remove_if(Pages.begin(), Pages.end(), [&](const FPage& P) { return P.Name == PageName; }),
        Pages.end());
}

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
    Recorder->AddToRoot();
    GGUIController = Recorder;
    return Recorder;
}

void UGuiRecorder::Stop(UGuiRecorder* Recorder)
{
    GGUIController = nullptr;
    Recorder->RemoveFromRoot();
}
