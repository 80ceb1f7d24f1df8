/*
 * Spawns effects as actors of the current level and keeps the textures and lists behind the
 * floating numbers and the activity banner. Spawning ends in SpawnOf, which turns a class name
 * into an actor of the wanted type or null; the public methods put their own checks for matinee,
 * pause and the light effect setting in front of it. The level can take its actors away at any
 * time, so the weather actor and the pooled block markers pass through ZkLiveActor before they are
 * touched. Block markers work in rounds: CleanBlockEffect hides them and rewinds the pools, then
 * AddBlockEffect shows them again one by one.
 */
#include "combat/CI_ZkEffectMgr.h"

#include "Audio.h"
#include "Client.h"
#include "Emitter.h"
#include "GameEngine.h"
#include "Level.h"
#include "Material.h"
#include "Pawn.h"
#include "Sound.h"
#include "WeatherEffect.h"
#include "combat/ArenaEffect.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "roles/ActorRemoval.h"
#include "roles/pawns/AZkPickUp.h"

namespace
{
// The package of the game's effect classes; a name without a package is
// looked up there.
const TCHAR EffectPackage[] = TEXT("ZkEffect");

// A name with a dot is taken as a full path, any other gets the package in front: "L3001b" is
// loaded as "ZkEffect.L3001b". Null and empty names give null, and the load flags keep a missing
// class quiet, so callers have to test the result.
UClass* EffectClass(const TCHAR* Name)
{
    if (!Name || !*Name)
        return nullptr;
    const FString Path =
        appStrchr(Name, '.') ? FString(Name) : FString::Printf(TEXT("%s.%s"), EffectPackage, Name);
    return StaticLoadClass(AActor::StaticClass(), nullptr, *Path, nullptr, LOAD_NoWarn | LOAD_Quiet);
}

// Spawns the class through the current level; an actor that is not of the
// wanted class goes again.
template <class T> T* SpawnOf(const TCHAR* Name, FVector Location, FRotator Rotation)
{
    ULevel* Level = ZkGame::Level();
    UClass* Class = EffectClass(Name);
    if (!Level || !Class)
        return nullptr;
    AActor* Spawned = Level->SpawnActor(Class, NAME_None, Location, Rotation);
    T* Wanted = Cast<T>(Spawned);
    // Wanted is null both when the spawn failed and when the class was of another type. Only the
    // second case leaves an actor behind, which would stay in the level with nobody holding it.
    if (!Wanted && Spawned && Spawned->XLevel)
        Spawned->XLevel->DestroyActor(Spawned);
    return Wanted;
}

// The level counts as paused under the first viewport's pause flag.
bool ViewPaused()
{
    UClient* Client = GGameEngine ? GGameEngine->Client : nullptr;
    UViewport* Viewport = Client && Client->Viewports.Num() ? Client->Viewports(0) : nullptr;
    return Viewport && Viewport->bPaused;
}

// Before there is a game root the setting can't be read, and the effects then count as switched
// on.
bool LightEffectsOff()
{
    return ZkGame::Root() && !ZkGame::LightEffectMode();
}

template <class T> T* LoadRooted(const TCHAR* Package, const TCHAR* Name)
{
    T* Object =
        Cast<T>(StaticLoadObject(T::StaticClass(), nullptr, *FString::Printf(TEXT("%s.%s"), Package, Name),
                                 nullptr, LOAD_NoWarn | LOAD_Quiet));
    // The manager is no UObject, so the garbage collector does not see its pointers; the root flag
    // is what keeps the object alive. Whoever drops such a pointer has to call RemoveFromRoot
    // first.
    if (Object)
        Object->AddToRoot();
    return Object;
}

// Destroys an actor the manager holds, unless its level took it already.
template <class T> void DestroyHeld(T*& Actor)
{
    if (T* Live = ZkLiveActor(Actor); Live && Live->XLevel)
        Live->XLevel->DestroyActor(Live);
    // The pointer is cleared even when the actor was already gone, so a second call does nothing.
    Actor = nullptr;
}

void SetHidden(AEmitter* Emitter, bool bHidden)
{
    if (ZkLiveActor(Emitter))
        Emitter->bHidden = bHidden;
}

// The skills whose floating name shows even with the effects setting off.
const WORD ExceptionEffectID[] = {535, 4864, 4865, 4866, 4867, 9259, 9260, 9261, 9262, 9263,
                                  636, 4868, 4869, 4870, 4871, 9637, 9638, 9639, 6708};

// The hit effect of each damage class of a plain attack.
const TCHAR* const NormalAttackEffects[] = {
    TEXT("L7024b"), TEXT("L3001b"), TEXT("L1001b"), TEXT("L5001b"), TEXT("L4001b"), TEXT("L2001b"),
    TEXT("L6001b"), TEXT("L7030b"), TEXT("L7029b"), TEXT("L7032b"), TEXT("L7031b"), TEXT("L2001b"),
    TEXT("L7033b"), TEXT("L398b"),  TEXT("L399b"),  TEXT("L7034b"), TEXT("L7035b"), TEXT("L7036b"),
    TEXT("L7037b"), TEXT("L7038b"), TEXT("L9001b"), TEXT("L7712b"), TEXT("L6144b"), TEXT("L6146b"),
    TEXT("L9100b"), TEXT("L9101b"), TEXT("L9102b"), TEXT("L9103b"), TEXT("L9104b"), TEXT("L9105b"),
    TEXT("L9106b"), TEXT("L9107b"), TEXT("L9108b"), TEXT("L9109b"), TEXT("L9110b"), TEXT("L9111b"),
    TEXT("L9002b"), TEXT("L9003b"),
};
// The table is indexed by the damage class, so the order of the rows is fixed. The assertion holds
// it at 38 rows, for classes 0 to 37.
static_assert(sizeof(NormalAttackEffects) / sizeof(NormalAttackEffects[0]) == 38);

// In the order of the slots ACT_Start, ACT_End, ACT_No1 and ACT_No2; InitActivityTexture pairs
// name and slot by index.
const TCHAR* const ActivityTextureNames[CI_ZkEffectMgr::ACT_TEXTURES] = {
    TEXT("active_start_001b"), TEXT("active_end_001b"), TEXT("active_no_001b"), TEXT("active_no_002b")};
} // namespace

