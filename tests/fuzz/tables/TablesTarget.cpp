// The data tables: each table of the catalogue (tools/mkinstall/TableCatalog.h) is a
// decoder named after its file, so a table added to the catalogue joins by
// itself. The input's bytes become the file under ..\Data; the table is made
// as its owner makes it and then read the ways the owners read tables: each
// record by position, and by ID every ID that the records carry and the
// edges of the ID range.
#include "DecoderFamily.h"
#include "FuzzInstall.h"

#include "TableCatalog.h"

#include <cstring>
#include <memory>
#include <type_traits>

namespace
{
volatile unsigned GSink;

template <class R> void Touch(const R* Record)
{
    if (!Record)
        return;
    unsigned Sum = 0;
    const BYTE* Bytes = reinterpret_cast<const BYTE*>(Record);
    for (size_t i = 0; i < sizeof(R); i++)
        Sum += Bytes[i];
    GSink = Sum;
}

template <class T, class R, class K>
std::unique_ptr<T> MakeTable(const char* File, ETableIndexType Type, EMaxIDSource Source)
{
    if constexpr (std::is_same_v<T, CExternalTable<R, K>>)
        return std::make_unique<T>(File, DataFolder, Type, Source, K(0));
    else if constexpr (std::is_constructible_v<T, const char*, const char*, EMaxIDSource>)
        return std::make_unique<T>(File, DataFolder, Source);
    else
        return std::make_unique<T>(File, DataFolder);
}

template <class T, class R, class K> void LookUp(const T& Table, K ID)
{
    Touch(Table.GetRecordByID(ID));
    K Position = 0;
    if (Table.GetIndexByID(ID, Position))
        Touch(Table.GetRecordByIndex(Position));
}

template <class T, class R, class K>
void DecodeTable(const char* File, ETableIndexType Type, EMaxIDSource Source, const uint8_t* Data,
                 size_t Size)
{
    ZkFuzz::WriteInstallFile(std::string("Data/") + File, Data, Size);
    const std::unique_ptr<T> Table = MakeTable<T, R, K>(File, Type, Source);
    const int Amount = Table->GetRecordAmount();
    for (int p = 0; p <= Amount && p <= static_cast<int>(static_cast<K>(~K(0))); p++)
    {
        const R* Record = Table->GetRecordByIndex(static_cast<K>(p));
        Touch(Record);
        if (Record)
        {
            K ID;
            std::memcpy(&ID, Record, sizeof(K));
            LookUp<T, R, K>(*Table, ID);
            LookUp<T, R, K>(*Table, static_cast<K>(ID + 1));
        }
    }
    for (K ID : {K(0), K(1), static_cast<K>(~K(0))})
        LookUp<T, R, K>(*Table, ID);
}

const bool GRegistered = []
{
#define ZK_FUZZ_TABLE(File, Record, Key, Bytes, Class, Index, Source, Owner)                                 \
    ZkFuzz::Family("tables").Add(                                                                            \
        File, [](const uint8_t* Data, size_t Size)                                                           \
        { DecodeTable<TTableType<Class, Record, Key>, Record, Key>(File, Index, Source, Data, Size); });
    ZK_DATA_TABLES(ZK_FUZZ_TABLE)
#undef ZK_FUZZ_TABLE
    return true;
}();
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    ZkFuzz::StartInstallation();
    ZkFuzz::Family("tables").Run(Data, Size);
    return 0;
}
