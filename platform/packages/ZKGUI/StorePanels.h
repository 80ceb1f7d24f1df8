// The treasure shop's, the bank's, the delivery's and the wardrobe's pages
// drawn over the HUD while one is open: a framed panel in the middle of the
// screen under a title bar of the page's own colour, a row for each thing
// the page shows, each with a tile before it. The play log tells what a
// page draws whenever that changes; once asked, the next frame a page draws
// is pictured beside play.png (shop.png, bank.png, delivery.png,
// wardrobe.png).
#pragma once

#include "Core.h"

class UCanvas;
class UZK_GUIController;

class FStorePanels
{
public:
    enum EPanel
    {
        PANEL_Treasure,
        PANEL_Bank,
        PANEL_Delivery,
        PANEL_Wardrobe,
        PANELS
    };
    // The panels' place: centred across the screen, from this top.
    static constexpr FLOAT Top = 132.f, Width = 360.f, TitleHeight = 20.f, RowHeight = 18.f;
    // The title bar's colour of each page.
    static FColor TitleColour(EPanel Panel);
    // The pages' names, and the treasure shop's list the panel shows.
    static const TCHAR* PageName(EPanel Panel);
    static constexpr INT TreasureList = 6;

    void Draw(UZK_GUIController& GUI, UCanvas* Canvas);
    // The picture of the page's next drawn frame, and whether it was taken.
    void AskPicture(EPanel Panel) { bDue[Panel] = true; }
    bool Pictured(EPanel Panel) const { return bPictured[Panel]; }

private:
    FString Logged[PANELS];
    bool bDue[PANELS] = {};
    bool bPictured[PANELS] = {};
};
