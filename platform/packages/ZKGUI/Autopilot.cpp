#include "Autopilot.h"

#include "PlayLog.h"
#include "RoleSaveFolder.h"
#include "ZK_GUIController.h"

#include "Engine.h"
#include "data/ZKNet.h"
#include "game/hooks/GUIEventRecords.h"
#include "game/manager/GameGlobals.h"

#include <cstdio>

namespace
{
// The pages whose opening the autopilot waits for.
const TCHAR* const LobbyPage = TEXT("ZKGUI.VORN_Lobby");
// How long the role list may wait for the lobby map before the autopilot
// chooses from the list alone (an installation without a lobby map).
const DOUBLE LobbyMapWait = 5.0;
// Opened by the map arrival once the own role stands in its scene.
const TCHAR* const ArrivalPage = TEXT("ZKGUI.XQ_PlayerGoodStatusArrayGUI");
// How long an entry's summary waits for that page and the own pawn.
const DOUBLE EntryPagesWait = 5.0;
// The game's stages as GetZkGameState gives them.
const INT StageRoleLobby = 4;
const INT StageInWorld = 5;

FGUINativeGameState GameState(UZK_GUIController& GUI)
{
    FGUINativeGameState State;
    GUI.CallNative(TEXT("GetZkGameState"), State);
    return State;
}

// The server list as the selection page shows it.
std::vector<FGUINativeServerItem> ServerList(UZK_GUIController& GUI)
{
    std::vector<FGUINativeServerItem> List;
    for (FGUINativeServerItem Item; GUI.CallNative(TEXT("GetServerItem"), Item) && Item.ReturnValue;
         Item = FGUINativeServerItem{Item.Index + 1})
        List.push_back(Item);
    return List;
}

UZKNet* Net()
{
    return GGameEngine ? GGameEngine->GetZKNet() : nullptr;
}

UViewport* FirstViewport()
{
    return GGameEngine && GGameEngine->Client && GGameEngine->Client->Viewports.Num() > 0
               ? GGameEngine->Client->Viewports(0)
               : nullptr;
}

FString ServerText(const FGUINativeServerItem& Item)
{
    return FString::Printf(TEXT("%d "), Item.SrvNo) + Item.WorldName + TEXT(" ") + Item.ServerName;
}
} // namespace

void FAutopilot::Say(const FString& Text)
{
    FPlayLog::Get().Line(FString(TEXT("autopilot: ")) + Text);
}

