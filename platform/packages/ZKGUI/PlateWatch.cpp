#include "PlateWatch.h"

#include "Engine.h"
#include "PlayLog.h"

void FPlateWatch::Tick(const UCanvas& Canvas)
{
    for (auto& Entry : Shown)
        Entry.second = false;
    for (const FCanvasItem& Item : Canvas.Drawn)
    {
        if (Item.Kind != FCanvasItem::Text || Item.String.Len() == 0)
            continue;
        auto [Found, bNew] = Shown.try_emplace(Item.String, true);
        Found->second = true;
        if (bNew)
            FPlayLog::Get().Line(FString(TEXT("shows: ")) + FPlayLog::Quoted(Item.String));
    }
    for (auto It = Shown.begin(); It != Shown.end();)
        if (!It->second)
        {
            FPlayLog::Get().Line(FString(TEXT("hides: ")) + FPlayLog::Quoted(It->first));
            It = Shown.erase(It);
        }
        else
            ++It;
}
