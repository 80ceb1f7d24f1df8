/*
 * Owns a level's actor list and runs what goes through it: building from a map, spawning,
 * destroying, moving, touching, line checks and ticking. Slot 0 belongs to the level info, which
 * Create makes first and GetLevelInfo looks for there. DestroyActor empties slots instead of
 * closing them, so index loops survive events that destroy actors; CompactActors closes the gaps
 * after a tick and before a sort. Spawned actors get their begin-play events at once, while actors
 * read from a map wait for BeginPlay. Spawning, far moves and destruction call UpdateTouching,
 * which changes the touch lists on both sides.
 */
#include "Level.h"
#include "BaseEngine.h"
#include "Pawn.h"
#include "Client.h"
#include "Content.h"
#include "Controller.h"
#include "InfoActors.h"

#include <algorithm>

IMPLEMENT_CLASS(ULevel)

namespace
{
// What a package reader passes to an actor it has just read.
class FActorReader : public FArchive
{
public:
    FActorReader() { ArIsLoading = true; }
};

// Any of these events may destroy the actor, so bDeleteMe is tested again before each step. The
// native PostBeginPlay runs before the event of that name.
void RaiseBeginPlay(AActor* Actor)
{
    if (Actor->bBegunPlay)
        return;
    // Set before the events, so that a handler leading back here can't start the sequence a second
    // time.
    Actor->bBegunPlay = 1;
    static const FName Events[] = {FName(TEXT("PreBeginPlay")), FName(TEXT("BeginPlay"))};
    for (FName Event : Events)
        if (!Actor->bDeleteMe)
            Actor->CallEvent(Event);
    if (!Actor->bDeleteMe)
        Actor->PostBeginPlay();
    if (!Actor->bDeleteMe)
        Actor->CallEvent(FName(TEXT("PostBeginPlay")));
}

// Where the segment Start + (End - Start) t, 0 <= t <= 1, first meets the
// vertical cylinder; false when it misses.
bool CylinderHit(const FVector& Start, const FVector& End, const FVector& Center, FLOAT Radius,
                 FLOAT HalfHeight, FLOAT& OutTime, FVector& OutNormal)
{
    // The segment is clipped to the times it spends between the caps, then to those inside the
    // radius. What is left of TMin to TMax lies in the cylinder, and TMin is the hit.
    FVector D = End - Start;
    FVector S = Start - Center;
    FLOAT TMin = 0.f, TMax = 1.f;
    FVector Normal;
    // Between the caps.
    if (D.Z == 0.f)
    {
        // A level segment crosses neither cap plane: it is between them all the way or misses.
        if (Abs(S.Z) > HalfHeight)
            return false;
    }
    else
    {
        // Times at the bottom and top planes, swapped when moving down. With HalfHeight 50, S.Z
        // 100 and D.Z -200 they are 0.75 and 0.25, so the segment enters at 0.25 and leaves at
        // 0.75.
        FLOAT T0 = (-HalfHeight - S.Z) / D.Z, T1 = (HalfHeight - S.Z) / D.Z;
        if (T0 > T1)
            std::swap(T0, T1);
        if (T0 > TMin)
        {
            TMin = T0;
            Normal = FVector(0, 0, D.Z > 0 ? -1.f : 1.f);
        }
        TMax = Min(TMax, T1);
    }
    // Inside the radius.
    FLOAT A = D.X * D.X + D.Y * D.Y;
    // With A and B these are the coefficients of A t² + B t + C = 0, the times at which the
    // segment's line crosses the circle. C is above 0 when the start is outside it.
    FLOAT C = S.X * S.X + S.Y * S.Y - Radius * Radius;
    if (A == 0.f)
    {
        if (C > 0.f)
            return false;
    }
    else
    {
        FLOAT B = 2.f * (S.X * D.X + S.Y * D.Y);
        FLOAT Disc = B * B - 4.f * A * C;
        if (Disc < 0.f)
            return false;
        FLOAT Root = std::sqrt(Disc);
        FLOAT T0 = (-B - Root) / (2.f * A), T1 = (-B + Root) / (2.f * A);
        // The later of the two entries is the real one, so the side's normal replaces the cap's
        // only when the circle is entered after the cap plane.
        if (T0 > TMin)
        {
            TMin = T0;
            FVector P = S + D * T0;
            Normal = FVector(P.X, P.Y, 0).SafeNormal();
        }
        TMax = Min(TMax, T1);
    }
    // Nothing is left when the cylinder is passed by, lies behind the start (an exit below 0) or
    // beyond the end (an entry above 1).
    if (TMin > TMax)
        return false;
    OutTime = TMin;
    // No entry after time 0 means the start is already inside: the hit is at time 0 and its normal
    // points back along the segment.
    OutNormal = Normal.IsZero() ? (-D).SafeNormal() : Normal;
    return true;
}
} // namespace

