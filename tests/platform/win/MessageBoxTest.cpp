// Message boxes are logged in UTF-8 and kept, and never wait for a click.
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
