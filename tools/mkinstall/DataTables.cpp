// A small file for every data table the managers load: the table's head (a
// 16-bit value that is not read and the 16-bit record count) and a few
// records of the client's own record type, zero but for their IDs, so that
// every table loads, indexes and answers lookups.
#include "BinaryWriter.h"
#include "InstallWriters.h"
#include "SampleStatuses.h"

#include "TableCatalog.h"

#include <cstring>
#include <string_view>

namespace
{
// The IDs of the sample records: ascending, so that the index of a table
// sized by its last record covers them all.
const WORD SampleIDs[] = {1, 2, 3};

template <class Record, class Key> std::string TableFile()
{
    static_assert(std::is_trivially_copyable_v<Record>, "records are read as they lie in the file");
    FBinaryWriter Out;
    Out.U16(0);
    Out.U16(static_cast<std::uint16_t>(std::size(SampleIDs)));
    for (WORD SampleID : SampleIDs)
    {
        const Key ID = static_cast<Key>(SampleID);
        std::string Bytes(sizeof(Record), '\0');
        std::memcpy(Bytes.data(), &ID, sizeof(Key));
        for (char C : Bytes)
            Out.U8(static_cast<std::uint8_t>(C));
    }
    return Out.Data();
}
// The sample statuses with their visuals.
std::string StatusFile()
{
    return CountedFile(ZkSampleStatuses::Records());
}
} // namespace

void WriteDataTables(const fs::path& Data)
{
    // No code creates the tables whose owner is "none"; the scene records
    // come with the scenes (SceneFiles.cpp), the statuses have their own and
    // the items theirs (ItemFiles.cpp).
#define ZK_WRITE_TABLE(File, Record, Key, Bytes, Class, Index, Source, Owner)                                \
    if (std::string_view(Owner) != "none" && std::string_view(File) != "SceneAttr.dat" &&                    \
        std::string_view(File) != "Status.dat")                                                              \
        WriteWholeFile(Data / File, TableFile<Record, Key>());
    ZK_DATA_TABLES(ZK_WRITE_TABLE)
#undef ZK_WRITE_TABLE
    WriteWholeFile(Data / "Status.dat", StatusFile());
}
