// The wire form of the client's requests, shared by the network package and
// the local server: every send slot of the network object with the main id
// and sub id of its message and the wire form of each of its arguments, in
// argument order, little-endian, with no gaps. The encoder and decoder below
// are generic over this table; no slot has code of its own.
//
// The main ids name message families in both directions: the server's
// messages of a family go to the receive handler bound to its id, and the
// client's requests of that topic travel under the same id. 12, 32, 51, 52,
// 151 and 171 are the game's own; the others are this package's choice.
#pragma once

#include "Core.h"

#include "data/MessagePacket.h"

#include <initializer_list>
#include <type_traits>
#include <string>
#include <vector>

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

// How one argument travels.
enum class EWire : BYTE
{
    None, // nothing
    U8,   // the number in 1, 2 or 4 bytes
    U16,
    U32,
    Block,   // Size bytes from the pointer (zeros for a null pointer)
    Text,    // a zero-terminated text: a length byte, then its bytes (at most 255)
    Array,   // Count x Size bytes from the pointer, Count being argument Ref
    Path,    // a movement's points: Count x 8 bytes, Count being argument Ref;
             // with a count of 0 and a point given, that one 4-byte grid offset
    ByKind,  // by the value of argument Ref: SizeA bytes for KindA, SizeB for
             // KindB, else as Otherwise (None or Text)
    Payload, // the used payload of an FSMessagePacket, to the message's end
};

struct FSendField
{
    EWire Wire = EWire::None;
    WORD Size = 0;
    BYTE Ref = 0;
    BYTE KindA = 0;
    WORD SizeA = 0;
    BYTE KindB = 0;
    WORD SizeB = 0;
    EWire Otherwise = EWire::None;
};

// The requests, in table order.
enum class ESendSlot : INT
{
    Login,
    SelectRole,
    CreateRole,
    ExitGame,
    FileCheckSum,
    LoginEcho,
    BackToServerSelect,
    AllowReLogin,
    SpeedCheckFail,
    SimulatorOffline,
    RGPS,
    SimulatorOn,
    AllyExpAdd,
    MapLoadDone,
    PostLogin,
    AskChildAACountDown,
    Move,
    PetMove,
    ItemCommand,
    Mount,
    TranCallReply,
    ChangeEquip,
    FreshItem,
    UseExchangeCard,
    GetQuest,
    UseSpecialItem,
    UseItemWithKey,
    ComposeItem,
    StoreCardCommand,
    UsePositioner,
    ReturnScroll,
    WorldMapTransfer,
    TreaseDrug,
    ReviveOtherByItem,
    AutoBuyItem,
    RoleEffectSwitch,
    Emotion,
    TeamMisc,
    TeleportToTeamMember,
    FightCommand,
    PowerUpKungfu,
    KungfuAttack,
    MoveForKungfu,
    CoMountReply,
    PetCommand,
    PetItemPacket,
    ReviveByItem,
    ReviveByItemReply,
    GroundKungfu944,
    GroundKungfu970,
    GroundKungfu974,
    GroundKungfu976,
    GroundKungfuAlt,
    EventTrigger,
    CallToSide,
    CallToSideReply,
    CallToSideConfirm,
    EventTriggerB,
    EventClose,
    EventTalkSelect,
    TraceTeleportBlock,
    TeleportToRole,
    TraceTeleportConfirmed,
    ScenarioTransfer,
    ShareQuestReply,
    ZazenCommand,
    ResourceCollect,
    EnterInstanceReply,
    DeleteKungfu,
    XItemPasswordFail,
    AskTeamMemberPositions,
    MatineeFinished,
    RookieGuideLessonMark,
    GuildAllyCleared,
    QuitMassacre,
    LeaveActivityScene,
    PendingRequestReply,
    MateConfirm,
    MateChanged,
    MateLeaveReply,
    Firework,
    FriendInviteReply,
    WorldSyncDone,
    FriendAdded,
    TraceTeleport,
    AskEnemyList,
    RejectBlockedRole,
    AskFateListForCombo,
    InviteFate,
    DeleteFateReply,
    FateCombo,
    GiveFatePresent,
    ContinuousSellItem,
    GuildListAck,
    CreateGuild,
    GuildInviteReply,
    GuildConvene,
    GoToGuildConvener,
    BuyGuildConvene,
    ApplyJoinGuild,
    GuildApplicantChanged,
    CancelApplyJoinGuild,
    AllyApplicantChanged,
    ApplyJoinAlly,
    CancelApplyJoinAlly,
    GuildBattleInviteReply,
    AskAllyChallengeData,
    AllyListAck,
    CreateAlly,
    AllyInviteReply,
    AskAllyFlagData,
    TradeCommand,
    EventOpenUI,
    EventOpenUI4,
    DeliveryBox1Received,
    AskTreasureData,
    TreasureReset,
    GoldKeyCommand,
    CreateChatRoom,
    ChatRoomChanged,
    JoinChatRoom,
    RefuseChatRoomInvite,
    ConGamePacket,
    ActivityCommand,
    ConGameCommand,
    LeaveActivity,
    ArenaSignUpAck,
    AskNextAuctionItems,
    UseHenshinStone,
    ReportAchievements,
    SlotMachinePlay,
    Count
};

