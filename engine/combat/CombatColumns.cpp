// Column access of the records the description texts name by the
// designers' column numbers: each column is a field of 1 or 2 bytes, or a
// text (no value).
#include "combat/FZkFightMgr.h"

#include <array>
#include <cstring>

namespace
{
// The width of each column in bytes, from column 1; 0 for a column without
// a value. Fields follow each other, so offsets are the sums of the widths
// before them; a text column carries its length as a negative width.
template <size_t N> struct FColumnLayout
{
    std::array<short, N + 1> Offset{};
    std::array<signed char, N + 1> Width{};

    constexpr FColumnLayout(const std::array<short, N>& Widths)
    {
        short At = 0;
        for (size_t c = 0; c < N; c++)
        {
            Offset[c + 1] = At;
            Width[c + 1] = static_cast<signed char>(Widths[c] > 0 ? Widths[c] : 0);
            At = static_cast<short>(At + (Widths[c] > 0 ? Widths[c] : -Widths[c]));
        }
        Offset[0] = At; // the size the columns cover
    }

    INT Read(const void* Record, INT Column) const
    {
        if (!Record || Column < 1 || Column > static_cast<INT>(N) || !Width[Column])
            return -1;
        const BYTE* At = static_cast<const BYTE*>(Record) + Offset[Column];
        return Width[Column] == 1 ? At[0] : At[0] | (At[1] << 8);
    }
};

// wogon1.DAT, columns 1 to 101 (texts 2, 3, 56, 63, 68 and 82).
constexpr FColumnLayout<101> WogonColumns({
    2, -21, 0, 1, 1, 1, 1,   1, 1, 1, 1, 2,   1, 2,   2, 1,    2, 2, 1, 1, //  1-20
    1, 2,   2, 2, 2, 2, 2,   1, 2, 1, 2, 2,   2, 2,   2, 2,    2, 2, 2, 2, // 21-40
    1, 1,   2, 2, 2, 2, 2,   2, 2, 2, 2, 2,   2, 2,   2, -200,             // 41-56
    1, 1,   1, 1, 1, 1, -11, 2, 2, 1, 1, -11,                              // 57-68
    1, 2,   1, 2, 2, 2, 2,   2, 1, 2, 1, 2,   1, -21,                      // 69-82
    2, 2,   2, 1, 1, 1, 1,   2, 1, 2, 1, 2,   2, 2,   2, 1,    1, 1, 1,    // 83-101
});
static_assert(WogonColumns.Offset[0] == offsetof(WogonDataType, LearnedSlot));
static_assert(WogonColumns.Offset[26] == offsetof(WogonDataType, MinDistanceFactor));
static_assert(WogonColumns.Offset[80] == offsetof(WogonDataType, IconNumber));
static_assert(WogonColumns.Offset[92] == offsetof(WogonDataType, SourceID));

// The three tables' column 2 is never a field.
constexpr FColumnLayout<17> TotemColumns({2, 0, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2});
static_assert(TotemColumns.Offset[0] == sizeof(TotemRecord));
constexpr FColumnLayout<12> UltraAttackColumns({1, 0, 2, 1, 2, 2, 2, 1, 2, 2, 2, 2});
static_assert(UltraAttackColumns.Offset[0] == offsetof(UltraAttackRecord, Steps));
constexpr FColumnLayout<13> StatusValueColumns({2, 0, 2, 2, 2, 2, 2, 1, 1, 1, 2, 2, 2});
static_assert(StatusValueColumns.Offset[0] == sizeof(StatusValueRecord));
} // namespace

INT FZkFightMgr::GetWogonDataValueByColumn(const WogonDataType* Record, INT Column)
{
    return WogonColumns.Read(Record, Column);
}

INT TotemTable::GetValueByColumn(const TotemRecord* Record, INT Column)
{
    return TotemColumns.Read(Record, Column);
}

INT UltraAttackTable::GetValueByColumn(const UltraAttackRecord* Record, INT Column)
{
    return UltraAttackColumns.Read(Record, Column);
}

INT StatusValueTable::GetValueByColumn(const StatusValueRecord* Record, INT Column)
{
    return StatusValueColumns.Read(Record, Column);
}
