// Parameter records of the guild and alliance pages' natives
// (GuildPageNatives.cpp) and of the slot machine page's (SlotPageNatives.cpp).
#pragma once

#include "Core.h"

// GetGuildInvite: whether the player may invite that role into his guild,
// and who last invited the player into one.
struct FGUINativeGuildInvite
{
    INT RoleID = 0;
    UBOOL bCanInvite = 0;
    INT Inviter = 0;
};

// GetGuildConvening: the convening orders the page lists, the order of the
// given convener (-1 none) and whether going to it is allowed now (its
// reasons are not shown: the page only greys its button).
struct FGUINativeGuildConvening
{
    INT ConvenerID = 0;
    INT Orders = 0;
    INT Convener = 0;
    INT OrderIndex = -1;
    UBOOL bCanGo = 0;
};

// GetAllyDonation: the sums of the members' three donation counters, worked
// out anew, for the player's guild and the player's own counters.
struct FGUINativeAllyDonation
{
    UBOOL bInAlly = 0;
    INT GuildSum[3] = {};
    INT Own[3] = {};
};

// GetAllyWarehouse: the warehouse page's figures, its rights and the item
// in the given slot (its kind checked for being handled there).
struct FGUINativeAllyWarehouse
{
    INT Slot = 0;
    UBOOL bCanOpen = 0;
    UBOOL bOpen = 0;
    UBOOL bHasRight = 0;
    UBOOL bChair = 0;
    INT Leader = 0;
    INT NowMoney = 0;
    INT MaxMoney = 0;
    INT MaxStack = 0;
    INT MaxSlot = 0;
    INT ItemNum = 0;
    INT SlotItemID = 0;
    INT MovingItemID = 0;
    INT MovingIndex = 0;
    INT TakeOutIndex = 0;
    UBOOL bKindHandled = 0;
};

// GetSlotMachine: the slot machine page's values; the given prize number's
// dish index and item, its top-prize item and whether that one is new.
struct FGUINativeSlotMachine
{
    INT PrizeNo = 0;
    INT Status = 0;
    INT Coins = 0;
    INT InsertCoins = 0;
    INT Stakes = 0;
    INT ChangeDish = 0;
    INT ChangeDishKind = 0;
    INT DrawItemIndex = -1;
    UBOOL bSuperSlot = 0;
    UBOOL bFirstInsertCoin = 0;
    INT AutoRollNum = 0;
    UBOOL bAutoRoll = 0;
    INT AutoCDType = 0;
    UBOOL bBreakAutoRoll = 0;
    INT AwardID = 0;
    INT DoubleRate = 0;
    INT DoubleStartHour = 0;
    INT DoubleEndHour = 0;
    INT TrophyIndex = -1;
    UBOOL bTrophy = 0;
    INT TopPrizeItem = 0;
    UBOOL bNewItem = 0;
    UBOOL bTable = 0;
};