// In the order of ENumberSet. No count may exceed NUM_MAX_ENTRIES, or loading would write past the
// set's row. Slots beyond a count stay null: a set of 11 fills 0 to 10.
const INT CI_ZkEffectMgr::SetEntries[NUM_SETS] = {17, 17, 11, 12, 17, 14, 15};

CI_ZkEffectMgr::CI_ZkEffectMgr()
{
    guard(CI_ZkEffectMgr::CI_ZkEffectMgr);
    m_ArenaEffect = new ArenaEffect();
    LoadNumberTextures();
    // A negative timer means that no banner runs; StartBanner sets it to 0.
    BannerTimer = -1.f;
    BannerStage = 0;
    // The sizes are measured on the first set alone, with digit 0 for the digits and entry 10 for
    // the word, so the textures must be loaded before this. A missing texture gives a size of 0.
    UTexture* Digit = NumberTextures[NUM_A][0];
    UTexture* Word = NumberTextures[NUM_A][10];
    DigitWidth = Digit ? static_cast<FLOAT>(Digit->USize) : 0.f;
    WordWidth = Word ? static_cast<FLOAT>(Word->USize) : 0.f;
    NumberHeight = Digit ? static_cast<FLOAT>(Digit->VSize) : 0.f;
    unguard;
}

CI_ZkEffectMgr::~CI_ZkEffectMgr()
{
    guard(CI_ZkEffectMgr::~CI_ZkEffectMgr);
    DestroyHeld(WeatherActor);
    delete m_ArenaEffect;
    m_ArenaEffect = nullptr;
    unguard;
}

