// The autopilot: with a section [ZKGUI.Autopilot] in the main ini the GUI
// stand-in plays the login road by itself, as a player's clicks on the pages
// would: it picks server N on the server-selection page, logs in with the
// account and password of the section on the login page, enters the world
// with role slot N from the role lobby. Then it plays the step groups of
// the road after world entry, each a capability a run can play alone:
// "scene" waits until the own role has arrived in its first scene, "walk"
// clicks the listed screen points, then the listed spots of the scene's map
// where the player sees them on the screen, one every ClickDelay seconds
// after the own role has come to a stop; "chat" types the listed chat lines,
// one a frame, each asked of the chat guard first as the chat page does;
// "players" looks on for a while as the other players the server shows
// come, walk and go (the play log's pawn lines tell them); "fight" selects
// the training dummy, attacks it, uses the attack art on it twice and
// reports its HP, death and going; "leave" asks to leave the game and waits until the
// server has ended the session, then the program ends. With "Answer" it answers every yes/no box that opens,
// yes or no. Each step goes to the play log as an "autopilot: ..." line; the password never does. Without the
// section it does nothing. Like a script page it sees the game only through the GUI controller's natives (the
// server list, the lobby's roles, where the client stands, where a map spot shows) and the engine.
//
//   [ZKGUI.Autopilot]
//   Server=1              ; the server's place in the server list, from 1
//   Account=tester
//   Password=...
//   RoleSlot=1            ; 1..3
//   Clicks=400,300;420,310
//   ClickSpots=1128,6888  ; map positions (units from the map's corner, as
//                         ; the server gives positions), clicked where they show
//   ClickDelay=1.0        ; seconds before each click
//   Say=hello|again       ; chat lines, separated by "|"
//   Answer=Yes            ; or No: the answer to every yes/no box
//   Arts=203,201,202      ; the martial arts "arts" uses from the skill bar
//   UseSlots=1,1,2        ; the bag slots "items" uses, as a double click does
//   EquipSlots=3          ; the bag slots "equip" puts on, the same way
//   Attend=9              ; the activity "activity" attends once it is announced
//   TradeMoney=100        ; the money "trade" offers once the trade page opens
//   ShopBuy=3,1           ; the goods entries "trade" buys once the NPC shop opens
//   GoldKey=...           ; the trade lock code "shop" types when the shop asks
//                         ; for it (never logged, like the password)
//   EventWalk=1500,4200   ; the spot "events" walks to after the villager's talk
//                         ; ("quests" too, after the server's talk)
//   Steps=scene,chat,walk,players,leave ; the step groups it plays, with those they
//                         ; need (all without the key); a name that is no
//                         ; group closes the game at once, with the groups
//   CloseAtEnd=1          ; the game closes once the last group is done (a
//                         ; road without "leave"); without it the game stays
#pragma once

#include "Core.h"
#include "game/hooks/BaseGUIController.h"
#include "game/hooks/GUIEventRecords.h"

#include <vector>

class UZK_GUIController;

struct FAutopilotClick
{
    INT X = 0;
    INT Y = 0;
    // A position on the scene's map rather than a screen point.
    bool bSpot = false;
};

struct FAutopilotSettings
{
    INT Server = 1;
    FString Account;
    FString Password;
    INT RoleSlot = 1;
    // The screen points, then the spots.
    std::vector<FAutopilotClick> Clicks;
    FLOAT ClickDelay = 1.f;
    // The longest wait for the own role to stop after a click.
    FLOAT WalkSeconds = 20.f;
    // The chat lines of "chat".
    std::vector<FString> Says;
    // 1 yes, 0 no, -1 boxes are left alone.
    INT Answer = -1;
    // The step groups it plays, as places in FAutopilot::StepGroups, in
    // their order; and the first name of "Steps" that is no group.
    std::vector<INT> Groups;
    FString UnknownStep;
    // "CloseAtEnd": the game closes once the road is done.
    bool bCloseAtEnd = false;
    // The martial arts "arts" uses from the skill bar, in order.
    std::vector<INT> Arts;
    // The bag slots (1-200) "items" uses, in order.
    std::vector<INT> UseSlots;
    // The bag slots (1-200) "equip" puts on, in order.
    std::vector<INT> EquipSlots;
    // The activity "activity" attends (0: none).
    INT Attend = 0;
    // "trade": the money offered in a trade (0: none), and the NPC shop's
    // goods entries (1-20) bought, in order.
    INT TradeMoney = 0;
    std::vector<INT> ShopBuy;
    // "shop": the trade lock code typed on the lock code page.
    FString GoldKey;
    // "autoplay": the seconds automatic play runs (0: the group is skipped).
    FLOAT AutoPlaySeconds = 0.f;
};

