#include "Mesh.h"
#include "Actor.h"
#include "Content.h"
#include "FigureShapes.h"
#include "Material.h"
#include "MeshInstance.h"

IMPLEMENT_CLASS(UAnimNotify)
IMPLEMENT_CLASS(UAnimNotify_Script)
IMPLEMENT_CLASS(UMesh)
IMPLEMENT_CLASS(USkeletalMesh)
IMPLEMENT_CLASS(UStaticMesh)

void UAnimNotify_Script::Notify(UMeshInstance*, AActor* Owner)
{
    if (Owner)
        Owner->CallEvent(NotifyName);
}

UClass* UMesh::MeshInstanceClass()
{
    return UMeshInstance::StaticClass();
}

UClass* USkeletalMesh::MeshInstanceClass()
{
    return USkeletalMeshInstance::StaticClass();
}

void USkeletalMesh::Serialize(FArchive& Ar)
{
    Super::Serialize(Ar);
    SerializeRefs(Ar, Materials);
    // The names it is looked up by stay in the name table while it lives.
    for (FMeshBone& Bone : RefBones)
        Ar << Bone.Name;
    for (FMeshAnimSeq& Seq : AnimSeqs)
    {
        Ar << Seq.Name;
        for (FMeshAnimNotify& N : Seq.Notifys)
        {
            Ar << N.Function;
            SerializeRef(Ar, N.NotifyObject);
        }
        for (FAnalogTrack& Track : Seq.AnimTracks)
            Ar << Track.Bone;
    }
}

namespace
{
// The key span Time falls in (From, To) and how far along it (0 to 1); a
// time before the first key or after the last holds that key.
void KeySpan(const TArray<FLOAT>& KeyTime, INT Keys, FLOAT Time, INT& From, INT& To, FLOAT& Alpha)
{
    From = To = 0, Alpha = 0.f;
    if (Time <= KeyTime(0))
        return;
    for (INT i = 1; i < Keys; i++)
        if (Time < KeyTime(i))
        {
            const FLOAT Span = KeyTime(i) - KeyTime(i - 1);
            From = i - 1, To = i;
            Alpha = Span > 0.f ? (Time - KeyTime(i - 1)) / Span : 1.f;
            return;
        }
    From = To = Keys - 1;
}

INT TurnBetween(INT A, INT B, FLOAT Alpha)
{
    const INT Delta = static_cast<INT>(static_cast<SWORD>((B - A) & 0xFFFF));
    return A + appRound(Delta * Alpha);
}
} // namespace

FRotator BlendTurn(const FRotator& From, const FRotator& To, FLOAT Alpha)
{
    return FRotator(TurnBetween(From.Pitch, To.Pitch, Alpha), TurnBetween(From.Yaw, To.Yaw, Alpha),
                    TurnBetween(From.Roll, To.Roll, Alpha));
}

FVector FAnalogTrack::PosAt(FLOAT Time) const
{
    const INT Keys = Min(KeyTime.Num(), KeyPos.Num());
    if (Keys == 0)
        return FVector();
    INT From, To;
    FLOAT Alpha;
    KeySpan(KeyTime, Keys, Time, From, To, Alpha);
    return KeyPos(From) + (KeyPos(To) - KeyPos(From)) * Alpha;
}

FRotator FAnalogTrack::RotAt(FLOAT Time) const
{
    const INT Keys = Min(KeyTime.Num(), KeyRot.Num());
    if (Keys == 0)
        return FRotator();
    INT From, To;
    FLOAT Alpha;
    KeySpan(KeyTime, Keys, Time, From, To, Alpha);
    return BlendTurn(KeyRot(From), KeyRot(To), Alpha);
}

const FAnalogTrack* FMeshAnimSeq::FindTrack(FName Bone) const
{
    for (const FAnalogTrack& Track : AnimTracks)
        if (Track.Bone == Bone)
            return &Track;
    return nullptr;
}

INT USkeletalMesh::MatchRefBone(FName Bone) const
{
    for (INT i = 0; i < RefBones.Num(); i++)
        if (RefBones(i).Name == Bone)
            return i;
    return INDEX_NONE;
}

UBOOL USkeletalMesh::SetAttachmentLocation(AActor* Owner, AActor* Attached)
{
    UMeshInstance* Instance = Owner && Attached ? Owner->GetMeshInstance() : nullptr;
    const INT Bone = Instance ? Instance->MatchRefBone(Attached->AttachmentBone) : INDEX_NONE;
    if (Bone == INDEX_NONE)
        return 0;
    const FCoords C = Instance->GetBoneCoords(Bone);
    const FVector& R = Attached->RelativeLocation;
    Attached->Location = C.Origin + C.XAxis * R.X + C.YAxis * R.Y + C.ZAxis * R.Z;
    Attached->Rotation = C.XAxis.Rotation() + Attached->RelativeRotation;
    return 1;
}