void CI_ZkEffectMgr::LoadNumberTextures()
{
    // One letter for each set in the order of ENumberSet. Entry 3 of NUM_R is loaded as
    // "UI01_RQ.omon_r_003b"; only NUM_P comes from the other package.
    static const TCHAR Letters[NUM_SETS] = {'a', 'r', 'g', 'd', 'p', 'w', 'f'};
    for (INT Set = 0; Set < NUM_SETS; Set++)
    {
        const TCHAR* Package = Set == NUM_P ? TEXT("UI03_RQ") : TEXT("UI01_RQ");
        for (INT i = 0; i < SetEntries[Set]; i++)
            NumberTextures[Set][i] =
                LoadRooted<UTexture>(Package, *FString::Printf(TEXT("omon_%c_%03db"), Letters[Set], i));
    }
    // It bears the same name as entry 11 of the NUM_F set but comes from another package, so the
    // two are separate objects.
    GainWordTexture = LoadRooted<UTexture>(TEXT("UI12_RQ"), TEXT("omon_f_011b"));
}

void CI_ZkEffectMgr::Reset()
{
    guard(CI_ZkEffectMgr::Reset);
    DamageValues.Empty();
    ActValues.Empty();
    ActPatterns.Empty();
    // The timer alone ends the banner; BannerState and BannerStage keep their last values until
    // the next start.
    BannerTimer = -1.f;
    if (m_ArenaEffect)
        m_ArenaEffect->Reset();
    unguard;
}

// ----- Spawning

AEmitter* CI_ZkEffectMgr::SpawnEffect(const TCHAR* Name, FVector Location, FRotator Rotation, FLOAT Scale)
{
    AEmitter* Emitter = SpawnOf<AEmitter>(Name, Location, Rotation);
    if (Emitter && Scale != 1.f)
        Emitter->SetEmitterScale(Scale);
    return Emitter;
}

AEmitter* CI_ZkEffectMgr::SpawnEmitter(const TCHAR* Name, FLOAT Scale)
{
    guard(CI_ZkEffectMgr::SpawnEmitter);
    return SpawnEffect(Name, FVector(0, 0, 0), FRotator(0, 0, 0), Scale);
    unguard;
}

AEmitter* CI_ZkEffectMgr::AddEffect(const TCHAR* Name, FVector Location, FRotator Rotation, FLOAT Scale,
                                    bool bForce)
{
    guard(CI_ZkEffectMgr::AddEffect);
    // bForce overrides the light effect setting only; a matinee or a pause still stops the effect.
    // Rotations count 65536 units to a full turn, so a yaw of 20000 is spawned below as 3616.
    if (ZkGame::InMatinee() || ViewPaused() || (LightEffectsOff() && !bForce))
        return nullptr;
    // The effect classes face a quarter turn off the game's headings.
    return SpawnEffect(Name, Location, FRotator(Rotation.Pitch, Rotation.Yaw - 16384, Rotation.Roll), Scale);
    unguard;
}

bool CI_ZkEffectMgr::AddEffect(const TCHAR* Name, AActor* Actor, FVector ProjectionNormal, bool bAttach)
{
    guard(CI_ZkEffectMgr::AddEffect);
    // The light effect setting is not asked here, unlike in the overload that takes a place.
    if (ZkGame::InMatinee() || ViewPaused() || !Actor)
        return false;
    AEmitter* Emitter = SpawnOf<AEmitter>(Name, Actor->Location, FRotator(0, 0, 0));
    if (!Emitter)
        return false;
    // Only the first sub-emitter is looked at, and only a sprite aligned to a normal takes the
    // given one.
    if (Emitter->Emitters.Num())
        if (USpriteEmitter* Sprite = Cast<USpriteEmitter>(Emitter->Emitters(0)))
            if (Sprite->UseDirectionAs == USpriteEmitter::PTDU_Normal)
                Sprite->ProjectionNormal = ProjectionNormal;
    // A pick-up remembers its emitter even when bAttach is false and the emitter merely stands at
    // its place.
    if (AZkPickUp* Item = Cast<AZkPickUp>(Actor))
        Item->AttachedActor = Emitter;
    if (bAttach)
        Emitter->SetEmitterSpAttachment(Actor, FName(TEXT("Bip01")));
    return true;
    unguard;
}

