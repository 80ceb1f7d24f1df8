// The codes the item messages pass to the pages. The refresh codes (UpDateUI's
// value) say which part of a page the GUI package redraws, named for what
// the senders have changed when they pass them; 0, the whole page, stays a
// plain 0. The lock kinds mark bag slots held by a page.
#pragma once

#include "CoreTypes.h"

namespace ZkItemPageRefresh
{
// "ZKGUI.XQ_Item", the bag.
constexpr INT BagWeight = 1;
constexpr INT BagItems = 2;
constexpr INT BagLocks = 9;
constexpr INT BagSlotBase = 999; // + a 1-based bag slot: that slot's lock

// "ZKGUI.ZK_MainMenu".
constexpr INT MenuHotKeys = 8;
constexpr INT MenuEquipment = 15;
constexpr INT MenuLookBonus = 309;
constexpr INT MenuStoredDrugs = 500;
constexpr INT MenuSummonedPet = 608;
constexpr INT MenuMounted = 613;

// "ZKGUI.JQ_RoleAttr", the attributes.
constexpr INT AttrLooks = 4;
constexpr INT AttrOpened = 1000;

// "ZKGUI.JQ_Society": the own worn items changed.
constexpr INT SocietyWorn = 19;

// "ZKGUI.JQ_Closet", the wardrobe.
constexpr INT ClosetPieces = 2;
constexpr INT ClosetLockKinds = 5;
constexpr INT ClosetNumberBase = 100; // + the wardrobe number just added

// "ZKGUI.JQ_TransItem", the transfer page.
constexpr INT TransFailed = 1;
constexpr INT TransConvertFirst = 2;
constexpr INT TransConvertSecond = 3;
constexpr INT TransReplaced = 6;

// "ZKGUI.XQ_NPCShop".
constexpr INT ShopItemUsed = 103;
constexpr INT ShopRepaired = 500;

// "ZKGUI.XQ_AddWDPoint" and its continuous variant.
constexpr INT PointsCrystalBase = 100; // + the 0-based bag place of the next crystal
constexpr INT ContinuousItems = 1;

// "ZKGUI.VORN_ItemLock".
constexpr INT ItemLockList = 1;

// "ZKGUI.XQ_Pet_Feed_Auto".
constexpr INT PetFeedValues = 2;
} // namespace ZkItemPageRefresh

// The bag page's lock kinds (eventSetLockItem, eventRemoveLockItemByEID).
namespace ZkBagLockKind
{
constexpr BYTE PetTransfer = 6; // the items a pet transfer page holds
} // namespace ZkBagLockKind
