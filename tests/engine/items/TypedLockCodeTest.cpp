// The typed trade lock code the treasure shop manager keeps: at most ten
// characters, nothing of an earlier code left behind a later one, and all
// its bytes wiped when the manager goes.
#include "items/FWTreasureMgr.h"

#include <gtest/gtest.h>

#include <new>
#include <string>

namespace
{
std::string Bytes(const FWTreasureMgr& Mgr)
{
    return std::string(Mgr.TypedLockCode, FWTreasureMgr::LOCK_CODE_BYTES);
}
} // namespace

TEST(TypedLockCode, KeepsTenCharactersAndNoTail)
{
    FWTreasureMgr Mgr;
    EXPECT_FALSE(Mgr.HasTypedLockCode());
    Mgr.SetTypedLockCode("abcdefghijklmn");
    EXPECT_EQ(Bytes(Mgr), std::string("abcdefghij") + '\0');
    Mgr.SetTypedLockCode("xy");
    EXPECT_EQ(Bytes(Mgr), std::string("xy") + std::string(9, '\0'));
    Mgr.SetTypedLockCode(nullptr);
    EXPECT_FALSE(Mgr.HasTypedLockCode());
}

TEST(TypedLockCode, TheShutDownWipesIt)
{
    alignas(FWTreasureMgr) unsigned char Storage[sizeof(FWTreasureMgr)];
    FWTreasureMgr* Mgr = new (Storage) FWTreasureMgr();
    ASSERT_EQ(static_cast<void*>(Mgr->TypedLockCode), static_cast<void*>(Storage)) << "first in the object";
    Mgr->SetTypedLockCode("0123456789");
    Mgr->~FWTreasureMgr();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(Storage), FWTreasureMgr::LOCK_CODE_BYTES),
              std::string(FWTreasureMgr::LOCK_CODE_BYTES, '\0'));
}
