// A player role, the own player or another: the body built from separate
// meshes by its look and equipment, its animation tables, its action queue,
// postures, sheathing, identity texts, speech, blinking and facing, and the
// effect with which it disappears. The role manager owns it.
#pragma once

#include "combat/FTargetIndicator.h"
#include "roles/player/PlayerAnimNames.h"
#include "roles/DamageKinds.h"
#include "roles/RoleLookData.h"
#include "roles/base/FZkBaseRole.h"
#include "roles/player/FightQueueData.h"
#include "society/SocietyRanks.h"
#include "world/FZkPathMove.h"

class UMaterial;
class USound;
struct WogonDataType;
struct _ZK_ItemDataType;

// What a put-on or take-off addresses.
enum AvatarPartType : INT
{
    APT_None = 0,
    APT_Weapon = 1,
    APT_HeadWear = 2,
    APT_Slot4 = 3,
    APT_UpperGarment = 4,
    APT_Slot10 = 5,
    APT_SecondWeapon = 6,
    APT_LowerGarment = 7,
    APT_Slot2 = 8,
    APT_Gloves = 9,
    APT_Shoes = 10,
    APT_Slot6 = 11,
    APT_Tattoo1 = 12,
    APT_Tattoo2 = 13,
    APT_Tattoo3 = 14,
    APT_WeaponRight = 15,
    APT_WeaponLeft = 16,
    APT_SecondWeaponRight = 17,
    APT_SecondWeaponLeft = 18,
    APT_BattleSuit = 19,
    APT_ShadowSuit = 20,
    APT_Robot = 21,
    APT_Mount = 22,
    APT_BackArmor = 23,
    APT_Shield = 24,
};

// The skinned body parts: the index into the body actor's avatar part
// slots and into EquipIDs. Slots 2, 4, 6 and 10 are filled only by items.
enum SkeletalAvatarType : INT
{
    SAT_UpperGarment = 0,
    SAT_LowerGarment = 1,
    SAT_Slot2 = 2,
    SAT_Gloves = 3,
    SAT_Slot4 = 4,
    SAT_Shoes = 5,
    SAT_Slot6 = 6,
    SAT_Face = 7,
    SAT_Trait = 8,
    SAT_Hair = 9,
    SAT_Slot10 = 10,
    SAT_Count = 11,
};

// The kind of a held weapon; indexes the animation tables by weapon.
enum EquipedWeaponType : INT
{
    EWT_Unarmed = 0,
    EWT_Blade = 1,
    EWT_Sword = 2,
    EWT_Fist = 3,
    EWT_Gun = 4,
    EWT_Leg = 5,
    EWT_Orb = 6,
    EWT_Stick = 7,
    EWT_Es = 8,
    EWT_Dagger = 9,
    EWT_Count = 10,
};

// The emotion numbers beyond the player's own emotions 1 to 20: showing and
// taunting with the held weapon, picking an item up, and the leisure idle
// (also "any emotion", which a new one may interrupt).
namespace ZkEmotion
{
constexpr BYTE FirstOwn = 1;
constexpr BYTE LastOwn = 20;
constexpr BYTE Show = 21;
constexpr BYTE Taunt = 22;
constexpr BYTE PickUp = 254;
constexpr BYTE Leisure = 255;
} // namespace ZkEmotion

// Postures: standing, meditation (eyes closed, no blinking or facing) and
// three other seats; a value below 256 is a martial art's seat.
enum ZkSitType : INT
{
    ZST_Stand = 0,
    ZST_Zazen = 256,
    ZST_Seat1 = 257,
    ZST_Seat2 = 258,
    ZST_Seat3 = 259, // also closes the eyes
};

enum EPLAYER_DISAPPEAR : INT
{
    EPLAYER_DISAPPEAR_None = 0,
    EPLAYER_DISAPPEAR_Thunder = 1,
};

// Called once when a disappear effect reaches its callback time.
using FDisappearCallback = void (*)();

// The animation tables are static members of FZkPlayerAnimNames, filled by
// the first construction; they read as FZkPlayer::IdleNames and so on.
class ENGINE_API FZkPlayer : public FZkBaseRole, public FZkPlayerAnimNames
{
public:
    // Set by the own attribute messages: the top level reached, and a flag
    // the server keeps of each player (0 or 1).
    BYTE bTopLevel{};
    BYTE InfoFlag{};
    // Role states the game counts (RoleState).
    enum
    {
        STATE_CollectA = 20,
        STATE_CollectB = 21,
        STATE_CollectC = 22,
        STATE_PetAction = 23,
        STATE_MountSummon = 24,
        STATE_Dead = 44,
    };
    enum
    {
        NAME_LEN = 15,  // Big5, with the terminator
        TITLE_LEN = 11, // with the terminator
        SERVER_EQUIPS = 16,
        TATTOOS = 3,
        CAST_EMITTERS = 3,
        COMBO_VALUES = 6,
    };
    // Cast emitter state: the weapon enchant emitters stay hidden and the
    // end of the action changes nothing.
    static constexpr BYTE CAST_EMITTERS_KEPT = 0xFF;

