/*
 * Draws the caption of a talking camera effect onto the viewport's canvas after the scene.
 * PostRender fetches the sentence once into TalkText, saves the canvas state, then lets TalkMode
 * decide how much of the text DrawLines shows and how opaque it is. The fading and typing modes
 * take their progress from ElapsedMs, which starts the clock when StartTime is 0. Typing also
 * keeps count of the letters shown and sounded, so that a sound is played only when new letters
 * have appeared.
 */
#include "render/UZkCameraTalking.h"

#include "Actor.h"
#include "Audio.h"
#include "BaseEngine.h"
#include "Canvas.h"
#include "Client.h"
#include "Controller.h"
#include "events/FZkEventMgr.h"
#include "Font.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "Sound.h"
#include "ui/FZkGUIDataMgr.h"

namespace
{
const INT Margin = 50;
const INT LineHeight = 25;
const INT BelowPicture = 20;
const FLOAT CaptionFontScale = 1.3f;
const FLOAT SoundInterval = 0.05f;

// The canvas values the caption changes, and the GUI font's scale; put back
// when it goes out of scope.
class FCanvasCaptionState
{
public:
    // Must be built before the caption touches the canvas, since it records whatever values it
    // finds. The destructor then restores them on every way out of PostRender.
    explicit FCanvasCaptionState(UCanvas& InCanvas)
        : Canvas(InCanvas), Font(InCanvas.Font), Color(InCanvas.DrawColor), Style(InCanvas.Style),
          OrgX(InCanvas.OrgX), OrgY(InCanvas.OrgY), ClipX(InCanvas.ClipX), ClipY(InCanvas.ClipY),
          CurX(InCanvas.CurX), CurY(InCanvas.CurY)
    {
        GUIFont = ZkUi::WideFont();
        if (GUIFont)
            GUIScale = GUIFont->Scale;
    }
    ~FCanvasCaptionState()
    {
        // The font object is not part of the canvas, so its scale would stay enlarged for other
        // text if it were not put back here.
        if (GUIFont)
            GUIFont->Scale = GUIScale;
        Canvas.Font = Font, Canvas.DrawColor = Color, Canvas.Style = Style;
        Canvas.OrgX = OrgX, Canvas.OrgY = OrgY, Canvas.ClipX = ClipX, Canvas.ClipY = ClipY;
        Canvas.CurX = CurX, Canvas.CurY = CurY;
    }
    UFont* GUIFont = nullptr;

private:
    UCanvas& Canvas;
    UFont* Font;
    FColor Color;
    BYTE Style;
    FLOAT OrgX, OrgY, ClipX, ClipY, CurX, CurY;
    FLOAT GUIScale = 1.f;
};

FString SentenceOf(INT StringID)
{
    FZkEventMgr* Events = ZkGame::Events();
    // Only the low 16 bits are passed on: 65541 asks for sentence 5. Without an event manager or
    // its string table the result is empty and PostRender draws nothing.
    return Events && Events->EventStr ? Events->EventStr->GetEventString(WORD(StringID)) : FString();
}

INT LineWidth(UCanvas& Canvas, const FString& Line)
{
    FZkGUIDataMgr* Data = ZkGame::Ui();
    return Data ? Data->GetTextWidth(Canvas.Font, *Line) : 0;
}

// The top of the first line: 20 pixels below a centred picture of height
// H / A. A is the viewport's width over its height (our choice): a 4:3
// screen shows a 16:9 picture.
INT FirstLineTop(const UViewport& Viewport)
{
    const INT W = Viewport.SizeX, H = Viewport.SizeY;
    const FLOAT Aspect = H > 0 ? FLOAT(W) / FLOAT(H) : 1.f;
    // A 1600 by 900 viewport has an aspect of 1.78 and a picture 506 high, so the first line
    // starts at 197 + 506 + 20 = 723. A zero width or height skips the division.
    const INT Picture = Aspect > 0.f ? INT(FLOAT(H) / Aspect) : H;
    return (H - Picture) / 2 + Picture + BelowPicture;
}

INT FloorDiv2(INT Value)
{
    // Rounds down for negative values too, where plain division would round towards zero: -3 gives
    // -2. DrawLines needs this when a line is wider than the space between the margins.
    return Value >= 0 ? Value / 2 : -((-Value + 1) / 2);
}
} // namespace

