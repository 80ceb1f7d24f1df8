// The script events the game's code raises, one name each (ENGINE_ and the
// event's name), registered with the engine's names when the engine starts.
#pragma once

#include "Core.h"

// clang-format off
#define ZK_ENGINE_EVENTS(X) \
    /* UBaseGUIController */ \
    X(AddDPlotTrack) \
    X(AutoLoadMenus) \
    X(ChangeDPlotTrack) \
    X(CheckUI) \
    X(ClearAllIndex) \
    X(ClearLockItem) \
    X(ClearPersistentStack) \
    X(ClearRedIndex) \
    X(ClearTrack) \
    X(CloseZKMenu) \
    X(CloseMenu) \
    X(FindZKUI) \
    X(GetbSetRedIndex) \
    X(GetLockEID) \
    X(GetSellIndex) \
    X(InitializeController) \
    X(LoadMapCloseUI) \
    X(MakeCodeString) \
    X(MakeColorCode) \
    X(NeedsMenuResolution) \
    X(OpenMenu) \
    X(RemoveLockItem) \
    X(RemoveLockItemByEID) \
    X(RemoveRedIndex) \
    X(SetController) \
    X(SetLockItem) \
    X(SetMessageBoxQueue) \
    X(SetModal) \
    X(SetPagBounds) \
    X(SetRedIndex) \
    X(SetVisible) \
    X(StripCodeString) \
    X(SwitchOpenMenu) \
    X(VisibleAll) \
    /* APlayerController */ \
    X(VornLobbyResetCamera) \
    X(VornLobbySetValue) \
    X(RePawnShadow) \
    X(RMouseRelease) \
    /* APawn */ \
    X(RePlayerShadow) \
    /* AMover */ \
    X(ZkInterpolateTo) \
    X(ZkRotateTo) \
    /* ASceneManager */ \
    X(ZKTrigger) \
    /* The cut-scene sub-actions */ \
    X(CheckFadeBlackWhite) \
    X(CheckMotionBlur) \
    /* AZkMatineePlayerPawn, AJqSpinnyWeap */ \
    X(PostBeginPlayMatinee) \
    X(SetBeginHorseChange) \
    /* AZKDynamicProjector */ \
    X(UpdateAttachActor) \
    X(UpdateAttachLocation) \
    /* AStaticMeshFSActor */ \
    X(InitStaticMeshFSHeight)
// clang-format on

#define ZK_DECLARE_EVENT_NAME(Event) extern ENGINE_API FName ENGINE_##Event;
ZK_ENGINE_EVENTS(ZK_DECLARE_EVENT_NAME)
#undef ZK_DECLARE_EVENT_NAME
