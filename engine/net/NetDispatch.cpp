/*
 * Routes a received message to the member function that reads its family, by looking up the
 * packet's main id in a fixed table. Both public functions use the same search, so what
 * ZkNetHandles answers and what ZkNetDispatch does cannot disagree. The sub id plays no part here;
 * the bound handler gets the whole packet.
 */
#include "net/NetDispatch.h"

#include "net/NetCodes.h"

namespace
{
struct FBinding
{
    BYTE MainID;
    void (FZKNetRcv::*Handler)(FSMessagePacket&);
};

// Each id of EZkMainID has a row. A new family needs one here too, or its messages are dropped
// silently.
const FBinding Bindings[] = {
    {ZKMSG_Login, &FZKNetRcv::RCV_Login},
    {ZKMSG_SystemMisc, &FZKNetRcv::RCV_SystemMisc},
    {ZKMSG_AreaInfo, &FZKNetRcv::RCV_AreaInfo},
    {ZKMSG_SceneInfo, &FZKNetRcv::RCV_SceneInfo},
    {ZKMSG_PlayerInfo, &FZKNetRcv::RCV_PlayerInfo},
    {ZKMSG_Move, &FZKNetRcv::RCV_Move},
    {ZKMSG_EventMisc, &FZKNetRcv::RCV_EventMisc},
    {ZKMSG_LifeSkill, &FZKNetRcv::RCV_LifeSkill},
    {ZKMSG_BasicAttack, &FZKNetRcv::RCV_BasicAttack},
    {ZKMSG_KungfuAttack, &FZKNetRcv::RCV_KungfuAttack},
    {ZKMSG_InnerKungfuAttack, &FZKNetRcv::RCV_InnerKungfuAttack},
    {ZKMSG_SysSetup, &FZKNetRcv::RCV012_SysSetup},
    {ZKMSG_Status, &FZKNetRcv::RCV_Status},
    {ZKMSG_Totem, &FZKNetRcv::RCV_Totem},
    {ZKMSG_CoMount, &FZKNetRcv::RCV_CoMount},
    {ZKMSG_Arena, &FZKNetRcv::RCV_Arena},
    {ZKMSG_VORN_Auction, &FZKNetRcv::RCV_VORN_Auction},
    {ZKMSG_VORN_Henshin, &FZKNetRcv::RCV_VORN_Henshin},
    {ZKMSG_VORN_AchieveMisc, &FZKNetRcv::RCV_VORN_AchieveMisc},
    {ZKMSG_Pet, &FZKNetRcv::RCV_Pet},
    {ZKMSG_PetBank, &FZKNetRcv::RCV_PetBank},
    {ZKMSG_ComuMisc, &FZKNetRcv::RCV_ComuMisc},
    {ZKMSG_GM, &FZKNetRcv::RCV_GM},
    {ZKMSG_Mate, &FZKNetRcv::RCV_Mate},
    {ZKMSG_Rank, &FZKNetRcv::RCV_Rank},
    {ZKMSG_CHAT_CARD, &FZKNetRcv::RCV_CHAT_CARD},
    {ZKMSG_TeamMisc, &FZKNetRcv::RCV_TeamMisc},
    {ZKMSG_TradeMisc, &FZKNetRcv::RCV_TradeMisc},
    {ZKMSG_CreditTrade, &FZKNetRcv::RCV_CreditTrade},
    {ZKMSG_KingAlly, &FZKNetRcv::RCV_KingAlly},
    {ZKMSG_OtherMisc, &FZKNetRcv::RCV_OtherMisc},
    {ZKMSG_GuildAlly, &FZKNetRcv::Rcv_GuildAlly},
    {ZKMSG_NPC, &FZKNetRcv::RCV_NPC},
    {ZKMSG_GuildAction, &FZKNetRcv::RCV62_GuildAction},
    {ZKMSG_ItemMisc, &FZKNetRcv::RCV_ItemMisc},
    {ZKMSG_Activity, &FZKNetRcv::RCV_Activity},
};

// The first match wins, so a second row for the same id would never be reached. An id without a
// row, such as 31, gives null.
const FBinding* Find(BYTE MainID)
{
    for (const FBinding& B : Bindings)
        if (B.MainID == MainID)
            return &B;
    return nullptr;
}
} // namespace

bool ZkNetHandles(BYTE MainID)
{
    return Find(MainID) != nullptr;
}

void ZkNetDispatch(FZKNetRcv& Rcv, FSMessagePacket& Packet)
{
    // The parentheses are needed because a call binds tighter than .*, while -> already fetches
    // the handler first.
    if (const FBinding* B = Find(Packet.MainID))
        (Rcv.*B->Handler)(Packet);
}
