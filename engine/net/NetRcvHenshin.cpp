// The celestial cabinet's messages (main id 18): a stone put into a slot or
// taken out, their failures, and the whole cabinet. The cabinet's forty
// slots are the transformation manager's; what a slot holds feeds the
// attributes it computes. The dispatcher hands each sub id's payload to its
// slot of the receive object.
#include "data/ZKNetRcv.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/VORN_HenshinMgr.h"
#include "net/NetRcvFamily.h"
#include "net/NetRcvShow.h"

#include <iterator>

namespace
{
const TCHAR* const CabinetPage = TEXT("ZKGUI.VORN_Henshin");
const TCHAR* const MainMenu = TEXT("ZKGUI.ZK_MainMenu");
const INT MainMenuCabinet = 615;
const WORD MaxStoneValue = 10;
const FLOAT FailureSeconds = 3.f;

const char* const PutInFailures[] = {
    "物品無法使用", "非魔仙物品", "魔仙櫃位置不對", "已有物品", "加魔仙失敗",
};
const char* const TakeOutFailures[] = {
    "身上物品已滿",   "失敗",         "數量超過上限", "負重不足",
    "魔仙櫃位置不對", "物品位置不對", "魔仙刪除失敗", "加魔仙物品失敗",
};

bool HasCabinet(const FZkGameMgr&)
{
    return ZkGame::Henshin() != nullptr;
}

VORN_HenshinMgr& Cabinet()
{
    return *ZkGame::Henshin();
}

// A slot as the messages carry it: a signed byte, 1 to 40.
bool SlotOk(signed char Slot)
{
    return Slot >= 1 && Slot <= VORN_HenshinMgr::SLOTS;
}

template <size_t N> bool Failure(FPacketReader& In, const char* const (&Texts)[N])
{
    const auto Reason = static_cast<signed char>(In.Byte());
    if (!In.Ok())
        return false;
    if (Reason >= 1 && Reason <= static_cast<INT>(N))
        ZkUi::HudMsg(ZkRcvShow::Red, FailureSeconds, Texts[Reason - 1]);
    return true;
}

bool PutInFailed(FZkGameMgr&, FPacketReader& In)
{
    return Failure(In, PutInFailures);
}

bool TakeOutFailed(FZkGameMgr&, FPacketReader& In)
{
    return Failure(In, TakeOutFailures);
}

// One slot's new content, its group recomputed and the pages told.
void SetSlot(BYTE Slot, BYTE bFilled, WORD Value)
{
    VORN_HenshinMgr& H = Cabinet();
    H.StoneSlots[Slot - 1].bFilled = bFilled;
    H.StoneSlots[Slot - 1].Level = Value;
    H.UpdateAttr(Slot);
    ZkRcvShow::UpdatePage(CabinetPage, Slot);
    ZkRcvShow::UpdatePage(MainMenu, MainMenuCabinet);
}

bool PutIn(FZkGameMgr&, FPacketReader& In)
{
    const auto Slot = static_cast<signed char>(In.Byte());
    const WORD Value = In.Word();
    if (!In.Ok())
        return false;
    if (SlotOk(Slot) && Value <= MaxStoneValue)
        SetSlot(Slot, 1, Value);
    return true;
}

bool TakeOut(FZkGameMgr&, FPacketReader& In)
{
    const auto Slot = static_cast<signed char>(In.Byte());
    if (!In.Ok())
        return false;
    if (SlotOk(Slot))
        SetSlot(Slot, 0, 0);
    return true;
}

// The whole cabinet: a count and that many {slot, value}, all inside the
// payload before a slot is touched. A bad slot or value ends the message
// there: the entries before it are kept, nothing is recomputed.
bool CabinetData(FZkGameMgr&, FPacketReader& In)
{
    const INT EntryBytes = 3;
    const BYTE Count = In.Byte();
    if (In.Ok() && In.Remaining() < Count * EntryBytes)
        In.Fail();
    if (!In.Ok())
        return false;
    VORN_HenshinMgr& H = Cabinet();
    for (INT i = 0; i < Count; i++)
    {
        const auto Slot = static_cast<signed char>(In.Byte());
        if (!SlotOk(Slot))
            return true;
        const WORD Value = In.Word();
        if (Value > MaxStoneValue)
            return true;
        H.StoneSlots[Slot - 1].bFilled = 1;
        H.StoneSlots[Slot - 1].Level = Value;
    }
    for (INT Slot = 1; Slot <= VORN_HenshinMgr::SLOTS; Slot++)
        H.UpdateCeletialAttr(static_cast<BYTE>(Slot));
    H.CalculateAttr();
    ZkRcvShow::UpdatePage(MainMenu, MainMenuCabinet);
    return true;
}

const FZkRcvSlotRoute Routes[] = {
    {1, &FZKNetRcv::RCV_VORN_Henshin_PutInFailed},   {2, &FZKNetRcv::RCV_VORN_Henshin_PutIn},
    {3, &FZKNetRcv::RCV_VORN_Henshin_TakeOutFailed}, {4, &FZKNetRcv::RCV_VORN_Henshin_TakeOut},
    {5, &FZKNetRcv::RCV_VORN_Henshin_CeletialData},
};
} // namespace

void FZKNetRcv::RCV_VORN_Henshin(FSMessagePacket& Packet)
{
    guard(FZKNetRcv::RCV_VORN_Henshin);
    ZkRcvRouteSlot(*this, Routes, Packet);
    unguard;
}

void FZKNetRcv::RCV_VORN_Henshin_PutInFailed(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::RCV_VORN_Henshin_PutInFailed"), Payload, &PutInFailed, &HasCabinet);
}

void FZKNetRcv::RCV_VORN_Henshin_PutIn(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::RCV_VORN_Henshin_PutIn"), Payload, &PutIn, &HasCabinet);
}

void FZKNetRcv::RCV_VORN_Henshin_TakeOutFailed(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::RCV_VORN_Henshin_TakeOutFailed"), Payload, &TakeOutFailed, &HasCabinet);
}

void FZKNetRcv::RCV_VORN_Henshin_TakeOut(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::RCV_VORN_Henshin_TakeOut"), Payload, &TakeOut, &HasCabinet);
}

void FZKNetRcv::RCV_VORN_Henshin_CeletialData(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::RCV_VORN_Henshin_CeletialData"), Payload, &CabinetData, &HasCabinet);
}
