/*
 * Takes a travel address apart, edits its options and puts it together again, and keeps the
 * defaults for map name and extension. Options stay whole strings in Op and are matched by the
 * text before "=". The defaults live in one static record that StaticInit fills; until then the
 * local map is read from the ini on each request.
 */
#include "Url.h"

namespace
{
// The key of an option: the text before '=' (all of it without one).
FString OptionKey(const FString& Option)
{
    INT Eq = Option.InStr(TEXT("="));
    return Eq == INDEX_NONE ? Option : Option.Left(Eq);
}
} // namespace

FURL::FURL(const TCHAR* LocalFilename) : Map(LocalFilename ? LocalFilename : TEXT("")) {}

FURL::FURL(const FURL* Base, const TCHAR* TextURL, ETravelType Type)
{
    FString Text = FString(TextURL).Trim();
    // Base's parts go in first so that whatever the text names overrides them. Only TRAVEL_Partial
    // keeps the options, and the portal is never inherited.
    if (Base && Type != TRAVEL_Absolute)
    {
        Protocol = Base->Protocol;
        Host = Base->Host;
        Port = Base->Port;
        Map = Base->Map;
        if (Type == TRAVEL_Partial)
            Op = Base->Op;
    }

    FString Before, After;
    // The portal is cut off before the options are split, so a "?" behind the "#" stays part of
    // it.
    if (Text.Split(TEXT("#"), &Before, &After))
    {
        Portal = After;
        Text = Before;
    }
    TArray<FString> Parts;
    Text.ParseIntoArray(TEXT("?"), &Parts);
    FString Address = Parts.Num() ? Parts(0) : FString();
    for (INT i = 1; i < Parts.Num(); i++)
        if (!Parts(i).IsEmpty())
            AddOption(*Parts(i));

    if (Address.Split(TEXT("://"), &Before, &After))
    {
        Protocol = Before;
        Address = After;
    }
    FString HostPart, MapPart;
    // "host:7000/Map" gives Host "host", Port 7000 and Map "Map". Without a slash the whole
    // address is taken as the map, and without a colon Port keeps its earlier value.
    if (Address.Split(TEXT("/"), &HostPart, &MapPart))
    {
        Host = HostPart;
        FString H, P;
        if (Host.Split(TEXT(":"), &H, &P))
        {
            Host = H;
            Port = appAtoi(*P);
        }
        Address = MapPart;
    }
    if (!Address.IsEmpty())
        Map = Address;
}

UBOOL FURL::HasOption(const TCHAR* Test) const
{
    for (const FString& Option : Op)
        if (OptionKey(Option) == Test)
            return 1;
    return 0;
}

const TCHAR* FURL::GetOption(const TCHAR* Match, const TCHAR* Default) const
{
    // This compares a prefix, not a key, so Match needs its "=": "Game" alone would also match
    // "GameX=1". The result points into the stored option and is good only while that option is
    // unchanged.
    INT Len = appStrlen(Match);
    for (const FString& Option : Op)
        if (appStrnicmp(*Option, Match, Len) == 0)
            return *Option + Len;
    return Default;
}

void FURL::AddOption(const TCHAR* Str)
{
    FString Key = OptionKey(Str);
    for (FString& Option : Op)
        if (OptionKey(Option) == Key)
        {
            Option = Str;
            return;
        }
    Op.AddItem(Str);
}

void FURL::RemoveOption(const TCHAR* Key)
{
    // Runs backwards because removing an entry shifts those after it.
    for (INT i = Op.Num() - 1; i >= 0; i--)
        if (OptionKey(Op(i)) == Key)
            Op.Remove(i);
}

FString FURL::OptionString() const
{
    FString Result;
    for (const FString& Option : Op)
        Result += FString(TEXT("?")) + Option;
    return Result;
}

FString FURL::String() const
{
    FString Result;
    if (!Host.IsEmpty())
    {
        Result += Host;
        if (Port != 7777)
            Result += FString::Printf(TEXT(":%i"), Port);
        Result += TEXT("/");
    }
    Result += Map;
    Result += OptionString();
    if (!Portal.IsEmpty())
        Result += FString(TEXT("#")) + Portal;
    return Result;
}

namespace
{
// The URL defaults as StaticInit left them.
struct FUrlDefaults
{
    bool bSet = false;
    FString LocalMap;
    FString MapExt = TEXT("unr");
};
FUrlDefaults& UrlDefaults()
{
    static FUrlDefaults Defaults;
    return Defaults;
}

FString IniLocalMap()
{
    FString Map = TEXT("Entry");
    if (GConfig)
        GConfig->GetString(TEXT("URL"), TEXT("LocalMap"), Map);
    return Map;
}
} // namespace

FString FURL::DefaultLocalMap()
{
    return UrlDefaults().bSet ? UrlDefaults().LocalMap : IniLocalMap();
}

FString FURL::DefaultMapExt()
{
    return UrlDefaults().MapExt;
}

void FURL::StaticInit()
{
    FUrlDefaults& Defaults = UrlDefaults();
    Defaults.LocalMap = IniLocalMap();
    if (GConfig)
        GConfig->GetString(TEXT("URL"), TEXT("MapExt"), Defaults.MapExt);
    GameStaticInit(Defaults.LocalMap, Defaults.MapExt);
    // Set last, so a DefaultLocalMap call made during GameStaticInit still reads the ini.
    Defaults.bSet = true;
}
