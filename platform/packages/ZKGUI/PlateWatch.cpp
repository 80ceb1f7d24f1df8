#include "PlateWatch.h"

#include "Engine.h"
#include "PlayLog.h"

namespace
{
// The speech texts of the pawns whose bubble images are drawn this frame.
std::map<const UMaterial*, FString> BubbleTexts()
{
    std::map<const UMaterial*, FString> Texts;
    UGameEngine* Game = Cast<UGameEngine>(GEngine);
    if (ULevel* Level = Game ? Game->GLevel : nullptr)
        for (AActor* Actor : Level->Actors)
            if (APawn* Pawn = Actor ? Actor->GetAPawn() : nullptr; Pawn && Pawn->SpeechImage)
                Texts[Pawn->SpeechImage] = Pawn->SpeechText;
    return Texts;
}
} // namespace

void FPlateWatch::Tick(const UCanvas& Canvas)
{
    for (auto& Entry : Shown)
        Entry.second = false;
    const std::map<const UMaterial*, FString> Bubbles = BubbleTexts();
    std::map<FString, INT> Counts;
    for (const FCanvasItem& Item : Canvas.Drawn)
    {
        FString Text = Item.String;
        if (Item.Kind == FCanvasItem::Tile)
        {
            const auto Bubble = Bubbles.find(Item.Material);
            Text = Bubble != Bubbles.end() ? FString(TEXT("bubble: ")) + Bubble->second : FString();
        }
        if (Text.Len() == 0)
            continue;
        auto [Found, bNew] = Shown.try_emplace({Text, ++Counts[Text]}, true);
        Found->second = true;
        if (bNew)
            FPlayLog::Get().Line(FString(TEXT("shows: ")) + FPlayLog::Quoted(Text));
    }
    for (auto It = Shown.begin(); It != Shown.end();)
        if (!It->second)
        {
            FPlayLog::Get().Line(FString(TEXT("hides: ")) + FPlayLog::Quoted(It->first.first));
            It = Shown.erase(It);
        }
        else
            ++It;
}
