// A map data manager over a flat rectangle seen by an editor viewport whose
// camera looks straight down: the editing, display and dynamic-obstacle
// tests aim it at a point and read what the viewport was given.
#pragma once

#include "Canvas.h"
#include "Client.h"
#include "Controller.h"
#include "Input.h"
#include "SceneNode.h"
#include "world/CI_ZKGameMapDataManager.h"
#include "world/editor/CI_ZKMapData.h"
#include "world/editor/CI_ZKMapDataManager.h"

#include <gtest/gtest.h>

#include <vector>

class MapEditingRig : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Viewport = ConstructObject<UViewport>(UViewport::StaticClass(), GetTransientPackage());
        Viewport->RI = &RI;
        Viewport->Input = ConstructObject<UInput>(UInput::StaticClass(), GetTransientPackage());
        Canvas = ConstructObject<UCanvas>(UCanvas::StaticClass(), GetTransientPackage());
        Viewport->Canvas = Canvas;
        Canvas->Init(Viewport);
        Canvas->Update();
        Camera = ConstructObject<APlayerController>(APlayerController::StaticClass(), GetTransientPackage());
        Camera->Rotation = FRotator(-16384, 0, 0);
        Viewport->Actor = Camera;
        Viewport->RendMap = 37;
        Map.BuildMeshes(FVector(0, 0, 0), FVector(Width, Height, 0), true);
        appClearShownMessages();
        appSetMsgAnswer(1);
    }
    void TearDown() override
    {
        appSetMsgAnswer(1);
        Viewport->RI = nullptr;
    }

    // The camera above P; the view centre then lies on P.
    void Aim(const FVector& P) { Camera->Location = FVector(P.X, P.Y, 1000); }
    // The mouse pixel an editing pick (2 pixels up and left) turns into the
    // view centre.
    int MouseX() const { return Viewport->SizeX / 2 + 2; }
    int MouseY() const { return Viewport->SizeY / 2 + 2; }
    FLOAT CentreX() const { return static_cast<FLOAT>(Viewport->SizeX / 2); }
    FLOAT CentreY() const { return static_cast<FLOAT>(Viewport->SizeY / 2); }
    // A drag of a tool mode from A to B, ended with the left button held.
    void Drag(int Mode, const FVector& A, const FVector& B, DWORD Type, DWORD Value = 0)
    {
        Aim(A);
        Map.StartSelect(Viewport, CentreX(), CentreY(), Mode);
        Aim(B);
        Map.Selecting(Viewport, CentreX(), CentreY(), Mode);
        Viewport->Input->KeyDownTable[IK_LeftMouse] = 1;
        Map.EndSelect(Viewport, Type, CentreX(), CentreY(), Mode, Value);
        Viewport->Input->KeyDownTable[IK_LeftMouse] = 0;
    }

    static FVector Cell(int X, int Y) { return FVector(X * 16 + 8.f, Y * 16 + 8.f, 0); }
    BYTE Obstacle(int X, int Y) const { return Map.GetObstacleTable()[X + Y * CellColumns]; }
    int CountBlocked() const
    {
        int N = 0;
        for (BYTE B : Map.GetObstacleTable())
            N += B != 0;
        return N;
    }
    std::vector<FString> Shown() const
    {
        std::vector<FString> Out;
        for (int i = 0; i < appShownMessages().Num(); i++)
            Out.push_back(appShownMessages()(i));
        return Out;
    }

    // 20 x 10 cells of 16 units; property cells of 256 units: 2 x 1.
    static constexpr FLOAT Width = 320.f, Height = 160.f;
    static constexpr int CellColumns = 20, CellRows = 10;
    FRenderInterface RI;
    UViewport* Viewport = nullptr;
    UCanvas* Canvas = nullptr;
    APlayerController* Camera = nullptr;
    CI_ZKMapDataManager Map;
};
