// The shared-mount messages: another player's invitation onto the seat
// behind, passengers getting on and off, and the server's refusals. The
// role manager seats, places and asks.
#include "data/PacketReader.h"
#include "data/ZKNetRcv.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "net/NetRcvFamily.h"
#include "roles/managers/FZkRoleMgr.h"

#include <iterator>

namespace
{
enum class ECoMountSub : BYTE
{
    Invitation = 1,
    GotOn = 2,
    GotOff = 3,
    Result = 4,
};

const FLOAT ResultSeconds = 5.f;

// The result texts of sub 4 by code, from 1.
const char* const ResultTexts[] = {
    "對象騎乘中無法搭載", "距離過遠邀請失敗",       "對象忙碌中無法搭載", "對象死亡無法搭載",
    "對象不在相同場景",   "對象拒絕搭載",           "接受他人邀請中",     "對象忙碌中",
    "此座騎搭載空間已滿", "你已被驅離座騎",         "乘客已離開",         "已送出詢問共乘邀請",
    "現行犯狀態無法邀請", "此場景僅能邀請隊友共乘",
};

bool Invitation(FZkGameMgr&, FPacketReader& In)
{
    // The reader is checked once after the last read in each handler here, so the role manager is
    // not called with values from a payload that ended early.
    const DWORD InviterID = In.Dword();
    if (!In.Ok())
        return false;
    ZkGame::Roles()->CoMountRequest(InviterID);
    return true;
}

bool GotOn(FZkGameMgr&, FPacketReader& In)
{
    // The passenger comes first and the rider second, both in the payload and in the role
    // manager's calls; swapping them would exchange the two roles.
    const DWORD PassengerID = In.Dword();
    const DWORD RiderID = In.Dword();
    if (!In.Ok())
        return false;
    ZkGame::Roles()->PlayerCoMount(PassengerID, RiderID);
    return true;
}

bool GotOff(FZkGameMgr&, FPacketReader& In)
{
    const DWORD PassengerID = In.Dword();
    const DWORD RiderID = In.Dword();
    // The server sends the place and floor along with the two roles, and all of it goes to the
    // role manager.
    const WORD X = In.Word();
    const WORD Y = In.Word();
    const BYTE Floor = In.Byte();
    if (!In.Ok())
        return false;
    ZkGame::Roles()->PlayerDisCoMount(PassengerID, RiderID, X, Y, Floor);
    return true;
}

bool Result(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Code = In.Byte();
    if (!In.Ok())
        return false;
    // Code 1 takes the first text and code 14 the last, at index 13. Code 0 and codes from 15 have
    // no text and count as handled.
    if (Code == 0 || Code > std::size(ResultTexts) || !ZkUi::Present())
        return true;
    ZkUi::ChatAndHud(ZkUi::NoticeColour(), ResultSeconds, appBig5ToString(ResultTexts[Code - 1]));
    return true;
}

// The family's condition: the handlers for subs 1 to 3 use the role manager without testing it.
bool HasRoles(const FZkGameMgr&)
{
    return ZkGame::Roles() != nullptr;
}

const FZkRcvCase CoMountCases[] = {
    {ECoMountSub::Invitation, &Invitation},
    {ECoMountSub::GotOn, &GotOn},
    {ECoMountSub::GotOff, &GotOff},
    {ECoMountSub::Result, &Result},
};

const FZkRcvFamily CoMountFamily{TEXT("FZKNetRcv::RCV_CoMount"), CoMountCases, &HasRoles};
} // namespace

void FZKNetRcv::RCV_CoMount(FSMessagePacket& Packet)
{
    ZkRcvDispatch(CoMountFamily, Packet);
}
