// The animated cursor table: loaded on first use, indexes 1..32 chosen by the
// callers, 0 or less keeps the current one.
#include "Core.h"
#include "TestEnv.h"
#include "ZkCore.h"
#include "WinCursor.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace
{
std::string ShownCursorFile()
{
    HCURSOR Cursor = GetCursor();
    if (!Cursor)
        return "(none)";
    if (Cursor->SystemId)
        return "system " + std::to_string(Cursor->SystemId);
    return appToUtf8(Cursor->File.c_str());
}

std::string CursorFile(INT i)
{
    char Name[64];
    snprintf(Name, sizeof(Name), "../Cursor/ZkCursor%02d.ani", i);
    return Name;
}
} // namespace

// One sequence, since the table loads once per run.
TEST(CursorTableTest, SwitchesBetweenTheLoadedCursors)
{
    for (INT i = 0; i < ZK_CURSOR_COUNT; i++)
        if (i != 7)
            ZkTest::WriteFile(CursorFile(i), "RIFF....ACON");

    const std::pair<INT, const char*> Steps[] = {
        {0, "../Cursor/ZkCursor00.ani"},  // entry 0 until the first positive index
        {5, "../Cursor/ZkCursor05.ani"},  //
        {0, "../Cursor/ZkCursor05.ani"},  // 0 shows the current one again
        {-3, "../Cursor/ZkCursor05.ani"}, //
        {32, "../Cursor/ZkCursor32.ani"}, //
        {33, "../Cursor/ZkCursor32.ani"}, // past the table: kept
        {7, "(none)"},                    // a file that did not load
    };
    for (auto [Index, Shown] : Steps)
    {
        appSetCursor(Index);
        EXPECT_EQ(ShownCursorFile(), Shown) << Index;
    }
    EXPECT_EQ(appGetCursorIndex(), 7);

    // The old systems always get the standard arrow and keep the index.
    for (INT OS : {OS_WIN98, OS_WIN95})
    {
        GRunningOS = OS;
        appSetCursor(12);
        EXPECT_EQ(ShownCursorFile(), "system 32512");
        EXPECT_EQ(appGetCursorIndex(), 7);
    }
    GRunningOS = OS_CURRENT;
    appSetCursor(12);
    EXPECT_EQ(ShownCursorFile(), "../Cursor/ZkCursor12.ani");
}

TEST(CursorTableTest, MissingOrEmptyCursorFilesDoNotLoad)
{
    ZkTest::WriteFile("../Cursor/Empty.ani", "");
    EXPECT_EQ(LoadCursorFromFileW(TEXT("../Cursor/Empty.ani")), nullptr);
    EXPECT_EQ(LoadCursorFromFileW(TEXT("../Cursor/Missing.ani")), nullptr);
    EXPECT_EQ(LoadCursorA(nullptr, "NAMED"), nullptr);
}
