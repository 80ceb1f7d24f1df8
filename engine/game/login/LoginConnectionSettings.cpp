// The login's settings that stand for values the original built in: the
// password key, the offline-entry ID and the web check page's host. Each is
// read from [ZKGameSetting] of the main ini; a missing key is written back
// with its default at once, as the game's other settings are.
#include "game/login/LoginConnection.h"

namespace
{
const TCHAR* const Section = TEXT("ZKGameSetting");

FString StringSetting(const TCHAR* Key, const TCHAR* Default)
{
    FString Value;
    if (GConfig && GConfig->GetString(Section, Key, Value))
        return Value;
    if (GConfig)
    {
        GConfig->SetString(Section, Key, Default);
        GConfig->Flush(0);
    }
    return FString(Default);
}
} // namespace

WORD ZkPasswordKey()
{
    // The local server's key has the same default (0xA55A).
    INT Value = 0xA55A;
    if (GConfig && !GConfig->GetInt(Section, TEXT("PasswordKey"), Value))
    {
        GConfig->SetInt(Section, TEXT("PasswordKey"), Value);
        GConfig->Flush(0);
    }
    return static_cast<WORD>(Value);
}

FString ZkOfflineEntryID()
{
    return StringSetting(TEXT("OfflineEntryID"), TEXT("583147"));
}

// The operator's check host is a setting; by default this machine, so that
// nothing leaves it unless an installation names the host.
FString ZkWebCheckHost()
{
    return StringSetting(TEXT("WebCheckHost"), TEXT("localhost"));
}

void ZkScramblePassword(char* Text, WORD Key)
{
    const BYTE KeyBytes[2] = {static_cast<BYTE>(Key & 0xFF), static_cast<BYTE>(Key >> 8)};
    for (INT i = 0; Text[i]; ++i)
        Text[i] = static_cast<char>(static_cast<BYTE>(Text[i]) ^ KeyBytes[i % 2]);
}
