/*
 * Carries out what animations trigger at marked frames: chaining the next animation, sheathing,
 * scaling, fades, phantoms, spawned effects and sounds. Each Notify receives the animated actor;
 * where a game role is needed, it is found through the actor's pawn type, and other actors are
 * ignored. The sounds go through one shared helper, which also serves ZkPlayHitSound. The second
 * half fills the notifies' properties from catalogue entries, through one importer for each class,
 * registered when the module's statics are initialised.
 */
#include "roles/effects/ZkAnimNotifies.h"

#include "roles/effects/HitSound.h"

#include "Audio.h"
#include "Content.h"
#include "Sound.h"
#include "Emitter.h"
#include "GameEngine.h"
#include "Level.h"
#include "MeshInstance.h"
#include "Pawn.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "pets/FTzPet.h"
#include "roles/npc/FZkNpc.h"
#include "roles/FZkPhantomMgr.h"
#include "roles/player/FZkPlayer.h"
#include "roles/pawns/AZkBasePawn.h"
#include "roles/pawns/AZkNpcPawn.h"
#include "roles/pawns/AZkPetPawn.h"

#include <cstdlib>

IMPLEMENT_CLASS(UZkAnimNotify_Next)
IMPLEMENT_CLASS(UZkAnimNotify_Sheathe)
IMPLEMENT_CLASS(UZkAnimNotify_ScaleEffect)
IMPLEMENT_CLASS(UZkAnimNotify_FadeEffect)
IMPLEMENT_CLASS(UZkAnimNotify_Phantom)
IMPLEMENT_CLASS(UZkAnimNotify_Scale)
IMPLEMENT_CLASS(UZkAnimNotify_HurtSound)
IMPLEMENT_CLASS(UZkAnimNotify_MotionSound)
IMPLEMENT_CLASS(UZkAnimNotify_HitEffectSound)

namespace
{
// Null for an actor that is not a player's pawn and for a pawn without a role, so callers need
// only one test. The two finders below work the same way.
FZkPlayer* PlayerOf(AActor* Owner)
{
    AZkBasePawn* Pawn = Owner && Owner->IsAZkBasePawn() ? Cast<AZkBasePawn>(Owner) : nullptr;
    return Pawn ? Pawn->OwnerRole : nullptr;
}

FZkNpc* NpcOf(AActor* Owner)
{
    AZkNpcPawn* Pawn = Owner && Owner->IsAZkNpcPawn() ? Cast<AZkNpcPawn>(Owner) : nullptr;
    return Pawn ? Pawn->OwnerRole : nullptr;
}

FTzPet* PetOf(AActor* Owner)
{
    AZkPetPawn* Pawn = Owner && Owner->IsAZkPetPawn() ? Cast<AZkPetPawn>(Owner) : nullptr;
    return Pawn ? Pawn->Pet : nullptr;
}

UAudioSubsystem* AudioOf(AActor*)
{
    // The owner plays no part: there is one audio subsystem for the whole engine.
    return GGameEngine ? GGameEngine->Audio : nullptr;
}

// A notify's sound at its owner's root.
void PlayNotifySound(AActor* Owner, USound* Sound, FLOAT Volume, INT Radius)
{
    UAudioSubsystem* Audio = AudioOf(Owner);
    if (!Sound || !Owner || !Audio)
        return;
    // Radius 0 stands for the engine's default radius; other values are passed on as they are.
    const FLOAT Heard = Radius ? static_cast<FLOAT>(Radius) : GAudioDefaultRadius;
    Audio->PlaySound(Owner, 0, Sound, Owner->GetRootLocation(), Volume, Heard, 1.f, 128, 0.f);
}

} // namespace

// Gives other files access to the helper above, which is local to this one.
void ZkPlayHitSound(APawn* Pawn, USound* Sound, FLOAT Volume, INT Radius)
{
    PlayNotifySound(Pawn, Sound, Volume, Radius);
}

namespace
{
// The point Offset of a coordinate system, in the world.
FVector AlongAxes(const FCoords& C, const FVector& Offset)
{
    // The offset is measured along the system's own axes. With origin (100, 0, 0), X axis (0, 1,
    // 0) and offset (10, 0, 0), the result is (100, 10, 0).
    return C.Origin + C.XAxis * Offset.X + C.YAxis * Offset.Y + C.ZAxis * Offset.Z;
}
} // namespace