void CI_ZkEffectMgr::AddNormalAttackEffect(ZkDamageClass Class, FVector Location, FRotator Rotation,
                                           FLOAT Scale)
{
    guard(CI_ZkEffectMgr::AddNormalAttackEffect);
    // The cast to unsigned lets one comparison cover both ends: a negative class becomes a huge
    // number and is ignored like one above 37.
    if (static_cast<DWORD>(Class) < ARRAY_COUNT(NormalAttackEffects))
        AddEffect(NormalAttackEffects[Class], Location, Rotation, Scale, false);
    unguard;
}

void CI_ZkEffectMgr::AddKungfuEffect(AActor* Actor, INT EffectNumber, FVector First, FVector Second,
                                     FRotator Rotation, FLOAT Scale, ZkDamageClass, EffectAttachType)
{
    guard(CI_ZkEffectMgr::AddKungfuEffect);
    // Effect number 24 gives "L024b" at First, "L024z" at Second and the sound "L024". The two
    // emitters obey the checks of AddEffect; the sound is played independently of whether they
    // appeared.
    AddEffect(*FString::Printf(TEXT("L%03db"), EffectNumber), First, Rotation, Scale, false);
    AddEffect(*FString::Printf(TEXT("L%03dz"), EffectNumber), Second, Rotation, Scale, false);
    const FString SoundName = FString::Printf(TEXT("L%03d"), EffectNumber);
    USound* Sound = Cast<USound>(StaticLoadObject(USound::StaticClass(), nullptr,
                                                  *(FString(TEXT("effect_s.")) + SoundName), nullptr,
                                                  LOAD_NoWarn | LOAD_Quiet));
    // The second package is tried only when the first has no such sound.
    if (!Sound)
        Sound = Cast<USound>(StaticLoadObject(USound::StaticClass(), nullptr,
                                              *(FString(TEXT("effect_s2.")) + SoundName), nullptr,
                                              LOAD_NoWarn | LOAD_Quiet));
    UAudioSubsystem* Audio = GGameEngine ? GGameEngine->Audio : nullptr;
    // The actor serves the sound alone: without one the emitters still appear, but nothing is
    // heard.
    if (Sound && Audio && Actor)
        Audio->PlaySound(Actor, 0, Sound, Actor->GetRootLocation(), 1.f, GAudioDefaultRadius, 1.f, 128, 0.f);
    unguard;
}

bool CI_ZkEffectMgr::IsExceptionWogon(WORD SkillID) const
{
    for (WORD ID : ExceptionEffectID)
        if (ID == SkillID)
            return true;
    return false;
}

void CI_ZkEffectMgr::AddKungfuNameEffect(APawn* Pawn, WORD SkillID, BYTE Variant, FVector Location)
{
    guard(CI_ZkEffectMgr::AddKungfuNameEffect);
    if (ZkGame::InMatinee() || ViewPaused())
        return;
    // A listed skill gets past the setting only; the matinee and pause checks above have already
    // been applied to it.
    if (LightEffectsOff() && !IsExceptionWogon(SkillID))
        return;
    AEmitter* Emitter =
        SpawnOf<AEmitter>(TEXT("KungfuNameEmitter"), Location + FVector(0, 0, 40), FRotator(0, 0, 0));
    if (!Emitter)
        return;
    // With a pawn as its base the name moves along with it; without one it stays where it was
    // spawned.
    if (Pawn)
    {
        Emitter->bHardAttach = 1;
        Emitter->SetBase(Pawn);
    }
    // Variants count from 1 for the letter a, since 1 + 96 is the code of 'a': skill 535 with
    // variant 2 gives "KF535b", with 255 plain "KF535". The three digits are a minimum, so skill
    // 4864 gives "KF4864".
    const FString Picture = Variant == 255 ? FString::Printf(TEXT("KF%03d"), SkillID)
                                           : FString::Printf(TEXT("KF%03d%c"), SkillID, TCHAR(Variant + 96));
    if (Emitter->Emitters.Num() && Emitter->Emitters(0))
        Emitter->Emitters(0)->Texture = Cast<UTexture>(
            StaticLoadObject(UTexture::StaticClass(), nullptr, *(FString(TEXT("Effect_Text_t.")) + Picture),
                             nullptr, LOAD_NoWarn | LOAD_Quiet));
    unguard;
}

