// The chat manager's life, its chat lines and its stored messages.
#include "ui/FZkChatMgr.h"

#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "ui/FZkGUIDataMgr.h"

#include <cstring>

FZkChatMgr::FZkChatMgr()
{
    guard(FZkChatMgr::FZkChatMgr);
    ClearAllContent();
    std::memset(GUIBytes, 1, sizeof(GUIBytes));
    InitChatRoom();
    InitStoreMsg();
    m_EmotionTable = new VORN_EmotionStrDataTable("emotion.dat", DataFolder);
    unguard;
}

FZkChatMgr::~FZkChatMgr()
{
    guard(FZkChatMgr::~FZkChatMgr);
    for (BYTE*& Pointer : OwnedPointers)
    {
        delete[] Pointer;
        Pointer = nullptr;
    }
    OwnedFlag = 0;
    delete[] OwnedPointer;
    OwnedPointer = nullptr;
    delete m_EmotionTable;
    m_EmotionTable = nullptr;
    unguard;
}

void FZkChatMgr::Tick(FLOAT) {}

void FZkChatMgr::ShowLine(const FString& Text, BYTE Channel) const
{
    ZkUi::ChatLine(Text, Channel);
}

void FZkChatMgr::ResetQueue()
{
    QueuedCount = 0;
    std::memset(Queue, QUEUE_EMPTY, sizeof(Queue));
}

void FZkChatMgr::ClearAllContent()
{
    guard(FZkChatMgr::ClearAllContent);
    CurrentLine = LINES - 1;
    LineCount = 0;
    ResetQueue();
    for (FZkChatLine& Line : Lines)
        Line = FZkChatLine();
    std::memset(LineTables, 0, sizeof(LineTables));
    std::memset(LineValues, 0, sizeof(LineValues));
    unguard;
}

void FZkChatMgr::SetTempNull(INT Slot)
{
    if (Slot >= 0 && Slot < TEMP_SLOTS)
        Temps[Slot] = FZkChatTemp();
}

void FZkChatMgr::CheckLoadMapMissMsg()
{
    guard(FZkChatMgr::CheckLoadMapMissMsg);
    if (!ZkUi::Present() || !ZkGame::Ui())
        return;
    const BYTE(&Flags)[3][15] = ZkGame::Ui()->ChatWindowFlags;
    const FString Menu(TEXT("ZKGUI.ZK_MainMenu"));
    const BYTE Remembered = CurrentLine;
    for (INT i = 0; i < QueuedCount && i < QUEUE; i++)
    {
        if (Queue[i] == QUEUE_EMPTY)
            continue;
        if (Queue[i] < LineCount)
        {
            CurrentLine = Queue[i];
            ZkUi::Refresh(1);
            const BYTE Type = Lines[CurrentLine].ChannelType;
            if (Type >= 15)
                ZkUi::UpdatePage(Menu, 10);
            else
            {
                // Each window that shows the channel refreshes its part.
                if (Flags[0][Type] == 1)
                    ZkUi::UpdatePage(Menu, 10);
                if (Flags[1][Type] == 1)
                    ZkUi::UpdatePage(Menu, 16);
                if (Flags[2][Type] == 1)
                    ZkUi::UpdatePage(Menu, 13);
            }
        }
        Queue[i] = QUEUE_EMPTY;
    }
    CurrentLine = Remembered;
    QueuedCount = 0;
    unguard;
}

void FZkChatMgr::FilterColorStrip(BYTE Length, char*& Text)
{
    static char Hidden[] = "******";
    if (!Text)
        return;
    for (INT i = 0; i < Length; i++)
        if (Text[i] == 27)
        {
            Text = Hidden;
            return;
        }
}

INT FZkChatMgr::CheckIsSectLeader(DWORD) const
{
    return 0;
}

SWORD FZkChatMgr::GetSaveIndex(BYTE Type)
{
    if (Type >= 101 && Type <= 110)
        return SWORD(Type - 90);
    switch (Type)
    {
    case 0:
    case 20:
    case 21:
        return 23;
    case 1:
        return 1;
    case 2:
    case 17:
    case 18:
        return 0;
    case 3:
        return 6;
    case 4:
    case 100:
        return 7;
    case 5:
        return 2;
    case 6:
    case 7:
        return 4;
    case 8:
        return 22;
    case 9:
        return 5;
    case 10:
        return 8;
    case 11:
        return 9;
    case 12:
        return 21;
    case 14:
        return 10;
    default:
        return -1;
    }
}

INT FZkChatMgr::StoreChatMsg(BYTE Type, FString& Message, BYTE Kind)
{
    guard(FZkChatMgr::StoreChatMsg);
    const FZkGUIDataMgr* GUI = ZkGame::Ui();
    const bool bShownA = GUI && Type < 15 && GUI->ChatWindowFlags[0][Type];
    const bool bShownB = GUI && Type < 15 && GUI->ChatWindowFlags[1][Type];
    // Kinds 2 and 3 keep only what the windows do not show already.
    if (!(Kind == 1 || (Kind == 2 && !bShownA) || (Kind == 3 && !bShownA && !bShownB)))
        return 0;
    const SWORD Category = GetSaveIndex(Type);
    if (Category < 0)
        return 0;
    const SWORD Count = ++StoreCount[Category];
    if (Count >= 0 && Count < STORE_MESSAGES)
        StoredMsgs[Category][Count] = Message;
    return Count >= 19 ? 1 : 0;
    unguard;
}

void FZkChatMgr::ClearStoreMsg(BYTE Category)
{
    if (Category >= STORE_CATEGORIES)
        return;
    for (INT i = 0; i <= StoreCount[Category] && i < STORE_MESSAGES; i++)
        StoredMsgs[Category][i].Empty();
    StoreCount[Category] = -1;
}

void FZkChatMgr::InitStoreMsg()
{
    for (BYTE Category = 0; Category < STORE_CATEGORIES; Category++)
    {
        StoreCount[Category] = STORE_MESSAGES - 1; // every place is emptied
        ClearStoreMsg(Category);
        StoreCounter[Category] = 0;
    }
    OwnedFlag = 0;
}