FMeshAnimSeq* USkeletalMesh::GetAnimSeq(FName Sequence)
{
    for (FMeshAnimSeq& Seq : AnimSeqs)
        if (Seq.Name == Sequence)
            return &Seq;
    return nullptr;
}

namespace
{
// "Name:A:B:C" split at the colons.
TArray<FString> Fields(const FString& Item)
{
    TArray<FString> Parts;
    Item.ParseIntoArray(TEXT(":"), &Parts);
    return Parts;
}

// The Key=Value parts of a notify item after its class (a part without a
// value is 1).
FContentEntry NotifyProperties(const TArray<FString>& F)
{
    FContentEntry Props;
    Props.ClassName = F(2);
    for (INT i = 3; i < F.Num(); i++)
    {
        FString Key, Value;
        if (!F(i).Split(TEXT("="), &Key, &Value))
        {
            Key = F(i);
            Value = TEXT("1");
        }
        Props.Keys.AddItem(Key);
        Props.Values.AddItem(Value);
    }
    return Props;
}

FLOAT FieldFloat(const TArray<FString>& F, INT i, FLOAT Default)
{
    return F.IsValidIndex(i) && !F(i).IsEmpty() ? appAtof(*F(i)) : Default;
}

// Adds a key to the sequence's track of the bone, in time order. A key
// with a turn gives the track turns: the keys before it that had none keep
// the mesh's axes.
void AddTrackKey(FMeshAnimSeq& Seq, FName Bone, FLOAT Time, const FVector& Pos, const FRotator* Rot)
{
    FAnalogTrack* Track = nullptr;
    for (FAnalogTrack& Each : Seq.AnimTracks)
        if (Each.Bone == Bone)
            Track = &Each;
    if (!Track)
    {
        Seq.AnimTracks.AddItem(FAnalogTrack{Bone, {}, {}, {}});
        Track = &Seq.AnimTracks(Seq.AnimTracks.Num() - 1);
    }
    INT At = 0;
    while (At < Track->KeyTime.Num() && Track->KeyTime(At) <= Time)
        At++;
    Track->KeyTime.InsertItem(At, Time);
    Track->KeyPos.InsertItem(At, Pos);
    if (Rot && Track->KeyRot.Num() < Track->KeyPos.Num() - 1)
        Track->KeyRot.AddZeroed(Track->KeyPos.Num() - 1 - Track->KeyRot.Num());
    if (Rot || Track->KeyRot.Num())
        Track->KeyRot.InsertItem(At, Rot ? *Rot : FRotator());
}

// Bones=Name:X:Y:Z,...  Anims=Name:Frames:Rate,...  Notifies=Anim:Time:Function,...
// Tracks=Anim:Bone:Time:X:Y:Z[:Pitch:Yaw:Roll],... (one key of the bone's
// move in the sequence, and its turn in rotation units)
// (a Function with a '.' names an anim notify class instead, whose object
// takes the Key=Value parts that follow as its properties, through the
// importers of its class)
// Materials=Package.Name,... (each loaded into its package; one that is not
// listed stays a null entry). Figure=Person|Animal|Blade|None: the figure it
// is drawn as (default: from its bones).
void ImportSkeletalMesh(UObject* Object, const FContentEntry& Entry)
{
    USkeletalMesh* Mesh = static_cast<USkeletalMesh*>(Object);
    Mesh->Figure = FigureNamed(Entry.Get(TEXT("Figure")));
    for (const FString& Item : Entry.GetList(TEXT("Materials")))
        Mesh->Materials.AddItem(Cast<UMaterial>(
            StaticLoadObject(UMaterial::StaticClass(), nullptr, *Item, nullptr, LOAD_NoWarn)));
    for (const FString& Item : Entry.GetList(TEXT("Bones")))
    {
        TArray<FString> F = Fields(Item);
        FMeshBone Bone;
        Bone.Name = FName(*F(0));
        Bone.Offset = FVector(FieldFloat(F, 1, 0.f), FieldFloat(F, 2, 0.f), FieldFloat(F, 3, 0.f));
        Mesh->RefBones.AddItem(Bone);
    }
    for (const FString& Item : Entry.GetList(TEXT("Anims")))
    {
        TArray<FString> F = Fields(Item);
        FMeshAnimSeq Seq;
        Seq.Name = FName(*F(0));
        Seq.NumFrames = Max(1, static_cast<INT>(FieldFloat(F, 1, 1.f)));
        Seq.Rate = FieldFloat(F, 2, 30.f);
        Mesh->AnimSeqs.AddItem(Seq);
    }
    for (const FString& Item : Entry.GetList(TEXT("Notifies")))
    {
        TArray<FString> F = Fields(Item);
        FMeshAnimSeq* Seq = F.Num() >= 3 ? Mesh->GetAnimSeq(FName(*F(0))) : nullptr;
        if (!Seq)
            continue;
        FMeshAnimNotify N;
        N.Time = FieldFloat(F, 1, 0.f);
        if (F(2).InStr(TEXT(".")) != INDEX_NONE)
        {
            UClass* NotifyClass =
                StaticLoadClass(UAnimNotify::StaticClass(), nullptr, *F(2), nullptr, LOAD_NoWarn);
            if (NotifyClass)
            {
                N.NotifyObject = static_cast<UAnimNotify*>(StaticConstructObject(NotifyClass, Mesh));
                FContentCatalogue::Import(N.NotifyObject, NotifyProperties(F));
            }
        }
        else
            N.Function = FName(*F(2));
        Seq->Notifys.AddItem(N);
    }
    for (const FString& Item : Entry.GetList(TEXT("Tracks")))
    {
        TArray<FString> F = Fields(Item);
        FMeshAnimSeq* Seq = F.Num() >= 6 ? Mesh->GetAnimSeq(FName(*F(0))) : nullptr;
        if (!Seq)
            continue;
        const FRotator Turn(appRound(FieldFloat(F, 6, 0.f)), appRound(FieldFloat(F, 7, 0.f)),
                            appRound(FieldFloat(F, 8, 0.f)));
        AddTrackKey(*Seq, FName(*F(1)), FieldFloat(F, 2, 0.f),
                    FVector(FieldFloat(F, 3, 0.f), FieldFloat(F, 4, 0.f), FieldFloat(F, 5, 0.f)),
                    F.Num() >= 7 ? &Turn : nullptr);
    }
}

void ImportStaticMesh(UObject* Object, const FContentEntry& Entry)
{
    UStaticMesh* Mesh = static_cast<UStaticMesh*>(Object);
    Mesh->Triangles = Entry.GetInt(TEXT("Triangles"), 0);
    Mesh->BoundsMin = Entry.GetVector(TEXT("BoundsMin"));
    Mesh->BoundsMax = Entry.GetVector(TEXT("BoundsMax"));
    // The geometry: "Vertices=X:Y:Z,..." and a triangle list "Indices=0,1,2,...".
    for (const FString& Item : Entry.GetList(TEXT("Vertices")))
    {
        TArray<FString> F = Fields(Item);
        FStaticMeshVertex V;
        V.Position = FVector(FieldFloat(F, 0, 0.f), FieldFloat(F, 1, 0.f), FieldFloat(F, 2, 0.f));
        V.Normal = FVector(0.f, 0.f, 1.f);
        Mesh->VertexStream.push_back(V);
    }
    // "Colors=R:G:B:A,..." a vertex (alpha 255 where it is left out).
    for (const FString& Item : Entry.GetList(TEXT("Colors")))
    {
        TArray<FString> F = Fields(Item);
        auto Channel = [&](INT i, FLOAT Default)
        { return static_cast<BYTE>(Clamp(FieldFloat(F, i, Default), 0.f, 255.f)); };
        Mesh->VertexColours.push_back(
            FColor(Channel(0, 0.f), Channel(1, 0.f), Channel(2, 0.f), Channel(3, 255.f)));
    }
    for (const FString& Item : Entry.GetList(TEXT("Indices")))
        Mesh->IndexBuffer.Indices.push_back(static_cast<WORD>(appAtoi(*Item)));
    if (Entry.Has(TEXT("Indices")) && !Entry.Has(TEXT("Triangles")))
        Mesh->Triangles = static_cast<INT>(Mesh->IndexBuffer.Indices.size() / 3);
}

const bool Registered =
    (FContentCatalogue::RegisterImporter(USkeletalMesh::StaticClass(), &ImportSkeletalMesh),
     FContentCatalogue::RegisterImporter(UStaticMesh::StaticClass(), &ImportStaticMesh), true);
} // namespace
