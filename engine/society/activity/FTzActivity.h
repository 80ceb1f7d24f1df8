// Timed activities, arenas and challenges: the weekly schedule, the tables,
// the scenes they run in, and the state of the running activity.
#pragma once

#include "Core.h"

#include "combat/LearnedMartialTypes.h"
#include "society/SocietyTables.h"
#include "society/activity/ActivityGameRecords.h"
#include "society/activity/ArenaEntries.h"
#include "society/activity/ActivityMessageRecords.h"
#include "society/activity/ActivityRecords.h"
#include "society/activity/ChallengeInfoType.h"

#include <cstring>

class FSMessagePacket;
class UCanvas;
class UMaterial;
class UTexture;

// An activity button of the main menu; command 0 is an empty slot.
struct FActButton
{
    WORD Command{};
    FString Icon;
    FString Label;
    bool bEnabled{};
    // Pressing it needs a selected player.
    bool bNeedsTarget{};
};

#pragma pack(push, 1)
// Entry i of a board is rank i + 1.
struct FPlayerScoreEntry
{
    BYTE Kind;
    DWORD RoleID;
    WORD Score;
};
struct FGroupScoreEntry
{
    BYTE Kind;
    WORD ID;
    DWORD Score;
};
#pragma pack(pop)
static_assert(sizeof(FPlayerScoreEntry) == 7 && sizeof(FGroupScoreEntry) == 7);

// A line of a special activity's table: a name and three values.
class ENGINE_API FTzActivity
{
public:
    // The activities the client plays apart, by their IDs.
    enum EActivity : WORD
    {
        ACT_Bomb = 2,
        ACT_QAGame = 3,
        ACT_KingAlly = 4,
        ACT_Puzzle = 5,
        ACT_ConnectGame = 6,
        ACT_Shoot = 9,
        ACT_Bottle = 10,
        ACT_Bite = 35,
        ACT_Flip = 41,
        ACT_OXQuiz = 61,
        ACT_SameBlock = 81,
        ACT_Blocky = 91,
        ACT_Massacre = 141,
        ACT_OXQuiz191 = 191,
        ACT_Rotate = 201,
    };
    enum
    {
        ButtonCount = 5,
        BoardSize = 15,
        MarkSlots = 401,
        LoadingPictures = 13,
        LearnedArtCount = 10,
    };

    FTzActivity();
    ~FTzActivity();
    FTzActivity(const FTzActivity&) = delete;
    FTzActivity& operator=(const FTzActivity&) = delete;

    // --- Lifecycle.
    void Tick(FLOAT DeltaSeconds);
    // Ends the running activity's state; a score-board scene keeps its boards.
    void Clear();
    // Starts everything again for a role that logs in.
    void Reset();

    // --- The weekly schedule and its announcements.
    // Announces the next activity of the day by the server's clock.
    void CheckTime();
    void ShowMsg(WORD ActivityID, WORD Mode);
    void ReadyMsg(WORD ActivityID, WORD Minutes);
    void refreshWeek(WORD Week) { WeekValue = Week; }
    // The first record of the activity (today's only, with bToday).
    const _Action_Read* getActivityInfo(WORD ActivityID, bool bToday) const;
    WORD getActivityEntry(WORD ActivityID, bool bToday) const;
    BYTE getActivityWeek(WORD ActivityID) const;
    // A schedule record's name, up to its 15 bytes.
    static FString ActivityName(const _Action_Read& Record);
    FLOAT getActivityTimeRatio() const;
    // Today's weekday of the schedule, 1 Monday to 7 Sunday (0 without a
    // server date).
    BYTE ScheduleWeekday() const;