void UZkAnimNotify_Next::Notify(UMeshInstance*, AActor* Owner)
{
    guard(UZkAnimNotify_Next::Notify);
    // Loops the next animation on channel 0 at normal rate, blended in over 0.25 seconds.
    if (Owner)
        Owner->LoopAnim(FName(*NextAnim), 1.f, 0.25f, 0);
    unguard;
}

// Has an effect on players only; NPCs and pets have no role that PlayerOf can find.
void UZkAnimNotify_Sheathe::Notify(UMeshInstance*, AActor* Owner)
{
    guard(UZkAnimNotify_Sheathe::Notify);
    if (FZkPlayer* Player = PlayerOf(Owner))
        Player->SheatheNotify(true);
    unguard;
}

void UZkAnimNotify_Scale::Notify(UMeshInstance*, AActor* Owner)
{
    guard(UZkAnimNotify_Scale::Notify);
    // Sets the same scale on all three axes. UZkAnimNotify_ScaleEffect reads the X part, so
    // effects spawned later follow this size.
    if (Owner)
        Owner->DrawScale3D = FVector(NewScale, NewScale, NewScale);
    unguard;
}

void UZkAnimNotify_FadeEffect::Notify(UMeshInstance* Instance, AActor* Owner)
{
    guard(UZkAnimNotify_FadeEffect::Notify);
    if (!Owner || Owner->bHidden)
        return;
    FZkPlayer* Player = PlayerOf(Owner);
    if (!Player)
        return;
    // The fade follows the speed the animation plays at.
    const FLOAT Rate = Instance ? Instance->GetActiveAnimRate(0) : 0.f;
    // FadeLength 15 at rate 0.5 gives 15 / (30 * 0.5) = 1, and at rate 1 it gives 0.5. A zero
    // rate, also used when there is no mesh instance, would divide by zero, so FadeLength is then
    // passed unchanged.
    const FLOAT Length = Rate != 0.f ? FadeLength / (30.f * Rate) : FadeLength;
    Player->SetFade(static_cast<_FadeType>(FadeType), Length, FadeType == FADE_Out);
    unguard;
}

void UZkAnimNotify_Phantom::Notify(UMeshInstance*, AActor* Owner)
{
    guard(UZkAnimNotify_Phantom::Notify);
    FZkPhantomMgr* Phantoms = ZkGame::Phantoms();
    // A PhantomTime of zero switches the notify off, and a hidden owner leaves no phantom.
    if (!Phantoms || !Owner || Owner->bHidden || !Owner->IsAPawn() || PhantomTime == 0.f)
        return;
    Phantoms->AddPhantom(Owner->GetAPawn(), PhantomTime, PHANTOM_Fade);
    unguard;
}

// Works out the place first, spawns there, then applies scales and tag, and attaches last. Offsets
// grow with the owner's scale: an offset of 10 on an owner of scale 2 lies 20 units away.
void UZkAnimNotify_ScaleEffect::Notify(UMeshInstance* Instance, AActor* Owner)
{
    guard(UZkAnimNotify_ScaleEffect::Notify);
    if (!EffectClass || !Owner || Owner->bHidden || !Owner->XLevel)
        return;
    // Only the X scale is read, so the owner is taken to be scaled evenly.
    const FLOAT S = Owner->DrawScale3D.X;
    USkeletalMeshInstance* Skeletal = Cast<USkeletalMeshInstance>(Instance);
    FVector Location = Owner->Location;
    FRotator Rotation = Owner->Rotation;
    if (EffectBone == NAME_None)
    {
        // Without a bone the offset turns with the owner, so that an effect set in front of it
        // stays in front.
        FCoords C = GMath_RotationCoords(Owner->Rotation);
        C.Origin = Owner->Location;
        Location = AlongAxes(C, OffsetLocation * S);
        Rotation = Owner->Rotation + OffsetRotation;
    }
    else if (Skeletal && !bAttach)
    {
        const INT Bone = Skeletal->MatchRefBone(EffectBone);
        // When the bone is not found, the effect appears at the owner's own location and rotation,
        // without offsets.
        if (Bone != INDEX_NONE)
        {
            // The bone gives the position and the axes of the offset, but the effect's rotation
            // still comes from the owner.
            Location = AlongAxes(Skeletal->GetBoneCoords(Bone), OffsetLocation * S);
            Rotation = Owner->Rotation + OffsetRotation;
        }
    }
    // GIsEditor is passed as bNoCollisionFail, so in the editor a blocked place does not stop the
    // spawn.
    AActor* Spawned = Owner->XLevel->SpawnActor(EffectClass, NAME_None, Location, Rotation, nullptr,
                                                GIsEditor, 0, Owner, nullptr);
    if (!Spawned)
        return;
    // The owner's scale reaches the particles of an emitter here; the draw scales set below come
    // from the notify alone.
    if (AEmitter* Emitter = Cast<AEmitter>(Spawned))
        Emitter->SetEmitterScale(S);
    if (EffectTag != NAME_None)
        Spawned->Tag = EffectTag;
    Spawned->SetDrawScale(EffectDrawScale);
    Spawned->SetDrawScale3D(EffectDrawScale3D);
    if (bAttach && Skeletal && EffectBone != NAME_None)
        if (AEmitter* Emitter = Cast<AEmitter>(Spawned))
        {
            // An attached effect was spawned at the owner's location, since the bone branch above
            // skips it. The offsets therefore go in as relative values, to be applied from the
            // bone.
            Emitter->SetEmitterSpAttachment(Owner, EffectBone);
            Emitter->RelativeLocation = OffsetLocation * S;
            Emitter->RelativeRotation = OffsetRotation;
        }
    // Remembered only in the editor; in the game the notify keeps no reference to what it spawned.
    if (GIsEditor)
        LastSpawnedEffect = Spawned;
    unguard;
}

