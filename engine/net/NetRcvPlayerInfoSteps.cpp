// The steps that the own attribute messages' kinds share.
#include "Engine.h"
#include "combat/CI_ZkEffectMgr.h"
#include "game/manager/FZkGameMgr.h"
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
    char Text[512];
    va_list Args;
    va_start(Args, Big5Format);
    std::vsnprintf(Text, sizeof(Text), Big5Format, Args);
    va_end(Args);
    return appBig5ToString(Text);
}

void FloatingNumber(FZkGameMgr& Mgr, QWORD Value, INT Kind)
{
    APawn* Pawn = Mgr.GetMyPawn();
    if (Pawn && Mgr.m_CI_ZkEffectMgr)
        Mgr.m_CI_ZkEffectMgr->AddDamageValueEffect(Value, static_cast<EDamageValueType>(Kind), false,
                                                   Pawn->Location);
}

bool ActivityPageShown(FZkGameMgr& Mgr)
{
    return Mgr.m_FTzActivity && Mgr.m_FTzActivity->ShowUI();
}

void Achievement(FZkGameMgr& Mgr, BYTE Condition, INT Value)
{
    FVORN_AchievementMgr* Achievements = Mgr.m_FVORN_AchievementMgr;
    if (Achievements && Achievements->CheckValueChanged(Condition, Value))
        Achievements->CondiCaculator(Condition, 0);
}

void Lesson(FZkGameMgr& Mgr, INT Lesson)
{
    if (Mgr.m_XQ_RookieGuideMgr)
        Mgr.m_XQ_RookieGuideMgr->TriggerLesson(static_cast<XQ_RookieGuideMgr::ERookieGuideCheckType>(Lesson));
}

void Recompute(FZkGameMgr& Mgr)
{
    if (!Mgr.m_FJqRoleAttrMgr)
        return;
    Mgr.m_FJqRoleAttrMgr->ResetPreviewAddAttr();
    Mgr.m_FJqRoleAttrMgr->f_UpdateAttr(AU_Totals, false);
}

void UpdateAttr(FZkGameMgr& Mgr, BYTE Part)
{
    if (Mgr.m_FJqRoleAttrMgr)
        Mgr.m_FJqRoleAttrMgr->f_UpdateAttr(Part, false);
}
} // namespace ZkPlayerInfo
