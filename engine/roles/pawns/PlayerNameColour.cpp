// A player's name colour by the rules of the place it stands in.
#include "roles/pawns/PlayerNameColour.h"

#include "combat/FZkFightMgr.h"
#include "game/manager/ZkGame.h"
#include "roles/pawns/PlateCanvas.h"
#include "roles/player/FZkPlayer.h"
#include "society/activity/FTzActivity.h"
#include "society/FXqSocietyMgr.h"
#include "ui/FZkGUIDataMgr.h"
#include "society/KingAllyCodes.h"

#include <cmath>

namespace
{
// Chooses the colour of a player's name by asking rules in a fixed order, where the first that
// applies wins. ZkPlayerNameColour deals with the status mark and the own team, then builds an
// FPlace from the own player, the other player and the colour to keep. FPlace::Colour goes through
// scene numbers, the activity and the society events, and hands the comparison to Sides, Guilds or
// ByPKRule.
const FColor White = PlateColor(0xFFFFFFFF);
const FColor TeamCyan = PlateColor(0xFF00FFFF);
const FColor FriendBlue = PlateColor(0xFF0080FF);
const FColor EnemyRed = PlateColor(0xFFFF0000);
const FColor RivalPurple = PlateColor(0xFFDE27FF);

// The flashing mark's clock, shared by every plate from its first use:
// one pulse from red to white and back each 0.4 s.
DOUBLE FlashStart = -1.0;
const DOUBLE FlashPeriod = 0.4;

bool InRange(WORD Scene, WORD Low, WORD High)
{
    return Scene >= Low && Scene <= High;
}

bool IsGuildWarScene(WORD Scene)
{
    // Scenes 7064 to 7074 lie between the two ranges and don't count.
    return InRange(Scene, 7004, 7063) || InRange(Scene, 7075, 7104);
}

// The place's rule; false when the place has none and later rules decide.
struct FPlace
{
    const FZkPlayer& Me;
    FZkPlayer& Other;
    FColor Keep;

    // Compares addresses, so it holds only if both references name the same player object.
    bool IsMe() const { return &Other == &Me; }
    FColor Sides(FColor Same, FColor Different) const { return Me.Camp == Other.Camp ? Same : Different; }
    FColor Guilds(FColor Same, FColor Different) const
    {
        // With no guild of one's own there is no friend or foe to tell apart, so the name keeps
        // its colour even if the other player has a guild.
        return Me.GuildID == 0 ? Keep : (Me.GuildID == Other.GuildID ? Same : Different);
    }

    // The activity scenes' PK rules.
    FColor ByPKRule(BYTE Rule) const
    {
        switch (Rule)
        {
        case FTzActivity::PK_Everyone:
            return IsMe() ? Keep : EnemyRed;
        case FTzActivity::PK_BySide:
            return Sides(FriendBlue, EnemyRed);
        case FTzActivity::PK_ByGuild:
            return Me.GuildID == Other.GuildID ? FriendBlue : EnemyRed;
        case FTzActivity::PK_ByAlliance:
            return Me.AllyID == Other.AllyID ? Keep : RivalPurple;
        default:
            // In this range the rule's number is itself the status kind to look for: players who
            // have that status turn red.
            if (Rule >= FTzActivity::PK_FirstStatusKind && Rule <= FTzActivity::PK_LastStatusKind)
                return Other.IsInStatusKind(Rule) ? EnemyRed : Keep;
            return Keep;
        }
    }

    FColor Colour() const
    {
        const WORD Scene = ZkGame::SceneNo();
        FTzActivity* Activity = ZkGame::Activity();
        FXqSocietyMgr* Society = ZkGame::Society();
        const BYTE ActKind = Activity ? Activity->GetActSceneKind() : 0;
        // The order of these tests matters. A scene listed by number is settled before the
        // activity is asked, and the activity before the guild war ranges.
        if (ActKind == 141 || ActKind == 171 || Scene == 1006 || Scene == 1008)
            return Sides(FriendBlue, EnemyRed);
        if (Scene == 6036 || Scene == 6037)
            return Sides(White, RivalPurple);
        if (Scene == 1014 || Scene == 1016)
            return Me.AllyID != Other.AllyID ? RivalPurple : Keep;
        if (Scene == 1020 || Scene == 1023)
            return IsMe() ? Keep : EnemyRed;
        if (Scene == 1022)
            return Guilds(FriendBlue, EnemyRed);
        // Inside an activity scene the PK rule is final: even when it answers Keep, the guild and
        // alliance tests below aren't reached.
        if (Activity && Activity->InActScene(Scene))
            return ByPKRule(Activity->isInPK());
        if (IsGuildWarScene(Scene))
            return Guilds(White, RivalPurple);
        if (Society && Society->CheckInKingAllyActivity(KingAllyCode::InContest))
        {
            // Alliances are compared only for players with the contest's status, and only if the
            // own player has an alliance. Everyone else in the contest gets PK colour 7.
            if (Other.IsInStatusKind(KingAllyCode::StatusKind) && Me.AllyID != 0)
                return Me.AllyID == Other.AllyID ? White : RivalPurple;
            return FZkGUIDataMgr::GetPKColor(7);
        }
        if (Society && Society->CheckInAllyChallengeScene())
            return Sides(White, RivalPurple);
        if (Scene == 5005)
            return EnemyRed;
        return Keep;
    }
};
} // namespace

FColor ZkPlayerNameColour(FZkPlayer& Player, FColor Keep)
{
    // The mark comes first, so a marked teammate flashes instead of turning cyan, and Keep plays
    // no part.
    if (Player.StatusMark)
    {
        const DOUBLE Now = appSeconds();
        if (FlashStart < 0.0)
            FlashStart = Now;
        const DOUBLE Phase = std::fmod(Now - FlashStart, FlashPeriod);
        const BYTE C = BYTE(INT(std::sin(Phase * PI) * 255.0));
        return FColor(255, C, C, 255);
    }
    FZkFightMgr* Fight = ZkGame::Fight();
    // A negative index means the player isn't in the team. PK colour 9 suppresses the team colour
    // and leaves the name to the place's rules.
    if (Player.PKColorIndex != 9 && Fight && Fight->SearchTeammateIndex(Player.RoleID) >= 0)
        return TeamCyan;
    const FZkPlayer* Me = ZkGame::MyPlayer();
    // The place's rules compare against the own player, so without one there is nothing to decide.
    if (!Me)
        return Keep;
    return FPlace{*Me, Player, Keep}.Colour();
}
