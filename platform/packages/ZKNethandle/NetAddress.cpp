/*
 * Turns an address text and a port into a socket address and decides whether it may be used:
 * parsing comes first, then the loopback test, then the configured list. Out is written before the
 * decision, so after a refusal it may hold a filled-in target and callers must go by the result.
 */
#include "NetAddress.h"

#include <arpa/inet.h>
#include <cstring>
#include <string>

namespace
{
const TCHAR* const GSection = TEXT("ZKNethandle.ZKNetwork");

bool IsConfiguredHost(const std::string& Address)
{
    FString Hosts;
    if (!GConfig || !GConfig->GetString(GSection, TEXT("AllowedHosts"), Hosts))
        return false;
    // The added comma ends the last entry too, so "a, b" yields both entries from the same loop.
    const std::string List = appToAnsi(*Hosts) + ",";
    size_t Start = 0;
    for (size_t Comma; (Comma = List.find(',', Start)) != std::string::npos; Start = Comma + 1)
    {
        std::string Entry = List.substr(Start, Comma - Start);
        Entry.erase(0, Entry.find_first_not_of(' '));
        // In a blank entry the line above has erased everything; npos + 1 then wraps to 0 and this
        // erase stays in range.
        Entry.erase(Entry.find_last_not_of(' ') + 1);
        if (Entry == Address)
            return true;
    }
    return false;
}
} // namespace

bool ZkResolveAllowedAddress(const char* Address, INT Port, sockaddr_in& Out)
{
    std::memset(&Out, 0, sizeof(Out));
    Out.sin_family = AF_INET;
    Out.sin_port = htons(static_cast<uint16_t>(Port));
    // A null address becomes empty text, which inet_pton rejects; no more than 64 characters are
    // read.
    const std::string Text = Address ? std::string(Address, strnlen(Address, 64)) : std::string();
    if (Port <= 0 || Port > 65535 || inet_pton(AF_INET, Text.c_str(), &Out.sin_addr) != 1)
    {
        GLog->Logf(TEXT("ZKNetwork: refused to connect to a malformed address (%hs:%d)"), Text.c_str(), Port);
        return false;
    }
    const bool bLoopback = (ntohl(Out.sin_addr.s_addr) >> 24) == 127;
    if (!bLoopback && !IsConfiguredHost(Text))
    {
        GLog->Logf(
            TEXT("ZKNetwork: refused to connect to %hs, which is neither loopback nor an allowed host"),
            Text.c_str());
        return false;
    }
    return true;
}