// ----- Weather and block markers

bool CI_ZkEffectMgr::SetWeather(INT Kind, AActor* Around)
{
    guard(CI_ZkEffectMgr::SetWeather);
    // The old weather goes first in each case, even when the same kind is asked for again, so the
    // manager never holds two. For a kind without a class this removal is the whole job and counts
    // as success.
    DestroyHeld(WeatherActor);
    const TCHAR* Name = Kind == WEATHER_Rain   ? TEXT("ZKRain")
                        : Kind == WEATHER_Snow ? TEXT("ZKSnow")
                                               : nullptr;
    if (!Name)
        return true;
    const FVector Where = Around ? Around->Location : FVector(0, 0, 0);
    WeatherActor = SpawnOf<AxWeatherEffect>(Name, Where, FRotator(0, 0, 0));
    return WeatherActor != nullptr;
    unguard;
}

void CI_ZkEffectMgr::AddBlockEffect(BYTE Kind, FVector Location, FLOAT Scale)
{
    guard(CI_ZkEffectMgr::AddBlockEffect);
    if (Kind != 3 && Kind != 2)
        return;
    TArray<AEmitter*>& Pool = Kind == 3 ? BlockPool3 : BlockPool2;
    INT& Next = Kind == 3 ? NextBlock3 : NextBlock2;
    AEmitter* Emitter = nullptr;
    // Next is the number of pool entries used in this round; those from Next on are free. With 5
    // pooled markers after a clean, five calls reuse entries 0 to 4, and the sixth spawns a new
    // one and leaves Next at 6.
    if (Next < Pool.Num())
    {
        // Next moves on even when the pooled actor is gone, so the following call tries the next
        // entry and does not stick at the dead one.
        Emitter = ZkLiveActor(Pool(Next++));
        if (!Emitter)
            return;
        SetHidden(Emitter, false);
        // The last argument skips the collision check, so the marker is not refused its place by
        // what stands there.
        if (Emitter->XLevel)
            Emitter->XLevel->FarMoveActor(Emitter, Location, 0, 1);
        else
            Emitter->Location = Location;
    }
    else
    {
        Emitter = SpawnOf<AEmitter>(Kind == 3 ? TEXT("L8000z") : TEXT("L8001z"), Location, FRotator(0, 0, 0));
        if (!Emitter)
            return;
        // A pooled marker lasts until it is forgotten.
        Emitter->LifeSpan = 0.f;
        Pool.AddItem(Emitter);
        // The new marker is in use at once, so the index goes past it.
        Next = Pool.Num();
    }
    // Set on both paths, because a reused marker still has the scale of its last use.
    Emitter->SetEmitterScale(Scale);
    unguard;
}

void CI_ZkEffectMgr::CleanBlockEffect(bool bForget)
{
    guard(CI_ZkEffectMgr::CleanBlockEffect);
    // Both pools start over from their first entry, whether the markers are hidden or forgotten.
    NextBlock3 = NextBlock2 = 0;
    if (bForget)
    {
        // The level owns the emitters.
        BlockPool3.Empty();
        BlockPool2.Empty();
        return;
    }
    for (AEmitter* Emitter : BlockPool3)
        SetHidden(Emitter, true);
    for (AEmitter* Emitter : BlockPool2)
        SetHidden(Emitter, true);
    unguard;
}

// ----- The registry of named effects

INT CI_ZkEffectMgr::FindEffectIndex(const TCHAR* Name, FVector Location)
{
    // Finds the first entry placed at exactly this location; the coordinates are compared without
    // tolerance. The name is the emitter's bare object name, compared without regard to case, and
    // a null name counts as an empty one.
    for (INT i = 0; i < EffectRegistry.Num(); i++)
    {
        const EffectEntry& Entry = EffectRegistry(i);
        if (!Entry.AttachedActor && Entry.Emitter && Entry.Emitter->Location == Location &&
            appStricmp(Entry.Emitter->GetName(), Name ? Name : TEXT("")) == 0)
            return i;
    }
    return INDEX_NONE;
}

