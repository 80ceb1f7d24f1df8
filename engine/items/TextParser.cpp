// The shared text parser: colour markers of data and server texts become the
// text renderer's colour escapes (ESC and the three bytes R, G, B), and item
// markers become item names, optionally with a remark that the player owns
// the item already. Each marker is replaced over the whole text before the
// next is looked for, so an escape is never read again as a marker.
#include "items/FWTreasureMgr.h"

#include "game/manager/ZkGame.h"
#include "items/FJqClosetMgr.h"
#include "items/FZkItemMgr.h"
#include "items/ItemCodes.h"
#include "items/VORN_HenshinMgr.h"
#include "pets/FTzPetMgr.h"
#include "ui/FZkGUIDataMgr.h"

#include <cstring>

namespace TextParserLocal
{
using FText = std::u16string;
constexpr TCHAR Escape = 27;
constexpr INT ItemMarkerChars = 7; // "*x" and five digits

struct FColourMarker
{
    const char16_t* Marker;
    BYTE R, G, B;
};

// In the order they are replaced; no colour byte is 0, which would end the text.
constexpr FColourMarker ColourMarkers[] = {
    {u"%w", 255, 255, 255}, {u"%g", 1, 255, 1},   {u"%y", 255, 255, 1},   {u"%p", 128, 1, 255},
    {u"%o", 255, 128, 1},   {u"%r", 255, 1, 1},   {u"%b", 1, 255, 255},   {u"*g", 128, 255, 1},
    {u"%j", 128, 255, 128}, {u"%l", 1, 128, 255}, {u"%z", 187, 142, 255}, {u"%f", 255, 128, 192},
    {u"%q", 202, 190, 56},
};

FText ColourEscape(BYTE R, BYTE G, BYTE B)
{
    return FText{Escape, TCHAR(R), TCHAR(G), TCHAR(B)};
}

FText ColourPass(FText E)
{
    for (const FColourMarker& Marker : ColourMarkers)
    {
        FText F;
        for (size_t P = E.find(Marker.Marker); P != FText::npos; P = E.find(Marker.Marker))
        {
            F += E.substr(0, P) + ColourEscape(Marker.R, Marker.G, Marker.B);
            E.erase(0, P + 2);
        }
        E = F + E;
    }
    return E;
}

// What the player owns of an item already.
enum class EOwned
{
    None,
    Look,         // a pet look
    Learned,      // the book's art, by the player
    BeastLearned, // the book's art, by the divine beast
    Item,         // in the wardrobe
    Stone,        // a celestial stone
};

const char* OwnedRemark(EOwned Owned)
{
    switch (Owned)
    {
    case EOwned::Look:
        return "(已擁有此外型)";
    case EOwned::Learned:
        return "(已習得此武學)";
    case EOwned::BeastLearned:
        return "(神獸已習得此武學)";
    case EOwned::Item:
    case EOwned::Stone:
        return "(已擁有此物品)";
    default:
        return "";
    }
}

EOwned OwnedState(WORD ItemID, const _ZK_ItemDataType& Item)
{
    if (!ZkGame::Root())
        return EOwned::None;
    if (Item.ItemType == ZkItemType::PetLook && ZkGame::Pets())
    {
        if (ZkGame::Pets()->IsLookOwned(Item.AtkRankID))
            return EOwned::Look;
    }
    if ((Item.ItemType == ZkItemType::Manual || Item.ItemType == ZkItemType::PetManual) && ZkGame::Ui())
    {
        BYTE Kind = 0;
        if (ZkGame::Ui()->IsLearnedWugonBook(ItemID, Kind))
            return Kind == 1 ? EOwned::Learned : EOwned::BeastLearned;
    }
    if (ZkGame::Closet() && ZkGame::Closet()->CheckOwnedCloset(ItemID, BYTE(Item.ItemType & 0xFF), 18, 1))
        return EOwned::Item;
    if (ZkGame::Henshin() && ZkGame::Henshin()->CheckIfCeletialStoneExist(ItemID))
        return EOwned::Stone;
    return EOwned::None;
}

// The definition of an item that has a name, or null.
const _ZK_ItemDataType* NamedItem(WORD ItemID)
{
    FZkItemMgr* Items = ZkGame::Items();
    const _ZK_ItemDataType* Item = ItemID && Items ? Items->GetItemData(ItemID) : nullptr;
    return Item && Item->Name[0] ? Item : nullptr;
}

FText ItemName(const _ZK_ItemDataType& Item)
{
    return appBig5ToString(Item.Name, sizeof(Item.Name)).GetCharArray();
}

// Writes at most Capacity - 1 characters and a terminator.
void CopyOut(const FText& Text, TCHAR* Out, size_t Capacity)
{
    const size_t Count = Text.size() < Capacity - 1 ? Text.size() : Capacity - 1;
    std::memcpy(Out, Text.data(), Count * sizeof(TCHAR));
    Out[Count] = 0;
}

void ClearOut(TCHAR* Out)
{
    Out[0] = Out[1] = 0;
}
} // namespace TextParserLocal

