// The log file, the standard devices and the message boxes.
#include "TestEnv.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using ::testing::HasSubstr;
using ::testing::Not;

namespace
{
// Logs through the global devices and message box functions, then reads System/main.log back from
// disk to see what arrived. Most checks search for a substring, because the log may already hold
// other lines. The tests also share the warning count, the list of shown messages and GIsStarted,
// so they compare with an earlier value, clear the list first or put the flag back.
std::string LogPath()
{
    return ZkTest::InstallRoot() + "/System/main.log";
}

std::string LogText()
{
    return ZkTest::ReadFile(LogPath());
}
} // namespace

TEST(LogFile, WritesCategoryAndTextLines)
{
    GLog->Logf(TEXT("Hello %s %i"), TEXT("world"), 3);
    GLog->Log(FString(TEXT("As a string")));
    EXPECT_THAT(LogText(), HasSubstr("Log: Hello world 3\nLog: As a string\n"));
}

TEST(LogFile, WritesUtf8)
{
    GLog->Log(u"\u904a\u6232 start");
    EXPECT_THAT(LogText(), HasSubstr("Log: \xe9\x81\x8a\xe6\x88\xb2 start\n"));
}

TEST(LogFile, SuppressedLogCategoryDropsLines)
{
    // The flag sits on the name, not on the device, so it mutes later tests too unless it is
    // cleared again.
    FName(NAME_Log).SetFlags(RF_Suppress);
    GLog->Log(TEXT("hidden plain"));
    GLog->Logf(TEXT("hidden %s"), TEXT("formatted"));
    FName(NAME_Log).ClearFlags(RF_Suppress);
    GLog->Log(TEXT("shown again"));
    const std::string Text = LogText();
    EXPECT_THAT(Text, Not(HasSubstr("hidden")));
    EXPECT_THAT(Text, HasSubstr("Log: shown again\n"));
}

TEST(LogFile, FormattedLineIsCutAt4096Characters)
{
    const std::u16string Long(5000, u'x');
    GLog->Logf(TEXT("%s"), Long.c_str());
    // The limit of 4096 includes the terminator: of 5000 characters 4095 are kept, and the line
    // break still follows.
    EXPECT_THAT(LogText(), HasSubstr("Log: " + std::string(4095, 'x') + "\n"));
}

TEST(LogFile, KeepsWritingAtTheEndAfterTheFileWasEmptied)
{
    // The game's muted logging empties the log file once by reopening it.
    std::fclose(std::fopen(LogPath().c_str(), "w"));
    GLog->Log(TEXT("after"));
    // Compares the whole file: a device writing on at its old offset would leave a gap of zero
    // bytes before the line.
    EXPECT_EQ(LogText(), "Log: after\n");
}

TEST(StandardDevices, WarningsAreLoggedAndCounted)
{
    const INT Before = GWarn->WarningCount;
    GWarn->Logf(TEXT("Can't find %s"), TEXT("thing"));
    EXPECT_EQ(GWarn->WarningCount, Before + 1);
    EXPECT_THAT(LogText(), HasSubstr("Warning: Can't find thing\n"));
}

TEST(StandardDevices, NullDeviceWritesNothing)
{
    GNull->Logf(TEXT("Can not open %s file!"), TEXT("Nowhere.dat"));
    EXPECT_THAT(LogText(), Not(HasSubstr("Nowhere.dat")));
}

TEST(MessageBoxes, AreLoggedAndKeptWithoutWaiting)
{
    appClearShownMessages();
    appDebugMessagef(TEXT("Open %s error!"), TEXT("Item.dat"));
    EXPECT_EQ(appMsgf(1, TEXT("Really?")), 1);
    const TArray<FString>& Shown = appShownMessages();
    ASSERT_EQ(Shown.Num(), 2);
    EXPECT_EQ(Shown[0].ToUtf8(), "Open Item.dat error!");
    EXPECT_EQ(Shown[1].ToUtf8(), "Really?");
    EXPECT_THAT(LogText(), HasSubstr("Warning: Open Item.dat error!\n"));
}

TEST(MessageBoxes, GoToTheConsoleOnlyWhileTheProgramRuns)
{
    ::testing::internal::CaptureStderr();
    appDebugMessagef(TEXT("Load JQ Map %s Fail !"), TEXT("Tiwen_Open.lvl"));
    GIsStarted = 1;
    // Only this second, identical call may reach stderr; the first ran while GIsStarted was still
    // 0.
    appDebugMessagef(TEXT("Load JQ Map %s Fail !"), TEXT("Tiwen_Open.lvl"));
    appMsgf(0, TEXT("Open Server.ini error!"));
    GIsStarted = 0;
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Load JQ Map Tiwen_Open.lvl Fail !\nOpen Server.ini error!\n");
}

TEST(MessageBoxes, KeepOnlyTheNewestWhenMany)
{
    appClearShownMessages();
    for (int i = 0; i < 200; i++)
        appDebugMessagef(TEXT("Message %i"), i);
    const TArray<FString>& Shown = appShownMessages();
    ASSERT_GT(Shown.Num(), 0);
    EXPECT_LT(Shown.Num(), 200);
    EXPECT_EQ(Shown.Last().ToUtf8(), "Message 199");
    // The oldest messages go first: if 50 were kept, Shown[0] would be "Message 150".
    EXPECT_EQ(Shown[0].ToUtf8(), "Message " + std::to_string(200 - Shown.Num()));
}
