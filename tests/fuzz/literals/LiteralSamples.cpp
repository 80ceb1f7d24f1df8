// The forms of literals the Big5 copies must carry over: this file compiled
// with -fexec-charset=CP950 and its copy compiled without it must give the
// same object. 中文 in a comment stays as it is, "中" too.
#include <cstdio>
#include <string_view>

#define TEXT(s) u##s
#define NARROW(s) s

using namespace std::string_view_literals;

const char* Plain = "中文";
const char* HexDigitAfter = "中a"; // the escape must end before the a
const char* OtherAfter = "中g";    // g is no hex digit
const char* Joined = "x"
                     "中"
                     "1";             // concatenated narrow literals
const char16_t* Macro = TEXT("中文"); // TEXT pastes u on: not narrow
const char16_t* JoinedWide = u"中"
                             "文"; // joined to a u literal: not narrow
const char8_t* Utf8 = u8"中";
const wchar_t* Wide = L"中";
const char32_t* Wide32 = U"中";
const char* Raw = R"(raw 中文 end)";
const char* RawDelimited = R"xy(中)")xy";
const char* Escapes = "\x41中\101中7";
const char* Names = "\u4E2D\u4e2dF\U00004E2D";
const char* Quotes = "a\"中\"b";
const char* Lines = "中文" // a comment between the parts
                    "下一行ABC";
const char* Choice = TEXT("x") ? "中" : "y";
const char* ThroughMacro = NARROW("中文");
const std::string_view Suffixed = "中文"sv;
const char Chars[] = {'a', '\'', '\\', '\x41'};
const int Multi = '中';
const int Separated = 1'000'000;
const double Exponent = 1.5e+3;
const char* Prefixed = "丁丁0";
const char Array[] = "中\0文";
const char* const List[] = {"正常", "收益50%", "無收益"}; // one literal an element

int main()
{
    std::printf("%s%s%s%s%s%s%s%s%s%s%s%s%s%s%s\n", Plain, HexDigitAfter, OtherAfter, Joined, Raw,
                RawDelimited, Escapes, Names, Quotes, Lines, Choice, ThroughMacro, Prefixed, List[1],
                __FILE__);
    return static_cast<int>(Suffixed.size() + Chars[0] + Multi + Separated + Exponent + sizeof(Array) +
                            Macro[0] + JoinedWide[0] + Utf8[0] + Wide[0] + Wide32[0]);
}
