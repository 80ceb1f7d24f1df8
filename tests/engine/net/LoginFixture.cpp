#include "LoginFixture.h"

#include "game/GameGlobals.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_CLASS(ULoginTestGUI)

namespace
{
ULoginTestGUI* Self(UObject* Object)
{
    return static_cast<ULoginTestGUI*>(Object);
}

// Texts are kept as Big5, as the tests' own narrow literals are.
std::string U8(const FString& Text)
{
    std::string Out(Text.Len() * 2 + 1, '\0');
    winToANSI(Out.data(), *Text, static_cast<INT>(Out.size()));
    Out.resize(std::strlen(Out.c_str()));
    return Out;
}

void OnOpenMenu(UObject* Object, void* Parms)
{
    auto* P = static_cast<FGUIEventMenu*>(Parms);
    Self(Object)->Log.push_back("open " + U8(P->Menu) + " " + U8(P->Param1) + " " + U8(P->Param2));
    Self(Object)->OpenPages.push_back(U8(P->Menu));
    P->ReturnValue = 1;
}

void OnCloseZKMenu(UObject* Object, void* Parms)
{
    auto* P = static_cast<FGUIEventMenuRetBool*>(Parms);
    Self(Object)->Log.push_back("close " + U8(P->Menu));
    auto& Pages = Self(Object)->OpenPages;
    Pages.erase(std::remove(Pages.begin(), Pages.end(), U8(P->Menu)), Pages.end());
    P->ReturnValue = 1;
}

void OnFindZKUI(UObject* Object, void* Parms)
{
    auto* P = static_cast<FGUIEventMenuRetInt*>(Parms);
    const auto& Pages = Self(Object)->OpenPages;
    const auto It = std::find(Pages.begin(), Pages.end(), U8(P->Menu));
    P->ReturnValue = It == Pages.end() ? -1 : static_cast<INT>(It - Pages.begin());
}

void OnSetModal(UObject* Object, void* Parms)
{
    auto* P = static_cast<FGUIEventModal*>(Parms);
    Self(Object)->Log.push_back("modal " + U8(P->Menu) + " " + U8(P->Param));
    P->ReturnValue = 1;
}

void OnCloseAll(UObject* Object, void*)
{
    Self(Object)->Log.push_back("closeall");
    Self(Object)->OpenPages.clear();
}

const bool Registered = []
{
    UClass* C = ULoginTestGUI::StaticClass();
    C->AddEvent(FName(TEXT("OpenMenu")), &OnOpenMenu);
    C->AddEvent(FName(TEXT("CloseZKMenu")), &OnCloseZKMenu);
    C->AddEvent(FName(TEXT("FindZKUI")), &OnFindZKUI);
    C->AddEvent(FName(TEXT("CloseAll")), &OnCloseAll);
    C->AddEvent(FName(TEXT("SetModal")), &OnSetModal);
    // A map load closes the pages as the world entry travels on.
    C->AddEvent(FName(TEXT("LoadMapCloseUI")), &OnCloseAll);
    return true;
}();
} // namespace

void ULoginTestGUI::AddHUDMsg(FColor, FLOAT Seconds, FString Text)
{
    Log.push_back("hud " + U8(Text) + " " + std::to_string(static_cast<int>(Seconds)));
}

void ULoginTestGUI::UpDateUI(FString Page, INT Value)
{
    Log.push_back("update " + U8(Page) + " " + std::to_string(Value));
}

std::vector<std::string> ULoginTestGUI::Of(const std::string& Prefix) const
{
    std::vector<std::string> Found;
    for (const std::string& Entry : Log)
        if (Entry.rfind(Prefix, 0) == 0)
            Found.push_back(Entry);
    return Found;
}

void LoginTest::SetUp()
{
    Engine = static_cast<UGameEngine*>(StaticConstructObject(UGameEngine::StaticClass()));
    Engine->AddToRoot();
    Net = ConstructObject<URecordingNet>();
    Engine->ZKNet = Net;
    GGameEngine = Engine;
    GUI = ConstructObject<ULoginTestGUI>();
    GUI->AddToRoot();
    GGUIController = GUI;
    Mgr = new FZkGameMgr();
    GZkGameMgr = Mgr;
    Lobby = Mgr->m_FZkRoleLobby;
    ASSERT_NE(Lobby, nullptr);
    std::memset(&GZK_GlobalData.AccountID, 0, sizeof(GZK_GlobalData.AccountID));
    std::memset(&GZK_GlobalData.Password, 0, sizeof(GZK_GlobalData.Password));
}

void LoginTest::TearDown()
{
    delete Mgr;
    GZkGameMgr = nullptr;
    GGUIController = nullptr;
    GUI->RemoveFromRoot();
    GGameEngine = nullptr;
    Engine->ZKNet = nullptr;
    Engine->RemoveFromRoot();
    Engine->ConditionalDestroy();
    UObject::CollectGarbage(RF_Native);
}

FSMessagePacket LoginTest::Packet(BYTE Main, BYTE Sub, const std::string& Payload)
{
    FSMessagePacket P;
    P.MainID = Main;
    P.SubID = Sub;
    P.Length = static_cast<WORD>(Payload.size());
    std::memcpy(P.Payload, Payload.data(), Payload.size());
    return P;
}

std::string LoginTest::Ansi(const FString& Text)
{
    return U8(Text);
}