    // A player without a pawn; whoever makes it gives it one.
    FZkPlayer();
    // A player of that look in the world: Pawn is a pawn to reuse, or null
    // to spawn one at Location. bPawnReady tells whether it was built.
    FZkPlayer(_ZK_RoleBaseLook InLook, FVector Location, FRotator Rotation, bool bInDead, APawn* InPawn);
    ~FZkPlayer() override;

    // Makes the player the owner of its pawn when the pawn is a game pawn.
    static void SetPawnOwner(FZkPlayer* Player);
    // The kind of weapon an item record is (unarmed without one).
    static EquipedWeaponType GetEWT(const _ZK_ItemDataType* Item);

    // The per-frame update, called by the role manager (virtual after the
    // base's slots, as is the next).
    virtual void Tick(FLOAT DeltaTime);
    // The end of an animation on a channel of the pawn's mesh.
    virtual void AnimEndNotify(INT Channel);
    // Back to life after death.
    void Reborn();
    // Ends the playing action and the fighting stance.
    void ClearAnimAndFightingStatus();
    // The pawn's current stand animation (the one it rests in).
    void SetStandAnim(FName Sequence);
    FName GetStandAnim() const;
    // Whether this is the own player.
    bool IsOwnPlayer() const;

    // --- The base's slots ---
    void SubCreateTargetSpinnyAvatar(AActor* Preview) override;
    void DeleteSelf() override;
    void SetSubFadeStatus(bool bFade) override;
    void SetSubFadeAlphaValue(BYTE Alpha) override;
    void SetSubTexColorMod(bool bOn, BYTE R, BYTE G, BYTE B) override;
    void SetSubMount() override;
    void SetSubDismount() override;
    void SetSubCoMount() override;
    void SetSubDisCoMount() override;
    void SetSubScaleFactor(FLOAT Scale) override;

    // --- Accessors ---
    APawn* GetPawn() const { return Pawn; }
    _ZK_RoleBaseLook* GetCurrentLook() { return &Look; }
    bool IsPlayingAnim() const { return bPlayingAnim != 0; }
    BYTE GetPlayingEmotionKind() const { return PlayingEmotionKind; }
    EquipedWeaponType GetCurEWT() const { return CurEWT; }
    EquipedWeaponType GetCurSecondEWT() const { return CurSecondEWT; }
    ZkSitType GetSitStatus() const { return SitStatus; }
    const _ZK_ItemDataType* GetWeaponData() const { return WeaponData; }
    bool IsSheathed() const { return bSheathed != 0; }
    bool IsPlayingSheatheAnim() const { return bPlayingSheatheAnim != 0; }
    bool IsMountTransformed() const { return bMountTransformed != 0; }
    bool IsMountTransforming() const { return bMountTransforming != 0; }
    bool IsFlying() const { return bFlying != 0; }
    bool IsFighting() const { return bFighting != 0; }
    bool IsDead() const { return bDead != 0; }
    bool IsWearingBattleSuit() const { return bWearingBattleSuit != 0; }
    bool IsWearingShadowSuit() const { return bWearingShadowSuit != 0; }
    BYTE GetBoneScaleStatus() const { return BoneScaleStatus; }
    WORD GetRobotID() const { return RobotID; }
    BYTE GetFightingPoint() const { return FightingPoint; }
    WORD GetFollowNpcID() const { return FollowNpcID; }
    void SetFollowNpcData(WORD NpcID) { FollowNpcID = NpcID; }
    bool GetMovingPhantom() const { return bMovingPhantom != 0; }
    void SetMovingPhantom(bool bOn) { bMovingPhantom = bOn ? 1 : 0; }
    EPLAYER_DISAPPEAR GetDisappearEffect() const { return DisappearKind; }
    WORD GetKungfuID() const { return KungfuID; }
    BYTE GetKungfuStatusLv() const { return KungfuStatusLv; }
    WORD GetActivatingInnerKungfuID() const { return ActivatingInnerKungfuID; }
    bool IsActivatingInnerKungfu() const { return bActivatingInnerKungfu != 0; }
    bool IsActivatingNonmovingInnerKungfu() const { return bActivatingNonmovingInnerKungfu != 0; }
    bool IsTrueAuraStatus() const { return bTrueAura != 0; }
    WORD GetChannelKungfuID() const { return ChannelKungfuID; }
    WORD GetChannelKungfuStatusID() const { return ChannelKungfuStatusID; }
    bool IsCastingChannelKungfu() const { return ChannelKungfuID != 0; }
    bool GetPKStatus() const { return PKEmitter != nullptr; }
    bool InSpeechShowTime() const { return SpeechElapsed < SpeechDuration; }
    bool IsCollecting() const
    {
        return RoleState == STATE_CollectA || RoleState == STATE_CollectB || RoleState == STATE_CollectC ||
               RobotID != 0;
    }
    // Writes six IDs: weapon, head-wear, slot 4, upper garment, slot 10 and
    // back armour.
    void GetAllEquipmentID(WORD* Out) const;

