// The file manager over the C run time and the file system: archives that
// read and write whole files, file and folder operations, the launcher's zlib
// slots, and the whole-file helpers. Every path goes through appMapPath.
#include "FileManager.h"
#include "CodePage.h"
#include "OutputDevice.h"

#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace
{
std::string MapPath(const TCHAR* Filename)
{
    return appMapPath(Filename);
}

bool StatPath(const std::string& Path, struct stat& St)
{
    // The empty path is refused before the call. stat follows symbolic links, so a link to a file
    // counts as that file.
    return !Path.empty() && stat(Path.c_str(), &St) == 0;
}

bool IsRegularFile(const std::string& Path)
{
    struct stat St;
    return StatPath(Path, St) && S_ISREG(St.st_mode);
}

// A file the game could not read is named in the log, since the game's own
// message may name another file or none.
void LogUnreadable(const std::string& Path, int Error)
{
    if (GLog)
        GLog->Logf(TEXT("File: cannot read %hs (%hs)"), Path.c_str(), std::strerror(Error));
}

bool IsDirectory(const std::string& Path)
{
    struct stat St;
    return StatPath(Path, St) && S_ISDIR(St.st_mode);
}

INT FileLength(FILE* File)
{
    struct stat St;
    if (fstat(fileno(File), &St) != 0)
        return 0;
    // Lengths are INT throughout the archives, so a file of 2 GB or more reports MAXINT instead of
    // a negative number.
    return static_cast<INT>(std::min<off_t>(St.st_size, MAXINT));
}

// Reads a whole file front to back (or wherever Seek puts it). Reading past
// the end marks the archive as failed and gives zeros for the missing bytes.
class FArchiveFileReader : public FArchive
{
public:
    // Size is taken once, at opening; TotalSize and the limit in Seek do not follow a file that
    // grows later.
    FArchiveFileReader(FILE* InFile) : File(InFile), Size(FileLength(InFile)) { ArIsLoading = true; }
    ~FArchiveFileReader() override { Close(); }

    void Serialize(void* V, INT Length) override
    {
        if (Length <= 0)
            return;
        // With 4 bytes left and 10 asked for, fread gives 4, the other 6 are zeroed and the error
        // is set. After Close there is no File, so the whole block is zeroed.
        const size_t Read = File ? fread(V, 1, Length, File) : 0;
        if (Read < static_cast<size_t>(Length))
        {
            std::fill(static_cast<BYTE*>(V) + Read, static_cast<BYTE*>(V) + Length, 0);
            ArIsError = true;
        }
    }
    INT Tell() override { return File ? static_cast<INT>(ftell(File)) : INDEX_NONE; }
    INT TotalSize() override { return Size; }
    void Seek(INT Pos) override
    {
        // Pos may equal Size, which is the end of the file. A refused Seek sets the error, and no
        // later successful call clears it.
        if (!File || Pos < 0 || Pos > Size || fseek(File, Pos, SEEK_SET) != 0)
            ArIsError = true;
    }
    bool Close() override
    {
        // Clearing File makes a second Close harmless, which the destructor relies on: it closes
        // again after an explicit Close, and closes an archive deleted without one.
        if (File)
            fclose(File);
        File = nullptr;
        return !ArIsError;
    }

private:
    FILE* File;
    INT Size;
};

// Writes a file; a failed write or close marks the archive as failed, so that
// Close reports it.
class FArchiveFileWriter : public FArchive
{
public:
    FArchiveFileWriter(FILE* InFile) : File(InFile) { ArIsSaving = true; }
    ~FArchiveFileWriter() override { Close(); }

    void Serialize(void* V, INT Length) override
    {
        if (Length <= 0)
            return;
        // fwrite fills a buffer, so a full disk may show up only in Flush or Close.
        if (!File || fwrite(V, 1, Length, File) != static_cast<size_t>(Length))
            ArIsError = true;
    }
    INT Tell() override { return File ? static_cast<INT>(ftell(File)) : INDEX_NONE; }
    INT TotalSize() override
    {
        if (!File)
            return INDEX_NONE;
        // fstat sees only what has reached the file, so the buffered bytes must be flushed first
        // or the size would come out too small.
        fflush(File);
        return FileLength(File);
    }
    void Seek(INT Pos) override
    {
        // Unlike the reader, there is no upper limit: writing after a seek past the end extends
        // the file. On a file opened with FILEWRITE_Append, writes go to the end whatever the
        // position.
        if (!File || Pos < 0 || fseek(File, Pos, SEEK_SET) != 0)
            ArIsError = true;
    }
    void Flush() override
    {
        if (File && fflush(File) != 0)
            ArIsError = true;
    }
    bool Close() override
    {
        // fclose writes out the last buffered bytes and may be the first call to fail. Callers who
        // need to know must call Close themselves, since the destructor drops the result.
        if (File && fclose(File) != 0)
            ArIsError = true;
        File = nullptr;
        return !ArIsError;
    }

private:
    FILE* File;
};

// Case-insensitive wildcard match of a file name: '*' any run, '?' any one
// character.
bool WildcardMatch(const char* Pattern, const char* Name)
{
    // Only ASCII letters are folded. Matching goes byte by byte, so other letters must agree
    // exactly and a character of several UTF-8 bytes takes as many '?'.
    auto Fold = [](char C) { return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C; };
    const char* Star = nullptr;
    const char* Resume = nullptr;
    while (*Name)
    {
        if (*Pattern == '*')
        {
            // The run of '*' starts out empty. Only the latest '*' is remembered, as an earlier
            // one never needs to take more once a later one is reached.
            Star = Pattern++;
            Resume = Name;
        }
        else if (*Pattern && (*Pattern == '?' || Fold(*Pattern) == Fold(*Name)))
        {
            Pattern++;
            Name++;
        }
        else if (Star)
        {
            // On a mismatch the last '*' takes one more character and the rest of the pattern is
            // tried again. "*.dat" on "a.b.dat" fails at "a.b.dat", ".b.dat" and "b.dat", then
            // matches with the run "a.b".
            Pattern = Star + 1;
            Name = ++Resume;
        }
        else
            return false;
    }
    // The name has ended, so what is left of the pattern may only be '*', each standing for
    // nothing.
    while (*Pattern == '*')
        Pattern++;
    return !*Pattern;
}

constinit FFileManager GDefaultFileManager;
} // namespace

