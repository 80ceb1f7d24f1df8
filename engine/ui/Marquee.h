// The scrolling announcement banner: up to ten texts that run across the
// top of the screen.
#pragma once

#include "Core.h"

class ENGINE_API Marquee
{
public:
    enum
    {
        MAX_TEXTS = 10,
    };

    Marquee();
    ~Marquee();
    Marquee(const Marquee&) = delete;
    Marquee& operator=(const Marquee&) = delete;

    // Queues a banner text in the first free slot; false when all are used.
    bool AddMarquee(const TCHAR* Text);
    // Frees the ten banner texts.
    void ClearMarquee();

    TCHAR* Texts[MAX_TEXTS]{};
    FLOAT PosY{}; // the banner's vertical position
};
