// The miscellaneous family: one table of its sub ids; the subs that pass the
// whole packet on go to the receive object's handlers, the others through
// the family's dispatcher. Sub ids without a row do nothing.
#include "data/ZKNetRcv.h"
#include "net/NetRcvFamily.h"
#include "net/NetRcvGuildAllyParts.h"
#include "net/NetRcvOtherMiscParts.h"
#include "net/NetRcvSlotMachine.h"

using namespace ZkOtherMiscRcv;

namespace
{
// Routes one message by its sub id in two stages. RCV_OtherMisc first looks for the id in
// PacketCases, where a hit hands the untouched packet to a member function of the same object and
// ends the search. Every other id goes with OtherMiscFamily to ZkRcvDispatch, whose rows are free
// functions that take the game manager and a packet reader. Prison time has a second way in,
// Rcv_RestImprisonedTime, which runs the same PrisonTime handler on a bare payload. A new sub id
// needs an enum value and a row in exactly one of the two tables.
enum class EOtherMiscSub : BYTE
{
    // The values are matched against the id in the packet, so they are written out and must not be
    // renumbered; 2, 3 and 13, for instance, are gaps without a name.
    UpgradeWugon = 1,
    InstanceAsk = 4,
    InstanceFailed = 5,
    RebirthPoint = 6,
    PlayerBusy = 7,
    ChallengeTime = 8,
    // Shares the ChallengeTime handler with id 8, so a change to that handler affects both ids.
    ChallengeTimeToo = 9,
    PlayerEffect = 10,
    DisplayEquip = 11,
    CalTired = 12,
    PrisonTime = 14,
    BetaGift = 15,
    BonusList = 16,
    KarmaExchange = 17,
    DeletionLockCode = 18,
    DeletionResult = 19,
    EventFlags = 20,
    EscapeCount = 22,
    ChangeMyNameResult = 26,
    QuizAnnounced = 27,
    QuizPicture = 28,
    QuizResult = 29,
    SmallMapFlag = 30,
    GameMgrByte = 31,
    GuildWarBanner = 32,
    BannerOnce = 33,
    BannerStop = 34,
    ForumLinks = 35,
    MassacreBoard = 36,
    ChallengeMinutes = 37,
    InfoCard = 39,
    FunctionClosed = 51,
    NoSuchPlayer = 60,
    EveryPlayerEffect = 61,
    LuckyDraw = 62,
    ResetResult = 63,
    ActivityEnding = 64,
    PetSurfaceRanking = 65,
    PlayerCloset = 66,
    GMFilterWords = 67,
    GMFilterWord = 68,
    SocialLinks = 69,
    SlotMachine = 70,
    UIByte = 71,
    ActivityValue = 76,
    WeaponPointItem = 77,
    GiftCountDown = 78,
    ExpStoreState = 79,
    ExpStoreTaken = 80,
    ExpStoreBought = 81,
    ExpStoreData = 82,
    ShopFlags = 83,
    SimpleSlotMachine = 87,
};

// The subs whose handler of the receive object takes the whole packet.
struct FPacketCase
{
    EOtherMiscSub Sub;
    // A pointer to a member function: it can only be called on an object, which is why
    // RCV_OtherMisc goes through this.
    void (FZKNetRcv::*Handler)(FSMessagePacket& Packet);
};
// Searched before the family's table, so a row in OtherMiscCases for one of these three ids would
// never be reached.
const FPacketCase PacketCases[] = {
    {EOtherMiscSub::UpgradeWugon, &FZKNetRcv::RCV_UpgradeWugon},
    {EOtherMiscSub::DisplayEquip, &FZKNetRcv::RCV_DisplayEquip},
    {EOtherMiscSub::CalTired, &FZKNetRcv::RCV_CalTired},
};

// Ids 1, 11 and 12 are left out because PacketCases takes them.
const FZkRcvCase OtherMiscCases[] = {
    {EOtherMiscSub::InstanceAsk, &InstanceAsk},
    {EOtherMiscSub::InstanceFailed, &InstanceFailed},
    {EOtherMiscSub::RebirthPoint, &RebirthPoint},
    {EOtherMiscSub::PlayerBusy, &PlayerBusy},
    {EOtherMiscSub::ChallengeTime, &ChallengeTime},
    {EOtherMiscSub::ChallengeTimeToo, &ChallengeTime},
    {EOtherMiscSub::PlayerEffect, &PlayerEffect},
    {EOtherMiscSub::PrisonTime, &PrisonTime},
    {EOtherMiscSub::BetaGift, &BetaGift},
    {EOtherMiscSub::BonusList, &BonusList},
    {EOtherMiscSub::KarmaExchange, &KarmaExchange},
    {EOtherMiscSub::DeletionLockCode, &DeletionLockCode},
    {EOtherMiscSub::DeletionResult, &DeletionResult},
    {EOtherMiscSub::EventFlags, &EventFlags},
    {EOtherMiscSub::EscapeCount, &EscapeCount},
    {EOtherMiscSub::ChangeMyNameResult, &ZkRcvChangeMyNameResult},
    {EOtherMiscSub::QuizAnnounced, &QuizAnnounced},
    {EOtherMiscSub::QuizPicture, &QuizPicture},
    {EOtherMiscSub::QuizResult, &QuizResult},
    {EOtherMiscSub::SmallMapFlag, &SmallMapFlag},
    {EOtherMiscSub::GameMgrByte, &GameMgrByte},
    {EOtherMiscSub::GuildWarBanner, &GuildWarBanner},
    {EOtherMiscSub::BannerOnce, &BannerOnce},
    {EOtherMiscSub::BannerStop, &BannerStop},
    {EOtherMiscSub::ForumLinks, &ForumLinks},
    {EOtherMiscSub::MassacreBoard, &MassacreBoard},
    {EOtherMiscSub::ChallengeMinutes, &ChallengeMinutes},
    {EOtherMiscSub::InfoCard, &InfoCard},
    {EOtherMiscSub::FunctionClosed, &FunctionClosed},
    {EOtherMiscSub::NoSuchPlayer, &NoSuchPlayer},
    {EOtherMiscSub::EveryPlayerEffect, &EveryPlayerEffect},
    {EOtherMiscSub::LuckyDraw, &LuckyDraw},
    {EOtherMiscSub::ResetResult, &ResetResult},
    {EOtherMiscSub::ActivityEnding, &ActivityEnding},
    {EOtherMiscSub::PetSurfaceRanking, &PetSurfaceRanking},
    {EOtherMiscSub::PlayerCloset, &PlayerCloset},
    {EOtherMiscSub::GMFilterWords, &GMFilterWords},
    {EOtherMiscSub::GMFilterWord, &GMFilterWord},
    {EOtherMiscSub::SocialLinks, &SocialLinks},
    {EOtherMiscSub::SlotMachine, &ZkRcvSlotMachine},
    {EOtherMiscSub::UIByte, &UIByte},
    {EOtherMiscSub::ActivityValue, &ActivityValue},
    {EOtherMiscSub::WeaponPointItem, &WeaponPointItem},
    {EOtherMiscSub::GiftCountDown, &GiftCountDown},
    {EOtherMiscSub::ExpStoreState, &ExpStoreState},
    {EOtherMiscSub::ExpStoreTaken, &ExpStoreTaken},
    {EOtherMiscSub::ExpStoreBought, &ExpStoreBought},
    {EOtherMiscSub::ExpStoreData, &ExpStoreData},
    {EOtherMiscSub::ShopFlags, &ShopFlags},
    {EOtherMiscSub::SimpleSlotMachine, &ZkRcvSimpleSlotMachine},
};
// Only the name and the rows are given; the other fields keep their defaults.
const FZkRcvFamily OtherMiscFamily{TEXT("FZKNetRcv::RCV_OtherMisc"), OtherMiscCases};
} // namespace

// Id 11 matches the second packet row, runs RCV_DisplayEquip and returns. Id 9 matches none of the
// three and is dispatched, which ends in ChallengeTime.
void FZKNetRcv::RCV_OtherMisc(FSMessagePacket& Packet)
{
    for (const FPacketCase& Case : PacketCases)
        if (static_cast<BYTE>(Case.Sub) == Packet.SubID)
        {
            (this->*Case.Handler)(Packet);
            // Without this return the packet would go on to the dispatcher after it has been
            // handled.
            return;
        }
    ZkRcvDispatch(OtherMiscFamily, Packet);
}

// There is no packet here and so no sub id to look up: the handler is named directly. Payload must
// begin with the minutes word, since that is the first thing PrisonTime reads.
void FZKNetRcv::Rcv_RestImprisonedTime(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_RestImprisonedTime"), Payload, &PrisonTime);
}