    // --- Avatar assembly and looks ---
    bool SpawnSkeletalAvatarPawn(FVector Location, FRotator Rotation);
    bool SpawnSkeletalAvatarPart(WORD ItemID, SkeletalAvatarType Slot, bool bRecord);
    bool SpawnAttachedAvatarPart(WORD ItemID, AvatarPartType Part, bool bFromEquip);
    bool SpawnTattooPart(WORD ItemID, AvatarPartType Part, bool bRecord);
    bool SpawnBattleSuit(BYTE SuitKind, FVector Location, FRotator Rotation);
    bool SpawnRobot(WORD InRobotID, FVector Location, FRotator Rotation);
    bool SetEyeState(bool bOpen);
    bool ChangeHair(BYTE Style, BYTE Color);
    bool ChangeFaceStyle(BYTE Style);
    bool ChangeSkinColor(BYTE Color);
    bool ChangeTrait(BYTE InTrait);
    bool ChangeUnderwearStyle(BYTE Style);
    bool ChangeGender(BYTE Gender);

    // --- Equipment ---
    // Queue the change; both return true.
    bool PutOnEquipment(WORD ItemID, AvatarPartType Part, bool bFlag);
    bool TakeOffEquipment(AvatarPartType Part);
    bool PerformPutOnEquipment(WORD ItemID, AvatarPartType Part, bool bShowEffect);
    bool PerformTakeOffEquipment(AvatarPartType Part);
    void CheckChangeWeaponIdleAnim();
    void CheckEquipEmitter();
    void ClearEquipEmitter();
    using FZkBaseRole::ClearAllWeaponEmitter;
    void ClearAllWeaponEmitter(bool bForce);
    void SetSpItemEmitter(WORD ItemID);
    void ActivateSpItem(WORD ItemID);

    // --- Mounts, sheathing and scale ---
    void SetMountTransform(bool bTransformed, bool bAnimate);
    // 0 sheathes, 1 draws, other values play whatever the state.
    void Sheathe(BYTE Mode);
    bool SheatheNotify(bool bPlaySound);
    bool SecondSheatheNotify(bool bPlaySound);
    void CheckWeaponSheatheStatus(const WogonDataType* Skill);
    // 1 right, 2 left, 3 both.
    void SpawnGunFireEmitter(INT Hands);
    // Shows or hides the PK marker.
    void SetPKEmitterVisible(bool bVisible);
    bool IsFemale() const { return Look.Gender != 0; }
    // The mesh pivot's height of a standing body at that size: raised for
    // the big-feet proportions and for a woman.
    FLOAT GetStandPivotZ(FLOAT Scale) const;

    // --- Postures, identity, speech, hiding, disappearing ---
    void PerformSetSitStatus(bool bSit, ZkSitType Type, bool bAnimate);
    void SetFly(bool bFly);
    void PerformEmotion(BYTE Kind);
    // Hides or shows the four weapon actors (the flag is kept); showing
    // stops while the pawn itself is hidden.
    void SetWeaponHidden(bool bHidden);
    void SetBackArmorHidden(bool bHidden);
    void SetShieldHidden(bool bHidden);
    void SetPKStatus(bool bOn);
    void SetBlendParams(bool bWholeBody, bool bForce);
    void SetBoneScaleStatus(BYTE Status);
    void SetFightingPoint(BYTE Point);
    void SetGuildID(WORD ID);
    void SetGuildRank(EGuildRank Rank);
    void SetAllyID(WORD ID);
    void SetAllyRank(EAllyRank Rank);
    void SetTitle(const TCHAR* Text);
    void SetTitleID(WORD ID);
    void SetElder();
    void SetParty(BYTE) {}
    void UpdateSpeech(FLOAT DeltaTime);
    void SetSpeechString(FString* Text);
    void ZkSetHidden(bool bHidden);
    void CheckDrawSilhouette();
    WORD IsHenshin();
    void SetDisappearEffect(EPLAYER_DISAPPEAR Kind, FDisappearCallback Callback, FLOAT CallbackTime);
    void SetDisappearEffect(INT Index, APawn* TargetPawn, EPLAYER_DISAPPEAR Kind, FDisappearCallback Callback,
                            FLOAT CallbackTime);
    void EndDisappearEffect();
    void UpdateDisappearEffect(FLOAT DeltaTime);

