#include "PlateWatch.h"

#include "Engine.h"
#include "PlayLog.h"
#include "ZK_GUIController.h"
#include "game/hooks/GUIEventRecords.h"

#include <algorithm>
#include <vector>

namespace
{
// A pet's plate lines lie in this box around its name anchor: the name and
// the kind below it, a follow NPC's countdown above.
constexpr FLOAT PlateHalfWidth = 150.f;
constexpr FLOAT PlateTop = 70.f, PlateBottom = 15.f;

bool OnPlate(const FCanvasItem& Item, const FVector& Anchor)
{
    return Item.Kind == FCanvasItem::Text && Item.X >= Anchor.X - PlateHalfWidth &&
           Item.X <= Anchor.X + PlateHalfWidth && Item.Y >= Anchor.Y - PlateTop &&
           Item.Y <= Anchor.Y - PlateBottom;
}

// The plate a pet pawn drew this frame, from the top: each line with its
// colour; empty when its name is not drawn. The pawn draws its name, then
// its kind (empty for a follow NPC) and a follow NPC's countdown; the next
// pet's plate starts with that pet's name.
FString PetPlate(const UCanvas& Canvas, const APawn& Pawn, const std::vector<FString>& PetNames)
{
    constexpr INT MostAfterName = 2;
    const TArray<FCanvasItem>& Drawn = Canvas.Drawn;
    INT Name = 0;
    while (Name < Drawn.Num() &&
           !(Drawn(Name).Kind == FCanvasItem::Text && Drawn(Name).String == Pawn.ShowName))
        Name++;
    if (Pawn.ShowName.Len() == 0 || Name == Drawn.Num())
        return FString();
    std::vector<const FCanvasItem*> Lines{&Drawn(Name)};
    for (INT i = Name + 1;
         i < Drawn.Num() && i <= Name + MostAfterName && OnPlate(Drawn(i), Pawn.LabelScreenPos); i++)
    {
        const FString& Text = Drawn(i).String;
        if (std::find(PetNames.begin(), PetNames.end(), Text) != PetNames.end())
            break;
        if (Text.Len())
            Lines.push_back(&Drawn(i));
    }
    std::stable_sort(Lines.begin(), Lines.end(),
                     [](const FCanvasItem* A, const FCanvasItem* B) { return A->Y < B->Y; });
    FString Text;
    for (const FCanvasItem* Line : Lines)
        Text += (Text.Len() ? TEXT(" over ") : TEXT("")) + FPlayLog::Quoted(Line->String) +
                FString::Printf(TEXT(" #%02X%02X%02X"), Line->Color.R, Line->Color.G, Line->Color.B);
    return Text;
}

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

void FPlateWatch::WatchPetPlates(UZK_GUIController& GUI, const UCanvas& Canvas)
{
    std::vector<APawn*> Pets;
    std::vector<FString> Names;
    UGameEngine* Game = Cast<UGameEngine>(GEngine);
    if (ULevel* Level = Game ? Game->GLevel : nullptr)
        for (AActor* Actor : Level->Actors)
            if (APawn* Pawn = Actor && Actor->IsAZkPetPawn() ? Actor->GetAPawn() : nullptr)
            {
                Pets.push_back(Pawn);
                if (Pawn->ShowName.Len())
                    Names.push_back(Pawn->ShowName);
            }
    std::map<const APawn*, FString> Now;
    for (APawn* Pawn : Pets)
    {
        const FString Plate = PetPlate(Canvas, *Pawn, Names);
        if (Plate.Len() == 0)
            continue;
        Now[Pawn] = Plate;
        const auto Last = PetPlates.find(Pawn);
        if (Last != PetPlates.end() && Last->second == Plate)
            continue;
        FGUINativeGamePawn Role;
        Role.Pawn = Pawn;
        const bool bKnown = GUI.CallNative(TEXT("GetGamePawn"), Role) && Role.ReturnValue;
        FPlayLog::Get().Line(FString(TEXT("plate: ")) +
                             (bKnown ? FString::Printf(TEXT("%s %d "), *Role.Kind, Role.ID) : FString()) +
                             Plate);
    }
    PetPlates = std::move(Now);
}

void FPlateWatch::Tick(UZK_GUIController& GUI, const UCanvas& Canvas)
{
    WatchPetPlates(GUI, Canvas);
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