// Reads the section of the main ini; false when it has no "Account".
bool ReadAutopilotSettings(FAutopilotSettings& Out);
// "X,Y;X,Y;..." (blanks allowed); false, with Out holding the points read
// so far, at the first entry that is not two numbers.
// bSpots marks them as map cells.
bool ParseAutopilotClicks(const FString& Text, std::vector<FAutopilotClick>& Out, bool bSpots = false);
// "line|line": the lines that are not blank.
std::vector<FString> ParseAutopilotSays(const FString& Text);
// "203,201" (blanks allowed): the art IDs, leaving out entries that are no
// number.
std::vector<INT> ParseAutopilotArts(const FString& Text);
// "1,1,2": the bag slots, leaving out entries outside 1-200.
std::vector<INT> ParseAutopilotSlots(const FString& Text);
// "3,1": the NPC shop's goods entries, leaving out entries outside 1-20.
std::vector<INT> ParseAutopilotShopEntries(const FString& Text);
// "scene,walk" (blanks allowed): the groups named and those they need, in
// their order; false, with Unknown the name, at a name that is no group.
bool ParseAutopilotSteps(const FString& Text, std::vector<INT>& Out, FString& Unknown);

class FAutopilot
{
public:
    enum EStep
    {
        STEP_Off,
        STEP_ChooseServer,
        STEP_LogIn,
        STEP_ChooseRole,
        STEP_AwaitArrival,
        STEP_Click,
        STEP_AwaitStop,
        STEP_Chat,
        STEP_WatchPlayers,
        STEP_Mark, // "mark": the mouse over the walker before and while he is marked
        STEP_Drop, // "drop": the link's end awaited, the relogin's entry compared
        STEP_Arts,
        STEP_Fight,
        STEP_Guild,
        STEP_Items,
        STEP_Texts,
        STEP_Equip,
        STEP_AwaitServerRoad, // "friends", "duel": the server plays, the player waits
        STEP_Trace,           // "trace": the teleport to the team member
        STEP_Activity,        // "activity": the announced activity attended, then watched
        STEP_Trade,           // "trade": a trade request accepted, money offered, locked, confirmed
        STEP_Shop,            // "trade": then goods bought from the NPC shop
        STEP_Treasure,        // "shop": the treasure shop opened twice, then the auction house
        STEP_Events,          // "events": the villager's talk, then the walk into the block
        STEP_Quests,          // "quests": the quest item used, the quest done at the villager
        STEP_Pets,            // "pets": the pet of slot 1 called out, ordered and recalled
        STEP_CutScene,        // "cutscene": the field's cut scene watched from start to end
        STEP_AutoPlay,        // "autoplay": automatic play switched on, watched, switched off
        STEP_Misc,            // "misc": a world-map teleport, then the server's news
        STEP_LifeSkill,       // "lifeskill": the bag's collector used, the collecting watched
        STEP_Skills,          // "skills": the martial-art window read, the bar's cool-down watched
        STEP_Previews,        // "previews": the character, target and pet windows' previews
        STEP_Panels,          // "panels": the minimap turned, its tooltip, the chat's wrapped line
        STEP_Party,           // "party": every command of the party panel used
        STEP_Society,         // "society": the society pages' calls, one after the other
        STEP_MiniGames,       // "minigames": the picture game played to the end, a question answered
        STEP_ShopPages,       // "shoppages": the treasure shop's pages, the bank, the delivery
        STEP_Leave,
        STEP_AwaitLeave,
        STEP_Done,
    };

    // One line of the autopilot's in the play log ("autopilot: ...").
    static void Say(const FString& Text);