    // --- The action queue's entries ---
    void PlayEmotion(BYTE Emotion);
    void SetSitStatus(bool bSit, ZkSitType Type, bool bQueued);
    void SetFightingStatus(bool bOn, BYTE TargetKind, DWORD TargetID);
    void SetKungfuStatus(BYTE Level, bool bQueued, WORD InKungfuID);
    void StatusKnockDown(bool bDown, bool bPlay);
    void StatusDazingAnim(BYTE Status);
    void SetDeath(DWORD DeathPos);
    void StartTrueAura(bool bQueued);
    void DevilTransform(BYTE Form, bool bAnimated);
    // The hit frame of the transformation: the devil form goes on and the
    // animation goes on from the same frame.
    void DevilTransformNotify(BYTE Form, USound* Sound, FLOAT Volume, INT Radius);

    // --- Stances and actions (the queue's performers) ---
    void PerformSetFightingStatus(bool bInFighting, BYTE TweenMode);
    void PerformSetKungfuStatus(BYTE Level);
    void PerformCancelActInnerKungfu();
    void PerformStopChannelKungfu(BYTE Reason);

    // --- The action queue's attack and martial-art entries (target codes
    // are the sender's: 0 NPC, 1 player, 2 device, 3 pet, 4 totem for the
    // attacks; the indicator's kinds for the casts). A passed list belongs
    // to the queue from then on. ---
    void AttackTarget(DWORD TargetID, BYTE Code, DWORD Damage, BYTE HitKind, WORD TimeBudgetMs,
                      DWORD HpAfter);
    void AttackMissTarget(DWORD TargetID, BYTE Code, WORD TimeBudgetMs);
    void SpRangeAttack(TArray<ZkInnerKungfuTargetData*>* List, ZkFightQueueType Kind);
    void ActComboStatus(BYTE Kind, BYTE Level);
    void ActExtraDamage(DWORD Amount, DWORD HpAfter);
    void KungfuAttackTarget(DWORD TargetID, BYTE Code, DWORD Damage, WORD InKungfuID, BYTE ComboStep,
                            BYTE Retarget, BYTE HitKind, WORD TimeBudgetMs, DWORD HpAfter);
    void KungfuAttackMissTarget(DWORD TargetID, BYTE Code, WORD InKungfuID, BYTE ComboStep, WORD TimeBudgetMs,
                                BYTE Retarget);
    void ActInnerKungfu(DWORD TargetID, WORD InKungfuID, ZkFightQueueType Kind, bool bLeadIn);
    void CancelActInnerKungfu();
    void CastInnerKungfu(WORD InKungfuID, BYTE TargetMode, BYTE NpcCount, BYTE PlayerCount, BYTE PetCount,
                         BYTE OtherCount, BYTE HitKind, WORD EffectScale,
                         TArray<ZkInnerKungfuTargetData*>* List, ZkFightQueueType Kind, DWORD HpAfter,
                         DWORD GroundPos);
    void CastAbsorbKungfu(WORD InKungfuID, BYTE Code, DWORD TargetID, BYTE AbsorbKind, DWORD Amount,
                          DWORD HpAfter);
    void CastChannelKungfu(WORD InKungfuID, WORD ChannelStatusID, BYTE TargetCode, DWORD TargetID,
                           DWORD GroundPos);
    void StopChannelKungfu(BYTE Reason);
    void LaunchFlyingInnerKungfu(WORD InKungfuID, BYTE TargetCode, DWORD TargetID, WORD FlightTimeMs);
    void UltraAttack(BYTE UltraID, BYTE TargetCode, DWORD TargetID, BYTE Stage, BYTE HitKind, DWORD Damage,
                     BYTE ResultFlag, DWORD HpAfter);
    void UltraAreaEffect(BYTE UltraID, BYTE Stage, BYTE NpcCount, BYTE PlayerCount, BYTE PetCount,
                         BYTE HitKind, WORD EffectScale, TArray<ZkInnerKungfuTargetData*>* List);
    void ChopAttack(BYTE UltraID, BYTE TargetCode, DWORD TargetID, BYTE Stage, BYTE HitKind, DWORD Damage,
                    BYTE ResultFlag);
    void RangeAttack(BYTE NpcCount, BYTE PlayerCount, BYTE PetCount, BYTE OtherCount, WORD EffectScale,
                     TArray<ZkInnerKungfuTargetData*>* List);
    void StopTrueAura(BYTE Reason);
    // The self effects the combat manager asks for.
    void ActivateSpState(WORD StateID);
    void ActivateSpKungfu(WORD InKungfuID);
    // A plain attack of the held weapon, one of its four at random (the
    // argument is not used).
    FName GetAttackAnimName(AttackActionType Action) const;
    // Spawns the cast emitters of an effect number on the bones of an
    // attach mode (1 to 11; other modes spawn nothing).
    void SpawnCastEmitter(WORD EffectNumber, BYTE AttachMode);
    void PerformStartTrueAura(bool bAnimate);

