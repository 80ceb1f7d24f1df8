#include "ExtractPage.h"

#include "PanelTextures.h"
#include "PlayLog.h"
#include "ZK_GUIController.h"
#include "game/hooks/ExtractPageRecords.h"

#include "Engine.h"

namespace
{
// The effect kinds of the award reels' three gems (of the first three gem
// rows), and the bag places the player looks through for an item the page
// takes (the first one otherwise).
constexpr INT AwardKinds[3] = {105, 115, 125};
constexpr INT BagPlaces = 40;
// The first reel's slot on the page (at the page's place) and its height.
constexpr FLOAT ReelX = 220.f, ReelY = 160.f, ReelSize = 32.f;

const TCHAR* YesNo(UBOOL b)
{
    return b ? TEXT("yes") : TEXT("no");
}
} // namespace

void ReadExtractPage(UZK_GUIController& GUI)
{
    FGUINativeExtractItem Item;
    for (INT Place = 0; Place < BagPlaces; Place++)
    {
        Item = FGUINativeExtractItem();
        Item.Place = Place;
        GUI.CallNative(TEXT("PutExtractItem"), Item);
        if (Item.bTaken)
            break;
    }
    // None taken: the first place's item, which the page refuses.
    if (!Item.bTaken)
    {
        Item = FGUINativeExtractItem();
        GUI.CallNative(TEXT("PutExtractItem"), Item);
    }
    FPlayLog::Get().Line(FString::Printf(
        TEXT(
            "extraction page: item %d from place %d, taken %s (new player's %s), %s (valid %s), kind row %d; "
            "rating %d: level %d, grade weight %d, refinement %d (weight %d), gems %d; award bracket %d (by "
            "kind %d), listed %s"),
        Item.ItemID, Item.Place + 1, YesNo(Item.bTaken), YesNo(Item.bNewPlayerItem),
        Item.WeaponDefense == 1 ? TEXT("weapon") : TEXT("defence"), YesNo(Item.bWDValid), Item.KindIndex,
        Item.Points, Item.LevelBracket, Item.GradeWeight, Item.RefineLevel, Item.RefineWeight, Item.GemPoints,
        Item.AwardBracket, Item.KindAwardBracket, YesNo(Item.bListed)));
    FGUINativeExtractAwards Awards;
    for (INT i = 0; i < 3; i++)
        Awards.Kinds[i] = AwardKinds[i];
    GUI.CallNative(TEXT("RollExtractAwards"), Awards);
    FPlayLog::Get().Line(FString::Printf(
        TEXT(
            "extraction page at %d,%d: award gems %d, %d, %d; slot 1 gem %d, the reel shows %d; award weight "
            "%d, slot 1 number %d (gem level %d, weight %d); closed %s"),
        Awards.PosX, Awards.PosY, Awards.Gems[0], Awards.Gems[1], Awards.Gems[2], Awards.SlotGem,
        Awards.ReelGem, Awards.AwardWeight, Awards.SlotNumber, Awards.SlotGemLevel, Awards.SlotGemWeight,
        Awards.bCleared ? TEXT("and cleared") : TEXT("but not cleared")));
    GUI.ExtractReel.Start();
}

void FExtractReel::Draw(UZK_GUIController& GUI, UCanvas* Canvas)
{
    if (!bRolling || !Canvas)
        return;
    FGUINativeExtractReel Reel;
    Reel.Canvas = Canvas;
    Reel.Picture = ZkPanelTextures::White();
    Reel.X = ReelX, Reel.Y = ReelY, Reel.Size = ReelSize;
    GUI.CallNative(TEXT("DrawExtractReel"), Reel);
    if (Reel.ReturnValue)
    {
        Steps++;
        return;
    }
    bRolling = 0;
    FPlayLog::Get().Line(FString::Printf(
        TEXT("extraction page: reel 1's picture slid down out of its slot in %d steps"), Steps));
}
