#include "ui/Marquee.h"

Marquee::Marquee() {}

Marquee::~Marquee()
{
    ClearMarquee();
}

bool Marquee::AddMarquee(const TCHAR* Text)
{
    if (!Text)
        return false;
    for (TCHAR*& Slot : Texts)
    {
        if (Slot)
            continue;
        const INT Len = appStrlen(Text);
        Slot = new TCHAR[Len + 1];
        appStrcpy(Slot, Text);
        return true;
    }
    return false;
}

void Marquee::ClearMarquee()
{
    for (TCHAR*& Slot : Texts)
    {
        delete[] Slot;
        Slot = nullptr;
    }
}
