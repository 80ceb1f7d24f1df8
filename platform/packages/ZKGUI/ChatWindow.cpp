// The chat window of the GUI stand-in: every line the game gives it goes to
// the play log with its kind and speaker, and its last lines are drawn at
// the bottom left of the screen each frame in its framed window, a line
// wider than the window in several rows, the newest rows that fit (the
// canvas colours the text by its colour codes; the log leaves them out).
#include "ZK_GUIController.h"

#include "PanelTextures.h"
#include "PlayLog.h"

#include "Canvas.h"
#include "Material.h"

namespace
{
// The window's place: its left edge, and its last line's baseline above
// the screen's bottom.
const FLOAT WindowLeft = 8.f;
const FLOAT WindowBottom = 120.f;
const FLOAT LineHeight = 18.f;
// The width its rows are broken at.
const FLOAT WindowWidth = 380.f;
// The rows the window shows, and its frame's margin round them.
const INT WindowRows = 8;
const FLOAT FrameMargin = 4.f;
constexpr INT StageInWorld = 5;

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
    // The frame, from the top of its first row to the bottom of its last,
    // in the world while the panels show.
    const FLOAT LastRowTop = Canvas->ClipY - WindowBottom;
    const FLOAT FrameTop = LastRowTop - LineHeight * FLOAT(WindowRows - 1) - FrameMargin;
    FGUINativeGameState State;
    CallNative(TEXT("GetZkGameState"), State);
    if (State.Stage == StageInWorld && bUIVisible && !State.bInMatinee)
    {
        // See-through, so that the world shows under it.
        Canvas->DrawColor = FColor(255, 255, 255, 190);
        Canvas->DrawTileStretchedULVL(ZkPanelTextures::Frame(), WindowLeft - FrameMargin, FrameTop,
                                      WindowWidth + 2.f * FrameMargin,
                                      LastRowTop + LineHeight + FrameMargin - FrameTop,
                                      ZkPanelTextures::FrameCorner, ZkPanelTextures::FrameCorner);
    }
    const INT First = Max(0, Rows.Num() - WindowRows);
    FLOAT Y = LastRowTop - LineHeight * FLOAT(Rows.Num() - First);
    for (INT i = First; i < Rows.Num(); i++)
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
