// The rank boards of "Rank.dat" in their two sets, the hanging boards of
// "HangRank.dat", and the rank data the server sent.
#include "ui/FZkGUIDataMgr.h"

#include "ui/UiByteCursor.h"

#include <cstdlib>

namespace
{
void ReportMissing(const char* Name)
{
    GNull->Logf(TEXT("Cannot open %s."), *appBig5ToString(Name));
    appDebugMessagef(TEXT("Cannot open %s."), *appBig5ToString(Name));
}

// Reads a text field of Width bytes into Dest (Width bytes too).
template <size_t N> bool Text(UiBytes::FCursor& In, char (&Dest)[N])
{
    return In.Read(Dest, N);
}

// Columns of two bytes W and V, kept as W × 256 + V with the sum of the W.
bool Columns(UiBytes::FCursor& In, INT Count, TArray<WORD>& Out, INT& WidthSum)
{
    for (INT i = 0; i < Count; i++)
    {
        BYTE W, V;
        if (!In.Get(W) || !In.Get(V))
            return false;
        Out.AddItem(WORD(W * 256 + V));
        WidthSum += W;
    }
    return true;
}

// One record of "Rank.dat", read field by field; false when the file ends
// inside it.
bool ReadRank(UiBytes::FCursor& In, TopRankData& R)
{
    BYTE C = 0;
    const bool bFields = In.Get(R.RankID) && In.Get(R.ClassID) && Text(In, R.ClassName) &&
                         In.Get(R.SubClassID) && Text(In, R.Text1) && Text(In, R.Text2) &&
                         Text(In, R.Text3) && Text(In, R.Text4) && Text(In, R.Text5) && Text(In, R.Text6) &&
                         In.Read(R.Bytes, 3) && In.Get(R.Value) && In.Get(C);
    if (!bFields || !In.Has(2 * TopRankData::COLUMNS))
        return false;
    // A count above the six columns a record has is read as six.
    const INT Used = Min<INT>(C, TopRankData::COLUMNS);
    Columns(In, Used, R.Columns, R.WidthSum);
    return In.Skip(2 * (TopRankData::COLUMNS - Used));
}

bool ReadHangRank(UiBytes::FCursor& In, HangRankInfo& R)
{
    BYTE C = 0;
    return In.Get(R.Kind) && In.Get(R.Byte1) && Text(In, R.Text) && Text(In, R.Texts[0]) &&
           Text(In, R.Texts[1]) && Text(In, R.Texts[2]) && In.Read(R.Bytes, 2) && Text(In, R.Text2) &&
           In.Get(C) && Columns(In, C, R.Columns, R.WidthSum);
}

// Reads File, whose header's second word counts its records, handing the
// cursor to Each once a record until Each tells of a record cut short.
template <class FEach> void ForEachRecord(const char* File, FEach Each)
{
    std::string Bytes;
    if (!UiBytes::ReadWhole(File, Bytes))
    {
        ReportMissing(File);
        return;
    }
    UiBytes::FCursor In(Bytes);
    WORD Header[2] = {};
    if (!In.Get(Header))
        return;
    for (INT i = 0; i < Header[1]; i++)
        if (!Each(In))
            return;
}

// Files one record of "Rank.dat" in its set, counting it in its class.
void FileRank(FZkGUIDataMgr& Mgr, const TopRankData& R)
{
    // Boards close after the last of the first set stay in it.
    const INT Set = SWORD(R.RankID - Mgr.RankReference) < 20 ? 0 : 1;
    if (Set == 0)
        Mgr.RankReference = R.RankID;
    if (TopRankClass* Class = Mgr.RankClasses[Set].Find(R.ClassID))
        Class->Count++;
    else
    {
        TopRankClass New;
        New.ClassID = R.ClassID;
        std::memcpy(New.Name, R.ClassName, sizeof(New.Name));
        New.Count = 1;
        Mgr.RankClasses[Set].Set(R.ClassID, New);
    }
    Mgr.RankEntries[Set].Set(R.RankID, R);
}

WORD FirstRankOf(const TMap<WORD, TopRankData>& Ranks, BYTE Class, BYTE SubClass)
{
    for (const auto& Pair : Ranks)
        if (Pair.Value.ClassID == Class && Pair.Value.SubClassID == SubClass)
            return Pair.Value.RankID;
    return 0;
}
} // namespace

void FZkGUIDataMgr::LoadTopRankData()
{
    guard(FZkGUIDataMgr::LoadTopRankData);
    for (INT Set = 0; Set < 2; Set++)
    {
        RankClasses[Set].Empty();
        RankEntries[Set].Empty();
    }
    RankReference = 0;
    ForEachRecord("Rank.dat",
                  [&](UiBytes::FCursor& In)
                  {
                      TopRankData R;
                      if (!ReadRank(In, R))
                          return false;
                      FileRank(*this, R);
                      return true;
                  });
    unguard;
}

void FZkGUIDataMgr::LoadHangTopRankInfo()
{
    guard(FZkGUIDataMgr::LoadHangTopRankInfo);
    if (HangingRanks.Num())
        return;
    ForEachRecord("HangRank.dat",
                  [&](UiBytes::FCursor& In)
                  {
                      HangRankInfo R;
                      if (!ReadHangRank(In, R))
                          return false;
                      HangingRanks.Set(R.Kind, R);
                      return true;
                  });
    unguard;
}

void FZkGUIDataMgr::ResetTopRank()
{
    guard(FZkGUIDataMgr::ResetTopRank);
    for (auto& Pair : RankListBuffers)
        std::free(Pair.Value);
    RankListBuffers = TMap<WORD, void*>(8);
    CurrentRankPage.Fields[0] = 0;
    unguard;
}

WORD FZkGUIDataMgr::GetTopRankID(BYTE Class, BYTE SubClass) const
{
    return FirstRankOf(RankEntries[0], Class, SubClass);
}

WORD FZkGUIDataMgr::GetCTopRankID(BYTE Class, BYTE SubClass) const
{
    return FirstRankOf(RankEntries[1], Class, SubClass);
}