// Installed at static initialisation, so files work before appInit.
constinit FFileManager* GFileManager = &GDefaultFileManager;

// Gives the built-in manager even when GFileManager has been pointed at another one.
FFileManager* appFileManager()
{
    return &GDefaultFileManager;
}

FArchive* FFileManager::CreateFileReader(const TCHAR* Filename, DWORD ReadFlags)
{
    const std::string Path = MapPath(Filename);
    // The kind is tested first because fopen can open a folder for reading, and only the reads
    // would then fail.
    FILE* File = IsRegularFile(Path) ? fopen(Path.c_str(), "rb") : nullptr;
    if (!File)
    {
        // fopen may not have run, in which case errno says nothing about this path; the reason
        // logged is chosen from the kind of path instead.
        LogUnreadable(Path, IsDirectory(Path) ? EISDIR : ENOENT);
        if (ReadFlags & FILEREAD_NoFail)
            appErrorf(TEXT("Failed to read file: %s"), Filename);
        return nullptr;
    }
    // The caller owns the archive and must delete it, which also closes the file.
    return new FArchiveFileReader(File);
}

FArchive* FFileManager::CreateFileWriter(const TCHAR* Filename, DWORD WriteFlags)
{
    const std::string Path = MapPath(Filename);
    FILE* File = nullptr;
    // A folder is always refused, and an existing file only with FILEWRITE_NoReplaceExisting. File
    // then stays null and takes the failure path below.
    if (!((WriteFlags & FILEWRITE_NoReplaceExisting) && IsRegularFile(Path)) && !IsDirectory(Path))
    {
        // The write permission must be there before fopen. The result is ignored because the file
        // may not exist yet; fopen decides.
        if (WriteFlags & FILEWRITE_EvenIfReadOnly)
            chmod(Path.c_str(), 0644);
        // "wb" empties an existing file at once, so its old contents are gone even if nothing is
        // written afterwards.
        File = fopen(Path.c_str(), (WriteFlags & FILEWRITE_Append) ? "ab" : "wb");
    }
    if (!File)
    {
        if (WriteFlags & FILEWRITE_NoFail)
            appErrorf(TEXT("Failed to create file: %s"), Filename);
        return nullptr;
    }
    // setvbuf must come before the first read or write on the stream.
    if (WriteFlags & FILEWRITE_Unbuffered)
        setvbuf(File, nullptr, _IONBF, 0);
    return new FArchiveFileWriter(File);
}

