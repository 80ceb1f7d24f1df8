#include "FigureShapes.h"

#include "Actor.h"
#include "Mesh.h"
#include "MeshInstance.h"
#include "SceneNode.h"

#include <algorithm>
#include <cstring>

namespace
{
// The colours of the figures' parts.
constexpr FColor Skin(226, 186, 148), Garment(168, 58, 48), Trousers(72, 80, 52), Boots(52, 40, 30);
constexpr FColor Fur(140, 100, 62), Hooves(70, 50, 34), Steel(206, 214, 228), Hilt(120, 88, 40);

// The person's reference body (mesh units about the actor's centre, 40 to
// the top of the head), where a bone of its name is missing.
struct FReferenceJoint
{
    const TCHAR* Bone;
    FVector Place;
};
const FReferenceJoint PersonJoints[] = {
    {TEXT("Bip01 Pelvis"), {0, 0, 2}},
    {TEXT("Bip01 Neck"), {0, 0, 28}},
    {TEXT("Bip01 Head"), {0, 0, 32}},
    {TEXT("Bip01 HeadNub"), {0, 0, 40}},
    {TEXT("Bip01 R Clavicle"), {0, -4, 27}},
    {TEXT("Bip01 L Clavicle"), {0, 4, 27}},
    {TEXT("Bip01 R ForeArm"), {0, -14, 18}},
    {TEXT("Bip01 L ForeArm"), {0, 14, 18}},
    {TEXT("wr01"), {0, -16, 8}},
    {TEXT("wl01"), {0, 16, 8}},
    {TEXT("Bip01RCalf"), {0, -5, -20}},
    {TEXT("Bip01LCalf"), {0, 5, -20}},
    {TEXT("Bip01 R Foot"), {0, -5, -36}},
    {TEXT("Bip01 L Foot"), {0, 5, -36}},
    {TEXT("Bip01 R Toe0Nub"), {6, -5, -39}},
    {TEXT("Bip01 L Toe0Nub"), {6, 5, -39}},
};
constexpr FLOAT PersonHalfHeight = 40.f;

// Where the actor's figure finds its joints: its bones where the mesh has
// them, else the reference place in the actor's frame at the figure's scale.
class FJoints
{
public:
    FJoints(AActor* InActor, FLOAT InScale)
        : Frame(InActor->ToWorldCoords()), Scale(InScale),
          Instance(Cast<USkeletalMeshInstance>(InActor->GetMeshInstance()))
    {
    }
    // A point of the actor's frame at the figure's scale.
    FVector At(const FVector& Place) const
    {
        const FVector P = Place * Scale;
        return Frame.Origin + Frame.XAxis * P.X + Frame.YAxis * P.Y + Frame.ZAxis * P.Z;
    }
    FVector Bone(const TCHAR* Name, const FVector& Reference) const
    {
        const INT Index = Instance ? Instance->MatchRefBone(FName(Name)) : INDEX_NONE;
        return Index != INDEX_NONE ? Instance->GetBoneCoords(Index).Origin : At(Reference);
    }
    FVector Person(const TCHAR* Name) const
    {
        for (const FReferenceJoint& J : PersonJoints)
            if (appStricmp(J.Bone, Name) == 0)
                return Bone(Name, J.Place);
        return At(FVector());
    }
    FLOAT GetScale() const { return Scale; }
    const FCoords& GetFrame() const { return Frame; }

private:
    FCoords Frame;
    FLOAT Scale;
    USkeletalMeshInstance* Instance;
};

bool HasBone(USkeletalMesh* Mesh, const TCHAR* Name)
{
    return Mesh->MatchRefBone(FName(Name)) != INDEX_NONE;
}

FLOAT DrawScaleOf(const AActor* Actor)
{
    return Actor->DrawScale * Actor->DrawScale3D.Z;
}

void PersonLimbs(AActor* Actor, USkeletalMesh* Mesh, std::vector<FFigureLimb>& Out)
{
    // A skeleton of its own is at the actor's scale; a body without one is
    // as tall as the collision cylinder.
    const bool bSkeleton = HasBone(Mesh, TEXT("Bip01 Head"));
    const FJoints J(Actor, bSkeleton ? DrawScaleOf(Actor) : Actor->CollisionHeight / PersonHalfHeight);
    const FLOAT K = J.GetScale();
    auto Limb = [&](const FVector& A, const FVector& B, FLOAT RA, FLOAT RB, FColor Colour, FLOAT Flat = 1.f) {
        Out.push_back(FFigureLimb{A, B, RA * K, RB * K, Flat, Colour});
    };
    const FVector Pelvis = J.Person(TEXT("Bip01 Pelvis")), Neck = J.Person(TEXT("Bip01 Neck"));
    Limb(Pelvis, Neck, 6.f, 7.5f, Garment, 0.6f);
    Limb(J.Person(TEXT("Bip01 Head")), J.Person(TEXT("Bip01 HeadNub")), 4.f, 3.5f, Skin);
    Limb(Neck, J.Person(TEXT("Bip01 Head")), 1.8f, 1.8f, Skin);
    for (const TCHAR* Side : {TEXT("R"), TEXT("L")})
    {
        auto Named = [&](const TCHAR* Pattern) { return J.Person(*FString::Printf(Pattern, Side)); };
        const FVector Shoulder = Named(TEXT("Bip01 %s Clavicle")), Elbow = Named(TEXT("Bip01 %s ForeArm"));
        const FVector Hand = J.Person(*Side == 'R' ? TEXT("wr01") : TEXT("wl01"));
        Limb(Shoulder, Elbow, 2.2f, 1.9f, Garment);
        Limb(Elbow, Hand, 1.9f, 1.5f, Skin);
        // The hip beside the pelvis, on the leg's side.
        const FVector Calf = J.Person(*FString::Printf(TEXT("Bip01%sCalf"), Side));
        const FVector Hip =
            Pelvis + (Calf - Pelvis) * 0.1f + J.GetFrame().YAxis * ((*Side == 'R' ? -5.f : 5.f) * K);
        Limb(Hip, Calf, 3.f, 2.4f, Trousers);
        const FVector Foot = Named(TEXT("Bip01 %s Foot"));
        Limb(Calf, Foot, 2.4f, 1.9f, Trousers);
        Limb(Foot, Named(TEXT("Bip01 %s Toe0Nub")), 1.8f, 1.5f, Boots);
    }
}

void AnimalLimbs(AActor* Actor, USkeletalMesh* Mesh, std::vector<FFigureLimb>& Out)
{
    // A body as long as the cylinder is wide, on four legs down to its floor;
    // a saddle or spine bone sets the back's height.
    const FLOAT R = Actor->CollisionRadius, H = Actor->CollisionHeight;
    const FJoints J(Actor, 1.f);
    FLOAT Back = 0.35f * H;
    for (const TCHAR* Bone : {TEXT("mountpoint"), TEXT("Bip01 Spine1")})
        if (HasBone(Mesh, Bone))
        {
            Back = Clamp(J.GetFrame().TransformPoint(J.Bone(Bone, FVector())).Z, -0.5f * H, H);
            break;
        }
    const FLOAT Body = Back - 0.25f * R;
    auto Limb = [&](const FVector& A, const FVector& B, FLOAT RA, FLOAT RB, FColor Colour) {
        Out.push_back(FFigureLimb{J.At(A), J.At(B), RA, RB, 1.f, Colour});
    };
    Limb({-0.9f * R, 0, Body}, {0.9f * R, 0, Body}, 0.3f * R, 0.32f * R, Fur);
    Limb({0.85f * R, 0, Body + 0.1f * R}, {1.25f * R, 0, Body + 0.45f * R}, 0.14f * R, 0.12f * R, Fur);
    Limb({1.2f * R, 0, Body + 0.5f * R}, {1.55f * R, 0, Body + 0.4f * R}, 0.16f * R, 0.1f * R, Fur);
    Limb({-0.9f * R, 0, Body + 0.1f * R}, {-1.35f * R, 0, Body - 0.2f * R}, 0.06f * R, 0.03f * R, Fur);
    for (const FLOAT X : {0.65f * R, -0.65f * R})
        for (const FLOAT Y : {0.18f * R, -0.18f * R})
        {
            Limb({X, Y, Body}, {X, Y, -H + 0.12f * R}, 0.09f * R, 0.07f * R, Fur);
            Limb({X, Y, -H + 0.12f * R}, {X, Y, -H}, 0.08f * R, 0.08f * R, Hooves);
        }
}

// The blade runs between the first and the last weapon bone, the hilt below
// it.
void BladeLimbs(AActor* Actor, USkeletalMesh* Mesh, std::vector<FFigureLimb>& Out)
{
    USkeletalMeshInstance* Instance = Cast<USkeletalMeshInstance>(Actor->GetMeshInstance());
    INT First = INDEX_NONE, Last = INDEX_NONE;
    for (INT i = 0; Instance && i < Mesh->RefBones.Num(); i++)
        if (appStrstr(*Mesh->RefBones(i).Name, TEXT("Weapon")))
            (First == INDEX_NONE ? First : Last) = i;
    if (Last == INDEX_NONE)
        return;
    const FVector Base = Instance->GetBoneCoords(First).Origin, Tip = Instance->GetBoneCoords(Last).Origin;
    const FVector Along = (Tip - Base).SafeNormal();
    const FLOAT K = DrawScaleOf(Actor);
    const FVector Side = Actor->ToWorldCoords().YAxis;
    Out.push_back(FFigureLimb{Base, Tip, 1.6f * K, 0.5f * K, 0.3f, Steel});
    Out.push_back(
        FFigureLimb{Base - Side * (3.5f * K), Base + Side * (3.5f * K), 0.8f * K, 0.8f * K, 1.f, Hilt});
    Out.push_back(FFigureLimb{Base - Along * (8.f * K), Base, 0.7f * K, 0.7f * K, 1.f, Hilt});
}

// A vertex as the frame's fill reads it: a position and a diffuse colour.
#pragma pack(push, 1)
struct FFigureVertex
{
    FVector Position;
    DWORD Colour;
};
#pragma pack(pop)
static_assert(sizeof(FFigureVertex) == 16);

// A limb's eight corners (a square a side around each end) and its six
// faces of two triangles each.
void AddLimbBox(const FFigureLimb& L, BYTE Alpha, std::vector<FFigureVertex>& Vertices,
                std::vector<WORD>& Indices)
{
    const FVector Along = (L.B - L.A).SafeNormal();
    if (Along.IsZero())
        return;
    // Across: square to the limb, level where the limb stands upright.
    FVector S = (Along ^ FVector(0, 0, 1)).SafeNormal();
    if (S.IsZero())
        S = (Along ^ FVector(1, 0, 0)).SafeNormal();
    const FVector T = Along ^ S;
    const WORD First = static_cast<WORD>(Vertices.size());
    const FColor C(L.Colour.R, L.Colour.G, L.Colour.B, Alpha);
    for (INT End = 0; End < 2; End++)
    {
        const FVector& P = End ? L.B : L.A;
        const FLOAT R = End ? L.RadiusB : L.Radius, F = R * L.Flat;
        for (const auto& [a, b] : {std::pair{1.f, 1.f}, {-1.f, 1.f}, {-1.f, -1.f}, {1.f, -1.f}})
            Vertices.push_back(FFigureVertex{P + S * (a * R) + T * (b * F), C.DWColor()});
    }
    auto Quad = [&](INT A, INT B, INT D, INT E)
    {
        for (INT i : {A, B, D, A, D, E})
            Indices.push_back(static_cast<WORD>(First + i));
    };
    for (INT i = 0; i < 4; i++)
        Quad(i, (i + 1) % 4, 4 + (i + 1) % 4, 4 + i);
    Quad(0, 3, 2, 1);
    Quad(4, 5, 6, 7);
}

BYTE FadeOf(AActor* Actor)
{
#if __has_include("widen/ActorFields.h")
    return Actor->AppliedFadeAlpha;
#else
    (void)Actor;
    return 255;
#endif
}
} // namespace