    // --- The activity scenes and what they allow (the current scene is the
    // game manager's).
    WORD ActRealID(WORD SceneID) const;
    // Null without the "ActData.dat" table; else the record of the scene's
    // activity (ID 0 for a scene that has none).
    const ActData* getActSceneInfo(WORD SceneID) const;
    bool InActScene(WORD SceneID) const;
    // The activity's PK rule: everyone is an enemy, by side, by guild, by
    // alliance, or (PK_FirstStatusKind to PK_LastStatusKind) by the status
    // kind of the rule's own number.
    enum EPKRule : BYTE
    {
        PK_Everyone = 1,
        PK_BySide = 2,
        PK_ByGuild = 3,
        PK_ByAlliance = 4,
        PK_FirstStatusKind = 16,
        PK_LastStatusKind = 27,
    };
    BYTE isInPK() const;
    bool isInPvP() const;
    bool useBattleSuit() const;
    bool hasShortCut() const;
    bool hasScoreBoard() const;
    bool ShowUI() const;
    bool ShowETA() const;
    static bool InActRange(WORD MarkID)
    {
        return (MarkID >= 400 && MarkID <= 600) || (MarkID >= 801 && MarkID <= 1000);
    }
    const ActMark* getActMarkInfo(WORD MarkID) const;

    // --- The player lock.
    void setPlayerLock(FLOAT Seconds);
    bool getPlayerLock() const;

    // --- Accessors.
    WORD getActivityID() const { return ActivityID; }
    bool isPlaying() const { return ActivityID != 0 || bPlaying != 0; }
    // The activity timer is the page games' shared game timer; the
    // count-down is a timer of its own.
    FLOAT getTimer() const { return GameTimer; }
    bool isCounting() const { return CountDownLeft > 0.f; }
    BYTE getActivityFlag() const { return ActivityFlag; }
    void setActivityFlag(BYTE Flag) { ActivityFlag = Flag; }
    BYTE getActivityTimeTotal() const { return ActivityTimeTotal; }
    // Learned activity art Index (0-9), or null outside the list.
    const _ZK_MartialType* GetLearnedArt(INT Index) const
    {
        return Index >= 0 && Index < LearnedArtCount ? &LearnedArts[Index] : nullptr;
    }
    const ActTime* getActivityTime() const { return &ActivityTime; }
    WORD getMyScore() const { return MyScore; }
    void setMyScore(WORD Score) { MyScore = Score; }
    DWORD getAffectedRole() const { return AffectedRole; }
    BYTE getMyLifePoint() const { return MyLifePoint; }
    void setMyLifePoint(BYTE Points) { MyLifePoint = Points; }
    // The activity's kind of scene (141 and 171: battles of two sides).
    BYTE GetActSceneKind() const { return ActSceneKind; }
    // Set while players' plates show their home server in place of their
    // guild.
    BYTE GetServerShowFlag() const { return bShowServer; }
    bool GetArenaState() const { return ArenaFlag != 0; }
    // Kept for the pages; they do nothing.
    void GetPrize(WORD) {}
    void UseItem(BYTE, WORD) {}
    void beUseItem(WORD) {}
    void DrawBack(UCanvas*) {}

    // --- The games and the quiz: their parts of construction, clearing and
    // the tick.
    void PZLReset();
    void PZLTick(FLOAT DeltaSeconds);
    void OXWordsInit();
    void DeleteOXWordsData();
    void OXWordsTick(FLOAT DeltaSeconds);
    void RotateGameInit();
    // The timers of the page games: the shooting, bite, card-flip and puzzle
    // games (activities 5, 9, 10, 35, 41), and the same-block, block and
    // rotation games (81, 91, 201).
    void GameTick(FLOAT DeltaSeconds);
    void GridGameTick(FLOAT DeltaSeconds);

    // --- The activity games: the shooting games' shown numbers (targets
    // 1 to 16), the same-block game's group search and fall (its page
    // calls them) and the stage sound of the card-flip and rotation games.
    void ShootRegenerate();
    void ShootRegenerateAt(BYTE Index);
    // Marks the group of cell (X, Y) and answers the mark count; the page
    // starts a search with From 0.
    INT findSameBlock(BYTE X, BYTE Y, BYTE From);
    void cancelSameBlock();
    void PlayStageSound();