    // A step group: one capability of the road after world entry (the
    // local server's scenario names its parts alike).
    struct FStepGroup
    {
        const TCHAR* Name;
        const TCHAR* Needs; // the group that plays before it, or null
        void (FAutopilot::*Begin)();
        // Played only when "Steps" names it (the server's link is ended).
        bool bNamedOnly = false;
    };
    // The groups in the order they play.
    static const std::vector<FStepGroup>& StepGroups();

    // Reads the settings; the autopilot is off without them.
    void Init();
    // Once a frame, from the GUI controller's CheckUI.
    void Tick(UZK_GUIController& GUI);
    EStep GetStep() const { return Step; }
    // At the controller's end: a road that did not reach "done" (its last
    // run, after any relogin) makes the client exit with this status.
    void Finish();
    static constexpr INT ExitRoadNotDone = 2;
    // The pages of the login road.
    static constexpr const TCHAR* ServerSelectPage = TEXT("ZKGUI.XQ_ServerSelectGUI");
    static constexpr const TCHAR* LoginPage = TEXT("ZKGUI.ZKLoginPage");
    // The arts of the skill bar, in order.
    const std::vector<INT>& SkillBarArts() const { return Settings.Arts; }

private:
    // --- the lost connection (AutopilotRelogin.cpp): back at the server
    // list or the login page after a drop the road plays again, as a player
    // logs in again; the notice a lost connection shows is clicked away;
    // each world entry is summed up for the soak to compare. A login that
    // comes back before the own role has arrived did not get through, and
    // after MaxLoginsLost of them the player gives up and closes the game. ---
    void WatchLoginRoad(UZK_GUIController& GUI);
    bool AnswerLostConnection(UZK_GUIController& GUI);
    bool InWorldRoad() const;
    bool EntrySettled(UZK_GUIController& GUI) const;
    void ReportEntry(UZK_GUIController& GUI);
    void GiveUp(const FString& Why);
    bool LoginRefused(const UZK_GUIController& GUI) const;
    static bool Connected();
    static constexpr INT MaxLoginsLost = 3;
    bool bReachedEnd = false; // "done" said, and no relogin since
    bool bArrivedSinceLogin = false;
    INT LoginsLost = 0;
    INT Entries = 0;
    INT Arrivals = 0; // arrivals in a scene since the start, each entry's first
    // The arrival's summary waits for the pages the arrival opens.
    bool bEntryPending = false;
    DOUBLE EntryPendingSince = 0.0;
    // --- end of the lost connection ---

