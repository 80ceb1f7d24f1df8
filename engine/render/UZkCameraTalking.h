// A line of dialogue written as a caption under the centred picture area of
// a cut scene: all at once, fading in, or letter by letter with a typing
// sound. The script restarts it by setting StartTime to 0 (and clears
// TalkText to fetch another sentence).
#pragma once

#include "CameraEffect.h"

class UCanvas;

class ENGINE_API UZkCameraTalking : public UCameraEffect
{
    DECLARE_CLASS(UZkCameraTalking, UCameraEffect, Engine)
public:
    enum ETalkMode
    {
        TALK_All = 0,
        TALK_FadeIn = 1,
        TALK_Type = 2,
    };
    INT TalkMode = TALK_All;
    FColor TextColor{255, 255, 255, 255};
    INT StringID = 0; // the low 16 bits name the sentence; 0 shows nothing
    INT MsPerChar = 0;
    FString TalkText;
    INT SoundedChars = 0;
    INT ShownChars = 0;
    FLOAT LastSoundTime = 0.f;
    FLOAT CurrentTime = 0.f;
    FLOAT StartTime = 0.f;

    void PostRender(UViewport* Viewport, FRenderInterface* RI) override;

private:
    // The caption's lines laid out on the canvas; bTyped draws them left
    // and only ShownChars letters of them.
    void DrawLines(UCanvas& Canvas, UViewport& Viewport, bool bTyped);
    // Milliseconds since the caption started; the first frame starts it and
    // gives 0.
    INT ElapsedMs();
    void PlayTypingSound(UViewport& Viewport);
};
