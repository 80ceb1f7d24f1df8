// The common base of the roles that stand in the world as pawns, players and
// NPCs: their statuses (the container it derives) and what both show on
// their pawn: fades, stealth, tints, size, a shake, a hit stop, a stretch,
// body and colour effects, weapon actors with their enchant emitters and
// ribbon trails, mounts and passengers, and the visuals of statuses. The ten
// last virtual slots are the subclasses' parts.
#pragma once

#include "roles/status/FZkStatusArray.h"

class AActor;
class AEmitter;
class APawn;
class AZkAvatarMesh;
class RibbonHandle;

enum _FadeType : INT
{
    FADE_None = 0,
    FADE_In = 1,
    FADE_Out = 2,
};

// The kind of one status tick (StatusEffect's Type, from the server): it
// heals, shows one of two amounts, shows an effect without a number, or does
// one of two kinds of damage; other kinds show a plain number.
namespace ZkStatusTick
{
constexpr BYTE None = 0;
constexpr BYTE Heal = 1;
constexpr BYTE Amount = 2;
constexpr BYTE AmountB = 3;
constexpr BYTE EffectOnly = 4;
constexpr BYTE Damage = 11;
constexpr BYTE DamageB = 21;
} // namespace ZkStatusTick

// Where a body effect goes (see AddBodyEffect); from BET_Repeating on the
// effect is spawned again every period.
enum _BodyEffectType : INT
{
    BET_HeadTurning = 0,
    BET_Head = 1,
    BET_Body = 2,
    BET_Hands = 3,
    BET_Feet = 4,
    BET_BodyAtFeet = 5,
    BET_BodyYawOnly = 6,
    BET_LeftHand = 7,
    BET_LeftFoot = 8,
    BET_Repeating = 9,
    BET_RepeatAtFeet = 10,
    BET_RepeatAtHead = 11,
};

// Where weapon trails are drawn.
enum EWeaponRibbonSpawn : INT
{
    WRS_MainWeapon = 0,
    WRS_SecondWeapon = 1,
    WRS_Feet = 2,
};

// A repeating body effect.
struct BodyEffectData
{
    FName Effect;
    FLOAT Period;
    FLOAT Elapsed;
    _BodyEffectType Type;
};

// A colour a status tints the role with (1 to 6 of the colour table).
struct ColorEffectData
{
    WORD StatusID;
    BYTE Color;
};

class ENGINE_API FZkBaseRole : public FZkStatusArray
{
public:
    enum
    {
        MAX_PASSENGERS = 5,
        WEAPON_ACTORS = 4,
        WEAPON_RIBBONS = 2,
        NEUTRAL_COLOR = 130,
    };

    FZkBaseRole();
    // Slot 5. Destroys the weapon actors, the rider mesh, the mount effects,
    // the body effects and weapon emitters, the actors on the pawn, its
    // controller and the pawn, in this order.
    virtual ~FZkBaseRole();
    FZkBaseRole(const FZkBaseRole&) = delete;
    FZkBaseRole& operator=(const FZkBaseRole&) = delete;

    // Slots 6 to 15: the subclasses' parts.
    virtual void SubCreateTargetSpinnyAvatar(AActor* Target) = 0;
    // Asks the role's manager to delete the role later (a fade-out ended).
    virtual void DeleteSelf() = 0;
    virtual void SetSubFadeStatus(bool bFade) = 0;
    virtual void SetSubFadeAlphaValue(BYTE Alpha) = 0;
    virtual void SetSubTexColorMod(bool bOn, BYTE R, BYTE G, BYTE B) = 0;
    virtual void SetSubMount() = 0;
    virtual void SetSubDismount() = 0;
    virtual void SetSubCoMount() = 0;
    virtual void SetSubDisCoMount() = 0;
    virtual void SetSubScaleFactor(FLOAT Scale) = 0;

    // The per-frame update: shake, hit stop, fade or stealth, repeating body
    // effects, colour effects, size and stretch.
    void Tick(FLOAT DeltaTime);

    // --- Fades, tints, speed and size ---
    void SetFade(_FadeType Type, FLOAT Time, bool bKeep);
    void SetFadeStatus(bool bFade);
    void SetFadeAlphaValue(BYTE Alpha);
    void SetTexColorMod(BYTE R, BYTE G, BYTE B);
    void SetSlowMotion(FLOAT Time);
    void SetAccelAnim();

    // --- Body and colour effects ---
    // bAttach (players) puts the emitter on a bone of the pawn.
    void AddBodyEffect(bool bReplace, bool bAttach, FName Effect, _BodyEffectType Type, FLOAT Period);
    void RemoveBodyEffect(FName Effect);
    void ClearBodyEffect();
    void AddColorEffect(bool bReplace, WORD StatusID, BYTE Color);
    void RemoveColorEffect(WORD StatusID);

    // --- The preview copy of the role's body ---
    void CreateTargetSpinnyAvatar(AActor* Target);
    void DestroyTargetSpinnyAvatar(AActor* Target);

    // --- Weapon emitters and trails ---
    void SpawnWeaponEnchantEmitter(BYTE Part, BYTE Grade, BYTE Level, BYTE WeaponType, BYTE bSmall,
                                   WORD EffectID);
    void SpawnWeaponRibbonEmitter(WORD ItemID, WORD, FLOAT, FLOAT, WORD, bool, EWeaponRibbonSpawn Kind);
    void ClearAllWeaponEmitter();
    void ClearAllSecondWeaponEmitter();

