// The chat window of the GUI stand-in: every line the game gives it goes to
// the play log with its kind and speaker, and its last lines are drawn at
// the bottom left of the screen each frame (the canvas colours the text by
// its colour codes; the log leaves them out).
#include "ZK_GUIController.h"

#include "PlayLog.h"

#include "Canvas.h"

namespace
{
// The window's place: its left edge, and its last line's baseline above
// the screen's bottom.
const FLOAT WindowLeft = 8.f;
const FLOAT WindowBottom = 120.f;
const FLOAT LineHeight = 18.f;

// The colour a line of a kind is drawn in.
FColor KindColour(BYTE Kind)
{
    switch (Kind)
    {
    case 0:
        return FColor(255, 240, 0, 255); // system notices
    case 2:
        return FColor(255, 255, 255, 255); // world
    case 4:
    case 100:
        return FColor(255, 128, 255, 255); // private
    case 5:
        return FColor(128, 255, 128, 255); // area
    default:
        return FColor(200, 220, 255, 255);
    }
}

} // namespace

bool UZK_GUIController::MsgRcv(const FChatWindowLine& Chat)
{
    const TCHAR* Text = Chat.Text ? Chat.Text : TEXT("");
    const BYTE Kind = Chat.Kind;
    const TCHAR* Speaker = Chat.Speaker;
    LastChat = FGUIChatLine{FString(Text), Kind, FString(Speaker ? Speaker : TEXT(""))};
    ChatCount++;
    ChatWindowLines.AddItem(LastChat);
    if (ChatWindowLines.Num() > CHAT_WINDOW_LINES)
        ChatWindowLines.Remove(0);
    FString Line = FString::Printf(TEXT("chat [%d]"), Kind);
    if (!LastChat.Speaker.IsEmpty())
        Line += FString(TEXT(" ")) + LastChat.Speaker;
    FPlayLog::Get().Line(Line + TEXT(": ") + FPlayLog::Quoted(FPlayLog::ColourCodes(LastChat.Text, false)));
    return true;
}

void UZK_GUIController::DrawChatWindow(UCanvas* Canvas)
{
    if (!Canvas)
        return;
    const FColor Saved = Canvas->DrawColor;
    FLOAT Y = Canvas->ClipY - WindowBottom - LineHeight * FLOAT(ChatWindowLines.Num());
    for (const FGUIChatLine& Line : ChatWindowLines)
    {
        Y += LineHeight;
        const FString Shown = Line.Speaker.IsEmpty() ? Line.Text : Line.Speaker + TEXT(": ") + Line.Text;
        Canvas->DrawColor = KindColour(Line.Kind);
        Canvas->DrawTextClipped(WindowLeft, Y, *Shown);
    }
    Canvas->DrawColor = Saved;
}

FString UZK_GUIController::MakeColorCode(FColor Color)
{
    FString Code = FString::Chr(0x1B);
    for (BYTE Part : {Color.R, Color.G, Color.B})
        Code += TCHAR(Part ? Part : 1);
    return Code;
}
