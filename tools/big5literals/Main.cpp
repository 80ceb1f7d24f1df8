// big5literals: copies of C++ sources whose narrow literals carry their
// Big5 bytes as escapes, for compilers that know no execution character set
// but UTF-8 (clang). Such a copy compiled without -fexec-charset=CP950 gives
// the program the original gives with it.
//
//   big5literals <source> <copy>
//   big5literals --mirror <source root> <copy root> <list file>
//
// The second form copies every path of the list file (one a line, relative
// to the roots) into the same place below the copy root. A copied .cpp
// begins with a #line naming its original, so that the compiler's messages
// and the debugger point at the source that is edited (headers get none: a
// header's __FILE__ is spelled the way it was included, which the build's
// -ffile-prefix-map keeps exact). A copy is written only when its text
// changes, so that an unchanged source is not compiled again; a file below
// the copy root that the list no longer names is removed. A character without a Big5 form is reported as
// file:line and the run ends with status 1 after the other files.
#include "LiteralRewriter.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
bool ReadWhole(const fs::path& Path, std::string& Text)
{
    std::ifstream In(Path, std::ios::binary);
    if (!In)
        return false;
    Text.assign(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
    return true;
}

// Writes Text unless the file already holds exactly it.
bool WriteIfChanged(const fs::path& Path, const std::string& Text)
{
    std::string Old;
    if (ReadWhole(Path, Old) && Old == Text)
        return true;
    if (Path.has_parent_path())
        fs::create_directories(Path.parent_path());
    std::ofstream Out(Path, std::ios::binary | std::ios::trunc);
    Out << Text;
    return static_cast<bool>(Out);
}

// The directive that names the original for the lines after it.
std::string LineDirective(const fs::path& Source)
{
    std::string Quoted;
    for (char C : fs::absolute(Source).lexically_normal().string())
    {
        if (C == '\\' || C == '"')
            Quoted += '\\';
        Quoted += C;
    }
    return "#line 1 \"" + Quoted + "\"\n";
}

bool CopyOne(const fs::path& Source, const fs::path& Copy)
{
    std::string Text;
    if (!ReadWhole(Source, Text))
    {
        std::cerr << Source.string() << ": cannot be read\n";
        return false;
    }
    try
    {
        const std::string Head = Source.extension() == ".cpp" ? LineDirective(Source) : "";
        if (WriteIfChanged(Copy, Head + Big5Literals::RewriteSource(Text)))
            return true;
        std::cerr << Copy.string() << ": cannot be written\n";
    }
    catch (const Big5Literals::FRewriteError& Error)
    {
        std::cerr << Source.string() << ":" << Error.Line << ": " << Error.what() << "\n";
    }
    return false;
}

// Removes every file below the copy root that is not a copy of the list (a
// source deleted or moved since), so that no stale copy is included in place
// of the original; the list file itself stays.
void RemoveStaleCopies(const fs::path& CopyRoot, const std::set<fs::path>& Copies, const fs::path& ListFile)
{
    std::vector<fs::path> Stale;
    for (const fs::directory_entry& Entry : fs::recursive_directory_iterator(CopyRoot))
        if (Entry.is_regular_file() && !fs::equivalent(Entry.path(), ListFile) &&
            !Copies.count(Entry.path().lexically_relative(CopyRoot)))
            Stale.push_back(Entry.path());
    for (const fs::path& Path : Stale)
        fs::remove(Path);
}

int Mirror(const fs::path& SourceRoot, const fs::path& CopyRoot, const fs::path& ListFile)
{
    std::ifstream List(ListFile);
    if (!List)
    {
        std::cerr << ListFile.string() << ": cannot be read\n";
        return 1;
    }
    bool bOk = true;
    std::set<fs::path> Copies;
    for (std::string Relative; std::getline(List, Relative);)
        if (!Relative.empty())
        {
            bOk = CopyOne(SourceRoot / Relative, CopyRoot / Relative) && bOk;
            Copies.insert(fs::path(Relative).lexically_normal());
        }
    RemoveStaleCopies(CopyRoot, Copies, ListFile);
    return bOk ? 0 : 1;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && std::string(argv[1]) == "--mirror")
        return Mirror(argv[2], argv[3], argv[4]);
    if (argc == 3)
        return CopyOne(argv[1], argv[2]) ? 0 : 1;
    std::fprintf(stderr, "usage: big5literals <source> <copy>\n"
                         "       big5literals --mirror <source root> <copy root> <list file>\n");
    return 2;
}
