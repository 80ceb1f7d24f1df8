// The stand-in's picture of a frame: submitted triangles filled in their
// vertex colours through the scene node, render targets with pixels of
// their own, the bloom's copy and box blurs, and the grey of shaders 3 and 4.
#include "CanvasPixels.h"
#include "EngineFixture.h"
#include "RenderDevice.h"
#include "TestVertex.h"

namespace ScenePictureTestLocal
{
// The fixture ties a 64 x 64 picture to a render interface and a viewport, and the tests read
// single pixels back after drawing. Triangles go in through a vertex stream, an index buffer and
// DrawPrimitive, while whole render targets are shown as tiles through a canvas utility. What
// SetRenderTarget last chose receives the clears and the bloom, and null turns drawing back to the
// screen, so the order of those calls decides which picture changes.
class ScenePicture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Viewport = ConstructObject<UViewport>(UViewport::StaticClass());
        Viewport->SizeX = 64, Viewport->SizeY = 64;
        Screen.Resize(64, 64);
        RI.ScenePixels = &Screen;
        RI.SceneNode = &Node;
        Viewport->RenderTarget.Pixels = &Screen;
    }
    // The viewport is an engine object that is not destroyed with the fixture, but Screen is a
    // member of it, so the pointer must go before Screen does.
    void TearDown() override { Viewport->RenderTarget.Pixels = nullptr; }
    // A triangle at distance Ahead along +X, covering the view's centre.
    void DrawTriangle(FLOAT Ahead, FColor A, FColor B, FColor C, INT VertexCount = 3)
    {
        // With a view of 90 degrees on 64 pixels, a corner 20 to the side at distance 40 lies 16
        // pixels from the centre. The corners fall at (16, 48), (48, 48) and (32, 16).
        Triangle[0] = {FVector(Ahead, -20, -20), A.DWColor(), 0, 0};
        Triangle[1] = {FVector(Ahead, 20, -20), B.DWColor(), 0, 0};
        Triangle[2] = {FVector(Ahead, 0, 20), C.DWColor(), 0, 0};
        // A VertexCount of 2 leaves index 2 outside the stream, though the array still holds three
        // vertices.
        RI.SetVertexStream(Triangle, sizeof(FTestVertex), VertexCount);
        RI.SetIndexBuffer(Indices, 0);
        RI.DrawPrimitive(PT_TriangleList, 0, 1, 0, 2);
    }
    FColor Centre() const { return Screen.Get(32, 33); }

    UViewport* Viewport = nullptr;
    FSceneNode Node{nullptr, nullptr, FVector(), FRotator(), 90.f};
    FCanvasPixels Screen;
    FRenderInterface RI;
    FTestVertex Triangle[3];
    const WORD Indices[3] = {0, 1, 2};
};

TEST_F(ScenePicture, ATriangleIsFilledInItsVertexColoursBlendedByAlpha)
{
    Node.SizeX = Node.SizeY = 64;
    const FColor Red(255, 0, 0, 255);
    DrawTriangle(40.f, Red, Red, Red);
    EXPECT_EQ(Centre(), Red);
    EXPECT_EQ(Screen.Get(0, 0), FColor(0, 0, 0, 255)) << "outside the triangle";

    Screen.Clear(FColor(0, 0, 0, 255));
    const FColor HalfGreen(0, 255, 0, 128);
    DrawTriangle(40.f, HalfGreen, HalfGreen, HalfGreen);
    // 255 * 128 / 255 over black leaves 128.
    EXPECT_EQ(Centre().G, 128) << "half over black";

    Screen.Clear(FColor(0, 0, 0, 255));
    DrawTriangle(40.f, FColor(255, 0, 0), FColor(0, 0, 255), FColor(0, 255, 0));
    // Both points lie just inside the triangle, close to its bottom corners at (16, 48) and (48,
    // 48).
    const FColor Left = Screen.Get(20, 46), Right = Screen.Get(44, 46);
    EXPECT_GT(Left.R, Left.B) << "nearer the red corner";
    EXPECT_GT(Right.B, Right.R) << "nearer the blue corner";
}

TEST_F(ScenePicture, NothingIsFilledBehindTheViewerPastTheStreamOrWithoutAPicture)
{
    Node.SizeX = Node.SizeY = 64;
    const FColor Red(255, 0, 0, 255);
    DrawTriangle(-40.f, Red, Red, Red);
    EXPECT_EQ(Screen.CountLit(0, 0, 64, 64), 0) << "behind";
    DrawTriangle(40.f, Red, Red, Red, 2);
    EXPECT_EQ(Screen.CountLit(0, 0, 64, 64), 0) << "an index past the stream's vertices";
    RI.ScenePixels = nullptr;
    DrawTriangle(40.f, Red, Red, Red);
    EXPECT_EQ(Screen.CountLit(0, 0, 64, 64), 0);
    EXPECT_EQ(RI.Drawn.Num(), 3) << "every call is still recorded";
}

