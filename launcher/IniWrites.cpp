/*
 * Stores settings through GConfig, sending INI_User entries to GUserIni and the others to GIni; a
 * list is written in order, so a repeated key keeps its last value.
 */
#include "IniWrites.h"

void ApplyIniWrite(const FIniWrite& Write)
{
    GConfig->SetString(Write.Section, Write.Key, Write.Value, Write.File == INI_User ? GUserIni : GIni);
}

void ApplyIniWrites(std::initializer_list<FIniWrite> Writes)
{
    for (const FIniWrite& Write : Writes)
        ApplyIniWrite(Write);
}