    // --- Being hit and hit resolution (PlayerBeAttacked.cpp, PlayerHitPoints.cpp,
    // PlayerHitResolution.cpp) ---
    // Shows one hit or combat result on the player: reaction, shake,
    // impacts, sounds, the number, and the hit points (Stamp orders the
    // updates; HPAfter, 0xFFFFFFFF for none, is the server's value at the
    // last hit).
    void BeAttacked(ZkDamageQueueType Kind, DWORD Damage, DWORD Stamp, bool bLastHit, bool bByOwnPlayer,
                    BYTE HitKind, INT EffectNumber, FRotator AttackerRotation, ZkDamageClass Class,
                    DWORD HPAfter);
    // A status tick the server reports: healing, damage, then its effect.
    using FZkBaseRole::StatusEffect;
    void StatusEffect(WORD StatusID, BYTE EffectType, WORD Value, DWORD HPAfter);
    void SetKnockBack(bool bInKnockBack);
    // The hit frame of an attack: applies the head of the queue to its
    // targets, split over HitCount frames, with the notify's sounds.
    void HitEffectSoundNotify(INT HitCount, bool bHitFlag, bool bLastHit, USound* Sound, USound* Sound3,
                              FLOAT Volume, INT Radius);
    // The class of damage the player's hits carry.
    ZkDamageClass GetDamageClass() const;
    // A gun is drawn in either hand.
    bool IsGunDrawn() const;
    FVector KnockBackOrigin; // where the pawn stood when knock-back began
    INT KnockBackProgress{};

    // --- Statuses that change the looks ---
    using FZkBaseRole::AddStatus;
    using FZkBaseRole::Clone;
    using FZkBaseRole::RemoveStatus;
    // True when the status was present already.
    bool AddStatus(WORD StatusID, FLOAT Time, DWORD Param1, DWORD Param2, DWORD Param3, BYTE ServerIndex);
    void RemoveStatus(WORD StatusID, BYTE ServerIndex);
    void Clone(FZkStatusArray* Source);

    // The slow-motion factor the attack actions keep in ComboValues[0].
    FLOAT GetSlowMotionFactor() const;
    void SetSlowMotionFactor(FLOAT Factor);

