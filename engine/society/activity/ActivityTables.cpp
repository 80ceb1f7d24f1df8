// The activity manager's files: the weekly schedule "XQ_Actions1.DAT", the
// activity scenes "ActData.dat" and the activity marks built from
// "ActSkill.dat".
#include "society/activity/FTzActivity.h"

#include <cstdio>
#include <string>

namespace
{
constexpr char ScheduleFile[] = "XQ_Actions1.DAT";

// The head's record count, then as many whole records as the file holds of
// them (a file cut short keeps the records it has).
_Action_Read* ReadSchedule(FILE* File, WORD& Count)
{
    // Set before the first return, so a null result comes with a count of 0 and LoadSchedule's
    // loop never touches the missing array.
    Count = 0;
    WORD Head[2]{};
    // Only the second word of the head is used, as the record count.
    if (std::fread(Head, sizeof(Head), 1, File) != 1 || Head[1] == 0)
        return nullptr;
    _Action_Read* Records = new (std::nothrow) _Action_Read[Head[1]];
    if (!Records)
        return nullptr;
    // fread returns the number of whole records: if the head says 50 and the file holds 30, Count
    // becomes 30 and the unread rest of the array stays out of reach. The caller owns the array,
    // which needs delete[].
    Count = static_cast<WORD>(std::fread(Records, sizeof(_Action_Read), Head[1], File));
    if (Count == 0)
    {
        delete[] Records;
        return nullptr;
    }
    return Records;
}

// Slot of a mark ID in the mark array; -1 outside the two ranges.
INT MarkSlot(WORD MarkID)
{
    // The two ranges are packed without a gap: 400 to 600 take slots 0 to 200, and 801 to 1000
    // take 201 to 400. MarkSlots therefore has to be at least 401.
    if (MarkID >= 400 && MarkID <= 600)
        return MarkID - 400;
    if (MarkID >= 801 && MarkID <= 1000)
        return MarkID - 600;
    return -1;
}
} // namespace

void FTzActivity::LoadSchedule()
{
    // Goes back to 0 only when the file can't be opened. A file without usable records leaves it
    // at 1 with ActionCount 0.
    bActionInfo = 1;
    const std::string Path = std::string(DataFolder) + ScheduleFile;
    FILE* File = appFopen(Path.c_str(), "rb");
    if (!File)
    {
        GNull->Logf(TEXT("Can not open XQ_Actions1.DAT file!"));
        appDebugMessagef(TEXT("Open XQ_Actions1.DAT error!"));
        bActionInfo = 0;
        return;
    }
    ActionRecords = ReadSchedule(File, ActionCount);
    std::fclose(File);
    for (WORD i = 0; i < ActionCount; ++i)
    {
        // This check only reports: the records stay loaded, the bad one included, and the loop
        // stops at the first so that one message is given.
        if (ActionRecords[i].Weekday < 1 || ActionRecords[i].Weekday > 7)
        {
            GNull->Logf(TEXT("XQ_Actions1.DAT error!"));
            appDebugMessagef(TEXT("XQ_Actions1.DAT error!"));
            break;
        }
    }
}

void FTzActivity::BuildMarks()
{
    m_ActSkillTable = new (std::nothrow)
        CExternalTable<ActSkillRecord, WORD>("ActSkill.dat", DataFolder, ETI_Index, EMS_LastRecord, 0);
    if (!m_ActSkillTable)
        return;
    // The trailing () sets every slot to null. MarkOf relies on it to see which marks exist, and
    // FreeMarks to delete only those.
    m_ActMarks = new (std::nothrow) ActMark*[MarkSlots]();
    if (!m_ActMarks)
        return;
    // Creates a mark the first time a record names it, so several records can fill the same mark.
    // Null means an ID outside both ranges or no memory.
    const auto MarkOf = [this](WORD MarkID) -> ActMark*
    {
        const INT Slot = MarkSlot(MarkID);
        if (Slot < 0)
            return nullptr;
        if (!m_ActMarks[Slot])
            m_ActMarks[Slot] = new (std::nothrow) ActMark{};
        return m_ActMarks[Slot];
    };
    const INT Count = m_ActSkillTable->GetRecordAmount();
    for (INT i = 0; i < Count; ++i)
    {
        const ActSkillRecord* Record = m_ActSkillTable->GetRecordByIndex(static_cast<WORD>(i));
        if (!Record)
            continue;
        // Keeps the write to SkillID within 0 to 10. A record with a higher slot still has its
        // second mark handled below.
        if (Record->SlotIndex <= 10)
        {
            if (ActMark* Mark = MarkOf(Record->MarkIDA))
            {
                Mark->Kind = 1;
                Mark->SkillID[Record->SlotIndex] = Record->ID;
            }
        }
        // Runs after the first mark and overwrites Kind. A mark named in both roles keeps the kind
        // written last, in table order, while its skill IDs stay.
        if (ActMark* Mark = MarkOf(Record->MarkIDB))
            Mark->Kind = 2;
    }
}

// Pointers handed out by getActMarkInfo are invalid after this. Setting the array to null makes a
// second call harmless and later lookups return null.
void FTzActivity::FreeMarks()
{
    if (!m_ActMarks)
        return;
    for (INT i = 0; i < MarkSlots; ++i)
        delete m_ActMarks[i];
    delete[] m_ActMarks;
    m_ActMarks = nullptr;
}

// Null when the ID is outside both ranges, when the marks are not built, or when no record named
// the mark.
const ActMark* FTzActivity::getActMarkInfo(WORD MarkID) const
{
    const INT Slot = MarkSlot(MarkID);
    return Slot >= 0 && m_ActMarks ? m_ActMarks[Slot] : nullptr;
}

// Turns the table round, from scene ID to activity record ID, so a scene can be looked up
// directly. The index is passed as a BYTE, which reaches records 0 to 255.
void FTzActivity::BuildSceneMap()
{
    m_ActDataTable = new (std::nothrow)
        CExternalTable<ActData, BYTE>("ActData.dat", DataFolder, ETI_Index, EMS_LargestID, 0);
    if (!m_ActDataTable)
        return;
    const INT Count = m_ActDataTable->GetRecordAmount();
    for (INT i = 0; i < Count; ++i)
        if (const ActData* Record = m_ActDataTable->GetRecordByIndex(static_cast<BYTE>(i)))
            ActSceneMap.Set(Record->SceneID, Record->ID);
}
