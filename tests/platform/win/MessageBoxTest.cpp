// Message boxes are logged (and shown on the program's console) in UTF-8,
// kept, and never wait for a click.
#include "TestEnv.h"
#include "WinMessageBox.h"

#include <gtest/gtest.h>

TEST(MessageBoxTest, ABoxIsLoggedKeptAndAnswered)
{
    winClearMessageBoxes();
    const TCHAR* Text = TEXT("\x7248\x672C\x4E0D\x7B26"); // 版本不符
    EXPECT_EQ(MessageBoxW(nullptr, Text, TEXT("Gate"), MB_TASKMODAL | MB_ICONEXCLAMATION | MB_OK), IDOK);
    EXPECT_EQ(MessageBoxW(nullptr, TEXT("Sure?"), nullptr, MB_YESNO), IDYES);

    std::vector<FWinMessageBox> Shown = winShownMessageBoxes();
    ASSERT_EQ(Shown.size(), 2u);
    EXPECT_EQ(Shown[0].Title, u"Gate");
    EXPECT_EQ(Shown[0].Text, Text);
    EXPECT_EQ(Shown[0].Type, MB_TASKMODAL | MB_ICONEXCLAMATION | MB_OK);
    EXPECT_EQ(Shown[1].Title, u"");

    GLog->Flush();
    std::string Log = ZkTest::ReadFile("main.log");
    EXPECT_NE(Log.find("MessageBox [Gate]: \xE7\x89\x88\xE6\x9C\xAC\xE4\xB8\x8D\xE7\xAC\xA6"),
              std::string::npos);
}

// While the launcher runs the program, a person at the console sees why a
// start-up stopped: the title and the text, in UTF-8, one line for each of
// the box's lines.
TEST(MessageBoxTest, TheProgramsConsoleShowsTheBoxInUtf8)
{
    GIsStarted = 1;
    ::testing::internal::CaptureStderr();
    MessageBoxW(nullptr, TEXT("\x7248\x672C\x4E0D\x7B26\r\nv1"), TEXT("Gate"), MB_OK); // 版本不符
    MessageBoxW(nullptr, TEXT("Sure?"), nullptr, MB_YESNO);
    GIsStarted = 0;
    MessageBoxW(nullptr, TEXT("Not on the console"), nullptr, MB_OK);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Gate: \xE7\x89\x88\xE6\x9C\xAC\xE4\xB8\x8D\xE7\xAC\xA6\nv1\nSure?\n");
}
