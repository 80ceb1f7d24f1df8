// The effect manager: emitters of the effect package spawned by class name,
// the weather of the map, the pools of block markers, and the short-lived
// screen decorations (floating damage numbers, activity values and
// pictures, the one-second activity banner), aged here and drawn on the HUD.
#pragma once

#include "Core.h"

#include "roles/DamageKinds.h"

class AActor;
class AEmitter;
class APawn;
class ArenaEffect;
class AxWeatherEffect;
class UCanvas;
class UMaterial;
class UTexture;

// Kinds of floating numbers (the look of each is in the drawing): 15 to 22
// are words darting sideways, 23 to 25 gains shown at the own pawn that
// merge when they come in one burst.
enum EDamageValueType : INT
{
    // The numbers of a status tick: damage, healing, an amount, any other.
    DVT_TickDamage = 2,
    DVT_TickHeal = 8,
    DVT_TickAmount = 10,
    DVT_TickOther = 12,
    DVT_FirstLabel = 15,
    DVT_LastLabel = 22,
    DVT_FirstGain = 23,
    DVT_LastGain = 25,
};

// Activity pictures; 1 and 2 are drawn.
enum EActPatternType : INT
{
    ACTPAT_None = 0,
    ACTPAT_First = 1,
    ACTPAT_Second = 2,
};

// How a martial-art effect sits on its actor (taken, not used).
enum EffectAttachType : INT
{
    EAT_None = 0,
};

// One floating number anchored in the world.
struct DamageValueEffect
{
    EDamageValueType Type;
    QWORD Value;
    BYTE Digits;
    bool Flag; // the caller's flag: chooses the texture set
    FLOAT Duration;
    FLOAT Age;
    FVector Location;
};

// One floating activity value in screen space.
struct ActValueEffect
{
    DWORD Value; // magnitude
    BYTE Sign;   // 1 zero or positive, 2 negative
    BYTE Digits; // 0 for the value 0
    FLOAT X, Y;
    FLOAT Age;
    FLOAT Scale;
};

// One activity picture in screen space, centred on (X, Y).
struct ActPatternEffect
{
    EActPatternType Pattern;
    FLOAT X, Y;
    FLOAT Duration;
    FLOAT Age;
    FLOAT Scale;
};

// A registered effect: placed at a location (AttachedActor null) or on an
// actor.
struct EffectEntry
{
    AEmitter* Emitter;
    AActor* AttachedActor;
    DWORD Extra;
};

class ENGINE_API CI_ZkEffectMgr
{
public:
    enum
    {
        WEATHER_Rain = 0,
        WEATHER_Snow = 1,
        WEATHER_None = 255,
    };
    // The number texture sets; entries 0 to 9 are the digits.
    enum ENumberSet
    {
        NUM_A,
        NUM_R,
        NUM_G,
        NUM_D,
        NUM_P,
        NUM_W,
        NUM_F,
        NUM_SETS,
        NUM_MAX_ENTRIES = 17,
    };
    // The activity texture slots.
    enum
    {
        ACT_Start,
        ACT_End,
        ACT_No1,
        ACT_No2,
        ACT_TEXTURES,
        ACT_PICTURES = 2, // pictures 4 and 5
    };
    // The banner's states.
    enum
    {
        BANNER_None = 0,
        BANNER_Start = 1,
        BANNER_Stage = 2,
        BANNER_End = 3,
    };

    CI_ZkEffectMgr();
    ~CI_ZkEffectMgr();
    CI_ZkEffectMgr(const CI_ZkEffectMgr&) = delete;
    CI_ZkEffectMgr& operator=(const CI_ZkEffectMgr&) = delete;

    // Empties the numbers, values and pictures, ends the banner and resets
    // the arena marker; weather and block pools stay.
    void Reset();
    // Ages the lists (not while a matinee plays).
    void Tick(FLOAT DeltaSeconds);

    // Appends a floating number, or merges a gain into a fresh one; always
    // true.
    bool AddDamageValueEffect(QWORD Value, EDamageValueType Type, bool Flag, FVector Location);
    // Adds Value to a number of that type younger than 0.1 s; true when
    // merged.
    bool MergeDamageValue(EDamageValueType Type, QWORD Value);
    void AddActValueEffect(INT Value, FLOAT X, FLOAT Y, FLOAT Scale);
    // Ignored for pattern 0 or a negative duration.
    void AddActPattern(EActPatternType Pattern, FLOAT X, FLOAT Y, FLOAT Duration, FLOAT Scale);