    // --- The activity's buttons, boards and count-down (the main menu and
    // the HUD draw them).
    void CountDown(FLOAT Seconds, bool bPicture, FLOAT Total);
    void ClearButt();
    // The buttons fill the first empty slot; enabling or disabling takes the
    // first slot of that command, and both refresh the main menu.
    void AddButt(WORD Command, FString Icon, FString Label, bool bEnabled, bool bNeedsTarget);
    void EnableButt(WORD Command);
    void DisableButt(WORD Command);
    // Tells the running activity's page that a board was written (Type 1 the
    // player board, 2 the group board, 3 anything else).
    void refreshScore(BYTE Type);
    // The activity's final score: the end picture, and the connect game's
    // lock.
    void ShowScore();
    // Draws the life icons and the count-down's digits on the HUD canvas.
    void Play(UCanvas* Canvas);
    // Replaces the markers "~" + letter of a page's explanation text with
    // the letter's colour code.
    void MarkExplainColor(FString& Text);

    // --- The activity operations the server and the pages call: the
    // stages from start to end, the players' states and effects, the bomb
    // battle, and the player's attending, joining, leaving and buttons. The
    // operations that take a whole message read its payload themselves and
    // drop a message too short for its fields.
    void Stage(const FSMessagePacket& Packet);
    void StageChange(const FSMessagePacket& Packet);
    void Start();
    void Start(WORD ID);
    void End(WORD ID);
    void setActivityTime(BYTE Minutes, BYTE Mode);
    void setPlayerState(BYTE Kind, DWORD RoleID, WORD Value, BYTE State, DWORD OtherRoleID);
    void AddEffect(WORD EffectID, WORD Value);
    void RemoveEffect(WORD EffectID);
    void refreshEXP(DWORD Experience, DWORD MartialPoints, DWORD Money);
    void beAttack(const FSMessagePacket& Packet);
    void Attend(WORD ID);
    void Join(WORD ID);
    void Leave(BYTE Value);
    void Quit();
    void Attack(BYTE ButtonIndex);
    bool CheckButt(WORD ButtonIndex);
    void ErrorMessage(BYTE Code);
    void showActivityRule(WORD ID);
    // Each page game's part of the operations above: what its Start
    // prepares, its stage and action messages (and the payload bytes each
    // needs past the frame's fields, checked before anything is applied).
    void GameStart();
    INT GameStageBytes(WORD ID, BYTE StageNo) const;
    void GameStage(const FSMessagePacket& Packet, BYTE StageNo);
    INT GameActionBytes(WORD ID, WORD Action) const;
    void GameAction(const FSMessagePacket& Packet, class FZkPlayer* Role, WORD Action);

    // --- The arenas: the rule lookups of the arena pages, the arena flag,
    // the clearing of the arena data and its countdowns (run by Tick).
    INT GetArenaRuleAmount(BYTE ArenaID) const;
    // The first non-empty rule name of the arena, in table order.
    FString GetArenaRuleName(BYTE ArenaID) const;
    void ChangeArenaState(BYTE Flag);
    void ClearArenaData();
    void ClearDevilArenaData();
    void TickArenaCountDowns(FLOAT DeltaSeconds);

