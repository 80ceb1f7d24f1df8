// Parameter records of the bank, delivery and wardrobe pages' natives
// (StorePageNatives.cpp).
#pragma once

#include "Engine.h"

#include "game/hooks/GUIEventRecords.h"

// GetBankPage: the bank's money and item counts, and the role bank's slot
// Slot (1 to 40) as the bank page shows it.
struct FGUINativeBankPage
{
    INT Money = 0;
    INT RoleItems = 0;
    INT RentedItems = 0;
    INT OpenRentedSlots = 0;
    FGUINativeBagSlot Slot;
};

// GetDeliveryPage: the box the page shows (Box 0 box 1, 1 box 2, written
// first), its record Index selected; the box's size, the selected record's
// sender, price and item, and the pending send's receiver (empty when none
// is pending). SendTo, when not empty, is the page's send to that receiver.
struct FGUINativeDeliveryPage
{
    INT Box = 0;
    INT Index = 0;
    FString SendTo;
    INT SendKind = 0;
    INT Count = 0;
    INT Selected = 255;
    FString Sender;
    INT Price = 0;
    FGUINativeBagSlot Item;
    FString PendingTo;
};

// GetWardrobe: the own wardrobe's pieces of kind Kind (0 to 15) and the
// suit counts; the inspected player's pieces of that kind; the ride sets.
struct FGUINativeWardrobe
{
    INT Kind = 0;
    INT Pieces = 0;
    INT FirstItemID = 0;
    UBOOL bFirstInCloset = 0;
    INT WornInPos = -1; // CheckMyClosetItem of the first piece at the kind's place
    INT PlayerPieces = 0;
    INT PlayerListed = 0;
    INT ClothSuits = 0, Horses = 0, HorseSuits = 0, Weapons = 0, WeaponSuits = 0;
    INT HorseStars = 0;
    INT TimeLock = 0;
    UBOOL bHandleLimit = 0;
    INT RideSets = 0;
    INT FirstSetItems = 0;
};
