// The other skills: the non-martial buttons of the skill window and the
// hot-key bar (postures, emotions, windows, the PK switch, ...), their
// textures and what each does when the player uses it.
#include "ui/FZkGUIDataMgr.h"

#include "Engine.h"
#include "Pawn.h"
#include "combat/FZkFightMgr.h"
#include "combat/FightRequests.h"
#include "game/manager/GameMgrRecords.h"
#include "data/ZKNet.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "pets/FTzPetMgr.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/player/FZkPlayer.h"
#include "society/activity/FTzActivity.h"
#include "ui/UiRequests.h"

namespace
{
enum EOtherAction : BYTE
{
    OA_None,
    OA_Dismount,   // Send_Move 8 unless flying
    OA_Meditate,   // meditate / stand up
    OA_Sit,        // sit down / stand up
    OA_Button,     // the button request, at most once per 3 s
    OA_Follow,     // follow the target
    OA_PowerUp,    // charge the charged art
    OA_PKSwitch,   // PK on / off
    OA_Treasure,   // the item shop
    OA_Open,       // open the page
    OA_OpenIfShut, // open the page unless it is open
    OA_Toggle,     // close the page when open, else open it
    OA_SwitchOpen, // open through eventSwitchOpenMenu
    OA_StoreCard,  // the stored-card request
    OA_Emotion,    // play the emotion Value
    OA_SimWindow,  // the automatic-play window
    OA_CallPet,    // call out the current pet
    OA_AddWDPoint, // open the enchant page unless in an arena
    OA_Sheathe,    // sheathe or draw the weapon
    OA_AfterImage, // the back armour's moving after-image
    OA_BackArmour, // the back armour's move (Send_Move 9)
};

// One row of the table below. SkillInitial copies Value and Icon to the model's entries, while
// UseOtherSkill reads the row itself.
struct FOtherSkill
{
    BYTE Number;
    // For OA_Emotion this is the emotion to play, which differs from Number: skill 22 plays
    // emotion 5.
    BYTE Value;
    const TCHAR* Icon;
    EOtherAction Action;
    const TCHAR* Page = nullptr; // the page of the window actions
    const TCHAR* Arg = nullptr;  // its first argument
};

// The argument is turned into text and never read as a number, so its leading zero stays and 08 or
// 09 is no bad octal: FACE(01) gives UI02_RQ.Equipment.face_aa_001b. ICON has both zeros in its
// prefix and so takes a single digit; icon 010 is written out in its row.
#define FACE(n) TEXT("UI02_RQ.Equipment.face_aa_0") TEXT(#n) TEXT("b")
#define ICON(n) TEXT("UI02_RQ.Equipment.icon_aa_00") TEXT(#n) TEXT("b")
// The rows have to run by Number from 1 without a gap, because UseOtherSkill takes row Number - 1.
// A skill without an action keeps its place with OA_None.
const FOtherSkill Skills[] = {
    {1, 1, TEXT(""), OA_Dismount},
    {2, 2, TEXT("UI02_RQ.Equipment.sys_a_006b"), OA_Meditate},
    {3, 0, TEXT(""), OA_None},
    {4, 4, TEXT("UI01.SkillIcon.P236"), OA_Button},
    {5, 5, TEXT("UI02_RQ.Equipment.sys_a_001b"), OA_Follow},
    {6, 6, TEXT(""), OA_PowerUp},
    {7, 7, TEXT(""), OA_None},
    {8, 8, TEXT(""), OA_PKSwitch},
    {9, 9, TEXT(""), OA_None},
    {10, 10, TEXT(""), OA_None},
    {11, 0, TEXT("UI01.SkillIcon.P248"), OA_Treasure},
    {12, 0, TEXT(""), OA_Open, TEXT("ZKGUI.ZK_StoreCard")},
    {13, 0, TEXT(""), OA_StoreCard},
    {14, 0, TEXT(""), OA_None},
    {15, 0, ICON(5), OA_OpenIfShut, TEXT("ZKGUI.JQ_Synthesize")},
    {16, 11, TEXT(""), OA_OpenIfShut, TEXT("ZKGUI.JQ_Closet")},
    {17, 17, ICON(3), OA_OpenIfShut, TEXT("ZKGUI.JQ_Closet")},
    {18, 0, TEXT("UI12_RQ.ui.handbook_01c"), OA_Open, TEXT("ZKGUI.VORN_SocialLink")},
    {19, 0, TEXT(""), OA_Sit},
    {20, 1, FACE(01), OA_Emotion},
    {21, 2, FACE(02), OA_Emotion},
    {22, 5, FACE(06), OA_Emotion},
    {23, 6, FACE(07), OA_Emotion},
    {24, 11, FACE(12), OA_Emotion},
    {25, 4, FACE(05), OA_Emotion},
    {26, 21, FACE(17), OA_Emotion},
    {27, 22, FACE(04), OA_Emotion},
    {28, 0, ICON(9), OA_OpenIfShut, TEXT("ZKGUI.VORN_Auction")},
    {29, 0, TEXT(""), OA_None},
    {30, 0, ICON(8), OA_OpenIfShut, TEXT("ZKGUI.VORN_SysSetting"), TEXT("6")},
    {31, 0, ICON(1), OA_OpenIfShut, TEXT("ZKGUI.JQ_Pet")},
    {32, 0, TEXT(""), OA_Open, TEXT("ZKGUI.ZK_Fuse"), TEXT("1")},
    {33, 0, TEXT("UI01.SkillIcon.P232"), OA_Open, TEXT("ZKGUI.XQ_Extract")},
    {34, 0, ICON(4), OA_SimWindow},
    {35, 0, TEXT("UI02_RQ.Kungfu.p9016"), OA_CallPet},
    {36, 0, TEXT(""), OA_None},
    {37, 0, TEXT("UI02_RQ.Equipment.icon_aa_010b"), OA_Open, TEXT("ZKGUI.XQ_MailList")},
    {38, 0, TEXT(""), OA_None},
    {39, 0, TEXT("UI01.SkillIcon.P255"), OA_Open, TEXT("ZKGUI.XQ_ActionInfoUI")},
    {40, 7, FACE(08), OA_Emotion},
    {41, 8, FACE(09), OA_Emotion},
    {42, 9, FACE(10), OA_Emotion},
    {43, 10, FACE(11), OA_Emotion},
    {44, 0, ICON(6), OA_AddWDPoint, TEXT("ZKGUI.XQ_AddWDPoint")},
    {45, 3, FACE(03), OA_Emotion},
    {46, 12, FACE(13), OA_Emotion},
    {47, 0, ICON(7), OA_Sheathe},
    {48, 0, ICON(2), OA_OpenIfShut, TEXT("ZKGUI.JQ_CreditStore")},
    {49, 0, TEXT("UI03.SkillIcon03.p619"), OA_AfterImage},
    {50, 0, TEXT("UI03.system03.system_dt_D_001b"), OA_BackArmour},
    {51, 13, FACE(14), OA_Emotion},
    {52, 14, FACE(15), OA_Emotion},
    {53, 15, FACE(16), OA_Emotion},
    {54, 16, FACE(18), OA_Emotion},
    {55, 17, FACE(19), OA_Emotion},
    {56, 18, FACE(20), OA_Emotion},
    {57, 19, FACE(21), OA_Emotion},
    {58, 20, FACE(22), OA_Emotion},
    {59, 58, TEXT("UI14_RQ.rofun.rofun_001b"), OA_Toggle, TEXT("ZKGUI.UI_SimpleSlotMachine")},
    {60, 0, TEXT("UI12_RQ.KungFu.P9501"), OA_Toggle, TEXT("ZKGUI.VORN_Henshin")},
    {61, 0, TEXT("UI01_RQ.KungFu.p3027"), OA_SwitchOpen, TEXT("ZKGUI.UI_ParagonLevels")},
};
#undef FACE
#undef ICON
// Entry 0 of the model's array has no row, hence the - 1: 61 rows need OTHER_SKILLS to be 62. This
// checks the count only, not the order of the rows.
static_assert(std::size(Skills) == FZkGUIDataMgr::OTHER_SKILLS - 1);

const TCHAR* const MeditateIcon2 = TEXT("UI02_RQ.Equipment.sys_a_005b");
// The levels below which the PK switch and the automatic-play window do
// nothing. The refusal text of the PK switch names level 40.
const WORD PKLevel = 40, SimLevel = 20;
// In seconds, compared with differences of appSeconds().
const DOUBLE ButtonPace = 3.0, PKPace = 1.0;
// Kinds and values of Send_Emotion.
const BYTE PostureKind = 7, ButtonKind = 8;
// Values sent with PostureKind. StandUp ends both sitting and meditating.
const BYTE StandUp = 2, SitDown = 1, MeditateDown = 3;
const INT BackArmourSlot = 13; // the worn slot of the back armour

using ZkGame::Net;

// A null Arg becomes an empty text, so rows without an argument can pass theirs as it is.
void OpenPage(const TCHAR* Page, const TCHAR* Arg)
{
    ZkUi::OpenMenu(FString(Page), FString(Arg ? Arg : TEXT("")), FString());
}

void ClosePage(const TCHAR* Page)
{
    ZkUi::CloseMenu(FString(Page));
}

// 0 while there is no role data, which the level checks below treat as too low.
WORD OwnLevel()
{
    const _ZK_RoleDataType* Role = ZkGame::MyRoleData();
    return Role ? Role->Lobby.Level : 0;
}
} // namespace

