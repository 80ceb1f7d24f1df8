/*
 * Saves canvas pixels as an 8-bit RGB PNG through libpng's row writer, and loads a PNG back
 * through its simplified read interface. Both report failure by returning false.
 */
#include "PngWriter.h"

#include <cstdio>
#include <vector>
#include <png.h>

bool WritePng(const char* Path, const FCanvasPixels& Pixels)
{
    const INT W = Pixels.GetWidth(), H = Pixels.GetHeight();
    if (W <= 0 || H <= 0)
        return false;
    FILE* File = std::fopen(Path, "wb");
    if (!File)
        return false;
    png_structp Png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop Info = Png ? png_create_info_struct(Png) : nullptr;
    bool bWritten = false;
    // On an error libpng jumps back here with a nonzero value, which skips the block; bWritten is
    // then still false and the cleanup below runs.
    if (Info && !setjmp(png_jmpbuf(Png)))
    {
        png_init_io(Png, File);
        png_set_IHDR(Png, Info, png_uint_32(W), png_uint_32(H), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(Png, Info);
        // The pixels are R, G, B, A; the picture keeps R, G, B.
        png_set_filler(Png, 0, PNG_FILLER_AFTER);
        const BYTE* Row = Pixels.Bytes().data();
        for (INT y = 0; y < H; y++, Row += size_t(W) * 4)
            png_write_row(Png, const_cast<png_bytep>(Row));
        png_write_end(Png, nullptr);
        bWritten = true;
    }
    png_destroy_write_struct(&Png, Info ? &Info : nullptr);
    // The file is closed whatever happened before, and a failed close counts as a failed write
    // because buffered bytes may be lost.
    return std::fclose(File) == 0 && bWritten;
}

bool ReadPng(const char* Path, FCanvasPixels& Pixels)
{
    png_image Image{};
    Image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&Image, Path))
        return false;
    // Must be set before the buffer is sized: RGBA takes 4 bytes a pixel, so a 10 x 5 picture
    // needs 200.
    Image.format = PNG_FORMAT_RGBA;
    std::vector<BYTE> Buffer(PNG_IMAGE_SIZE(Image));
    if (!png_image_finish_read(&Image, nullptr, Buffer.data(), 0, nullptr))
    {
        png_image_free(&Image);
        return false;
    }
    const INT W = INT(Image.width), H = INT(Image.height);
    // Resized only after decoding succeeded, so a failed read leaves the caller's pixels
    // untouched.
    Pixels.Resize(W, H);
    for (INT y = 0; y < H; y++)
        for (INT x = 0; x < W; x++)
        {
            const BYTE* P = &Buffer[(size_t(y) * W + x) * 4];
            Pixels.Put(x, y, FColor(P[0], P[1], P[2], P[3]));
        }
    return true;
}
