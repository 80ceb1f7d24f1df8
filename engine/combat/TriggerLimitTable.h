// The trigger limits of the martial arts ("Wogon3.dat"): up to four per
// art, tested before the art is sent.
#pragma once

#include "Core.h"

#include "combat/TriggerLimitRecord.h"
#include "data/ExternalTable.h"

struct WogonDataType;
class FZkStatusArray;

class ENGINE_API TriggerLimitTable : public CExternalTable<TriggerLimitRecord, BYTE>
{
public:
    TriggerLimitTable(const char* InTableName, const char* InFilePath)
        : CExternalTable<TriggerLimitRecord, BYTE>(InTableName, InFilePath, ETI_Index, EMS_LastRecord, 0)
    {
    }
    // Whether every limit of the art passes; the first that fails shows its
    // text (bShowMessage).
    bool CheckTriggerLimit(WORD WogonID, WogonDataType* Wogon, FZkStatusArray& Statuses, bool bShowMessage);
    // A limit's text with "^N" and "^S" replaced by the art's and the
    // status's names; Text is read within its field.
    FString GetTriggerLimitStr(const char* Text, WORD WogonID, WORD StatusID);
};
