// The version gate and the opening map of the URL defaults.
#include "game/startup/ClientVersionGate.h"

#include "Url.h"

// Picks the opening map for the engine's URL defaults and checks the installed version against the
// accepted ones. FURL::GameStaticInit hands both defaults to InitOpeningMap, which first settles
// the stored opening number and then runs LimitVersionCheckFail, whose refusal overrides that
// number with 0. The check refills these four strings from two ini files on each call, so they
// hold the values of the latest check.
FString Local_Version;
FString Local_DisplayPackedVersion;
FString Official_DisplayLimitVersion;
FString Official_WebSite;

const TCHAR* const OpeningMapNames[OPENING_COUNT] = {TEXT("ZkMatinee"), TEXT("Qiv_Open"), TEXT("Morsa_Open"),
                                                     TEXT("Tiwen_Open")};

namespace
{
const TCHAR* const VersionFile = TEXT("..//DATA//VersionInfo.ini");
const TCHAR* const OfficialFile = TEXT("..//DATA//OfficialSetting.ini");
constexpr INT MaxAcceptVersions = 20;

// A missing key gives an empty string, which the version test in LimitVersionCheckFail relies on.
// GConfig must not be null here.
FString ReadKey(const TCHAR* Section, const TCHAR* Key, const TCHAR* File)
{
    FString Value;
    GConfig->GetString(Section, Key, Value, File);
    return Value;
}

// The value of Key, or of Fallback when Key is missing.
FString ReadKeyOr(const TCHAR* Section, const TCHAR* Key, const TCHAR* Fallback, const TCHAR* File)
{
    FString Value;
    if (!GConfig->GetString(Section, Key, Value, File))
        GConfig->GetString(Section, Fallback, Value, File);
    return Value;
}

// Walks AcceptVersion0 to AcceptVersion19 and stops at the first missing or empty key, so the list
// must have no gaps: with 0 and 2 filled but 1 missing, key 2 is never read.
bool IsLocalVersionAccepted()
{
    for (INT i = 0; i < MaxAcceptVersions; i++)
    {
        FString Accepted;
        TCHAR Key[32];
        appSnprintf(Key, ARRAY_COUNT(Key), TEXT("AcceptVersion%i"), i);
        if (!GConfig->GetString(TEXT("OfficialSetting"), Key, Accepted, OfficialFile) || Accepted.IsEmpty())
            return false;
        if (Accepted == TEXT("All") || Accepted == Local_Version)
            return true;
    }
    return false;
}
} // namespace

bool LimitVersionCheckFail()
{
    Local_Version.Empty();
    Local_DisplayPackedVersion.Empty();
    Official_DisplayLimitVersion.Empty();
    Official_WebSite.Empty();
    if (!GConfig)
        return true;

    Local_Version = ReadKey(TEXT("VersionInfo"), TEXT("Version"), VersionFile);
    Local_DisplayPackedVersion =
        ReadKeyOr(TEXT("VersionInfo"), TEXT("DisplayPackedVersion"), TEXT("Version"), VersionFile);
    Official_DisplayLimitVersion =
        ReadKeyOr(TEXT("OfficialSetting"), TEXT("DisplayLimitVersion"), TEXT("Version"), OfficialFile);
    Official_WebSite = ReadKey(TEXT("OfficialSetting"), TEXT("OfficialWebSite"), OfficialFile);
    // Tested before the list, so a client without a version is refused even where the list says
    // "All".
    if (Local_Version.IsEmpty())
        return true;
    return !IsLocalVersionAccepted();
}

void InitOpeningMap(FString& DefaultLocalMap, FString& DefaultMapExt)
{
    guard(InitOpeningMap);
    INT Opening = OPENING_COUNT - 1;
    if (GConfig)
    {
        INT MovieVersion = 0;
        if (!GConfig->GetInt(TEXT("URL"), TEXT("LastestMovieVer"), MovieVersion, TEXT("Main")) ||
            MovieVersion != OPENING_MOVIE_VERSION)
        {
            // A new opening set starts with its newest opening.
            GConfig->SetInt(TEXT("URL"), TEXT("LastestMovieVer"), OPENING_MOVIE_VERSION, TEXT("Main"));
            GConfig->SetInt(TEXT("URL"), TEXT("Opening"), Opening, TEXT("Main"));
            GConfig->Flush(0, TEXT("Main"));
        }
        else if (!GConfig->GetInt(TEXT("URL"), TEXT("Opening"), Opening, TEXT("Main")) || Opening < 0 ||
                 Opening >= OPENING_COUNT)
        {
            // A stored 7, for example, lies outside 0 to 3 and becomes 3, the last map, which
            // keeps the array index below in range.
            Opening = OPENING_COUNT - 1;
            GConfig->SetInt(TEXT("URL"), TEXT("Opening"), Opening, TEXT("Main"));
            GConfig->Flush(0, TEXT("Main"));
        }
    }
    if (LimitVersionCheckFail())
    {
        // Also reached without a config, since the check then refuses. With one, the 0 is stored
        // and the next start reads it as a valid choice.
        Opening = 0;
        if (GConfig)
        {
            GConfig->SetInt(TEXT("URL"), TEXT("Opening"), Opening, TEXT("Main"));
            GConfig->Flush(0, TEXT("Main"));
        }
    }
    DefaultLocalMap = FString(OpeningMapNames[Opening]) + TEXT(".lvl");
    DefaultMapExt = TEXT("lvl");
    unguard;
}

// The engine's URL defaults take the opening map.
void FURL::GameStaticInit(FString& LocalMap, FString& MapExt)
{
    InitOpeningMap(LocalMap, MapExt);
}
