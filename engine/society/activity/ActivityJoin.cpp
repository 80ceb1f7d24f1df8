// The player's side of an activity, as the activity pages call it: attending
// an announced activity (the level, the entry NPC's hours, the question),
// joining it, leaving or quitting it, pressing its buttons, the refusals of
// a button, and the rule text.
#include "society/activity/FTzActivity.h"

#include "CodePage.h"
#include "Pawn.h"
#include "data/ZKNet.h"
#include "game/manager/RoleDataRecord.h"
#include "game/manager/ServerClock.h"
#include "game/manager/ZkGame.h"
#include "roles/pawns/AZkBasePawn.h"
#include "roles/player/FZkPlayer.h"
#include "society/FXqSocietyMgr.h"
#include "society/activity/ActivityBomb.h"
#include "society/activity/ActivityNotices.h"
#include "society/games/FXqQAGameMgr.h"
#include "ui/FZkGUIDataMgr.h"
#include "world/VORN_ScenePathMgr.h"

#include <cstring>
#include <vector>

using namespace ActivityUi;

namespace
{
enum : BYTE
{
    // These bytes go out as the first argument of Send_ActivityCommand and tell the server what
    // the command does, so their values must match the server's.
    CommandJoin = 1,
    CommandButton = 2,
    CommandQuit = 3,
};
const WORD KingAllyActivity = 4;
const WORD QAGameActivity = 3;
const WORD MassacreActivity = 141;
const WORD GetawayScene = 1020;
const TCHAR* const MessageBox = TEXT("ZKGUI.ZK_MessageBox");
const TCHAR* const RulePage = TEXT("ZKGUI.XQ_ListBoxMsg");

// What the answers of the boxes need: the box's actions are plain functions.
WORD GJoinID = 0;
WORD GEntryScene = 0;
WORD GEntryX = 0;
WORD GEntryY = 0;
// Leave stores only values other than 0 here, since 0 takes the quit path and never reads it.
BYTE GLeaveValue = 0;

using ZkGame::Activity;

// The scene number is read only while the root exists; 0 otherwise, which matches none of the
// scenes tested in this file.
WORD CurrentScene()
{
    return ZkGame::Root() ? ZkGame::SceneNo() : 0;
}

// Shows a yes/no box and returns at once; Yes runs later as a plain function without arguments, so
// callers must fill the globals above before they ask. False means that no box was opened.
bool Ask(const FString& Text, FZkGUIDataMgr::FAnswerProc Yes)
{
    FZkGUIDataMgr* Model = ZkGame::Ui();
    return Model && Model->OpenMessageBox(Text, Yes, nullptr, 0, 0, true);
}

// Without a connection the command is silently dropped, with no retry and no notice to the player.
void SendCommand(BYTE Action, WORD ID, BYTE Param, DWORD Target, WORD Command)
{
    if (UZKNet* N = Net())
        N->Send_ActivityCommand(Action, ID, Param, Target, Command, 0, 0, 0);
}

// Everything is looked up again here, because the manager may be gone by the time the player
// answers. Join repeats its own checks for the same reason: the player's state may have changed
// since the question.
void JoinAnswered()
{
    if (FTzActivity* Act = Activity())
        Act->Join(GJoinID);
}

void TravelAnswered()
{
    VORN_ScenePathMgr* Paths = ZkGame::ScenePaths();
    if (Paths)
        Paths->PerformScenePathMove(GEntryScene, GEntryX, GEntryY, FVector(0.f, 0.f, 0.f), 0, true, true,
                                    FString());
}

// In the getaway scene the scene's own message is sent and GLeaveValue is ignored; elsewhere the
// value given to Leave goes with the message.
void LeaveAnswered()
{
    UZKNet* N = Net();
    if (!N)
        return;
    if (CurrentScene() == GetawayScene)
        N->Send_LeaveActivityScene();
    else
        N->Send_LeaveActivity(GLeaveValue);
}

void QuitAnswered()
{
    if (FTzActivity* Act = Activity())
        Act->Quit();
}

// Whether the server's time of day lies outside the entry NPC's hours (an
// hour of 0 on both ends means always open).
bool OutsideEntryHours(const _Action_Read& Record)
{
    if (!Record.EntryOpenHour && !Record.EntryCloseHour)
        return false;
    const INT H = ZkGame::ServerClock()->Hour;
    const INT M = ZkGame::ServerClock()->Minute;
    // Both ends count as open. With hours 19:30 to 21:00, 19:29 is outside by the opening minute,
    // 21:00 is still inside, and 21:01 is outside by the closing minute.
    return H < Record.EntryOpenHour || H > Record.EntryCloseHour ||
           (H == Record.EntryOpenHour && M < Record.EntryOpenMinute) ||
           (H == Record.EntryCloseHour && M > Record.EntryCloseMinute);
}

// The schedule's Big5 name, bounded by its field.
FString NameOf(const _Action_Read& Record)
{
    return appBig5ToString(Record.Name, static_cast<INT>(strnlen(Record.Name, sizeof(Record.Name))));
}

// The rule text's bytes, each widened as it stands (the pages show it so).
FString RuleOf(const _Action_Read& Record)
{
    // The length is bounded by the field, as a rule that fills it has no terminator.
    const size_t Length = strnlen(Record.Rule, sizeof(Record.Rule));
    std::vector<TCHAR> Wide(Length + 1, 0);
    // The cast to BYTE keeps high bytes positive: 0xA4 becomes 0x00A4, where a signed char would
    // widen to 0xFFA4. The extra element of the vector stays 0 and ends the string.
    for (size_t i = 0; i < Length; ++i)
        Wide[i] = static_cast<BYTE>(Record.Rule[i]);
    return FString(Wide.data());
}

// Why the own role may not sign its alliance up for the king alliance, or
// null when it may.
const char* KingAllyRefusal(FXqSocietyMgr& Society)
{
    // Membership comes first, so a role without an alliance is told that rather than that its rank
    // is too low.
    if (Society.GetRoleAllyDatum().AllyID == 0)
        return "尚未加入聯盟，無法參加此活動";
    const EAllyRank Rank = Society.GetMyAllyRank();
    if (Rank != ALLY_RANK_Leader && Rank != ALLY_RANK_ViceLeader && Rank != ALLY_RANK_Strategist)
        return "您不是聯盟的盟主、副盟主及軍師，無法報名參加！";
    return nullptr;
}

// The player pawn the player has clicked on, or null.
AZkBasePawn* ClickedPlayerPawn()
{
    AActor* Clicked = ZkGame::Root() ? ZkGame::LClickActor() : nullptr;
    return Clicked && Clicked->IsAZkBasePawn() ? Cast<AZkBasePawn>(Clicked) : nullptr;
}

// 0 stands for no target: it covers a null pawn as well as a pawn without a role, and CheckButt
// and Attack both test for it.
DWORD RoleIDOf(const AZkBasePawn* Pawn)
{
    return Pawn && Pawn->OwnerRole ? Pawn->OwnerRole->RoleID : 0;
}
} // namespace

