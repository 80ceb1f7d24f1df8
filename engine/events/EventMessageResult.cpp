// Result 223: a message. The client shows one of kind 3 itself, an event
// string with its placeholders filled, in the chat, a message box or the
// HUD; the other kinds the server shows.
#include "events/EventTraceSentences.h"
#include "events/FZkEventMgr.h"

#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "ui/FZkGUIDataMgr.h"

namespace
{
enum : INT
{
    KIND_Client = 3,
    MODE_MessageBox = 5,
    MODE_Hud = 6,
};

// The chat line kind of display modes 1 to 4.
constexpr BYTE ChatKinds[] = {2, 3, 1, 0};

void Show(INT Mode, const FString& Text)
{
    if (!ZkUi::Present())
        return;
    if (Mode == MODE_MessageBox)
        ZkUi::MessageBox(Text);
    else if (Mode == MODE_Hud)
        ZkUi::HudMsg(FColor(255, 255, 0, 255), 5.f, Text);
    else
        ZkUi::ChatLine(Text, ChatKinds[Mode - 1]);
}
} // namespace

BYTE FZkEventMgr::Ilvo_223Result_ShowMsg(INT Row)
{
    guard(FZkEventMgr::Ilvo_223Result_ShowMsg);
    const INT Kind = Cell(Row, 1), Mode = Cell(Row, 3);
    if (Kind < 1 || Kind > 3 || Mode < 1 || Mode > 6)
        return VERDICT_Stop;
    if (Kind != KIND_Client)
        return VERDICT_Server;
    FString Text = EventStr ? EventStr->GetEventString(static_cast<WORD>(Cell(Row, 6))) : FString();
    if (ZkGame::Ui())
        Text = ZkGame::Ui()->TransStr(Text, false, 0, 0);
    Show(Mode, Text);
    CondResult(EVTTRACE_Message, 0, false);
    return VERDICT_Next;
    unguard;
}
