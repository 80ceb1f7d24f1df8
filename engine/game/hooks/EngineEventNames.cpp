// The names of the game's script events, made when the engine starts.
#include "game/hooks/EngineEventNames.h"

#include "Engine.h"

#define ZK_DEFINE_EVENT_NAME(Event) FName ENGINE_##Event;
ZK_ENGINE_EVENTS(ZK_DEFINE_EVENT_NAME)
#undef ZK_DEFINE_EVENT_NAME

void UEngine::GameRegisterEventNames()
{
// Native like the engine's own names: a collection of unused names must not
// free one that no class has bound yet (it would stop matching the name the
// script side binds later).
#define ZK_REGISTER_EVENT_NAME(Event)                                                                        \
    ENGINE_##Event = FName(TEXT(#Event));                                                                    \
    ENGINE_##Event.SetFlags(RF_NameNative);
    ZK_ENGINE_EVENTS(ZK_REGISTER_EVENT_NAME)
#undef ZK_REGISTER_EVENT_NAME
}