// Clears every entry first, so entry 0, which has no row, and the second icons hold their
// defaults. Only the meditation skill then gets a second icon.
void FZkGUIDataMgr::SkillInitial()
{
    for (FOtherSkillEntry& Entry : OtherSkills)
        Entry = FOtherSkillEntry();
    for (const FOtherSkill& Skill : Skills)
    {
        FOtherSkillEntry& Entry = OtherSkills[Skill.Number];
        Entry.Value = Skill.Value;
        Entry.Icon = Skill.Icon;
    }
    OtherSkills[2].Icon2 = MeditateIcon2;
}

// Looks up the row and carries out its action. Most actions send a request or call a manager or
// page, and do nothing when the one they need is absent. The model's own state changes here only
// in the two pacing times.
void FZkGUIDataMgr::UseOtherSkill(INT Number)
{
    guard(FZkGUIDataMgr::UseOtherSkill);
    // Has to come before the table is indexed; 0 would read the row before the first.
    if (Number < 1 || Number >= OTHER_SKILLS)
        return;
    const FOtherSkill& Skill = Skills[Number - 1];
    FZkPlayer* Own = ZkGame::MyPlayer();
    // Also false when there is no own player, so dismounting is still sent then.
    const bool bFlying = Own && Own->IsFlying();
    UZKNet* N = Net();
    auto Posture = [&](BYTE Value)
    {
        if (N)
            N->Send_Emotion(PostureKind, Value, 0);
    };
    switch (Skill.Action)
    {
    case OA_Dismount:
        if (!bFlying && N)
            N->Send_Move(UZKNet::MOVE_SkillButton1, 0, nullptr, 0);
        return;
    // Both postures share one path. Flying blocks both, while moving blocks only the sit skill,
    // and that includes standing up with it.
    case OA_Meditate:
    case OA_Sit:
    {
        const bool bSit = Skill.Action == OA_Sit;
        const APawn* Pawn = ZkGame::MyPawn();
        if (bFlying || (bSit && Pawn && Pawn->bZkMoving))
            return;
        if (bSafeTrade)
            return ZkUi::HudMsg(HUDNoticeColor, 3.f, "交易中無法坐下");
        if (!Own)
            return;
        // Using the skill of the current posture stands up; going down needs a standing role that
        // is not mounted. Anything else does nothing: a seated role that uses the meditation skill
        // stays seated and has to stand up first.
        if (Own->GetSitStatus() == (bSit ? ZST_Seat1 : ZST_Zazen))
            Posture(StandUp);
        else if (Own->GetSitStatus() == ZST_Stand && !Own->IsMounting())
            Posture(bSit ? SitDown : MeditateDown);
        return;
    }
    case OA_Button:
        if (appSeconds() - LastEmotionButtonTime < ButtonPace)
            return;
        if (N)
            N->Send_Emotion(ButtonKind, 1, 0);
        // Only a use that gets through moves the time, so repeated presses do not prolong the
        // wait: after one at 10 s, one at 12 s is ignored and one at 13 s passes.
        LastEmotionButtonTime = appSeconds();
        return;
    case OA_Follow:
        if (ZkGame::Root())
            ZkGame::FollowTargetActor();
        return;
    case OA_PowerUp:
        if (ZkGame::Fight())
            ZkGame::Fight()->PowerUpKungfu();
        return;
    case OA_PKSwitch:
        if (appSeconds() - LastPKSwitchTime < PKPace)
            return;
        // Taken before the checks below, so a refused try also starts the one-second wait and its
        // notice cannot repeat on every press.
        LastPKSwitchTime = appSeconds();
        if (OwnLevel() < PKLevel)
            return ZkUi::HudMsg(FColor(255, 0, 0, 255), 5.f, "等級未滿40級，無法開啟PK狀態");
        // Fighting blocks only switching off. The same command goes out for both directions,
        // without the wanted state.
        if (Own && Own->GetPKStatus() && Own->IsFighting())
            return ZkUi::HudMsg(FColor(255, 0, 0, 255), 5.f, "戰鬥狀態中，無法關閉PK狀態");
        if (N)
            N->Send_FightCommand(ZkFightRequest::FightPKSwitch, 0, 0);
        return;
    case OA_Treasure:
        return f_OpenTreasure(0);
    case OA_Open:
        return OpenPage(Skill.Page, Skill.Arg);
    // Shares the opening below, so its row needs a Page too. Without an activity manager the arena
    // check is passed over.
    case OA_AddWDPoint:
        if (ZkGame::Activity() && ZkGame::Activity()->GetArenaState())
            return;
        [[fallthrough]];
    case OA_OpenIfShut:
        if (!ZkUi::PageOpen(Skill.Page))
            OpenPage(Skill.Page, Skill.Arg);
        return;
    case OA_Toggle:
        if (ZkUi::PageOpen(Skill.Page))
            return ClosePage(Skill.Page);
        return OpenPage(Skill.Page, nullptr);
    case OA_SwitchOpen:
        if (ZkUi::Present())
            ZkUi::SwitchOpenMenu(FString(Skill.Page), FString(), FString());
        return;
    case OA_StoreCard:
        if (N)
            N->Send_StoreCardCommand(ZkUiRequest::StoreCardRefresh, 0, 0, 0, 0);
        return;
    case OA_Emotion:
        if (ZkGame::Roles())
            ZkGame::Roles()->TriggerEmotion(Skill.Value);
        return;
    // Switches between two pages: state 1 replaces ZK_Simulator with ZK_Simmini, state 2 does the
    // reverse, and any other state just opens ZK_Simulator. SimWindowState is only read here. A
    // level that is too low gets no notice, unlike the PK switch.
    case OA_SimWindow:
        if (OwnLevel() < SimLevel)
            return;
        if (SimWindowState == 1)
            return ClosePage(TEXT("ZKGUI.ZK_Simulator")), OpenPage(TEXT("ZKGUI.ZK_Simmini"), nullptr);
        if (SimWindowState == 2)
            ClosePage(TEXT("ZKGUI.ZK_Simmini"));
        return OpenPage(TEXT("ZKGUI.ZK_Simulator"), nullptr);
    case OA_CallPet:
        if (ZkGame::Pets())
            ZkGame::Pets()->CallOutPet(0);
        return;
    case OA_Sheathe:
        if (ZkGame::Roles())
            ZkGame::Roles()->TriggerSheathe();
        return;
    case OA_AfterImage:
    case OA_BackArmour:
    {
        const _ZK_RoleDataType* Role = ZkGame::MyRoleData();
        // Comes before the connection check, so the notice shows even when nothing could be sent.
        // Missing role data counts as no armour worn.
        if (!Role || !Role->Equipment[BackArmourSlot].ItemID)
            return ZkUi::HudMsg(FColor(255, 255, 0, 255), 3.f, "請先裝備背甲!");
        if (!N)
            return;
        // The after-image request carries the wanted state, the opposite of the player's present
        // one; without an own player it asks for on.
        if (Skill.Action == OA_AfterImage)
            N->Send_RoleEffectSwitch(ZkUiRequest::EffectAfterImage, Own && Own->bAfterImage ? 0 : 1);
        else
            N->Send_Move(UZKNet::MOVE_SkillButton2, 0, nullptr, 0);
        return;
    }
    case OA_None:
        return;
    }
    unguard;
}
