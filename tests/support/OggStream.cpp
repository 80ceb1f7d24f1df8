/*
 * Builds a one-packet Ogg page and a Vorbis identification header as byte strings, with numbers
 * stored low byte first.
 */
#include "OggStream.h"

namespace
{
// For example, 44100 (0xAC44) in 4 bytes becomes 44 AC 00 00.
void PutLE(std::string& To, unsigned long long V, int Bytes)
{
    for (int i = 0; i < Bytes; i++)
        To.push_back(static_cast<char>((V >> (8 * i)) & 0xFF));
}
} // namespace

std::string ZkTest::OggPage(unsigned char Type, unsigned long long Granule, const std::string& Packet)
{
    std::string P = "OggS";
    P.push_back('\0'); // version
    P.push_back(static_cast<char>(Type));
    PutLE(P, Granule, 8);
    PutLE(P, 1, 4); // stream serial
    PutLE(P, 0, 4); // page number
    PutLE(P, 0, 4); // checksum
    // One segment, whose length is a single byte: a packet must stay below 255 bytes, since 255
    // means that it continues. The identification header takes 30.
    P.push_back('\1');
    P.push_back(static_cast<char>(Packet.size()));
    return P + Packet;
}

std::string ZkTest::VorbisIdHeader(unsigned Rate)
{
    std::string Id = "\1vorbis";
    PutLE(Id, 0, 4); // version
    Id.push_back('\1');
    PutLE(Id, Rate, 4);
    for (int i = 0; i < 3; i++)
        PutLE(Id, 0, 4); // bit rates
    return Id + "\xB8\1";
}
