// The shop manager's life: its catalogue files, read at construction and
// kept until shut-down, the look-ups into them, and the typed lock code.
#include "items/FWTreasureMgr.h"

#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "items/FZkItemMgr.h"
#include "items/TreasureKinds.h"

#include <cstdio>
#include <cstring>

namespace
{
// The record count of "Hang.dat", 0 when the file is missing or too short:
// the news table is made only for a file that holds records.
INT NewsRecordCount()
{
    FILE* File = appFopen("../Data/Hang.dat", "rb");
    if (!File)
        return 0;
    WORD Header[2] = {0, 0};
    const size_t Read = std::fread(Header, sizeof(WORD), 2, File);
    std::fclose(File);
    return Read == 2 ? Header[1] : 0;
}
} // namespace

const _ZK_ItemDataType* ZkTreasure::ItemOf(WORD ItemID)
{
    const FZkItemMgr* Items = ZkGame::Items();
    return Items && ItemID ? Items->GetItemData(ItemID) : nullptr;
}

FWTreasureMgr::FWTreasureMgr()
{
    guard(FWTreasureMgr::FWTreasureMgr);
    LoadTreasureData();
    LoadYouHuiData();
    m_TreasureHoknTable = new TreasureHoknTable("TreaHokng.dat", DataFolder, EMS_LargestID);
    if (NewsRecordCount() != 0)
    {
        m_TreasureNewsTable = new TreasureNewsTable("Hang.dat", DataFolder);
        if (const TreasureNews* First = m_TreasureNewsTable->GetRecordByIndex(0))
            FirstNewsValue = First->Value;
    }
    unguard;
}

FWTreasureMgr::~FWTreasureMgr()
{
    guard(FWTreasureMgr::~FWTreasureMgr);
    WipeTypedLockCode();
    delete m_TreasureItemTable;
    delete m_YouHuiTable;
    delete m_TreasureHoknTable;
    delete m_TreasureNewsTable;
    m_TreasureItemTable = nullptr;
    m_YouHuiTable = nullptr;
    m_TreasureHoknTable = nullptr;
    m_TreasureNewsTable = nullptr;
    unguard;
}

void FWTreasureMgr::LoadTreasureData()
{
    m_TreasureItemTable = new TreasureItemTable("JQ_Treasure.dat", DataFolder, EMS_LargestID);
}

void FWTreasureMgr::LoadYouHuiData()
{
    m_YouHuiTable = new YouHuiTable("YouHui.dat", DataFolder, EMS_LargestID);
}

const TreasureItem* FWTreasureMgr::GetTreasureData(WORD ShopItemID, WORD) const
{
    return m_TreasureItemTable ? m_TreasureItemTable->GetRecordByID(ShopItemID) : nullptr;
}

const TreasureHokn* FWTreasureMgr::GetTreaHokngDataByID(BYTE ID) const
{
    return m_TreasureHoknTable ? m_TreasureHoknTable->GetRecordByID(ID) : nullptr;
}

const TreasureNews* FWTreasureMgr::GetTreaNewsDataByID(BYTE ID) const
{
    return m_TreasureNewsTable ? m_TreasureNewsTable->GetRecordByID(ID) : nullptr;
}

bool FWTreasureMgr::CheckShowJobReqDes(WORD Kind) const
{
    return ZkTreasure::IsWeaponKind(Kind);
}

bool FWTreasureMgr::CheckBeLuckyItem(WORD ItemID) const
{
    return ZkTreasure::KindOf(ItemID) == ZkTreasure::KIND_Bundle;
}

bool FWTreasureMgr::CheckCanPlayHorseChange(WORD ItemID) const
{
    const _ZK_ItemDataType* Item = ZkTreasure::ItemOf(ItemID);
    return Item && ZkTreasure::IsMountKind(Item->ItemType) && Item->MountNo != 0 && ZkGame::Effects();
}

void FWTreasureMgr::SetTypedLockCode(const char* Code)
{
    WipeTypedLockCode();
    if (Code)
        std::memcpy(TypedLockCode, Code, strnlen(Code, LOCK_CODE_MAX_CHARS));
}

void FWTreasureMgr::WipeTypedLockCode()
{
    // Through a volatile pointer, so that a wipe before the object dies is
    // not left out as a dead store.
    volatile char* Byte = TypedLockCode;
    for (INT i = 0; i < LOCK_CODE_BYTES; i++)
        Byte[i] = 0;
}
