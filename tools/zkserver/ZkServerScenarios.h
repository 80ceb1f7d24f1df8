// The parts of the server's scenario beyond login and world entry, each in
// its own file, grouped by what the player can do: a step group is one
// capability of the road (the client's autopilot names its steps alike), and
// a run can play some of them alone. Each part installs its request handlers
// and world-entry steps on a new server.
#pragma once

#include <string>
#include <vector>

class FZkServer;

struct FScenarioGroup
{
    const char* Name;
    const char* Needs; // the group that must play with it, or null
    void (*Install)(FZkServer& Server);
    // Played only when a road names it: a group that ends the link would
    // drop every client of the default road, the server's own tests too.
    bool bNamedOnly = false;
};

// The groups in the order they play.
const std::vector<FScenarioGroup>& ZkScenarioGroups();
// Every group's name, in that order.
std::vector<std::string> ZkScenarioGroupNames();
// The groups a road plays when it names none: all but those played only by
// name.
std::vector<std::string> ZkDefaultScenarioGroupNames();
// Installs the named groups and those they need; the server's constructor
// calls it. Names that are no group are left out (the switches check them).
void ZkInstallScenarios(FZkServer& Server, const std::vector<std::string>& Groups);

// "scene": the area and scene messages that put a role into its first scene.
void ZkInstallSceneScenario(FZkServer& Server);
// "walk": the movement requests and their echo.
void ZkInstallMoveScenario(FZkServer& Server);
// "chat": nothing of the server's; the client's chat guard plays alone.
void ZkInstallChatScenario(FZkServer& Server);
// "cutscene": the cut-scene block's trigger is answered with the cut scene
// "12_MAT"; its end is logged.
void ZkInstallCutSceneScenario(FZkServer& Server);
// "mark": on the player's emotion the walker of "players" is marked with a
// status of kind 16 for a few seconds (the player hovers over him before
// and while it holds), then the mark is taken away.
void ZkInstallMarkScenario(FZkServer& Server);
// "drop" (named only): a few seconds after the first world entry the server
// ends the link once; the relogin's entry is logged as the second.
void ZkInstallDropScenario(FZkServer& Server);
// "leave": the player's goodbye ends the session.
void ZkInstallLeaveScenario(FZkServer& Server);
// "players": two other players enter after the map loads; one walks and
// stops, the other, riding, leaves.
void ZkInstallPlayersScenario(FZkServer& Server);
// "npcs": a villager and a monster enter after the map loads; the villager
// walks and stops, its appearance is told, the monster leaves.
void ZkInstallNpcScenario(FZkServer& Server);
// "totems": one of the other players plants a totem beside the own role; it
// counts down and is taken away, then the scene refuses one more.
void ZkInstallTotemScenario(FZkServer& Server);
// "devices": a scene device enters after the map loads, gets a state
// emitter, changes state and later hides.
void ZkInstallDeviceScenario(FZkServer& Server);
// "arts": the role is taught two martial arts after world entry; its fight,
// kungfu and power-up requests are logged.
void ZkInstallArtsScenario(FZkServer& Server);
// The self art's cool-down and the skill shop (SkillsScenario.cpp).
void ZkInstallSkillsScenario(FZkServer& Server);
// Two of the pet's event marks for the pet attribute page
// (PreviewScenario.cpp).
void ZkInstallPreviewScenario(FZkServer& Server);
// A world line longer than the chat window (PanelsScenario.cpp).
void ZkInstallPanelsScenario(FZkServer& Server);
// "fight": a training dummy stands near the start after the map loads; the
// fight on it, its hits, death and leaving, and the attack art's cast.
void ZkInstallFightScenario(FZkServer& Server);
// "texts": chat lines of three kinds, a title gained and a one-time banner
// after the map loads.
void ZkInstallTextScenario(FZkServer& Server);
// "attributes": a level up, fame and karma after the map loads.
void ZkInstallAttributeScenario(FZkServer& Server);
void ZkInstallTeamScenario(FZkServer& Server);
// The party panel's invitation of the rider answered (TeamScenario.cpp).
void ZkInstallPartyScenario(FZkServer& Server);
// The society pages' trace teleports logged (SocietyScenario.cpp).
void ZkInstallSocietyScenario(FZkServer& Server);
// "trace": the player's teleport to the team member is logged with the
// card's bag slot.
void ZkInstallTraceScenario(FZkServer& Server);
void ZkInstallGuideScenario(FZkServer& Server);
// "equip": the sword in the bag is enhanced after the map loads; using it
// from the bag puts it on.
void ZkInstallEquipScenario(FZkServer& Server);
// "guild": the role's guild and alliance lists and records at world entry;
// once the society page is open, a member joins, a guild levels up, money
// is stored and a member calls for help, whose answer the scene refuses.
void ZkInstallGuildScenario(FZkServer& Server);
// "items": the role's bag; a gift after the map loads; the answers to the
// item uses, each request logged.
void ZkInstallItemScenario(FZkServer& Server);
// The friend and duel roads ("friends", "duel"): the role's friend and
// enemy lists at world entry, a friend online and the enemy's invitation;
// the walker's duel with its flag.
void ZkInstallFriendsScenario(FZkServer& Server);
void ZkInstallDuelScenario(FZkServer& Server);
// "mail": a mail from the blacklisted role, which the client refuses, then
// a mail of the game linking the sample sword.
void ZkInstallMailScenario(FZkServer& Server);
// "allychallenge": the role's alliance takes a challenge flag after the
// map loads (it needs "guild", which tells the alliance's name).
void ZkInstallAllyChallengeScenario(FZkServer& Server);
// "allyflag": a member of the role's alliance in sight, a new version of
// the alliance's flag and its picture on the client's request, a member's
// donation and a money store into the warehouse (it needs "guild").
void ZkInstallAllyFlagScenario(FZkServer& Server);
// "challenge": the guild challenge's sign-up on a Saturday, the role's guild
// signed up, and another guild's invitation to an arranged battle, whose
// answer is logged.
void ZkInstallChallengeScenario(FZkServer& Server);
// "brief": the role's own guild's brief page after the map loads (it needs
// "guild", which tells the guild's name).
void ZkInstallBriefScenario(FZkServer& Server);
// "stronghold": the role's alliance captures a stronghold of scene 4 after
// the map loads (it needs "guild", which tells the alliance's name).
void ZkInstallStrongholdScenario(FZkServer& Server);
// "activity": the shooting game announced after the map loads and, on the
// role's join request, started, played, ranked (the walker of "players"
// first, the role second), rewarded and ended.
void ZkInstallActivityScenario(FZkServer& Server);
// "arena": the arena's sign-up result after the map loads, and the client's
// acknowledgement of it logged.
void ZkInstallArenaScenario(FZkServer& Server);
// "slot": the slot machine opened with its dish, then the coins inserted
// (late after the map loads).
void ZkInstallSlotScenario(FZkServer& Server);
// "achieve": the counter block that meets the sample achievement, its
// report logged and confirmed, then another player's achievement told.
void ZkInstallAchieveScenario(FZkServer& Server);
// "trade": the walker of "players" asks to trade late after the map loads;
// the client's acceptance opens it, both sides offer, lock and confirm and
// it completes; then an NPC shop opens and answers the client's purchases.
void ZkInstallTradeScenario(FZkServer& Server);
// "events": the triggers the client sends (from the villager, from the
// field's event block) and its stop before a block's event logged; the talk
// the client closes ends the event.
void ZkInstallEventScenario(FZkServer& Server);
// "quests": the quest item given after the map loads, the quest request
// answered with its mark; with the mark the villager's and the block's
// triggers answered (talk, experience, completion, a HUD line), then the
// walker's call and shared quest, whose refusals are logged.
void ZkInstallQuestScenario(FZkServer& Server);
// "pets": the role's pet slot 1 and the look cabinet after the map loads;
// the call-out answered with the pet entering and summoned, the recall with
// its leaving; every pet command and move logged.
void ZkInstallPetScenario(FZkServer& Server);
// "shop": the item shop made available at world entry; late in the road the
// treasure shop's lock code checked, its goods, a gift and a lucky buyer,
// then the auction's first sub-class in two batches.
void ZkInstallShopScenario(FZkServer& Server);
// "misc": the world-map teleport logged with its slot and item, then subs 4,
// 6, 8, 15, 39 and 62 of the miscellaneous messages a second apart; the
// instance entry's answer logged.
void ZkInstallMiscScenario(FZkServer& Server);
// "autoplay": training dummies around the role once it switches automatic
// play on (three inside the hunting square, one outside), which hit back;
// the HP medicine's use, the sword's breaking and the upkeep request.
void ZkInstallAutoPlayScenario(FZkServer& Server);
// "lifeskill": the player's collector use answered with the collecting of
// the own role; meanwhile synthesis, an inlay, the mining skill, a found
// item, a martial-art upgrade and books; then the stop and the fatigue cast
// bar (it needs "players", whose walker forges the weapon).
void ZkInstallLifeSkillScenario(FZkServer& Server);
// "comount": the walker of "players" invites the player onto his mount (the
// answer logged), the scene refuses another invitation, the walker waves to
// the player; then one message of every family the road sends nowhere else.
void ZkInstallCoMountScenario(FZkServer& Server);
// "minigames": on the join requests, the picture-matching game (its
// removals and hint confirmed until the board is empty) and the question
// game (its answer logged) (MiniGameScenario.cpp).
void ZkInstallMiniGameScenario(FZkServer& Server);
// "shoppages" (after "shop", whose requests open the treasure shop): the
// bank's held item and a pending delivery (ShopPagesScenario.cpp).
void ZkInstallShopPagesScenario(FZkServer& Server);
