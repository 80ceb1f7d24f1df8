// Collects world-space lines and hands them to the render interface in one
// batch when flushed (or destroyed).
#pragma once

#include "SceneNode.h"

class ENGINE_API FLineBatcher
{
public:
    explicit FLineBatcher(FRenderInterface* InRI) : RI(InRI) {}
    ~FLineBatcher() { Flush(); }
    FLineBatcher(const FLineBatcher&) = delete;
    FLineBatcher& operator=(const FLineBatcher&) = delete;

    void DrawLine(const FVector& Start, const FVector& End, FColor Color)
    {
        Lines.AddItem(FRenderInterface::FDrawnLine{Start, End, Color});
    }
    void Flush()
    {
        if (RI && Lines.Num())
            RI->DrawLines(Lines.GetData(), Lines.Num());
        Lines.Empty();
    }

private:
    FRenderInterface* RI;
    TArray<FRenderInterface::FDrawnLine> Lines;
};