TEST_F(ScenePicture, TheBloomCopiesTheFrameAtTheTargetsSizeAndBoxBlursEachPass)
{
    Screen.Put(32, 32, FColor(250, 250, 250, 255));
    FAuxRenderTarget Half(32, 32, TEXF_RGBA8);
    RI.CopyBackBuffer(&Half);
    ASSERT_NE(Half.Pixels, nullptr);
    EXPECT_EQ(Half.Pixels->GetWidth(), 32);
    // Pixel (32, 32) of the screen lands on (16, 16) at half size with its full value; an average
    // of the four pixels there would give 62.
    EXPECT_EQ(Half.Pixels->Get(16, 16).R, 250);

    // The bloom works on the current render target, so the copy has to be selected before it
    // begins.
    RI.SetRenderTarget(&Half);
    RI.BeginBloomEffect(0);
    RI.EndBloomEffect();
    EXPECT_EQ(Half.Pixels->Get(16, 16).R, 10) << "a 5 x 5 box: 250 / 25";
    // Two pixels across and two up is the corner of the 5 x 5 box, and three pixels out is beyond
    // it.
    EXPECT_EQ(Half.Pixels->Get(18, 14).R, 10);
    EXPECT_EQ(Half.Pixels->Get(19, 16).R, 0);

    // Only the width is changed; asking for the current target's pixels is what brings its picture
    // to the new size.
    Half.Width = 16;
    RI.PicturePixels();
    EXPECT_EQ(Half.Pixels->GetWidth(), 16) << "the picture follows the target's size";
}

TEST_F(ScenePicture, TheBloomsParametersKeepTheBrightPartsAndWidenTheBlur)
{
    // The device's pair as a frame begins: a threshold of 0.6 and a blur a
    // pixel wider (a 7 x 7 box).
    URenderDevice* Device = ConstructObject<URenderDevice>(URenderDevice::StaticClass());
    Device->SetBloomParameter(0.6f, 0.25f);
    // The frame takes up the bloom's pair when it begins, so Lock has to come after
    // SetBloomParameter.
    FRenderInterface* Frame = Device->Lock(Viewport, nullptr, nullptr);
    Frame->ScenePixels = &Screen;
    Screen.Put(16, 16, FColor(250, 250, 250, 255));
    // The threshold is 0.6 * 255 = 153, so 140 is dropped and 250 kept. The kept value becomes 97
    // * 255 / 102 = 243, and the two passes make it 34 and then 4.
    Screen.Put(48, 48, FColor(140, 140, 140, 255));
    FAuxRenderTarget Half(64, 64, TEXF_RGBA8);
    Frame->CopyBackBuffer(&Half);
    Frame->SetRenderTarget(&Half);
    Frame->BeginBloomEffect(0);
    Frame->EndBloomEffect();
    // 250 above 153 stretched to 243, then 243 / 7 / 7 in whole steps.
    EXPECT_EQ(Half.Pixels->Get(16, 16).R, 4);
    EXPECT_EQ(Half.Pixels->Get(19, 13).R, 4) << "three pixels out";
    EXPECT_EQ(Half.Pixels->Get(20, 16).R, 0);
    EXPECT_EQ(Half.Pixels->Get(48, 48).R, 0) << "below the threshold: no glow";
    // The interface comes from the device and still points at Screen and at the local Half, so
    // both are detached before they go out of scope.
    Frame->ScenePixels = nullptr;
    Frame->SetRenderTarget(nullptr);
}

TEST_F(ScenePicture, ShadersThreeAndFourGreyTheTargetShownByLuminance)
{
    FAuxRenderTarget Scene(64, 64, TEXF_RGBA8);
    RI.SetRenderTarget(&Scene);
    RI.Clear(FColor(255, 0, 0, 255));
    RI.SetRenderTarget(nullptr);
    auto* Proxy = ConstructObject<UProxyBitmapMaterial>(UProxyBitmapMaterial::StaticClass());
    Proxy->TextureInterface = &Scene;
    struct FCase
    {
        INT Shader;
        FLOAT Amount;
        // Pure red has a luminance of 0.299 * 255 = 76. With an amount of 0.5 shader 4 ends
        // halfway between colour and grey: 255 and 76 give 166, 0 and 76 give 38.
        FColor Expected;
    } Cases[] = {{0, 0.f, FColor(255, 0, 0)}, {3, 0.f, FColor(76, 76, 76)}, {4, 0.5f, FColor(166, 38, 38)}};
    for (const FCase& C : Cases)
    {
        RI.SetPixelShader(C.Shader);
        RI.SetPixelShaderConstant(1, FPlane(C.Amount, C.Amount, C.Amount, C.Amount));
        {
            // The inner block destroys Util before the picture is read, so the check holds whether
            // a tile is drawn at once or when Util goes.
            FCanvasUtil Util(&Viewport->RenderTarget, &RI);
            Util.DrawTile(0, 0, 64, 64, 0, 0, 64, 64, 0, Proxy, FColor(255, 255, 255, 255));
        }
        EXPECT_EQ(Screen.Get(10, 10), C.Expected) << C.Shader;
    }
}

TEST_F(ScenePicture, AFinalBlendOfModeSixAddsItsTargetOverTheFrame)
{
    FAuxRenderTarget Glow(32, 32, TEXF_RGBA8);
    RI.SetRenderTarget(&Glow);
    RI.Clear(FColor(200, 100, 0, 255));
    RI.SetRenderTarget(nullptr);
    Screen.Clear(FColor(20, 20, 20, 255));
    auto* Proxy = ConstructObject<UProxyBitmapMaterial>(UProxyBitmapMaterial::StaticClass());
    Proxy->TextureInterface = &Glow;
    auto* Composite = ConstructObject<UFinalBlend>(UFinalBlend::StaticClass());
    Composite->Material = Proxy;
    Composite->FrameBufferBlending = 6;
    {
        FCanvasUtil Util(&Viewport->RenderTarget, &RI);
        // The 32 x 32 target is stretched over the whole screen, which is why the last pixel is
        // checked. Alpha 128 halves the glow: 20 + 100, 20 + 50 and 20 + 0.
        Util.DrawTile(0, 0, 64, 64, 0, 0, 32, 32, 0, Composite, FColor(255, 255, 255, 128));
    }
    EXPECT_EQ(Screen.Get(63, 63), FColor(120, 70, 20)) << "20 + half the glow";
}
} // namespace ScenePictureTestLocal