    // Begins the next step group of the settings; "done" after the last.
    void NextGroup();
    void BeginScene();
    void BeginWalk();
    void BeginChat();
    void BeginLeave();
    // "players": the other players the server shows are watched for a while
    // (the pawn watch logs them) before the road goes on.
    void BeginPlayers();
    void BeginNpcs();
    // "devices": watches the scene device change, hide and fade.
    void BeginDevices();
    // "totems": watches another player's totem come, count down and fade.
    void BeginTotems();
    void WatchPlayers();
    // "mark" (AutopilotMark.cpp): the player rests the mouse on the walker
    // (no attack cursor in the peaceful scene), waves at him, which the
    // server answers by marking him with a status of kind 16, and rests the
    // mouse on him again: the attack cursor.
    void BeginMark();
    void Mark(UZK_GUIController& GUI);
    void HoverWalker(UZK_GUIController& GUI);
    // "drop" (AutopilotDrop.cpp): the first entry waits for the server to
    // end the link (the relogin plays the road again); the second goes on.
    void BeginDrop();
    void AwaitDrop();
    // "arts": the listed martial arts used one after the other, as the skill
    // bar uses them, each with the game's refusal or its request.
    void BeginArts();
    void UseArts(UZK_GUIController& GUI);
    // "items" (AutopilotItems.cpp): the listed bag slots used one after the
    // other, each with the item it holds, as the bag page's double click
    // uses them; the answers show on the HUD and in the bag.
    void BeginItems();
    void UseItems(UZK_GUIController& GUI);
    // "texts" (AutopilotTexts.cpp): reads the lines and the title that come
    // after arrival and waits until the banner's announcement crosses its
    // strip, so that the player leaves while it does.
    void BeginTexts();
    // The server's attribute changes come by themselves: nothing to do.
    void BeginAttributes();
    // The new-player lessons are watched (AutopilotGuide.cpp).
    void BeginGuide();
    void WatchTexts(UZK_GUIController& GUI);
    // "guild" (AutopilotGuild.cpp): opens the society page, reads the
    // guild's and alliance's chat lines and answers a member's call for
    // help until the answer to going there shows.
    void BeginGuild();
    void WatchGuild(UZK_GUIController& GUI);
    DOUBLE GuildSince = 0.0;
    DOUBLE GuildAnsweredAt = 0.0;
    INT GuildBoxesBefore = 0;
    INT GuildHUDsBefore = 0;
    bool bGuildCallAnswered = false;
    // "friends" and "duel" (AutopilotServerRoads.cpp): the server's steps
    // play by themselves; the player waits until their seconds after arrival
    // have passed, so that the road does not leave before them.
    void BeginFriends();
    void BeginDuel();
    void AwaitServerRoad(UZK_GUIController& GUI);
    // Tells what the player waits for and waits until OverAfter seconds
    // after arrival; every road that only waits begins with it.
    void AwaitServerRoadFor(const TCHAR* What, DOUBLE OverAfter);
    // A page the road reads once its wait is over (null: none).
    void (FAutopilot::*ServerRoadThen)(UZK_GUIController&) = nullptr;
    // "allychallenge" (AutopilotAllyChallenge.cpp): the alliance's flag news
    // comes by itself; the player waits for it the same way.
    void BeginAllyChallenge();
    // "mail" (AutopilotMail.cpp): the server's mails, waited for the same way.
    void BeginMail();
    // "allyflag" (AutopilotAllyFlag.cpp): while the server's member of the
    // alliance is in sight, the plates show the alliance (and with it its
    // flag); the road goes on meanwhile.
    void BeginAllyFlag();
    void WatchAllyFlagPlates(UZK_GUIController& GUI);
    DOUBLE AllyFlagPlatesFrom = 0.0;
    DOUBLE AllyFlagPlatesUntil = 0.0;
    bool bAllyFlagPlates = false;
    // "challenge" (AutopilotChallenge.cpp): the guild challenge's news and an
    // invitation to an arranged battle, waited for the same way. AnswerTo
    // gives a box's answer: no to such an invitation, else the setting's.
    void BeginChallenge();
    INT AnswerTo(const FString& Question) const;
    // "brief" (AutopilotBrief.cpp): a guild's brief page, waited for the
    // same way.
    void BeginBrief();
    // "stronghold" (AutopilotStronghold.cpp): the alliance's capture of a
    // stronghold, waited for the same way.
    void BeginStronghold();
    // Its castle war page, read once the capture's news is past.
    void ShowCastleWar(UZK_GUIController& GUI);
    // "trace" (AutopilotTrace.cpp): at its second after arrival (or when
    // the road gets there) the player asks, as the party panel does, to
    // teleport to the other team member; the box that asks for the card is
    // answered like every other.
    void BeginTrace();
    void Trace(UZK_GUIController& GUI);
    DOUBLE TraceAt = 0.0;
    bool bTraceAsked = false;
    // "activity" (AutopilotActivity.cpp): once the announcement's page opens
    // the player attends the activity of the settings as that page does (its
    // question is answered like every yes/no box) and looks on until the
    // server's activity is over.
    void BeginActivity();
    void Activity(UZK_GUIController& GUI);
    // "slot" (AutopilotSlot.cpp): the server opens the slot machine late in
    // the road; the player waits for it.
    void BeginSlot();
    // "arena" (AutopilotArena.cpp): the server tells the arena's sign-up
    // result; the player waits for it.
    void BeginArena();
    // "achieve" (AutopilotAchieve.cpp): the server meets, confirms and
    // announces achievements by itself; the player waits for it.
    void BeginAchieve();
    // "trade" (AutopilotTrade.cpp, AutopilotShop.cpp): the trade request's
    // box is answered as the settings say, the way the box's page answers
    // it; once the trade page is open the player offers the money of
    // "TradeMoney", locks and, after the partner locked, confirms; then,
    // once the NPC shop opens, buys the entries of "ShopBuy" one after the
    // other, each after the answer to the one before.
    enum ETradeStage
    {
        TRADE_AwaitPage,
        TRADE_AwaitPartnerOffer,
        TRADE_AwaitOwnOffer,
        TRADE_AwaitLocks,
        TRADE_AwaitEnd,
    };
    void BeginTrade();
    void Trade(UZK_GUIController& GUI);
    void TradeStep(UZK_GUIController& GUI, const FGUINativeSafeTrade& Own,
                   const FGUINativeSafeTrade& Partner);
    void EndTrade(const TCHAR* Why);
    // Answers the trade request's box, when that is the open yes/no box;
    // false for another box.
    bool AnswerTradeRequest(UZK_GUIController& GUI);
    void BeginShop();
    void Shop(UZK_GUIController& GUI);
    // "shop" (AutopilotTreasure.cpp): late in the road the player opens the
    // treasure shop as the main menu's shop button does and types the lock
    // code when its page asks; it looks on while a gift and a lucky buyer's
    // news arrive, closes the shop and opens it again (the code is kept, so
    // no page asks); then it opens the auction house from its button, picks
    // the first sub-class and waits for its list.
    enum ETreasureStage
    {
        TREASURE_AwaitWindow,
        TREASURE_AwaitShop,
        TREASURE_LookAround,
        TREASURE_AwaitShopAgain,
        TREASURE_AwaitAuction,
        TREASURE_AwaitAuctionList,
    };
    void BeginTreasure();
    // "events" (AutopilotEvents.cpp): the player clicks the villager where
    // it shows (walking up first when it stands far), so that touching it
    // opens its quest talk; once the talk page has read its lines and closed,
    // the player walks on to the spot of "EventWalk", inside the scene's event
    // block.
    enum EEventsStage
    {
        EVENTS_Find,
        EVENTS_Approach,
        EVENTS_AwaitApproach,
        EVENTS_Select,
        EVENTS_Touch,
        EVENTS_AwaitTalk,
        EVENTS_AwaitTalkEnd,
        EVENTS_WalkOn,
        EVENTS_AwaitBlock,
        EVENTS_Over,
    };
    void BeginEvents();
    void Events(UZK_GUIController& GUI);
    void EventsStep(UZK_GUIController& GUI);
    void ClickVillager(UZK_GUIController& GUI, const TCHAR* Why);
    EEventsStage EventsStage = EVENTS_Find;
    DOUBLE EventsNextAt = 0.0;
    DOUBLE EventsUntil = 0.0;
    class APawn* VillagerPawn = nullptr;
    bool bVillagerHovered = false;
    // Ends the events' steps: the next group, or back to "quests" when its
    // second touch of the villager played them.
    void EndEvents();
    // "quests" (AutopilotQuests.cpp): the player sees the villager's mission
    // hint, uses the quest item the server gives from the bag as the bag
    // page does (its offer is answered like every yes/no box) and waits for
    // the villager's hint to change with the quest's mark; then it plays the
    // events' steps again (the touch, now the server's talk, and the walk into
    // the block) and waits while another player calls and shares a quest,
    // both answered no.
    enum EQuestsStage
    {
        QUESTS_AwaitHint,
        QUESTS_AwaitItem,
        QUESTS_AwaitMark,
        QUESTS_Touch,
        QUESTS_AwaitCalls,
    };
    void BeginQuests();
    void Quests(UZK_GUIController& GUI);
    void QuestsStep(UZK_GUIController& GUI);
    EQuestsStage QuestsStage = QUESTS_AwaitHint;
    DOUBLE QuestsUntil = 0.0;
    FString QuestsHint;
    bool bEventsForQuests = false;
    // "pets" (AutopilotPets.cpp): the player calls the pet of slot 1 out as
    // the pet page does (the cast bar opens, the pet fades in beside the
    // role), sets its arts for its AI once the summon reply has come, orders
    // an attack with nothing selected, walks up to the second training dummy
    // (the pet follows), selects and attacks it (the pet joins), watches the
    // follow NPC come and go, then calls the pet again, which recalls it,
    // and waits until it is gone.
    enum EPetsStage
    {
        PETS_CallOut,
        PETS_AwaitSummon,
        PETS_Watch,
        PETS_Dropped, // after the click that drops an earlier selection
        PETS_Order,
        PETS_Walk,
        PETS_WalkClick,
        PETS_AwaitWalk,
        PETS_AwaitStop,
        PETS_Select,
        PETS_Attack,
        PETS_OrderAttack,
        PETS_AwaitFight,
        PETS_AwaitFollower,
        PETS_AwaitFollowerGone,
        PETS_Recall,
        PETS_AwaitGone,
        PETS_Fade,
    };
    void BeginPets();
    // "cutscene" (AutopilotCutScene.cpp): the role steps into the field's
    // cut-scene block; the player watches "12_MAT" play (the crowd hidden,
    // the scene's pawns shown) and end (all shown again).
    void BeginCutScene();
    void CutScene(UZK_GUIController& GUI);
    bool bCutSceneSeen = false;
    DOUBLE CutSceneUntil = 0.0;
    // What the player sees change while the scene plays: the tagged stall
    // going and coming back, the scene NPC pawn's fade and where its alpha
    // settles (as the pawn watch tells the game's pawns).
    struct FCutSceneWatch
    {
        INT StallHidden = -1; // -1 before it is first seen
        INT LastAlpha = -1;
        INT LoggedAlpha = -1;
        INT FadeDirection = 0;
        INT SteadyFrames = 0;
        bool bBlurTold = false, bGreyTold = false;
    } CutSceneWatch;
    void WatchCutScene(bool bRunning);
    // The camera effects on the viewer: the opening blur, the grey fade and
    // its caption, whose frame is pictured in fade.png.
    void WatchSceneCamera(UZK_GUIController& GUI);
    // --- "autoplay" (AutopilotAutoPlay.cpp): the player fills the automatic
    // play's page (a half-width of 400, the attack art, the fighting HP
    // rule with the medicine, upkeep with money), switches it on and looks
    // on for AutoPlaySeconds: each change of its state, the monster it walks
    // to and fights, the own HP and each death of those monsters go to the
    // play log; then it switches it off.
    void BeginAutoPlay();
    void AutoPlay(UZK_GUIController& GUI);
    void SwitchAutoPlayOn(UZK_GUIController& GUI);
    void WatchAutoPlay(UZK_GUIController& GUI);
    void WatchAutoPlayDeaths(UZK_GUIController& GUI);
    DOUBLE AutoPlayUntil = 0.0; // 0: not switched on yet
    FGUINativeSimState AutoPlaySeen;
    std::vector<INT> AutoPlayFought; // the monsters it fought, and whether their death was told
    std::vector<bool> AutoPlayDeathTold;
    // --- end "autoplay" ---
    void Pets(UZK_GUIController& GUI);
    void PetsStep(UZK_GUIController& GUI, bool bDue);
    void PetsFightStep(UZK_GUIController& GUI, bool bDue);
    void PetsNext(EPetsStage Stage, DOUBLE Seconds);
    EPetsStage PetsStage = PETS_CallOut;
    DOUBLE PetsUntil = 0.0;
    class APawn* PetDummy = nullptr;
    INT PetDummyHP = -1;
    bool bPetDummyHovered = false;
    void Treasure(UZK_GUIController& GUI);
    void AwaitTreasureShop(UZK_GUIController& GUI, bool bAgain);
    void OpenAuction(UZK_GUIController& GUI);
    void EndTreasure(UZK_GUIController& GUI, const TCHAR* Why);
    ETreasureStage TreasureStage = TREASURE_AwaitWindow;
    DOUBLE TreasureStageAt = 0.0;
    bool bLockPageSeen = false;
    INT AuctionListsBefore = 0;
    ETradeStage TradeStage = TRADE_AwaitPage;
    DOUBLE TradeStageAt = 0.0;
    bool bShopOpen = false;
    size_t NextBuy = 0;
    DOUBLE BuyAt = 0.0; // 0: no purchase waits for its answer
    INT ShopRefreshesBefore = 0;
    INT ShopBoxesBefore = 0;
    DOUBLE ArrivedAt = 0.0;
    DOUBLE ServerRoadUntil = 0.0;
    // "equip" (AutopilotEquip.cpp): the listed bag items put on, each used
    // from the bag as a double click does, and the attribute page that the
    // put-on opens is watched for.
    void BeginEquip();
    void Equip(UZK_GUIController& GUI);
    size_t NextEquip = 0;
    DOUBLE NextEquipTime = 0.0;
    DOUBLE EquipPageUntil = 0.0; // 0: not waiting for the page
    DOUBLE TextsSince = 0.0;
    DOUBLE BannerSeenAt = 0.0;
    // "fight" (AutopilotFight.cpp): the training dummy is selected where it
    // shows, attacked, hit with the attack art and the same art at once
    // again; its HP, death and going are reported.
    enum EFightStage
    {
        FIGHT_Find,
        FIGHT_Approach,
        FIGHT_AwaitApproach,
        FIGHT_Select,
        FIGHT_Attack,
        FIGHT_Art,
        FIGHT_ArtAgain,
        FIGHT_Watch,
        FIGHT_Over, // the dummy is gone
    };
    void BeginFight();
    void Fight(UZK_GUIController& GUI);
    void FightStep(UZK_GUIController& GUI);
    void WatchDummy(UZK_GUIController& GUI);
    void ApproachDummy(UZK_GUIController& GUI);
    void HoverDummy(UZK_GUIController& GUI);
    void ClickDummy(UZK_GUIController& GUI, const TCHAR* Why);
    void UseFightArt(UZK_GUIController& GUI);
    void Chat(UZK_GUIController& GUI);
    void Leave(UZK_GUIController& GUI);
    void AwaitLeave(UZK_GUIController& GUI);
    // Answers an open yes/no box as the settings say.
    void AnswerBoxes(UZK_GUIController& GUI);
    void ChooseServer(UZK_GUIController& GUI);
    void LogIn(UZK_GUIController& GUI);
    void ChooseRole(UZK_GUIController& GUI);
    void AwaitArrival(UZK_GUIController& GUI);
    void Click(UZK_GUIController& GUI);
    void AwaitStop(UZK_GUIController& GUI);
    bool AimAt(UZK_GUIController& GUI, const FAutopilotClick& Target);
    // Where a click lands on the screen: the point itself, or where the spot
    // shows; false without a scene to place a spot in.
    bool ScreenPoint(UZK_GUIController& GUI, const FAutopilotClick& Target, INT& X, INT& Y) const;
    void Stop(const FString& Why);