ULevel* ULevel::Create(UEngine* InEngine, const FURL& InURL, UObject* Outer)
{
    UObject* Package = Outer ? Outer : CreatePackage(nullptr, *InURL.Map);
    // A level of this map still in memory (until the next collection) moves
    // out of the way of the new one.
    if (UObject* Old = StaticFindObject(ULevel::StaticClass(), Package, TEXT("MyLevel")))
        Old->Rename(*MakeUniqueObjectName(GetTransientPackage(), ULevel::StaticClass()),
                    GetTransientPackage());
    ULevel* Level =
        static_cast<ULevel*>(StaticConstructObject(ULevel::StaticClass(), Package, FName(TEXT("MyLevel"))));
    Level->Engine = InEngine;
    Level->URL = InURL;
    // Must be the first actor, and must go through CreateActor because SpawnActor refuses level
    // info classes.
    Level->CreateActor(ALevelInfo::StaticClass(), NAME_None, FVector(), FRotator());
    Level->iFirstDynamicActor = 1;
    return Level;
}

namespace
{
// The map's package: its name without an extension.
FString MapPackage(const FURL& InURL)
{
    FString Base, Ext;
    return InURL.Map.Split(TEXT("."), &Base, &Ext) ? Base : InURL.Map;
}
} // namespace

UBOOL ULevel::MapExists(const FURL& InURL)
{
    GContent.LoadDefault();
    FString Map = MapPackage(InURL);
    // "Entry" exists even without a catalogue line; LoadMap then leaves the new level's own
    // defaults in place.
    return Map == TEXT("Entry") || GContent.Find(*(Map + TEXT(".MyLevel")));
}

ULevel* ULevel::LoadMap(UEngine* InEngine, const FURL& InURL)
{
    if (!MapExists(InURL))
        return nullptr;
    FString Map = MapPackage(InURL);
    const FContentEntry* Entry = GContent.Find(*(Map + TEXT(".MyLevel")));
    // The package is passed in because Create would otherwise name it after the whole URL.Map,
    // extension included.
    ULevel* Level = Create(InEngine, InURL, CreatePackage(nullptr, *Map));
    if (Entry)
    {
        Level->GroundZ = Entry->GetFloat(TEXT("GroundZ"), 0.f);
        Level->bHasGround = Entry->GetInt(TEXT("Ground"), 1);
        Level->GetLevelInfo()->DefaultGameType = Entry->Get(TEXT("DefaultGameType"));
        Level->GetLevelInfo()->Title = Entry->Get(TEXT("Title"));
        Level->GetLevelInfo()->PhysicsDetailLevel =
            static_cast<BYTE>(Entry->GetInt(TEXT("PhysicsDetailLevel"), PDL_Medium));
    }
    for (const FContentEntry* Line : GContent.FindPackage(*Map))
    {
        UClass* Class = Line->FindClass();
        if (!Class || !Class->IsChildOf(AActor::StaticClass()))
            continue;
        // Created without events, which wait for BeginPlay. The catalogue line is imported before
        // Serialize runs, so Serialize works on the imported values.
        AActor* Actor = Level->CreateActor(Class, FName(*Line->Name), FVector(), FRotator());
        FContentCatalogue::Import(Actor, *Line);
        FActorReader Reader;
        Actor->Serialize(Reader);
    }
    return Level;
}

void ULevel::Serialize(FArchive& Ar)
{
    Super::Serialize(Ar);
    SerializeRefs(Ar, Actors);
    SerializeRef(Ar, Engine);
}

ALevelInfo* ULevel::GetLevelInfo()
{
    return Actors.Num() ? Cast<ALevelInfo>(Actors(0)) : nullptr;
}