void FTzActivity::Attend(WORD ID)
{
    guard(FTzActivity::Attend);
    GJoinID = ID;
    const _Action_Read* Record = getActivityInfo(ID, true);
    const _ZK_RoleDataType* Own = ZkGame::MyRoleData();
    if (!Record || !Own)
        return;
    // The minimum itself is enough: with MinLevel 30, level 29 is refused and level 30 goes on.
    if (Own->Lobby.Level < Record->MinLevel)
    {
        Yellow(Format("須等級%d以上方可進入", Record->MinLevel), 5.f);
        return;
    }
    // An entry point counts only when scene, X and Y are all set. Such an activity is not joined
    // from here; the player is offered the way to its NPC instead. With one of them 0, the join
    // question below is asked.
    if (Record->EntryScene && Record->EntryX && Record->EntryY)
    {
        if (OutsideEntryHours(*Record))
        {
            Yellow(appBig5ToString("活動尚未開始"), 3.f, true);
            return;
        }
        // Stored before the box opens, since TravelAnswered can get the destination only from
        // these globals.
        GEntryScene = Record->EntryScene;
        GEntryX = Record->EntryX;
        GEntryY = Record->EntryY;
        Ask(appBig5ToString("是否要移動至入口ＮＰＣ處？"), &TravelAnswered);
        return;
    }
    // Both texts hold one %s for the activity's name; the king alliance's also warns that signing
    // up sends all alliance members back to the starting point.
    const char* Question = ID == KingAllyActivity
                               ? "確定要參加 %s？||(報名參加活動後，將把所有聯盟成員傳回起始點。)"
                               : "確定要參加 %s？";
    Ask(Format(Question, *NameOf(*Record)), &JoinAnswered);
    unguard;
}

