// The data-table template: one file of fixed-size records under ..\Data,
// read whole at construction and looked up by record ID (through an index
// array or a linear search) and by position.
//
// File: 2 bytes not read, a 16-bit record count N, then N packed records,
// each beginning with its ID of type Key (BYTE or WORD), little-endian.
// Problems are written to GNull and shown with appDebugMessagef; nothing is
// thrown, and a table that could not be read is empty. A file shorter than
// its header or its records is also named in the log with its size, which the
// box alone does not tell.
#pragma once

#include "Core.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <type_traits>

// The folder every shipped table is read from.
inline constexpr char DataFolder[] = "..\\Data\\";

enum ETableIndexType : INT
{
    ETI_Search = 0,   // lookups by ID search the records from the first
    ETI_Index = 1,    // lookups by ID go through the index
    ETI_Destroyed = 2 // set by the destructor: every lookup by ID fails
};

// How the largest ID that the index covers is chosen.
enum EMaxIDSource : INT
{
    EMS_LastRecord = 0, // the ID of the last record (also any unknown value)
    EMS_LargestID = 1,  // the largest ID over all records
    EMS_KeyRange = 2,   // the largest value of Key
    EMS_Given = 3       // the value passed to the constructor
};

#pragma pack(push, 1)
template <class Record, class Key> class CExternalTable
{
    static_assert(std::is_same_v<Key, BYTE> || std::is_same_v<Key, WORD>, "table IDs are BYTE or WORD");
    static_assert(sizeof(Record) >= sizeof(Key), "a record begins with its ID");

public:
    // FileName is found in FilePath (which ends in a separator); both are
    // ANSI texts. Loads the table at once.
    CExternalTable(const char* FileName, const char* FilePath, ETableIndexType InIndexType,
                   EMaxIDSource Source, Key InMaxID);
    ~CExternalTable();
    // Tables are held by pointer and never copied.
    CExternalTable(const CExternalTable&) = delete;
    CExternalTable& operator=(const CExternalTable&) = delete;

    // The record with that ID, or null.
    const Record* GetRecordByID(Key ID) const;
    // True with the record's position in Position; false leaves it as it was.
    bool GetIndexByID(Key ID, Key& Position) const;
    // The record at that position, or null.
    const Record* GetRecordByIndex(Key Position) const;
    int GetRecordAmount() const { return RecordNum; }

private:
    // Folder and name must fit a 128-byte path buffer, terminator included;
    // a longer path is refused rather than cut.
    static constexpr size_t MaxPathBytes = 128;
    // A position is kept in a Key-sized slot and NotFound marks an empty
    // one, so a BYTE table holds at most 255 records.
    static constexpr INT MaxRecords = (1 << (8 * sizeof(Key))) - 1;

    void LoadTable(EMaxIDSource Source, Key GivenMaxID);
    // Reads the file into Records; false when the table stays without them.
    bool ReadRecords(FILE* File);
    // The whole records between the file's position and its end.
    static INT RecordsLeft(FILE* File);
    Key ChooseMaxID(EMaxIDSource Source, Key GivenMaxID) const;
    void BuildIndex();
    // The position searched or indexed for ID, or NotFound.
    INT FindPosition(Key ID) const;
    Key IDAt(INT Position) const;
    // Writes the problem to the null log and shows it in the message box.
    void Report(const TCHAR* Fmt) const;
    // The log line of a file that ends early: the game's message, then the
    // file with its size and, for records cut off, what its header asks for.
    void LogShortFile(FILE* File, const FString& Message, INT Count) const;

    FString TableName;
    FString FilePath;
    Record* Records;
    Key MaxID;  // largest ID the index covers; 0 = no index
    Key* Index; // MaxID + 1 slots of positions, or NotFound
    INT RecordNum;
    ETableIndexType IndexType;
    INT NotFound; // 255 for BYTE keys, 65,535 for WORD keys
};
#pragma pack(pop)

