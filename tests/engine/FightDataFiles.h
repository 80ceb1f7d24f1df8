// The fight manager's data files written into the test installation from
// their documented layouts: a header (a 16-bit value that is not read and
// the 16-bit record count) and the packed records.
#pragma once

#include "TestEnv.h"
#include "combat/FZkFightMgr.h"

#include <cstring>
#include <string>
#include <vector>

namespace FightDataFiles
{
// A used art of that ID, type 1, with no animations.
inline WogonDataType Art(WORD ID)
{
    WogonDataType A{};
    A.WogonID = ID;
    A.Type = WT_Outer;
    A.UseKind = 1;
    std::strcpy(A.CastAnim, "0");
    std::strcpy(A.ActivationAnim, "0");
    return A;
}

inline FuncFactorRecord Formula(WORD ID, BYTE Kind, WORD A, WORD B = 0, WORD C = 0, WORD D = 0)
{
    return FuncFactorRecord{ID, Kind, {A, B, C, D}};
}

// The bytes of a table file; Count overrides the header's count.
template <class R> std::string TableBytes(const std::vector<R>& Records, int Count = -1)
{
    const WORD N = static_cast<WORD>(Count < 0 ? Records.size() : Count);
    std::string Bytes(4, '\0');
    std::memcpy(Bytes.data() + 2, &N, 2);
    for (const R& Record : Records)
        Bytes.append(reinterpret_cast<const char*>(&Record), sizeof(R));
    return Bytes;
}

template <class R> void Write(const char* File, const std::vector<R>& Records, int Count = -1)
{
    ZkTest::WriteFile(ZkTest::InstallRoot() + "/Data/" + File, TableBytes(Records, Count));
}

inline void WriteArts(const std::vector<WogonDataType>& Arts)
{
    Write("wogon1.DAT", Arts);
}
inline void WriteFormulas(const std::vector<FuncFactorRecord>& Formulas)
{
    Write("Wogon2.dat", Formulas);
}
} // namespace FightDataFiles
