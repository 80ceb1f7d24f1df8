// An ini file through the configuration cache, as the game reads and writes
// its settings: every section and key the file seems to name read with each
// typed getter, one value changed, the file written back and read again.
#include "DecoderFamily.h"
#include "FuzzInstall.h"

#include "Core.h"

#include <set>
#include <string>

namespace IniDecoderLocal
{
const TCHAR IniName[] = TEXT("Fuzz.ini");

// The names the input seems to give ("[Name]" and "Name="), to ask for; the
// cache itself decides what they are.
void NamesIn(const std::string& Text, std::set<FString>& Sections, std::set<FString>& Keys)
{
    size_t LineStart = 0;
    while (LineStart < Text.size() && Sections.size() + Keys.size() < 64)
    {
        size_t LineEnd = Text.find('\n', LineStart);
        if (LineEnd == std::string::npos)
            LineEnd = Text.size();
        const std::string Line = Text.substr(LineStart, LineEnd - LineStart);
        const size_t Close = Line.find(']');
        const size_t Equals = Line.find('=');
        if (!Line.empty() && Line[0] == '[' && Close != std::string::npos)
            Sections.insert(appBig5ToString(Line.substr(1, Close - 1).c_str()));
        else if (Equals != std::string::npos)
            Keys.insert(appBig5ToString(Line.substr(0, Equals).c_str()));
        LineStart = LineEnd + 1;
    }
}

void ReadAll(const std::set<FString>& Sections, const std::set<FString>& Keys)
{
    for (const FString& Section : Sections)
    {
        TArray<FString> Lines;
        GConfig->GetSection(*Section, Lines, IniName);
        for (const FString& Key : Keys)
        {
            FString Text;
            TCHAR Buffer[64];
            INT Int = 0;
            FLOAT Float = 0;
            UBOOL Bool = 0;
            GConfig->GetString(*Section, *Key, Text, IniName);
            GConfig->GetString(*Section, *Key, Buffer, ARRAY_COUNT(Buffer), IniName);
            GConfig->GetInt(*Section, *Key, Int, IniName);
            GConfig->GetFloat(*Section, *Key, Float, IniName);
            GConfig->GetBool(*Section, *Key, Bool, IniName);
        }
    }
}

void DecodeIni(const uint8_t* Data, size_t Size)
{
    GConfig->UnloadFile(IniName);
    ZkFuzz::WriteInstallFile("System/Fuzz.ini", Data, Size);
    std::set<FString> Sections, Keys;
    NamesIn(std::string(reinterpret_cast<const char*>(Data), Size), Sections, Keys);
    Sections.insert(TEXT("Fuzz"));
    Keys.insert(TEXT("Value"));
    ReadAll(Sections, Keys);
    GConfig->SetString(**Sections.begin(), **Keys.begin(), TEXT("1"), IniName);
    GConfig->SetInt(TEXT("Fuzz"), TEXT("Value"), 2, IniName);
    GConfig->Flush(1, IniName);
    ReadAll(Sections, Keys);
    GConfig->UnloadFile(IniName);
}

ZK_FUZZ_DECODER(files, "ini", DecodeIni)
} // namespace IniDecoderLocal
