// Bytes as the server sends them, for the receive tests: little-endian
// fields and a message packet around a payload.
#pragma once

#include "data/MessagePacket.h"

#include <cstring>
#include <string>

namespace Wire
{
// V as Width little-endian bytes.
inline std::string Le(unsigned long long V, int Width)
{
    std::string S;
    for (int i = 0; i < Width; i++)
        S += static_cast<char>((V >> (8 * i)) & 0xFF);
    return S;
}

// A message of Main and Sub carrying Payload, as the network delivers it.
inline FSMessagePacket Packet(BYTE Main, BYTE Sub, const std::string& Payload)
{
    FSMessagePacket P;
    P.MainID = Main;
    P.SubID = Sub;
    P.Length = static_cast<WORD>(Payload.size());
    std::memcpy(P.Payload, Payload.data(), Payload.size());
    return P;
}
} // namespace Wire
