/*
 * Appends fields to a packet's payload; comparing Count with the remaining room avoids integer
 * overflow.
 */
#include "data/MessagePacket.h"

#include <cstring>

void FSMessagePacket::Add(const char* Data, int Count)
{
    if (Count <= 0 || Count > MaxLength - Length)
        return;
    std::memcpy(Payload + Length, Data, Count);
    Length = static_cast<WORD>(Length + Count);
}
