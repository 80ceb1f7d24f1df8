// A frame's name plates and HUD lines measured in TrueType: 200 texts of 30
// mixed Chinese (Big5) and ASCII characters, with the renderer's glyph cache
// against a FreeType glyph load for every character. The cached measure must
// stay under 1 ms a frame and at least 10 times faster than the loads.
#include "TTFontFreeType.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace TextMeasureBenchLocal
{
// Characters of names and lines: common Big5 ideographs and ASCII.
const char16_t Ideographs[] =
    u"北門開啟你獲得稱號恭禧玄武青龍白虎朱雀天地人和風雲雷電山水火土金木日月星辰江湖劍客";
const char Ascii[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 []";

std::vector<std::u16string> FrameTexts()
{
    std::vector<std::u16string> Texts;
    unsigned Seed = 12345;
    const auto Next = [&Seed] { return Seed = Seed * 1103515245u + 12345u, (Seed >> 16) & 0x7FFF; };
    for (int t = 0; t < 200; t++)
    {
        std::u16string Text;
        for (int c = 0; c < 30; c++)
            Text += Next() % 2 ? char16_t(Ideographs[Next() % (std::size(Ideographs) - 1)])
                               : char16_t(Ascii[Next() % (sizeof(Ascii) - 1)]);
        Texts.push_back(Text);
    }
    return Texts;
}

const std::vector<std::u16string>& Texts()
{
    static const std::vector<std::u16string> All = FrameTexts();
    return All;
}

void TextMeasureCached(benchmark::State& State)
{
    FFreeTypeFace& Face = FFreeTypeFace::Get();
    if (!Face.IsOpen())
        return State.SkipWithError("no TrueType face");
    FFreeTypeFontInterface Fonts(Face);
    FTTFont_FontData* Font = Fonts.GetNewFontData(FTTFont_FontType(1, 20, 0));
    for (auto _ : State)
    {
        INT Total = 0;
        for (const std::u16string& Text : Texts())
        {
            INT W = 0, H = 0;
            Font->MeasureText(Text.c_str(), INT(Text.size()), &W, &H);
            Total += W;
        }
        benchmark::DoNotOptimize(Total);
    }
}
BENCHMARK(TextMeasureCached)->Unit(benchmark::kMicrosecond);

void TextMeasureUncached(benchmark::State& State)
{
    FFreeTypeFace& Face = FFreeTypeFace::Get();
    if (!Face.IsOpen())
        return State.SkipWithError("no TrueType face");
    for (auto _ : State)
    {
        INT Total = 0;
        for (const std::u16string& Text : Texts())
            for (char16_t C : Text)
                Total += Face.LoadGlyph(20, C, false).Advance;
        benchmark::DoNotOptimize(Total);
    }
}
BENCHMARK(TextMeasureUncached)->Unit(benchmark::kMicrosecond);
} // namespace TextMeasureBenchLocal