AActor* ULevel::CreateActor(UClass* InClass, FName InName, const FVector& Location, const FRotator& Rotation)
{
    AActor* Actor = static_cast<AActor*>(StaticConstructObject(InClass, this, InName));
    Actor->XLevel = this;
    // The very first actor has no info to look up yet, so it becomes its own Level if it is a
    // level info.
    Actor->Level = Actors.Num() ? GetLevelInfo() : Cast<ALevelInfo>(Actor);
    Actor->Location = Location;
    Actor->Rotation = Rotation;
    Actors.AddItem(Actor);
    return Actor;
}

AActor* ULevel::SpawnActor(UClass* InClass, FName InName, FVector Location, FRotator Rotation, AActor*,
                           UBOOL bNoCollisionFail, UBOOL, AActor* Owner, APawn* Instigator, UBOOL)
{
    if (!InClass || !InClass->IsChildOf(AActor::StaticClass()) ||
        InClass->IsChildOf(ALevelInfo::StaticClass()))
        return nullptr;
    // Tested after the class, so a refused class uses up no failure. With SpawnFailures at 2, the
    // next two valid requests return null and the third goes on.
    if (SpawnFailures > 0)
    {
        SpawnFailures--;
        return nullptr;
    }
    AActor* Actor = CreateActor(InClass, InName, Location, Rotation);
    // The actor is already in the list here; Encroaches skips it. A blocked one is removed with
    // bNetForce, since a static or no-delete actor would otherwise stay.
    if (!bNoCollisionFail && Actor->bCollideActors && Actor->bBlockActors && Encroaches(Actor, Location))
    {
        DestroyActor(Actor, 1);
        return nullptr;
    }
    // Set before any event, so handlers can read them. "Touch" events come before "Spawned".
    Actor->Owner = Owner;
    Actor->Instigator = Instigator;
    UpdateTouching(Actor);
    Actor->CallEvent(FName(TEXT("Spawned")));
    RaiseBeginPlay(Actor);
    return Actor->bDeleteMe ? nullptr : Actor;
}

UBOOL ULevel::DestroyActor(AActor* Actor, UBOOL bNetForce)
{
    if (!Actor)
        return 0;
    if (Actor->bDeleteMe)
        return 1;
    if ((Actor->bStatic || Actor->bNoDelete) && !bNetForce)
        return 0;
    // Marked first: a nested call for the same actor returns 1 at once, and UpdateTouching ends
    // all its touches. Only the partners then receive "UnTouch".
    Actor->bDeleteMe = 1;
    Actor->CallEvent(FName(TEXT("Destroyed")));
    UpdateTouching(Actor);
    // Clears the other actors' owner and instigator links too, so none in the list still points to
    // the destroyed actor.
    for (AActor*& Slot : Actors)
    {
        if (Slot == Actor)
            Slot = nullptr;
        else if (Slot)
        {
            if (Slot->Owner == Actor)
                Slot->Owner = nullptr;
            if (Slot->Instigator == Actor)
                Slot->Instigator = nullptr;
        }
    }
    if (AController* C = Cast<AController>(Actor))
        C->UnPossess();
    // The controller's link is cleared only if it still names this pawn, as it may have taken
    // another.
    if (APawn* P = Cast<APawn>(Actor))
        if (P->Controller && P->Controller->Pawn == P)
            P->Controller->Pawn = nullptr;
    Actor->ConditionalDestroy();
    return 1;
}

// Compares upright cylinders by summed radii and half heights. Radii 20 and 30 at a distance of
// exactly 50 only touch, which doesn't count. Actors based on one another are ignored.
UBOOL ULevel::Encroaches(AActor* Actor, const FVector& At)
{
    for (AActor* Other : Actors)
    {
        if (!Other || Other == Actor || Other->bDeleteMe || !Other->bCollideActors || !Other->bBlockActors ||
            Other->Base == Actor || Actor->Base == Other || Other == GetLevelInfo())
            continue;
        FVector D = Other->Location - At;
        if (D.Size2D() < Actor->CollisionRadius + Other->CollisionRadius &&
            Abs(D.Z) < Actor->CollisionHeight + Other->CollisionHeight)
            return 1;
    }
    return 0;
}