INT FFileManager::FileSize(const TCHAR* Filename)
{
    struct stat St;
    const std::string Path = MapPath(Filename);
    if (!StatPath(Path, St) || !S_ISREG(St.st_mode))
        return -1;
    return static_cast<INT>(std::min<off_t>(St.st_size, MAXINT));
}

UBOOL FFileManager::Delete(const TCHAR* Filename, UBOOL RequireExists, UBOOL EvenReadOnly)
{
    struct stat St;
    const std::string Path = MapPath(Filename);
    // A file that is already gone counts as deleted unless RequireExists is set.
    if (!StatPath(Path, St))
        return !RequireExists;
    if (!S_ISREG(St.st_mode))
        return 0;
    // A read-only file stays unless the caller insists, as on the original.
    if (!EvenReadOnly && !(St.st_mode & S_IWUSR))
        return 0;
    return unlink(Path.c_str()) == 0;
}

UBOOL FFileManager::Copy(const TCHAR* Dest, const TCHAR* Src)
{
    const std::string From = MapPath(Src);
    if (!IsRegularFile(From))
        return 0;
    std::error_code Error;
    // With an error_code, copy_file returns false on failure instead of throwing.
    return fs::copy_file(From, MapPath(Dest), fs::copy_options::overwrite_existing, Error);
}

UBOOL FFileManager::Move(const TCHAR* Dest, const TCHAR* Src)
{
    const std::string From = MapPath(Src);
    const std::string To = MapPath(Dest);
    if (!IsRegularFile(From))
        return 0;
    // rename replaces an existing target file, as Copy does.
    if (rename(From.c_str(), To.c_str()) == 0)
        return 1;
    // Across file systems: copy, then remove the source.
    return errno == EXDEV && Copy(Dest, Src) && unlink(From.c_str()) == 0;
}

UBOOL FFileManager::MakeDirectory(const TCHAR* Path, UBOOL Tree)
{
    const std::string Local = MapPath(Path);
    if (Local.empty())
        return 0;
    std::error_code Error;
    // Without Tree the parent folder must exist already. Errors of either call are ignored, since
    // the test at the end decides the result.
    if (Tree)
        fs::create_directories(Local, Error);
    else
        mkdir(Local.c_str(), 0755);
    // A folder that already exists counts as made.
    return IsDirectory(Local);
}

UBOOL FFileManager::DeleteDirectory(const TCHAR* Path, UBOOL RequireExists, UBOOL Tree)
{
    const std::string Local = MapPath(Path);
    struct stat St;
    if (!StatPath(Local, St))
        return !RequireExists;
    if (!S_ISDIR(St.st_mode))
        return 0;
    // rmdir removes only an empty folder; Tree is needed to remove one with its contents.
    if (!Tree)
        return rmdir(Local.c_str()) == 0;
    std::error_code Error;
    // A failure part way returns 0 with some of the contents already deleted.
    fs::remove_all(Local, Error);
    return !Error;
}

