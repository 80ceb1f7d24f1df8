// The activity's count-down: its seconds with the optional start picture,
// and the manager's own HUD drawing of the big digits and the life icons.
#include "society/activity/FTzActivity.h"

#include "Canvas.h"
#include "combat/CI_ZkEffectMgr.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "Material.h"

namespace
{
// The start picture shows for a full first second: both the seconds left and
// the total get this much more.
constexpr FLOAT PictureLead = 0.9f;
constexpr FLOAT FirstScale = 0.5f;
// The digits' texture size the layout is made for.
constexpr INT DigitW = 64, DigitH = 128;

// A whole material at (X, Y), scaled; nothing for a missing one.
void Tile(UCanvas& Canvas, UMaterial* Material, FLOAT X, FLOAT Y, FLOAT Scale)
{
    if (!Material)
        return;
    Canvas.SetPos(X, Y);
    Canvas.DrawTileScaled(Material, Scale, Scale);
}

// The count-down's numbers are drawn with the effect manager's set a, the big
// white digits its stage banner uses too.
UTexture* const* Digits()
{
    CI_ZkEffectMgr* Effects = ZkGame::Effects();
    return Effects ? Effects->NumberTextures[CI_ZkEffectMgr::NUM_A] : nullptr;
}
} // namespace

void FTzActivity::CountDown(FLOAT Seconds, bool bPicture, FLOAT Total)
{
    guard(FTzActivity::CountDown);
    if (!(Seconds > 0.f))
        return;
    bCountDownPicture = bPicture;
    CountDownLeft = Seconds;
    CountDownScale = FirstScale;
    CountDownSecond = static_cast<WORD>(Seconds);
    CountDownTotal = Total >= 1.f ? Total : Seconds;
    if (!bPicture)
        return;
    UMaterial* Picture = Cast<UMaterial>(StaticLoadObject(
        UMaterial::StaticClass(), nullptr, TEXT("UI04_RQ.active_start_002b"), nullptr, LOAD_NoWarn));
    if (Picture != StartMaterial)
    {
        if (StartMaterial)
            StartMaterial->RemoveFromRoot();
        if (Picture)
            Picture->AddToRoot();
        StartMaterial = Picture;
    }
    CountDownLeft += PictureLead;
    CountDownTotal += PictureLead;
    unguard;
}

void FTzActivity::Play(UCanvas* Canvas)
{
    guard(FTzActivity::Play);
    if (!Canvas)
        return;
    const FColor Saved = Canvas->DrawColor;
    Canvas->DrawColor = FColor(255, 255, 255, 255);
    for (INT i = 0; LifeMaterial && i < MyLifePoint; i++)
        Tile(*Canvas, LifeMaterial, 100.f + 80.f * i, 150.f, 0.25f);
    UTexture* const* Digit = Digits();
    const INT n = static_cast<INT>(CountDownLeft);
    if (Digit && ZkUi::Present() && CountDownLeft >= 1.f && CountDownLeft <= CountDownTotal && n < 100)
    {
        const INT W = ZkUi::ScreenWidth(), H = ZkUi::ScreenHeight();
        if (bCountDownPicture)
        {
            // The digits above the middle at full size, the start picture
            // right of them.
            const FLOAT Y = static_cast<FLOAT>((H / 2 - DigitH) / 2);
            const FLOAT PictureY = static_cast<FLOAT>((H / 2 - 4) / 2);
            if (n < 10)
            {
                Tile(*Canvas, Digit[n], static_cast<FLOAT>((W - DigitW) / 2), Y, 1.f);
                Tile(*Canvas, StartMaterial, static_cast<FLOAT>((W + DigitW) / 2), PictureY, 0.5f);
            }
            else
            {
                Tile(*Canvas, Digit[n / 10], static_cast<FLOAT>(W / 2 - DigitW), Y, 1.f);
                Tile(*Canvas, Digit[n % 10], static_cast<FLOAT>(W / 2), Y, 1.f);
                Tile(*Canvas, StartMaterial, static_cast<FLOAT>(W / 2 + DigitW), PictureY, 0.5f);
            }
        }
        else
        {
            // Each second swells from the middle of the screen and fades
            // as it grows.
            const FLOAT s = CountDownScale;
            Canvas->DrawColor.A = 40.f * s < 255.f ? static_cast<BYTE>(255.f - 40.f * s) : 0;
            const FLOAT Y = (H - DigitH * s) / 2.f;
            if (n < 10)
                Tile(*Canvas, Digit[n], (W - DigitW * s) / 2.f, Y, s);
            else
            {
                Tile(*Canvas, Digit[n / 10], W / 2 - DigitW * s, Y, s);
                Tile(*Canvas, Digit[n % 10], static_cast<FLOAT>(W / 2), Y, s);
            }
        }
    }
    Canvas->DrawColor = Saved;
    unguard;
}