const std::vector<FAutopilot::FStepGroup>& FAutopilot::StepGroups()
{
    static const std::vector<FStepGroup> Groups = {
        {TEXT("scene"), nullptr, &FAutopilot::BeginScene},
        {TEXT("chat"), TEXT("scene"), &FAutopilot::BeginChat},         // lines are typed in the scene
        {TEXT("walk"), TEXT("scene"), &FAutopilot::BeginWalk},         // a walk starts in the scene
        {TEXT("players"), TEXT("scene"), &FAutopilot::BeginPlayers},   // others come into the scene
        {TEXT("npcs"), TEXT("scene"), &FAutopilot::BeginNpcs},         // NPCs come into the scene
        {TEXT("devices"), TEXT("scene"), &FAutopilot::BeginDevices},   // a scene device changes and hides
        {TEXT("totems"), TEXT("players"), &FAutopilot::BeginTotems},   // one of the others plants a totem
        {TEXT("arts"), TEXT("scene"), &FAutopilot::BeginArts},         // arts are used in the scene
        {TEXT("fight"), TEXT("arts"), &FAutopilot::BeginFight},        // a training dummy is fought with them
        {TEXT("skills"), TEXT("arts"), &FAutopilot::BeginSkills},      // the martial-art pages, a cool-down
        {TEXT("guild"), TEXT("scene"), &FAutopilot::BeginGuild},       // the guild's news and a call for help
        {TEXT("allyflag"), TEXT("guild"), &FAutopilot::BeginAllyFlag}, // the alliance's flag on the plates
        {TEXT("items"), TEXT("scene"), &FAutopilot::BeginItems},       // bag items are used in the scene
        {TEXT("texts"), TEXT("scene"), &FAutopilot::BeginTexts}, // lines, a title and the banner are read
        {TEXT("attributes"), TEXT("scene"), &FAutopilot::BeginAttributes}, // the attribute changes are shown
        {TEXT("equip"), TEXT("scene"), &FAutopilot::BeginEquip},           // the sword is put on
        {TEXT("guide"), TEXT("attributes"), &FAutopilot::BeginGuide},      // the new-player lessons come
        // The server's friend and duel roads, watched.
        {TEXT("friends"), TEXT("players"), &FAutopilot::BeginFriends}, // an enemy's invitation answered
        {TEXT("society"), TEXT("friends"), &FAutopilot::BeginSociety}, // the society pages' calls
        {TEXT("duel"), TEXT("players"), &FAutopilot::BeginDuel},       // the walker's duel and its flag
        {TEXT("mark"), TEXT("players"), &FAutopilot::BeginMark},       // the cursor over the marked walker
        {TEXT("mail"), TEXT("scene"), &FAutopilot::BeginMail},         // a blocked mail refused, one read
        {TEXT("allychallenge"), TEXT("guild"), &FAutopilot::BeginAllyChallenge}, // a challenge flag taken
        {TEXT("challenge"), TEXT("guild"), &FAutopilot::BeginChallenge},         // an arranged battle refused
        {TEXT("brief"), TEXT("guild"), &FAutopilot::BeginBrief}, // the own guild's brief page is read
        {TEXT("stronghold"), TEXT("guild"), &FAutopilot::BeginStronghold}, // a stronghold captured
        {TEXT("trace"), TEXT("players"), &FAutopilot::BeginTrace},         // a teleport to the team member
        {TEXT("party"), TEXT("players"), &FAutopilot::BeginParty},         // the party panel's commands
        {TEXT("activity"), TEXT("players"), &FAutopilot::BeginActivity},   // the announced activity attended
        {TEXT("slot"), TEXT("scene"), &FAutopilot::BeginSlot},             // the slot machine opened
        {TEXT("achieve"), TEXT("scene"), &FAutopilot::BeginAchieve},       // an achievement confirmed
        {TEXT("arena"), TEXT("scene"), &FAutopilot::BeginArena},           // the arena's sign-up result
        {TEXT("trade"), TEXT("players"), &FAutopilot::BeginTrade},         // the walker's trade, an NPC shop
        {TEXT("shop"), TEXT("scene"), &FAutopilot::BeginTreasure},         // the treasure shop, the auction
        {TEXT("events"), TEXT("npcs"), &FAutopilot::BeginEvents},          // the villager's talk, a block
        {TEXT("quests"), TEXT("events"), &FAutopilot::BeginQuests}, // a quest taken and done, a call, a share
        {TEXT("pets"), TEXT("scene"), &FAutopilot::BeginPets},      // the pet follows, fights, is recalled
        {TEXT("previews"), TEXT("pets"), &FAutopilot::BeginPreviews},  // the windows' previews, the pet page
        {TEXT("cutscene"), TEXT("scene"), &FAutopilot::BeginCutScene}, // the field's cut scene plays
        {TEXT("autoplay"), TEXT("arts"), &FAutopilot::BeginAutoPlay},  // automatic play hunts the dummies
        {TEXT("misc"), TEXT("scene"), &FAutopilot::BeginMisc},         // a world-map teleport, the news
        {TEXT("lifeskill"), TEXT("players"), &FAutopilot::BeginLifeSkill}, // a collector used, the news
        {TEXT("comount"), TEXT("players"), &FAutopilot::BeginCoMount}, // a shared mount refused, an emotion
        // The picture game won and a question answered; the shop's, bank's
        // and delivery's pages read.
        {TEXT("minigames"), TEXT("scene"), &FAutopilot::BeginMiniGames},
        {TEXT("shoppages"), TEXT("scene"), &FAutopilot::BeginShopPages},
        {TEXT("panels"), TEXT("scene"), &FAutopilot::BeginPanels},   // the minimap, a tooltip, the chat
        {TEXT("drop"), TEXT("scene"), &FAutopilot::BeginDrop, true}, // the link ends, the relogin enters
        {TEXT("leave"), TEXT("scene"), &FAutopilot::BeginLeave},     // the end of the road
    };
    return Groups;
}

