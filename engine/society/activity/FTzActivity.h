// Timed activities, arenas and challenges: their tables, the scenes they
// run in, and the state of the running activity.
#pragma once

#include "Core.h"

#include "society/activity/ChallengeInfoType.h"
#include "society/SocietyTables.h"

#include <cstring>

class ENGINE_API FTzActivity
{
public:
    FTzActivity();
    ~FTzActivity();
    FTzActivity(const FTzActivity&) = delete;
    FTzActivity& operator=(const FTzActivity&) = delete;

    void Tick(FLOAT DeltaSeconds);
    // Clears the activity state for a new scene.
    void Clear();
    // Starts everything again for a role that logs in.
    void Reset();
    // Announces the next activity of the day by the server's clock.
    void CheckTime();
    // The arena flag: 1 while the player takes part in an arena (Flag 1).
    void ChangeArenaState(BYTE Flag);
    BYTE GetArenaState() const { return ArenaState; }
    // Shows a count-down of Seconds, or with bShow false ends it.
    void CountDown(FLOAT Seconds, bool bShow, FLOAT Delay);
    // Whether the scene is one of the activities' scenes.
    bool InActScene(WORD Scene) const;
    // Whether the current activity or scene dresses every player in the
    // battle suit.
    bool useBattleSuit() const;
    // Whether the player is in a fight activity.
    bool isInPvP() const { return bInPvP != 0; }
    // The activity's kind of scene (141 and 171: battles of two sides).
    BYTE GetActSceneKind() const { return ActSceneKind; }
    // Set while players' plates show their home server in place of their
    // guild.
    BYTE GetServerShowFlag() const { return bShowServer; }
    // The activity's PK rule: 1 everyone is an enemy, 2 by side, 3 by guild,
    // 4 by alliance, 16 to 27 by status kind.
    BYTE isInPK() const { return PKRule; }
    // Null without the "ActData.dat" table; else the record of the scene's
    // activity (ID 0 for a scene that has none).
    const ActData* getActSceneInfo(WORD SceneID) const;

    ArenaRecordTable* m_ArenaRecordTable{};
    ArenaRuleTable* m_ArenaRuleTable{};
    ArenaRankTable* m_ArenaRankTable{};
    DevilArenaRecordTable* m_DevilArenaRecordTable{};
    CExternalTable<ActData, BYTE>* m_ActDataTable{};
    CExternalTable<ActSkillRecord, WORD>* m_ActSkillTable{};
    // Scene number to activity ID.
    TMap<WORD, BYTE> ActSceneMap;

    FLOAT ActivityTimer{};
    FLOAT CountDownTimer{};
    bool bCountDownShown{};
    WORD ActivityID{};
    BYTE ActivityState{};
    BYTE ActivityFlag{};
    BYTE ActivityTimeTotal{};
    WORD OwnScore{};
    DWORD AffectedRoleID{};
    BYTE OwnLifePoints{};
    BYTE ArenaState{};
    BYTE ActSceneKind{};
    BYTE bShowServer{};
    BYTE PKRule{};
    BYTE bInActivity{};
    BYTE bInPvP{};
    BYTE bActionInfo{};
    // The activity area the own pawn stands in (0: none), kept by the UI
    // model in the scenes that have areas.
    BYTE CurrentArea{};

    // --- The group score board (the second of the two boards), which the
    // winning-treasure message fills; OwnScore is the own score beside it.
#pragma pack(push, 1)
    struct FScoreEntry
    {
        BYTE Kind;
        WORD Number;
        DWORD Score;
    };
#pragma pack(pop)
    static_assert(sizeof(FScoreEntry) == 7);
    FScoreEntry GroupScoreBoard[15]{};
    void ClearGroupScoreBoard()
    {
        std::memset(GroupScoreBoard, 0, sizeof(GroupScoreBoard));
    }
    WORD getMyScore() const
    {
        return OwnScore;
    }
    // What the own attribute messages use and set: whether an activity
    // page is shown, the activity mark IDs (400-600 and 801-1000) and their
    // records (null for other IDs), the level-10 notice, the massacre step,
    // the shown mark and two values.
    bool ShowUI();
    static bool InActRange(WORD ID)
    {
        return (ID >= 400 && ID <= 600) || (ID >= 801 && ID <= 1000);
    }
    const BYTE* getActMarkInfo(WORD ID) const;
    BYTE bLevel10Info{};
    WORD MassacreStep{};
    BYTE ActMark[5]{};
    DWORD AttrValue86{};
    WORD AttrValue90{};

    // --- The guild and alliance challenges and the guild appointment: the
    // server runs them; the challenge messages, the map arrival and the
    // script pages read and write this one copy. Clear leaves it; only a
    // new login (Reset) starts it again.
    void SetChallengeState(BYTE State)
    {
        ChallengeState = State;
    }
    BYTE GetChallengeState() const
    {
        return ChallengeState;
    }
    // Setters ignore a side above 1; getters answer null for it.
    void SetGuildInfo(BYTE Side, WORD GuildID, BYTE EntryValue, BYTE Flag);
    void UpdateBattleInfo(BYTE Side, BYTE Value1, BYTE Value2);
    void UpdateBetInfo(BYTE Side, DWORD Total);
    ChallengeInfoType* GetChallengeInfo(BYTE Side);
    void SetQualifiedScore(WORD Score)
    {
        QualifiedScore = Score;
    }
    WORD GetQualifiedScore() const
    {
        return QualifiedScore;
    }
    void SetChallengeState_Ally(BYTE State)
    {
        ChallengeStateAlly = State;
    }
    BYTE GetChallengeState_Ally() const
    {
        return ChallengeStateAlly;
    }
    void SetAllyInfo(BYTE Side, WORD AllyID, BYTE EntryValue);
    void UpdateBattleInfo_Ally(BYTE Side, BYTE Value1, BYTE Value2);
    void UpdatePointInfo_Ally(BYTE Side, WORD Points);
    ChallengeInfoType* GetChallengeInfo_Ally(BYTE Side);
    // The alliance challenge's (hour, minute) times, for the script pages.
    static const BYTE AllyChallengeTimeTB[23][2];

    // Guild challenge and appointment.
    FLOAT ChallengeCountDown{};
    // The winner of the last challenge (0: none).
    WORD ChallengeResultID{};
    // Set while the challenge notice box is still to be shown.
    BYTE bChallengePage{1};
    BYTE ChallengeExtraPrize{};
    BYTE ChallengeBattleFlag[2]{};
    // 0 idle, 1 sign-up, then entry, fight and end of three bouts (to 13).
    BYTE ChallengeState{};
    ChallengeInfoType ChallengeInfo[2]{};
    WORD QualifiedScore{};
    // 0 idle, 3 sign-in, 5 fighting, 6 ended.
    BYTE AppointmentState{};
    // The opposing guild of an arranged battle, and the pending invitation
    // that the yes/no answers reply to.
    WORD AppointmentGuildID{};
    DWORD InvitationID{};

    // Alliance challenge.
    FLOAT AllyChallengeCountDown{};
    WORD AllyChallengeResultID{};
    // Set while the alliance challenge notice box is still to be shown.
    BYTE bAllyChallengePage{1};
    WORD AllyChallengeFinalList[10]{};
    // Bout * 10 + phase (phase 1 to 10).
    BYTE ChallengeStateAlly{};
    ChallengeInfoType AllyChallengeInfo[2]{};

private:
    void GuildChallengeInit();
    void AllyChallengeInit();
    void TickChallengeCountDowns(FLOAT DeltaSeconds);
};