INT UZkCameraTalking::ElapsedMs()
{
    // The difference is taken from the clock's own seconds so that a float
    // start time loses no millisecond.
    const DOUBLE Now = appSeconds();
    if (StartTime == 0.f)
    {
        SoundedChars = ShownChars = 0;
        // LastSoundTime starts with the caption, so the first typing sound waits until more than
        // SoundInterval has passed.
        StartTime = LastSoundTime = CurrentTime = FLOAT(Now);
        return 0;
    }
    CurrentTime = FLOAT(Now);
    return INT((Now - DOUBLE(StartTime)) * 1000.0);
}

void UZkCameraTalking::PostRender(UViewport* Viewport, FRenderInterface*)
{
    if (!Viewport || !Viewport->Canvas || StringID == 0)
        return;
    // The sentence is kept between frames, so a changed StringID shows only after TalkText is
    // cleared.
    if (TalkText.Len() == 0)
        TalkText = SentenceOf(StringID);
    if (TalkText.Len() == 0)
        return;
    UCanvas& Canvas = *Viewport->Canvas;
    FCanvasCaptionState Saved(Canvas);
    Canvas.DrawColor = TextColor;
    // Without the GUI controller the canvas's font writes the caption.
    if (Saved.GUIFont)
    {
        Canvas.Font = Saved.GUIFont;
        Saved.GUIFont->Scale = CaptionFontScale;
    }
    switch (TalkMode)
    {
    case TALK_All:
        DrawLines(Canvas, *Viewport, false);
        break;
    case TALK_FadeIn:
        // The starting frame gives 0 and draws nothing.
        if (const INT Ms = ElapsedMs(); Ms > 0)
        {
            // Full opacity comes after 1020 ms, as 1020 / 4 is 255; at 500 ms the alpha is 125.
            // The alpha of TextColor is not used in this mode.
            Canvas.DrawColor.A = Ms < 1020 ? BYTE(Ms / 4) : 255;
            DrawLines(Canvas, *Viewport, false);
        }
        break;
    case TALK_Type:
        if (const INT Ms = ElapsedMs(); Ms > 0)
        {
            // No letter time shows the caption whole rather than dividing by 0.
            ShownChars = MsPerChar > 0 ? Ms / MsPerChar : TalkText.Len();
            if (ShownChars == 0)
                break;
            // Time runs on after the last letter, so the count is capped. SoundedChars then
            // catches up with it and the sound stops.
            ShownChars = Min(ShownChars, TalkText.Len());
            DrawLines(Canvas, *Viewport, true);
            // Letters that appear within one interval share a single sound.
            if (SoundedChars < ShownChars && CurrentTime - LastSoundTime > SoundInterval)
            {
                SoundedChars = ShownChars;
                LastSoundTime = CurrentTime;
                PlayTypingSound(*Viewport);
            }
        }
        break;
    default:
        break;
    }
}

void UZkCameraTalking::DrawLines(UCanvas& Canvas, UViewport& Viewport, bool bTyped)
{
    const INT W = Viewport.SizeX;
    TArray<FString> Lines;
    Canvas.WrapStringToArray(*TalkText, &Lines, FLOAT(W - 2 * Margin), Canvas.Font, TCHAR(10));
    INT Y = FirstLineTop(Viewport);
    INT Left = ShownChars;
    for (const FString& Line : Lines)
    {
        const INT X = bTyped ? Margin : Margin + FloorDiv2(W - 2 * Margin - LineWidth(Canvas, Line));
        // Left is what remains of the typed letters. With 15 shown and lines of 12 and 9, the
        // first is drawn whole, the second is cut to 3 and the loop ends there.
        const bool bCut = bTyped && Line.Len() > Left;
        const FString Shown = bCut ? Line.Left(Left) : Line;
        Canvas.DrawTextJustified(*Shown, 0, FLOAT(X), FLOAT(Y), FLOAT(W), FLOAT(Y + LineHeight));
        if (bCut)
            return;
        Left -= Line.Len();
        Y += LineHeight;
    }
}

void UZkCameraTalking::PlayTypingSound(UViewport& Viewport)
{
    UEngine* Engine = Viewport.Client ? Viewport.Client->Engine : nullptr;
    UAudioSubsystem* Audio = Engine ? Engine->Audio : nullptr;
    if (!Audio)
        return;
    USound* Sound = LoadObject<USound>(nullptr, TEXT("MenuSounds.msfxMouseOver"), nullptr, LOAD_NoWarn);
    if (!Sound)
        return;
    // The sound is not started again while a source still holds it, so fast typing does not stack
    // copies.
    for (FSoundSource* Source : Audio->Sources)
        if (Source && Source->Sound == Sound)
            return;
    AActor* Listener = Viewport.Actor;
    Audio->PlaySound(Listener, 2, Sound, Listener ? Listener->Location : FVector(), 1.f, 4096.f, 1.f, 16,
                     0.f);
}