void FAutopilot::Init()
{
    Step = STEP_Off;
    Server = FGUINativeServerItem();
    NextClick = 0;
    NextGroupAt = 0;
    LeaveTime = 0.0;
    bReachedEnd = false;
    bArrivedSinceLogin = false;
    LoginsLost = 0;
    Entries = 0;
    Arrivals = 0;
    bEntryPending = false;
    if (!ReadAutopilotSettings(Settings))
        return;
    // A road it cannot play is refused at once, with the groups it knows,
    // rather than waiting out the play time.
    if (!Settings.UnknownStep.IsEmpty())
    {
        FString Known;
        for (const FStepGroup& Group : StepGroups())
            Known += (Known.IsEmpty() ? FString() : FString(TEXT(", "))) + Group.Name;
        return GiveUp(FString(TEXT("\"Steps\" names no step group ")) + Settings.UnknownStep +
                      TEXT("; the step groups are ") + Known + TEXT("; the game closes"));
    }
    FString Steps;
    for (const INT Group : Settings.Groups)
        Steps += (Steps.IsEmpty() ? FString() : FString(TEXT(", "))) + StepGroups()[Group].Name;
    Step = STEP_ChooseServer;
    Say(FString::Printf(TEXT("on: server %d, account "), Settings.Server) + Settings.Account +
        FString::Printf(TEXT(", role slot %d, %d clicks, %d chat lines; steps "), Settings.RoleSlot,
                        static_cast<INT>(Settings.Clicks.size()), static_cast<INT>(Settings.Says.size())) +
        (Steps.IsEmpty() ? FString(TEXT("none")) : Steps));
}

void FAutopilot::NextGroup()
{
    if (NextGroupAt >= Settings.Groups.size())
    {
        bReachedEnd = true;
        Stop(TEXT("done"));
        // A road without "leave" ends here when the run asks for it.
        if (Settings.bCloseAtEnd)
        {
            Say(TEXT("the road is over; the game closes"));
            ZkGuiSaveBeforeExit();
            if (GGameEngine)
                GGameEngine->Exec(TEXT("EXIT"), *GLog);
        }
        return;
    }
    const FStepGroup& Group = StepGroups()[Settings.Groups[NextGroupAt++]];
    Say(FString(TEXT("plays ")) + Group.Name +
        FString::Printf(TEXT(" (%d of %d)"), static_cast<INT>(NextGroupAt),
                        static_cast<INT>(Settings.Groups.size())));
    (this->*Group.Begin)();
}

void FAutopilot::BeginScene()
{
    Step = STEP_AwaitArrival;
}

void FAutopilot::BeginWalk()
{
    if (Settings.Clicks.empty())
        return NextGroup();
    NextClick = 0;
    NextClickTime = appSeconds() + Settings.ClickDelay;
    Step = STEP_Click;
}

void FAutopilot::Stop(const FString& Why)
{
    Say(Why);
    Step = STEP_Done;
}

