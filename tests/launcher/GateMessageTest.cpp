// The gate message: the fixed Big5 texts around the two versions and the
// download address.
#include "game/startup/ClientVersionGate.h"
#include "GateMessage.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Texts are compared as UTF-16: narrow literals here are Big5.
using FText = std::u16string;

// BuildGateMessage takes its input from these four globals. They keep their values between cases,
// so all four are set before each call.
FText MessageFor(const TCHAR* Local, const TCHAR* Packed, const TCHAR* Limit, const TCHAR* Site)
{
    Local_Version = Local;
    Local_DisplayPackedVersion = Packed;
    Official_DisplayLimitVersion = Limit;
    Official_WebSite = Site;
    return *BuildGateMessage();
}

// Local and Lowest are the texts as displayed, after any replacement, not the raw version strings.
FText Expected(const FText& Local, const FText& Lowest, const FText& Site)
{
    return FText(u"遊戲檔案版本與目前最新版本不同，此版本無法進入遊戲，請玩家下載最新的遊戲檔案，或到便利超商"
                 u"購買最新資料片。\n") +
           u"您目前的版本：" + Local + u"\n最低需求版本：" + Lowest + u"\n下載網址: " + Site;
}
} // namespace

TEST(GateMessageTest, Texts)
{
    struct FCase
    {
        const char* Name;
        const TCHAR *Local, *Packed, *Limit, *Site;
        FText Message;
    };
    // Local only decides whether a version is known; the text shown is Packed. With "1.05" and
    // "1.0.5" the message says 1.0.5, but with an empty Local the same "1.0.5" gives way to the
    // unrecognised text. An edition code without a name, such as VER_1.4, passes through
    // unchanged.
    const FCase Cases[] = {
        {"both versions shown", u"1.05", u"1.0.5", u"1.10", u"http://a.example/dl",
         Expected(u"1.0.5", u"1.10", u"http://a.example/dl")},
        {"no local version, even with a packed one", u"", u"1.0.5", u"1.10", u"",
         Expected(u"無法識別", u"1.10", u"")},
        {"both empty", u"", u"", u"", u"", Expected(u"無法識別", u"無法識別", u"")},
        {"edition codes get their names", u"x", u"VER_1.0", u"VER_1.3", u"s",
         Expected(u"1.0版", u"1.3版", u"s")},
        {"edition codes ignore case", u"x", u"ver_1.2", u"VER_1.4", u"s",
         Expected(u"1.2版", u"VER_1.4", u"s")},
    };
    // Both sides are converted to UTF-8 so that a mismatch prints as text.
    for (const FCase& C : Cases)
        EXPECT_EQ(appToUtf8(MessageFor(C.Local, C.Packed, C.Limit, C.Site).c_str()),
                  appToUtf8(C.Message.c_str()))
            << C.Name;
}
