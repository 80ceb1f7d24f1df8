// Ribbon B in the frame's pixels: a blade held in a hand whose track turns
// it sweeps a band along the arc its edge travelled, from where the swing
// began to where the blade is, and nowhere else; the texture schemes' U
// reach the texels, the wireframe modes draw lines.
#include "CanvasPixels.h"
#include "MeshInstance.h"
#include "RibbonFixture.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace RibbonPixelsTestLocal
{
using namespace RibbonTest;

constexpr FLOAT Reach = 100.f;                     // how far ahead of the camera the hand is
constexpr INT SwingFrom = -12000, SwingTo = 12000; // the hand's roll over the swing
constexpr INT Frames = 12;

class RibbonPixelsTest : public RibbonFixture<URibbonEmitterEx_B>
{
protected:
    void SetUp() override
    {
        RibbonFixture::SetUp();
        // The hand rolls about the view's axis over a second; the fixture's
        // pawn, with the blade's two bones, hangs on it.
        USkeletalMesh* Arm = ConstructObject<USkeletalMesh>();
        Arm->RefBones.AddItem(FMeshBone{FName(TEXT("Hand")), FVector()});
        FMeshAnimSeq Swing;
        Swing.Name = FName(TEXT("Swing"));
        Swing.NumFrames = 10, Swing.Rate = 10.f;
        FAnalogTrack Track;
        Track.Bone = FName(TEXT("Hand"));
        Track.KeyTime.AddItem(0.f), Track.KeyTime.AddItem(1.f);
        Track.KeyPos.AddItem(FVector()), Track.KeyPos.AddItem(FVector());
        Track.KeyRot.AddItem(FRotator(0, 0, SwingFrom)), Track.KeyRot.AddItem(FRotator(0, 0, SwingTo));
        Swing.AnimTracks.AddItem(Track);
        Arm->AnimSeqs.AddItem(Swing);
        Body = Spawn<AActor>(FVector(Reach, 0, 0));
        Body->SetMesh(Arm);
        ASSERT_TRUE(Body->AttachToBone(Pawn, FName(TEXT("Hand"))));
        FollowBones();
        Ribbon->SampleInterval = 0.f;
        Ribbon->MaxPoints = 40;
        Ribbon->RibbonWidth = 50.f; // from the lower bone (10 up the blade) to its tip (60)
        Ribbon->InterpolationType = RINT_Linear;
        Ribbon->InterPointMode = IPM_Fixed;
        Ribbon->InterPointNum = 1;
        Viewport = ConstructObject<UViewport>();
        Node.emplace(Viewport, Level, nullptr, FVector(), FRotator(), 90.f);
        Node->SizeX = Node->SizeY = 256;
        Screen.Resize(256, 256);
        RI.ScenePixels = &Screen;
        RI.SceneNode = &*Node;
    }
    // A new world and ribbon, for the next case.
    void StartAgain()
    {
        TearDown();
        Node.reset();
        SetUp();
    }
    // The swing played through: each frame the hand turns, the ribbon
    // samples and draws; the picture is the last frame's.
    void Sweep()
    {
        ASSERT_TRUE(Body->GetMeshInstance()->PlayAnim(0, FName(TEXT("Swing")), 1.f, 0.f, 0));
        for (INT k = 1; k <= Frames; k++)
        {
            Body->Tick(1.f / Frames);
            Ribbon->UpdateParticles(1.f / Frames);
            if (k == Frames)
                Screen.Clear(FColor(0, 0, 0, 255));
            Ribbon->RenderParticles(nullptr, &*Node, nullptr, &RI);
        }
    }
    // The pixel at Distance from the hand along the blade turned by Roll.
    FColor AtBlade(INT Roll, FLOAT Distance) const
    {
        const FLOAT A = Roll * 2.f * PI / 65536.f;
        const FPlane S = Node->Project(FVector(Reach, std::sin(A) * Distance, std::cos(A) * Distance));
        return Screen.Get(INT(S.X), INT(S.Y));
    }
    static bool Lit(FColor C) { return std::max({C.R, C.G, C.B}) >= 128; }
    static INT Degrees(INT D) { return D * 65536 / 360; }

    AActor* Body = nullptr;
    UViewport* Viewport = nullptr;
    std::optional<FLevelSceneNode> Node;
    FCanvasPixels Screen;
    FRenderInterface RI;
};

TEST_F(RibbonPixelsTest, TheTrailsBandLiesAlongTheBladesSweepFromItsStartToTheBlade)
{
    Sweep();
    ASSERT_GE(Ribbon->DrawPoints.Num(), 8);
    // The band between the blade's lower bone and its tip, over the arc the
    // blade swept: from its first sample (a frame into the swing, -55
    // degrees) to where the blade is now (+66).
    for (INT D = -45; D <= 60; D += 15)
    {
        EXPECT_TRUE(Lit(AtBlade(Degrees(D), 35.f))) << "along the sweep at " << D << " degrees";
        EXPECT_TRUE(Lit(AtBlade(Degrees(D), 55.f))) << "near the tip at " << D << " degrees";
        EXPECT_FALSE(Lit(AtBlade(Degrees(D), 4.f))) << "inside the lower bone at " << D << " degrees";
        EXPECT_FALSE(Lit(AtBlade(Degrees(D), 70.f))) << "past the tip at " << D << " degrees";
    }
    // Its ends: not before the swing began, not past the blade.
    for (INT D : {-85, 85, 180})
        EXPECT_FALSE(Lit(AtBlade(Degrees(D), 35.f))) << "off the sweep at " << D << " degrees";
}

TEST_F(RibbonPixelsTest, ASchemesUReachesTheTexelsAndTheWireframeModesDrawLines)
{
    // Two texels along U: red, then green.
    UTexture* Texture = ConstructObject<UTexture>();
    Texture->Init(2, 1);
    TArray<BYTE>& D = Texture->Mips(0).DataArray;
    D(2) = 255, D(3) = 255, D(5) = 255, D(7) = 255;
    Ribbon->Texture = Texture;
    Ribbon->SheetCount = 1;
    // Per segment U runs 0 to 1: both texels in every segment.
    Ribbon->TexCoordMode = RTC_PerSegment;
    Sweep();
    const INT Red = Screen.CountColour(0, 0, 256, 256, FColor(255, 0, 0), 8);
    const INT Green = Screen.CountColour(0, 0, 256, 256, FColor(0, 255, 0), 8);
    EXPECT_GT(Red, 100);
    EXPECT_GT(Green, 100);
    const INT Filled = Screen.CountLit(0, 0, 256, 256);

    // Hidden: nothing reaches the picture.
    StartAgain();
    Ribbon->TexCoordMode = RTC_Hidden;
    Sweep();
    EXPECT_EQ(Screen.CountLit(0, 0, 256, 256), 0);

    // The wireframe modes: the segments' edges, far fewer pixels than the
    // fill.
    for (BYTE Mode : {BYTE(RDM_StripWire), BYTE(RDM_CrossLines)})
    {
        StartAgain();
        Ribbon->SheetCount = 1;
        Ribbon->DrawMode = Mode;
        Sweep();
        const INT Wire = Screen.CountLit(0, 0, 256, 256);
        EXPECT_GT(Wire, 40) << INT(Mode);
        EXPECT_LT(Wire, Filled / 2) << INT(Mode);
    }
}
} // namespace RibbonPixelsTestLocal