void FTzActivity::Join(WORD ID)
{
    guard(FTzActivity::Join);
    FZkPlayer* Own = ZkGame::MyPlayer();
    if (!ID || !Own)
        return;
    if (Own->IsCollecting())
    {
        Open(MessageBox, appBig5ToString("採集中，不可參加活動 "));
        return;
    }
    if (ID == KingAllyActivity)
    {
        FXqSocietyMgr* Society = ZkGame::Society();
        if (!Society)
            return;
        // Checked on the client so that the player sees the reason at once; nothing is sent when
        // there is a refusal.
        if (const char* Refusal = KingAllyRefusal(*Society))
        {
            Open(MessageBox, appBig5ToString(Refusal));
            return;
        }
    }
    SendCommand(CommandJoin, ID, 0, 0, 0);
    unguard;
}

void FTzActivity::Leave(BYTE Value)
{
    guard(FTzActivity::Leave);
    if (!ZkGame::Ui())
        return;
    if (Value)
        GLeaveValue = Value;
    // The value picks the answer's path: other than 0 leaves with that value, 0 quits through
    // Quit, which chooses its message by activity and scene.
    Ask(appBig5ToString("確定要離開此活動？"), Value ? &LeaveAnswered : &QuitAnswered);
    unguard;
}

void FTzActivity::Quit()
{
    guard(FTzActivity::Quit);
    const WORD Scene = CurrentScene();
    if (UZKNet* N = Net())
    {
        // The order matters: the massacre has a quit message of its own whatever the scene, then
        // come the scenes left by the scene message, and only the rest use the general quit
        // command.
        if (ActivityID == MassacreActivity)
            N->Send_QuitMassacre();
        else if (Scene == 1006 || Scene == 1019 || Scene == GetawayScene)
            N->Send_LeaveActivityScene();
        else
            SendCommand(CommandQuit, ActivityID, 0, 0, 0);
    }
    // Outside the connection test, so the question game is closed locally even when no message
    // could be sent.
    if (ActivityID == QAGameActivity && ZkGame::QAGame())
        ZkGame::QAGame()->QAGameExit();
    unguard;
}

bool FTzActivity::CheckButt(WORD ButtonIndex)
{
    guard(FTzActivity::CheckButt);
    // A command of 0 marks an unused button. The range test must come first, as it guards the
    // array access.
    if (ButtonIndex >= ButtonCount || Buttons[ButtonIndex].Command == 0)
        return false;
    const DWORD Target = RoleIDOf(ClickedPlayerPawn());
    if (Buttons[ButtonIndex].bNeedsTarget && !Target)
    {
        Yellow("請先選擇目標", 5.f);
        return false;
    }
    // The clicked player's role ID is sent even for a button that needs no target; it is 0 when
    // none is selected.
    SendCommand(CommandButton, ActivityID, 1, Target, Buttons[ButtonIndex].Command);
    return true;
    unguard;
}

void FTzActivity::Attack(BYTE ButtonIndex)
{
    guard(FTzActivity::Attack);
    // CheckButt has already sent the button's command when it returns true; what follows only
    // turns the own pawn, and only in the bomb activity.
    if (!CheckButt(ButtonIndex) || ActivityID != ActivityBomb::ActivityID)
        return;
    AZkBasePawn* Target = ClickedPlayerPawn();
    APawn* Own = ZkGame::MyPawn();
    if (!Target || !RoleIDOf(Target) || !Own)
        return;
    const INT Yaw = (Target->Location - Own->Location).Rotation().Yaw;
    // Only the yaw is replaced, so a target on higher or lower ground does not tilt the pawn.
    Own->SetRotation(FRotator(Own->Rotation.Pitch, Yaw, Own->Rotation.Roll));
    unguard;
}

void FTzActivity::ErrorMessage(BYTE Code)
{
    guard(FTzActivity::ErrorMessage);
    // The codes of the server's refusals: used already, or nothing to use.
    const BYTE AlreadyUsed = 1, NothingToUse = 2;
    if (Code == AlreadyUsed)
        Yellow("此功能已經使用過", 5.f);
    else if (Code == NothingToUse)
        Yellow("身上無物品，無法使用此效果", 5.f);
    unguard;
}

void FTzActivity::showActivityRule(WORD ID)
{
    guard(FTzActivity::showActivityRule);
    const _Action_Read* Record = getActivityInfo(ID, false);
    if (!Record)
        return;
    // Closed first so that a rule page still open from another activity is replaced.
    Close(RulePage);
    Open(RulePage, appBig5ToString("活動規則"), RuleOf(*Record));
    Refresh(RulePage, 2);
    unguard;
}
