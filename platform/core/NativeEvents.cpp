// Script events by name: a class binds native handlers to event names, and
// an object's events go to the handler of its class or the nearest super
// class that has one.
#include "ObjectInternals.h"

void UClass::AddEvent(FName Event, FNativeEvent Handler)
{
    // Like the engine's intrinsic names, an event name outlives every
    // collection of unused names.
    Event.SetFlags(RF_NameNative);
    Events.Set(Event, Handler);
}

FNativeEvent UClass::FindEvent(FName Event) const
{
    for (const UClass* C = this; C; C = C->SuperClass)
        if (const FNativeEvent* Handler = C->Events.Find(Event))
            return *Handler;
    return nullptr;
}

void UObject::ProcessEvent(FName Event, void* Parms)
{
    guard(UObject::ProcessEvent);
    FNativeEvent Handler = Class ? Class->FindEvent(Event) : nullptr;
    if (!Handler)
        appErrorf(TEXT("Event '%s' is not handled by class '%s'"), *Event,
                  Class ? *Class->GetPathName() : TEXT("None"));
    Handler(this, Parms);
    unguard;
}

UBOOL UObject::HasEvent(FName Event) const
{
    return Class && Class->FindEvent(Event) != nullptr;
}
