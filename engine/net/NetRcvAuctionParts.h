// What the auction messages share: the auction manager, the page and its
// refreshes, the yellow HUD line, and an item as the messages carry it.
#pragma once

#include "Core.h"

#include "data/PacketReader.h"
#include "game/manager/RoleItemRecords.h"

class FZkGameMgr;
class VORN_AuctionMgr;
struct _ZK_ItemDataType;

namespace ZkAuctionRcv
{
inline const TCHAR* const AuctionPage = TEXT("ZKGUI.VORN_Auction");
inline const TCHAR* const BuyConfirmPage = TEXT("ZKGUI.VORN_AuctionBuyConfirm");
// The longest name the messages carry, in bytes.
inline const BYTE MaxNameBytes = 14;

// The parts of the auction page that a refresh names.
enum : INT
{
    RefreshMessage = 1,
    RefreshEmptySelling = 4,
    RefreshSold = 290,
    RefreshSellingChanged = 256,
    RefreshBought = 528,
    RefreshNotShown = 10245,
    RefreshShownList = 10763,
    RefreshSellingList = 12555,
    RefreshNoSelling = 12293,
    RefreshCleaned = 14341,
    RefreshBuyerFound = 16384,
    RefreshQueued = 32768,
    RefreshAgain = 65536,
};

bool HasAuction(const FZkGameMgr& Mgr);
VORN_AuctionMgr& Auction();
const _ZK_ItemDataType* Definition(WORD ItemID);

void Refresh(INT Part);
// A yellow HUD line of Big5 text.
void Hud(const char* Big5, FLOAT Seconds = 3.f);
void CloseBuyConfirm();

// The 20-byte item record.
_ZK_ObjType ReadItem(FPacketReader& In);
// Whether a name length is one the messages allow (1 to 14).
inline bool NameLengthOk(BYTE Length)
{
    return Length >= 1 && Length <= MaxNameBytes;
}
// An item definition's name, terminated.
void DefinitionName(const _ZK_ItemDataType& Def, char (&Name)[32]);
} // namespace ZkAuctionRcv
