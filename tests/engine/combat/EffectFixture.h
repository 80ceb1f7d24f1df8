// A world for the effect manager's tests: the game manager (whose effect
// manager loads the number textures of the catalogue) with the own pawn at
// the origin, a camera 1000 units behind it looking along +X on an 800 × 600
// view (the origin projects to (400, 300)), a GUI controller of that screen
// size and a canvas that records what is drawn.
#pragma once

#include "../GameRig.h"
#include "EffectClasses.h"
#include "NumberTextures.h"
#include "RecordingGUI.h"

#include "Canvas.h"
#include "Content.h"
#include "Controller.h"
#include "Material.h"
#include "Pawn.h"
#include "combat/ArenaEffect.h"
#include "combat/CI_ZkEffectMgr.h"

#include <string>

namespace EffectTest
{
// Every number size is scaled from these: entry 0 and 10 of set a.
constexpr INT DigitW = 40, WordW = 100, DigitH = 50;

// The number textures of every set, and the activity textures.
inline void AddTextures()
{
    ZkTest::AddNumberTextures(DigitW, WordW, DigitH);
    for (const TCHAR* Name :
         {TEXT("active_start_001b"), TEXT("active_end_001b"), TEXT("active_no_001b"), TEXT("active_no_002b")})
        GContent.AddLine(*FString::Printf(TEXT("Texture UI02_RQ.%s USize=64 VSize=128"), Name));
    GContent.AddLine(TEXT("Texture UI01_RQ.act_004g USize=80 VSize=60"));
    GContent.AddLine(TEXT("Texture UI01_RQ.act_005g USize=120 VSize=40"));
}

// The name of a drawn tile's texture.
inline std::string TileName(const FCanvasItem& Item)
{
    return Item.Material ? appToAnsi(Item.Material->GetName()) : std::string();
}
} // namespace EffectTest

class EffectFixture : public GameRig
{
protected:
    void SetUp() override
    {
        GameRig::SetUp();
        EffectTest::AddTextures();
        AddGUI<URecordingGUI>();
        GGUIController->ScreenWidth = 800;
        GGUIController->ScreenHeight = 600;
        AddViewport();
        Viewport->SizeX = 800;
        Viewport->SizeY = 600;
        Controller->SetLocation(FVector(-1000, 0, 0));
        AddMgr();
        Engine->GameMgr = Mgr;
        Mgr->LightEffectMode = 1;
        OwnPawn = Spawn<APawn>(FVector(0, 0, 0));
        Mgr->SetMyPawn(OwnPawn);
        Effects = Mgr->m_CI_ZkEffectMgr;
        Canvas = ConstructObject<UCanvas>();
        Canvas->AddToRoot();
        Canvas->SizeX = 800;
        Canvas->SizeY = 600;
        Canvas->Update();
        for (ArenaEffect::FCell& Cell : ArenaEffect::RememberedCells)
            Cell = ArenaEffect::FCell{0.f, 0.f};
    }
    void TearDown() override
    {
        Mgr->SetMyPawn(nullptr);
        Canvas->RemoveFromRoot();
        GameRig::TearDown();
    }
    // The tiles drawn on a fresh frame.
    const TArray<FCanvasItem>& DrawNumbers()
    {
        Canvas->Update();
        Effects->Draw(Canvas);
        return Canvas->Drawn;
    }
    const TArray<FCanvasItem>& DrawActivity()
    {
        Canvas->Update();
        Effects->DrawActivityEffect(Canvas);
        return Canvas->Drawn;
    }
    // A number aged T seconds.
    void AddAged(QWORD Value, INT Type, FLOAT T, FVector At = FVector(0, 0, 0), bool bFlag = false)
    {
        Effects->AddDamageValueEffect(Value, EDamageValueType(Type), bFlag, At);
        Effects->DamageValues.Last().Age = T;
    }

    APawn* OwnPawn = nullptr;
    CI_ZkEffectMgr* Effects = nullptr;
    UCanvas* Canvas = nullptr;
};
