// The configuration cache with the Windows profile rules. Each file is kept
// as its raw lines (Big5 bytes and their line ends, exactly as read) plus a
// parsed view of its sections and keys; a set changes or inserts one line, so
// a flush writes every other line back byte for byte and in its order:
// comments, blank lines, malformed lines and duplicate keys included.
#include "Config.h"
#include "CodePage.h"
#include "CoreApp.h"
#include "FileManager.h"
#include "OutputDevice.h"

#include <string>
#include <vector>

FConfigCacheIni* GConfig = nullptr;

namespace
{
FString FromBig5(const std::string& Bytes)
{
    std::u16string Text(winGetSizeUNICODE(Bytes.c_str()), TEXT('\0'));
    Text.resize(winToUNICODE(Text.data(), Bytes.c_str(), static_cast<INT>(Text.size())));
    return FString(std::move(Text));
}

std::string ToBig5(const FString& Text)
{
    std::string Bytes(winGetSizeANSI(*Text), '\0');
    Bytes.resize(winToANSI(Bytes.data(), *Text, static_cast<INT>(Bytes.size())));
    return Bytes;
}

bool SameText(const FString& A, const TCHAR* B)
{
    return appStricmp(*A, B) == 0;
}

// A value as the profile rules read it: the blanks around it trimmed, and one
// pair of matching quotes around it removed.
FString ProfileValue(const FString& Text)
{
    FString Value = Text.Trim();
    const INT Len = Value.Len();
    if (Len >= 2 && (Value[0] == TEXT('"') || Value[0] == TEXT('\'')) && Value[Len - 1] == Value[0])
        return Value.Mid(1, Len - 2);
    return Value;
}

// What one line of an ini file is.
struct FParsedLine
{
    enum EKind
    {
        Other, // blank, comment, or a line the rules cannot read
        Section,
        Entry
    } Kind = Other;
    FString Name; // the section's name or the key
    FString Value;
};

FParsedLine ParseLine(const std::string& Raw)
{
    FParsedLine Parsed;
    const FString Line = FromBig5(Raw).Trim();
    if (Line.IsEmpty() || Line[0] == TEXT(';'))
        return Parsed;
    if (Line[0] == TEXT('['))
    {
        const INT Close = Line.InStr(TEXT("]"));
        if (Close != INDEX_NONE)
        {
            Parsed.Kind = FParsedLine::Section;
            Parsed.Name = Line.Mid(1, Close - 1).Trim();
        }
        return Parsed;
    }
    const INT Equals = Line.InStr(TEXT("="));
    if (Equals <= 0)
        return Parsed;
    Parsed.Name = Line.Left(Equals).Trim();
    if (Parsed.Name.IsEmpty())
        return Parsed;
    Parsed.Kind = FParsedLine::Entry;
    Parsed.Value = ProfileValue(Line.Mid(Equals + 1));
    return Parsed;
}

// The file a name stands for: null or "Main" is the main ini, "User" and
// "User.ini" the user ini; a name without an extension gets ".ini".
FString IniFileName(const TCHAR* Filename)
{
    if (!Filename || !*Filename || !appStricmp(Filename, TEXT("Main")))
        return GIni[0] ? GIni : TEXT("main.ini");
    if (!appStricmp(Filename, TEXT("User")) || !appStricmp(Filename, TEXT("User.ini")))
        return GUserIni[0] ? GUserIni : TEXT("User.ini");
    FString Name(Filename);
    const TCHAR* Last = *Name;
    for (const TCHAR* P = *Name; *P; P++)
        if (*P == TEXT('/') || *P == TEXT('\\'))
            Last = P + 1;
    if (!appStrchr(Last, TEXT('.')))
        Name += TEXT(".ini");
    return Name;
}
} // namespace

struct FConfigCacheIni::FIniFile
{
    // A line as read: its bytes without the line end, and the line end ("" for
    // a last line that has none).
    struct FLine
    {
        std::string Raw;
        std::string Eol;
    };
    struct FEntry
    {
        FString Key; // as written in the file
        FString Value;
        size_t Line;
    };
    struct FSection
    {
        FString Name;
        size_t Line;
        std::vector<FEntry> Entries;
    };

    FString Path;
    std::vector<FLine> Lines;
    // In file order; keys before the first section belong to none and are
    // only kept as lines.
    std::vector<FSection> Sections;
    bool Dirty = false;
    bool Detached = false;

    // A missing or unreadable file reads as empty.
    void Load()
    {
        TArray<BYTE> Bytes;
        if (!appLoadFileToArray(Bytes, *Path))
            return;
        const std::string Text(Bytes.GetData(), Bytes.GetData() + Bytes.Num());
        for (size_t Start = 0; Start < Text.size();)
        {
            const size_t End = Text.find('\n', Start);
            if (End == std::string::npos)
            {
                Lines.push_back({Text.substr(Start), ""});
                break;
            }
            const bool Crlf = End > Start && Text[End - 1] == '\r';
            Lines.push_back({Text.substr(Start, End - Start - (Crlf ? 1 : 0)), Crlf ? "\r\n" : "\n"});
            Start = End + 1;
        }
        for (size_t i = 0; i < Lines.size(); i++)
        {
            FParsedLine Parsed = ParseLine(Lines[i].Raw);
            if (Parsed.Kind == FParsedLine::Section)
                Sections.push_back({Parsed.Name, i, {}});
            else if (Parsed.Kind == FParsedLine::Entry && !Sections.empty())
                Sections.back().Entries.push_back({Parsed.Name, Parsed.Value, i});
        }
    }