void FWTreasureMgr::f_PraseString(const char* Text, TCHAR* Out, bool ItemNames, bool MarkOwned)
{
    guard(FWTreasureMgr::f_PraseString);
    if (!Out)
        return;
    const FString Wide = Text ? appBig5ToString(Text) : FString();
    ChangeTreasureStrColor(*Wide, Out, ItemNames, MarkOwned);
    unguard;
}

void FWTreasureMgr::f_PraseString(const TCHAR* Text, TCHAR* Out, bool ItemNames, bool MarkOwned)
{
    guard(FWTreasureMgr::f_PraseString);
    ChangeTreasureStrColor(Text, Out, ItemNames, MarkOwned);
    unguard;
}

void FWTreasureMgr::ChangeTreasureStrColor(const TCHAR* Text, TCHAR* Out, bool ItemNames, bool MarkOwned)
{
    guard(FWTreasureMgr::ChangeTreasureStrColor);
    if (!Out)
        return;
    TextParserLocal::ClearOut(Out);
    const TextParserLocal::FText Coloured =
        TextParserLocal::ColourPass(Text ? TextParserLocal::FText(Text) : TextParserLocal::FText());
    if (ItemNames && ZkGame::Items())
    {
        // The item pass writes through the same bounded buffer.
        TCHAR* Named = appStaticString1024();
        ExchangeItemIDToName(Coloured.c_str(), Named, MarkOwned);
        TextParserLocal::CopyOut(TextParserLocal::FText(Named), Out, PRASE_OUT_LEN);
        return;
    }
    TextParserLocal::CopyOut(Coloured, Out, PRASE_OUT_LEN);
    unguard;
}

void FWTreasureMgr::ExchangeItemIDToName(const TCHAR* Text, TCHAR* Out, bool MarkOwned)
{
    guard(FWTreasureMgr::ExchangeItemIDToName);
    if (!Out)
        return;
    TextParserLocal::ClearOut(Out);
    TextParserLocal::FText E = Text ? TextParserLocal::FText(Text) : TextParserLocal::FText();
    if (!ZkGame::Items())
        return TextParserLocal::CopyOut(E, Out, PRASE_OUT_LEN);
    TextParserLocal::FText F;
    const bool bWardrobe = ZkGame::Closet();
    for (size_t P = E.find(u"*x"); P != TextParserLocal::FText::npos; P = E.find(u"*x"))
    {
        F += E.substr(0, P);
        const TextParserLocal::FText Digits = E.substr(P + 2, 5);
        const WORD ItemID = static_cast<WORD>(appAtoi(Digits.c_str()));
        if (const _ZK_ItemDataType* Item = TextParserLocal::NamedItem(ItemID))
        {
            F += TextParserLocal::ItemName(*Item);
            if (MarkOwned && bWardrobe)
                F += appBig5ToString(TextParserLocal::OwnedRemark(TextParserLocal::OwnedState(ItemID, *Item)))
                         .GetCharArray();
        }
        E.erase(0, P + TextParserLocal::ItemMarkerChars < E.size() ? P + TextParserLocal::ItemMarkerChars
                                                                   : E.size());
    }
    TextParserLocal::CopyOut(F + E, Out, PRASE_OUT_LEN);
    unguard;
}

FString FWTreasureMgr::ExchangeItemIDToName(WORD ItemID, BYTE Count, bool MarkOwned)
{
    guard(FWTreasureMgr::ExchangeItemIDToName);
    const _ZK_ItemDataType* Item = TextParserLocal::NamedItem(ItemID);
    if (!Item)
        return FString();
    FString Name(TextParserLocal::ItemName(*Item));
    if (Count != 0)
        Name += FString::Printf(TEXT("*%d"), Count);
    if (MarkOwned)
    {
        const TextParserLocal::EOwned Owned = TextParserLocal::OwnedState(ItemID, *Item);
        if (Owned != TextParserLocal::EOwned::None && Owned != TextParserLocal::EOwned::Stone)
            Name += FString(TextParserLocal::ColourEscape(255, 1, 1));
        Name += appBig5ToString(TextParserLocal::OwnedRemark(Owned));
    }
    return Name;
    unguard;
}