    // Spawns the effect class Name of "ZkEffect" at a place; null while a
    // matinee plays, while paused, when the "LightEffect" setting is off and
    // bForce is not given, or when the class does not load.
    AEmitter* AddEffect(const TCHAR* Name, FVector Location, FRotator Rotation, FLOAT Scale, bool bForce);
    // Spawns the effect class Name at an actor, attached to its "Bip01" when
    // bAttach; false while a matinee plays or paused, or without an actor.
    bool AddEffect(const TCHAR* Name, AActor* Actor, FVector ProjectionNormal, bool bAttach);
    // Spawns the emitter class Name at the origin, unguarded; the caller
    // places it. Null when it does not load or is no emitter.
    AEmitter* SpawnEmitter(const TCHAR* Name, FLOAT Scale);
    // The hit effect of a plain attack of that damage class (0 to 37).
    void AddNormalAttackEffect(ZkDamageClass Class, FVector Location, FRotator Rotation, FLOAT Scale);
    // The two emitters ("L%03db" at First, "L%03dz" at Second) and the sound
    // of a martial-art effect.
    void AddKungfuEffect(AActor* Actor, INT EffectNumber, FVector First, FVector Second, FRotator Rotation,
                         FLOAT Scale, ZkDamageClass Class, EffectAttachType Attach);
    // The floating name of a martial art over a pawn (variant 255: no
    // letter).
    void AddKungfuNameEffect(APawn* Pawn, WORD SkillID, BYTE Variant, FVector Location);
    // The skills whose name shows even with the effects setting off.
    bool IsExceptionWogon(WORD SkillID) const;

    // Replaces the weather: 0 rain, 1 snow around the actor, anything else
    // none. True unless a weather was asked for and did not spawn.
    bool SetWeather(INT Kind, AActor* Around);
    // Shows one block marker of kind 3 or 2, reusing a hidden one.
    void AddBlockEffect(BYTE Kind, FVector Location, FLOAT Scale);
    // Hides all block markers for reuse, or forgets them (bForget).
    void CleanBlockEffect(bool bForget);

    INT FindEffectIndex(const TCHAR* Name, FVector Location);
    INT FindEffectIndex(const TCHAR* Name, AActor* Actor);
    void DeleteEffect(const TCHAR* Name, FVector Location);
    void DeleteEffect(const TCHAR* Name, AActor* Actor);

    void InitActivityTexture();
    void DestroyActivityTexture();
    void ShowActivityStart();
    void ShowActivityStage(BYTE Stage);
    void ShowActivityEnd();

    // The HUD drawing: the damage numbers, and the activity values, banner
    // and pictures. Both allocate nothing.
    void Draw(UCanvas* Canvas);
    void DrawActivityEffect(UCanvas* Canvas);

    // Number textures: the sets, and the extra gain word.
    UTexture* NumberTextures[NUM_SETS][NUM_MAX_ENTRIES]{};
    UTexture* GainWordTexture{};
    UTexture* ActivityTextures[ACT_TEXTURES]{};
    UMaterial* ActivityPictures[ACT_PICTURES]{}; // pictures 4 and 5
    ArenaEffect* m_ArenaEffect{};
    AxWeatherEffect* WeatherActor{};
    TArray<EffectEntry> EffectList;
    TArray<EffectEntry> EffectRegistry; // searched by FindEffectIndex
    INT NextBlock3{};
    INT NextBlock2{};
    TArray<AEmitter*> BlockPool3;
    TArray<AEmitter*> BlockPool2;
    FLOAT DigitWidth{};
    FLOAT WordWidth{};
    FLOAT NumberHeight{};
    TArray<DamageValueEffect> DamageValues;
    TArray<ActValueEffect> ActValues;
    INT BannerState{};
    BYTE BannerStage{};
    FLOAT BannerTimer{-1.f};
    TArray<ActPatternEffect> ActPatterns;

    // The number of texture entries of each set.
    static const INT SetEntries[NUM_SETS];
    // The life of a damage number of that type.
    static FLOAT DamageValueDuration(EDamageValueType Type);

private:
    AEmitter* SpawnEffect(const TCHAR* Name, FVector Location, FRotator Rotation, FLOAT Scale);
    void LoadNumberTextures();
    void StartBanner(INT State);
    // One damage number and one activity value on the canvas.
    void DrawDamageValue(UCanvas* Canvas, const DamageValueEffect& Effect);
    void DrawGainValue(UCanvas* Canvas, const DamageValueEffect& Effect, FLOAT SX, FLOAT SY);
    void DrawActValue(UCanvas* Canvas, const ActValueEffect& Effect);
    void DrawBanner(UCanvas* Canvas);
    void DrawActPattern(UCanvas* Canvas, const ActPatternEffect& Effect);
};