void UZkAnimNotify_MotionSound::Notify(UMeshInstance*, AActor* Owner)
{
    guard(UZkAnimNotify_MotionSound::Notify);
    USound* Sound = MotionSound1;
    // SoundChoice has two meanings. From 1 to 3 it is the number of sounds to pick from: 2 picks
    // the first or the second.
    if (SoundChoice >= 1 && SoundChoice <= 3)
    {
        USound* const Sounds[] = {MotionSound1, MotionSound2, MotionSound3};
        // The remainder lies between 0 and SoundChoice - 1, which the range test keeps inside the
        // array. A slot without a sound plays nothing.
        Sound = Sounds[std::rand() % SoundChoice];
    }
    else if (!GIsEditor && !(std::rand() % 100 < SoundChoice))
        return;
    // Outside 1 to 3, SoundChoice is the percentage of times that MotionSound1 plays: 40 lets the
    // draws 0 to 39 through, 0 or less none, 100 or more all. The editor skips this draw and plays
    // it each time.
    PlayNotifySound(Owner, Sound, Volume, Radius);
    unguard;
}

void UZkAnimNotify_HurtSound::Notify(UMeshInstance* Instance, AActor* Owner)
{
    guard(UZkAnimNotify_HurtSound::Notify);
    USkeletalMeshInstance* Skeletal = Cast<USkeletalMeshInstance>(Instance);
    // A hit mark of 1 on the skeleton selects the third sound without any draw. If that sound is
    // not set, the usual draw below applies.
    if (Skeletal && Skeletal->HitMark == 1 && HurtSound3 && Owner && AudioOf(Owner))
    {
        PlayNotifySound(Owner, HurtSound3, Volume, Radius);
        return;
    }
    // Two separate draws: this one picks between the first two sounds, the next decides whether
    // the game plays it. In the game each of the two is thus heard in about a quarter of the
    // hurts, and the third only through the hit mark.
    USound* Sound = std::rand() % 2 == 0 ? HurtSound2 : HurtSound1;
    const bool bOdd = std::rand() % 2 != 0;
    if (GIsEditor)
    {
        // The editor previews all three.
        if (bOdd)
            Sound = HurtSound3;
    }
    else if (!bOdd)
        return; // half of the hurts make no sound
    PlayNotifySound(Owner, Sound, Volume, Radius);
    unguard;
}

