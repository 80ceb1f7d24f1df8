// A world with the GUI package stand-in's controller and the engine made
// global, for the tests of what the play log tells of the world.
#pragma once

#include "../../engine/WorldFixture.h"
#include "StandInFixture.h"

#include "ZK_GUIController.h"
#include "game/manager/FZkGameMgr.h"

class GUIWorldFixture : public WorldFixture
{
protected:
    static void SetUpTestSuite()
    {
        Class = ZkTest::LoadStandInClass("ZKGUI", TEXT("ZKGUI.ZK_GUIController"),
                                         UBaseGUIController::StaticClass());
    }
    void SetUp() override
    {
        WorldFixture::SetUp();
        ASSERT_NE(Class, nullptr);
        // The boxes earlier cases showed are not this controller's to log.
        appClearShownMessages();
        GUI = static_cast<UZK_GUIController*>(StaticConstructObject(Class));
        GEngine = Engine;
    }
    void TearDown() override
    {
        GEngine = nullptr;
        WorldFixture::TearDown();
    }
    static inline UClass* Class = nullptr;
    UZK_GUIController* GUI = nullptr;
};

// The same world with a game manager made global, for the pages that read it.
class GUIGameFixture : public GUIWorldFixture
{
protected:
    void SetUp() override
    {
        GUIWorldFixture::SetUp();
        if (HasFatalFailure())
            return;
        Mgr = new FZkGameMgr();
        GZkGameMgr = Mgr;
    }
    void TearDown() override
    {
        delete Mgr;
        GZkGameMgr = nullptr;
        GUIWorldFixture::TearDown();
    }
    FZkGameMgr* Mgr = nullptr;
};
