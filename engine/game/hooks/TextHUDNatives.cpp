// The natives of the chat code for the GUI package: each drawn frame the HUD
// message and the announcement banner (whose strip the package places), and
// the channels each chat window shows.
#include "game/hooks/BaseGUIController.h"
#include "game/hooks/GUIEventRecords.h"

#include "game/manager/FZkGameMgr.h"
#include "ui/FZkGUIDataMgr.h"
#include "ui/Marquee.h"

#include <cstring>

void UBaseGUIController::execDrawTextHUD(UObject*, void* P)
{
    guard(UBaseGUIController::execDrawTextHUD);
    FGUINativeTextHUD& Parms = *static_cast<FGUINativeTextHUD*>(P);
    if (!GZkGameMgr)
        return;
    if (FZkGUIDataMgr* GUI = GZkGameMgr->m_FZkGUIDataMgr)
    {
        // Drawn first, so the kind and text copied next are those left after this frame's draw.
        GUI->DrawTTFontHUD(Parms.Canvas);
        Parms.HUDKind = GUI->TTFontHUDKind;
        Parms.HUDText = GUI->TTFontHUDText;
    }
    if (Marquee* Banner = GZkGameMgr->m_Marquee)
    {
        Banner->AdjustHeight(Parms.BannerHeight);
        Banner->Play(Parms.Canvas);
        // A one-time ticker goes ahead of the repeating ones; a negative Running means none is
        // chosen and must not be used as an index.
        const MTicker* Crossing = Banner->Once           ? Banner->Once
                                  : Banner->Running >= 0 ? Banner->Repeating[Banner->Running]
                                                         : nullptr;
        // The banner is reported while part of it lies inside the strip. With a strip from 100 to
        // 500 and a text 120 wide, X must be below 400 and above -120; at either limit the text is
        // fully outside, and BannerText and BannerX keep what the page passed in.
        if (Crossing && Crossing->Measured && Crossing->X < FLOAT(Crossing->Right - Crossing->Left) &&
            Crossing->X > -Crossing->TextWidth)
        {
            Parms.BannerText = Crossing->Text;
            Parms.BannerX = Crossing->X;
        }
    }
    unguard;
}

void UBaseGUIController::execSetChatWindows(UObject*, void* P)
{
    const FGUINativeChatWindows& Parms = *static_cast<FGUINativeChatWindows*>(P);
    // The byte count comes from the record's array, so ChatWindowFlags must be at least that
    // large.
    if (GZkGameMgr && GZkGameMgr->m_FZkGUIDataMgr)
        std::memcpy(GZkGameMgr->m_FZkGUIDataMgr->ChatWindowFlags, Parms.Flags, sizeof(Parms.Flags));
}

void UBaseGUIController::RegisterTextHUDNatives()
{
    static const FNativeBinding Natives[] = {
        {TEXT("DrawTextHUD"), &execDrawTextHUD},
        {TEXT("SetChatWindows"), &execSetChatWindows},
    };
    BindNatives(Natives);
}