UBOOL ULevel::FarMoveActor(AActor* Actor, FVector DestLocation, UBOOL Test, UBOOL NoCheck, UBOOL)
{
    if (!Actor || Actor->bDeleteMe)
        return 0;
    if (!NoCheck && Actor->bCollideActors && Actor->bBlockActors && Encroaches(Actor, DestLocation))
        return 0;
    if (Test)
        return 1;
    Actor->Location = DestLocation;
    Actor->UpdateAttachments();
    UpdateTouching(Actor);
    return 1;
}

namespace
{
// Boxes that share just a face overlap; an invalid box overlaps nothing.
bool BoxesOverlap(const FBox& A, const FBox& B)
{
    return A.IsValid && B.IsValid && A.Min.X <= B.Max.X && B.Min.X <= A.Max.X && A.Min.Y <= B.Max.Y &&
           B.Min.Y <= A.Max.Y && A.Min.Z <= B.Max.Z && B.Min.Z <= A.Max.Z;
}

void RaiseTouchEvent(AActor* Actor, const TCHAR* Event, AActor* Other)
{
    if (Actor && !Actor->bDeleteMe)
        Actor->CallEvent(FName(Event), &Other);
}

// Both lists are filled before either event, so each handler sees the contact from both sides.
void BeginTouch(AActor* A, AActor* B)
{
    A->Touching.AddUniqueItem(B);
    B->Touching.AddUniqueItem(A);
    RaiseTouchEvent(A, TEXT("Touch"), B);
    RaiseTouchEvent(B, TEXT("Touch"), A);
}

void EndTouch(AActor* A, AActor* B)
{
    A->Touching.RemoveItem(B);
    if (B)
        B->Touching.RemoveItem(A);
    RaiseTouchEvent(A, TEXT("UnTouch"), B);
    RaiseTouchEvent(B, TEXT("UnTouch"), A);
}
} // namespace

void ULevel::UpdateTouching(AActor* Actor)
{
    if (!Actor)
        return;
    auto CanTouch = [this](AActor* A)
    { return A && !A->bDeleteMe && A->bCollideActors && A != GetLevelInfo(); };
    const bool bTouches = CanTouch(Actor);
    const FBox Box = bTouches ? Actor->GetCollisionBoundingBox() : FBox();
    // Walked backwards because EndTouch removes entries. The inner bound is needed as an "UnTouch"
    // handler may shorten the list further.
    for (INT i = Actor->Touching.Num() - 1; i >= 0; i--)
        if (i < Actor->Touching.Num())
            if (AActor* Other = Actor->Touching(i);
                !bTouches || !CanTouch(Other) || !BoxesOverlap(Box, Other->GetCollisionBoundingBox()))
                EndTouch(Actor, Other);
    if (!bTouches)
        return;
    // An event may spawn or destroy actors: the list is read by index.
    for (INT i = 0; i < Actors.Num() && CanTouch(Actor); i++)
        if (AActor* Other = Actors(i); Other != Actor && CanTouch(Other) &&
                                       !Actor->Touching.ContainsItem(Other) &&
                                       BoxesOverlap(Box, Other->GetCollisionBoundingBox()))
            BeginTouch(Actor, Other);
}

// Extent is added to the targets instead of the line: the ground rises by Extent.Z, and cylinders
// grow by Extent.X in radius and Extent.Z in half height.
UBOOL ULevel::SingleLineCheck(FCheckResult& Hit, AActor* SourceActor, const FVector& End,
                              const FVector& Start, DWORD TraceFlags, FVector Extent)
{
    // Beyond any real hit time, which lies from 0 to 1.
    FLOAT BestTime = 2.f;
    FVector BestNormal;
    AActor* BestActor = nullptr;
    FVector D = End - Start;
    if (bHasGround && (TraceFlags & (TRACE_Level | TRACE_LevelGeometry)))
    {
        FLOAT Plane = GroundZ + Extent.Z;
        // The ground stops only traces coming from on or above it. The last test avoids a division
        // by zero when the trace runs along the plane.
        if (Start.Z >= Plane && End.Z <= Plane && Start.Z != End.Z)
        {
            // From Z 100 to -100 with the plane at 20, this gives 80 / 200 = 0.4.
            BestTime = (Start.Z - Plane) / (Start.Z - End.Z);
            BestNormal = FVector(0, 0, 1);
            BestActor = GetLevelInfo();
        }
    }
    for (AActor* A : Actors)
    {
        if (!A || A->bDeleteMe || A == SourceActor || !A->bCollideActors || A == GetLevelInfo() ||
            !A->ShouldTrace(SourceActor, TraceFlags))
            continue;
        FLOAT Time;
        FVector Normal;
        if (CylinderHit(Start, End, A->Location, A->CollisionRadius + Extent.X, A->CollisionHeight + Extent.Z,
                        Time, Normal) &&
            Time < BestTime)
        {
            BestTime = Time;
            BestNormal = Normal;
            BestActor = A;
        }
    }
    if (!BestActor)
        return 1;
    Hit.Actor = BestActor;
    Hit.Time = BestTime;
    Hit.Location = Start + D * BestTime;
    Hit.Normal = BestNormal;
    return 0;
}