void FAutopilot::Tick(UZK_GUIController& GUI)
{
    AnswerBoxes(GUI);
    WatchAllyFlagPlates(GUI);
    if (AnswerLostConnection(GUI))
        return;
    WatchLoginRoad(GUI);
    if (bEntryPending && (EntrySettled(GUI) || appSeconds() - EntryPendingSince > EntryPagesWait))
    {
        bEntryPending = false;
        ReportEntry(GUI);
    }
    switch (Step)
    {
    case STEP_ChooseServer:
        return ChooseServer(GUI);
    case STEP_LogIn:
        return LogIn(GUI);
    case STEP_ChooseRole:
        return ChooseRole(GUI);
    case STEP_AwaitArrival:
        return AwaitArrival(GUI);
    case STEP_Click:
        return Click(GUI);
    case STEP_AwaitStop:
        return AwaitStop(GUI);
    case STEP_Chat:
        return Chat(GUI);
    case STEP_WatchPlayers:
        return WatchPlayers();
    case STEP_Mark:
        return Mark(GUI);
    case STEP_Drop:
        return AwaitDrop();
    case STEP_Arts:
        return UseArts(GUI);
    case STEP_Fight:
        return Fight(GUI);
    case STEP_Guild:
        return WatchGuild(GUI);
    case STEP_Items:
        return UseItems(GUI);
    case STEP_Texts:
        return WatchTexts(GUI);
    case STEP_Equip:
        return Equip(GUI);
    case STEP_AwaitServerRoad:
        return AwaitServerRoad(GUI);
    case STEP_Trace:
        return Trace(GUI);
    case STEP_Activity:
        return Activity(GUI);
    case STEP_Trade:
        return Trade(GUI);
    case STEP_Shop:
        return Shop(GUI);
    case STEP_Treasure:
        return Treasure(GUI);
    case STEP_Events:
        return Events(GUI);
    case STEP_Quests:
        return Quests(GUI);
    case STEP_Pets:
        return Pets(GUI);
    case STEP_CutScene:
        return CutScene(GUI);
    case STEP_AutoPlay:
        return AutoPlay(GUI);
    case STEP_Misc:
        return Misc(GUI);
    case STEP_LifeSkill:
        return UseCollector(GUI);
    case STEP_Skills:
        return Skills(GUI);
    case STEP_Previews:
        return Previews(GUI);
    case STEP_Panels:
        return Panels(GUI);
    case STEP_Party:
        return Party(GUI);
    case STEP_Society:
        return Society(GUI);
    case STEP_MiniGames:
        return MiniGames(GUI);
    case STEP_ShopPages:
        return ShopPages(GUI);
    case STEP_Leave:
        return Leave(GUI);
    case STEP_AwaitLeave:
        return AwaitLeave(GUI);
    default:
        return;
    }
}

// The server-selection page: the player reads the list and picks a server,
// and the page gives way to the login page.
void FAutopilot::ChooseServer(UZK_GUIController& GUI)
{
    if (!GUI.IsPageOpen(ServerSelectPage))
        return;
    const std::vector<FGUINativeServerItem> List = ServerList(GUI);
    for (size_t i = 0; i < List.size(); ++i)
        Say(FString::Printf(TEXT("server list %d: "), static_cast<INT>(i) + 1) + ServerText(List[i]) +
            (List[i].bOpen ? TEXT("") : TEXT(" (closed)")));
    if (Settings.Server < 1 || Settings.Server > static_cast<INT>(List.size()) ||
        !List[Settings.Server - 1].bOpen)
        return Stop(FString::Printf(TEXT("there is no open server %d in the list; stops"), Settings.Server));
    Server = List[Settings.Server - 1];
    GUI.SelectServerNo = Server.SrvNo;
    GUI.SelectISPGroup = Server.ISPGroup;
    GUI.SelectServerName = Server.WorldName + TEXT(" ") + Server.ServerName;
    Say(FString(TEXT("chooses server ")) + ServerText(Server));
    GUI.ClosePage(ServerSelectPage);
    GUI.OpenPage(LoginPage, FString(), FString());
    Step = STEP_LogIn;
}

// The login page: the account and password typed in, then "log in".
void FAutopilot::LogIn(UZK_GUIController& GUI)
{
    if (!GGameEngine || !GUI.IsPageOpen(LoginPage))
        return;
    Say(FString(TEXT("logs in as ")) + Settings.Account + TEXT(" on ") + Server.Address);
    MessageBoxesBeforeLogin = GUI.MessageBoxCount;
    RoleListTime = -1.0;
    bLobbyPreviewShown = false;
    bArrivedSinceLogin = false;
    char Address[32] = {};
    std::snprintf(Address, sizeof(Address), "%s", appStringToBig5(*Server.Address).c_str());
    GGameEngine->Send_Login_IDPW(Settings.Account, Settings.Password, Address);
    Step = STEP_ChooseRole;
}

