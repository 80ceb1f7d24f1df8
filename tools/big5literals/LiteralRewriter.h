// Rewrites a C++ source (UTF-8) so that it compiles to the same bytes
// without -fexec-charset=CP950: every narrow literal that holds characters
// outside ASCII carries them as their Big5 byte escapes instead. Strings get
// hex escapes ("\xA4\xA4"); where a hex digit follows, the last byte is
// written as a three-digit octal escape instead ("\xA4\100abc"), which ends
// by itself where a hex escape would run on. Character literals get octal
// escapes throughout. A raw string is split around the characters it holds
// (R"(a)" "\xA4\xA4" R"(b)"). Universal character names above ASCII in
// narrow literals become Big5 escapes too, as the compiler would convert
// them. Nothing is split otherwise, so an initializer list keeps one
// literal an element.
//
// Left as they stand: u8"", u"", U"" and L"" literals and every literal
// joined to one of them by concatenation (their encoding is not the narrow
// execution character set), the arguments of TEXT(), which pastes the u
// prefix on, comments, and the paths and texts of #include, #error,
// #warning, #pragma and #line. Line breaks are kept where they are, so
// __LINE__ and the debugger's lines match the original.
//
// One difference remains: a literal that a macro turns into text (#expr, as
// the test assertions do) gives that text with the escapes as written here,
// where the original gives the characters in Big5; only such messages
// differ.
#pragma once

#include <stdexcept>
#include <string>

namespace Big5Literals
{
// A character of a literal that Big5 cannot hold.
class FRewriteError : public std::runtime_error
{
public:
    FRewriteError(int InLine, const std::string& What) : std::runtime_error(What), Line(InLine) {}
    int Line;
};

std::string RewriteSource(const std::string& Source);
} // namespace Big5Literals