    // ===== The members, in their order.
    // 1-8: the schedule and its announcement.
    WORD WeekValue{};
    BYTE bMsgShown{};
    // Set by the activity messages.
    BYTE bPlaying{};
    WORD ActionCount{};
    // The announced activity.
    WORD MsgActivityID{};
    FLOAT MsgCountDown{};
    FLOAT EntryCountDown{};
    // Non-zero suppresses the entry reminder.
    DWORD EntryReminderBlock{};
    // 9: the ActionCount schedule records (owned).
    _Action_Read* ActionRecords{};
    // 10-11: the buttons and boards.
    FActButton Buttons[ButtonCount];
    FPlayerScoreEntry PlayerScoreBoard[BoardSize]{};
    FGroupScoreEntry GroupScoreBoard[BoardSize]{};
    // 12: the pages' pictures, rooted: "UI02_RQ.act_bk_001g", the life icon
    // "UI01_RQ.act_004g" and the count-down's start picture
    // "UI04_RQ.active_start_002b".
    UTexture* ActBackTexture{};
    UMaterial* LifeMaterial{};
    UMaterial* StartMaterial{};
    // 13.
    BYTE bStarted{};
    BYTE bStartShown{};
    // The activity information page opens once the role has level 10.
    BYTE bActionInfo{};
    BYTE bEntryReminder{};
    // 14: cleared by Start.
    BYTE StartArea[5]{};
    // 15-16: scene number to ActData ID, the tables and the marks (owned).
    TMap<WORD, BYTE> ActSceneMap;
    CExternalTable<ActData, BYTE>* m_ActDataTable{};
    CExternalTable<ActSkillRecord, WORD>* m_ActSkillTable{};
    // MarkSlots pointers: slot ID - 400 for 400-600, ID - 600 for 801-1000.
    ActMark** m_ActMarks{};
    // 17: cleared by the constructor and Reset; the ten learned activity
    // arts are what the fight manager answers for an art of the activities.
    BYTE SpecialArea5[5]{};
    _ZK_MartialType LearnedArts[LearnedArtCount]{};
    // 18: the count-down.
    FLOAT CountDownLeft{};
    FLOAT CountDownTotal{};
    BYTE bCountDownPicture{};
    // 19: seconds the player stays locked.
    FLOAT PlayerLock{};
    // 20: the count-down's digits.
    FLOAT CountDownScale{};
    WORD CountDownSecond{};
    // 21-27: the running activity.
    WORD ActivityID{};
    ActTime ActivityTime{};
    BYTE ActivityTimeTotal{};
    // The highest stage number minus 3 seen in the activity.
    BYTE ActivityFlag{};
    TArray<WORD> ValueList;
    WORD MyScore{};
    // The role that holds the activity effect.
    DWORD AffectedRole{};
    BYTE MyLifePoint{};

    // 28: the page games' shared state.
    BYTE ShootTargets[16]{};
    BYTE HitFlags[16]{};
    FLOAT HitTimers[16]{};
    FLOAT GameTimer{};
    BYTE RawBottles[16]{};
    // The bite and card-flip games keep lives, combo and two spare counters
    // in the first four.
    BYTE BottleLooks[16]{};
    // The bonus timer, effects 3 to 6, the bottle game's notices 1 to 4, one
    // spare.
    FLOAT EffectTimers[10]{};
    FLOAT PlayTimer{};
    BYTE SelectedTarget{};
    FActCard Cards[36]{};
    WORD FlipScore{};
    // The puzzle.
    BYTE PZLPieceCount{};
    BYTE PZLListedCount{};
    BYTE PZLPieces[36]{};
    BYTE PZLListed[36]{};
    BYTE bPZLListed{};
    BYTE PZLPickCount{};
    BYTE PZLFirstPick{};
    BYTE PZLSecondPick{};
    BYTE PZLSpare1{};
    FLOAT PZLElapsed{};
    BYTE bPZLSwap{};
    FLOAT PZLSwapTime{};
    INT PZLStreak{};
    UTexture* PZLPicture{};
    BYTE PZLSpare2{};
    BYTE PZLPictureChoice{};
    BYTE LoadingPictureCount{};
    ANSICHAR LoadingPictureNames[LoadingPictures][12]{};
    BYTE PZLSpare3{};
    FLOAT PZLElapsed2{};
    // The same-block game: cell x * 10 + y.
    FSameBlockCell SameGrid[100]{};
    BYTE SameMarks[100]{};
    BYTE SameMarkCount{};
    FLOAT SameFallTimer{};
    FLOAT SameClearTimer{};