void UZkAnimNotify_HitEffectSound::Notify(UMeshInstance*, AActor* Owner)
{
    guard(UZkAnimNotify_HitEffectSound::Notify);
    // The draw covers the first two sounds only; the third is handed to the role separately below.
    USound* Sound = std::rand() % 2 == 0 ? HitSound2 : HitSound1;
    if (GIsEditor)
    {
        // The editor plays the third sound in about half of the previews and returns, so no hit is
        // applied there.
        if (std::rand() % 2 != 0)
            Sound = HitSound3;
        PlayNotifySound(Owner, Sound, Volume, Radius);
        return;
    }
    // The role plays the sounds and applies the hit.
    const bool bHitFlag = HitFlags & HIT_Flag, bLastHit = HitFlags & HIT_Last;
    // The three finders test for different pawn types, and an owner without a role gets neither
    // sound nor hit.
    if (FZkPlayer* Player = PlayerOf(Owner))
        Player->HitEffectSoundNotify(HitCount, bHitFlag, bLastHit, Sound, HitSound3, Volume, Radius);
    else if (FZkNpc* Npc = NpcOf(Owner))
        Npc->HitEffectSoundNotify(HitCount, bHitFlag, bLastHit, Sound, HitSound3, Volume, Radius);
    else if (FTzPet* Pet = PetOf(Owner))
        Pet->HitEffectSoundNotify(HitCount, bHitFlag, bLastHit, Sound, HitSound3, Volume, Radius);
    unguard;
}

void UZkAnimNotify_HurtSound::Serialize(FArchive& Ar)
{
    // The base class goes first, then the sounds in a fixed order. An archive reads and writes by
    // the order of these calls, so changing it would break data already saved; the same holds for
    // the two methods below.
    Super::Serialize(Ar);
    SerializeRef(Ar, HurtSound1);
    SerializeRef(Ar, HurtSound2);
    SerializeRef(Ar, HurtSound3);
}

void UZkAnimNotify_MotionSound::Serialize(FArchive& Ar)
{
    Super::Serialize(Ar);
    SerializeRef(Ar, MotionSound1);
    SerializeRef(Ar, MotionSound2);
    SerializeRef(Ar, MotionSound3);
}

void UZkAnimNotify_HitEffectSound::Serialize(FArchive& Ar)
{
    Super::Serialize(Ar);
    SerializeRef(Ar, HitSound1);
    SerializeRef(Ar, HitSound2);
    SerializeRef(Ar, HitSound3);
}

