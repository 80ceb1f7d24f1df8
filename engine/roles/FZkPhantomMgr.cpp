/*
 * Owns the after-images from creation to deletion and loads the glowing skin. The Add methods
 * append a phantom, and Tick advances it while Elapsed is below Duration and deletes it on the
 * pass after that. Reset, which the destructor also calls, deletes the rest early.
 */
#include "roles/FZkPhantomMgr.h"

#include "Engine.h"
#include "Pawn.h"

FZkPhantomMgr::FZkPhantomMgr()
{
    guard(FZkPhantomMgr::FZkPhantomMgr);
    UObject* Skin = StaticLoadObject(UTexture::StaticClass(), nullptr, TEXT("DOVEzidazoro.BLUESKIN"), nullptr,
                                     LOAD_NoWarn | LOAD_Quiet);
    PhantomSkin = Cast<UTexture>(Skin);
    // The manager is no UObject, so the garbage collector does not see this pointer; the root
    // entry keeps the texture loaded.
    if (PhantomSkin)
        PhantomSkin->AddToRoot();
    unguard;
}

FZkPhantomMgr::~FZkPhantomMgr()
{
    guard(FZkPhantomMgr::~FZkPhantomMgr);
    Reset();
    unguard;
}

void FZkPhantomMgr::Tick(FLOAT DeltaSeconds)
{
    guard(FZkPhantomMgr::Tick);
    for (INT i = 0; i < Phantoms.Num();)
    {
        FZkPhantom* Phantom = Phantoms(i);
        // Removing moves the next phantom to index i, so i stays: with the second of three gone,
        // the third is handled at index 1 in the same pass. A phantom with Duration 0 goes without
        // a Tick.
        if (Phantom->Duration <= Phantom->Elapsed)
        {
            Phantoms.Remove(i);
            delete Phantom;
            continue;
        }
        Phantom->Tick(DeltaSeconds);
        i++;
    }
    unguard;
}

void FZkPhantomMgr::AddPhantom(APawn* Pawn, FLOAT Seconds, PhantomType Type)
{
    guard(FZkPhantomMgr::AddPhantom);
    Phantoms.AddItem(new FZkPhantom(static_cast<AActor*>(Pawn), Seconds, Type));
    unguard;
}

void FZkPhantomMgr::AddAnimatedPhantom(APawn* Pawn, FLOAT Seconds, PhantomType Type, FName Anim, FLOAT Rate,
                                       PhantomPositioningType Positioning, FVector Location,
                                       FRotator Rotation)
{
    guard(FZkPhantomMgr::AddAnimatedPhantom);
    Phantoms.AddItem(new FZkPhantom(Pawn, Seconds, Type, Anim, Rate, Positioning, Location, Rotation));
    unguard;
}

void FZkPhantomMgr::Reset()
{
    guard(FZkPhantomMgr::Reset);
    while (Phantoms.Num() > 0)
    {
        FZkPhantom* Last = Phantoms(Phantoms.Num() - 1);
        Phantoms.Remove(Phantoms.Num() - 1);
        delete Last;
    }
    unguard;
}
