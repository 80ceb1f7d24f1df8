#include "items/FWTreasureMgr.h"

#include <cstdio>
#include <cstring>

namespace
{
// The record count of "Hang.dat", 0 when the file is missing or too short.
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

FWTreasureMgr::FWTreasureMgr()
{
    guard(FWTreasureMgr::FWTreasureMgr);
    LoadTreasureData();
    LoadYouHuiData();
    m_TreasureHoknTable = new TreasureHoknTable("TreaHokng.dat", DataFolder, EMS_LargestID);
    if (NewsRecordCount() != 0)
        m_TreasureNewsTable = new TreasureNewsTable("Hang.dat", DataFolder);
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

void FWTreasureMgr::Tick(FLOAT)
{
    // The shop's timed offers come with the item shop code.
}

void FWTreasureMgr::LoadTreasureData()
{
    m_TreasureItemTable = new TreasureItemTable("JQ_Treasure.dat", DataFolder, EMS_LargestID);
}

void FWTreasureMgr::LoadYouHuiData()
{
    m_YouHuiTable = new YouHuiTable("YouHui.dat", DataFolder, EMS_LargestID);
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
