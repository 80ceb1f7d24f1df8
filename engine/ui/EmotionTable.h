// The emotions of "emotion.dat", found by the names the player types, and
// their animation, icon and hint by ID or by position.
#pragma once

#include "data/ExternalTable.h"
#include "ui/_EMOTION_INFO.h"

class ENGINE_API VORN_EmotionStrDataTable : public CExternalTable<_EMOTION_INFO, BYTE>
{
public:
    VORN_EmotionStrDataTable(const char* InTableName, const char* InFilePath)
        : CExternalTable<_EMOTION_INFO, BYTE>(InTableName, InFilePath, ETI_Index, EMS_LastRecord, 0)
    {
    }

    // The position of the first emotion (in file order) either of whose
    // names is Text; -1 for none or an empty text.
    INT GetEmotionIndex(const char* Text) const;
    // The same emotion's ID, 0 for none.
    BYTE GetEmotionEID(const char* Text) const;
    // By position when ByPosition is not 0, else by ID; 0 or an empty text
    // when there is no such emotion.
    BYTE GetEmotionActionID(BYTE Value, INT ByPosition) const;
    BYTE GetEmotionIconID(BYTE Value, INT ByPosition) const;
    const char* GetEmotionHint(BYTE Value, INT ByPosition) const;

private:
    const _EMOTION_INFO* Find(BYTE Value, INT ByPosition) const;
};
