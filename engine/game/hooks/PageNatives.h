// The natives of the GUI stand-in's pages that call the game's exported
// members (the quest book, the martial-art pages, the party panel, the
// society pages): each page's file binds its own natives to the GUI
// controller's class through one table.
#pragma once

#include "game/hooks/BaseGUIController.h"

#include <cstddef>

struct FPageNative
{
    const TCHAR* Name;
    FNativeEvent Native;
};

// The pages' arguments: a native's record, and whether an int the page
// passes fits the byte or the word the game's member takes.
template <typename T> T& Parms(void* P)
{
    return *static_cast<T*>(P);
}
inline bool IsByte(INT Value)
{
    return Value >= 0 && Value <= 0xFF;
}
inline bool IsWord(INT Value)
{
    return Value >= 0 && Value <= 0xFFFF;
}

template <size_t N> void ZkBindPageNatives(const FPageNative (&Natives)[N])
{
    for (const FPageNative& B : Natives)
        UBaseGUIController::StaticClass()->AddEvent(FName(B.Name), B.Native);
}

// Every page's natives; once, when the module loads.
void ZkRegisterPageNatives();
void ZkRegisterQuestBookNatives();
void ZkRegisterMartialPageNatives();
void ZkRegisterPartyPanelNatives();
void ZkRegisterSocietyPageNatives();
void ZkRegisterGuildPageNatives();
void ZkRegisterSlotPageNatives();
void ZkRegisterSceneCameraNatives();
void ZkRegisterMiniGamePageNatives();
void ZkRegisterTreasurePageNatives();
void ZkRegisterStorePageNatives();
void ZkRegisterPreviewPageNatives();
void ZkRegisterGuiDataPageNatives();
void ZkRegisterItemPageNatives();
void ZkRegisterMenuPageNatives();
void ZkRegisterExtractPageNatives();
void ZkRegisterMiniMapPageNatives();
void ZkRegisterCastleWarNatives();
void ZkRegisterSkillWindowNatives();
void ZkRegisterRoleBarNatives();
