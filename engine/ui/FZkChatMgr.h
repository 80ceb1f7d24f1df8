// The chat manager: the chat channels' lines, the emotions and their texts,
// and the chat lines that arrive while a map loads.
#pragma once

#include "Core.h"

#include "ui/UiTables.h"

class ENGINE_API FZkChatMgr
{
public:
    FZkChatMgr();
    ~FZkChatMgr();
    FZkChatMgr(const FZkChatMgr&) = delete;
    FZkChatMgr& operator=(const FZkChatMgr&) = delete;

    void Tick(FLOAT DeltaSeconds);
    // Shows the chat lines that arrived during a map load.
    void CheckLoadMapMissMsg();
    const _EMOTION_INFO* GetEmotion(BYTE EmotionID) const;

    VORN_EmotionStrDataTable* m_EmotionTable{};
};
