// The area family: roles entering and leaving the player's area, the own
// player's first appearance, scene changes, death and revival, changes of a
// role's look and standing, the spawn page, look preloads and pets.
#include "combat/FZkFightMgr.h"
#include "combat/FZkSimulator.h"
#include "data/PacketReader.h"
#include "data/ZKNetRcv.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "net/NetCodes.h"
#include "net/NetRcvFamily.h"
#include "net/NetRcvRoleChange.h"
#include "net/NetRcvShow.h"
#include "net/NetRcvOnlineChange.h"
#include "pets/FTzPetMgr.h"
#include "roles/player/FZkPlayer.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/RoleInfoCodes.h"
#include "ui/FZkGUIDataMgr.h"
#include "ui/PageParts.h"
#include "world/CI_ZkSceneMgr.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace
{
enum
{
    LOOK_WIRE_BYTES = 80,    // the part of the look record that travels
    LOOK_RECORD_BYTES = 256, // room for the whole record the role code keeps
    LOOK_BUILD_NOW = 58,     // the flag that asks for the role to be built at once
    MAX_STATUSES = 40,       // the status container's slots
    PET_NAME_MAX = 10,
    REVIVE_InPlace = 2, // a revival kind of the own role
};
// A player that leaves the area fades out over this time.
constexpr FLOAT LeaveFadeSeconds = 1.f;

// A role's look record as it arrives, with its status IDs (at most the
// container's slots are kept; the rest are read past).
struct FLookArrival
{
    BYTE Record[LOOK_RECORD_BYTES];
    WORD Statuses[MAX_STATUSES];
    INT StatusCount;

    DWORD RoleID() const
    {
        DWORD ID;
        std::memcpy(&ID, Record, sizeof(ID));
        return ID;
    }
};

void ReadLook(FPacketReader& In, FLookArrival& Look)
{
    std::memset(Look.Record, 0, sizeof(Look.Record));
    In.Bytes(Look.Record, sizeof(Look.Record), LOOK_WIRE_BYTES);
    const INT Count = In.Byte();
    Look.StatusCount = 0;
    for (INT i = 0; i < Count; i++)
    {
        const WORD ID = In.Word();
        if (Look.StatusCount < MAX_STATUSES)
            Look.Statuses[Look.StatusCount++] = ID;
    }
}

// The role's look record: its 80 bytes and its statuses, each with time and
// parameters 0.
void BuildLook(const FLookArrival& Look, _ZK_RoleLookData& Record)
{
    std::memcpy(static_cast<FZkRoleLookBytes*>(&Record), Look.Record, sizeof(FZkRoleLookBytes));
    Record.Statuses.ClearStatus();
    for (INT i = 0; i < Look.StatusCount; i++)
        Record.Statuses.AddStatus(Look.Statuses[i], 0.f, 0, 0, 0, 0);
}

DWORD OwnRoleID(const FZkGameMgr&)
{
    return ZkGame::MyRoleData() ? ZkGame::MyRoleData()->Lobby.RoleID : 0;
}

__attribute__((format(printf, 2, 3))) void PrintLog(FZkGameMgr& Mgr, const char* Format, ...)
{
    char Line[96];
    va_list Args;
    va_start(Args, Format);
    vsnprintf(Line, sizeof(Line), Format, Args);
    va_end(Args);
    Mgr.PrintCheckLog(Line, true);
}

// Sub 1 and each role of sub 3: the own player is made anew and enters the
// world; another role is made unless the scene hides other players.
void RoleEnters(FZkGameMgr& Mgr, FLookArrival& Look)
{
    if (!ZkGame::MyPlayer())
        PrintLog(Mgr, "Wait MyPlayer %d-%d", static_cast<INT>(OwnRoleID(Mgr)),
                 static_cast<INT>(Look.RoleID()));
    if (!ZkGame::Roles())
        return;
    _ZK_RoleLookData Built;
    BuildLook(Look, Built);
    _ZK_RoleLookData* Record = &Built;
    if (Look.RoleID() == OwnRoleID(Mgr))
    {
        ZkGame::Roles()->RemovePlayer(0);
        if (FZkPlayer* Player = ZkGame::Roles()->InsertPlayer(Record))
            Mgr.MyPlayerPostLogin(Player);
        return;
    }
    if (ZkGame::Scene() && ZkGame::Scene()->HidePlayerScene())
        return;
    // A riding role is built at once; any other waits in the load queue.
    if (Record->MountItem)
        ZkGame::Roles()->InsertPlayer(Record);
    else
        ZkGame::Roles()->PutRoletoQue(Record);
}

// Sub 2 and each ID of sub 8.
void RoleLeaves(FZkGameMgr& Mgr, DWORD RoleID)
{
    if (RoleID == OwnRoleID(Mgr) || !ZkGame::Roles())
        return;
    // A known player fades out and then asks to be deleted; an unknown ID
    // is removed from the manager.
    if (FZkPlayer* Player = ZkGame::Roles()->GetPlayerbyID(RoleID))
        Player->SetFade(FADE_Out, LeaveFadeSeconds, false);
    else
        ZkGame::Roles()->RemovePlayer(RoleID);
}

bool OneRoleEnters(FZkGameMgr& Mgr, FPacketReader& In)
{
    FLookArrival Look;
    ReadLook(In, Look);
    if (!In.Ok())
        return false;
    RoleEnters(Mgr, Look);
    return true;
}

bool OneRoleLeaves(FZkGameMgr& Mgr, FPacketReader& In)
{
    const DWORD ID = In.Dword();
    if (!In.Ok())
        return false;
    RoleLeaves(Mgr, ID);
    return true;
}

// Sub 3: every record is read before any is used, so a list cut short
// changes nothing.
bool RolesEnter(FZkGameMgr& Mgr, FPacketReader& In)
{
    const INT Count = In.Word();
    const INT Start = In.Offset();
    FLookArrival Look;
    for (INT i = 0; i < Count && In.Ok(); i++)
        ReadLook(In, Look);
    if (!In.Ok())
        return false;
    In.Seek(Start);
    for (INT i = 0; i < Count; i++)
    {
        ReadLook(In, Look);
        RoleEnters(Mgr, Look);
    }
    return true;
}

bool RolesLeave(FZkGameMgr& Mgr, FPacketReader& In)
{
    const INT Count = In.Word();
    if (In.Remaining() < Count * 4)
        In.Fail();
    if (!In.Ok())
        return false;
    for (INT i = 0; i < Count; i++)
        RoleLeaves(Mgr, In.Dword());
    return true;
}

bool SceneChange(FZkGameMgr& Mgr, FPacketReader& In)
{
    const WORD Scene = In.Word();
    In.Skip(2);
    const WORD X = In.Word();
    const WORD Y = In.Word();
    const DWORD Floor = In.Dword();
    const DWORD Mount = In.Dword();
    if (!In.Ok())
        return false;
    // The area's scene number; m_SceneNo is the travel's own (it tells the
    // same scene again from a new one).
    Mgr.m_AreaNo = Scene;
    PrintLog(Mgr, "Rcv SceneNo %d", Scene);
    Mgr.PreTravelMap(Scene, X, Y, static_cast<WORD>(Floor), static_cast<WORD>(Mount));
    // Automatic play and the own pet learn of the arrival.
    if (ZkGame::Simulator())
        ZkGame::Simulator()->CheckTravelMap(Scene, X, Y);
    if (ZkGame::Pets())
        ZkGame::Pets()->CheckTravelMap(Scene, X, Y);
    return true;
}

// Sub 7: one role changes; the kinds are in RoleChangeKinds.cpp.
bool RoleChanges(FZkGameMgr& Mgr, FPacketReader& In)
{
    return ZkRcvRoleChange(Mgr, In, OwnRoleID(Mgr));
}

// The own death's values, which the death menu shows.
struct FDeathMenu
{
    BYTE Minutes;
    BYTE Value;
    DWORD Value32;
};

void OpenDeathMenu(const FDeathMenu& Menu)
{
    if (FZkGUIDataMgr* GUI = ZkGame::Ui())
    {
        GUI->DeathMenuMinutes = Menu.Minutes;
        GUI->DeathMenuValue = Menu.Value;
        GUI->DeathMenuValue32 = Menu.Value32;
        GUI->ReviveTimeText = FString::Printf(TEXT("%d:%d"), Menu.Minutes, 0);
        GUI->bDeathMenu = 1;
    }
    ZkRcvShow::OpenPage(TEXT("ZKGUI.XQ_DeathMenu"));
    ZkUi::UpdatePage(TEXT("ZKGUI.JQ_Synthesize"), ZkSynthesizePage::DeathMenu);
}

// The own role's death carries the death menu's values before the killer
// part: a flag byte, then when set a 32-bit value that goes to the player's
// death as it is (the death reads it as the grid spot the body slides to).
bool Death(FZkGameMgr& Mgr, FPacketReader& In)
{
    const DWORD ID = In.Dword();
    const bool bOwn = In.Ok() && ID == OwnRoleID(Mgr);
    FDeathMenu Menu{};
    if (bOwn)
    {
        Menu.Minutes = In.Byte();
        Menu.Value = In.Byte();
        Menu.Value32 = In.Dword();
    }
    const DWORD Killer = In.Byte() ? In.Dword() : 0;
    if (!In.Ok())
        return false;
    if (bOwn)
        OpenDeathMenu(Menu);
    if (ZkGame::Fight())
        ZkGame::Fight()->SetPlayerDeath(ID, Killer);
    return true;
}

bool Revival(FZkGameMgr& Mgr, FPacketReader& In)
{
    const DWORD ID = In.Dword();
    if (!In.Ok())
        return false;
    if (ID == OwnRoleID(Mgr))
    {
        const BYTE Kind = In.Byte();
        if (!In.Ok())
            return false;
        ZkRcvShow::ClosePage(TEXT("ZKGUI.XQ_DeathMenu"));
        if (Kind != REVIVE_InPlace)
        {
            Mgr.bRebornPending = 1;
            return true;
        }
    }
    if (ZkGame::Roles())
        ZkGame::Roles()->PlayerReborn(ID);
    return true;
}

bool SpawnPage(FZkGameMgr&, FPacketReader&)
{
    if (FZkPlayer* Own = ZkGame::MyPlayer())
        ZkRcvShow::OpenPage(TEXT("ZKGUI.ZK_Spawn"),
                            Own->School == ZkRoleInfo::SpawnPageASect ? TEXT("A") : TEXT("B"));
    return true;
}

// Sub 13: looks to load ahead; sub 15: values the client does not use. Both
// are read to the end so that a list cut short is reported.
bool LookPreload(FZkGameMgr&, FPacketReader& In)
{
    const INT Count = In.Word();
    FLookArrival Look;
    for (INT i = 0; i < Count && In.Ok(); i++)
        ReadLook(In, Look);
    return In.Ok();
}

bool UnusedValues(FZkGameMgr&, FPacketReader& In)
{
    const INT Count = In.Word();
    In.Skip(Count * 4);
    return In.Ok();
}

bool PetLeaves(FZkGameMgr&, FPacketReader& In)
{
    In.Skip(4);
    return In.Ok();
}

// Sub 17: a name of 11 bytes or more ends the list there.
bool PetsEnter(FZkGameMgr&, FPacketReader& In)
{
    const INT Count = In.Word();
    for (INT i = 0; i < Count && In.Ok(); i++)
    {
        In.Skip(4 + 2 + 2);
        const INT NameLen = In.Byte();
        if (!In.Ok() || NameLen > PET_NAME_MAX)
            break;
        In.Skip(NameLen);
        In.Skip(2 + 1 + 1 + 2 + 2);
        In.Skip(In.Byte() * 2);
    }
    return In.Ok();
}

// Sub 11: the online records are kept by the role code; read only.
const FZkRcvCase AreaInfoCases[] = {
    {EAreaInfoSub::RoleEnters, &OneRoleEnters},
    {EAreaInfoSub::RoleLeaves, &OneRoleLeaves},
    {EAreaInfoSub::RolesEnter, &RolesEnter},
    {EAreaInfoSub::SceneChange, &SceneChange},
    {EAreaInfoSub::RoleChanges, &RoleChanges},
    {EAreaInfoSub::RolesLeave, &RolesLeave},
    {EAreaInfoSub::Death, &Death},
    {EAreaInfoSub::Revival, &Revival},
    {EAreaInfoSub::OnlineRecordChange, &ZkRcvOnlineRecordChange},
    {EAreaInfoSub::SpawnPage, &SpawnPage},
    {EAreaInfoSub::LookPreload, &LookPreload},
    {EAreaInfoSub::UnusedValues, &UnusedValues},
    {EAreaInfoSub::PetLeaves, &PetLeaves},
    {EAreaInfoSub::PetsEnter, &PetsEnter},
};

const FZkRcvFamily AreaInfoFamily{TEXT("FZKNetRcv::RCV_AreaInfo"), AreaInfoCases};
} // namespace

void FZKNetRcv::RCV_AreaInfo(FSMessagePacket& Packet)
{
    ZkRcvDispatch(AreaInfoFamily, Packet);
}