    // --- Members, in this order after the base's (the role ID is the
    // base's RoleID) ---
    FZkPathMove PathMove;
    BYTE bPawnReady{}; // the constructor built the pawn and body
    char Name[NAME_LEN]{};
    char SubName[NAME_LEN]{};
    // A value the effect messages raise up to its cap (0: no cap).
    INT GaugeValue{};
    INT GaugeCap{};
    WORD GuildID{};
    EGuildRank GuildRank{};
    WORD AllyID{};
    EAllyRank AllyRank{};
    BYTE ForceID{};
    TCHAR Title[TITLE_LEN]{};
    DWORD OnlineValue{};
    BYTE OnlineFlag{};
    // A lobby role's creation date, year x 10000 + month x 100 + day.
    DWORD CreateDate{};
    INT RoleState{}; // 20, 21 and 22 collecting
    const _ZK_ItemDataType* WeaponData{};
    const _ZK_ItemDataType* SecondWeaponData{};
    WORD WeaponWDValue{};
    WORD SecondWeaponWDValue{};
    BYTE EquipAuraClass{};
    BYTE EquipAuraLevel{};
    BYTE BattleAuraClass{};
    BYTE School{}; // 1 to 5; also the spell-mark material's number
    BYTE Camp{};
    BYTE PKColorIndex{}; // 9 no team colour
    WORD TitleID{};
    BYTE AllyFlagMode{};
    BYTE PartyIconStyle{};
    TCHAR GuildName[NAME_LEN]{};
    TCHAR AllyName[NAME_LEN]{};
    TCHAR GuildRankName[TITLE_LEN]{};
    TCHAR AllyRankName[TITLE_LEN]{};
    BYTE bElder{};
    BYTE StatusMark{};
    UMaterial* TitleMaterial{};
    // The hidden-equipment mask: bit 1 << (piece - 1) while equipment piece
    // 1-10 is hidden (bit 3, piece 4: no weapon enchant emitters).
    WORD DisplayFlags{};
    // The weapon display actor attached to the pawn, and whether the player
    // shows it (1); the near look hides it while the camera is close.
    AActor* WeaponDisplayActor{};
    BYTE WeaponDisplay{};
    WORD ServerEquipIDs[SERVER_EQUIPS]{};
    WORD Pos28ItemID{}; // the item worn at equipment position 28
    BYTE bHasTotem{};
    BYTE bHasPet{};
    DWORD HPStamp{};
    INT CurHP{};
    INT MaxHP{};
    BYTE bDeathMark{};
    FTargetIndicator Target;
    FLOAT DisappearElapsed{};
    FLOAT DisappearDuration{};
    FLOAT DisappearCallbackTime{};
    DWORD bDisappearHidden{};
    AActor* DisappearActor{};
    EPLAYER_DISAPPEAR DisappearKind{};
    FDisappearCallback DisappearCallback{};
    WORD EquipIDs[SAT_Count]{};
    BYTE SkinVariant[TATTOOS]{'a', 'a', 'a'};
    WORD TattooIDs[TATTOOS]{};
    _ZK_RoleBaseLook Look{};
    AZkAvatarMesh* BackArmor{};
    AZkAvatarMesh* Shield{};
    WORD WeaponID{};
    WORD SecondWeaponID{};
    WORD BackArmorID{};
    WORD ShieldID{};
    WORD RobotID{};
    BYTE bWearingBattleSuit{};
    BYTE bWearingShadowSuit{};
    // The moving after-image the back armour shows (the skill bar switches it).
    BYTE bAfterImage{};
    BYTE bDead{};
    BYTE bWeaponHidden{};
    FLOAT EyeTimer{};
    BYTE bEyesOpen{1};
    ZkSitType SitStatus{};
    EquipedWeaponType CurEWT{};
    EquipedWeaponType CurSecondEWT{};
    BYTE BoneScaleStatus{};
    BYTE bMountTransformed{};
    BYTE bMountTransforming{};
    BYTE bPlayingSheatheAnim{};
    BYTE bSheathed{};
    BYTE bSecondSheathed{1};
    BYTE bSheathePending{};
    BYTE bSheatheWholeBody{};
    BYTE bFlying{};
    BYTE bFighting{};
    TArray<ZkFightQueueData*> FightQueue; // owned, head first
    BYTE bPlayingAnim{};
    BYTE PlayingEmotionKind{};
    BYTE ActionByte{};
    BYTE bActionTwist{};
    BYTE bSpineTwist{};
    FLOAT SpineTwistTimer{};
    INT SpineTwistColumn{};
    BYTE bActionNoTwist{};
    BYTE bWholeBodyBlend{};
    FLOAT FightingTimer{};
    WORD KungfuID{};
    BYTE KungfuStatusLv{};
    const WogonDataType* KungfuData{};
    WORD ActivatingInnerKungfuID{};
    BYTE bActivatingInnerKungfu{};
    BYTE bActivatingNonmovingInnerKungfu{};
    BYTE NextTargetKind{};
    DWORD NextTargetID{};
    BYTE bTrueAura{};
    AEmitter* CastEmitters[CAST_EMITTERS]{};
    BYTE CastEmitterState{};
    FVector FacePoint;
    FLOAT FaceTimer{0.5f};
    // [0] slow-motion factor (a FLOAT), [1] pending special range attacks,
    // [2] pending combos, [3] pending extra damage, [4] ultra actions,
    // [5] pending range attacks.
    INT ComboValues[COMBO_VALUES]{};
    WORD ChannelKungfuID{};
    WORD ChannelKungfuStatusID{};
    BYTE FightingPoint{};
    WORD WeaponEmitterKeepID{};
    BYTE StatusDamageClass{};
    BYTE BattleSuitKind{};
    BYTE ActionEndMark{};
    WORD FollowNpcID{};
    AEmitter* EquipEmitter{};
    AEmitter* KungfuStatusEmitters[2]{};
    AEmitter* PKEmitter{};
    AEmitter* SitEmitter{};
    AEmitter* SpItemActor{};
    AEmitter* FightingPointEmitter{};
    AEmitter* ActionEmitter{};
    FLOAT SpeechElapsed{};
    FLOAT SpeechDuration{3.f};
    BYTE bNewSpeech{};
    BYTE bMovingPhantom{};
    FLOAT PhantomTimer{};
    // Values of the area messages that the GUI package reads: a 32-bit value
    // with the time it came (ms), and two bytes.
    DWORD StampedValue{};
    DWORD StampedValueTime{};
    BYTE GUIValues[2]{};
    // The arena: the battlefield group the player fights in (0: none),
    // compared with the group of the battlefield roster.
    BYTE BattlefieldGroup{};

private:
    // Being hit: the hit points' part of a hit, under the stamp rule; the
    // hit resolution's steps.
    void SetCurHP(DWORD Damage, bool bLastHit, DWORD HPAfter, DWORD Stamp);
    void PlayHitReaction();
    void ShowImpact(DWORD Kind, INT EffectNumber, FRotator AttackerRotation, ZkDamageClass Class);
    void ShowHitNumbers(DWORD Kind, DWORD Damage, BYTE HitKind, bool bByOwnPlayer);
    // Resolves the first queued range attack on its targets; with a pawn
    // its impact shows there and the entry leaves the queue, without one
    // (the head) it stays for the queue to remove.
    void HandleRangeAttack(APawn* ImpactPawn);
    friend struct FPlayerHitResolution;