// --- The notifies' properties as the content catalogue gives them ---
namespace
{
USound* SoundProperty(const FContentEntry& Entry, const TCHAR* Key)
{
    // A key that is missing or empty, or a name that does not load, gives null, which the playing
    // code treats as silence.
    const TCHAR* Name = Entry.Get(Key, nullptr);
    return Name && *Name ? Cast<USound>(StaticLoadObject(USound::StaticClass(), nullptr, Name, nullptr,
                                                         LOAD_NoWarn | LOAD_Quiet))
                         : nullptr;
}

void ImportNext(UObject* Object, const FContentEntry& Entry)
{
    // The cast is unchecked in this and the other importers. It relies on the pairs in Registered,
    // which tie each importer to its own class.
    static_cast<UZkAnimNotify_Next*>(Object)->NextAnim = Entry.Get(TEXT("NextAnim"));
}

void ImportScaleEffect(UObject* Object, const FContentEntry& Entry)
{
    auto* N = static_cast<UZkAnimNotify_ScaleEffect*>(Object);
    // Without the key the class stays as it was. A name that does not load sets it to null, and
    // Notify then spawns nothing.
    if (const TCHAR* Class = Entry.Get(TEXT("EffectClass"), nullptr))
        N->EffectClass = StaticLoadClass(AActor::StaticClass(), nullptr, Class, nullptr, LOAD_NoWarn);
    // Tested with Has first, so that a missing key keeps the present bone instead of replacing it.
    if (Entry.Has(TEXT("EffectBone")))
        N->EffectBone = FName(Entry.Get(TEXT("EffectBone")));
    // Any non-zero number is stored as 1; a missing key keeps the present value.
    N->bAttach = Entry.GetInt(TEXT("bAttach"), N->bAttach) ? 1 : 0;
    if (Entry.Has(TEXT("EffectTag")))
        N->EffectTag = FName(Entry.Get(TEXT("EffectTag")));
    N->EffectDrawScale = Entry.GetFloat(TEXT("EffectDrawScale"), N->EffectDrawScale);
}

void ImportFadeEffect(UObject* Object, const FContentEntry& Entry)
{
    auto* N = static_cast<UZkAnimNotify_FadeEffect*>(Object);
    // Narrowed to a byte, so only 0 to 255 survive: 256 would become 0.
    N->FadeType = static_cast<BYTE>(Entry.GetInt(TEXT("FadeType"), N->FadeType));
    N->FadeLength = Entry.GetFloat(TEXT("FadeLength"), N->FadeLength);
}

void ImportPhantom(UObject* Object, const FContentEntry& Entry)
{
    auto* N = static_cast<UZkAnimNotify_Phantom*>(Object);
    N->PhantomTime = Entry.GetFloat(TEXT("PhantomTime"), N->PhantomTime);
}

void ImportScale(UObject* Object, const FContentEntry& Entry)
{
    auto* N = static_cast<UZkAnimNotify_Scale*>(Object);
    N->NewScale = Entry.GetFloat(TEXT("NewScale"), N->NewScale);
}

void ImportHurtSound(UObject* Object, const FContentEntry& Entry)
{
    auto* N = static_cast<UZkAnimNotify_HurtSound*>(Object);
    // Sounds have no fallback to the present value: a missing key clears the sound, while Volume
    // and Radius keep theirs.
    N->HurtSound1 = SoundProperty(Entry, TEXT("HurtSound1"));
    N->HurtSound2 = SoundProperty(Entry, TEXT("HurtSound2"));
    N->HurtSound3 = SoundProperty(Entry, TEXT("HurtSound3"));
    N->Volume = Entry.GetFloat(TEXT("Volume"), N->Volume);
    N->Radius = Entry.GetInt(TEXT("Radius"), N->Radius);
}

void ImportMotionSound(UObject* Object, const FContentEntry& Entry)
{
    auto* N = static_cast<UZkAnimNotify_MotionSound*>(Object);
    // Taken over without a range check, because Notify gives a meaning to all values, inside 1 to
    // 3 and outside.
    N->SoundChoice = Entry.GetInt(TEXT("SoundChoice"), N->SoundChoice);
    N->MotionSound1 = SoundProperty(Entry, TEXT("MotionSound1"));
    N->MotionSound2 = SoundProperty(Entry, TEXT("MotionSound2"));
    N->MotionSound3 = SoundProperty(Entry, TEXT("MotionSound3"));
    N->Volume = Entry.GetFloat(TEXT("Volume"), N->Volume);
    N->Radius = Entry.GetInt(TEXT("Radius"), N->Radius);
}

void ImportHitEffectSound(UObject* Object, const FContentEntry& Entry)
{
    auto* N = static_cast<UZkAnimNotify_HitEffectSound*>(Object);
    N->HitCount = Entry.GetInt(TEXT("HitCount"), N->HitCount);
    // The flags are only ever added: a value of 0 or a missing key does not clear a bit that is
    // already set.
    if (Entry.GetInt(TEXT("bHitFlag"), 0))
        N->HitFlags |= UZkAnimNotify_HitEffectSound::HIT_Flag;
    if (Entry.GetInt(TEXT("bLastHit"), 0))
        N->HitFlags |= UZkAnimNotify_HitEffectSound::HIT_Last;
    N->HitSound1 = SoundProperty(Entry, TEXT("HitSound1"));
    N->HitSound2 = SoundProperty(Entry, TEXT("HitSound2"));
    N->HitSound3 = SoundProperty(Entry, TEXT("HitSound3"));
    N->Volume = Entry.GetFloat(TEXT("Volume"), N->Volume);
    N->Radius = Entry.GetInt(TEXT("Radius"), N->Radius);
}

// The constant exists for its initialiser: the comma expression runs the registrations in order
// and ends in true. A new notify class with catalogue properties needs its own pair here, or its
// entries reach no importer.
const bool Registered =
    (FContentCatalogue::RegisterImporter(UZkAnimNotify_Next::StaticClass(), &ImportNext),
     FContentCatalogue::RegisterImporter(UZkAnimNotify_ScaleEffect::StaticClass(), &ImportScaleEffect),
     FContentCatalogue::RegisterImporter(UZkAnimNotify_FadeEffect::StaticClass(), &ImportFadeEffect),
     FContentCatalogue::RegisterImporter(UZkAnimNotify_Phantom::StaticClass(), &ImportPhantom),
     FContentCatalogue::RegisterImporter(UZkAnimNotify_Scale::StaticClass(), &ImportScale),
     FContentCatalogue::RegisterImporter(UZkAnimNotify_HurtSound::StaticClass(), &ImportHurtSound),
     FContentCatalogue::RegisterImporter(UZkAnimNotify_MotionSound::StaticClass(), &ImportMotionSound),
     FContentCatalogue::RegisterImporter(UZkAnimNotify_HitEffectSound::StaticClass(), &ImportHitEffectSound),
     true);
} // namespace
