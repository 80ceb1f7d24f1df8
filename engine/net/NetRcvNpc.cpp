// The NPC family: NPCs and scene devices entering and leaving, moving and
// stopping, dying, changing state, floor, life and emitters, the map's
// dynamic obstacles, where an NPC appeared, and the NPCs that follow a
// player. Devices go to the device manager, the others to the NPC manager's
// load queue. Counted lists are read whole before any entry is applied.
#include "Engine.h"
#include "combat/FZkFightMgr.h"
#include "data/PacketReader.h"
#include "data/ZKNetRcv.h"
#include "events/FZkEventMgr.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "net/NetCodes.h"
#include "net/NetRcvFamily.h"
#include "net/NetRcvShow.h"
#include "pets/FTzPetMgr.h"
#include "roles/devices/FZkDevice.h"
#include "roles/devices/FZkDeviceMgr.h"
#include "roles/RoleWorld.h"
#include "roles/managers/FZkNpcMgr.h"
#include "roles/npc/FZkNpc.h"
#include "world/CI_ZKGameMapDataManager.h"
#include "world/CI_ZkSceneMgr.h"
#include "world/SceneMessageCodes.h"

#include <cstdio>
#include <vector>

namespace
{
// The least bytes of one listed record: its head and its status count.
const INT LeastRecordBytes = NPC_WIRE_HEAD + 1;
// One kind byte and three 32-bit values: 1 + 3 * 4. Must match what TimedValues reads per entry.
const INT TimedValueBytes = 13;
// A 32-bit ID and a 16-bit emitter: 4 + 2.
const INT DeviceEmitterBytes = 6;
const BYTE TimedValueOfNpc = 1;

// One NPC record as it travels: the head, the destination when it walks,
// and its statuses.
void ReadRecord(FPacketReader& In, _ZK_NpcAttribData& Out)
{
    // Only the wire base of the record is filled, from the NPC_WIRE_HEAD bytes that travel; the
    // fields that the derived type adds are set below.
    In.Bytes(static_cast<_ZK_NpcAttribWire*>(&Out), sizeof(_ZK_NpcAttribWire), NPC_WIRE_HEAD);
    // The destination is on the wire only for a nonzero speed class. Reading it regardless would
    // take the status count and IDs for coordinates.
    if (Out.SpeedClass)
    {
        Out.DestGridX = In.Word();
        Out.DestGridY = In.Word();
    }
    Out.Status.ClearStatus();
    const INT Count = In.Byte();
    for (INT i = 0; i < Count; i++)
    {
        const WORD ID = In.Word();
        // The count byte is not checked against the payload beforehand, so a short list fails the
        // reader midway; from then on no status is added, and the handler drops the record.
        if (In.Ok())
            Out.Status.AddStatus(ID, 0.f, 0, 0, 0, 0);
    }
}

// An NPC coming into sight: a device, or a record for the load queue.
void Enter(_ZK_NpcAttribData& Record)
{
    // Dereferenced without a test, as the managers are in most handlers here: NpcsReady is the
    // family's condition that both exist.
    FZkDeviceMgr& Devices = *ZkGame::Devices();
    // The layout index alone decides what is a device. An NPC record with ID 0 is dropped, while a
    // device is inserted whatever its ID. The queue gets the address of a record that lives only
    // until the handler returns.
    if (Devices.IsDeviceNpc(Record.LayoutIndex))
        Devices.InsertDevice(Record.NpcID, Record.LayoutIndex, Record.LayoutMember, Record.AttackMode,
                             Record.Party);
    else if (Record.NpcID)
        ZkGame::Npcs()->PutNpctoQue(&Record);
}

// An NPC going out of sight: a device goes, a known NPC fades out, any
// other is removed. One already fading out (a dying one's body) goes on
// from where its fade is, rather than flashing back to full sight.
void Leave(DWORD ID)
{
    // Devices are asked first, so an ID known to both managers removes the device and leaves the
    // NPC.
    if (ZkGame::Devices()->GetDevicebyID(ID))
        ZkGame::Devices()->RemoveDevice(ID);
    else if (FZkNpc* Npc = ZkGame::Npcs()->GetNpcbyID(ID))
    {
        if (Npc->FadeType != FADE_Out)
            Npc->SetFade(FADE_Out, 1.f, false);
    }
    else
        ZkGame::Npcs()->RemoveNpc(ID);
}

// A 16-bit count whose entries need at least Least bytes each: a count the
// payload cannot hold fails the reader.
INT ListCount(FPacketReader& In, INT Count, INT Least)
{
    // Guards the allocation that follows: a count of 1000 four-byte IDs with 40 bytes left fails
    // here, before any vector is sized. Bytes left over after the list are no failure.
    if (In.Ok() && static_cast<long long>(Count) * Least > In.Remaining())
        In.Fail();
    // A failed reader gives 0, so the caller's vector is empty, its read loop does nothing and its
    // own Ok test returns false.
    return In.Ok() ? Count : 0;
}

bool NpcsEnter(FZkGameMgr&, FPacketReader& In)
{
    // The count is read while the argument is evaluated, before ListCount looks at the remaining
    // bytes, so those are the bytes of the entries alone. The least size leaves out the
    // destination and statuses, which a record may lack; ReadRecord finds any later shortage.
    const INT Count = ListCount(In, In.Word(), LeastRecordBytes);
    std::vector<_ZK_NpcAttribData> Records(Count);
    for (_ZK_NpcAttribData& Record : Records)
        ReadRecord(In, Record);
    // One short record discards the whole list, so the managers never see half a message.
    if (!In.Ok())
        return false;
    for (_ZK_NpcAttribData& Record : Records)
        Enter(Record);
    return true;
}

bool NpcsLeave(FZkGameMgr&, FPacketReader& In)
{
    const INT Count = ListCount(In, In.Word(), 4);
    std::vector<DWORD> IDs(Count);
    for (DWORD& ID : IDs)
        ID = In.Dword();
    if (!In.Ok())
        return false;
    for (DWORD ID : IDs)
        Leave(ID);
    return true;
}

// Also serves NpcRefresh, which is therefore treated exactly like an NPC coming into sight.
bool NpcEnters(FZkGameMgr&, FPacketReader& In)
{
    _ZK_NpcAttribData Record{};
    ReadRecord(In, Record);
    if (!In.Ok())
        return false;
    Enter(Record);
    return true;
}

bool NpcLeaves(FZkGameMgr&, FPacketReader& In)
{
    const DWORD ID = In.Dword();
    if (!In.Ok())
        return false;
    Leave(ID);
    return true;
}

bool Move(FZkGameMgr&, FPacketReader& In)
{
    const DWORD ID = In.Dword();
    const BYTE Speed = In.Byte();
    const WORD FromX = In.Word(), FromY = In.Word(), ToX = In.Word(), ToY = In.Word();
    if (!In.Ok())
        return false;
    const ENpcSub Sub = static_cast<ENpcSub>(In.SubID());
    // Three sub IDs share this handler and the same payload; they differ only in the kind passed
    // on, which is 0 for a plain move.
    const BYTE Kind = Sub == ENpcSub::KnockBackMove ? FZkNpcMgr::MOVE_KnockBack
                      : Sub == ENpcSub::EffectMove  ? FZkNpcMgr::MOVE_Forced
                                                    : 0;
    // The wire gives the start before the destination, but NpcSetMove takes the destination first.
    // All four are WORDs, so the compiler would not notice a swap.
    ZkGame::Npcs()->NpcSetMove(ID, Speed, ToX, ToY, FromX, FromY, Kind);
    return true;
}

bool Stop(FZkGameMgr&, FPacketReader& In)
{
    const DWORD ID = In.Dword();
    const WORD X = In.Word(), Y = In.Word();
    if (!In.Ok())
        return false;
    ZkGame::Npcs()->NpcSetStop(ID, X, Y);
    return true;
}

bool Death(FZkGameMgr&, FPacketReader& In)
{
    const DWORD ID = In.Dword();
    if (!In.Ok())
        return false;
    // Without a fight manager the message still counts as handled; false is kept for a payload
    // that is too short.
    if (ZkGame::Fight())
        ZkGame::Fight()->SetNpcDeath(ID);
    return true;
}

bool StateOrAttackMode(FZkGameMgr&, FPacketReader& In)
{
    const DWORD ID = In.Dword();
    const BYTE Value = In.Byte();
    if (!In.Ok())
        return false;
    // A device's value is its attack mode; no state change plays.
    if (FZkDevice* Device = ZkGame::Devices()->GetDevicebyID(ID))
    {
        // Logged before the assignment, since the line prints the old mode next to the new one.
        if (ZkGame::DeviceLog())
            std::fprintf(ZkGame::DeviceLog(), "Change State from:%d To:%d \n", Device->AttackMode, Value);
        Device->AttackMode = Value;
    }
    else
        ZkGame::Npcs()->ChangeNpcAttackMode(ID, Value);
    return true;
}

bool Floor(FZkGameMgr&, FPacketReader& In)
{
    const DWORD ID = In.Dword();
    const BYTE FloorID = In.Byte();
    if (!In.Ok())
        return false;
    ZkGame::Npcs()->ChangeFloorID(ID, FloorID);
    return true;
}

bool DynamicObstacle(FZkGameMgr&, FPacketReader& In)
{
    const BYTE ID = In.Byte();
    const BYTE Switch = In.Byte();
    if (!In.Ok())
        return false;
    // Every value other than ObstacleClose passes true, not just one opening code.
    if (CI_ZKGameMapDataManager* Map = ZkRoles::MapData())
        Map->SwitchDynamicObstacle(ID, Switch != ZkSceneCode::ObstacleClose);
    return true;
}

bool DeviceEmitters(FZkGameMgr&, FPacketReader& In)
{
    // The count is a single byte here, unlike the 16-bit counts of the other lists, so a message
    // holds at most 255 entries, or 1530 bytes.
    const INT Count = ListCount(In, In.Byte(), DeviceEmitterBytes);
    std::vector<std::pair<DWORD, WORD>> Entries(Count);
    for (auto& Entry : Entries)
    {
        Entry.first = In.Dword();
        Entry.second = In.Word();
    }
    if (!In.Ok())
        return false;
    for (const auto& Entry : Entries)
        ZkGame::Devices()->ChangeDeviceEmitter(Entry.first, Entry.second);
    return true;
}

bool DeviceState(FZkGameMgr&, FPacketReader& In)
{
    const DWORD ID = In.Dword();
    const BYTE State = In.Byte(), Hidden = In.Byte();
    const WORD Emitter = In.Word();
    if (!In.Ok())
        return false;
    if (ZkGame::DeviceLog())
        std::fprintf(ZkGame::DeviceLog(), "Change State ID:%d State:%d Hidden%d Emitter:%d\n",
                     static_cast<INT>(ID), State, Hidden, Emitter);
    // The log line above is optional; the change itself is made with or without a log.
    ZkGame::Devices()->ChangeDeviceState(ID, State, Hidden, Emitter);
    return true;
}

bool DramaAnim(FZkGameMgr&, FPacketReader& In)
{
    const DWORD ID = In.Dword();
    const BYTE Anim = In.Byte();
    if (!In.Ok())
        return false;
    if (ZkGame::Fight())
        ZkGame::Fight()->SetNpcDramaAnim(ID, Anim);
    return true;
}

bool Life(FZkGameMgr&, FPacketReader& In)
{
    const DWORD ID = In.Dword();
    const DWORD Current = In.Dword(), Maximum = In.Dword();
    if (!In.Ok())
        return false;
    if (ZkGame::Fight())
    {
        ZkGame::Fight()->SetNpcCurHP(ID, Current);
        ZkGame::Fight()->SetNpcMaxHP(ID, Maximum);
    }
    return true;
}

bool Emitter(FZkGameMgr&, FPacketReader& In)
{
    const DWORD ID = In.Dword();
    const WORD EmitterNo = In.Word();
    if (!In.Ok())
        return false;
    ZkGame::Npcs()->NpcShowEmitter(ID, EmitterNo);
    return true;
}

bool Transform(FZkGameMgr&, FPacketReader& In)
{
    const DWORD ID = In.Dword();
    if (!In.Ok())
        return false;
    // An ID that the NPC manager does not know is ignored, and the message still counts as
    // handled.
    if (FZkNpc* Npc = ZkGame::Npcs()->GetNpcbyID(ID))
        Npc->NpcTransform(true);
    return true;
}

bool Appearance(FZkGameMgr&, FPacketReader& In)
{
    const WORD Index = In.Word();
    const BYTE Member = In.Byte();
    const WORD Scene = In.Word();
    if (!In.Ok())
        return false;
    // Each source may be absent, and the text is shown even so: a missing events manager or scene
    // name leaves its place empty. The null test in the Printf call matters, because %s needs a
    // real string.
    const FString Name = ZkGame::Events() ? ZkGame::Events()->GetNpcName(Index, Member) : FString();
    const TCHAR* SceneName = ZkGame::Scene() ? ZkGame::Scene()->GetSceneName(Scene) : nullptr;
    const FString Text = FString::Printf(TEXT("%s出現在%s!"), *Name, SceneName ? SceneName : TEXT(""));
    ZkUi::MessageBox(Text);
    return true;
}

bool FollowerEnters(FZkGameMgr&, FPacketReader& In)
{
    const DWORD Master = In.Dword();
    const WORD Type = In.Word();
    // The test for a nonzero master keeps a message with ID 0 from passing as the own player's,
    // should OwnRoleID give 0 too.
    const bool bOwn = Master && Master == ZkRoles::OwnRoleID();
    // The minutes are read only for the own player. The ownership test must therefore come before
    // the read, and expecting the byte for others would fail a message that ends after the type.
    const BYTE Minutes = bOwn ? In.Byte() : 0;
    if (!In.Ok())
        return false;
    if (FTzPetMgr* Pets = ZkGame::Pets())
    {
        // Other players' followers are inserted without a time. For the own one, a follower
        // already present only gets its time set anew, in seconds (5 minutes give 300), instead of
        // being summoned a second time.
        if (!bOwn)
            Pets->InsertNpc(Master, Type);
        else if (Pets->SearchNpc(Master))
            Pets->FollowNpcTimeLeft = Minutes * 60.f;
        else
            Pets->SummonNpc(Master, Type, Minutes);
    }
    // Comes after the follower has changed, and also runs when there is no pet manager.
    ZkGame::Npcs()->CheckMissionHint();
    return true;
}

bool FollowerLeaves(FZkGameMgr&, FPacketReader& In)
{
    const DWORD Master = In.Dword();
    const bool bOwn = Master && Master == ZkRoles::OwnRoleID();
    // The own player's message carries one more byte, passed on raised by one: 0 becomes 1, the
    // value used for everyone else, and 1 becomes 2.
    const BYTE Kind = bOwn ? static_cast<BYTE>(In.Byte() + 1) : 1;
    if (!In.Ok())
        return false;
    if (ZkGame::Pets())
        ZkGame::Pets()->RetrieveNpc(Master, Kind);
    ZkGame::Npcs()->CheckMissionHint();
    return true;
}

// An entry in memory, filled field by field; its size may differ from the 13 bytes on the wire
// through padding, so it must not be copied from the payload whole.
struct FTimedValue
{
    BYTE Kind;
    DWORD ID, A, B;
};

bool TimedValues(FZkGameMgr&, FPacketReader& In)
{
    const INT Count = ListCount(In, In.Word(), TimedValueBytes);
    std::vector<FTimedValue> Values(Count);
    for (FTimedValue& V : Values)
    {
        V.Kind = In.Byte();
        V.ID = In.Dword();
        V.A = In.Dword();
        V.B = In.Dword();
    }
    if (!In.Ok())
        return false;
    // Taken once, so all entries of a message carry the same stamp.
    const DWORD Now = appTimeGetTime();
    // Kind 1 looks the ID up among the NPCs and every other kind among the devices. An ID not
    // found there is skipped without trying the other manager, and the rest of the list still
    // applies.
    for (const FTimedValue& V : Values)
        if (V.Kind == TimedValueOfNpc)
        {
            if (FZkNpc* Npc = ZkGame::Npcs()->GetNpcbyID(V.ID))
            {
                Npc->TimedValueA = V.A;
                Npc->TimedValueStamp = Now;
                Npc->TimedValueB = V.B;
            }
        }
        else if (FZkDevice* Device = ZkGame::Devices()->GetDevicebyID(V.ID))
        {
            Device->TimedValueA = V.A;
            Device->TimedValueStamp = Now;
            Device->TimedValueB = V.B;
        }
    return true;
}

// Ties each sub ID to its handler. Where several share one, as the three moves do, the handler
// must read the sub ID itself if they are to differ.
const FZkRcvCase NpcCases[] = {
    {ENpcSub::NpcsEnter, &NpcsEnter},
    {ENpcSub::NpcsLeave, &NpcsLeave},
    {ENpcSub::NpcEnters, &NpcEnters},
    {ENpcSub::NpcLeaves, &NpcLeaves},
    {ENpcSub::Move, &Move},
    {ENpcSub::Stop, &Stop},
    {ENpcSub::NpcRefresh, &NpcEnters},
    {ENpcSub::Death, &Death},
    {ENpcSub::StateOrAttackMode, &StateOrAttackMode},
    {ENpcSub::Floor, &Floor},
    {ENpcSub::DynamicObstacle, &DynamicObstacle},
    {ENpcSub::DeviceEmitters, &DeviceEmitters},
    {ENpcSub::DeviceState, &DeviceState},
    {ENpcSub::DramaAnim, &DramaAnim},
    {ENpcSub::Life, &Life},
    {ENpcSub::Emitter, &Emitter},
    {ENpcSub::Transform, &Transform},
    {ENpcSub::Appearance, &Appearance},
    {ENpcSub::FollowerEnters, &FollowerEnters},
    {ENpcSub::FollowerLeaves, &FollowerLeaves},
    {ENpcSub::KnockBackMove, &Move},
    {ENpcSub::EffectMove, &Move},
    {ENpcSub::TimedValues, &TimedValues},
};

// Both managers are required, even for messages that use one or neither. The fight, pet, event and
// scene managers are not part of the condition, so handlers test those themselves.
bool NpcsReady(const FZkGameMgr&)
{
    return ZkGame::Npcs() && ZkGame::Devices();
}

const FZkRcvFamily NpcFamily{TEXT("FZKNetRcv::RCV_NPC"), NpcCases, &NpcsReady};
} // namespace

void FZKNetRcv::RCV_NPC(FSMessagePacket& Packet)
{
    ZkRcvDispatch(NpcFamily, Packet);
}
