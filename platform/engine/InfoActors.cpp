/*
 * Logs players in, keeps the terrain's quad visibility and drives the loading screen through
 * script events. Static initialisers hook an importer to the zone class and a handler to the level
 * info's "TriggerEvent" before either is needed. Login picks a class and a place and spawns the
 * controller; PostLogin then announces it to script. The visibility getter and setter share one
 * bit formula, so a change to it must be made in both.
 */
#include "InfoActors.h"
#include "Canvas.h"
#include "Content.h"
#include "Controller.h"
#include "Level.h"
#include "WorldActors.h"

IMPLEMENT_CLASS(AInfo)
IMPLEMENT_CLASS(AZoneInfo)
IMPLEMENT_CLASS(ALevelInfo)
IMPLEMENT_CLASS(AGameInfo)
IMPLEMENT_CLASS(ATerrainInfo)
IMPLEMENT_CLASS(AVignette)

namespace
{
// A zone's line may switch its distance fog on ("DistanceFog=1"); the
// fog's distances and colour come with the level's light.
void ImportZone(UObject* Object, const FContentEntry& Entry)
{
    auto* Zone = static_cast<AZoneInfo*>(Object);
    // The present value goes in as the fallback, so an entry without the key leaves the fog as it
    // was.
    Zone->bDistanceFog = Entry.GetInt(TEXT("DistanceFog"), Zone->bDistanceFog);
}
const bool ZoneImporter = (FContentCatalogue::RegisterImporter(AZoneInfo::StaticClass(), &ImportZone), true);

// "TriggerEvent" (EventName, Other, EventInstigator): the name comes first.
void OnTriggerEvent(UObject* Self, void* Parms)
{
    // Only the leading FName of the block is read, and repeated events are each kept.
    static_cast<ALevelInfo*>(Self)->TriggeredEvents.AddItem(*static_cast<const FName*>(Parms));
}

const bool Registered =
    (ALevelInfo::StaticClass()->AddEvent(FName(TEXT("TriggerEvent")), &OnTriggerEvent), true);
} // namespace

void ALevelInfo::Serialize(FArchive& Ar)
{
    Super::Serialize(Ar);
    SerializeRef(Ar, Pauser);
    SerializeRef(Ar, Game);
}

APlayerController* AGameInfo::Login(const TCHAR*, const TCHAR* Options, FString& Error)
{
    FString ClassName = PlayerControllerClassName;
    // "Class=" in the options replaces the default name; without it the default stays.
    Parse(Options, TEXT("Class="), ClassName);
    UClass* PCClass =
        StaticLoadClass(APlayerController::StaticClass(), nullptr, *ClassName, nullptr, LOAD_NoWarn);
    // A name that does not load falls back to the engine's controller, so a bad option does not
    // stop the login.
    if (!PCClass)
        PCClass = APlayerController::StaticClass();
    FVector Start;
    FRotator StartRotation;
    for (AActor* A : XLevel->Actors)
        if (Cast<APlayerStart>(A))
        {
            Start = A->Location;
            StartRotation = A->Rotation;
            break;
        }
    AActor* PC = XLevel->SpawnActor(PCClass, NAME_None, Start, StartRotation);
    if (!PC)
        Error = TEXT("Failed to spawn player controller");
    return static_cast<APlayerController*>(PC);
}

void AGameInfo::PostLogin(APlayerController* NewPlayer)
{
    CallEvent(FName(TEXT("PostLogin")), &NewPlayer);
}

UBOOL ATerrainInfo::GetQuadVisibilityBitmap(INT X, INT Y) const
{
    const INT Bit = X + Y * HeightmapX;
    // The X test matters because rows are packed end to end: with HeightmapX 10, X 10 in row 0
    // would read bit 10, which is quad 0 of row 1.
    if (X < 0 || Y < 0 || X >= HeightmapX || Bit / 32 >= QuadVisibilityBitmap.Num())
        return 1;
    // With HeightmapX 10, quad (3, 4) is bit 43: word 1, bit 11.
    return (QuadVisibilityBitmap(Bit / 32) >> (Bit % 32)) & 1;
}

void ATerrainInfo::SetQuadVisibilityBitmap(INT X, INT Y, UBOOL Visible)
{
    const INT Bit = X + Y * HeightmapX;
    // Checked before the bitmap grows, so a quad outside the map can't enlarge it.
    if (X < 0 || Y < 0 || X >= HeightmapX || Y >= HeightmapY)
        return;
    // A bitmap made now starts with every quad visible.
    while (QuadVisibilityBitmap.Num() <= Bit / 32)
        QuadVisibilityBitmap.AddItem(0xFFFFFFFFu);
    if (Visible)
        QuadVisibilityBitmap(Bit / 32) |= 1u << (Bit % 32);
    else
        QuadVisibilityBitmap(Bit / 32) &= ~(1u << (Bit % 32));
}

void ATerrainInfo::Destroy()
{
    GameTerrainDestroy();
    Super::Destroy();
}

void ATerrainInfo::Update(FLOAT, INT StartX, INT StartY, INT EndX, INT EndY, UBOOL UpdateLighting)
{
    UpdateCount++;
    GameUpdate(StartX, StartY, EndX, EndY, UpdateLighting);
}

void AVignette::Serialize(FArchive& Ar)
{
    Super::Serialize(Ar);
    SerializeRef(Ar, GameClass);
}

void AVignette::DrawVignette(UCanvas* Canvas, FLOAT Progress)
{
    // The members stand in the order of the event's parameters, since the handler sees only an
    // untyped pointer.
    struct
    {
        UCanvas* Canvas;
        FLOAT Progress;
    } Parms{Canvas, Progress};
    LastProgress = Progress;
    // The cast cuts off the fraction, so 0.999 gives 99. These fields are set before the event, so
    // its handler already sees the new values.
    LastPercent = static_cast<INT>(Progress * 100.f);
    DrawCount++;
    CallEvent(FName(TEXT("DrawVignette")), &Parms);
}
