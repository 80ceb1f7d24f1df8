#include "DecoderFamily.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <stdexcept>

namespace ZkFuzz
{
void FDecoderFamily::Add(const std::string& Name, FDecode Decode)
{
    const auto At = std::lower_bound(List.begin(), List.end(), Name,
                                     [](const FDecoder& D, const std::string& N) { return D.Name < N; });
    if (At != List.end() && At->Name == Name)
        throw std::logic_error("two fuzz decoders named " + Name);
    List.insert(At, FDecoder{Name, Decode});
}

// ZK_FUZZ_DECODERS=1 prints the family's decoders, one a line, on the first
// input and ends the program; ZK_FUZZ_DECODER=<name> gives every input whole
// to that decoder, with no name before it, so that a run fuzzes that decoder
// alone (tests/fuzz/run-targets runs each decoder so).
const FDecoder* FDecoderFamily::Chosen() const
{
    if (std::getenv("ZK_FUZZ_DECODERS"))
    {
        for (const FDecoder& D : List)
            std::printf("%s\n", D.Name.c_str());
        std::fflush(stdout);
        std::_Exit(0);
    }
    const char* Name = std::getenv("ZK_FUZZ_DECODER");
    if (!Name)
        return nullptr;
    for (const FDecoder& D : List)
        if (D.Name == Name)
            return &D;
    std::fprintf(stderr, "no fuzz decoder named %s\n", Name);
    std::_Exit(2);
}

void FDecoderFamily::Run(const uint8_t* Data, size_t Size) const
{
    if (List.empty())
        return;
    static const FDecoder* const Alone = Chosen();
    if (Alone)
        return Alone->Decode(Data, Size);
    const void* Zero = std::memchr(Data, 0, Size);
    const size_t NameLength = Zero ? static_cast<const uint8_t*>(Zero) - Data : Size;
    const std::string Name(reinterpret_cast<const char*>(Data), NameLength);
    const size_t Skip = Zero ? NameLength + 1 : Size;
    for (const FDecoder& D : List)
        if (D.Name == Name)
            return D.Decode(Data + Skip, Size - Skip);
    // FNV-1a: a fixed choice for each name.
    uint32_t Hash = 2166136261u;
    for (unsigned char C : Name)
        Hash = (Hash ^ C) * 16777619u;
    List[Hash % List.size()].Decode(Data + Skip, Size - Skip);
}

std::string FDecoderFamily::Input(const std::string& Name, const std::string& Bytes)
{
    return Name + std::string(1, '\0') + Bytes;
}

FDecoderFamily& Family(const char* Name)
{
    static std::map<std::string, FDecoderFamily> Families;
    return Families[Name];
}
} // namespace ZkFuzz