// The role lobby: the roles the server sent stand there; the player picks
// one and enters the world with it.
void FAutopilot::ChooseRole(UZK_GUIController& GUI)
{
    if (LoginRefused(GUI))
        return Stop(FString(TEXT("the login was refused: ")) + GUI.LastMessageBox.Text + TEXT("; stops"));
    UZKNet* N = Net();
    if (!N || GameState(GUI).Stage != StageRoleLobby)
        return;
    if (!GUI.IsPageOpen(LobbyPage))
    {
        if (RoleListTime < 0.0)
            RoleListTime = appSeconds();
        if (appSeconds() - RoleListTime < LobbyMapWait)
            return;
        Say(TEXT("the lobby map did not load; chooses from the role list"));
    }
    // The chosen slot's role stands turning in the lobby for a frame
    // before the list is read.
    if (!bLobbyPreviewShown)
    {
        bLobbyPreviewShown = true;
        // The creation page is read first, as a new player would.
        GUI.PreviewPages.ShowNewRolePage(GUI);
        return GUI.PreviewPages.ShowLobbyRole(GUI, Settings.RoleSlot);
    }
    // The list is read once the role was seen turning in its window.
    if (!GUI.PreviewPages.LobbyRoleSeen())
        return;
    const INT Slots = 3; // the lobby's role slots 1..3
    FGUINativeLobbyRole Roles[Slots];
    for (INT Slot = 1; Slot <= Slots; ++Slot)
    {
        FGUINativeLobbyRole& Role = Roles[Slot - 1];
        Role.Slot = Slot;
        if (GUI.CallNative(TEXT("GetLobbyRole"), Role) && Role.ReturnValue)
            Say(FString::Printf(TEXT("lobby role %d: "), Slot) + Role.Name +
                FString::Printf(TEXT(", level %d"), Role.Level));
    }
    if (Settings.RoleSlot < 1 || Settings.RoleSlot > Slots || !Roles[Settings.RoleSlot - 1].ReturnValue)
        return Stop(FString::Printf(TEXT("role slot %d is empty; stops"), Settings.RoleSlot));
    FGUINativeSlot Choice{Settings.RoleSlot};
    GUI.CallNative(TEXT("SelectLobbyRole"), Choice);
    Say(FString::Printf(TEXT("enters the world with role %d: "), Settings.RoleSlot) +
        Roles[Settings.RoleSlot - 1].Name);
    GUI.PreviewPages.TakeDownLobbyRole(GUI);
    N->Send_SelectRole(static_cast<BYTE>(Settings.RoleSlot));
    NextGroup();
}

// An entry is whole once the map arrival has opened its pages and the own
// role's arrival has bound its pawn, which is drawn: what the server sends
// after that belongs to the new session.
bool FAutopilot::EntrySettled(UZK_GUIController& GUI) const
{
    const FGUINativeGameState State = GameState(GUI);
    return GUI.IsPageOpen(ArrivalPage) && State.MyPawn && State.Stage == StageInWorld &&
           GUI.PawnWatch.IsDrawn(State.MyPawn);
}

void FAutopilot::AwaitArrival(UZK_GUIController& GUI)
{
    const FGUINativeGameState State = GameState(GUI);
    const bool bArrived =
        GUI.IsPageOpen(ArrivalPage) || (State.MyPawn && State.SceneNo != 0 && State.Stage == StageInWorld);
    if (!bArrived)
        return;
    ArrivedAt = appSeconds();
    Say(FString::Printf(TEXT("arrived in scene %d"), State.SceneNo));
    bArrivedSinceLogin = true;
    LoginsLost = 0;
    ++Arrivals;
    bEntryPending = true;
    EntryPendingSince = ArrivedAt;
    NextGroup();
}