    bool Save() const
    {
        TArray<BYTE> Bytes;
        for (const FLine& Line : Lines)
            for (const std::string* Part : {&Line.Raw, &Line.Eol})
                for (char C : *Part)
                    Bytes.AddItem(static_cast<BYTE>(C));
        return appSaveArrayToFile(Bytes, *Path);
    }

    // The first section of that name.
    FSection* FindSection(const TCHAR* Name)
    {
        for (FSection& Section : Sections)
            if (SameText(Section.Name, Name))
                return &Section;
        return nullptr;
    }

    // The first key of that name in the first section of that name.
    FEntry* FindEntry(const TCHAR* SectionName, const TCHAR* Key)
    {
        FSection* Section = FindSection(SectionName);
        if (!Section)
            return nullptr;
        for (FEntry& Entry : Section->Entries)
            if (SameText(Entry.Key, Key))
                return &Entry;
        return nullptr;
    }

    // New lines end as the file's lines do; a new file gets the original
    // platform's line end.
    std::string LineEnd() const
    {
        for (const FLine& Line : Lines)
            if (!Line.Eol.empty())
                return Line.Eol;
        return "\r\n";
    }

    void InsertLine(size_t At, const FString& Text)
    {
        const std::string Eol = LineEnd();
        if (At > 0 && Lines[At - 1].Eol.empty())
            Lines[At - 1].Eol = Eol;
        Lines.insert(Lines.begin() + At, FLine{ToBig5(Text), Eol});
        ShiftLines(At, +1);
    }

    void RemoveLine(size_t At)
    {
        Lines.erase(Lines.begin() + At);
        ShiftLines(At + 1, -1);
    }

    // Keeps the parsed view's line numbers in step with an insertion or a
    // removal at From.
    void ShiftLines(size_t From, int By)
    {
        for (FSection& Section : Sections)
        {
            if (Section.Line >= From)
                Section.Line += By;
            for (FEntry& Entry : Section.Entries)
                if (Entry.Line >= From)
                    Entry.Line += By;
        }
    }

    // Changes the first match, or appends the key to the first section of that
    // name, or appends the section to the end of the file.
    void Set(const TCHAR* SectionName, const TCHAR* Key, const TCHAR* Value)
    {
        const FString Text(Value);
        if (FEntry* Entry = FindEntry(SectionName, Key))
        {
            if (Entry->Value.GetCharArray() == Text.GetCharArray())
                return;
            Lines[Entry->Line].Raw = ToBig5(Entry->Key + TEXT("=") + Text);
            Entry->Value = ProfileValue(Text);
            Dirty = true;
            return;
        }
        FSection* Section = FindSection(SectionName);
        if (!Section)
        {
            InsertLine(Lines.size(), FString(TEXT("[")) + SectionName + TEXT("]"));
            Sections.push_back({SectionName, Lines.size() - 1, {}});
            Section = &Sections.back();
        }
        const size_t At = (Section->Entries.empty() ? Section->Line : Section->Entries.back().Line) + 1;
        InsertLine(At, FString(Key) + TEXT("=") + Text);
        Section->Entries.push_back({Key, ProfileValue(Text), At});
        Dirty = true;
    }

    void Empty(const TCHAR* SectionName)
    {
        FSection* Section = FindSection(SectionName);
        if (!Section || Section->Entries.empty())
            return;
        std::vector<FEntry> Removed;
        Removed.swap(Section->Entries);
        for (auto It = Removed.rbegin(); It != Removed.rend(); ++It)
            RemoveLine(It->Line);
        Dirty = true;
    }
};

FConfigCacheIni::FConfigCacheIni() = default;

FConfigCacheIni::~FConfigCacheIni()
{
    for (auto& Pair : Files)
        delete Pair.Value;
}

FConfigCacheIni::FIniFile* FConfigCacheIni::Find(const TCHAR* Filename, bool CreateIfMissing)
{
    const FString Name = IniFileName(Filename);
    if (FIniFile** Known = Names.Find(Name))
        return *Known;
    const FString Path = ResolveName(Filename);
    FIniFile* File = Files.FindRef(Path);
    if (!File)
    {
        if (!CreateIfMissing)
            return nullptr;
        File = new FIniFile;
        File->Path = Path;
        File->Load();
        Files.Set(Path, File);
    }
    Names.Set(Name, File);
    return File;
}

