// The music files of the scenes: one small Ogg Vorbis file in Music/ for
// every song the scene records of Data/SceneAttr.dat name (the five map
// songs, the environment song, the fight song "F<n>"). A file holds the
// stream's identification header and its last page, which tells the
// song's length; there is no sound in it.
#include "InstallWriters.h"

#include "world/SceneAttrRecord.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>

namespace
{
const std::uint32_t SampleRate = 22050;
const std::uint32_t SongSeconds = 120;
const std::size_t TableHeaderBytes = 4; // two words: version, record count

std::uint32_t OggCrc(const std::string& Page)
{
    std::uint32_t Crc = 0;
    for (unsigned char Byte : Page)
    {
        Crc ^= static_cast<std::uint32_t>(Byte) << 24;
        for (int Bit = 0; Bit < 8; Bit++)
            Crc = (Crc & 0x80000000u) ? (Crc << 1) ^ 0x04C11DB7u : Crc << 1;
    }
    return Crc;
}

void PutLE(std::string& To, std::uint64_t V, int Bytes)
{
    for (int i = 0; i < Bytes; i++)
        To.push_back(static_cast<char>((V >> (8 * i)) & 0xFF));
}

// One Ogg page of one packet (shorter than 255 bytes).
std::string OggPage(std::uint8_t Type, std::uint64_t Granule, std::uint32_t Sequence,
                    const std::string& Packet)
{
    std::string Page = "OggS";
    Page.push_back('\0');
    Page.push_back(static_cast<char>(Type));
    PutLE(Page, Granule, 8);
    PutLE(Page, 0x5A4B, 4); // stream serial number
    PutLE(Page, Sequence, 4);
    PutLE(Page, 0, 4); // checksum, filled in below
    Page.push_back('\1');
    Page.push_back(static_cast<char>(Packet.size()));
    Page += Packet;
    const std::uint32_t Crc = OggCrc(Page);
    for (int i = 0; i < 4; i++)
        Page[22 + i] = static_cast<char>((Crc >> (8 * i)) & 0xFF);
    return Page;
}

std::string SongFile(std::uint32_t Seconds)
{
    std::string Id = "\1vorbis";
    PutLE(Id, 0, 4);          // version
    Id.push_back('\1');       // channels
    PutLE(Id, SampleRate, 4); // sample rate
    PutLE(Id, 0, 4);          // bit rates: maximum, nominal, minimum
    PutLE(Id, 64000, 4);
    PutLE(Id, 0, 4);
    Id.push_back(static_cast<char>(0xB8)); // block sizes 256 and 2048
    Id.push_back('\1');                    // framing
    return OggPage(2, 0, 0, Id) + OggPage(4, std::uint64_t(Seconds) * SampleRate, 1, std::string(1, '\0'));
}

std::string FieldText(const char* Field, std::size_t Width)
{
    return std::string(Field, strnlen(Field, Width));
}

// The songs the scene records name.
std::set<std::string> SongsOfScenes(const fs::path& SceneAttr)
{
    std::set<std::string> Songs;
    std::ifstream In(SceneAttr, std::ios::binary);
    const std::string Bytes((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
    for (std::size_t At = TableHeaderBytes; At + sizeof(SceneAttrRecord) <= Bytes.size();
         At += sizeof(SceneAttrRecord))
    {
        SceneAttrRecord Record;
        std::memcpy(&Record, Bytes.data() + At, sizeof(Record));
        for (const char* Music : Record.MapMusic)
            Songs.insert(FieldText(Music, sizeof(Record.MapMusic[0])));
        if (Record.EnvMusic[0] == '_')
            Songs.insert(FieldText(Record.EnvMusic, sizeof(Record.EnvMusic)));
        if (Record.FightMusic)
            Songs.insert("F" + std::to_string(Record.FightMusic));
    }
    Songs.erase("");
    return Songs;
}
} // namespace

void WriteMusic(const fs::path& Target)
{
    const fs::path Music = Target / "Music";
    fs::create_directories(Music);
    for (const std::string& Song : SongsOfScenes(Target / "Data" / "SceneAttr.dat"))
        WriteWholeFile(Music / (Song + ".ogg"), SongFile(SongSeconds));
}
