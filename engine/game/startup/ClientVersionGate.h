// The client version gate: the installed data version must be one that the
// operator accepts ("..//DATA//VersionInfo.ini" against
// "..//DATA//OfficialSetting.ini"); and the opening map that the engine's
// URL defaults take, which falls back to the plain opening when the gate
// refuses.
#pragma once

#include "Core.h"

// Filled by every LimitVersionCheckFail call.
extern ENGINE_API FString Local_Version;
extern ENGINE_API FString Local_DisplayPackedVersion;
extern ENGINE_API FString Official_DisplayLimitVersion;
extern ENGINE_API FString Official_WebSite;

// True when the client must be refused.
ENGINE_API bool LimitVersionCheckFail();

// The opening maps by [URL] "Opening" of the main ini (the same names as the
// login maps).
enum
{
    OPENING_COUNT = 4,
    OPENING_MOVIE_VERSION = 3, // [URL] "LastestMovieVer" of the current opening set
};
extern ENGINE_API const TCHAR* const OpeningMapNames[OPENING_COUNT];

// The game's part of the engine's URL defaults (FURL::StaticInit), run after
// the engine has read them: settles [URL] "LastestMovieVer" and "Opening" of
// the main ini and sets the default local map to the chosen opening map with
// the map extension "lvl".
ENGINE_API void InitOpeningMap(FString& DefaultLocalMap, FString& DefaultMapExt);