template <class Record, class Key>
inline CExternalTable<Record, Key>::CExternalTable(const char* InFileName, const char* InFilePath,
                                                   ETableIndexType InIndexType, EMaxIDSource Source,
                                                   Key InMaxID)
    : Records(nullptr), MaxID(0), Index(nullptr), RecordNum(0), IndexType(InIndexType), NotFound(MaxRecords)
{
    if (!InFileName)
    {
        Report(TEXT("CExternalTable::LoadTable FileName == NULL"));
        return;
    }
    if (!InFilePath)
    {
        Report(TEXT("CExternalTable::LoadTable FilePath == NULL"));
        return;
    }
    TableName = appBig5ToString(InFileName);
    FilePath = appBig5ToString(InFilePath);
    LoadTable(Source, InMaxID);
}

template <class Record, class Key> inline CExternalTable<Record, Key>::~CExternalTable()
{
    std::free(Records);
    std::free(Index);
    Records = nullptr;
    Index = nullptr;
    RecordNum = 0;
    MaxID = 0;
    IndexType = ETI_Destroyed;
}

template <class Record, class Key>
inline void CExternalTable<Record, Key>::LoadTable(EMaxIDSource Source, Key GivenMaxID)
{
    const std::string Path = appStringToBig5(*FilePath) + appStringToBig5(*TableName);
    if (Path.size() >= MaxPathBytes)
    {
        Report(TEXT("Path of %s is too long!"));
        return;
    }
    FILE* File = appFopen(Path.c_str(), "rb");
    if (!File)
    {
        GNull->Logf(TEXT("Can not open %s file!"), *TableName);
        appDebugMessagef(TEXT("Open %s error!"), *TableName);
        return;
    }
    // Unbuffered: the records go straight from the file into their block, and
    // the measure of what is left moves no buffer.
    std::setvbuf(File, nullptr, _IONBF, 0);
    const bool Read = ReadRecords(File);
    std::fclose(File);
    if (!Read || IndexType != ETI_Index)
        return;

    MaxID = ChooseMaxID(Source, GivenMaxID);
    if (MaxID == 0)
    {
        // An index without slots is reported as a failed allocation.
        Report(TEXT("Allocate memory for %s faild!"));
        return;
    }
    Index = static_cast<Key*>(std::malloc((static_cast<size_t>(MaxID) + 1) * sizeof(Key)));
    if (!Index)
    {
        Report(TEXT("Allocate memory for index of %s faild!"));
        return;
    }
    BuildIndex();
}

template <class Record, class Key> inline bool CExternalTable<Record, Key>::ReadRecords(FILE* File)
{
    WORD Header[2];
    if (std::fread(Header, sizeof(WORD), 2, File) != 2)
    {
        Report(TEXT("Read %s error!"));
        LogShortFile(File, FString::Printf(TEXT("Read %s error!"), *TableName), -1);
        return false;
    }
    const INT Count = Header[1];
    if (Count > MaxRecords)
    {
        Report(TEXT("Too many records in %s!"));
        return false;
    }
    RecordNum = Count;
    // Room for the records the file holds, not for the count: a count that
    // claims more cannot make a small file take memory it does not carry.
    // Left unzeroed: only the records read count.
    const INT Held = std::min(Count, RecordsLeft(File));
    Records = static_cast<Record*>(std::malloc(static_cast<size_t>(Held > 0 ? Held : 1) * sizeof(Record)));
    if (!Records)
    {
        Report(TEXT("Allocate memory for %s faild!"));
        return false;
    }
    // Only whole records count.
    const INT Got = static_cast<INT>(std::fread(Records, sizeof(Record), Held, File));
    if (Got < Count)
    {
        RecordNum = Got;
        const FString Message =
            FString::Printf(TEXT("Error: %s:: %d of %d records read"), *TableName, Got, Count);
        GNull->Log(*Message);
        appDebugMessagef(TEXT("Read %s error!"), *TableName);
        LogShortFile(File, Message, Count);
    }
    return true;
}