    // --- Statuses with their visuals (bIsPlayer: the role is a player) ---
    // True when the ID was present already (then nothing visual happens).
    bool AddStatus(bool bIsPlayer, WORD StatusID, FLOAT Time, DWORD Param1, DWORD Param2, DWORD Param3,
                   BYTE ServerIndex);
    void RemoveStatus(bool bIsPlayer, WORD StatusID, BYTE ServerIndex);
    void Clone(bool bIsPlayer, FZkStatusArray* Source);
    void ClearStatus();
    // One tick of a status as the server reports it: its emitter, sound and
    // floating number.
    void StatusEffect(WORD StatusID, BYTE Type, WORD Value, bool bIsPlayer);

    // --- Mounts (players only): the pawn becomes the mount, the body rides
    // on the rider mesh; passengers hang on the driver's bones ---
    // Nothing when mounted already.
    void Mount(WORD ItemID);
    // False when not mounted.
    bool Dismount();
    // Called on the driver: takes the passenger aboard / lets it off.
    void CoMount(FZkBaseRole* Passenger);
    void DisCoMount(FZkBaseRole* Passenger);
    // Lets every passenger off through the role manager.
    void ClearPassengers();
    // A passenger's driver's mount item, 0 when not riding along or the
    // driver is gone.
    WORD GetCoMountID();
    // "mountpoint" for 1, else "mountpoint<Index>".
    static FName GetMountPointNam(BYTE Index);

    WORD GetMountID() const { return MountID; }
    bool IsMounting() const { return bMounting != 0; }
    bool IsCoMounting() const { return bCoMounting != 0; }
    BYTE GetCoMountCount() const { return CoMountCount; }
    DWORD GetFirstPassenger() const { return Passengers[0]; }
    bool IsCoMountOn(DWORD RoleID) const;
    bool IsFading() const { return bFading != 0; }
    bool GetStealthStatus() const { return StealthStatus != 0; }
    void SetStealthStatus(bool bOn) { StealthStatus = bOn ? 1 : 0; }
    bool IsTexColorMod() const { return bTexColorMod != 0; }
    FLOAT GetScaleFactor() const { return ScaleFactor; }
    void SetDesiredScaleFactor(FLOAT Scale) { DesiredScaleFactor = Scale; }
    bool IsDazing() const { return bDazing != 0; }
    bool IsKnockDown() const { return bKnockDown != 0; }
    bool IsCharging() const { return ChargeCount != 0; }
    void SetShake()
    {
        ShakeState = 1;
        ShakeTime = 0.2f;
    }
    void SetWrapEffect(FLOAT Time)
    {
        WrapTime = Time;
        WrapElapsed = 0.f;
    }
    // Turns the pawn towards a point.
    void FaceLoc(FVector Point);

    // The role's ID as the server knows it (a player's role ID, an NPC's ID).
    DWORD RoleID{};

    APawn* Pawn{};
    AZkAvatarMesh* RiderMesh{};
    AActor* WeaponActor[WEAPON_ACTORS]{};
    AEmitter* WeaponEnchantEmitter[WEAPON_ACTORS]{};
    RibbonHandle* WeaponRibbon[WEAPON_RIBBONS]{};
    TArray<WORD> ListedStatusIDs;
    BYTE bAutoSelected{};
    BYTE bKnockBack{};
    BYTE bMoveEffect{};
    BYTE bFading{};
    _FadeType FadeType{FADE_None};
    FLOAT FadeTime{};
    FLOAT FadeElapsed{};
    BYTE StealthStatus{};
    BYTE StealthAlpha{255};
    BYTE bFadeKeep{};
    BYTE bMounting{};
    BYTE bCoMounting{};
    BYTE MountAnimMode{};
    BYTE PassengerAnimMode{};
    WORD MountID{};
    BYTE CoMountCount{};
    TArray<AEmitter*> BodyEffectEmitters;
    TArray<BodyEffectData*> BodyEffects;
    TArray<ColorEffectData*> ColorEffects;
    INT ColorEffectIndex{};
    FLOAT ColorEffectTime{};
    BYTE bTexColorMod{};
    // A driver's passengers' role IDs. A passenger's driver: its role ID in
    // slot 0, by which it is always looked up (it may be deleted first);
    // slot 1 stays 0, no address is kept.
    DWORD Passengers[MAX_PASSENGERS]{};
    FLOAT MountScale{1.f};
    TArray<AEmitter*> MountEffectEmitters;
    FLOAT ScaleFactor{1.f};
    FLOAT DesiredScaleFactor{1.f};
    BYTE ShakeState{};
    FLOAT ShakeTime{};
    FLOAT SlowMotionTime{};
    FLOAT SavedAnimRate{};
    FLOAT WrapTime{};
    FLOAT WrapElapsed{};
    BYTE bDazing{};
    BYTE bKnockDown{};
    BYTE ChargeCount{};

protected:
    void SetScaleFactor(FLOAT Scale, bool bSetDesired);

private:
    void TickShake(FLOAT DeltaTime);
    void TickSlowMotion(FLOAT DeltaTime);
    void TickFade(FLOAT DeltaTime);
    void TickBodyEffects(FLOAT DeltaTime);
    void TickColorEffects(FLOAT DeltaTime);
    void TickSize(FLOAT DeltaTime);
    void TickWrap(FLOAT DeltaTime);
    // The pawn, each weapon actor and the rider mesh, as far as they exist;
    // their number.
    INT GetShownActors(AActor* (&Out)[2 + WEAPON_ACTORS]) const;
    // Statuses: steps 2 to 6 of an add (bCloned: as Clone shows them).
    void ShowStatus(bool bIsPlayer, WORD StatusID, bool bCloned);
    void ShowStatusKind(bool bIsPlayer, const StatusDataType& Data, bool bCloned);
    void HideStatusKind(bool bIsPlayer, const StatusDataType& Data);
    void AddChargeRibbon();
    // An emitter into a weapon slot; one already there is destroyed first.
    void StoreEnchantEmitter(INT Slot, AEmitter* Emitter);
};
