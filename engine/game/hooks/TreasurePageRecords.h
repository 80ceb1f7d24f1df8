// Parameter records of the treasure shop pages' natives
// (TreasurePageNatives.cpp): a tab's list, a good looked up, the lucky
// items, the sale and feedback dates, and the preview's look.
#pragma once

#include "Core.h"

// One good of a tab as the shop page lists it.
struct FGUITreasureGood
{
    INT ShopItemID = 0;
    FString Name;
    UBOOL bJobRequirement = 0; // the weapon's job line is shown
    UBOOL bLucky = 0;          // a lucky bundle
    UBOOL bMountLook = 0;      // the preview can show the mount's glow
};

// GetTreasureList: list List (0 to 84), the page Page of it (8 goods a
// page, 4 for the look tabs); A, B, C the tab that shows it, Count and
// Pages the list's size, AllGoods the goods on sale. bToSearch copies the
// list into the page's search list (75, which the goods never fill).
struct FGUINativeTreasureList
{
    INT List = 0;
    INT Page = 0;
    UBOOL bToSearch = 0;
    INT A = 0, B = 0, C = 0;
    INT Count = 0;
    INT Pages = 0;
    INT AllGoods = 0;
    INT Shown = 0;
    FGUITreasureGood Goods[8];
};

// FindTreasureGood: the good at server index ServerIndex (1-based) and the
// tab and place where the search finds it; bInList: it stands in List.
struct FGUINativeTreasureFind
{
    INT ServerIndex = 0;
    INT List = 0;
    INT ShopItemID = 0;
    INT A = 0, B = 0, C = 0, Position = 0;
    UBOOL bInList = 0;
    INT ListPosition = 0;
    UBOOL ReturnValue = 0;
};

// GetTreasureLucky: the lucky weapon and pet the page shows; bShowWeapon
// and bShowPet are written first (the page's switches).
struct FGUINativeTreasureLucky
{
    UBOOL bShowWeapon = 0;
    UBOOL bShowPet = 0;
    INT WeaponID = 0;
    INT WeaponIndex = 0;
    INT WeaponMax = 0;
    INT FirstWeaponID = 0;
    INT PetID = 0;
    INT PetIndex = 0;
    INT PetCount = 0;
    INT SuitNum = 0;
};

// GetTreasureDates: the limited goods, the sale date, the feedback event
// with its text as the page writes it, the first news record, and the gold
// needed for the next reserved-profit step from Gold. bFromBag: the page
// was opened from the bag's shop button.
struct FGUINativeTreasureDates
{
    INT Gold = 0;
    UBOOL bFromBag = 0;
    INT LimitID1 = 0, LimitID2 = 0;
    UBOOL bSale = 0;
    INT SaleYear = 0, SaleMonth = 0, SaleDay = 0, SaleHour = 0;
    UBOOL bFeedback = 0;
    FString Feedback;
    UBOOL bNews = 0;
    INT NextGoldRange = 0;
    UBOOL bOpenedFromBag = 0;
};

// TreasureBuy: the buy page's good; the limit it keeps and, for a lucky
// bundle, the lucky item the shop then owes.
struct FGUINativeTreasureBuy
{
    INT ShopItemID = 0;
    UBOOL bLuckyQueued = 0;
};

// TreasurePreview: the own look copied into the preview and read back
// (15 places), the mount's glow asked for a good.
struct FGUINativeTreasurePreview
{
    INT ShopItemID = 0;
    INT Look[15] = {};
    INT Places = 0; // non-empty places read back
};
