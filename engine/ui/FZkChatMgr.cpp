#include "ui/FZkChatMgr.h"

FZkChatMgr::FZkChatMgr()
{
    guard(FZkChatMgr::FZkChatMgr);
    m_EmotionTable = new VORN_EmotionStrDataTable("emotion.dat", DataFolder);
    unguard;
}

FZkChatMgr::~FZkChatMgr()
{
    guard(FZkChatMgr::~FZkChatMgr);
    delete m_EmotionTable;
    m_EmotionTable = nullptr;
    unguard;
}

void FZkChatMgr::Tick(FLOAT)
{
    // The channels' timers and the speech bubbles come with the chat code.
}

void FZkChatMgr::CheckLoadMapMissMsg()
{
    // The lines held back during a load come with the chat code's receive
    // side; nothing is held before it.
}

const _EMOTION_INFO* FZkChatMgr::GetEmotion(BYTE EmotionID) const
{
    return m_EmotionTable ? m_EmotionTable->GetRecordByID(EmotionID) : nullptr;
}
