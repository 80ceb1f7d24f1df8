// The names of the game's script events, made when the engine starts.
#include "game/hooks/EngineEventNames.h"

#include "Engine.h"

#define ZK_DEFINE_EVENT_NAME(Event) FName ENGINE_##Event;
ZK_ENGINE_EVENTS(ZK_DEFINE_EVENT_NAME)
#undef ZK_DEFINE_EVENT_NAME

void UEngine::GameRegisterEventNames()
{
#define ZK_REGISTER_EVENT_NAME(Event) ENGINE_##Event = FName(TEXT(#Event));
    ZK_ENGINE_EVENTS(ZK_REGISTER_EVENT_NAME)
#undef ZK_REGISTER_EVENT_NAME
}
