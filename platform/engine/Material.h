// Materials: the base class, textures with their sizes, and the final blend
// that wraps another material for drawing.
#pragma once

#include "EngineTypes.h"

class ENGINE_API UMaterial : public UObject
{
    DECLARE_CLASS(UMaterial, UObject, Engine)
public:
    // The size the material is drawn at, in texels.
    virtual INT MaterialUSize() { return 0; }
    virtual INT MaterialVSize() { return 0; }
};

class ENGINE_API UTexture : public UMaterial
{
    DECLARE_CLASS(UTexture, UMaterial, Engine)
public:
    INT USize = 0;
    INT VSize = 0;

    INT MaterialUSize() override { return USize; }
    INT MaterialVSize() override { return VSize; }
};

class ENGINE_API UFinalBlend : public UMaterial
{
    DECLARE_CLASS(UFinalBlend, UMaterial, Engine)
public:
    UMaterial* Material = nullptr;
    BYTE FrameBufferBlending = 0;
    UBOOL ZWrite = 1;
    UBOOL ZTest = 1;
    UBOOL AlphaTest = 0;
    UBOOL TwoSided = 0;
    BYTE AlphaRef = 0;

    INT MaterialUSize() override { return Material ? Material->MaterialUSize() : 0; }
    INT MaterialVSize() override { return Material ? Material->MaterialVSize() : 0; }
    void Serialize(FArchive& Ar) override;
};
