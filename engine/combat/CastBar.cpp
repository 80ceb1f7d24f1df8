// The cast bar: the preparation or channel time of an art (or a given
// time) as a filling bar over the HUD, with the art's icon and name; it
// fades in over 0.2 seconds and out over 0.4.
#include "combat/FZkFightMgr.h"

#include "Engine.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "ui/FZkGUIDataMgr.h"

namespace
{
// The fade factors in DrawCastBar belong to these two times: 255 / 0.4 is 637.5 and 255 / 0.2 is
// 1275. Changing a time without its factor makes the fade end too early or break off.
const FLOAT ClosingSeconds = 0.4f;
const FLOAT FadeInSeconds = 0.2f;
const INT BarWidth = 256, BarHeight = 16;
const INT FillWidth = 211;
const INT HeadWidth = 8;

UTexture* LoadBarTexture(const TCHAR* Name)
{
    UTexture* Texture =
        LoadObject<UTexture>(nullptr, *FString::Printf(TEXT("UI01_RQ.%s"), Name), nullptr, LOAD_NoWarn);
    if (Texture)
        Texture->AddToRoot();
    return Texture;
}

// The canvas values the bar changes, put back when it is drawn.
struct FCanvasState
{
    explicit FCanvasState(UCanvas& InCanvas)
        : Canvas(InCanvas), Color(InCanvas.DrawColor), Font(InCanvas.Font), Style(InCanvas.Style),
          CurX(InCanvas.CurX), CurY(InCanvas.CurY), OrgX(InCanvas.OrgX), OrgY(InCanvas.OrgY),
          ClipX(InCanvas.ClipX), ClipY(InCanvas.ClipY)
    {
    }
    // Runs on each way out of Draw once the values are saved, also when DrawCastBar returns early.
    ~FCanvasState()
    {
        Canvas.DrawColor = Color;
        Canvas.Font = Font;
        Canvas.Style = Style;
        Canvas.SetPos(CurX, CurY);
        Canvas.SetOrigin(OrgX, OrgY);
        Canvas.SetClip(ClipX, ClipY);
    }
    FCanvasState(const FCanvasState&) = delete;
    FCanvasState& operator=(const FCanvasState&) = delete;

    UCanvas& Canvas;
    FColor Color;
    UFont* Font;
    BYTE Style;
    FLOAT CurX, CurY, OrgX, OrgY, ClipX, ClipY;
};
} // namespace

void FZkFightMgr::LoadCastBarTextures()
{
    BarBackground = LoadBarTexture(TEXT("mp_line_001b"));
    BarFill = LoadBarTexture(TEXT("mp_line_002b"));
    BarHead = LoadBarTexture(TEXT("time_bartop_001b"));
    BarPlate = LoadBarTexture(TEXT("mp_id_001b"));
}

void FZkFightMgr::SetCastBarVisible(bool bVisible, WORD WogonID, FLOAT Time, bool bEventBar,
                                    ECastBarType Type)
{
    guard(FZkFightMgr::SetCastBarVisible);
    BarIcon = nullptr;
    if (!bVisible)
    {
        // Closing leaves bBarVisible as it is, so a bar on screen goes on being ticked and drawn
        // while it fades, until TickCastBar hides it after ClosingSeconds. The event flag is
        // cleared here, so that hiding does not report to the UI.
        BarElapsed = 0.f;
        BarTotal = ClosingSeconds;
        bBarClosing = 1;
        bBarEventBar = 0;
        return;
    }
    bBarChannel = 0;
    // A given time wins over the art's own. Such a bar has no icon, and so no caption either,
    // since both are drawn only with an icon.
    if (Time > 0.f)
        BarTotal = Time;
    else if (WogonID)
    {
        WogonDataType* Art = GetWogonData(WogonID);
        // The art's times are divided by 1000 to get seconds: 1500 becomes 1.5. A preparation bar
        // can do without the art's data, a channel bar can't.
        if (Type != ECBT_None)
            BarTotal = GetPrepareTime(WogonID, false, 0, nullptr, false) / 1000.f;
        else
        {
            if (!Art)
                return;
            BarTotal = GetChannelTime(WogonID, 0, Art, false) / 1000.f;
            bBarChannel = BarTotal != 0.f;
        }
        // An art that takes no time starts no bar.
        if (BarTotal == 0.f)
            return;
        if (Art)
        {
            if (FZkGUIDataMgr* GUIData = ZkGame::Ui())
                BarIcon =
                    GUIData->LoadWSIconPic(Art->IconGroup, FString::Printf(TEXT("%d"), Art->IconNumber));
            BarCaption = appBig5ToString(Art->Name, sizeof(Art->Name));
        }
    }
    BarElapsed = 0.f;
    bBarVisible = 1;
    bBarClosing = 0;
    bBarEventBar = bEventBar;
    unguard;
}

void FZkFightMgr::HideCastBar()
{
    // Read before the next line clears it; the UI is told only when an event bar was up.
    const bool bWasEventBar = bBarEventBar;
    bBarClosing = bBarVisible = bBarEventBar = 0;
    if (bWasEventBar && ZkGame::Ui())
        ZkGame::Ui()->SetEventBar(false);
}