    FAutopilotSettings Settings;
    EStep Step = STEP_Off;
    // The server chosen from the list.
    FGUINativeServerItem Server;
    // Message boxes shown before the login request, to tell a refusal.
    INT MessageBoxesBeforeLogin = 0;
    // When the role list was first seen without the lobby page, or -1.
    DOUBLE RoleListTime = -1.0;
    // The lobby's role was shown turning before the list is read.
    bool bLobbyPreviewShown = false;
    // The place in Settings.Groups of the group to play next.
    size_t NextGroupAt = 0;
    INT NextClick = 0;
    DOUBLE NextClickTime = 0.0;
    DOUBLE ClickTime = 0.0;
    // The camera has been turned towards the next spot.
    bool bAimed = false;
    size_t NextSay = 0;
    // When it asked to leave; 0 before.
    DOUBLE LeaveTime = 0.0;
    DOUBLE WatchPlayersUntil = 0.0;
    // "mark": the stage, when it comes, and the walker's pawn.
    INT MarkStage = 0;
    DOUBLE MarkAt = 0.0;
    class APawn* WalkerPawn = nullptr;
    // "drop": when the first entry stops waiting for the link's end.
    DOUBLE DropUntil = 0.0;
    size_t NextArt = 0;
    DOUBLE NextArtTime = 0.0;
    size_t NextUse = 0;
    DOUBLE NextUseTime = 0.0;
    // "fight": the stage, when the next action comes and when it gives up;
    // the dummy's pawn and what was last reported of it.
    EFightStage FightStage = FIGHT_Find;
    DOUBLE NextFightTime = 0.0;
    DOUBLE FightUntil = 0.0;
    class APawn* DummyPawn = nullptr;
    INT DummyHP = -1;
    bool bDummyDead = false;
    bool bDummyHovered = false;

