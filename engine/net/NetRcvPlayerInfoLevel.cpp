// The own attribute messages of growth: level and experience with the
// level-up show, the martial points and the experience store.
#include "Engine.h"
#include "combat/CI_ZkEffectMgr.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/RoleDataRecord.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/FJqRoleAttrMgr.h"
#include "net/NetRcvPlayerInfoParts.h"
#include "net/NetRcvShow.h"
#include "pets/FTzPetMgr.h"
#include "roles/managers/FZkNpcMgr.h"
#include "roles/player/FZkPlayer.h"
#include "roles/RoleInfoCodes.h"
#include "society/activity/ContestCodes.h"
#include "society/activity/FTzActivity.h"
#include "society/achievements/FVORN_AchievementMgr.h"
#include "society/guide/XQ_RookieGuideMgr.h"
#include "ui/FZkGUIDataMgr.h"
#include "ui/PageParts.h"
#include "ui/UiSwitchCodes.h"

namespace ZkPlayerInfo
{
namespace
{
// Applies server messages about the own player's growth: a reader takes the fields from the
// packet, stores them in the role or GUI data, then tells pages, lessons and logs. Nothing is
// stored until the packet has proved long enough, so a false return means no change. Old values
// are read before they are overwritten, because the gains shown are differences worked out here.
const INT TopLevel = 200;
const BYTE LevelCondition = 19;
const BYTE PetLevelCondition = 38;

// Effect and sound are independent: a missing effect manager, sound or audio device leaves out
// only its own part.
void PlayLevelUp()
{
    APawn* Pawn = ZkGame::MyPawn();
    if (!Pawn || !ZkGame::MyPlayer())
        return;
    if (ZkGame::Effects())
        ZkGame::Effects()->AddEffect(TEXT("L7042b"), Pawn, FVector(0, 0, 0), true);
    USound* Sound = LoadObject<USound>(nullptr, TEXT("Other.LVUp"), nullptr, LOAD_NoWarn);
    if (Sound && GEngine && GEngine->Audio)
        GEngine->Audio->PlaySound(Pawn, 0, Sound, Pawn->Location, 1.f, GAudioDefaultRadius, 1.f, 128, 0.f);
}

// What a risen level shows and tells the other managers.
void LevelRose(WORD Level)
{
    FZkGUIDataMgr* Gui = ZkGame::Ui();
    FTzActivity* Activity = ZkGame::Activity();
    // The flag is cleared once the page is shown, so the page opens once for each time the flag is
    // set. The main menu cue is tried only when this branch is not taken.
    if (Level == ZkRoleInfo::ActionInfoLevel && Activity && Activity->bActionInfo)
    {
        ZkRcvShow::OpenPage(TEXT("ZKGUI.XQ_ActionInfoUI"));
        Refresh(TEXT("ZKGUI.XQ_ActionInfoUI"), ZkActionInfoPage::Opened);
        Activity->bActionInfo = 0;
    }
    else if (Level == ZkRoleInfo::MainMenuCueLevel && Gui && !Gui->bLevel20Shown)
        Refresh(TEXT("ZKGUI.ZK_MainMenu"), ZkMainMenuPage::Level20);
    PlayLevelUp();
    if (ZkGame::Npcs())
        ZkGame::Npcs()->CheckMissionHint();
    Refresh(TEXT("ZKGUI.ZK_TeamMemberStatus"), ZkTeamWindowPage::Values);
    if (Level == TopLevel && ZkGame::MyPlayer())
        ZkGame::MyPlayer()->bTopLevel = 1;
    if (ZkGame::RoleAttr())
        ZkGame::RoleAttr()->PlayerAddPointNotice(&ZkGame::MyRoleData()->Attrib);
    if (!Gui)
        return;
    WORD Setting = Level;
    Gui->SetUISetting(Setting, ZkUiSwitch::SettingRoleLevel);
    Gui->bLevelRose = 1;
    if (ZkPageOpen(TEXT("ZKGUI.VORN_UpgradeCue")))
        Refresh(TEXT("ZKGUI.VORN_UpgradeCue"), 0);
    else if (Gui->UpgradeCueSetting == ZkUiSwitch::UpgradeCueOpens)
        ZkRcvShow::OpenPage(TEXT("ZKGUI.VORN_UpgradeCue"));
}

// The experience gained from (old level, old experience) to (new level,
// new experience): the rest of the old level, the whole levels between and
// the new experience.
QWORD ExpGain(WORD OldLevel, QWORD OldExp, WORD Level, QWORD Exp)
{
    // With experience lost at an unchanged level this wraps around as unsigned. RcvLevelAndExp
    // then makes no use of it: ShowExpChange takes the loss from the two totals and LogGain is
    // skipped.
    if (Level == OldLevel)
        return Exp - OldExp;
    FZkGUIDataMgr* Gui = ZkGame::Ui();
    if (!Gui)
        return Exp;
    // Experience restarts in each level. From level 10 with 900 of 1000 to level 12 with 50, where
    // level 11 takes 1200: 1000 - 900 + 50 is 150, and the loop adds 1200, giving 1350.
    QWORD Gain = Gui->GetExp(OldLevel) - OldExp + Exp;
    for (INT Between = OldLevel + 1; Between < Level; Between++)
        Gain += Gui->GetExp(Between);
    return Gain;
}

// The contests' scenes: a level risen there counts for no level achievement.
bool InSceneWithoutLevelAchievements(WORD Scene)
{
    return ContestCode::IsGuildChallengeScene(Scene) || ContestCode::IsAppointmentScene(Scene);
}

// The level achievement, and the pets' levels that the new level lets count.
void LevelAchievements(WORD Level)
{
    FVORN_AchievementMgr* Achievements = ZkGame::Achievements();
    // CheckValueChanged comes before the scene test, so it is called in contest scenes too; only
    // the counting is skipped there.
    if (!Achievements || !Achievements->CheckValueChanged(LevelCondition, Level) ||
        InSceneWithoutLevelAchievements(ZkGame::SceneNo()))
        return;
    Achievements->CondiCaculator(LevelCondition, 0);
    if (!ZkGame::Pets())
        return;
    for (const VORN_Pet_Data& Pet : ZkGame::Pets()->PetSlots)
    {
        const BYTE PetLevel = Pet.PetGrade; // the pet's level byte, record byte 50
        // PetGrade is held against the best value so far, PetLevel against the player's level.
        // Raising CondValue makes only a new best count: from 30, pets of 35, 33 and 40 count at
        // 35 and 40.
        if (PetLevel > Achievements->CondValue[PetLevelCondition] && Pet.PetLevel <= Level)
        {
            Achievements->CondValue[PetLevelCondition] = PetLevel;
            Achievements->CondiCaculator(PetLevelCondition, 0);
        }
    }
}

void ShowExpChange(bool bLevelChanged, QWORD OldExp, QWORD Exp, QWORD Gain)
{
    // After a level change the new experience can be the smaller number although some was gained,
    // so the totals decide only at an unchanged level.
    if (bLevelChanged || Exp > OldExp)
    {
        FloatingNumber(Gain, DVT_FirstGain);
        if (ActivityPageShown())
            ZkUi::HudMsg(ZkRcvShow::Yellow, 3.f,
                         Format("經驗值 + %llu", static_cast<unsigned long long>(Gain)));
    }
    else if (Exp < OldExp && ZkGame::Ui())
        ZkUi::HudMsg(ZkGame::Ui()->HUDNoticeColor, 5.f,
                     Format("經驗值 - %llu", static_cast<unsigned long long>(OldExp - Exp)));
}

void LogGain(QWORD Gain)
{
    if (ZkGame::Ui())
        ZkGame::Ui()->ExpGainLog.AddItem(ExPGetData{appTimeGetTime(), static_cast<DWORD>(Gain)});
}
} // namespace

bool RcvLevelAndExp(FZkGameMgr& Mgr, FPacketReader& In)
{
    const WORD Level = In.Word();
    const QWORD Exp = In.Qword();
    if (!In.Ok())
        return false;
    _ZK_RoleDataType& Role = *ZkGame::MyRoleData();
    const WORD OldLevel = Role.Lobby.Level;
    const QWORD OldExp = Role.Attrib.Exp;
    // The new level is stored before LevelRose, so its steps run with the record already risen,
    // while Attrib.Exp still holds the old experience until they are done.
    Role.Lobby.Level = Level;
    if (Level > OldLevel)
        LevelRose(Level);
    Role.Attrib.Exp = Exp;
    const QWORD Gain = ExpGain(OldLevel, OldExp, Level, Exp);
    ShowExpChange(Level != OldLevel, OldExp, Exp, Gain);
    if (Exp > OldExp)
        LogGain(Gain);
    if (ZkGame::Ui())
        ZkGame::Ui()->SetRoleLV();
    Refresh(TEXT("ZKGUI.ZK_MainMenu"), ZkMainMenuPage::Level);
    Refresh(TEXT("ZKGUI.XQ_ScenarioTree"), 0);
    Lesson(Mgr, XQ_RookieGuideMgr::ERGC_Level);
    LevelAchievements(Level);
    return true;
}

bool RcvMartialPoints(FZkGameMgr& Mgr, FPacketReader& In)
{
    const DWORD Points = In.Dword();
    if (!In.Ok())
        return false;
    _ZK_RoleAttribData& Attrib = ZkGame::MyRoleData()->Attrib;
    const DWORD Old = Attrib.MartialPoints;
    Attrib.MartialPoints = Points;
    // A rise from 120 to 150 shows 30; a lower total is stored without any notice.
    if (Points >= Old)
    {
        FloatingNumber(Points - Old, DVT_FirstGain + 1);
        if (ActivityPageShown())
            ZkUi::HudMsg(ZkRcvShow::Yellow, 3.f, Format("武點 + %u", static_cast<unsigned>(Points - Old)));
    }
    Lesson(Mgr, XQ_RookieGuideMgr::ERGC_MartialPoints);
    if (ZkGame::Ui())
        ZkGame::Ui()->SetRoleMartialPt();
    return true;
}

bool RcvExpStore(FZkGameMgr&, FPacketReader& In)
{
    const QWORD Value = In.Qword();
    if (!In.Ok())
        return false;
    FZkGUIDataMgr* Gui = ZkGame::Ui();
    if (!Gui)
        return true;
    BYTE& bReset = Gui->ExpSaveFlags[0];
    // The flag works once: it keeps the next value out of the gain log but still lets it become
    // the base. From 500, a value of 650 logs 150, or nothing when the flag was set.
    if (bReset)
        bReset = 0;
    else if (Value > Gui->ExpSaveValue)
        LogGain(Value - Gui->ExpSaveValue);
    Gui->ExpSaveValue = Value;
    Refresh(TEXT("ZKGUI.VORN_ExpSave"), 0);
    return true;
}
} // namespace ZkPlayerInfo
