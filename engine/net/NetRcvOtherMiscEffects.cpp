// The miscellaneous family's effects on players: one player's effect by its
// kind (kind 0 also raises the player's gauge), and the effect at the feet
// of every player in sight.
#include "Engine.h"
#include "combat/CI_ZkEffectMgr.h"
#include "data/PacketReader.h"
#include "game/manager/ZkGame.h"
#include "net/NetRcvOtherMiscParts.h"
#include "roles/PlayerNoticeCodes.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/player/FZkPlayer.h"

namespace ZkOtherMiscRcv
{
namespace
{
// Plays emitters on players at the server's word. Both handlers end in Spawn, which scales the
// emitter to the player and lets Place fix it to the spine bone or the feet. PlayerEffect picks
// its emitter from a table by kind, while EveryPlayerEffect uses one fixed entry for the own
// player and the known ones. Nothing is played until the message has been read in full.
enum class EPlace : BYTE
{
    Bone,
    Feet,
};
struct FPlayerEffect
{
    const TCHAR* Emitter;
    // Multiplied by the player's own scale factor in Spawn.
    FLOAT ScaleFactor;
    EPlace Place;
};
// By kind, 0 to 8.
const FPlayerEffect PlayerEffects[] = {
    {TEXT("L7235b"), 1.5f, EPlace::Bone}, {TEXT("L7236b"), 1.5f, EPlace::Bone},
    {TEXT("L7237b"), 1.5f, EPlace::Bone}, {TEXT("L7238b"), 1.f, EPlace::Bone},
    {TEXT("L7197b"), 1.f, EPlace::Feet},  {TEXT("L7197b"), 1.f, EPlace::Feet},
    {TEXT("L7197b"), 1.f, EPlace::Feet},  {TEXT("L7197b"), 1.f, EPlace::Bone},
    {TEXT("L7197b"), 1.f, EPlace::Bone},
};
const BYTE GaugeKind = 0;

void Place(AEmitter& Emitter, APawn& Pawn, EPlace Where)
{
    if (Where == EPlace::Bone)
    {
        Emitter.SetEmitterSpAttachment(&Pawn, FName(TEXT("Bip01 Spine1")));
        return;
    }
    // Location is the middle of the collision cylinder, so one CollisionHeight, its half height,
    // leads down to the feet.
    Emitter.SetLocation(Pawn.Location - FVector(0, 0, Pawn.CollisionHeight));
    // Basing the emitter on the pawn makes it move along.
    Emitter.SetBase(&Pawn);
}

void Spawn(FZkPlayer& Player, APawn& Pawn, const FPlayerEffect& Effect)
{
    if (!ZkGame::Effects())
        return;
    if (AEmitter* Emitter =
            ZkGame::Effects()->SpawnEmitter(Effect.Emitter, Player.GetScaleFactor() * Effect.ScaleFactor))
        Place(*Emitter, Pawn, Effect.Place);
}

void RaiseGauge(FZkPlayer& Player, WORD Add)
{
    Player.GaugeValue += Add;
    // A cap of 0 means no limit. With a cap of 100, 95 plus 10 ends at 100.
    if (Player.GaugeCap != 0 && Player.GaugeValue > Player.GaugeCap)
        Player.GaugeValue = Player.GaugeCap;
}
} // namespace

bool PlayerEffect(FZkGameMgr&, FPacketReader& In)
{
    const DWORD RoleID = In.Dword();
    const BYTE Kind = In.Byte();
    // Only kind 0 carries this word; reading it for other kinds would fail their shorter payload.
    const WORD Add = Kind == GaugeKind ? In.Word() : 0;
    if (!In.Ok())
        return false;
    FZkPlayer* Player = ZkGame::Roles() ? ZkGame::Roles()->GetPlayerHashbyID(RoleID) : nullptr;
    // An unknown player or a kind above 8 is ignored, not reported as a bad message.
    if (!Player || Kind >= std::size(PlayerEffects))
        return true;
    if (APawn* Pawn = Player->GetPawn())
        Spawn(*Player, *Pawn, PlayerEffects[Kind]);
    // The gauge rises even when the player has no pawn to show the effect on.
    if (Kind == GaugeKind)
        RaiseGauge(*Player, Add);
    return true;
}

bool EveryPlayerEffect(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Act = In.Byte();
    if (!In.Ok())
        return false;
    FZkPlayer* Own = ZkGame::MyPlayer();
    APawn* OwnPawn = ZkGame::MyPawn();
    if (Act != ZkPlayerCode::EveryPlayerEffectPlay || !Own || !OwnPawn)
        return true;
    const FPlayerEffect AtFeet{TEXT("L7197b"), 1.f, EPlace::Feet};
    Spawn(*Own, *OwnPawn, AtFeet);
    if (ZkGame::Roles())
        for (TMap<DWORD, FZkPlayer*>::TIterator It(*ZkGame::Roles()->GetZkPlayerHash()); It; ++It)
            if (FZkPlayer* Player = It.Value(); Player && Player->GetPawn())
                Spawn(*Player, *Player->GetPawn(), AtFeet);
    return true;
}
} // namespace ZkOtherMiscRcv