template <class Record, class Key> inline INT CExternalTable<Record, Key>::RecordsLeft(FILE* File)
{
    const long Here = std::ftell(File);
    if (Here < 0 || std::fseek(File, 0, SEEK_END) != 0)
        return 0;
    const long End = std::ftell(File);
    std::fseek(File, Here, SEEK_SET);
    return End > Here ? static_cast<INT>(std::min<long>((End - Here) / sizeof(Record), MaxRecords)) : 0;
}

template <class Record, class Key>
inline Key CExternalTable<Record, Key>::ChooseMaxID(EMaxIDSource Source, Key GivenMaxID) const
{
    switch (Source)
    {
    case EMS_LargestID:
    {
        Key Largest = 0;
        for (INT p = 0; p < RecordNum; p++)
            Largest = IDAt(p) > Largest ? IDAt(p) : Largest;
        return Largest;
    }
    case EMS_KeyRange:
        return static_cast<Key>(MaxRecords);
    case EMS_Given:
        return GivenMaxID;
    default:
        return RecordNum > 0 ? IDAt(RecordNum - 1) : 0;
    }
}

template <class Record, class Key> inline void CExternalTable<Record, Key>::BuildIndex()
{
    std::memset(Index, 0xFF, (static_cast<size_t>(MaxID) + 1) * sizeof(Key));
    // In file order, so that of several records with one ID the last wins.
    for (INT p = 0; p < RecordNum; p++)
    {
        const Key ID = IDAt(p);
        if (ID <= MaxID)
            Index[ID] = static_cast<Key>(p);
        else
            GNull->Logf(TEXT("Error: %s:: ID > MaxID"), *TableName);
    }
}

template <class Record, class Key> inline INT CExternalTable<Record, Key>::FindPosition(Key ID) const
{
    if (!Records || RecordNum <= 0)
        return NotFound;
    if (IndexType == ETI_Index)
        return (ID > MaxID || !Index) ? NotFound : Index[ID];
    if (IndexType == ETI_Search)
    {
        for (INT p = 0; p < RecordNum; p++)
            if (IDAt(p) == ID)
                return p;
    }
    return NotFound;
}

template <class Record, class Key>
inline const Record* CExternalTable<Record, Key>::GetRecordByID(Key ID) const
{
    const INT p = FindPosition(ID);
    return p == NotFound ? nullptr : &Records[p];
}

template <class Record, class Key>
inline bool CExternalTable<Record, Key>::GetIndexByID(Key ID, Key& Position) const
{
    const INT p = FindPosition(ID);
    if (p == NotFound)
        return false;
    Position = static_cast<Key>(p);
    return true;
}

template <class Record, class Key>
inline const Record* CExternalTable<Record, Key>::GetRecordByIndex(Key Position) const
{
    if (!Records || RecordNum <= 0 || Position >= RecordNum)
        return nullptr;
    return &Records[Position];
}

template <class Record, class Key> inline Key CExternalTable<Record, Key>::IDAt(INT Position) const
{
    Key ID;
    std::memcpy(&ID, reinterpret_cast<const BYTE*>(Records) + Position * sizeof(Record), sizeof(Key));
    return ID;
}

template <class Record, class Key> inline void CExternalTable<Record, Key>::Report(const TCHAR* Fmt) const
{
    GNull->Logf(Fmt, *TableName);
    appDebugMessagef(Fmt, *TableName);
}

template <class Record, class Key>
inline void CExternalTable<Record, Key>::LogShortFile(FILE* File, const FString& Message, INT Count) const
{
    const INT Size = std::fseek(File, 0, SEEK_END) == 0 ? static_cast<INT>(std::ftell(File)) : -1;
    const FString Path = FilePath + TableName;
    if (Count < 0)
        GLog->Logf(TEXT("%s %s: %d bytes, shorter than the 4-byte header"), *Message, *Path, Size);
    else
        GLog->Logf(TEXT("%s %s: %d bytes, where the header's %d records of %d bytes take %d"), *Message,
                   *Path, Size, Count, static_cast<INT>(sizeof(Record)),
                   static_cast<INT>(4 + Count * sizeof(Record)));
}
