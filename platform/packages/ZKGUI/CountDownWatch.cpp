/*
 * Rebuilds the displayed number from the canvas items of one frame: DigitOf filters the tiles by
 * texture name, and Tick orders them by X and joins them.
 */
#include "CountDownWatch.h"

#include "Engine.h"
#include "PlayLog.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{
// The digit a tile shows: the number textures are "omon_<set>_<entry>b",
// entries 0 to 9 the digits; -1 for any other tile.
INT DigitOf(const FCanvasItem& Item)
{
    if (Item.Kind != FCanvasItem::Tile || !Item.Material)
        return -1;
    const std::string Name = appToAnsi(Item.Material->GetName());
    char Set = 0, End = 0;
    int Entry = -1, Read = 0;
    // %n does not count towards the result of 3. Read must reach the name's end, so "omon_a_7bx"
    // fails with 9 of 10 characters read.
    if (std::sscanf(Name.c_str(), "omon_%c_%3d%c%n", &Set, &Entry, &End, &Read) != 3 || End != 'b' ||
        Read != static_cast<int>(Name.size()))
        return -1;
    return Entry >= 0 && Entry <= 9 ? Entry : -1;
}
} // namespace

void FCountDownWatch::Tick(const UCanvas& Canvas, INT FirstItem)
{
    std::vector<std::pair<FLOAT, INT>> Digits;
    for (INT i = Max(FirstItem, 0); i < Canvas.Drawn.Num(); i++)
        if (const INT Digit = DigitOf(Canvas.Drawn(i)); Digit >= 0)
            Digits.emplace_back(Canvas.Drawn(i).X, Digit);
    std::stable_sort(Digits.begin(), Digits.end(),
                     [](const auto& A, const auto& B) { return A.first < B.first; });
    INT Number = Digits.empty() ? -1 : 0;
    // Digits 1, 0, 5 from left to right build 1, 10, 105.
    for (const auto& Digit : Digits)
        Number = Number * 10 + Digit.second;
    if (Number >= 0 && Number != Shown)
        FPlayLog::Get().Line(FString::Printf(TEXT("count-down: %d"), Number));
    // Storing -1 as well makes the same number log again after a frame without digits.
    Shown = Number;
}
