// The codes of the slot machines' messages: the forms of the full and the
// simple machine, their notices, the change-dish kinds and the parts of the
// machines' pages a refresh names.
#pragma once

#include "CoreTypes.h"

namespace ZkSlotCode
{
// The full machine's forms.
enum class EForm : BYTE
{
    Open = 1,
    Dish = 2,
    Stakes = 3,
    Notice = 4,
    Draw = 5,
    Coins = 6,
    DoubleRate = 7,
};
// The full machine's notices.
enum class ENotice : BYTE
{
    AlreadyChanged = 1,
    LockerFull = 2,
    Exchanged = 3,
    CoinsIn = 4,
    DishChanged = 5,
};
// The simple machine's forms.
enum class ESimpleForm : BYTE
{
    Mode = 1,
    Rolled = 2,
    Dish = 3,
    Select = 4,
    Notice = 5,
};
// The simple machine's notices.
enum class ESimpleNotice : BYTE
{
    DishChanged = 3,
    ChangesUsedUp = 4,
    BagFull = 5,
};

// The change-dish kind: the one an opened machine starts with, and the one
// whose every stake grants a change more.
constexpr INT DishKindOpened = 1;
constexpr INT DishKindPerStake = 2;

// The full machine's page ("ZKGUI.JQ_SlotMachine"): the texts it opens with
// and its parts.
inline const TCHAR* const OpenText = TEXT("1");
enum : INT
{
    PageDish = 1,
    PageCoins = 4,
    PageCoinCount = 6,
    PageChangeDish = 16,
    PageStakes = 24,
    PageDraw = 214,
    PageRolling = 256,
    PageDoubleRate = 512,
    // The main menu's mark of the double rate.
    MainMenuDoubleRate = 312,
};
// The simple machine's page ("ZKGUI.UI_SimpleSlotMachine"): its parts.
enum : INT
{
    SimpleDish = 1,
    SimpleRoll = 64,
    SimpleSelection = 128,
};
} // namespace ZkSlotCode