TArray<FString> FFileManager::FindFiles(const TCHAR* Wildcard, UBOOL Files, UBOOL Directories)
{
    std::u16string Path = Wildcard ? Wildcard : TEXT("");
    // Both kinds of slash must become one before the last separator is searched for.
    std::replace(Path.begin(), Path.end(), TEXT('\\'), TEXT('/'));
    const size_t Slash = Path.rfind(TEXT('/'));
    // Only the folder is mapped; the pattern is kept apart for WildcardMatch. "..\Data\*.dat"
    // gives the folder part "../Data/" and the pattern "*.dat"; without a slash the current folder
    // is searched.
    const std::string Folder =
        Slash == std::u16string::npos ? "." : appMapPath(Path.substr(0, Slash + 1).c_str());
    const std::string Given =
        appToUtf8(Slash == std::u16string::npos ? Path.c_str() : Path.c_str() + Slash + 1);
    // "*.*" is every name on the original, with or without a dot.
    const char* Pattern = Given.empty() || Given == "*.*" ? "*" : Given.c_str();

    std::vector<std::string> Names;
    std::error_code Error;
    // The error_code forms do not throw, so a folder that is missing or cannot be opened gives an
    // empty list.
    for (fs::directory_iterator It(Folder.empty() ? "." : Folder, Error), End; !Error && It != End;
         It.increment(Error))
    {
        const std::string Name = It->path().filename().string();
        // A separate error code keeps one unreadable entry from ending the loop. Such an entry is
        // taken for a file.
        std::error_code Unreadable;
        const bool IsDir = It->is_directory(Unreadable);
        if ((IsDir ? Directories : Files) && WildcardMatch(Pattern, Name.c_str()))
            Names.push_back(Name);
    }
    // Directory order is unspecified; sorting gives the same order on each run. It goes by bytes,
    // so "B.dat" comes before "a.dat".
    std::sort(Names.begin(), Names.end());

    TArray<FString> Result;
    for (const std::string& Name : Names)
        Result.AddItem(FString(appFromUtf8(Name.c_str())));
    return Result;
}

UBOOL FFileManager::SetDefaultDirectory(const TCHAR* Filename)
{
    // The current folder belongs to the whole process, so relative paths used anywhere afterwards
    // start from the new one.
    return chdir(MapPath(Filename).c_str()) == 0;
}

FString FFileManager::GetDefaultDirectory()
{
    std::error_code Error;
    const fs::path Current = fs::current_path(Error);
    return Error ? FString() : FString(appFromUtf8(Current.string().c_str()));
}

INT FFileManager::Compress(BYTE* Dest, DWORD& DestLen, const BYTE* Src, DWORD SrcLen)
{
    // zlib's length type may be wider than a DWORD, so the length goes through a local and not a
    // cast pointer. DestLen is the room in Dest on entry and the bytes written on success.
    uLongf Len = DestLen;
    const int Result = compress(Dest, &Len, Src, SrcLen);
    DestLen = static_cast<DWORD>(Len);
    return Result;
}

INT FFileManager::Uncompress(BYTE* Dest, DWORD& DestLen, const BYTE* Src, DWORD SrcLen)
{
    uLongf Len = DestLen;
    // The caller must know the unpacked size beforehand, because zlib fails with Z_BUF_ERROR when
    // Dest is too small.
    const int Result = uncompress(Dest, &Len, Src, SrcLen);
    DestLen = static_cast<DWORD>(Len);
    return Result;
}

namespace
{
// The C run time's modes without 't': text and binary are one here.
std::string BinaryMode(const ANSICHAR* Mode)
{
    std::string Result;
    // "r+t" becomes "r+" and "rt" becomes "r"; a 'b' is kept.
    for (; Mode && *Mode; Mode++)
        if (*Mode != 't')
            Result += *Mode;
    return Result;
}

FILE* OpenMapped(const std::string& Path, const ANSICHAR* Mode)
{
    const std::string How = BinaryMode(Mode);
    FILE* File = fopen(Path.c_str(), How.c_str());
    // A failed open is logged only for modes that contain 'r', including "r+"; a failed "wb" is
    // left to the caller.
    if (!File && How.find('r') != std::string::npos)
        LogUnreadable(Path, errno);
    return File;
}
} // namespace

