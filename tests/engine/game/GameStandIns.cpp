// Stand-ins of the run-time packages for the game's start-up tests.
#include "GameStandIns.h"
#include "game/hooks/GUIEventRecords.h"

#include <algorithm>

namespace GameStandIn
{
IMPLEMENT_CLASS(UZKNetwork)
IMPLEMENT_CLASS(UZK_GUIController)
} // namespace GameStandIn

namespace GameTest
{
std::vector<std::string>& Journal()
{
    // One list serves the whole test program and keeps its entries from test to test, so a test
    // that compares entries has to start from a cleared journal, as ClickTest::SetUp leaves it.
    static std::vector<std::string> Entries;
    return Entries;
}

std::vector<std::string> JournalOf(const std::string& Prefix)
{
    std::vector<std::string> Found;
    // rfind with position 0 can match only at the start, which makes it a prefix test. A short
    // prefix takes in longer names too: "gui.HUD" also finds the "gui.HUDLatest" entries.
    for (const std::string& Entry : Journal())
        if (Entry.rfind(Prefix, 0) == 0)
            Found.push_back(Entry);
    return Found;
}

std::string Utf8(const FString& Text)
{
    return appToUtf8(*Text);
}
} // namespace GameTest

namespace GameStandIn
{
using GameTest::Journal;
using GameTest::Utf8;

void UZKNetwork::Tick(FLOAT)
{
    Journal().push_back("net.Tick");
}

void UZKNetwork::Init()
{
    Journal().push_back("net.Init");
}

void UZKNetwork::Send_BackToServerSelect()
{
    Journal().push_back("net.BackToServerSelect");
}

void UZKNetwork::Send_Mount(BYTE Action, BYTE, WORD)
{
    // Only the action is written down; two calls that differ in slot or item leave equal entries.
    Journal().push_back("net.Mount " + std::to_string(Action));
}

void UZKNetwork::Send_EventClose()
{
    Journal().push_back("net.EventClose");
}

void UZK_GUIController::AddHUDMsg(FColor, FLOAT Seconds, FString Text)
{
    // std::to_string prints six decimals, so 3 seconds are journalled as "3.000000" and expected
    // strings must be spelled that way.
    Journal().push_back("gui.HUD " + Utf8(Text) + " " + std::to_string(Seconds));
}

void UZK_GUIController::AddHUDMsg_CheckLatestMsg(FColor, FLOAT Seconds, FString Text)
{
    Journal().push_back("gui.HUDLatest " + Utf8(Text) + " " + std::to_string(Seconds));
}

namespace
{
UZK_GUIController* Self(UObject* Object)
{
    // The cast is unchecked. It holds because the handlers below are registered on
    // UZK_GUIController's class alone.
    return static_cast<UZK_GUIController*>(Object);
}

void OnInitializeController(UObject*, void*)
{
    Journal().push_back("gui.InitializeController");
}

void OnOpenMenu(UObject* Object, void* Parms)
{
    // Parms is the caller's event record: the arguments are read from it and the answer is written
    // back into its ReturnValue. The record type must be the one the caller passes for this event.
    FGUIEventMenu* P = static_cast<FGUIEventMenu*>(Parms);
    Journal().push_back("gui.OpenMenu " + Utf8(P->Menu) + " " + Utf8(P->Param1));
    // A page opened twice is listed twice.
    Self(Object)->OpenPages.push_back(Utf8(P->Menu));
    P->ReturnValue = 1;
}

void OnCloseZKMenu(UObject* Object, void* Parms)
{
    FGUIEventMenuRetBool* P = static_cast<FGUIEventMenuRetBool*>(Parms);
    Journal().push_back("gui.CloseZKMenu " + Utf8(P->Menu));
    auto& Pages = Self(Object)->OpenPages;
    // remove moves the names to keep forward and erase cuts off the tail, so every entry of that
    // name goes at once. Closing a page that is not open changes nothing, yet is still answered
    // with 1.
    Pages.erase(std::remove(Pages.begin(), Pages.end(), Utf8(P->Menu)), Pages.end());
    P->ReturnValue = 1;
}

void OnFindZKUI(UObject* Object, void* Parms)
{
    FGUIEventMenuRetInt* P = static_cast<FGUIEventMenuRetInt*>(Parms);
    const auto& Pages = Self(Object)->OpenPages;
    const auto It = std::find(Pages.begin(), Pages.end(), Utf8(P->Menu));
    // The answer is the page's place in OpenPages, or -1 if it is not open. Places shift when an
    // earlier page closes, so an answer holds only until then.
    P->ReturnValue = It == Pages.end() ? -1 : static_cast<INT>(It - Pages.begin());
}

void OnCheckUI(UObject* Object, void* Parms)
{
    Journal().push_back("gui.CheckUI");
    static_cast<FGUIEventRetBool*>(Parms)->ReturnValue = Self(Object)->bOverUI;
}

// The cut scenes show and hide the interface; the start-up tests do not
// look at it.
void OnSetVisible(UObject*, void*) {}

// The lambda runs during static initialisation, so the handlers are on the class without any test
// having to register them. The constant exists only to make that happen.
const bool Registered = []
{
    UClass* C = UZK_GUIController::StaticClass();
    C->AddEvent(FName(TEXT("SetVisible")), &OnSetVisible);
    C->AddEvent(FName(TEXT("InitializeController")), &OnInitializeController);
    C->AddEvent(FName(TEXT("OpenMenu")), &OnOpenMenu);
    C->AddEvent(FName(TEXT("CloseZKMenu")), &OnCloseZKMenu);
    C->AddEvent(FName(TEXT("FindZKUI")), &OnFindZKUI);
    C->AddEvent(FName(TEXT("CheckUI")), &OnCheckUI);
    return true;
}();
} // namespace
} // namespace GameStandIn
