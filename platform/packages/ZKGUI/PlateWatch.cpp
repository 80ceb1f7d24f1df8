#include "PlateWatch.h"

#include "Engine.h"
#include "PlayLog.h"
#include "ZK_GUIController.h"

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
                Texts[Pawn->SpeechImage] = FString(TEXT("bubble: ")) + Pawn->SpeechText;
    return Texts;
}

// The alliances' flag pictures the plates may draw, by the alliance's name,
// as the game tells them.
void AddFlagTexts(UZK_GUIController& GUI, std::map<const UMaterial*, FString>& Texts)
{
    FGUINativeAllyFlag Flag;
    for (Flag.AllyID = 1; GUI.CallNative(TEXT("GetAllyFlag"), Flag) && Flag.ReturnValue; Flag.AllyID++)
        if (Flag.FlagTex)
            Texts[Flag.FlagTex] = FString(TEXT("flag: ")) + Flag.Name;
}
} // namespace

void FPlateWatch::Tick(UZK_GUIController& GUI, const UCanvas& Canvas)
{
    for (auto& Entry : Shown)
        Entry.second = false;
    // The pictures that stand for a text: speech bubbles and flags.
    std::map<const UMaterial*, FString> Bubbles = BubbleTexts();
    AddFlagTexts(GUI, Bubbles);
    std::map<FString, INT> Counts;
    for (const FCanvasItem& Item : Canvas.Drawn)
    {
        FString Text = Item.String;
        if (Item.Kind == FCanvasItem::Tile)
        {
            const auto Bubble = Bubbles.find(Item.Material);
            Text = Bubble != Bubbles.end() ? Bubble->second : FString();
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
