// The scratch installation that every test program runs in.
#include "TestEnv.h"

#include "Content.h"

#include "SamplePlayerContent.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

namespace ZkTest
{
namespace
{
// Empty until StartCore sets it, so the scratch folders need the core started first.
std::string Root;
int ScratchCount = 0;

// Under $TMPDIR when it is set (a memory file system makes the file-heavy
// runs fast), else under /tmp.
std::string MakeRoot()
{
    // A TMPDIR that is set but empty counts as unset.
    const char* Dir = std::getenv("TMPDIR");
    std::string Template = std::string(Dir && *Dir ? Dir : "/tmp") + "/zktest-XXXXXX";
    // mkdtemp fills in the X letters in place and makes the folder, so concurrent programs get
    // separate roots.
    if (!::mkdtemp(Template.data()))
        throw std::runtime_error("cannot make a scratch folder under " + Template);
    return Template;
}
} // namespace

void StartCore()
{
    Root = MakeRoot();
    for (const char* Folder : {"System", "Data", "Save"})
        fs::create_directories(Root + "/" + Folder);
    // The players' bodies, which every player needs to be built.
    WriteFile(Root + "/System/Content.txt", ZkSamplePlayerContent::CatalogueText());
    // The folders and catalogue are in place before the working folder changes and appInit runs.
    fs::current_path(Root + "/System");
    appUseTestClock(1);
    appInit(TEXT("main"), TEXT(""), nullptr, nullptr, nullptr, nullptr, nullptr);
}

void StopCore()
{
    appExit();
    // Steps out of the tree before deleting it; the error code keeps a failed removal from
    // throwing.
    fs::current_path("/");
    std::error_code Ignored;
    fs::remove_all(Root, Ignored);
}

std::string InstallRoot()
{
    return Root;
}

std::string NewScratchDir(const char* Name)
{
    // The counter runs across all names, so "a" then "b" give a-1 and b-2.
    const std::string Dir = Root + "/scratch/" + Name + "-" + std::to_string(++ScratchCount);
    fs::create_directories(Dir);
    return Dir;
}

void WriteFile(const std::string& Path, const std::string& Bytes)
{
    // A bare file name has no parent folder to make.
    const fs::path Parent = fs::path(Path).parent_path();
    if (!Parent.empty())
        fs::create_directories(Parent);
    // The temporary stream closes at the end of this statement, so the bytes can be read back on
    // return.
    std::ofstream(Path, std::ios::binary | std::ios::trunc) << Bytes;
}

std::string ReadFile(const std::string& Path)
{
    std::ifstream In(Path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
}

void AddContentLines(const std::string& Text)
{
    // For "a\n\nb" From goes 0, 2, 3, 4: the empty line is skipped, and the last line counts
    // without a newline.
    size_t From = 0;
    while (From < Text.size())
    {
        const size_t End = Text.find('\n', From);
        const std::string Line = Text.substr(From, End == std::string::npos ? std::string::npos : End - From);
        if (!Line.empty())
            GContent.AddLine(appFromUtf8(Line.c_str()).c_str());
        From = End == std::string::npos ? Text.size() : End + 1;
    }
}
} // namespace ZkTest