    // 29: the guild and alliance challenges and the guild appointment: the
    // server runs them; the challenge messages, the map arrival and the
    // script pages read and write this one copy. Clear leaves it; only a
    // new login (Reset) starts it again.
    void SetChallengeState(BYTE State) { ChallengeState = State; }
    BYTE GetChallengeState() const { return ChallengeState; }
    // Setters ignore a side above 1; getters answer null for it.
    void SetGuildInfo(BYTE Side, WORD GuildID, BYTE EntryValue, BYTE Flag);
    void UpdateBattleInfo(BYTE Side, BYTE Value1, BYTE Value2);
    void UpdateBetInfo(BYTE Side, DWORD Total);
    ChallengeInfoType* GetChallengeInfo(BYTE Side);
    void SetQualifiedScore(WORD Score) { QualifiedScore = Score; }
    WORD GetQualifiedScore() const { return QualifiedScore; }
    void SetChallengeState_Ally(BYTE State) { ChallengeStateAlly = State; }
    BYTE GetChallengeState_Ally() const { return ChallengeStateAlly; }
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

    // 30: the OX quiz. The questions of "OXClient.dat" stay loaded from
    // construction to destruction; the server names them by number, and
    // the quiz's page reads the texts and times below. The texts come in
    // one shared buffer, valid until the next call.
    const TCHAR* GetOXQuestion(INT Question);
    const TCHAR* GetOXAuthor(INT Question);
    // The category (0 to 9) of a question; -1 outside the questions or
    // when no category fits.
    INT GetOXKindIdx(INT Question) const;
    const TCHAR* GetOXTitleByKindIdx(INT Kind);
    void SetOXStartCountDown() { bOXStartCountDown = 1; }
    void SetCloesedOXBoxUI() { bOXBoxClosed = 1; }
    FLOAT GetOXCDSec() const { return OXCDSec; }
    // Whole seconds left to answer, not below -1.
    INT GetOXShowSec() const;
    void SetOXAns(BYTE Side) { OXAns = Side; }
    BYTE GetOXAns() const { return OXAns; }
    void SetOXPlayDeath(bool bOn) { bOXPlayDeath = bOn ? 1 : 0; }
    BYTE GetOXPlayDeath() const { return bOXPlayDeath; }
    // The death animation: 1 or 2 at random.
    void SetOXDeathKind();
    BYTE GetOXDeathKind() const { return OXDeathKind; }
    void ResetAllOXState();
    void ClearOXKind();
    void ClearOXTitle();
    void LoadOXWordsData();
    // The quiz's start, stage and result messages.
    void OXStart();
    void OXStage(WORD Question, BYTE StageNo);
    void OXResult(WORD Action);
    // The half (1 or 2) of the floor a location stands on.
    static BYTE OXHalfOf(const FVector& Location, const FVector& MapStart);
    // The cheering of the players on a side, the deaths of the others.
    void PlayOXEmotion(INT Side);
    void PlayOXDeath(INT Kind);
    enum
    {
        OXMaxQuestions = 5000,
        OXKinds = 10,
        OXTitleChars = 17,
    };

    FOXQuestion* OXQuestions{};
    INT OXCount{};
    INT OXAuthorFlag{};
    // 1 or 2: the half whose players survive the question.
    BYTE OXAns{};
    BYTE bOXStartCountDown{};
    BYTE bOXPlayDeath{};
    // Seconds since the question appeared, and 15 minus them.
    FLOAT OXCDSec{};
    FLOAT OXShowSec{};
    BYTE bOXBoxClosed{};
    WORD OXKindStart[10]{};
    TCHAR OXKindTitle[10][17]{};
    BYTE OXDeathKind{};
    BYTE OXMissCount{};

    // 31: the special activities' table and data are the messages' block
    // below (the guild battle's point list among them).
    // Cleared by Clear; the two bytes only outside score-board scenes.
    BYTE SpecialArea6[6]{};
    BYTE SpecialBytes[2]{};
    // The activity's kind of scene (141 and 171: battles of two sides).
    BYTE ActSceneKind{};
    // Set while players' plates show their home server in place of their
    // guild.
    BYTE bShowServer{};
    // The activity area the own pawn stands in (0: none), kept by the UI
    // model in the scenes that have areas.
    BYTE CurrentArea{};
    // The massacre step, the shown activity mark and two values that the
    // own attribute messages set.
    WORD MassacreStep{};
    // The massacre board and the activity value with its rate.
    struct FMassacreEntry
    {
        char Name[15];
        WORD Value;
        BYTE Value2;
    };
    FMassacreEntry MassacreBoard[10]{};
    BYTE MassacreBoardNum{};
    DWORD ActivityValue{};
    FLOAT ActivityRate{};
    BYTE ShownActMark[5]{};
    DWORD AttrValue86{};
    WORD AttrValue90{};
    // 32: a timed activity effect and the role it goes to.
    DWORD EffectRoleID{};
    FLOAT EffectCountDown{};

