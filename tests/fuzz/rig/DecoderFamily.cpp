#include "DecoderFamily.h"

#include <algorithm>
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

void FDecoderFamily::Run(const uint8_t* Data, size_t Size) const
{
    if (List.empty())
        return;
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
