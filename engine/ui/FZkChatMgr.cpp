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
    // Sets each of the seven bytes to 1, replacing the zeros from the member's initialiser.
    std::memset(GUIBytes, 1, sizeof(GUIBytes));
    InitChatRoom();
    InitStoreMsg();
    m_EmotionTable = new VORN_EmotionStrDataTable("emotion.dat", DataFolder);
    unguard;
}

FZkChatMgr::~FZkChatMgr()
{
    guard(FZkChatMgr::~FZkChatMgr);
    // Slots still null need no test, since delete[] ignores null. Whatever fills a slot must
    // allocate it with new BYTE[] and leave the freeing to this destructor.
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
    // memset can write the empty mark because each entry is a single byte and the mark, 255, fits
    // in it.
    std::memset(Queue, QUEUE_EMPTY, sizeof(Queue));
}

void FZkChatMgr::ClearAllContent()
{
    guard(FZkChatMgr::ClearAllContent);
    CurrentLine = LINES - 1;
    LineCount = 0;
    ResetQueue();
    // Lines are reset by assignment because they hold FStrings, which memset would corrupt. It
    // also brings ChannelType back to its default of 1, not 0.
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

// Replays the queued lines one at a time as the current line, so the page updates run with that
// line selected, then restores the player's position. Without a UI it returns before touching the
// queue, so the entries wait for a later call.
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
        // An index at or beyond LineCount names no existing line; it is dropped without a refresh.
        if (Queue[i] < LineCount)
        {
            CurrentLine = Queue[i];
            ZkUi::Refresh(1);
            const BYTE Type = Lines[CurrentLine].ChannelType;
            // The flag rows have 15 columns, so a higher channel type must not index them; it
            // refreshes page 10 alone.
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

// Only the caller's pointer is changed, the original bytes stay as they were. Length bytes must be
// readable, as the scan doesn't stop at a zero. The replacement is a shared static array, so it
// must be neither freed nor written to.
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

namespace
{
// The store category of each channel type that has one, one row per type;
// the custom channels 101 to 110 take the categories 11 to 20.
const struct
{
    BYTE ChannelType;
    SWORD Category;
} ChatSaveRows[] = {
    {0, 23}, {20, 23}, {21, 23}, {1, 1},  {2, 0}, {17, 0}, {18, 0}, {3, 6},   {4, 7},   {100, 7},
    {5, 2},  {6, 4},   {7, 4},   {8, 22}, {9, 5}, {10, 8}, {11, 9}, {12, 21}, {14, 10},
};
constexpr BYTE FirstCustomChannel = 101, LastCustomChannel = 110;
constexpr SWORD FirstCustomCategory = 11;
} // namespace

// Custom channel 105 gives 105 - 101 + 11 = 15. Results other than -1 lie within 0..23, which lets
// StoreChatMsg index its 24 categories after testing only for a negative value.
SWORD FZkChatMgr::GetSaveIndex(BYTE Type)
{
    if (Type >= FirstCustomChannel && Type <= LastCustomChannel)
        return SWORD(Type - FirstCustomChannel + FirstCustomCategory);
    for (const auto& Row : ChatSaveRows)
        if (Row.ChannelType == Type)
            return Row.Category;
    return -1;
}

INT FZkChatMgr::StoreChatMsg(BYTE Type, FString& Message, BYTE Kind)
{
    guard(FZkChatMgr::StoreChatMsg);
    const FZkGUIDataMgr* GUI = ZkGame::Ui();
    // Without a GUI, or for types outside the 15 flag columns, a channel counts as not shown, so
    // kinds 2 and 3 keep its messages.
    const bool bShownA = GUI && Type < 15 && GUI->ChatWindowFlags[0][Type];
    const bool bShownB = GUI && Type < 15 && GUI->ChatWindowFlags[1][Type];
    // Kinds 2 and 3 keep only what the windows do not show already.
    if (!(Kind == 1 || (Kind == 2 && !bShownA) || (Kind == 3 && !bShownA && !bShownB)))
        return 0;
    const SWORD Category = GetSaveIndex(Type);
    if (Category < 0)
        return 0;
    // StoreCount holds the index of the last message, -1 when empty, so the first message goes to
    // place 0. After place 49 the count still rises but the text is not kept.
    const SWORD Count = ++StoreCount[Category];
    if (Count >= 0 && Count < STORE_MESSAGES)
        StoredMsgs[Category][Count] = Message;
    // Index 19 is the twentieth message. A 0 can also mean that the message was not stored at all.
    return Count >= 19 ? 1 : 0;
    unguard;
}

void FZkChatMgr::ClearStoreMsg(BYTE Category)
{
    if (Category >= STORE_CATEGORIES)
        return;
    // The count can pass the last place, so the loop needs the second bound too. With a count of
    // -1 it does nothing.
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
