// The totem messages: totems present in the area and planted, taken away,
// striking, casting on an area and counting down, and the scene's refusal
// of one more. The totem manager does the rest.
#include "combat/FZkSimulator.h"
#include "combat/RelayLookups.h"
#include "data/PacketReader.h"
#include "data/ZKNetRcv.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "net/NetCodes.h"
#include "net/NetRcvFamily.h"
#include "pets/FTarget.h"
#include "pets/FTzPetMgr.h"
#include "roles/devices/FTotem.h"
#include "roles/devices/FTotemMgr.h"
#include "roles/devices/TotemNoticeCodes.h"
#include "roles/player/FZkPlayer.h"
#include "roles/player/FightQueueData.h"

#include <memory>

namespace
{
// Totem messages are parsed in full and checked for shortness before the totem manager is called,
// so a payload cut short changes nothing and its handler returns false. TotemCases pairs each sub
// id with its handler, and TotemFamily joins that table to the HasTotems precondition. The three
// casts read their heads in different orders, then share Cast and ReadTargets.
const INT TotemRecordSize = 13;
// The area cast's form that heals its targets; any other gives them an amount.
const BYTE FormHeal = 1;

// The totem record of subs 1 and 2.
struct FTotemEntry
{
    // The fields stand in travel order: 4 + 2 + 2 + 2 + 2 + 1 = 13 bytes, the value of
    // TotemRecordSize. Padding can make the struct itself larger, so sizeof must not replace that
    // constant.
    DWORD MasterID;
    WORD TotemID;
    WORD Type;
    WORD X;
    WORD Y;
    BYTE Floor;
};

FTotemEntry ReadEntry(FPacketReader& In)
{
    // One statement per field fixes the order of the reads; as arguments of a single call they
    // could be evaluated in any order.
    FTotemEntry E;
    E.MasterID = In.Dword();
    E.TotemID = In.Word();
    E.Type = In.Word();
    E.X = In.Word();
    E.Y = In.Word();
    E.Floor = In.Byte();
    return E;
}

void Insert(const FTotemEntry& E)
{
    ZkGame::Totems()->InsertTotem(E.MasterID, E.TotemID, E.Type, E.X, E.Y, E.Floor);
}

bool TotemsPresent(FZkGameMgr&, FPacketReader& In)
{
    // With a count of 3, 39 bytes must remain; at 38 none of the three is inserted. A count of 0
    // succeeds and inserts nothing.
    const BYTE Count = In.Byte();
    // Every record must be there before any is applied.
    if (!In.Ok() || In.Remaining() < Count * TotemRecordSize)
        return false;
    for (BYTE i = 0; i < Count; i++)
        Insert(ReadEntry(In));
    return true;
}

bool Planted(FZkGameMgr&, FPacketReader& In)
{
    const FTotemEntry E = ReadEntry(In);
    if (!In.Ok())
        return false;
    Insert(E);
    return true;
}

bool TakenAway(FZkGameMgr&, FPacketReader& In)
{
    const DWORD MasterID = In.Dword();
    const WORD TotemID = In.Word();
    if (!In.Ok())
        return false;
    ZkGame::Totems()->RemoveTotem(MasterID, TotemID);
    return true;
}

bool Strike(FZkGameMgr&, FPacketReader& In)
{
    const WORD TotemID = In.Word();
    const BYTE TargetKind = In.Byte();
    const DWORD TargetID = In.Dword();
    const BYTE HitKind = In.Byte();
    const DWORD Damage = In.Dword();
    if (!In.Ok())
        return false;
    FTotemMgr& Totems = *ZkGame::Totems();
    Totems.TotemAttackTarget(TotemID, TargetID, TargetKind, Damage, HitKind);
    // The simulator hears of the target only when the striking totem is the player's own.
    // bHasTotem does not tell whose totem struck, so the totem is looked up and its Master
    // compared.
    FZkPlayer* Own = ZkGame::MyPlayer();
    if (Own && Own->bHasTotem && TargetKind == ETT_Npc && ZkGame::Simulator())
        if (const FTotem* Totem = Totems.GetTotemByID(TotemID); Totem && Totem->Master == Own)
            ZkGame::Simulator()->CheckTotemTarget(TargetID);
    // The kind is tested along with the ID, so a strike on an NPC never makes the pets respond.
    if (ZkRelay::IsOwn(TargetID) && (TargetKind == ETT_Player || TargetKind == ETT_Pet) && ZkGame::Pets())
        ZkGame::Pets()->CheckEnemyAttackUs(ETT_Totem, TotemID);
    return true;
}

// The head of an area cast, read by each sub in its own order.
struct FCastHead
{
    // Nothing here has a default, so a handler must fill all six fields before it calls Cast.
    WORD TotemID;
    BYTE NpcCount;
    BYTE PlayerCount;
    BYTE PetCount;
    BYTE HitKind;
    WORD EffectScale;
};

// Reads the head's counts, then the records (with their values or IDs only)
// into a new list for the manager; false, with nothing made, when the
// payload does not hold them all.
bool ReadTargets(FPacketReader& In, const FCastHead& H, bool bWithValues,
                 std::unique_ptr<TArray<ZkInnerKungfuTargetData*>>& List)
{
    // The byte counts add up as INT, at most 3 * 255 = 765, so the sum cannot wrap. Two NPCs and
    // one player need 24 bytes with values, 12 without. The Ok test also covers the head, which
    // the callers read unchecked.
    const INT Count = H.NpcCount + H.PlayerCount + H.PetCount;
    if (!In.Ok() || In.Remaining() < Count * (bWithValues ? 8 : 4))
        return false;
    List = std::make_unique<TArray<ZkInnerKungfuTargetData*>>();
    for (INT i = 0; i < Count; i++)
    {
        // No target kind is stored in the entry, so the list's order has to stay as read and
        // travel with the three counts.
        auto* Data = new ZkInnerKungfuTargetData{};
        Data->ID = In.Dword();
        Data->Damage = bWithValues ? In.Dword() : 0;
        List->AddItem(Data);
    }
    return true;
}

bool Cast(FPacketReader& In, const FCastHead& H, bool bWithValues, ETotemCastKind CastKind)
{
    std::unique_ptr<TArray<ZkInnerKungfuTargetData*>> List;
    if (!ReadTargets(In, H, bWithValues, List))
        return false;
    // release() gives up the list, so neither it nor its entries are freed here; the raw pointer
    // goes to the manager.
    ZkGame::Totems()->TotemCastMove(H.TotemID, H.NpcCount, H.PlayerCount, H.PetCount, H.HitKind,
                                    H.EffectScale, List.release(), static_cast<BYTE>(CastKind));
    return true;
}

void ReadCounts(FPacketReader& In, FCastHead& H)
{
    H.TotemID = In.Word();
    H.NpcCount = In.Byte();
    H.PlayerCount = In.Byte();
    H.PetCount = In.Byte();
}

bool AreaCast(FZkGameMgr&, FPacketReader& In)
{
    FCastHead H;
    ReadCounts(In, H);
    // Hit kind, form, then scale. A form of 1 becomes Heal, while 0 or 2 becomes Amount.
    H.HitKind = In.Byte();
    const BYTE Form = In.Byte();
    H.EffectScale = In.Word();
    return Cast(In, H, true, Form == FormHeal ? ETotemCastKind::Heal : ETotemCastKind::Amount);
}

bool StatusCast(FZkGameMgr&, FPacketReader& In)
{
    FCastHead H;
    ReadCounts(In, H);
    // The scale comes before the hit kind here, the reverse of DamageCast; swapping the two reads
    // would misread both. The targets carry IDs only, so their Damage is 0.
    H.EffectScale = In.Word();
    H.HitKind = In.Byte();
    return Cast(In, H, false, ETotemCastKind::Status);
}

bool DamageCast(FZkGameMgr&, FPacketReader& In)
{
    FCastHead H;
    ReadCounts(In, H);
    // The same order as AreaCast but with no form byte between the two fields.
    H.HitKind = In.Byte();
    H.EffectScale = In.Word();
    return Cast(In, H, true, ETotemCastKind::InnerHit);
}

bool SceneFull(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Flag = In.Byte();
    if (!In.Ok())
        return false;
    // Another flag value, or no UI to show the text, still counts as handled and returns true.
    if (Flag == ZkTotemCode::SceneFull && ZkUi::Present())
        ZkUi::LatestHudMsg(FColor(255, 240, 0, 255), 5.f,
                           appBig5ToString("場景可容納之結界法杖已達上限，請稍候再施放"));
    return true;
}

bool CountDown(FZkGameMgr&, FPacketReader& In)
{
    const WORD TotemID = In.Word();
    const BYTE Count = In.Byte();
    if (!In.Ok())
        return false;
    ZkGame::Totems()->BombCountDown(TotemID, Count);
    return true;
}

bool HasTotems(const FZkGameMgr&)
{
    // Insert, TakenAway, Strike, Cast and CountDown dereference the manager without a null test of
    // their own, so they depend on this condition holding first.
    return ZkGame::Totems() != nullptr;
}

const FZkRcvCase TotemCases[] = {
    {ETotemSub::TotemsPresent, &TotemsPresent}, {ETotemSub::Planted, &Planted},
    {ETotemSub::TakenAway, &TakenAway},         {ETotemSub::Strike, &Strike},
    {ETotemSub::AreaCast, &AreaCast},           {ETotemSub::StatusCast, &StatusCast},
    {ETotemSub::SceneFull, &SceneFull},         {ETotemSub::CountDown, &CountDown},
    {ETotemSub::DamageCast, &DamageCast},
};

const FZkRcvFamily TotemFamily{TEXT("FZKNetRcv::RCV_Totem"), TotemCases, &HasTotems};
} // namespace

void FZKNetRcv::RCV_Totem(FSMessagePacket& Packet)
{
    ZkRcvDispatch(TotemFamily, Packet);
}
