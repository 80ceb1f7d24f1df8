/*
 * Draws a panel over the HUD for each store page that is open, in a fixed order and on every
 * frame. Each panel passes through the same steps: natives fill records, a view function turns
 * them into a caption and rows, and both the drawing and the log line are made from that one view,
 * so they agree. The text last logged is kept per panel to hold back repeats. A picture that was
 * asked for is taken right after its panel is drawn.
 */
#include "StorePanels.h"

#include "Canvas.h"
#include "Engine.h"
#include "Material.h"
#include "PanelTextures.h"
#include "PlayLog.h"
#include "ZK_GUIController.h"
#include "game/hooks/StorePageRecords.h"
#include "game/hooks/TreasurePageRecords.h"

#include <vector>

// Named, as the package's sources are built in batches.
namespace StorePanelsDraw
{
constexpr FLOAT Pad = 8.f, Tile = 14.f;
// The bank slots the panel shows.
constexpr INT BankSlots = 8;
// Pictures and Titles are indexed by EPanel, as are the colours and page names further down, so
// all four tables must keep the enum's order.
const TCHAR* const Pictures[FStorePanels::PANELS] = {TEXT("shop.png"), TEXT("bank.png"), TEXT("delivery.png"),
                                                     TEXT("wardrobe.png")};
const TCHAR* const Titles[FStorePanels::PANELS] = {TEXT("treasure shop"), TEXT("bank"), TEXT("delivery"),
                                                   TEXT("wardrobe")};

// One row of a panel: its tile lit (a thing held) or dark, and its text.
struct FRow
{
    bool bLit = false;
    FString Text;
};

// What a page shows: its caption after the title, and its rows.
struct FPanelView
{
    FString Caption;
    std::vector<FRow> Rows;
};

// An item ID of 0 marks an empty slot. A slot with three of an item named Rope gives "Rope x3".
FString SlotText(const FGUINativeBagSlot& S)
{
    return S.ItemID ? S.Name + FString::Printf(TEXT(" x%d"), S.Count) : FString(TEXT("empty"));
}

// Only the first L.Shown entries of Goods are read. A good without a name is still listed, by its
// shop item ID, and its tile is lit like the others because a listed good is always there.
FPanelView TreasureView(UZK_GUIController& GUI)
{
    FGUINativeTreasureList L;
    L.List = FStorePanels::TreasureList;
    GUI.CallNative(TEXT("GetTreasureList"), L);
    FPanelView V;
    V.Caption = FString::Printf(TEXT("tab %d/%d/%d, %d goods"), L.A, L.B, L.C, L.Shown);
    for (INT i = 0; i < L.Shown; ++i)
        V.Rows.push_back({true, L.Goods[i].Name.IsEmpty()
                                    ? FString::Printf(TEXT("good %d"), L.Goods[i].ShopItemID)
                                    : L.Goods[i].Name});
    return V;
}

// Bank slots count from 1, and the native is called once per slot. Each answer also carries the
// money, so the caption uses the one from the last call. With slots 2 and 5 filled and money 250
// it reads "money 250, 2 of 8 slots filled".
FPanelView BankView(UZK_GUIController& GUI)
{
    FPanelView V;
    INT Filled = 0, Money = 0;
    for (INT Slot = 1; Slot <= BankSlots; ++Slot)
    {
        FGUINativeBankPage Bank;
        Bank.Slot.Slot = Slot;
        GUI.CallNative(TEXT("GetBankPage"), Bank);
        Money = Bank.Money;
        Filled += Bank.Slot.ItemID ? 1 : 0;
        V.Rows.push_back({Bank.Slot.ItemID != 0, FString::Printf(TEXT("%d: "), Slot) + SlotText(Bank.Slot)});
    }
    V.Caption = FString::Printf(TEXT("money %d, %d of %d slots filled"), Money, Filled, BankSlots);
    return V;
}

// The two rows are independent: a held item and a parcel being sent can appear together, alone or
// not at all. With neither, the panel is just its title and caption.
FPanelView DeliveryView(UZK_GUIController& GUI)
{
    FGUINativeDeliveryPage D;
    GUI.CallNative(TEXT("GetDeliveryPage"), D);
    FPanelView V;
    V.Caption = FString::Printf(TEXT("box 1 holds %d"), D.Count);
    if (D.Count > 0)
        V.Rows.push_back({D.Item.ItemID != 0, D.Sender + TEXT(": ") + SlotText(D.Item)});
    if (!D.PendingTo.IsEmpty())
        V.Rows.push_back({false, FString(TEXT("sending to ")) + D.PendingTo});
    return V;
}

// A tile is lit when its count is above 0. Ride sets appear only in the caption, so they have no
// tile.
FPanelView WardrobeView(UZK_GUIController& GUI)
{
    FGUINativeWardrobe W;
    GUI.CallNative(TEXT("GetWardrobe"), W);
    FPanelView V;
    V.Caption = FString::Printf(TEXT("%d ride sets"), W.RideSets);
    V.Rows.push_back({W.ClothSuits > 0, FString::Printf(TEXT("%d suits"), W.ClothSuits)});
    V.Rows.push_back({W.Weapons > 0, FString::Printf(TEXT("%d weapons"), W.Weapons)});
    V.Rows.push_back({W.Horses > 0, FString::Printf(TEXT("%d mounts, %d stars"), W.Horses, W.HorseStars)});
    return V;
}

FPanelView ViewOf(UZK_GUIController& GUI, FStorePanels::EPanel Panel)
{
    switch (Panel)
    {
    case FStorePanels::PANEL_Treasure:
        return TreasureView(GUI);
    case FStorePanels::PANEL_Bank:
        return BankView(GUI);
    case FStorePanels::PANEL_Delivery:
        return DeliveryView(GUI);
    // The wardrobe is the default case, so a panel added to the enum without a case of its own
    // would show the wardrobe's content.
    default:
        return WardrobeView(GUI);
    }
}

// The colour travels with the tile as a plane instead of through DrawColor, so callers set
// DrawColor only for frames and text.
void Fill(UCanvas& Canvas, FLOAT X, FLOAT Y, FLOAT W, FLOAT H, const FColor& Colour)
{
    Canvas.DrawTile(ZkPanelTextures::White(), X, Y, W, H, 0.f, 0.f, 8.f, 8.f, 0.f, ColorPlane(Colour),
                    FPlane());
}

void DrawPanel(UCanvas& Canvas, FStorePanels::EPanel Panel, const FPanelView& View)
{
    // With a ClipX of 1024 the left edge is (1024 - 360) / 2 = 332. Three rows give a height of 20
    // + 8 + 3 * 18 + 8 = 90.
    const FLOAT Left = (Canvas.ClipX - FStorePanels::Width) * 0.5f, Top = FStorePanels::Top;
    const FLOAT Height = FStorePanels::TitleHeight + Pad +
                         FStorePanels::RowHeight * static_cast<FLOAT>(View.Rows.size()) + Pad;
    Canvas.DrawColor = FColor(255, 255, 255, 255);
    Canvas.DrawTileStretchedULVL(ZkPanelTextures::Frame(), Left, Top, FStorePanels::Width, Height,
                                 ZkPanelTextures::FrameCorner, ZkPanelTextures::FrameCorner);
    // The bar lies over the frame's top edge, so it has to be drawn after the frame.
    Fill(Canvas, Left, Top, FStorePanels::Width, FStorePanels::TitleHeight, FStorePanels::TitleColour(Panel));
    Canvas.DrawColor = FColor(255, 255, 255, 255);
    Canvas.ZK_DrawText(0, Left + Pad, Top + 2.f, Left + FStorePanels::Width - Pad,
                       Top + FStorePanels::TitleHeight,
                       *(FString(Titles[Panel]) + TEXT(": ") + View.Caption));
    FLOAT Y = Top + FStorePanels::TitleHeight + Pad;
    for (const FRow& Row : View.Rows)
    {
        // The 14 pixel tile is centred in the 18 pixel row, 2 pixels below its top.
        Fill(Canvas, Left + Pad, Y + (FStorePanels::RowHeight - Tile) * 0.5f, Tile, Tile,
             Row.bLit ? FColor(240, 200, 90, 255) : FColor(70, 64, 58, 255));
        Canvas.DrawColor = FColor(230, 230, 230, 255);
        Canvas.ZK_DrawText(0, Left + Pad + Tile + 6.f, Y, Left + FStorePanels::Width - Pad,
                           Y + FStorePanels::RowHeight, *Row.Text);
        Y += FStorePanels::RowHeight;
    }
    // The draw colour is left white, not put back to what the caller had.
    Canvas.DrawColor = FColor(255, 255, 255, 255);
}
} // namespace StorePanelsDraw