FILE* appFopen(const ANSICHAR* Path, const ANSICHAR* Mode)
{
    return OpenMapped(appMapPath(Path), Mode);
}

FILE* appFopen(const TCHAR* Path, const ANSICHAR* Mode)
{
    return OpenMapped(appMapPath(Path), Mode);
}

UBOOL appLoadFileToArray(TArray<BYTE>& Result, const TCHAR* Filename)
{
    // Goes through GFileManager, so a manager installed in place of the default one serves the
    // whole-file helpers too.
    FArchive* Reader = GFileManager->CreateFileReader(Filename);
    if (!Reader)
        return 0;
    // Emptied only after the file has opened, so Result keeps its old contents when the file
    // cannot be opened.
    Result.Empty();
    // Add makes room for the whole file, which Serialize then fills directly. After a short read
    // the function returns 0, with zeros in Result for the missing bytes.
    Result.Add(Reader->TotalSize());
    Reader->Serialize(Result.GetData(), Result.Num());
    const bool Ok = Reader->Close();
    delete Reader;
    return Ok;
}

UBOOL appLoadFileToString(FString& Result, const TCHAR* Filename)
{
    TArray<BYTE> Bytes;
    if (!appLoadFileToArray(Bytes, Filename))
        return 0;
    std::u16string Text;
    if (Bytes.Num() >= 2 && Bytes(0) == 0xFF && Bytes(1) == 0xFE)
    {
        // UTF-16LE after its byte-order mark; an odd last byte is dropped.
        for (INT i = 2; i + 1 < Bytes.Num(); i += 2)
        {
            // The low byte comes first: the bytes 0x2D 0x4E give 0x4E2D.
            const TCHAR Unit = static_cast<TCHAR>(Bytes(i) | (Bytes(i + 1) << 8));
            if (!Unit)
                break;
            Text += Unit;
        }
    }
    else
    {
        // The conversion gets no length, so the bytes need a closing zero. It also gives an empty
        // file one byte to point at.
        Bytes.AddItem(0);
        const ANSICHAR* Src = reinterpret_cast<const ANSICHAR*>(Bytes.GetData());
        // The text is first sized for the conversion, then cut to the count that winToUNICODE
        // returns.
        Text.resize(winGetSizeUNICODE(Src));
        Text.resize(winToUNICODE(Text.data(), Src, static_cast<INT>(Text.size())));
    }
    Result = FString(std::move(Text));
    return 1;
}

UBOOL appSaveArrayToFile(const TArray<BYTE>& Array, const TCHAR* Filename)
{
    FArchive* Writer = GFileManager->CreateFileWriter(Filename);
    if (!Writer)
        return 0;
    // Serialize takes a non-const pointer because readers fill it; FArchiveFileWriter only reads
    // from it.
    Writer->Serialize(const_cast<BYTE*>(Array.GetData()), Array.Num());
    // Close also reports a write that failed earlier, so this one result covers the whole save.
    const bool Ok = Writer->Close();
    delete Writer;
    return Ok;
}

UBOOL appSaveStringToFile(const FString& String, const TCHAR* Filename)
{
    // The text is saved in the 8-bit code page without a byte-order mark, so appLoadFileToString
    // normally reads it back through winToUNICODE.
    std::string Bytes(winGetSizeANSI(*String), '\0');
    Bytes.resize(winToANSI(Bytes.data(), *String, static_cast<INT>(Bytes.size())));
    TArray<BYTE> Array;
    Array.Add(static_cast<INT>(Bytes.size()));
    std::copy(Bytes.begin(), Bytes.end(), Array.GetData());
    return appSaveArrayToFile(Array, Filename);
}
