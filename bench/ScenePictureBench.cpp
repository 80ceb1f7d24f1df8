// A frame of the first sample scene's level as the engine's picture draws
// it at 800 x 600: the ground's height map, the buildings (wall, gate,
// lanterns, houses), the water crossing and the pool, under the distance
// fog, seen from behind the start as the player's camera sees it, with 40
// figure-sized boxes submitted as the roles' triangles are. Under 10 ms a
// frame on one core.
#include "BenchStage.h"
#include "CanvasPixels.h"
#include "Content.h"
#include "DepthRaster.h"
#include "Level.h"
#include "SampleSceneRender.h"
#include "SampleWater.h"
#include "SceneNode.h"

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

namespace ScenePictureBenchLocal
{
constexpr INT Width = 800, Height = 600;
constexpr INT Figures = 40;

struct FFigureVertex
{
    FVector Position;
    DWORD Colour;
};

struct FScenePicture
{
    FScenePicture()
    {
        ZkBench::StartCoreOnce();
        GContent.Empty();
        const ZkSampleScenes::FSampleScene& First = ZkSampleScenes::Scenes()[0];
        std::istringstream Lines(std::string("Level ") + First.MapFile + ".MyLevel Ground=0\n" +
                                 ZkSampleWater::CatalogueText() + ZkSampleSceneRender::CatalogueText());
        for (std::string Line; std::getline(Lines, Line);)
            if (!Line.empty() && Line[0] != ';')
                GContent.AddLine(appFromUtf8(Line.c_str()).c_str());
        Level = ULevel::LoadMap(nullptr, FURL(appFromUtf8(First.MapFile).c_str()));
        Level->AddToRoot();
        Pixels.Resize(Width, Height);
        Start = FVector(First.StartX, First.StartY, 0.f);
        AddFigures();
    }
    ~FScenePicture() { Level->RemoveFromRoot(); }

    // Boxes of a role's size around the start, each a triangle list of 12.
    void AddFigures()
    {
        for (INT f = 0; f < Figures; f++)
        {
            const FVector At = Start + FVector(200.f + 60.f * (f % 10), -300.f + 150.f * (f / 10), 0.f);
            const FLOAT X0 = At.X - 15, X1 = At.X + 15, Y0 = At.Y - 15, Y1 = At.Y + 15, Z1 = 90;
            const DWORD C = FColor(180, 60 + f * 4, 60, 255).DWColor();
            const WORD First = WORD(FigureCorners.size());
            for (INT k = 0; k < 8; k++)
                FigureCorners.push_back({FVector(k & 1 ? X1 : X0, k & 2 ? Y1 : Y0, k & 4 ? Z1 : 0.f), C});
            for (WORD I : {0, 1, 3, 0, 3, 2, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                           2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 3, 7, 1, 7, 5})
                FigureIndices.push_back(WORD(First + I));
        }
    }

    void Frame()
    {
        // Behind and above the start, looking along the walk and a little
        // down.
        FLevelSceneNode Node(nullptr, Level, nullptr, Start + FVector(-420.f, 0.f, 260.f),
                             FRotator(-2600, 0, 0), 90.f);
        Node.SizeX = Width, Node.SizeY = Height;
        Pixels.Clear(FColor(120, 150, 190, 255));
        Depth.Reset(Width, Height);
        RI.ScenePixels = &Pixels, RI.SceneNode = &Node, RI.SceneDepth = &Depth;
        RI.SetDistanceFog(1, 1500.f, 6000.f, FColor(170, 180, 200));
        Node.RenderLevel(&RI);
        RI.SetVertexStream(FigureCorners.data(), sizeof(FFigureVertex), INT(FigureCorners.size()));
        RI.SetIndexBuffer(FigureIndices.data(), 0);
        RI.DrawPrimitive(PT_TriangleList, 0, INT(FigureIndices.size() / 3), 0, INT(FigureCorners.size()) - 1);
        RI.Drawn.Empty();
        RI.ScenePixels = nullptr, RI.SceneNode = nullptr, RI.SceneDepth = nullptr;
    }

    ULevel* Level = nullptr;
    FVector Start;
    FCanvasPixels Pixels;
    FDepthBuffer Depth;
    FRenderInterface RI;
    std::vector<FFigureVertex> FigureCorners;
    std::vector<WORD> FigureIndices;
};

void BM_ScenePictureFrame(benchmark::State& State)
{
    FScenePicture Scene;
    for (auto _ : State)
    {
        Scene.Frame();
        benchmark::DoNotOptimize(Scene.Pixels.Bytes().data());
    }
    State.counters["lit"] = Scene.Pixels.CountLit(0, 0, Width, Height, 1);
}
BENCHMARK(BM_ScenePictureFrame)->Unit(benchmark::kMillisecond);
} // namespace ScenePictureBenchLocal
