// The light-data files as their layout gives them, for the tests and the
// fuzz seeds: a flags word, then each block present with its record count,
// each record a 32-byte name and its fields (little-endian, packed).
#pragma once

#include "BinaryWriter.h"

#include <cstring>
#include <string>
#include <vector>

namespace ZkTest
{
struct FLightRGBA
{
    std::uint8_t R, G, B, A;
};

class FLightFileBuilder
{
public:
    explicit FLightFileBuilder(std::uint32_t Flags) { W.U32(Flags); }
    // A block's record count.
    FLightFileBuilder& Count(std::int32_t N)
    {
        W.I32(N);
        return *this;
    }
    FLightFileBuilder& Name(const char* Name)
    {
        W.Text(Name, 32);
        return *this;
    }
    // A colour as the engine keeps it: B, G, R, A.
    FLightFileBuilder& Colour(FLightRGBA C)
    {
        W.U8(C.B), W.U8(C.G), W.U8(C.R), W.U8(C.A);
        return *this;
    }
    FLightFileBuilder& Colours(const std::vector<FLightRGBA>& List)
    {
        W.U32(static_cast<std::uint32_t>(List.size()));
        for (const FLightRGBA& C : List)
            Colour(C);
        return *this;
    }
    FLightFileBuilder& Float(float F)
    {
        std::uint32_t Bits;
        std::memcpy(&Bits, &F, 4);
        W.U32(Bits);
        return *this;
    }
    FLightFileBuilder& Vector(float X, float Y, float Z) { return Float(X).Float(Y).Float(Z); }
    FLightFileBuilder& U8(std::uint8_t V)
    {
        W.U8(V);
        return *this;
    }
    FLightFileBuilder& U32(std::uint32_t V)
    {
        W.U32(V);
        return *this;
    }

    // Records of the blocks.
    FLightFileBuilder& Terrain(const char* N, const std::vector<FLightRGBA>& C) { return Name(N).Colours(C); }
    FLightFileBuilder& Mesh(const char* N, FLightRGBA Ambient, const std::vector<FLightRGBA>& C)
    {
        return Name(N).Colour(Ambient).Colours(C);
    }
    FLightFileBuilder& Fluid(const char* N, FLightRGBA C) { return Name(N).Colour(C); }
    // A sky body with a colour, or without one when bColour is 0.
    FLightFileBuilder& SkyBody(const char* N, float X, float Y, float Z, float Scale, std::uint8_t bColour,
                               FLightRGBA C = {})
    {
        Name(N).Vector(X, Y, Z).Float(Scale).U8(bColour);
        return bColour ? Colour(C) : *this;
    }
    // A zone: ambient vector, brightness, hue, saturation, fog colour, then
    // fog start, end, the two further distances and the blend time.
    FLightFileBuilder& Zone(const char* N, float V, std::uint8_t Bright, std::uint8_t Hue, std::uint8_t Sat,
                            FLightRGBA Fog, float Start, float End, float Third, float Fourth, float Blend)
    {
        Name(N).Vector(V, V, V).U8(Bright).U8(Hue).U8(Sat).Colour(Fog);
        return Float(Start).Float(End).Float(Third).Float(Fourth).Float(Blend);
    }
    // A light: brightness, hue, saturation, the seven switches, the byte
    // after the phase, effect, period, phase, radius, type.
    FLightFileBuilder& Light(const char* N, float Bright, std::uint8_t Hue, std::uint8_t Sat,
                             const std::uint8_t (&Switches)[7], std::uint8_t Cone, std::uint8_t Effect,
                             std::uint8_t Period, std::uint8_t Phase, float Radius, std::uint8_t Type)
    {
        Name(N).Float(Bright).U8(Hue).U8(Sat);
        for (std::uint8_t S : Switches)
            U8(S);
        return U8(Cone).U8(Effect).U8(Period).U8(Phase).Float(Radius).U8(Type);
    }

    const std::string& Bytes() const { return W.Data(); }

private:
    FBinaryWriter W;
};
} // namespace ZkTest
