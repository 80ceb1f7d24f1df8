// A travel address: "Map?Option?Key=Value#Portal", optionally after a host
// ("host:port/Map"). Local maps have no host.
#pragma once

#include "EngineTypes.h"

struct ENGINE_API FURL
{
    FString Protocol = TEXT("unreal");
    FString Host;
    INT Port = 7777;
    FString Map;
    TArray<FString> Op;
    FString Portal;
    UBOOL Valid = 1;

    FURL() = default;
    // A map name alone.
    explicit FURL(const TCHAR* LocalFilename);
    // Parses TextURL; with TRAVEL_Relative or TRAVEL_Partial the parts it
    // lacks (host, map) are taken from Base.
    FURL(const FURL* Base, const TCHAR* TextURL, ETravelType Type);

    UBOOL IsLocalInternal() const { return Host.IsEmpty(); }
    // Whether an option "Test" or "Test=..." is present (ignoring case).
    UBOOL HasOption(const TCHAR* Test) const;
    // The value of the option whose text starts with Match ("Game="), or
    // Default.
    const TCHAR* GetOption(const TCHAR* Match, const TCHAR* Default) const;
    // Adds an option, replacing one with the same key.
    void AddOption(const TCHAR* Str);
    void RemoveOption(const TCHAR* Key);
    // The whole address again.
    FString String() const;
    // The options as "?A?B=C".
    FString OptionString() const;

    // The map the engine falls back to: [URL] "LocalMap" of the main ini,
    // as StaticInit left it (read from the ini when StaticInit has not run).
    static FString DefaultLocalMap();
    // The map extension StaticInit set ("unr" by default).
    static FString DefaultMapExt();
    // Reads the URL defaults from the main ini, then the game changes them.
    static void StaticInit();
    // The game's changes to the URL defaults, after the engine read them.
    static void GameStaticInit(FString& LocalMap, FString& MapExt);
};
