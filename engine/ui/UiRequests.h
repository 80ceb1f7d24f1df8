// The argument codes of the requests the GUI data model sends for its pages
// and skill buttons: what each number asks of the server.
#pragma once

#include "CoreTypes.h"

namespace ZkUiRequest
{
// Send_GoldKeyCommand: ask for the trade lock's state (with the purpose
// byte), and the purpose of the item shop.
constexpr BYTE GoldKeyAsk = 1;
constexpr BYTE GoldKeyItemShop = 1;

// Send_StoreCardCommand: ask for the card list again after a purchase, a
// sale or a cancelled sale.
constexpr BYTE StoreCardRefresh = 3;

// Send_RoleEffectSwitch: the moving after-image (with 1 on, 0 off).
constexpr BYTE EffectAfterImage = 4;

// Send_TradeCommand: the warehouse's family and its ordering of a page
// (with the warehouse page counted after the bag pages).
constexpr BYTE TradeWarehouse = 2;
constexpr BYTE WarehouseFresh = 11;
} // namespace ZkUiRequest
