// The one mapping from the game's Windows paths to the paths to open here.
// The game names its files with either slash, doubled slashes and any letter
// case ("..//DATA//VersionInfo.ini", "..\Data\NPC_NAME_Clinet.DAT"); the
// installation's names are what they are on disk. Each component is matched
// without regard to case against what exists; a component that does not exist
// is kept as written (and so is everything after it), so that new files and
// folders can be created under the name the game gives them.
#include "FileManager.h"
#include "CodePage.h"

#include <dirent.h>
#include <sys/stat.h>

#include <vector>

namespace
{
char FoldCase(char C)
{
    return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C;
}

bool SameIgnoringCase(const std::string& A, const std::string& B)
{
    if (A.size() != B.size())
        return false;
    for (size_t i = 0; i < A.size(); i++)
        if (FoldCase(A[i]) != FoldCase(B[i]))
            return false;
    return true;
}

bool Exists(const std::string& Path)
{
    struct stat St;
    return stat(Path.c_str(), &St) == 0;
}

// The entry of Dir whose name equals Name ignoring case; empty when there is
// none. Of several such entries the smallest name wins, so the choice does not
// depend on the directory's order.
std::string FindIgnoringCase(const std::string& Dir, const std::string& Name)
{
    DIR* D = opendir(Dir.c_str());
    if (!D)
        return std::string();
    std::string Found;
    while (const dirent* Entry = readdir(D))
    {
        const std::string Candidate = Entry->d_name;
        if (SameIgnoringCase(Candidate, Name) && (Found.empty() || Candidate < Found))
            Found = Candidate;
    }
    closedir(D);
    return Found;
}

// The components between slashes; empty ones (doubled slashes) are dropped.
std::vector<std::string> SplitComponents(const std::string& Path)
{
    std::vector<std::string> Components;
    std::string Current;
    for (char C : Path)
    {
        if (C == '/')
        {
            if (!Current.empty())
                Components.push_back(Current);
            Current.clear();
        }
        else
            Current += C;
    }
    if (!Current.empty())
        Components.push_back(Current);
    return Components;
}

std::string Join(const std::string& Dir, const std::string& Name)
{
    if (Dir.empty())
        return Name;
    return Dir.back() == '/' ? Dir + Name : Dir + "/" + Name;
}

// Maps a path already in the local encoding (UTF-8).
std::string MapLocalPath(std::string Path)
{
    for (char& C : Path)
        if (C == '\\')
            C = '/';
    if (Path.empty())
        return Path;
    const bool Absolute = Path.front() == '/';
    const bool TrailingSlash = Path.back() == '/';

    const std::vector<std::string> Components = SplitComponents(Path);
    std::string Result = Absolute ? "/" : "";
    // A path that exists as written maps to itself: one look instead of one
    // for each component.
    std::string AsWritten = Result;
    for (const std::string& Component : Components)
        AsWritten = Join(AsWritten, Component);
    if (!AsWritten.empty() && Exists(AsWritten))
        return TrailingSlash && AsWritten.back() != '/' ? AsWritten + '/' : AsWritten;
    bool Missing = false;
    for (const std::string& Component : Components)
    {
        std::string Name = Component;
        if (!Missing && Component != "." && Component != ".." && !Exists(Join(Result, Component)))
        {
            Name = FindIgnoringCase(Result.empty() ? "." : Result, Component);
            if (Name.empty())
            {
                // Nothing below a missing component can exist either.
                Missing = true;
                Name = Component;
            }
        }
        Result = Join(Result, Name);
    }
    if (TrailingSlash && !Result.empty() && Result.back() != '/')
        Result += '/';
    return Result;
}

bool IsAscii(const ANSICHAR* S)
{
    for (; *S; S++)
        if (static_cast<unsigned char>(*S) >= 0x80)
            return false;
    return true;
}
} // namespace

// An 8-bit path of the game is in its code page (Big5); names on disk are
// UTF-8, the same form the 16-bit paths map to, so both forms of a name find
// the same file. It is decoded before the slashes are looked at, since a Big5
// trail byte can be a backslash.
std::string appMapPath(const ANSICHAR* Path)
{
    if (!Path)
        return std::string();
    if (IsAscii(Path))
        return MapLocalPath(Path);
    return MapLocalPath(appBig5ToString(Path).ToUtf8());
}

std::string appMapPath(const TCHAR* Path)
{
    if (!Path)
        return std::string();
    return MapLocalPath(appToUtf8(Path));
}

FString appFileName(const TCHAR* Path)
{
    const TCHAR* Name = Path ? Path : TEXT("");
    for (const TCHAR* P = Name; *P; P++)
        if (*P == '\\' || *P == '/')
            Name = P + 1;
    INT Length = 0;
    while (Name[Length] && Name[Length] != '.')
        Length++;
    return FString(Name).Left(Length);
}