    // 33: the block game.
    BYTE BlockySize{};
    WORD BlockyClearCount{};
    WORD BlockyScore{};
    FBlockyCell BlockyBoard[10][10]{};
    FBlockyClearing BlockyClearing{};
    BYTE bBlockyRefill{};
    BYTE BlockyAction3{};
    BYTE BlockyAction4{};
    BYTE bBlockyBombBusy{};
    // The rotation game.
    BYTE RotatePicture{};
    BYTE RotateSize{};
    BYTE RotateTiles[16]{};
    BYTE RotateDealt[16]{};
    BYTE bRotateTurn{};
    BYTE RotateSpare{};
    WORD RotateScore{};
    FLOAT RotateRefreshTimer{};
    FLOAT RotatePlayTimer{};
    FLOAT RotateTurnTimer{};
    // 0 playing, 1 ended or scored 1,000 or more, 2 scored below 1,000.
    BYTE RotateEnd{};

    // 34: more special-activity data (its 4-byte area is TeamScores below).
    BYTE SpecialArea48[48]{};
    BYTE SpecialByte{};
    BYTE SpecialArea180[180]{};

    // 35: the arenas, as the arena messages write them for the arena pages.
    enum
    {
        RosterSize = 40,
        TopListSize = 10,
        Strongholds = 5,
    };
    FArenaTopEntry TopList[TopListSize]{};
    WORD ArenaValues[2]{};
    FLOAT MessageTimeCountDown{};
    FArenaRosterEntry Roster[RosterSize]{};
    FArenaRosterEntry Ranking[RosterSize]{};
    BYTE BattlefieldGroup{};
    BYTE BattlefieldByte{};
    BYTE StrongholdStates1[Strongholds]{};
    BYTE StrongholdStates2[Strongholds]{};
    ArenaRecordTable* m_ArenaRecordTable{};
    ArenaRuleTable* m_ArenaRuleTable{};
    FLOAT ArenaEntryCountDown{};
    // Shown on the arena notice.
    BYTE ArenaNumber{};
    BYTE ArenaState{};
    ArenaRankTable* m_ArenaRankTable{};
    TArray<BYTE> StrongholdList1;
    TArray<BYTE> StrongholdList2;
    // 1 while the player takes part in an arena.
    BYTE ArenaFlag{};
    DevilArenaRecordTable* m_DevilArenaRecordTable{};
    FLOAT DevilArenaEntryCountDown{};
    // The devil arena page's countdown and value.
    FLOAT DevilArenaPageCountDown{};
    BYTE DevilArenaNumber{};
    BYTE DevilArenaPageFlag{};

    // --- What the activity and guild action messages keep for the pages;
    // Reset clears it, Clear the team scores outside score-board scenes.
    BYTE TimeKind{};
    // Team 1 and 2: the football match's and the pumpkin's scores.
    WORD TeamScores[2]{};
    FBoatRaceEntry BoatRace[6]{};
    BYTE BoatRaceCount{};
    FGuildActionState GuildAction;

private:
    void GuildChallengeInit();
    void AllyChallengeInit();
    void TickChallengeCountDowns(FLOAT DeltaSeconds);

    // Construction's steps and the tick's.
    void LoadPictures();
    void LoadSchedule();
    void BuildMarks();
    void BuildSceneMap();
    void FreeMarks();
    void TickAnnouncement(FLOAT DeltaSeconds);
    void TickEntry(FLOAT DeltaSeconds);
    void TickEffect(FLOAT DeltaSeconds);
    void TickCountDown(FLOAT DeltaSeconds);
};
