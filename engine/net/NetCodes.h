// The ids of the game's messages: the main id of each family, and the sub ids
// of the families whose messages the client handles. The same main ids carry
// the client's requests of each topic (net/SendTable.h).
#pragma once

#include "CoreTypes.h"

// The message families. 12, 32, 51, 52, 151 and 171 are the game's own; the
// others are the network package's choice.
enum EZkMainID : BYTE
{
    ZKMSG_Login = 1,
    ZKMSG_SystemMisc = 2,
    ZKMSG_AreaInfo = 3,
    ZKMSG_SceneInfo = 4,
    ZKMSG_PlayerInfo = 5,
    ZKMSG_Move = 6,
    ZKMSG_EventMisc = 7,
    ZKMSG_LifeSkill = 8,
    ZKMSG_BasicAttack = 9,
    ZKMSG_KungfuAttack = 10,
    ZKMSG_InnerKungfuAttack = 11,
    ZKMSG_SysSetup = 12,
    ZKMSG_Status = 13,
    ZKMSG_Totem = 14,
    ZKMSG_CoMount = 15,
    ZKMSG_Arena = 16,
    ZKMSG_VORN_Auction = 17,
    ZKMSG_VORN_Henshin = 18,
    ZKMSG_VORN_AchieveMisc = 19,
    ZKMSG_Pet = 20,
    ZKMSG_PetBank = 21,
    ZKMSG_ComuMisc = 22,
    ZKMSG_GM = 23,
    ZKMSG_Mate = 24,
    ZKMSG_Rank = 25,
    ZKMSG_CHAT_CARD = 26,
    ZKMSG_TeamMisc = 27,
    ZKMSG_TradeMisc = 28,
    ZKMSG_CreditTrade = 29,
    ZKMSG_KingAlly = 30,
    ZKMSG_OtherMisc = 32,
    ZKMSG_GuildAlly = 51,
    ZKMSG_NPC = 52,
    ZKMSG_GuildAction = 62,
    ZKMSG_ItemMisc = 151,
    ZKMSG_Activity = 171,
};

// FZKNetRcv::RCV_Login: login, lobby, world entry, clocks and lobby values.
enum class ELoginSub : BYTE
{
    LoginResult = 1,
    SecondPassword = 2,
    LoginAccepted = 3,
    WorldEntry = 4,
    PasswordChangeResult = 5,
    CreateRoleResult = 6,
    RoleList = 7,
    DeleteRoleResult = 8,
    OnlinePlayer = 9,
    PlayerLeft = 10,
    OnlinePlayerList = 11,
    SmallMapClock = 12,
    BackToLobby = 13,
    ShiftServer = 15,
    ShiftedRoleRecord = 16,
    Echo = 17,
    FileCheck = 18,
    UnusedByte = 19,
    TreasureShop = 20,
    AllyExpBonus = 21,
    AllyExpValue = 22,
    ArenaState = 24,
    LoginValue26 = 26,
    ServerTime = 27,
    RoleRestoreResult = 29,
    ServerDate = 30,
    ServerLine = 31,
    CommunicationLock = 32,
    LobbyText = 33,
    LoginValue34 = 34,
    WebCheckPage = 42,
    RGPS = 44,
    LobbyValue45 = 45,
};

// FZKNetRcv::RCV_SystemMisc: disconnect reasons, notices, the store-card
// market, the anti-addiction times and the item shop's values.
enum class ESystemMiscSub : BYTE
{
    DisconnectReason = 1,
    NoGamePoints = 2,
    MaintenanceWarning = 3,
    StoreCardsOnSale = 5,
    CardPurchaseResult = 6,
    CardSaleResult = 7,
    CardSaleEnded = 8,
    StoreCardValue = 9,
    TopUpResult = 10,
    Announcement = 11,
    ServerText = 12,
    AntiAddictionTimes = 13,
    AntiAddictionWarning = 14,
    SystemValue15 = 15,
    SlotPrizeText = 16,
    TreasureShopValues = 17,
    WearyValue = 22,
};

// FZKNetRcv::RCV_AreaInfo: roles, pets and the own player entering and
// leaving the area, scene changes, death and revival.
enum class EAreaInfoSub : BYTE
{
    RoleEnters = 1,
    RoleLeaves = 2,
    RolesEnter = 3,
    SceneChange = 4,
    RoleChanges = 7,
    RolesLeave = 8,
    Death = 9,
    Revival = 10,
    OnlineRecordChange = 11,
    SpawnPage = 12,
    LookPreload = 13,
    UnusedValues = 15,
    PetLeaves = 16,
    PetsEnter = 17,
};

