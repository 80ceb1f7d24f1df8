// Small Ogg Vorbis streams for the sound tests, built from the container's
// page layout: only what the length reading looks at is filled in.
#pragma once

#include <string>

namespace ZkTest
{
// An Ogg page of one packet of under 255 bytes, of header type Type (2 the
// first, 4 the last) at sample position Granule. The checksum is left 0:
// nothing checks it.
std::string OggPage(unsigned char Type, unsigned long long Granule, const std::string& Packet);
// A mono Vorbis identification header of that sample rate.
std::string VorbisIdHeader(unsigned Rate);
} // namespace ZkTest
