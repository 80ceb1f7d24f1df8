// The title tables of the game manager: "Pim_Title.dat" (the titles by ID)
// and "Pim_TitleEffect.dat" (the attribute steps of the title value).
#include "game/manager/FZkGameMgr.h"

#include <cstring>

namespace
{
#pragma pack(push, 1)
// A record of "Pim_Title.dat" as it is stored; the texts are Big5.
struct FTitleFileRecord
{
    WORD TitleID;
    BYTE Reputation;
    char Name[17];
    BYTE Red, Green, Blue;
    BYTE Value;
    char Desc[123];
    char Text1[11];
    char IconPackage[15];
    char IconName[15];
    BYTE IconFlag; // 4: the icon is raised
};
static_assert(sizeof(FTitleFileRecord) == 189);

// A record of "Pim_TitleEffect.dat".
struct FTitleEffectFileRecord
{
    WORD Threshold;
    BYTE Kind1;
    WORD Value1;
    BYTE Kind2;
    WORD Value2;
};
static_assert(sizeof(FTitleEffectFileRecord) == 8);
#pragma pack(pop)

const char TitleFolder[] = "..\\Data\\";

// Converts a Big5 field of the file (not necessarily terminated) into a wide
// text cut to DestChars - 1 characters.
template <size_t N> void FieldToText(TCHAR* Dest, INT DestChars, const char (&Field)[N])
{
    char Terminated[N + 1];
    memcpy(Terminated, Field, N);
    Terminated[N] = 0;
    winToUNICODE(Dest, Terminated, DestChars);
}

// Opens a title file; a missing one is logged and shown, as every table.
FILE* OpenTitleFile(const char* FileName)
{
    const std::string Path = std::string(TitleFolder) + FileName;
    FILE* File = appFopen(Path.c_str(), "rb");
    if (!File)
    {
        const FString Name = appBig5ToString(Path.c_str());
        GNull->Logf(TEXT("Cannot open %s."), *Name);
        appDebugMessagef(TEXT("Cannot find %s."), *Name);
    }
    return File;
}

// The count after the leading 16-bit value of both files; false for a file
// too short to hold them.
bool ReadCount(FILE* File, WORD& Count)
{
    WORD Head[2];
    if (fread(Head, sizeof(Head), 1, File) != 1)
        return false;
    Count = Head[1];
    return true;
}

VORN_Title* MakeTitle(const FTitleFileRecord& R)
{
    VORN_Title* Title = new VORN_Title();
    Title->Reputation = R.Reputation;
    FieldToText(Title->Name, ARRAY_COUNT(Title->Name), R.Name);
    Title->Color = FColor(R.Red, R.Green, R.Blue, 255);
    Title->Value = R.Value;
    FieldToText(Title->Desc, ARRAY_COUNT(Title->Desc), R.Desc);
    FieldToText(Title->Text1, ARRAY_COUNT(Title->Text1), R.Text1);
    FieldToText(Title->IconPackage, ARRAY_COUNT(Title->IconPackage), R.IconPackage);
    FieldToText(Title->IconName, ARRAY_COUNT(Title->IconName), R.IconName);
    Title->IconOffset = R.IconFlag == 4 ? VORN_Title::ICON_RAISED : 0;
    return Title;
}
} // namespace

void FZkGameMgr::LoadTitle()
{
    guard(FZkGameMgr::LoadTitle);
    // Only the constructor loads, on an empty map: the records are not freed.
    Titles = TMap<WORD, VORN_Title*>(8);

    FILE* File = OpenTitleFile("Pim_Title.dat");
    if (!File)
        return;
    WORD Count = 0;
    FTitleFileRecord Record;
    // A file shorter than its count ends the list at its last whole record.
    if (ReadCount(File, Count))
        for (INT i = 0; i < Count && fread(&Record, sizeof(Record), 1, File) == 1; i++)
        {
            if (VORN_Title** Earlier = Titles.Find(Record.TitleID))
                delete *Earlier;
            Titles.Set(Record.TitleID, MakeTitle(Record));
        }
    fclose(File);

    File = OpenTitleFile("Pim_TitleEffect.dat");
    if (!File)
        return;
    FTitleEffectFileRecord Effect;
    if (ReadCount(File, Count))
        for (INT i = 0; i < Count && fread(&Effect, sizeof(Effect), 1, File) == 1; i++)
            TitleEffects.AddItem(
                VORN_TitleEffect{Effect.Threshold, Effect.Kind1, Effect.Value1, Effect.Kind2, Effect.Value2});
    fclose(File);
    unguard;
}

const TCHAR* FZkGameMgr::GetTitle(WORD TitleID) const
{
    const VORN_Title* Title = GetTitleEx(TitleID);
    return Title ? Title->Name : nullptr;
}

VORN_Title* FZkGameMgr::GetTitleEx(WORD TitleID) const
{
    return Titles.FindRef(TitleID);
}