// A click on the screen as the player's mouse makes it: the viewport's mouse
// goes to the point and the engine runs the click's word.
void FAutopilot::Click(UZK_GUIController& GUI)
{
    if (appSeconds() < NextClickTime)
        return;
    // A spot is clicked where it shows once the camera looks its way (the
    // camera follows on the next frame).
    if (Settings.Clicks[NextClick].bSpot && !bAimed)
    {
        bAimed = AimAt(GUI, Settings.Clicks[NextClick]);
        if (bAimed)
            return;
    }
    bAimed = false;
    // The click asks the pages whether the mouse is over them, which ticks
    // the autopilot again: the step moves on first.
    ClickTime = appSeconds();
    Step = STEP_AwaitStop;
    const FAutopilotClick& Target = Settings.Clicks[NextClick];
    INT X = 0, Y = 0;
    if (!ScreenPoint(GUI, Target, X, Y))
        return Say(FString::Printf(TEXT("click %d: no scene for the spot (%d, %d)"), NextClick + 1, Target.X,
                                   Target.Y));
    if (Target.bSpot)
        Say(FString::Printf(TEXT("click %d on the spot (%d, %d) at (%d, %d)"), NextClick + 1, Target.X,
                            Target.Y, X, Y));
    else
        Say(FString::Printf(TEXT("click %d at (%d, %d)"), NextClick + 1, X, Y));
    if (UViewport* Viewport = FirstViewport())
    {
        Viewport->SetMousePosition(X, Y);
        GGameEngine->Exec(TEXT("LeftClick"), *GLog);
    }
}

// Turns the camera (the first viewport's controller) towards a spot as the
// player turns it; false when there is no camera or own pawn to turn from.
bool FAutopilot::AimAt(UZK_GUIController& GUI, const FAutopilotClick& Target)
{
    APawn* Pawn = GameState(GUI).MyPawn;
    UViewport* Viewport = FirstViewport();
    FGUINativeMapToScreen Spot{Target.X, Target.Y};
    if (!Pawn || !Viewport || !Viewport->Actor || !GUI.CallNative(TEXT("ZkMapToScreen"), Spot) ||
        !Spot.ReturnValue)
        return false;
    Viewport->Actor->Rotation.Yaw = (Spot.World - Pawn->Location).Rotation().Yaw;
    Say(FString::Printf(TEXT("turns the camera towards the spot (%d, %d)"), Target.X, Target.Y));
    return true;
}

bool FAutopilot::ScreenPoint(UZK_GUIController& GUI, const FAutopilotClick& Target, INT& X, INT& Y) const
{
    X = Target.X;
    Y = Target.Y;
    if (!Target.bSpot)
        return true;
    FGUINativeMapToScreen Spot{Target.X, Target.Y};
    if (!GUI.CallNative(TEXT("ZkMapToScreen"), Spot) || !Spot.ReturnValue)
        return false;
    X = appRound(Spot.Screen.X);
    Y = appRound(Spot.Screen.Y);
    return true;
}

// After a click the own role walks (or not); once it stands again its cell
// goes to the play log and the next click follows.
void FAutopilot::AwaitStop(UZK_GUIController& GUI)
{
    APawn* Pawn = GameState(GUI).MyPawn;
    const DOUBLE Waited = appSeconds() - ClickTime;
    // A frame or two for the click's move to start.
    if (Waited < 0.2 || (Pawn && Pawn->bZkMoving && Waited < Settings.WalkSeconds))
        return;
    if (Pawn && Pawn->bZkMoving)
        Say(TEXT("the own role is still walking"));
    else if (Pawn)
    {
        FGUINativeWorldToMap Spot{Pawn->Location};
        if (GUI.CallNative(TEXT("ZkWorldToMap"), Spot) && Spot.ReturnValue)
            Say(FString::Printf(TEXT("the own role stands at (%d, %d)"), Spot.X, Spot.Y));
    }
    if (++NextClick >= static_cast<INT>(Settings.Clicks.size()))
        return NextGroup();
    NextClickTime = appSeconds() + Settings.ClickDelay;
    Step = STEP_Click;
}