void FZkFightMgr::TickCastBar(FLOAT DeltaSeconds)
{
    if (bBarVisible)
        BarElapsed += DeltaSeconds;
    // Only a closing bar and an event bar end by themselves. An ordinary bar that has run its time
    // stays until SetCastBarVisible is called with false.
    if ((bBarClosing || bBarEventBar) && BarElapsed >= BarTotal)
        HideCastBar();
}

void FZkFightMgr::Draw(UCanvas* Canvas)
{
    guard(FZkFightMgr::Draw);
    const bool bForced = ZkGame::Root() && ZkGame::ForceClickGround();
    // The hint for forced ground clicks is drawn even when no bar is up, so either one is reason
    // enough to go on.
    if (!Canvas || (!bBarVisible && !bForced))
        return;
    FCanvasState Saved(*Canvas);
    if (bForced)
    {
        Canvas->DrawColor = FColor(255, 0, 0, 255);
        if (ZkUi::PlateFont())
            Canvas->Font = ZkUi::PlateFont();
        const FLOAT MidX = Canvas->SizeX / 2.f;
        Canvas->DrawTextJustified(*appBig5ToString("強制點選地板開啟中，雙擊Shift鍵可切換"), 1, MidX - 150.f,
                                  Canvas->SizeY - 100.f, MidX + 150.f, Canvas->SizeY - 80.f);
    }
    if (bBarVisible)
        DrawCastBar(Canvas);
    unguard;
}

void FZkFightMgr::DrawCastBar(UCanvas* Canvas)
{
    // Outside the world the bar goes at once, without fading.
    if (!ZkGame::InWorld())
    {
        HideCastBar();
        return;
    }
    Canvas->Style = STY_Alpha;
    // Centred across and a quarter of the height above the bottom: on a canvas of 1024 by 768, X
    // is 384 and Y is 576.
    const INT X = Canvas->SizeX / 2 - BarWidth / 2;
    const INT Y = Canvas->SizeY - Canvas->SizeY / 4;
    FLOAT Alpha = 255.f;
    if (bBarClosing)
        Alpha = 255.f - BarElapsed * 637.5f;
    else if (BarElapsed < FadeInSeconds)
        Alpha = BarElapsed * 1275.f;
    // The clamp comes before the cast to BYTE, because a value just outside 0 to 255 would not
    // survive it.
    Canvas->DrawColor = FColor(255, 255, 255, static_cast<BYTE>(Clamp(Alpha, 0.f, 255.f)));

    Canvas->SetPos(static_cast<FLOAT>(X), static_cast<FLOAT>(Y));
    Canvas->DrawTileStretched(BarBackground, BarWidth, BarHeight);

    // A channel bar empties, a preparation bar fills.
    const FLOAT Shown = bBarChannel ? BarTotal - BarElapsed : BarElapsed;
    if (Shown > 0.f || bBarClosing)
    {
        // The fraction for a closing bar: a preparation bar fades out full, a channel bar empty.
        // While running, 0.5 of 2 seconds gives a preparation bar 0.25 and 52 pixels, a channel
        // bar 0.75 and 158.
        FLOAT Fraction = bBarChannel ? 0.f : 1.f;
        if (!bBarClosing && Shown < BarTotal)
            Fraction = Shown / BarTotal;
        const INT Filled = static_cast<INT>(Fraction * FillWidth);
        const FPlane Color = ColorPlane(Canvas->DrawColor);
        // The texture's width is cut by the same fraction, so the picture is uncovered and not
        // squeezed.
        Canvas->DrawTile(BarFill, X + 5.f, Y + 4.f, static_cast<FLOAT>(Filled), 10.f, 0.f, 0.f,
                         Fraction * 210.f, 10.f, Canvas->Z, Color, FPlane());
        // The head ends where the fill ends and is never wider than it: with 52 pixels filled it
        // covers the last 8, with 5 filled it shrinks to 5.
        const INT Head = Min(Filled, HeadWidth);
        Canvas->DrawTile(BarHead, static_cast<FLOAT>(X + Filled - Head + 5), Y + 4.f,
                         static_cast<FLOAT>(Head), 10.f, 0.f, 0.f, 8.f, 16.f, Canvas->Z, Color, FPlane());
    }
    // The icon stands left of the bar and 16 pixels higher; the plate with the caption lies
    // directly above the bar.
    if (BarIcon && BarPlate)
    {
        Canvas->SetPos(X - 32.f, Y - 16.f);
        Canvas->DrawTileScaled(BarIcon, 1.f, 1.f);
        Canvas->SetPos(static_cast<FLOAT>(X), Y - 16.f);
        Canvas->DrawTileStretched(BarPlate, 190.f, 16.f);
        Canvas->DrawTextJustified(*BarCaption, 0, static_cast<FLOAT>(X), Y - 16.f, X + 256.f,
                                  static_cast<FLOAT>(Y));
    }
}
