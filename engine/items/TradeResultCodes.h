// The result and kind codes of the trade family's messages that the client
// tells apart: the safe trade's answers, the store cards' results, the
// credit store's offer changes, the bank's page sort and rent counters, and
// the treasure shop's limit kinds.
#pragma once

#include "CoreTypes.h"

// The safe trade's results: a request answered, a side locked or confirmed,
// a trade cancelled. Done is the one that goes through; Refused the
// partner's no or the server's failure of the own request.
namespace ZkSafeTrade
{
constexpr BYTE ResultDone = 1;
constexpr BYTE ResultRefused = 2;

// The sides of the trade, as the trade pets' attributes number them.
constexpr BYTE SideOwn = 0;
constexpr BYTE SidePartner = 1;
} // namespace ZkSafeTrade

namespace ZkStoreCard
{
// A card bought or put on sale.
constexpr BYTE ResultDone = 1;
// A card's sale ended: taken off sale by the seller, or sold.
constexpr BYTE SaleCancelled = 1;
constexpr BYTE SaleSold = 2;
// The top-up's results that have no text of their own: done, and a server
// that is not the account's top-up server.
constexpr BYTE TopUpDone = 0;
constexpr BYTE TopUpWrongServer = 13;
} // namespace ZkStoreCard

// The credit store's kinds of a market change (an offer added or changed,
// or withdrawn) and of an own-offer message (the own offer, or the copy of
// the own offers to be taken).
namespace ZkCreditOffer
{
constexpr BYTE Offered = 1;
constexpr BYTE Withdrawn = 2;
constexpr BYTE OwnOffer = 1;
constexpr BYTE OwnCopy = 2;
} // namespace ZkCreditOffer

namespace ZkBankResult
{
// The pending page sort's outcome, two codes each that the client does not
// tell apart.
constexpr BYTE SortDone = 20;
constexpr BYTE SortDoneToo = 22;
constexpr BYTE SortFailed = 21;
constexpr BYTE SortFailedToo = 23;

// The spending kinds (FZkGUIDataMgr::GetItemSpent) whose counters open
// rented bank slots.
constexpr BYTE FirstRentKind = 1;
constexpr BYTE LastRentKind = 4;
} // namespace ZkBankResult

// The treasure shop's limited goods: the limit kind (a good's category
// byte in the limited list) and the limit ID's number in the shop manager.
namespace ZkTreasureLimit
{
constexpr BYTE First = 1;
constexpr BYTE Second = 2;
} // namespace ZkTreasureLimit