// FZKNetRcv::RCV_SceneInfo.
enum class ESceneInfoSub : BYTE
{
    SceneCopy = 5,
};

// FZKNetRcv::RCV_Move: paths, stops, slides, pushes, speeds and the pets'
// moves.
enum class EMoveSub : BYTE
{
    Path = 1,
    FloorPath = 2,
    Stop = 3,
    KnockBackEnd = 4, // a stop; for the own role only its knock-back ends
    Slide = 5,
    StopInPlace = 7,
    MoveFlag = 8,
    ForcedMove = 9,
    Fly = 10,
    LungeStop = 11,
    Speed = 12,
    KnockBackPath = 13,
    PetMove = 14,
    PetStop16 = 16, // three kinds of pet stop
    PetStop17 = 17,
    PetStop18 = 18,
    StuckAnswer = 20,
    Pushed = 21,
    MountTransform = 22,
};

// FZKNetRcv::RCV_Mount (item message kind 3): the mount action at payload
// byte 1.
enum class EMountAction : BYTE
{
    Summoning = 1,
    Mounted = 2,
    Cancelled = 3,
    Dismounted = 4,
};

// FZKNetRcv::RCV_NPC: NPCs and scene devices entering, leaving, moving,
// stopping and changing.
enum class ENpcSub : BYTE
{
    NpcsEnter = 1,
    NpcsLeave = 2,
    NpcEnters = 3,
    NpcLeaves = 4,
    Move = 5,
    Stop = 6,
    NpcRefresh = 7,
    Death = 8,
    StateOrAttackMode = 9,
    Floor = 10,
    DynamicObstacle = 12,
    DeviceEmitters = 13,
    DeviceState = 14,
    DramaAnim = 21,
    Life = 23,
    Emitter = 24,
    Transform = 26,
    Appearance = 27,
    FollowerEnters = 28,
    FollowerLeaves = 29,
    KnockBackMove = 30,
    EffectMove = 31,
    TimedValues = 33,
};

// The martial-art, inner-art and status families.
// FZKNetRcv::RCV_KungfuAttack: stances, attacks, hits, misses, refusals,
// power-ups and spear splashes of the players' martial arts.
enum class EKungfuAttackSub : BYTE
{
    StanceOn = 1,
    StanceOff = 2,
    StartOnNpc = 3,
    StartOnPlayer = 4,
    HitNpc = 5,
    HitPlayer = 6,
    Refused = 7,
    PowerUp = 8,
    SplashNpcs = 11,
    SplashPlayers = 12,
    StartOnDevice = 15,
    HitDevice = 16,
    Miss = 17,
};

// FZKNetRcv::RCV_InnerKungfuAttack: the starts and casts of the inner arts
// and the notices around them (refusals, cancels, auras, cooldowns,
// numbers).
enum class EInnerKungfuSub : BYTE
{
    ActOnNpc = 1,
    ActOnPlayer = 2,
    ActInPlace = 3,
    ActOnGround = 4,
    AttackCast = 5,
    HealCast = 6,
    StatusCast = 7,
    Refused = 8,
    PlayerCancelled = 9,
    RevivalOffer = 10,
    TrueAuraStart = 11,
    TrueAuraStop = 12,
    AbsorbCast = 15,
    NpcActOnPlayer = 16,
    NpcActOnNpc = 17,
    NpcActInPlace = 18,
    RevivalUnanswered = 19,
    OwnNumber = 23,
    SpState = 27,
    SpKungfu = 28,
    SpItem = 29,
    UnusedValue = 30,
    LongCooldown = 31,
    NpcCancelled = 32,
    OwnNumberB = 33,
    StagedCast = 34,
    ActOnTotem = 35,
    ActOnPet = 36,
    PetAct = 37,
    PetCancelled = 38,
    FlyingCast = 39,
    ComboFirst = 40,
    ComboSecond = 41,
    ExtraDamage = 42,
    UltraAttack = 43,
    Cooldown = 46,
    CooldownB = 47,
    PetNumber = 48,
    DrainCast = 49,
    AmountCast = 50,
    ChannelStart = 51,
    ChannelStop = 52,
    NpcNumber = 53,
    Chase = 54,
    UltraArea = 55,
    ChopAttack = 56,
};