    // Starts the head of the queue, or speeds up the playing animation.
    void CheckFightQueue();
    // Appends a record of that kind (other fields zero) and returns it.
    ZkFightQueueData* NewQueueEntry(ZkFightQueueType Kind);
    // The same, stamped with the time it was queued (attacks and casts).
    ZkFightQueueData* NewTimedEntry(ZkFightQueueType Kind);
    void QueueEntry(ZkFightQueueData* Entry);
    // Carries out the head (at the head, or just taken off it for the
    // kinds that end at once).
    void PerformQueueHead(ZkFightQueueData& Entry);
    void InterruptActivation();
    void CatchUpQueue();
    // What the shared stances (roles/base/QueueStances.h) ask of the player.
    friend struct FZkQueueStances;
    FName QueueDazeSequence(BYTE Kind) const;
    void SetQueueStand(FName Sequence);
    bool PlayQueueAction(FName Sequence);
    void HoldQueueHead() { bPlayingAnim = 1; }
    void PerformDevilTransform(const ZkFightQueueData& Entry);
    // The devil emitter of that name on the body, sized for the gender.
    AEmitter* SpawnDevilEmitter(const TCHAR* EffectName);
    // The look rules of a status held (bImmediate: added now, not cloned).
    void ShowStatusLooks(WORD StatusID, bool bImmediate);
    void PerformEquipment(const ZkFightQueueData& Entry);
    // The indicator's target, saved for the end of an activation.
    void SaveTarget();
    // Sets the current martial art and its definition.
    void SetCurrentKungfu(WORD ID);
    // Plays Sequence on channel 0 and also on the upper-body channel 12.
    bool PlayBlendedAction(FName Sequence, FLOAT Rate, FLOAT Tween, bool bWholeBody);

