// The own attribute messages of growth: level and experience with the
// level-up show, the martial points and the experience store.
#include "Engine.h"
#include "combat/CI_ZkEffectMgr.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/ZkUi.h"
#include "items/FJqRoleAttrMgr.h"
#include "net/NetRcvPlayerInfoParts.h"
#include "net/NetRcvShow.h"
#include "pets/FTzPetMgr.h"
#include "roles/managers/FZkNpcMgr.h"
#include "roles/player/FZkPlayer.h"
#include "society/activity/FTzActivity.h"
#include "society/achievements/FVORN_AchievementMgr.h"
#include "ui/FZkGUIDataMgr.h"

namespace ZkPlayerInfo
{
namespace
{
const INT TopLevel = 200;
const BYTE LevelCondition = 19;
const BYTE PetLevelCondition = 38;

void PlayLevelUp(FZkGameMgr& Mgr)
{
    APawn* Pawn = Mgr.GetMyPawn();
    if (!Pawn || !Mgr.GetMyPlayer())
        return;
    if (Mgr.m_CI_ZkEffectMgr)
        Mgr.m_CI_ZkEffectMgr->AddEffect(TEXT("L7042b"), Pawn, FVector(0, 0, 0), true);
    USound* Sound = LoadObject<USound>(nullptr, TEXT("Other.LVUp"), nullptr, LOAD_NoWarn);
    if (Sound && GEngine && GEngine->Audio)
        GEngine->Audio->PlaySound(Pawn, 0, Sound, Pawn->Location, 1.f, GAudioDefaultRadius, 1.f, 128, 0.f);
}

// What a risen level shows and tells the other managers.
void LevelRose(FZkGameMgr& Mgr, WORD Level)
{
    FZkGUIDataMgr* Gui = Mgr.m_FZkGUIDataMgr;
    FTzActivity* Activity = Mgr.m_FTzActivity;
    if (Level == 10 && Activity && Activity->bActionInfo)
    {
        ZkRcvShow::OpenPage(TEXT("ZKGUI.XQ_ActionInfoUI"));
        Refresh(TEXT("ZKGUI.XQ_ActionInfoUI"), 3);
        Activity->bActionInfo = 0;
    }
    else if (Level == 20 && Gui && !Gui->bLevel20Shown)
        Refresh(TEXT("ZKGUI.ZK_MainMenu"), 307);
    PlayLevelUp(Mgr);
    if (Mgr.m_FZkNpcMgr)
        Mgr.m_FZkNpcMgr->CheckMissionHint();
    Refresh(TEXT("ZKGUI.ZK_TeamMemberStatus"), 2);
    if (Level == TopLevel && Mgr.GetMyPlayer())
        Mgr.GetMyPlayer()->bTopLevel = 1;
    if (Mgr.m_FJqRoleAttrMgr)
        Mgr.m_FJqRoleAttrMgr->PlayerAddPointNotice(&Mgr.GetMyRoleData()->Attrib);
    if (!Gui)
        return;
    WORD Setting = Level;
    Gui->SetUISetting(Setting, 55);
    Gui->bLevelRose = 1;
    if (ZkPageOpen(TEXT("ZKGUI.VORN_UpgradeCue")))
        Refresh(TEXT("ZKGUI.VORN_UpgradeCue"), 0);
    else if (Gui->UpgradeCueSetting == 1)
        ZkRcvShow::OpenPage(TEXT("ZKGUI.VORN_UpgradeCue"));
}

// The experience gained from (old level, old experience) to (new level,
// new experience): the rest of the old level, the whole levels between and
// the new experience.
QWORD ExpGain(FZkGameMgr& Mgr, WORD OldLevel, QWORD OldExp, WORD Level, QWORD Exp)
{
    if (Level == OldLevel)
        return Exp - OldExp;
    FZkGUIDataMgr* Gui = Mgr.m_FZkGUIDataMgr;
    if (!Gui)
        return Exp;
    QWORD Gain = Gui->GetExp(OldLevel) - OldExp + Exp;
    for (INT Between = OldLevel + 1; Between < Level; Between++)
        Gain += Gui->GetExp(Between);
    return Gain;
}

bool InSceneWithoutLevelAchievements(WORD Scene)
{
    return (Scene >= 7004 && Scene <= 7063) || (Scene >= 7075 && Scene <= 7104);
}

// The level achievement, and the pets' levels that the new level lets count.
void LevelAchievements(FZkGameMgr& Mgr, WORD Level)
{
    FVORN_AchievementMgr* Achievements = Mgr.m_FVORN_AchievementMgr;
    if (!Achievements || !Achievements->CheckValueChanged(LevelCondition, Level) ||
        InSceneWithoutLevelAchievements(Mgr.m_SceneNo))
        return;
    Achievements->CondiCaculator(LevelCondition, 0);
    if (!Mgr.m_FTzPetMgr)
        return;
    for (const VORN_Pet_Data& Pet : Mgr.m_FTzPetMgr->PetSlots)
    {
        const BYTE PetLevel = Pet.PetGrade; // the pet's level byte, record byte 50
        if (PetLevel > Achievements->CondValue[PetLevelCondition] && Pet.PetLevel <= Level)
        {
            Achievements->CondValue[PetLevelCondition] = PetLevel;
            Achievements->CondiCaculator(PetLevelCondition, 0);
        }
    }
}

void ShowExpChange(FZkGameMgr& Mgr, bool bLevelChanged, QWORD OldExp, QWORD Exp, QWORD Gain)
{
    if (bLevelChanged || Exp > OldExp)
    {
        FloatingNumber(Mgr, Gain, DVT_FirstGain);
        if (ActivityPageShown(Mgr))
            ZkUi::HudMsg(ZkRcvShow::Yellow, 3.f,
                         Format("經驗值 + %llu", static_cast<unsigned long long>(Gain)));
    }
    else if (Exp < OldExp && Mgr.m_FZkGUIDataMgr)
        ZkUi::HudMsg(Mgr.m_FZkGUIDataMgr->HUDNoticeColor, 5.f,
                     Format("經驗值 - %llu", static_cast<unsigned long long>(OldExp - Exp)));
}

void LogGain(FZkGameMgr& Mgr, QWORD Gain)
{
    if (Mgr.m_FZkGUIDataMgr)
        Mgr.m_FZkGUIDataMgr->ExpGainLog.AddItem(ExPGetData{appTimeGetTime(), static_cast<DWORD>(Gain)});
}
} // namespace

bool RcvLevelAndExp(FZkGameMgr& Mgr, FPacketReader& In)
{
    const WORD Level = In.Word();
    const QWORD Exp = In.Qword();
    if (!In.Ok())
        return false;
    _ZK_RoleDataType& Role = *Mgr.GetMyRoleData();
    const WORD OldLevel = Role.Lobby.Level;
    const QWORD OldExp = Role.Attrib.Exp;
    Role.Lobby.Level = Level;
    if (Level > OldLevel)
        LevelRose(Mgr, Level);
    Role.Attrib.Exp = Exp;
    const QWORD Gain = ExpGain(Mgr, OldLevel, OldExp, Level, Exp);
    ShowExpChange(Mgr, Level != OldLevel, OldExp, Exp, Gain);
    if (Exp > OldExp)
        LogGain(Mgr, Gain);
    if (Mgr.m_FZkGUIDataMgr)
        Mgr.m_FZkGUIDataMgr->SetRoleLV();
    Refresh(TEXT("ZKGUI.ZK_MainMenu"), 9);
    Refresh(TEXT("ZKGUI.XQ_ScenarioTree"), 0);
    Lesson(Mgr, 0);
    LevelAchievements(Mgr, Level);
    return true;
}

bool RcvMartialPoints(FZkGameMgr& Mgr, FPacketReader& In)
{
    const DWORD Points = In.Dword();
    if (!In.Ok())
        return false;
    _ZK_RoleAttribData& Attrib = Mgr.GetMyRoleData()->Attrib;
    const DWORD Old = Attrib.MartialPoints;
    Attrib.MartialPoints = Points;
    if (Points >= Old)
    {
        FloatingNumber(Mgr, Points - Old, DVT_FirstGain + 1);
        if (ActivityPageShown(Mgr))
            ZkUi::HudMsg(ZkRcvShow::Yellow, 3.f, Format("武點 + %u", static_cast<unsigned>(Points - Old)));
    }
    Lesson(Mgr, 5);
    if (Mgr.m_FZkGUIDataMgr)
        Mgr.m_FZkGUIDataMgr->SetRoleMartialPt();
    return true;
}

bool RcvExpStore(FZkGameMgr& Mgr, FPacketReader& In)
{
    const QWORD Value = In.Qword();
    if (!In.Ok())
        return false;
    FZkGUIDataMgr* Gui = Mgr.m_FZkGUIDataMgr;
    if (!Gui)
        return true;
    BYTE& bReset = Gui->ExpSaveFlags[0];
    if (bReset)
        bReset = 0;
    else if (Value > Gui->ExpSaveValue)
        LogGain(Mgr, Value - Gui->ExpSaveValue);
    Gui->ExpSaveValue = Value;
    Refresh(TEXT("ZKGUI.VORN_ExpSave"), 0);
    return true;
}
} // namespace ZkPlayerInfo