BYTE FigureNamed(const TCHAR* Name)
{
    const struct
    {
        const TCHAR* Name;
        EFigure Figure;
    } Names[] = {{TEXT("Person"), FIGURE_Person},
                 {TEXT("Animal"), FIGURE_Animal},
                 {TEXT("Blade"), FIGURE_Blade},
                 {TEXT("None"), FIGURE_None}};
    for (const auto& N : Names)
        if (Name && appStricmp(Name, N.Name) == 0)
            return N.Figure;
    return FIGURE_FromBones;
}

BYTE FigureOf(AActor* Actor)
{
    USkeletalMesh* Mesh = Actor ? Cast<USkeletalMesh>(Actor->Mesh) : nullptr;
    if (!Mesh || Actor->DrawType == DT_StaticMesh || Actor->DrawType == DT_None)
        return FIGURE_None;
    if (Mesh->Figure != FIGURE_FromBones)
        return Mesh->Figure;
    if (HasBone(Mesh, TEXT("Bip01 Head")))
        return FIGURE_Person;
    for (const FMeshBone& Bone : Mesh->RefBones)
        if (appStrstr(*Bone.Name, TEXT("Weapon")))
            return FIGURE_Blade;
    return FIGURE_None;
}

void FigureLimbs(AActor* Actor, std::vector<FFigureLimb>& Out)
{
    Out.clear();
    const BYTE Figure = FigureOf(Actor);
    USkeletalMesh* Mesh = Figure != FIGURE_None ? Cast<USkeletalMesh>(Actor->Mesh) : nullptr;
    if (!Mesh)
        return;
    if (Figure == FIGURE_Person)
        PersonLimbs(Actor, Mesh, Out);
    else if (Figure == FIGURE_Animal)
        AnimalLimbs(Actor, Mesh, Out);
    else if (Figure == FIGURE_Blade)
        BladeLimbs(Actor, Mesh, Out);
}

void DrawFigure(AActor* Actor, FRenderInterface* RI)
{
    if (!RI || !Actor)
        return;
    thread_local std::vector<FFigureLimb> Limbs;
    thread_local std::vector<FFigureVertex> Vertices;
    thread_local std::vector<WORD> Indices;
    FigureLimbs(Actor, Limbs);
    if (Limbs.empty())
        return;
    Vertices.clear();
    Indices.clear();
    // The level's depth fill fades what an actor draws by its DrawFade; the
    // flat fill takes the fade from the corners.
    const BYTE Alpha = RI->SceneDepth ? 255 : FadeOf(Actor);
    for (const FFigureLimb& L : Limbs)
        AddLimbBox(L, Alpha, Vertices, Indices);
    if (Indices.empty())
        return;
    RI->SetTransform(FMatrix::Identity());
    RI->SetMaterial(nullptr);
    RI->SetVertexStream(Vertices.data(), sizeof(FFigureVertex), INT(Vertices.size()));
    RI->SetIndexBuffer(Indices.data(), 0);
    RI->DrawPrimitive(PT_TriangleList, 0, INT(Indices.size() / 3), 0, INT(Vertices.size()) - 1);
}
