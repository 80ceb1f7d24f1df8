// The bytes of a binary data file, little-endian as the client reads them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

class FBinaryWriter
{
public:
    void U8(std::uint8_t V) { Bytes.push_back(static_cast<char>(V)); }
    void U16(std::uint16_t V)
    {
        U8(static_cast<std::uint8_t>(V));
        U8(static_cast<std::uint8_t>(V >> 8));
    }
    void U32(std::uint32_t V)
    {
        U16(static_cast<std::uint16_t>(V));
        U16(static_cast<std::uint16_t>(V >> 16));
    }
    void I32(std::int32_t V) { U32(static_cast<std::uint32_t>(V)); }
    // Count bytes of zero: the fields the client does not read.
    void Zeros(int Count)
    {
        for (int i = 0; i < Count; i++)
            U8(0);
    }
    // A text in a field of Width bytes, cut to leave room for its terminator
    // and padded with zeros.
    void Text(const char* S, std::size_t Width)
    {
        std::string Field(Width, '\0');
        if (Width)
            std::memcpy(Field.data(), S, std::min(std::strlen(S), Width - 1));
        Bytes += Field;
    }
    // A record as it lies in memory (the packed record types of the client).
    template <class T> void Record(const T& R) { Bytes.append(reinterpret_cast<const char*>(&R), sizeof(T)); }

    const std::string& Data() const { return Bytes; }

private:
    std::string Bytes;
};

// A counted data file: a 16-bit value the client does not read, the 16-bit
// record count, then the packed records.
template <class Record> std::string CountedFile(const std::vector<Record>& Records)
{
    FBinaryWriter Out;
    Out.U16(0);
    Out.U16(static_cast<std::uint16_t>(Records.size()));
    for (const Record& R : Records)
        Out.Record(R);
    return Out.Data();
}
