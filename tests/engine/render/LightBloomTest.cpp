// The light bloom's pass on the recording render interface: the copy, five
// blurs between two half-size targets, and the composite over the view.
#include "Client.h"
#include "RenderDevice.h"
#include "game/manager/FZkGameMgr.h"
#include "render/LightBloom.h"
#include "render/UBlackWhite.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
class LightBloom : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Viewport = ConstructObject<UViewport>(UViewport::StaticClass());
        // The odd width shows both the rounding down of the half-size targets and the stretch back
        // to the full view.
        Viewport->SizeX = 1025, Viewport->SizeY = 768;
        Game = std::make_unique<FZkGameMgr>();
        GZkGameMgr = Game.get();
        Game->bLightBloomActive = 1;
    }
    void TearDown() override
    {
        // Cleared while Game still owns the manager, so the global never points at a destroyed
        // object.
        GZkGameMgr = nullptr;
        // Set back here as well, so that a test stopped halfway does not leave later ones in the
        // editor state.
        GIsEditor = 0;
    }
    UViewport* Viewport = nullptr;
    FRenderInterface RI;
    FLightBloomPass Pass;
    std::unique_ptr<FZkGameMgr> Game;
};

TEST_F(LightBloom, TheFrameIsBlurredInFivePassesAndLaidOverTheWholeView)
{
    Pass.Render(Viewport, &RI);
    ASSERT_NE(Pass.TargetA, nullptr);
    EXPECT_EQ(Pass.TargetA->Width, 512) << "1025 / 2";
    EXPECT_EQ(Pass.TargetB->Height, 384);

    FAuxRenderTarget* A = Pass.TargetA;
    FAuxRenderTarget* B = Pass.TargetB;
    // The frame is copied to B, then the passes write A, B, A, B, A. Five is odd, so the last
    // result lies in A, which the composite reads.
    struct FExpected
    {
        const TCHAR* Op;
        INT Value;
        FRenderTarget* Target;
    } Expected[] = {
        {TEXT("CopyBackBuffer"), 0, B},       {TEXT("BeginBloomEffect"), 0, A},
        {TEXT("EndBloomEffect"), 0, nullptr}, {TEXT("BeginBloomEffect"), 1, B},
        {TEXT("EndBloomEffect"), 0, nullptr}, {TEXT("BeginBloomEffect"), 2, A},
        {TEXT("EndBloomEffect"), 0, nullptr}, {TEXT("BeginBloomEffect"), 1, B},
        {TEXT("EndBloomEffect"), 0, nullptr}, {TEXT("BeginBloomEffect"), 2, A},
        {TEXT("EndBloomEffect"), 0, nullptr}, {TEXT("RestoreHardwareState"), 0, nullptr},
    };
    // Stops the test on a wrong count, because the loop below runs over the recorded calls and
    // would index past Expected.
    ASSERT_EQ(RI.Calls.Num(), INT(std::size(Expected)));
    for (INT i = 0; i < RI.Calls.Num(); i++)
    {
        EXPECT_EQ(RI.Calls(i).Op, FString(Expected[i].Op)) << "call " << i;
        EXPECT_EQ(RI.Calls(i).Value, Expected[i].Value) << "call " << i;
        EXPECT_EQ(RI.Calls(i).Target, Expected[i].Target) << "call " << i;
    }
    // Each pass reads the other target.
    ASSERT_EQ(A->Tiles.Num(), 3);
    ASSERT_EQ(B->Tiles.Num(), 2);
    EXPECT_EQ(A->Tiles(0).Material, Pass.ProxyB);
    EXPECT_EQ(B->Tiles(0).Material, Pass.ProxyA);
    EXPECT_EQ(A->Tiles(0).XL, 512.f);
    EXPECT_EQ(A->Tiles(0).UL, 512.f);
    EXPECT_EQ(Pass.ProxyA->TextureInterface, A);
    EXPECT_EQ(RI.Target, nullptr) << "the state is popped";

    ASSERT_EQ(Viewport->RenderTarget.Tiles.Num(), 1);
    const FRenderTile& Glow = Viewport->RenderTarget.Tiles(0);
    // Doubling the target's 512 would give 1024 and leave the last column without glow, so the
    // tile takes its size from the viewport.
    EXPECT_EQ(Glow.XL, 1025.f) << "every column of the odd width";
    EXPECT_EQ(Glow.YL, 768.f);
    EXPECT_EQ(Glow.UL, 512.f);
    EXPECT_EQ(Glow.VL, 384.f);
    // Alpha 128 lays the glow on at about half strength.
    EXPECT_EQ(Glow.Color, FColor(255, 255, 255, 128));
    ASSERT_EQ(Glow.Material, Pass.Composite);
    EXPECT_EQ(Pass.Composite->Material, Pass.ProxyA);
    EXPECT_EQ(Pass.Composite->FrameBufferBlending, 6);
    EXPECT_EQ(Pass.Composite->ZWrite, 0);
}

TEST_F(LightBloom, AResizeResizesBothTargetsOnceAndRebindsTheProxies)
{
    Pass.Render(Viewport, &RI);
    FAuxRenderTarget* A = Pass.TargetA;
    Viewport->SizeX = 800, Viewport->SizeY = 600;
    Pass.Render(Viewport, &RI);
    // The size is unchanged this time, so Revision must stay at 1.
    Pass.Render(Viewport, &RI);
    // The same object is resized, not replaced, so pointers to it stay valid.
    EXPECT_EQ(Pass.TargetA, A);
    EXPECT_EQ(A->Width, 400);
    EXPECT_EQ(Pass.TargetB->Height, 300);
    EXPECT_EQ(A->Revision, 1);
    EXPECT_EQ(Pass.TargetB->Revision, 1);
    EXPECT_EQ(Pass.ProxyA->USize, 400);
    EXPECT_EQ(Pass.ProxyB->VSize, 300);
}

TEST_F(LightBloom, NothingRunsWithTheFlagOffInTheEditorOrWithoutTheGame)
{
    // One condition is broken at a time and put right before the next, so each must stop the pass
    // by itself.
    Game->bLightBloomActive = 0;
    Pass.Render(Viewport, &RI);
    Game->bLightBloomActive = 1;
    GIsEditor = 1;
    Pass.Render(Viewport, &RI);
    GIsEditor = 0;
    GZkGameMgr = nullptr;
    Pass.Render(Viewport, &RI);
    // The targets are made by the first pass that really runs, so none exists yet.
    EXPECT_EQ(Pass.TargetA, nullptr);
    EXPECT_EQ(RI.Calls.Num(), 0);
    EXPECT_EQ(Viewport->RenderTarget.Tiles.Num(), 0);
}

// Tiles of a per-frame target last one frame of the device.
TEST_F(LightBloom, TheTargetsTilesLastOneFrame)
{
    Pass.Render(Viewport, &RI);
    // A new frame number makes the targets drop their old tiles; otherwise A would hold 3 + 3 = 6.
    RI.FrameNumber++;
    Pass.Render(Viewport, &RI);
    EXPECT_EQ(Pass.TargetA->Tiles.Num(), 3);
}
} // namespace
