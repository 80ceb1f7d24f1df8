// What the scene travel, the level load and the map arrival share: the map
// name of the travel, the camera actor of the first viewport, the end of a
// travel cut-scene, and the few look-ups their steps repeat.
#pragma once

#include "Engine.h"
#include "game/clicks/ClickHelpers.h"

class UZKNet;

// The map (level package) of the scene being travelled to: the travel URL.
extern ENGINE_API TCHAR GTravelMapName[32];
// The first viewport's actor after an arrival; null during a travel.
extern ENGINE_API AActor* GCameraActor;

// The end callback of a travel cut-scene: starts the engine travel.
ENGINE_API void FollowPreTravelMap();

namespace ZkTravel
{
// The first viewport and its player controller and the network object: the
// same look-ups as the clicks'.
using ZkClick::FirstViewport;
using ZkClick::Net;
inline APlayerController* FirstController()
{
    return ZkClick::ViewportController();
}
UAudioSubsystem* Audio();
// GUI pages through the GUI controller; nothing without one.
void OpenPage(const TCHAR* Page, const TCHAR* First = TEXT(""), const TCHAR* Second = TEXT(""));
void ClosePage(const TCHAR* Page);
// A Big5 literal as engine text.
FString Text(const char* Big5);
} // namespace ZkTravel
