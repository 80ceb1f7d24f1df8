// A family of decoders behind one fuzz target. Each decoder has a name, and
// an input is the name of its decoder, a zero byte, and the bytes that the
// decoder gets: names keep an input (a seed, a reproducer) tied to its
// decoder whatever joins the family later. An input whose name matches none
// goes to the decoder its name hashes to, so that mutated names still reach
// one. A decoder joins its family with one file:
//
//   namespace { void DecodeThing(const uint8_t* Data, size_t Size) { ... } }
//   ZK_FUZZ_DECODER(files, "thing", DecodeThing)
//
// The files are linked into the target's program as objects (never through a
// library, which would drop the registrations).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ZkFuzz
{
using FDecode = std::function<void(const uint8_t* Data, size_t Size)>;

struct FDecoder
{
    std::string Name;
    FDecode Decode;
};

class FDecoderFamily
{
public:
    void Add(const std::string& Name, FDecode Decode);
    // Runs the input's decoder on the bytes after its name.
    void Run(const uint8_t* Data, size_t Size) const;
    // By name.
    const std::vector<FDecoder>& Decoders() const { return List; }

    // The input that gives Bytes to the decoder Name.
    static std::string Input(const std::string& Name, const std::string& Bytes);

private:
    const FDecoder* Chosen() const;

    std::vector<FDecoder> List;
};

// The family of that name (made on first use, so registrations of any file
// order find it).
FDecoderFamily& Family(const char* Name);

struct FDecoderRegistrar
{
    FDecoderRegistrar(const char* FamilyName, const char* Name, FDecode Decode)
    {
        Family(FamilyName).Add(Name, Decode);
    }
};
} // namespace ZkFuzz

#define ZK_FUZZ_DECODER(FamilyName, Name, Function)                                                          \
    static const ::ZkFuzz::FDecoderRegistrar ZkFuzzDecoder_##Function(#FamilyName, Name, Function);
