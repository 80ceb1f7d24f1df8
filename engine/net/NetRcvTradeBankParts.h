// What the bank's messages share between their files: the bank page, and the
// handler of the results of bank requests (NetRcvTradeBankResults.cpp).
#pragma once

#include "Core.h"

#include "data/PacketReader.h"

class FZkGameMgr;

namespace ZkBankRcv
{
extern const TCHAR* const BankPage;

// What the bank page redraws (ZKGUI_UpDateBank's mode).
enum : INT
{
    BANK_WhileCollecting = 1,
    BANK_Items = 2,
    BANK_RentedList = 3,
    BANK_RoleList = 4,
};

// Action 2: the result of a bank request, the pending page sort's outcome
// among them.
bool Result(FZkGameMgr& Mgr, FPacketReader& In);
} // namespace ZkBankRcv
