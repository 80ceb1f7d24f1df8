// Table classes: most tables are held through a class of their own that only
// names an instance of the template and constructs it as every shipped table
// is: indexed, with the index sized by the last record's ID.
#pragma once

#include "data/ExternalTable.h"

#define DECLARE_TABLE_CLASS(TClass, TRecord, TKey)                                                           \
    class TClass : public CExternalTable<TRecord, TKey>                                                      \
    {                                                                                                        \
    public:                                                                                                  \
        TClass(const char* InTableName, const char* InFilePath)                                              \
            : CExternalTable<TRecord, TKey>(InTableName, InFilePath, ETI_Index, EMS_LastRecord, 0)           \
        {                                                                                                    \
        }                                                                                                    \
    };

// A table class whose owner says how the index is sized (every owner passes
// EMS_LargestID, as its records are not sorted by ID).
#define DECLARE_TABLE_CLASS_SIZED(TClass, TRecord, TKey)                                                     \
    class TClass : public CExternalTable<TRecord, TKey>                                                      \
    {                                                                                                        \
    public:                                                                                                  \
        TClass(const char* InTableName, const char* InFilePath, EMaxIDSource Source)                         \
            : CExternalTable<TRecord, TKey>(InTableName, InFilePath, ETI_Index, Source, 0)                   \
        {                                                                                                    \
        }                                                                                                    \
    };