struct FSendSlot
{
    enum
    {
        MaxFields = 16
    };
    ESendSlot Slot;
    const char* Name;
    BYTE MainID;
    BYTE SubID;
    INT FieldCount;
    FSendField Fields[MaxFields];
};

namespace ZkWire
{
constexpr FSendField U8()
{
    return {EWire::U8};
}
constexpr FSendField U16()
{
    return {EWire::U16};
}
constexpr FSendField U32()
{
    return {EWire::U32};
}
constexpr FSendField Text()
{
    return {EWire::Text};
}
constexpr FSendField Payload()
{
    return {EWire::Payload};
}
constexpr FSendField Block(WORD Size)
{
    return {EWire::Block, Size};
}
constexpr FSendField Array(WORD Size, BYTE CountArg)
{
    return {EWire::Array, Size, CountArg};
}
constexpr FSendField Path(BYTE CountArg)
{
    return {EWire::Path, 8, CountArg};
}
constexpr FSendField ByKind(BYTE KindArg, BYTE KindA, WORD SizeA, BYTE KindB, WORD SizeB, EWire Otherwise)
{
    return {EWire::ByKind, 0, KindArg, KindA, SizeA, KindB, SizeB, Otherwise};
}
constexpr FSendField ByKind(BYTE KindArg, BYTE KindA, WORD SizeA, EWire Otherwise)
{
    return ByKind(KindArg, KindA, SizeA, KindA, SizeA, Otherwise);
}
constexpr FSendSlot Slot(ESendSlot Slot, const char* Name, BYTE MainID, BYTE SubID,
                         std::initializer_list<FSendField> Fields)
{
    FSendSlot S{Slot, Name, MainID, SubID, static_cast<INT>(Fields.size()), {}};
    INT i = 0;
    for (const FSendField& F : Fields)
        S.Fields[i++] = F;
    return S;
}
// Send_CreateRole is not a slot of the network object: the GUI package asks
// for it by the event of that name (FCreateRoleParms), with the choices of
// the creation page.
inline constexpr FSendSlot Table[] = {
    // clang-format off
    Slot(ESendSlot::Login, "Send_Login", ZKMSG_Login, 1, {Block(13), Block(13)}),
    Slot(ESendSlot::SelectRole, "Send_SelectRole", ZKMSG_Login, 2, {U8()}),
    Slot(ESendSlot::CreateRole, "Send_CreateRole", ZKMSG_Login, 3, {U8(), Text(), U8(), U8(), U8(), U8(), U8(), U8(), U8(), U8(), U8(), U8(), U8(), U8(), U8(), U8()}),
    Slot(ESendSlot::ExitGame, "Send_ExitGame", ZKMSG_Login, 4, {U8()}),
    Slot(ESendSlot::FileCheckSum, "Send_FileCheckSum", ZKMSG_Login, 5, {U16(), Array(4, 0)}),
    Slot(ESendSlot::LoginEcho, "Send_LoginEcho", ZKMSG_Login, 6, {}),
    Slot(ESendSlot::BackToServerSelect, "Send_BackToServerSelect", ZKMSG_Login, 7, {}),
    Slot(ESendSlot::AllowReLogin, "Send_AllowReLogin", ZKMSG_Login, 8, {}),
    Slot(ESendSlot::SpeedCheckFail, "Send_SpeedCheckFail", ZKMSG_Login, 9, {}),
    Slot(ESendSlot::SimulatorOffline, "Send_SimulatorOffline", ZKMSG_Login, 13, {}),
    Slot(ESendSlot::RGPS, "Send_RGPS", ZKMSG_Login, 10, {U32()}),
    Slot(ESendSlot::SimulatorOn, "Send_SimulatorOn", ZKMSG_Login, 14, {}),
    Slot(ESendSlot::AllyExpAdd, "Send_AllyExpAdd", ZKMSG_Login, 15, {}),
    Slot(ESendSlot::MapLoadDone, "Send_MapLoadDone", ZKMSG_AreaInfo, 1, {}),
    Slot(ESendSlot::PostLogin, "Send_PostLogin", ZKMSG_Login, 11, {}),
    Slot(ESendSlot::AskChildAACountDown, "Send_AskChildAACountDown", ZKMSG_Login, 12, {}),
    Slot(ESendSlot::Move, "Send_Move", ZKMSG_Move, 1, {U8(), U8(), Path(1), U8()}),
    Slot(ESendSlot::PetMove, "Send_PetMove", ZKMSG_Move, 2, {U8(), ByKind(0, 11, 8, 14, 4, EWire::None), U8(), U32()}),
    Slot(ESendSlot::ItemCommand, "Send_ItemCommand", ZKMSG_ItemMisc, 1, {U8(), U8(), U8(), U8(), U16(), U32()}),
    Slot(ESendSlot::Mount, "Send_Mount", ZKMSG_ItemMisc, 2, {U8(), U8(), U16()}),
    Slot(ESendSlot::TranCallReply, "Send_TranCallReply", ZKMSG_OtherMisc, 1, {U8(), U8(), U32()}),
    Slot(ESendSlot::ChangeEquip, "Send_ChangeEquip", ZKMSG_ItemMisc, 3, {Block(7)}),
    Slot(ESendSlot::FreshItem, "Send_FreshItem", ZKMSG_ItemMisc, 4, {U8(), U8(), Array(1, 1)}),
    Slot(ESendSlot::UseExchangeCard, "Send_UseExchangeCard", ZKMSG_ItemMisc, 5, {U8(), U16(), U16(), U8()}),
    Slot(ESendSlot::GetQuest, "Send_GetQuest", ZKMSG_ItemMisc, 6, {U8(), U16()}),
    Slot(ESendSlot::UseSpecialItem, "Send_UseSpecialItem", ZKMSG_ItemMisc, 7, {Array(1, 1), U8()}),
    Slot(ESendSlot::UseItemWithKey, "Send_UseItemWithKey", ZKMSG_ItemMisc, 8, {U8(), U16(), U8(), U16(), U8()}),
    Slot(ESendSlot::ComposeItem, "Send_ComposeItem", ZKMSG_ItemMisc, 9, {U8(), U16(), U8()}),
    Slot(ESendSlot::StoreCardCommand, "Send_StoreCardCommand", ZKMSG_SystemMisc, 1, {U8(), U32(), U32(), U32(), U32()}),
    Slot(ESendSlot::UsePositioner, "Send_UsePositioner", ZKMSG_ItemMisc, 10, {U16()}),
    Slot(ESendSlot::ReturnScroll, "Send_ReturnScroll", ZKMSG_ItemMisc, 11, {U8(), U8(), U16()}),
    Slot(ESendSlot::WorldMapTransfer, "Send_WorldMapTransfer", ZKMSG_AreaInfo, 4, {U8(), U16(), U8()}),
    Slot(ESendSlot::TreaseDrug, "Send_TreaseDrug", ZKMSG_ItemMisc, 12, {U8(), U16()}),
    Slot(ESendSlot::ReviveOtherByItem, "Send_ReviveOtherByItem", ZKMSG_ItemMisc, 13, {U32(), U8(), U16()}),
    Slot(ESendSlot::AutoBuyItem, "Send_AutoBuyItem", ZKMSG_ItemMisc, 14, {U16()}),
    Slot(ESendSlot::RoleEffectSwitch, "Send_RoleEffectSwitch", ZKMSG_ComuMisc, 2, {U8(), U8()}),
    Slot(ESendSlot::Emotion, "Send_Emotion", ZKMSG_ComuMisc, 1, {U8(), U8(), U32()}),
    Slot(ESendSlot::TeamMisc, "Send_TeamMisc", ZKMSG_TeamMisc, 1, {U8(), U32(), U8(), U8()}),
    Slot(ESendSlot::TeleportToTeamMember, "Send_TeleportToTeamMember", ZKMSG_OtherMisc, 2, {U32(), U8(), U16()}),
    Slot(ESendSlot::FightCommand, "Send_FightCommand", ZKMSG_BasicAttack, 1, {U8(), U32(), U8()}),
    Slot(ESendSlot::PowerUpKungfu, "Send_PowerUpKungfu", ZKMSG_BasicAttack, 2, {U8(), U8()}),
    Slot(ESendSlot::KungfuAttack, "Send_KungfuAttack", ZKMSG_BasicAttack, 3, {U8(), U16(), U32(), U16(), U16()}),
    Slot(ESendSlot::MoveForKungfu, "Send_MoveForKungfu", ZKMSG_Move, 3, {U8(), Path(0), U16()}),
    Slot(ESendSlot::CoMountReply, "Send_CoMountReply", ZKMSG_CoMount, 1, {U8(), U8()}),
    Slot(ESendSlot::PetCommand, "Send_PetCommand", ZKMSG_Pet, 1, {U8(), U32(), U32(), U32(), U32(), U32(), U32(), U32(), U32()}),
    Slot(ESendSlot::PetItemPacket, "Send_PetItemPacket", ZKMSG_Pet, 2, {U8(), Payload()}),
    Slot(ESendSlot::ReviveByItem, "Send_ReviveByItem", ZKMSG_BasicAttack, 9, {U8(), U16()}),
    Slot(ESendSlot::ReviveByItemReply, "Send_ReviveByItemReply", ZKMSG_BasicAttack, 10, {U8(), U8()}),
    Slot(ESendSlot::GroundKungfu944, "Send_GroundKungfu944", ZKMSG_BasicAttack, 4, {U16(), U16(), U16()}),
    Slot(ESendSlot::GroundKungfu970, "Send_GroundKungfu970", ZKMSG_BasicAttack, 5, {U16(), U16(), U16()}),
    Slot(ESendSlot::GroundKungfu974, "Send_GroundKungfu974", ZKMSG_BasicAttack, 6, {U16(), U16(), U16()}),
    Slot(ESendSlot::GroundKungfu976, "Send_GroundKungfu976", ZKMSG_BasicAttack, 7, {U16(), U8(), U8(), U16(), U16()}),
    Slot(ESendSlot::GroundKungfuAlt, "Send_GroundKungfuAlt", ZKMSG_BasicAttack, 8, {U16(), U8(), U8(), U16(), U16()}),
    Slot(ESendSlot::EventTrigger, "Send_EventTrigger", ZKMSG_EventMisc, 1, {U32(), U8()}),
    Slot(ESendSlot::CallToSide, "Send_CallToSide", ZKMSG_OtherMisc, 3, {U32(), U8(), U16(), U16()}),
    Slot(ESendSlot::CallToSideReply, "Send_CallToSideReply", ZKMSG_OtherMisc, 4, {U32(), U8()}),
    Slot(ESendSlot::CallToSideConfirm, "Send_CallToSideConfirm", ZKMSG_OtherMisc, 5, {U32(), U8(), U8(), U16(), U16()}),
    Slot(ESendSlot::EventTriggerB, "Send_EventTriggerB", ZKMSG_EventMisc, 2, {U8(), U8()}),
    Slot(ESendSlot::EventClose, "Send_EventClose", ZKMSG_EventMisc, 3, {}),
    Slot(ESendSlot::EventTalkSelect, "Send_EventTalkSelect", ZKMSG_EventMisc, 4, {}),
    Slot(ESendSlot::TraceTeleportBlock, "Send_TraceTeleportBlock", ZKMSG_OtherMisc, 6, {U8(), Block(15)}),
    Slot(ESendSlot::TeleportToRole, "Send_TeleportToRole", ZKMSG_OtherMisc, 7, {U8(), U32(), U8()}),
    Slot(ESendSlot::TraceTeleportConfirmed, "Send_TraceTeleportConfirmed", ZKMSG_OtherMisc, 8, {Block(10)}),
    Slot(ESendSlot::ScenarioTransfer, "Send_ScenarioTransfer", ZKMSG_AreaInfo, 3, {U16(), U8(), U16()}),
    Slot(ESendSlot::ShareQuestReply, "Send_ShareQuestReply", ZKMSG_TeamMisc, 2, {U8(), U8(), U32()}),
    Slot(ESendSlot::ZazenCommand, "Send_ZazenCommand", ZKMSG_ComuMisc, 3, {U8(), U8()}),
    Slot(ESendSlot::ResourceCollect, "Send_ResourceCollect", ZKMSG_LifeSkill, 1, {U8(), U8(), U16()}),
    Slot(ESendSlot::EnterInstanceReply, "Send_EnterInstanceReply", ZKMSG_AreaInfo, 7, {U8()}),
    Slot(ESendSlot::DeleteKungfu, "Send_DeleteKungfu", ZKMSG_BasicAttack, 11, {U16(), U16(), U8(), U16()}),
    Slot(ESendSlot::XItemPasswordFail, "Send_XItemPasswordFail", ZKMSG_ItemMisc, 18, {U8()}),
    Slot(ESendSlot::AskTeamMemberPositions, "Send_AskTeamMemberPositions", ZKMSG_Move, 4, {}),
    Slot(ESendSlot::MatineeFinished, "Send_MatineeFinished", ZKMSG_AreaInfo, 5, {}),
    Slot(ESendSlot::RookieGuideLessonMark, "Send_RookieGuideLessonMark", ZKMSG_EventMisc, 7, {U8()}),
    Slot(ESendSlot::GuildAllyCleared, "Send_GuildAllyCleared", ZKMSG_GuildAlly, 1, {U8()}),
    Slot(ESendSlot::QuitMassacre, "Send_QuitMassacre", ZKMSG_Activity, 1, {}),
    Slot(ESendSlot::LeaveActivityScene, "Send_LeaveActivityScene", ZKMSG_AreaInfo, 6, {}),
    Slot(ESendSlot::PendingRequestReply, "Send_PendingRequestReply", ZKMSG_ComuMisc, 12, {U32(), U8()}),
    Slot(ESendSlot::MateConfirm, "Send_MateConfirm", ZKMSG_Mate, 1, {U8()}),
    Slot(ESendSlot::MateChanged, "Send_MateChanged", ZKMSG_Mate, 2, {}),
    Slot(ESendSlot::MateLeaveReply, "Send_MateLeaveReply", ZKMSG_Mate, 3, {U8()}),
    Slot(ESendSlot::Firework, "Send_Firework", ZKMSG_ItemMisc, 17, {U8(), U16(), U32()}),
    Slot(ESendSlot::FriendInviteReply, "Send_FriendInviteReply", ZKMSG_ComuMisc, 4, {U8()}),
    Slot(ESendSlot::WorldSyncDone, "Send_WorldSyncDone", ZKMSG_AreaInfo, 2, {U8()}),
    Slot(ESendSlot::FriendAdded, "Send_FriendAdded", ZKMSG_ComuMisc, 5, {}),
    Slot(ESendSlot::TraceTeleport, "Send_TraceTeleport", ZKMSG_OtherMisc, 9, {U8(), U32(), U8(), U8(), U16(), U16()}),
    Slot(ESendSlot::AskEnemyList, "Send_AskEnemyList", ZKMSG_ComuMisc, 7, {}),
    Slot(ESendSlot::RejectBlockedRole, "Send_RejectBlockedRole", ZKMSG_ComuMisc, 6, {U32()}),
    Slot(ESendSlot::AskFateListForCombo, "Send_AskFateListForCombo", ZKMSG_Mate, 4, {}),
    Slot(ESendSlot::InviteFate, "Send_InviteFate", ZKMSG_Mate, 5, {U32()}),
    Slot(ESendSlot::DeleteFateReply, "Send_DeleteFateReply", ZKMSG_Mate, 6, {U8(), U32()}),
    Slot(ESendSlot::FateCombo, "Send_FateCombo", ZKMSG_Mate, 7, {}),
    Slot(ESendSlot::GiveFatePresent, "Send_GiveFatePresent", ZKMSG_Mate, 8, {U32(), U8(), U16()}),
    Slot(ESendSlot::ContinuousSellItem, "Send_ContinuousSellItem", ZKMSG_ItemMisc, 15, {U8()}),
    Slot(ESendSlot::GuildListAck, "Send_GuildListAck", ZKMSG_GuildAlly, 2, {}),
    Slot(ESendSlot::CreateGuild, "Send_CreateGuild", ZKMSG_GuildAlly, 3, {Text()}),
    Slot(ESendSlot::GuildInviteReply, "Send_GuildInviteReply", ZKMSG_GuildAlly, 4, {U8(), U32()}),
    Slot(ESendSlot::GuildConvene, "Send_GuildConvene", ZKMSG_GuildAlly, 5, {}),
    Slot(ESendSlot::GoToGuildConvener, "Send_GoToGuildConvener", ZKMSG_GuildAlly, 6, {U32()}),
    Slot(ESendSlot::BuyGuildConvene, "Send_BuyGuildConvene", ZKMSG_GuildAlly, 7, {}),
    Slot(ESendSlot::ApplyJoinGuild, "Send_ApplyJoinGuild", ZKMSG_GuildAlly, 8, {U16()}),
    Slot(ESendSlot::GuildApplicantChanged, "Send_GuildApplicantChanged", ZKMSG_GuildAlly, 9, {}),
    Slot(ESendSlot::CancelApplyJoinGuild, "Send_CancelApplyJoinGuild", ZKMSG_GuildAlly, 10, {}),
    Slot(ESendSlot::AllyApplicantChanged, "Send_AllyApplicantChanged", ZKMSG_GuildAlly, 11, {}),
    Slot(ESendSlot::ApplyJoinAlly, "Send_ApplyJoinAlly", ZKMSG_GuildAlly, 12, {U16()}),
    Slot(ESendSlot::CancelApplyJoinAlly, "Send_CancelApplyJoinAlly", ZKMSG_GuildAlly, 13, {}),
    Slot(ESendSlot::GuildBattleInviteReply, "Send_GuildBattleInviteReply", ZKMSG_GuildAlly, 14, {U8(), U32(), U16()}),
    Slot(ESendSlot::AskAllyChallengeData, "Send_AskAllyChallengeData", ZKMSG_GuildAlly, 15, {}),
    Slot(ESendSlot::AllyListAck, "Send_AllyListAck", ZKMSG_GuildAlly, 16, {}),
    Slot(ESendSlot::CreateAlly, "Send_CreateAlly", ZKMSG_GuildAlly, 17, {Text(), U8()}),
    Slot(ESendSlot::AllyInviteReply, "Send_AllyInviteReply", ZKMSG_GuildAlly, 18, {U8(), U32()}),
    Slot(ESendSlot::AskAllyFlagData, "Send_AskAllyFlagData", ZKMSG_GuildAlly, 19, {U16(), U8()}),
    Slot(ESendSlot::TradeCommand, "Send_TradeCommand", ZKMSG_TradeMisc, 1, {U8(), U8(), U8(), U16(), U32(), U32(), U32(), Array(1, 3), U32()}),
    Slot(ESendSlot::EventOpenUI, "Send_EventOpenUI", ZKMSG_EventMisc, 5, {U16()}),
    Slot(ESendSlot::EventOpenUI4, "Send_EventOpenUI4", ZKMSG_EventMisc, 6, {}),
    Slot(ESendSlot::DeliveryBox1Received, "Send_DeliveryBox1Received", ZKMSG_TradeMisc, 2, {}),
    Slot(ESendSlot::AskTreasureData, "Send_AskTreasureData", ZKMSG_TradeMisc, 3, {}),
    Slot(ESendSlot::TreasureReset, "Send_TreasureReset", ZKMSG_TradeMisc, 4, {}),
    Slot(ESendSlot::GoldKeyCommand, "Send_GoldKeyCommand", ZKMSG_TradeMisc, 5, {U8(), ByKind(0, 1, 1, EWire::Text)}),
    Slot(ESendSlot::CreateChatRoom, "Send_CreateChatRoom", ZKMSG_ComuMisc, 8, {}),
    Slot(ESendSlot::ChatRoomChanged, "Send_ChatRoomChanged", ZKMSG_ComuMisc, 9, {}),
    Slot(ESendSlot::JoinChatRoom, "Send_JoinChatRoom", ZKMSG_ComuMisc, 10, {U16(), Text()}),
    Slot(ESendSlot::RefuseChatRoomInvite, "Send_RefuseChatRoomInvite", ZKMSG_ComuMisc, 11, {U16(), Text()}),
    Slot(ESendSlot::ConGamePacket, "Send_ConGamePacket", ZKMSG_Activity, 2, {U8(), Payload()}),
    Slot(ESendSlot::ActivityCommand, "Send_ActivityCommand", ZKMSG_Activity, 3, {U8(), U16(), U8(), U32(), U16(), U32(), U32(), U32()}),
    Slot(ESendSlot::ConGameCommand, "Send_ConGameCommand", ZKMSG_Activity, 4, {U8(), U8(), U32(), U32(), U8(), U32(), U32()}),
    Slot(ESendSlot::LeaveActivity, "Send_LeaveActivity", ZKMSG_Activity, 5, {U8()}),
    Slot(ESendSlot::ArenaSignUpAck, "Send_ArenaSignUpAck", ZKMSG_Activity, 6, {}),
    Slot(ESendSlot::AskNextAuctionItems, "Send_AskNextAuctionItems", ZKMSG_VORN_Auction, 1, {}),
    Slot(ESendSlot::UseHenshinStone, "Send_UseHenshinStone", ZKMSG_ItemMisc, 16, {U8()}),
    Slot(ESendSlot::ReportAchievements, "Send_ReportAchievements", ZKMSG_VORN_AchieveMisc, 1, {U8(), Array(2, 0)}),
    Slot(ESendSlot::SlotMachinePlay, "Send_SlotMachinePlay", ZKMSG_Activity, 7, {U8()}),
    // clang-format on
};
} // namespace ZkWire
inline constexpr const auto& GSendTable = ZkWire::Table;

