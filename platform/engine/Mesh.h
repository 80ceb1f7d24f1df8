// Meshes: skeletal meshes with named bones and animation sequences (frame
// counts, rates and notifies), static meshes, and the notify objects that a
// sequence calls at a point of its play.
#pragma once

#include <vector>

#include "EngineTypes.h"
#include "RenderResources.h"

class AActor;
class UMeshInstance;

// Called when a playing sequence passes the notify's time.
class ENGINE_API UAnimNotify : public UObject
{
    DECLARE_CLASS(UAnimNotify, UObject, Engine)
public:
    virtual void Notify(UMeshInstance* /*Instance*/, AActor* /*Owner*/) {}
};

// Raises the owner's script event of that name.
class ENGINE_API UAnimNotify_Script : public UAnimNotify
{
    DECLARE_CLASS(UAnimNotify_Script, UAnimNotify, Engine)
public:
    FName NotifyName;
    void Notify(UMeshInstance* Instance, AActor* Owner) override;
};

struct FMeshAnimNotify
{
    FLOAT Time = 0.f; // fraction of the sequence, 0..1
    FName Function;   // a script event of the owner, when no object is set
    UAnimNotify* NotifyObject = nullptr;
};

// How a sequence moves one bone: the bone's place away from its reference
// place (mesh units, the mesh's axes) and its turn from the mesh's axes at
// each key time (a fraction of the sequence, rising). Between keys the place
// runs straight and the turn the short way round; before the first key and
// after the last both hold. A track of places only keeps KeyRot empty.
struct FAnalogTrack
{
    FName Bone;
    TArray<FLOAT> KeyTime;
    TArray<FVector> KeyPos;
    TArray<FRotator> KeyRot;

    FVector PosAt(FLOAT Time) const;
    FRotator RotAt(FLOAT Time) const;
};

// From turned towards To by Alpha (0 to 1), each component the short way
// round.
ENGINE_API FRotator BlendTurn(const FRotator& From, const FRotator& To, FLOAT Alpha);

struct FMeshAnimSeq
{
    FName Name;
    INT NumFrames = 1;
    FLOAT Rate = 30.f; // frames a second at play rate 1
    TArray<FMeshAnimNotify> Notifys;
    // The bones the sequence moves; a bone without a track stays in its
    // reference place.
    TArray<FAnalogTrack> AnimTracks;

    const FAnalogTrack* FindTrack(FName Bone) const;
};

struct FMeshBone
{
    FName Name;
    FVector Offset; // from the mesh origin, in mesh units
};

class ENGINE_API UMesh : public UObject
{
    DECLARE_CLASS(UMesh, UObject, Engine)
public:
    // The class of the per-actor instance this mesh plays through.
    virtual UClass* MeshInstanceClass();
};

class UMaterial;

// One level of detail of a skeletal mesh: the vertices it is drawn with.
struct FSkeletalLODModel
{
    INT NumVertices = 0;
};

class ENGINE_API USkeletalMesh : public UMesh
{
    DECLARE_CLASS(USkeletalMesh, UMesh, Engine)
public:
    TArray<FMeshBone> RefBones;
    // The levels of detail, the full one first.
    TArray<FSkeletalLODModel> LODModels;
    TArray<FMeshAnimSeq> AnimSeqs;
    // The materials the mesh is drawn with, by material index; an entry
    // that did not load is null.
    TArray<UMaterial*> Materials;
    // The figure the stand-in draws the mesh as (FigureShapes.h): by
    // default a person where the mesh has a head bone and a blade where it
    // has weapon bones.
    BYTE Figure = 0;

    UClass* MeshInstanceClass() override;
    void Serialize(FArchive& Ar) override;
    // The bone's index, or INDEX_NONE.
    INT MatchRefBone(FName Bone) const;
    FMeshAnimSeq* GetAnimSeq(FName Sequence);
    // Puts Attached on Owner's bone Attached->AttachmentBone, moved by its
    // RelativeLocation along the bone's axes and turned by its
    // RelativeRotation; false (nothing moves) when the bone is not there.
    UBOOL SetAttachmentLocation(AActor* Owner, AActor* Attached);
};

// The vertices a skeletal mesh's renderer builds for one actor's drawing of
// it, at one level of detail.
struct FSkinVertexStream
{
    TArray<FVector> Vertices;
    INT LOD = 0;
};

// A vertex of a static mesh's stream, as far as the game reads it.
struct FStaticMeshVertex
{
    FVector Position;
    FVector Normal;
};

class CI_ZKMapObjData;

class ENGINE_API UStaticMesh : public UObject
{
    DECLARE_CLASS(UStaticMesh, UObject, Engine)
public:
    INT Triangles = 0;
    FVector BoundsMin, BoundsMax;
    // The geometry: vertices and a triangle list of indices into them.
    std::vector<FStaticMeshVertex> VertexStream;
    FRawIndexBuffer IndexBuffer;
    // The stand-in's colour of each vertex (none: a light grey), alpha its
    // opacity.
    std::vector<FColor> VertexColours;
    // Game-added: the mesh's map object data, set by its manager (not owned).
    CI_ZKMapObjData* MapObjData = nullptr;
};
