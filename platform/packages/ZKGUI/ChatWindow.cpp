// The chat window of the GUI stand-in: every line the game gives it goes to
// the play log with its kind and speaker, and its last lines are drawn at
// the bottom left of the screen each frame, a line wider than the window
// in several rows (the canvas colours the text by its colour codes; the
// log leaves them out).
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
// The width its rows are broken at.
const FLOAT WindowWidth = 380.f;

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
    // Each line is broken into the window's width at any character (its
    // colour carried into the rows after), the newest rows at the bottom.
    TArray<FString> Rows;
    TArray<BYTE> RowKinds;
    for (INT i = 0; i < ChatWindowLines.Num(); i++)
    {
        const FGUIChatLine& Line = ChatWindowLines(i);
        const FString Shown = Line.Speaker.IsEmpty() ? Line.Text : Line.Speaker + TEXT(": ") + Line.Text;
        TArray<FString> LineRows;
        Canvas->WrapStringToArray_NotHandleWhiteSpace(*Shown, &LineRows, WindowWidth, nullptr, '\n');
        // The log tells each line that takes more than a row once, as the
        // window shows it.
        const INT Serial = ChatCount - ChatWindowLines.Num() + i + 1;
        if (LineRows.Num() > 1 && Serial > ChatWrapLogged)
        {
            FString Told = FString::Printf(TEXT("chat window: a line in %d rows: "), LineRows.Num());
            for (INT r = 0; r < LineRows.Num(); r++)
                Told += (r ? FString(TEXT(" / ")) : FString()) +
                        FPlayLog::Quoted(FPlayLog::ColourCodes(LineRows(r), false));
            FPlayLog::Get().Line(Told);
        }
        if (LineRows.Num() > 1)
            ChatWrapLogged = Max(ChatWrapLogged, Serial);
        for (const FString& Row : LineRows)
        {
            Rows.AddItem(Row);
            RowKinds.AddItem(Line.Kind);
        }
    }
    const FColor Saved = Canvas->DrawColor;
    FLOAT Y = Canvas->ClipY - WindowBottom - LineHeight * FLOAT(Rows.Num());
    for (INT i = 0; i < Rows.Num(); i++)
    {
        Y += LineHeight;
        Canvas->DrawColor = KindColour(RowKinds(i));
        Canvas->DrawTextClipped(WindowLeft, Y, *Rows(i));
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