// FZKNetRcv::RCV_Status: statuses gained and lost, their ticks, the status
// hits, the cast bar and the arena marker. 7, 8, 13, 14, 15 and 17 come and
// carry nothing the client uses.
enum class EStatusSub : BYTE
{
    PlayerAdd = 3,
    NpcAdd = 4,
    PlayerRemove = 5,
    NpcRemove = 6,
    Ignored7 = 7,
    Ignored8 = 8,
    PlayerTick = 9,
    NpcTick = 10,
    CastBarShow = 11,
    CastBarHide = 12,
    Ignored13 = 13,
    Ignored14 = 14,
    Ignored15 = 15,
    PlayerHit = 16,
    Ignored17 = 17,
    AreaStatus = 18,
    PetAdd = 19,
    PetRemove = 20,
    PetTick = 21,
    PetHit = 22,
    ExtraHit = 23,
    DrainHit = 24,
    DrainBack = 25,
    Projectile = 26,
    PlainHit = 27,
    ArenaMarker = 28,
    NpcHit = 29,
};

// FZKNetRcv::RCV_BasicAttack: basic attacks (starts, stops, hits, misses,
// chases, towers, lists of ongoing actions, range attacks) and the PK, duel
// and combat notices. 25, 29, 42 and 44 are not used.
enum class EBasicAttackSub : BYTE
{
    PlayerAttacksNpc = 1,
    PlayerAttacksPlayer = 2,
    NpcAttacksPlayer = 3,
    NpcAttacksNpc = 4,
    NpcChasesPlayer = 5,
    NpcChasesNpc = 6,
    PlayerPosition = 7,
    NpcPosition = 8,
    HitOnPlayer = 9,
    HitOnNpc = 10,
    PlayerStops = 11,
    NpcStops = 12,
    MissOnPlayer = 13,
    MissOnNpc = 14,
    AttackRefused = 15,
    NpcStopsChase = 16,
    NpcBesieges = 17,
    NpcEndsSiege = 18,
    DeathProtection = 19,
    PlayerAttacksDevice = 20,
    HitOnDevice = 21,
    TowerShoots = 22,
    TowerAreaHit = 23,
    PKLevel = 24,
    PetStops = 26,
    PetAttacks = 27,
    PKSwitch = 28,
    PlayerActions = 30,
    NpcActions = 31,
    FlagrantCrime = 32,
    DuelInvitation = 33,
    DuelAnswer = 34,
    DuelFlag = 35,
    DuelEnded = 36,
    DuelResult = 37,
    Killed = 38,
    KnockedOut = 39,
    PlayerAttacksTotem = 40,
    NpcAttacksTotem = 41,
    HitOnTotem = 43,
    HitOnPet = 45,
    MissOnPet = 46,
    PlayerAttacksPet = 47,
    NpcAttacksPet = 48,
    NpcChasesPet = 49,
    PlayerRangeAttack = 50,
    KnockedOutBy = 51,
    NpcRangeAttack = 52,
};

// FZKNetRcv::RCV_Totem: totems planted, present, taken away, striking,
// casting and counting down, and the scene's refusal of one more.
enum class ETotemSub : BYTE
{
    TotemsPresent = 1,
    Planted = 2,
    TakenAway = 3,
    Strike = 4,
    AreaCast = 5,
    StatusCast = 6,
    SceneFull = 7,
    CountDown = 8,
    DamageCast = 9,
};

// FZKNetRcv::RCV_Pet: the player's pet slots, pets entering and leaving the
// world, the look-collection cabinet and the pet operations' results.
enum class EPetSub : BYTE
{
    SlotRecord = 1,
    Summoned = 2,
    SlotField = 3,
    PetLeaves = 4,
    SlotEmptied = 5,
    Result = 6,
    PetEnters = 7,
    LookAnswer = 8,
    LookAdded = 9,
    SlotReleased = 10,
    Power = 11,
    LookRemoved = 12,
    Cabinet = 13,
    LookOwned = 14,
    Equipment = 15,
    ArtFailed = 18,
    ItemFailed = 19,
    RefineReward = 20,
    Enchant = 21,
    ManualGained = 22,
};