void ULevel::Tick(ELevelTick TickType, FLOAT DeltaSeconds)
{
    ALevelInfo* Info = GetLevelInfo();
    if (Info)
        DeltaSeconds *= Info->TimeDilation;
    // Read once, so an actor that pauses the level during this tick doesn't keep the rest from
    // ticking.
    UBOOL Paused = IsPaused();
    if (Info && !Paused)
        Info->TimeSeconds += DeltaSeconds;
    // The count is fixed at the start, so actors appended during the loop wait for the next tick.
    if (TickType != LEVELTICK_TimeOnly && !Paused)
        for (INT i = 0, n = Actors.Num(); i < n && i < Actors.Num(); i++)
            if (AActor* A = Actors(i); A && !A->bDeleteMe)
                A->Tick(DeltaSeconds);
    CompactActors();
}

ENGINE_GAME_HOOK UBOOL ULevel::IsPaused()
{
    ALevelInfo* Info = GetLevelInfo();
    return Info && Info->Pauser;
}

APlayerController* ULevel::SpawnPlayActor(UPlayer* Player, const FURL& InURL, FString& Error)
{
    GameBeforeLogin(InURL);
    ALevelInfo* Info = GetLevelInfo();
    if (!Info->Game)
        Info->Game = static_cast<AGameInfo*>(SpawnActor(AGameInfo::StaticClass()));
    APlayerController* PC =
        Info->Game ? Info->Game->Login(*InURL.Portal, *InURL.OptionString(), Error) : nullptr;
    if (!PC)
    {
        GLog->Logf(TEXT("Login failed: %s"), *Error);
        return nullptr;
    }
    // Player and controller are tied together before PostLogin, so that it finds both links set.
    PC->Player = Player;
    if (Player)
        Player->Actor = PC;
    Info->Game->PostLogin(PC);
    GameAfterPostLogin(PC);
    return PC;
}

void ULevel::BeginPlay()
{
    // Actors spawned by these events lie past n and have had their own events from SpawnActor.
    for (INT i = 0, n = Actors.Num(); i < n; i++)
        if (AActor* A = Actors(i); A && !A->bDeleteMe)
            RaiseBeginPlay(A);
}

void ULevel::SortActorList()
{
    // Needed first, as the partition reads bStatic from each entry without a null test.
    CompactActors();
    if (Actors.Num() < 2)
        return;
    // Keeps the order within each group: info, d1, s1, d2, s2 becomes info, s1, s2, d1, d2, and
    // iFirstDynamicActor ends at 3.
    std::stable_partition(Actors.begin() + 1, Actors.end(), [](AActor* A) { return A->bStatic; });
    iFirstDynamicActor = 1;
    while (iFirstDynamicActor < Actors.Num() && Actors(iFirstDynamicActor)->bStatic)
        iFirstDynamicActor++;
}

void ULevel::CompactActors()
{
    INT Write = 0;
    INT RemovedBeforeDynamic = 0;
    for (INT Read = 0; Read < Actors.Num(); Read++)
    {
        if (Actors(Read))
            Actors(Write++) = Actors(Read);
        else if (Read < iFirstDynamicActor)
            RemovedBeforeDynamic++;
    }
    if (Write < Actors.Num())
        Actors.Remove(Write, Actors.Num() - Write);
    // Each gap closed ahead of the first dynamic actor moves it down by one: info, null, static,
    // dynamic with index 3 ends with index 2.
    iFirstDynamicActor = Max(0, iFirstDynamicActor - RemovedBeforeDynamic);
}

void ULevel::ResetStaticFilterState(AActor* Actor)
{
    if (Actor)
        Actor->ClearRenderData();
}
