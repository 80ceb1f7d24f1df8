#include "ZkServerScenarios.h"

#include <algorithm>

const std::vector<FScenarioGroup>& ZkScenarioGroups()
{
    static const std::vector<FScenarioGroup> Groups = {
        {"scene", nullptr, &ZkInstallSceneScenario},
        {"chat", "scene", &ZkInstallChatScenario},       // lines are typed in the scene
        {"walk", "scene", &ZkInstallMoveScenario},       // a walk starts in the scene
        {"players", "scene", &ZkInstallPlayersScenario}, // others come into the scene
        {"npcs", "scene", &ZkInstallNpcScenario},        // NPCs come into the scene
        {"devices", "scene", &ZkInstallDeviceScenario},  // a scene device changes and hides
        {"totems", "players", &ZkInstallTotemScenario},  // one of the others plants a totem
        {"arts", "scene", &ZkInstallArtsScenario},       // arts are used in the scene
        {"fight", "arts", &ZkInstallFightScenario},      // a training dummy to fight, with the arts learned
        {"skills", "arts", &ZkInstallSkillsScenario},    // the self art's cool-down, the skill shop
        {"guild", "scene", &ZkInstallGuildScenario},     // the role's guild and alliance, a call for help
        {"items", "scene", &ZkInstallItemScenario},      // bag items are used in the scene
        {"texts", "scene", &ZkInstallTextScenario},      // lines, a title and the banner after arrival
        {"attributes", "scene", &ZkInstallAttributeScenario}, // a level up, fame and karma after arrival
        {"equip", "scene", &ZkInstallEquipScenario},          // the sword enhanced, then put on
        {"team", "players", &ZkInstallTeamScenario},          // the walker invites the player into a team
        {"guide", "attributes", &ZkInstallGuideScenario},     // the new-player lessons, one by mail
        // The friend and duel roads of the walker.
        {"friends", "players", &ZkInstallFriendsScenario}, // friends, an enemy's invitation
        {"society", "friends", &ZkInstallSocietyScenario}, // the society pages' trace teleports
        {"duel", "players", &ZkInstallDuelScenario},       // the walker challenges the player
        {"mark", "players", &ZkInstallMarkScenario},       // the walker marked with a kind-16 status
        {"mail", "scene", &ZkInstallMailScenario},         // a blocked role's mail refused, the game's mail
        {"allychallenge", "guild", &ZkInstallAllyChallengeScenario}, // the alliance takes a challenge flag
        {"challenge", "guild", &ZkInstallChallengeScenario},   // the guild challenge, an invitation refused
        {"allyflag", "guild", &ZkInstallAllyFlagScenario},     // the alliance's flag, a donation
        {"brief", "guild", &ZkInstallBriefScenario},           // the own guild's brief page
        {"stronghold", "guild", &ZkInstallStrongholdScenario}, // the alliance captures a stronghold
        {"trace", "team", &ZkInstallTraceScenario},            // a teleport to the team member
        {"party", "team", &ZkInstallPartyScenario},            // the party panel's commands, an invitation
        {"arena", "scene", &ZkInstallArenaScenario},           // the arena's sign-up result acknowledged
        {"activity", "players", &ZkInstallActivityScenario},   // the shooting game, the walker ranked first
        {"slot", "scene", &ZkInstallSlotScenario},             // the slot machine opened, coins inserted
        {"achieve", "scene", &ZkInstallAchieveScenario},       // an achievement met, reported, confirmed
        {"trade", "players", &ZkInstallTradeScenario},         // the walker's trade, then an NPC shop
        {"shop", "scene", &ZkInstallShopScenario},             // the treasure shop, then the auction
        {"events", "npcs", &ZkInstallEventScenario},           // the villager's talk, the field's block
        {"quests", "events", &ZkInstallQuestScenario},         // a quest taken, done, called and shared
        {"pets", "walk", &ZkInstallPetScenario},               // the pet walks and fights beside the role
        {"previews", "pets", &ZkInstallPreviewScenario},       // two of the pet's event marks set
        {"cutscene", "scene", &ZkInstallCutSceneScenario},     // the field's cut scene 12_MAT plays
        {"autoplay", "walk", &ZkInstallAutoPlayScenario},      // dummies hunted, the sword mended
        {"misc", "scene", &ZkInstallMiscScenario},             // a world-map teleport, main id 32's news
        {"lifeskill", "players", &ZkInstallLifeSkillScenario}, // collecting, synthesis, books
        {"comount", "players", &ZkInstallCoMountScenario}, // a shared mount refused, an emotion, every family
        // The picture game won and a question answered; the bank and a
        // delivery after the shop's pages.
        {"minigames", "scene", &ZkInstallMiniGameScenario},
        {"shoppages", "shop", &ZkInstallShopPagesScenario},
        {"panels", "scene", &ZkInstallPanelsScenario},   // a world line longer than the chat window
        {"drop", "scene", &ZkInstallDropScenario, true}, // the link ended once, the relogin's entry
        {"leave", "scene", &ZkInstallLeaveScenario},     // the end of the road
    };
    return Groups;
}

std::vector<std::string> ZkScenarioGroupNames()
{
    std::vector<std::string> Names;
    for (const FScenarioGroup& Group : ZkScenarioGroups())
        Names.push_back(Group.Name);
    return Names;
}

std::vector<std::string> ZkDefaultScenarioGroupNames()
{
    std::vector<std::string> Names;
    for (const FScenarioGroup& Group : ZkScenarioGroups())
        if (!Group.bNamedOnly)
            Names.push_back(Group.Name);
    return Names;
}

void ZkInstallScenarios(FZkServer& Server, const std::vector<std::string>& Groups)
{
    std::vector<std::string> Wanted = Groups;
    const auto IsWanted = [&](const char* Name)
    { return std::find(Wanted.begin(), Wanted.end(), Name) != Wanted.end(); };
    // A group needs one before it, so from the last to the first each
    // wanted group adds what it needs.
    const std::vector<FScenarioGroup>& All = ZkScenarioGroups();
    for (auto Group = All.rbegin(); Group != All.rend(); ++Group)
        if (Group->Needs && IsWanted(Group->Name))
            Wanted.push_back(Group->Needs);
    for (const FScenarioGroup& Group : All)
        if (IsWanted(Group.Name))
            Group.Install(Server);
}