INT CI_ZkEffectMgr::FindEffectIndex(const TCHAR* Name, AActor* Actor)
{
    // Here the name has to be the emitter's full path, not the bare object name that the overload
    // for a location compares.
    for (INT i = 0; i < EffectRegistry.Num(); i++)
    {
        const EffectEntry& Entry = EffectRegistry(i);
        if (Entry.AttachedActor == Actor && Entry.Emitter &&
            appStricmp(*Entry.Emitter->GetPathName(), Name ? Name : TEXT("")) == 0)
            return i;
    }
    return INDEX_NONE;
}

void CI_ZkEffectMgr::DeleteEffect(const TCHAR* Name, FVector Location)
{
    const INT Index = FindEffectIndex(Name, Location);
    if (Index == INDEX_NONE)
        return;
    if (AEmitter* Emitter = EffectRegistry(Index).Emitter; Emitter && Emitter->XLevel)
        Emitter->XLevel->DestroyActor(Emitter);
    // Removing shifts the later entries down, so an index from FindEffectIndex is good only until
    // the next removal. One call removes one entry at most.
    EffectRegistry.Remove(Index);
}

void CI_ZkEffectMgr::DeleteEffect(const TCHAR* Name, AActor* Actor)
{
    const INT Index = FindEffectIndex(Name, Actor);
    if (Index == INDEX_NONE)
        return;
    if (AEmitter* Emitter = EffectRegistry(Index).Emitter; Emitter && Emitter->XLevel)
        Emitter->XLevel->DestroyActor(Emitter);
    EffectRegistry.Remove(Index);
}

// ----- Activity textures and banner

void CI_ZkEffectMgr::InitActivityTexture()
{
    guard(CI_ZkEffectMgr::InitActivityTexture);
    // Only empty slots are loaded, so a repeated call neither reloads nor roots a texture again.
    for (INT i = 0; i < ACT_TEXTURES; i++)
        if (!ActivityTextures[i])
            ActivityTextures[i] = LoadRooted<UTexture>(TEXT("UI02_RQ"), ActivityTextureNames[i]);
    // Slots 0 and 1 hold "act_004g" and "act_005g".
    for (INT i = 0; i < ACT_PICTURES; i++)
        if (!ActivityPictures[i])
            ActivityPictures[i] =
                LoadRooted<UMaterial>(TEXT("UI01_RQ"), *FString::Printf(TEXT("act_00%dg"), i + 4));
    unguard;
}

void CI_ZkEffectMgr::DestroyActivityTexture()
{
    guard(CI_ZkEffectMgr::DestroyActivityTexture);
    // Leaving the root lets the garbage collector take the texture; the cleared slot makes
    // InitActivityTexture load it anew.
    for (UTexture*& Texture : ActivityTextures)
    {
        if (Texture)
            Texture->RemoveFromRoot();
        Texture = nullptr;
    }
    for (UMaterial*& Picture : ActivityPictures)
    {
        if (Picture)
            Picture->RemoveFromRoot();
        Picture = nullptr;
    }
    unguard;
}

void CI_ZkEffectMgr::StartBanner(INT State)
{
    // A banner already running is replaced at once and the time starts over; there is no queue.
    BannerState = State;
    BannerTimer = 0.f;
}

void CI_ZkEffectMgr::ShowActivityStart()
{
    StartBanner(BANNER_Start);
}

void CI_ZkEffectMgr::ShowActivityEnd()
{
    StartBanner(BANNER_End);
}

void CI_ZkEffectMgr::ShowActivityStage(BYTE Stage)
{
    // A stage of three digits is ignored entirely, and a banner already running goes on unchanged.
    if (Stage >= 100)
        return;
    BannerStage = Stage;
    StartBanner(BANNER_Stage);
}
