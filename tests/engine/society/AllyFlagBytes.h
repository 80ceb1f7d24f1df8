// Flag pictures as the server sends them: a 32 x 32 image of three bytes a
// pixel (blue, green, red), and the flag data that carries it (the stream's
// length, then the zlib stream).
#pragma once

#include <zlib.h>

#include <cstdint>
#include <functional>
#include <string>

namespace AllyFlagBytes
{
constexpr int Side = 32;
constexpr int ImageBytes = Side * Side * 3;
constexpr int TexelBytes = Side * Side * 4;

struct FPixel
{
    uint8_t B, G, R;
};

// The image whose pixel (x, y) the function gives.
inline std::string Image(const std::function<FPixel(int X, int Y)>& PixelAt)
{
    std::string Bytes;
    for (int Y = 0; Y < Side; Y++)
        for (int X = 0; X < Side; X++)
        {
            const FPixel P = PixelAt(X, Y);
            Bytes += char(P.B);
            Bytes += char(P.G);
            Bytes += char(P.R);
        }
    return Bytes;
}

// The flag of the play road: a pure green (transparent) border one pixel
// wide around a field of Fill.
inline std::string BorderedImage(FPixel Fill)
{
    return Image(
        [Fill](int X, int Y)
        {
            const bool bBorder = X == 0 || Y == 0 || X == Side - 1 || Y == Side - 1;
            return bBorder ? FPixel{0, 255, 0} : Fill;
        });
}

inline std::string Deflate(const std::string& Raw)
{
    uLongf Size = compressBound(static_cast<uLong>(Raw.size()));
    std::string Out(Size, '\0');
    compress(reinterpret_cast<Bytef*>(&Out[0]), &Size, reinterpret_cast<const Bytef*>(Raw.data()),
             static_cast<uLong>(Raw.size()));
    Out.resize(Size);
    return Out;
}

// The flag data: the stream's length (16 bits) and the stream.
inline std::string FlagData(const std::string& Stream)
{
    const uint16_t Length = static_cast<uint16_t>(Stream.size());
    return std::string{char(Length & 0xFF), char(Length >> 8)} + Stream;
}

// The texels a picture becomes: the pixel's bytes, alpha 0 for pure green.
inline std::string Texels(const std::string& Image)
{
    std::string Out;
    for (size_t i = 0; i + 3 <= Image.size(); i += 3)
    {
        Out += Image.substr(i, 3);
        const bool bGreen = Image[i] == 0 && uint8_t(Image[i + 1]) == 255 && Image[i + 2] == 0;
        Out += char(bGreen ? 0 : 255);
    }
    return Out;
}
} // namespace AllyFlagBytes