    // --- "misc" (AutopilotMisc.cpp): the world map's teleport, its price
    // answered yes; then the server's news, the instance answered no. ---
    enum EMiscStage
    {
        MISC_Teleport,
        MISC_AwaitAnswer,
        MISC_AwaitNews,
        MISC_AwaitReel, // the extraction page's reel slides on the HUD pass
    };
    void BeginMisc();
    void Misc(UZK_GUIController& GUI);
    EMiscStage MiscStage = MISC_Teleport;
    DOUBLE MiscUntil = 0.0;
    // --- end "misc" ---
    // --- "lifeskill" (AutopilotLifeSkill.cpp): the player uses the first
    // resource collector of the bag; the server's collecting and its news
    // are waited for. ---
    void BeginLifeSkill();
    void UseCollector(UZK_GUIController& GUI);
    // --- end "lifeskill" ---
    // --- "comount" (AutopilotCoMount.cpp): another player's co-mount
    // invitation is answered like every yes/no box (no), the refusal and an
    // emotion toward the player are read, then one message of every family
    // the road sends nowhere else; the player waits for them. ---
    void BeginCoMount();
    // --- end "comount" ---
    // --- "skills" (AutopilotSkills.cpp): the martial-art window opened and
    // read, an art dropped on the automatic cast list and taken off again,
    // then the skill bar watched until an art cools down and its tooltips
    // read. ---
    void BeginSkills();
    void Skills(UZK_GUIController& GUI);
    bool bSkillsWindowRead = false;
    DOUBLE SkillsUntil = 0.0;
    // --- end "skills" ---
    // --- "previews" (AutopilotPreviews.cpp): the character window, an NPC
    // in the target window and the pet page's preview and attributes. ---
    void BeginPreviews();
    void Previews(UZK_GUIController& GUI);
    // The window opened next; each waits for the frame that draws the last.
    INT PreviewsPhase = 0;
    // --- end "previews" ---
    // --- "panels" (AutopilotPanels.cpp): the minimap looked at and turned,
    // its tooltip, the chat window's wrapped line. ---
    void BeginPanels();
    void Panels(UZK_GUIController& GUI);
    INT PanelsTurns = 0;
    DOUBLE PanelsUntil = 0.0;
    INT ChatWrapsBefore = 0;
    // --- end "panels" ---
    // --- "party" (AutopilotParty.cpp): once the walker's team has formed,
    // every command of the party panel, one a second. ---
    void BeginParty();
    void Party(UZK_GUIController& GUI);
    INT PartyCommand = -1; // the next command; -1 while waiting for the team
    DOUBLE PartyAt = 0.0;
    // --- end "party" ---
    // --- "society" (AutopilotSociety.cpp): the society pages' calls, one
    // every second and a half. ---
    void BeginSociety();
    void Society(UZK_GUIController& GUI);
    INT SocietyStep = 0;
    DOUBLE SocietyAt = 0.0;
    // --- end "society" ---
    // --- "minigames" (AutopilotMiniGames.cpp): the picture-matching game
    // joined and played to the end, the question game joined and its
    // question answered, the OX quiz box read. ---
    void BeginMiniGames();
    void MiniGames(UZK_GUIController& GUI);
    void EndMiniGame(UZK_GUIController& GUI, const TCHAR* Why);
    enum EMiniGameStage
    {
        MINI_AwaitBoard,
        MINI_AwaitRemoval,
        MINI_AwaitConnectEnd,
        MINI_AwaitQuestion,
        MINI_AwaitBestAnswer,
        MINI_AwaitQAEnd,
    };
    EMiniGameStage MiniGameStage = MINI_AwaitBoard;
    DOUBLE MiniGameAt = 0.0;
    INT MiniGamePictures = -1; // the pictures on the board; -1 before the join
    INT MiniGameQuestionsBefore = 0;
    bool bQAWordsLoaded = false;
    // --- end "minigames" ---
    // --- "shoppages" (AutopilotShopPages.cpp): the treasure shop opened
    // and its pages read (a tab listed, a good found, the lucky items, the
    // dates, the buy page, the preview), then closed; the bank page and the
    // delivery page. ---
    void BeginShopPages();
    void ShopPages(UZK_GUIController& GUI);
    INT ShopPagesStage = 0;
    DOUBLE ShopPagesAt = 0.0;
    bool bShopPagesCodeTyped = false;
    // --- end "shoppages" ---
};