void FConfigCacheIni::Forget(FIniFile* File)
{
    for (TMap<FString, FIniFile*>::TIterator It(Names); It; ++It)
        if (It.Value() == File)
            It.RemoveCurrent();
    Files.Remove(File->Path);
    delete File;
}

FString FConfigCacheIni::ResolveName(const TCHAR* Filename)
{
    return FString(appFromUtf8(appMapPath(*IniFileName(Filename)).c_str()));
}

UBOOL FConfigCacheIni::GetString(const TCHAR* Section, const TCHAR* Key, FString& Value,
                                 const TCHAR* Filename)
{
    if (!Section || !Key)
        return 0;
    const FIniFile::FEntry* Entry = Find(Filename, true)->FindEntry(Section, Key);
    if (!Entry)
        return 0;
    Value = Entry->Value;
    return 1;
}

UBOOL FConfigCacheIni::GetString(const TCHAR* Section, const TCHAR* Key, TCHAR* Value, INT Size,
                                 const TCHAR* Filename)
{
    FString Text;
    if (!Value || !GetString(Section, Key, Text, Filename))
        return 0;
    appStrncpy(Value, *Text, Size);
    return 1;
}

UBOOL FConfigCacheIni::GetBool(const TCHAR* Section, const TCHAR* Key, UBOOL& Value, const TCHAR* Filename)
{
    FString Text;
    if (!GetString(Section, Key, Text, Filename))
        return 0;
    Value = Text == TEXT("true") || Text == TEXT("1") || Text == TEXT("yes") || Text == TEXT("on");
    return 1;
}

UBOOL FConfigCacheIni::GetInt(const TCHAR* Section, const TCHAR* Key, INT& Value, const TCHAR* Filename)
{
    FString Text;
    if (!GetString(Section, Key, Text, Filename))
        return 0;
    Value = appAtoi(*Text);
    return 1;
}

UBOOL FConfigCacheIni::GetFloat(const TCHAR* Section, const TCHAR* Key, FLOAT& Value, const TCHAR* Filename)
{
    FString Text;
    if (!GetString(Section, Key, Text, Filename))
        return 0;
    Value = appAtof(*Text);
    return 1;
}

UBOOL FConfigCacheIni::GetSection(const TCHAR* Section, TArray<FString>& Lines, const TCHAR* Filename)
{
    Lines.Empty();
    FIniFile::FSection* Found = Section ? Find(Filename, true)->FindSection(Section) : nullptr;
    if (!Found)
        return 0;
    for (const FIniFile::FEntry& Entry : Found->Entries)
        Lines.AddItem(Entry.Key + TEXT("=") + Entry.Value);
    return 1;
}

void FConfigCacheIni::GetSectionNames(TArray<FString>& Out, const TCHAR* Filename)
{
    Out.Empty();
    for (const FIniFile::FSection& Section : Find(Filename, true)->Sections)
        Out.AddItem(Section.Name);
}

void FConfigCacheIni::SetString(const TCHAR* Section, const TCHAR* Key, const TCHAR* Value,
                                const TCHAR* Filename)
{
    if (Section && Key)
        Find(Filename, true)->Set(Section, Key, Value ? Value : TEXT(""));
}

void FConfigCacheIni::SetBool(const TCHAR* Section, const TCHAR* Key, UBOOL Value, const TCHAR* Filename)
{
    SetString(Section, Key, Value ? TEXT("True") : TEXT("False"), Filename);
}

void FConfigCacheIni::SetInt(const TCHAR* Section, const TCHAR* Key, INT Value, const TCHAR* Filename)
{
    SetString(Section, Key, *FString::Printf(TEXT("%i"), Value), Filename);
}

void FConfigCacheIni::SetFloat(const TCHAR* Section, const TCHAR* Key, FLOAT Value, const TCHAR* Filename)
{
    SetString(Section, Key, *FString::Printf(TEXT("%f"), Value), Filename);
}

void FConfigCacheIni::EmptySection(const TCHAR* Section, const TCHAR* Filename)
{
    if (Section)
        Find(Filename, true)->Empty(Section);
}

void FConfigCacheIni::Flush(UBOOL Read, const TCHAR* Filename)
{
    auto Write = [](FIniFile* File)
    {
        if (!File->Dirty || File->Detached)
            return;
        if (File->Save())
            File->Dirty = false;
        else if (GLog)
            GLog->Logf(NAME_Warning, TEXT("Cannot write the configuration file %s"), *File->Path);
    };
    if (Filename)
    {
        if (FIniFile* File = Find(Filename, false))
        {
            Write(File);
            if (Read)
                Forget(File);
        }
        return;
    }
    for (auto& Pair : Files)
        Write(Pair.Value);
    if (Read)
    {
        for (auto& Pair : Files)
            delete Pair.Value;
        Files.Empty();
        Names.Empty();
    }
}

void FConfigCacheIni::Detach(const TCHAR* Filename)
{
    Find(Filename, true)->Detached = true;
}

void FConfigCacheIni::UnloadFile(const TCHAR* Filename)
{
    if (FIniFile* File = Find(Filename, false))
        Forget(File);
}