FColor FStorePanels::TitleColour(EPanel Panel)
{
    static const FColor Colours[PANELS] = {FColor(170, 40, 150, 255), FColor(30, 140, 90, 255),
                                           FColor(40, 90, 190, 255), FColor(190, 110, 20, 255)};
    // Panel must be a real page: PANELS is the table's length and would index past its end.
    return Colours[Panel];
}

const TCHAR* FStorePanels::PageName(EPanel Panel)
{
    static const TCHAR* const Names[PANELS] = {TEXT("ZKGUI.JQ_Treasure"), TEXT("ZKGUI.XQ_Bank"),
                                               TEXT("ZKGUI.VORN_Delivery"), TEXT("ZKGUI.JQ_Closet")};
    return Names[Panel];
}

void FStorePanels::Draw(UZK_GUIController& GUI, UCanvas* Canvas)
{
    // Without a canvas nothing changes, not even the logged texts, so a page closed meanwhile is
    // noticed at the next real frame.
    if (!Canvas)
        return;
    for (INT i = 0; i < PANELS; ++i)
    {
        const EPanel Panel = static_cast<EPanel>(i);
        if (!GUI.IsPageOpen(PageName(Panel)))
        {
            // Forgetting the text while the page is closed makes a reopened page log again, even
            // with the same content.
            Logged[i] = FString();
            continue;
        }
        const StorePanelsDraw::FPanelView View = StorePanelsDraw::ViewOf(GUI, Panel);
        StorePanelsDraw::DrawPanel(*Canvas, Panel, View);
        // For example, "bank page: draws money 250, 1 of 8 slots filled: 1: Rope x3, 2: empty" and
        // so on. A colon precedes the first row and commas the others.
        FString Text = FString(StorePanelsDraw::Titles[i]) + TEXT(" page: draws ") + View.Caption;
        for (size_t Row = 0; Row < View.Rows.size(); ++Row)
            Text += (Row ? FString(TEXT(", ")) : FString(TEXT(": "))) + View.Rows[Row].Text;
        if (Text != Logged[i])
            FPlayLog::Get().Line(Text);
        Logged[i] = Text;
        // bPictured is not reset here, so each page is pictured at most once, and asking again
        // after that has no effect.
        if (!bDue[i] || bPictured[i])
            continue;
        // The canvas has a single picture path, borrowed here for one write. If it were not put
        // back, the run's own picture would go to this panel's file.
        const FString RunPicture = Canvas->PicturePath;
        Canvas->PicturePath = StorePanelsDraw::Pictures[i];
        Canvas->WritePicture();
        Canvas->PicturePath = RunPicture;
        bPictured[i] = true;
        FPlayLog::Get().Line(FString(TEXT("picture: ")) + StorePanelsDraw::Pictures[i]);
    }
}
