// The texts over the HUD, each drawn frame: the game's HUD message and its
// announcement banner (its strip at the top of the screen); the chat
// window is drawn before the fight's HUD (ChatWindow.cpp). The play log
// tells a HUD message and a banner text when each first shows.
#include "ZK_GUIController.h"

#include "PlayLog.h"
#include "game/hooks/GUIEventRecords.h"

#include <cstring>

namespace
{
// The banner strip's height from the top of the screen.
const FLOAT BannerHeight = 40.f;
} // namespace

void UZK_GUIController::DrawTexts(UCanvas* Canvas)
{
    if (!bChatWindowsSet)
    {
        // Every window shows every channel.
        FGUINativeChatWindows Windows;
        std::memset(Windows.Flags, 1, sizeof(Windows.Flags));
        bChatWindowsSet = CallNative(TEXT("SetChatWindows"), Windows);
    }
    FGUINativeTextHUD Texts;
    Texts.Canvas = Canvas;
    Texts.BannerHeight = BannerHeight;
    CallNative(TEXT("DrawTextHUD"), Texts);
    if (Texts.HUDText != LoggedHUDText && !Texts.HUDText.IsEmpty())
        FPlayLog::Get().Line(FString::Printf(TEXT("HUD message [%d]: "), Texts.HUDKind) +
                             FPlayLog::Quoted(Texts.HUDText));
    LoggedHUDText = Texts.HUDText;
    if (Texts.BannerText != LoggedBannerText && !Texts.BannerText.IsEmpty())
        FPlayLog::Get().Line(FString(TEXT("banner: ")) + FPlayLog::Quoted(Texts.BannerText));
    LoggedBannerText = Texts.BannerText;
}
