// The steps that the own attribute messages' kinds share.
#include "Engine.h"
#include "combat/CI_ZkEffectMgr.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/FJqRoleAttrMgr.h"
#include "net/NetRcvPlayerInfoParts.h"
#include "society/activity/FTzActivity.h"
#include "society/achievements/FVORN_AchievementMgr.h"
#include "society/guide/XQ_RookieGuideMgr.h"

#include <cstdarg>
#include <cstdio>

namespace ZkPlayerInfo
{
// Turns the endings shared by the message kinds into calls on the pages, effects, achievements,
// guide and attributes. Managers are looked up through ZkGame at each call and tested for null, so
// callers can use these steps while a manager is missing; the step then does nothing.
void Refresh(const TCHAR* Page, INT Part)
{
    ZkUi::UpdatePage(FString(Page), Part);
}

void RefreshRoleAttr(INT Part)
{
    Refresh(TEXT("ZKGUI.JQ_RoleAttr"), Part);
}

void Chat(const FString& Text)
{
    ZkUi::ChatLine(Text);
}

FString Format(const char* Big5Format, ...)
{
    // Holds 511 bytes and the closing zero; vsnprintf cuts off longer text.
    char Text[512];
    va_list Args;
    va_start(Args, Big5Format);
    std::vsnprintf(Text, sizeof(Text), Big5Format, Args);
    va_end(Args);
    return appBig5ToString(Text);
}

void FloatingNumber(QWORD Value, INT Kind)
{
    APawn* Pawn = ZkGame::MyPawn();
    if (Pawn && ZkGame::Effects())
        ZkGame::Effects()->AddDamageValueEffect(Value, static_cast<EDamageValueType>(Kind), false,
                                                Pawn->Location);
}

bool ActivityPageShown()
{
    return ZkGame::Activity() && ZkGame::Activity()->ShowUI();
}

void Achievement(BYTE Condition, INT Value)
{
    FVORN_AchievementMgr* Achievements = ZkGame::Achievements();
    // The value serves only to detect the change; the count itself is always started with 0.
    if (Achievements && Achievements->CheckValueChanged(Condition, Value))
        Achievements->CondiCaculator(Condition, 0);
}

void Lesson(FZkGameMgr&, INT Lesson)
{
    if (ZkGame::Guide())
        ZkGame::Guide()->TriggerLesson(static_cast<XQ_RookieGuideMgr::ERookieGuideCheckType>(Lesson));
}

void Recompute(FZkGameMgr&)
{
    if (!ZkGame::RoleAttr())
        return;
    // The preview must go first, so that the totals are worked out without it.
    ZkGame::RoleAttr()->ResetPreviewAddAttr();
    ZkGame::RoleAttr()->f_UpdateAttr(AU_Totals, false);
}

void UpdateAttr(BYTE Part)
{
    if (ZkGame::RoleAttr())
        ZkGame::RoleAttr()->f_UpdateAttr(Part, false);
}
} // namespace ZkPlayerInfo
