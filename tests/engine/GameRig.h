// The game's side of a test world: on the engine object (and its level) of
// WorldFixture, the parts a fixture asks for in its SetUp — a recording
// network object, a GUI controller, the client's first viewport with its
// controller, the game manager — each published where the game looks for
// it. TearDown takes down whatever was added, the game manager first.
#pragma once

#include "RecordingNet.h"
#include "WorldFixture.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"
#include "world/CI_ZKGameMapDataManager.h"

class GameRig : public WorldFixture
{
protected:
    void TearDown() override
    {
        DropMgr();
        if (GUIObject)
        {
            GGUIController = nullptr;
            GUIObject->RemoveFromRoot();
        }
        delete Engine->MapDataManager;
        Engine->MapDataManager = nullptr;
        Engine->ZKNet = nullptr;
        Engine->Client = nullptr;
        WorldFixture::TearDown();
    }

    // The recording network object as the engine's.
    void AddNet()
    {
        Net = ConstructObject<URecordingNet>();
        Engine->ZKNet = Net;
    }
    // A GUI controller of class T as the game's (kept from collection).
    template <class T> T* AddGUI()
    {
        T* GUI = ConstructObject<T>();
        GUI->AddToRoot();
        GGUIController = GUI;
        GUIObject = GUI;
        return GUI;
    }
    // The client with its first viewport, whose controller stands in the level.
    void AddViewport()
    {
        Client = ConstructObject<UClient>();
        Engine->Client = Client;
        Viewport = ConstructObject<UViewport>(UViewport::StaticClass(), Client);
        Client->Viewports.AddItem(Viewport);
        Controller = Spawn<APlayerController>();
        Viewport->Actor = Controller;
    }
    // The game manager, as GZkGameMgr. The game makes it before the GUI
    // controller exists, so what its managers' construction would tell the
    // pages goes nowhere here too.
    void AddMgr()
    {
        UBaseGUIController* const GUI = GGUIController;
        GGUIController = nullptr;
        Mgr = new FZkGameMgr();
        GGUIController = GUI;
        GZkGameMgr = Mgr;
    }
    // Deletes the game manager ahead of the rest, for fixtures that take down
    // parts of their own after it.
    void DropMgr()
    {
        if (!Mgr)
            return;
        delete Mgr;
        Mgr = nullptr;
        GZkGameMgr = nullptr;
        Engine->GameMgr = nullptr;
    }

    URecordingNet* Net = nullptr;
    UClient* Client = nullptr;
    UViewport* Viewport = nullptr;
    APlayerController* Controller = nullptr;
    FZkGameMgr* Mgr = nullptr;

private:
    UObject* GUIObject = nullptr;
};