    // --- The queue's performers. One that cannot animate its head ends it
    // through AnimEndNotify(0) and reads nothing of it afterwards. ---
    void PerformKungfuStatusOn(const ZkFightQueueData& Entry);
    void PerformKungfuStatusOff();
    // Kinds 23 to 28, 30 to 36 and 43: the indicator, then the performer.
    void PerformActivation(const ZkFightQueueData& Entry);
    void PerformCastEntry(const ZkFightQueueData& Entry);
    void PerformChannelEntry(const ZkFightQueueData& Entry);
    void PerformDeath(DWORD DeathPos);
    void PerformAttackAction(INT TimeBudgetMs);
    void PerformKungfuAttackAction(INT TimeBudgetMs);
    void PerformCastInnerKungfu(WORD InKungfuID);
    void PerformUltraAttackAction();
    void PerformUltraAreaEffectAction();
    void PerformChopAttackAction();
    void PerformUltraStage(const ZkFightQueueData& Entry, BYTE RecordID, bool bChop);
    void PerformActInnerKungfu(WORD InKungfuID, bool bLeadIn);
    void PerformCastChannelKungfu(WORD InKungfuID);
    void PerformStopTrueAura(BYTE Reason);
    // The aura's start (0), loop (1) or end (2) of the player's school;
    // none for a school outside the table.
    FName TrueAuraName(INT Phase) const;
    void PerformSpRangeAttack(ZkFightQueueData& Entry);
    // The hit at once and the end of the head, for an action not animated.
    void ResolveUnanimated();
    // Starts the head's attack, fitted into its time budget, on channel 0
    // and the upper-body channel; false when it is not animated, and then
    // its hit lands at once and the head ends.
    bool PlayFittedAttack(FName Sequence, const ZkFightQueueData& Entry, bool bMiss, bool bHitTiming,
                          FLOAT RateFactor, INT& OutFrames, FLOAT& OutRate);
    // Starts a cast-like sequence on channel 0 (and the upper body channel
    // when it starts); the pose index from its prefix.
    bool PlayCastSequence(FName Sequence, FLOAT Rate, bool bWholeBody, bool bBlend);
    // The weapon trail of an attack (not with a gun).
    void SpawnAttackRibbon(INT Frames, FLOAT Rate, WORD RibbonKungfuID, bool bCombo);
    // The self effect and the cast emitter of a cast's definition.
    void ShowCastEffects(const WogonDataType& Art);
    // The after-image of a plain attack, mirrored through the target.
    void AddMirroredPhantom(FName Sequence, FLOAT Rate);
    // Enters the fighting stance for an action unless fighting or dead.
    void EnterFightForAction();
    // The hit shown on the player itself for a self effect.
    void ShowSelfEffect(INT EffectNumber);
    // Both cast emitters go.
    void DestroyCastEmitters();
    // The activation emitter of an effect number: on the spine, else its
    // feet variant on the ground.
    AEmitter* SpawnActivationEmitter(WORD Number);
    // What the end of an activation or a channel shows.
    void EndActivationLooks(bool bPlayCancelSound);
    // The size of the player's effects (a woman's are smaller).
    FLOAT EffectScale() const { return ScaleFactor * (Look.Gender ? 0.8f : 1.f); }
    // Counts the heads that ended; a performer that ended its head at once
    // shows as a change of it.
    DWORD QueueHeadsEnded{};

    // Tick's steps.
    void TickPhantoms(FLOAT DeltaTime);
    void TickFightingStance(FLOAT DeltaTime);
    void TickSpineTwist(FLOAT DeltaTime);
    void TickAnimFollowing();
    void TickBlinking(FLOAT DeltaTime);
    void TickFacing(FLOAT DeltaTime);
    // AnimEndNotify's channel 0.
    void EndPlayingAction();
    void ReleaseFinishedHead(ZkFightQueueData& Head);
    // The rows of the 22-row tables: a gender byte other than 0 counts as 1.
    INT GenderRow() const { return Look.Gender ? 1 : 0; }

    // Mounts and sheathing: the body actor (the rider mesh while mounted);
    // an orb floating beside Body at that size; the carried actors and
    // emitters attached to Body; channel 0's pose for a mount change.
    AActor* GetBodyActor() const;
    void FloatOrb(AActor* Orb, AActor* Body, FLOAT Scale);
    void AttachCarried(AActor* Body);
    bool PlayDownOrDefendPose();
    // Puts the main or second weapon where its sheathed flag says; false
    // when nothing more is to follow (no weapon, or a leg weapon's shoes).
    bool MoveSheathedWeapons(bool bSecond);
    // Sets the bone a channel of the pawn blends from (none: the whole
    // skeleton), keeping its alpha.
    void SetChannelBlendBone(INT Channel, FName Bone);
    // Plays on channel 0 (once) and makes it the stand animation.
    void PlayBodyPose(FName Sequence, FLOAT Tween = 0.f);
    // An emitter of the effect package at the player's size for effects
    // (a woman's are smaller).
    AEmitter* SpawnPlayerEmitter(const TCHAR* Name);
    // Starts a disappear effect's timing over: kind, callback time, no
    // thunder actor.
    void ResetDisappearTiming(EPLAYER_DISAPPEAR Kind, FLOAT CallbackTime);
    // The rider's seat height and the own camera, from the mount's pose.
    void MeasureRiderHeight();
    // The extra overhead height of flying and of the enlarged head.
    void UpdateOverheadHeight();
};
