// Bytes as the server sends them, for the receive tests: little-endian
// fields, length-prefixed texts and a message packet around a payload.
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
inline std::string B(unsigned V)
{
    return Le(V, 1);
}
inline std::string W(unsigned V)
{
    return Le(V, 2);
}
inline std::string D(unsigned long long V)
{
    return Le(V, 4);
}
// A text after its one-byte length.
inline std::string Text(const std::string& S)
{
    return B(static_cast<unsigned>(S.size())) + S;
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
