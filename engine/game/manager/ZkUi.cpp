// The GUI face's operations: each forwards to the GUI controller when there is one.
#include "game/manager/ZkUi.h"

#include "game/hooks/BaseGUIController.h"

namespace ZkUi
{
bool Present()
{
    return GGUIController != nullptr;
}

void HudMsg(const FColor& Colour, FLOAT Seconds, const FString& Text)
{
    if (GGUIController)
        GGUIController->AddHUDMsg(Colour, Seconds, Text);
}

void HudMsg(const FColor& Colour, FLOAT Seconds, const char* Big5Text)
{
    if (GGUIController)
        GGUIController->AddHUDMsg(Colour, Seconds, appBig5ToString(Big5Text));
}

void LatestHudMsg(const FColor& Colour, FLOAT Seconds, const FString& Text)
{
    if (GGUIController)
        GGUIController->AddHUDMsg_CheckLatestMsg(Colour, Seconds, Text);
}

void LatestHudMsg(const FColor& Colour, FLOAT Seconds, const char* Big5Text)
{
    if (GGUIController)
        GGUIController->AddHUDMsg_CheckLatestMsg(Colour, Seconds, appBig5ToString(Big5Text));
}

void UpdatePage(const FString& Page, INT Part)
{
    if (GGUIController)
        GGUIController->UpDateUI(Page, Part);
}

bool OpenMenu(const FString& Page, const FString& Param1, const FString& Param2)
{
    return GGUIController && GGUIController->eventOpenMenu(Page, Param1, Param2);
}

bool CloseMenu(const FString& Page)
{
    return GGUIController && GGUIController->eventCloseZKMenu(Page);
}

bool PageOpen(const TCHAR* Page)
{
    return ZkPageOpen(Page);
}

bool ChatLine(const FChatWindowLine& Line)
{
    return GGUIController && GGUIController->MsgRcv(Line);
}

bool ChatLine(const TCHAR* Text, BYTE Kind)
{
    FChatWindowLine Line;
    Line.Text = Text;
    Line.Kind = Kind;
    return ChatLine(Line);
}

bool ChatLine(const FString& Text, BYTE Kind)
{
    return ChatLine(*Text, Kind);
}

bool ChatLine(const char* Big5Text, BYTE Kind)
{
    return ChatLine(appBig5ToString(Big5Text), Kind);
}

bool Modal(const FString& Page, const FString& OverPage, UBOOL bModal, BYTE Kind)
{
    return GGUIController && GGUIController->eventSetModal(Page, OverPage, bModal, Kind);
}

UFont* PlateFont()
{
    return GGUIController ? GGUIController->PlateFont : nullptr;
}

UFont* WideFont()
{
    return GGUIController ? GGUIController->WideFont : nullptr;
}

INT ScreenWidth()
{
    return GGUIController ? GGUIController->ScreenWidth : 0;
}

INT ScreenHeight()
{
    return GGUIController ? GGUIController->ScreenHeight : 0;
}

FString ColorCode(FColor Colour)
{
    return GGUIController ? GGUIController->eventMakeColorCode(Colour) : FString();
}

INT FindObjByID(INT ItemID)
{
    return GGUIController ? GGUIController->FindObjByID(ItemID) : 0;
}

INT EventCondValue()
{
    return GGUIController ? GGUIController->EventCondValue : 0;
}

bool SaveRoleData()
{
    return GGUIController && GGUIController->SaveRoleDate();
}
} // namespace ZkUi
