// The two item text files: "ItemInfo.dat", an extra line of information per
// item, and "ItemSourceType.dat", where the item comes from.
#include "items/FZkItemMgr.h"

#include "items/ItemRecordFile.h"

namespace
{
// Reads one text file into Records (freed first) and its index; the messages
// name the file when it cannot be opened. A text is cut at the end of its
// field, so that one without a terminator is not read past.
template <class Text>
void LoadTexts(const char* File, const TCHAR* LogText, const TCHAR* ShownText, Text*& Records, WORD* Index,
               WORD& Num)
{
    std::free(Records);
    Records = nullptr;
    Num = 0;
    std::memset(Index, 0xFF, FZkItemMgr::ITEM_IDS * sizeof(WORD));
    FILE* In = ZkItemFiles::OpenDataFile(File);
    if (!In)
    {
        GNull->Logf(LogText);
        appDebugMessagef(ShownText);
        return;
    }
    Records = ZkItemFiles::ReadRecords<Text>(In, Num);
    std::fclose(In);
    for (WORD i = 0; i < Num; i++)
        Records[i].Text[sizeof(Records[i].Text) - 1] = 0;
    if (Records)
        ZkItemFiles::BuildIndex(Index, Records, Num);
}

template <class Text> const char* Find(const Text* Records, const WORD* Index, WORD Num, WORD ItemID)
{
    const WORD Position = Index ? Index[ItemID] : WORD(FZkItemMgr::NO_ITEM);
    return Records && Position < Num ? Records[Position].Text : nullptr;
}
} // namespace

void FZkItemMgr::LoadItemInfo()
{
    LoadTexts("ItemInfo.dat", TEXT("Can not open ItemExtraData file!"), TEXT("Open ItemExtraData.dat error!"),
              m_ItemInfos, m_ItemInfoIndex, m_ItemInfoNum);
}

void FZkItemMgr::LoadItemSourceType()
{
    LoadTexts("ItemSourceType.dat", TEXT("Can not open ItemSourceType file!"),
              TEXT("Open ItemSourceType.dat error!"), m_ItemSources, m_ItemSourceIndex, m_ItemSourceNum);
}

const char* FZkItemMgr::GetExtraInfo(WORD ItemID) const
{
    return Find(m_ItemInfos, m_ItemInfoIndex, m_ItemInfoNum, ItemID);
}

const char* FZkItemMgr::GetItemSourceType(WORD ItemID) const
{
    return Find(m_ItemSources, m_ItemSourceIndex, m_ItemSourceNum, ItemID);
}