constexpr UBOOL ZkSendTableInOrder()
{
    for (INT i = 0; i < static_cast<INT>(ESendSlot::Count); i++)
        if (static_cast<INT>(GSendTable[i].Slot) != i)
            return 0;
    return 1;
}
static_assert(sizeof(GSendTable) / sizeof(GSendTable[0]) == static_cast<size_t>(ESendSlot::Count));
static_assert(ZkSendTableInOrder(), "GSendTable rows follow ESendSlot");

constexpr const FSendSlot& ZkSendSlot(ESendSlot Slot)
{
    return GSendTable[static_cast<INT>(Slot)];
}
// The slot of a received request, or null.
ENGINE_API const FSendSlot* ZkFindSendSlot(BYTE MainID, BYTE SubID);

// One argument as the encoder takes it: a number or a pointer.
struct FSendArg
{
    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
    constexpr FSendArg(T V) : Number(static_cast<DWORD>(V)) {}
    constexpr FSendArg(const void* P) : Pointer(P) {}

    DWORD Number = 0;
    const void* Pointer = nullptr;
};

// Builds the message of a request: main id, sub id and payload. False (and
// an empty payload) when the fields would pass the payload's 65,535 bytes.
ENGINE_API UBOOL ZkEncodeSend(const FSendSlot& Slot, const FSendArg* Args, FSMessagePacket& Out);

// One decoded argument: numbers in Number, the bytes of the other forms in
// Bytes (a text without its length byte).
struct FSendValue
{
    DWORD Number = 0;
    std::string Bytes;
};
// Reads a request's arguments back in argument order; false when the
// payload does not hold exactly the fields of the slot.
ENGINE_API UBOOL ZkDecodeSend(const FSendSlot& Slot, const FSMessagePacket& In, std::vector<FSendValue>& Out);

// The parameters of the event "Send_CreateRole" of the network object.
struct FCreateRoleParms
{
    BYTE Slot;     // 1..3
    char Name[32]; // Big5, zero-terminated
    BYTE Gender;
    BYTE Face;
    BYTE Trait;
    BYTE Underwear;
    BYTE Skin;
    BYTE Hair;
    BYTE HairColour;
    BYTE Faction;
    BYTE WeaponType;
    BYTE Styles[5]; // clothing positions 4, 7, 3, 9, 10
};
