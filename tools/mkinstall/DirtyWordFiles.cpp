// The forbidden words of chat ("DirtyWords.dws") and the forbidden names of
// roles and guilds ("CDirtyNames.dws"): a 32-bit count, then fixed-size
// records, each a zero-terminated Big5 text with the record's bytes stored
// in reverse order.
#include "BinaryWriter.h"
#include "InstallWriters.h"

#include "game/manager/FZkGameMgr.h"

#include <vector>

namespace
{
const char* const SampleWords[] = {"外掛", "代練", "詐騙"};
const char* const SampleNames[] = {"GM", "管理員", "客服"};

template <std::size_t N> std::string ListFile(const char* const (&Entries)[N], std::size_t RecordSize)
{
    FBinaryWriter Out;
    Out.U32(static_cast<std::uint32_t>(N));
    for (const char* Entry : Entries)
    {
        FBinaryWriter Record;
        Record.Text(Entry, RecordSize);
        std::string Bytes = Record.Data();
        FZkGameMgr::DataEnDeCode(reinterpret_cast<BYTE*>(Bytes.data()), static_cast<INT>(Bytes.size()));
        for (char C : Bytes)
            Out.U8(static_cast<std::uint8_t>(C));
    }
    return Out.Data();
}
} // namespace

void WriteDirtyWords(const fs::path& Data)
{
    WriteWholeFile(Data / "DirtyWords.dws", ListFile(SampleWords, FZkGameMgr::DIRTY_WORD_LEN));
}

void WriteDirtyNames(const fs::path& Data)
{
    WriteWholeFile(Data / "CDirtyNames.dws", ListFile(SampleNames, FZkGameMgr::DIRTY_NAME_LEN));
}
