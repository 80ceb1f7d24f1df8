// A pet's plate in the play log: its lines from the top with their colours,
// told when it first shows and when it changes; two pets side by side keep
// their own plates.
#include "GUIWorldFixture.h"

#include "Canvas.h"
#include "roles/pawns/AZkPetPawn.h"

#include <algorithm>

namespace PlateWatchTestLocal
{
using ZkTest::PlayLogLines;

class PlateWatchTest : public GUIWorldFixture
{
protected:
    void SetUp() override
    {
        GUIWorldFixture::SetUp();
        if (HasFatalFailure())
            return;
        Canvas = ConstructObject<UCanvas>();
    }
    AZkPetPawn* PetAt(const TCHAR* Name, FLOAT X, FLOAT Y)
    {
        AZkPetPawn* Pawn = Spawn<AZkPetPawn>();
        Pawn->ShowName = Name;
        Pawn->LabelScreenPos = FVector(X, Y, 0.5f);
        return Pawn;
    }
    void Text(const TCHAR* String, FLOAT X, FLOAT Y, FColor Colour)
    {
        FCanvasItem Item;
        Item.Kind = FCanvasItem::Text;
        Item.String = String;
        Item.X = X, Item.Y = Y;
        Item.Color = Colour;
        Canvas->Drawn.AddItem(Item);
    }
    // One frame of the HUD with what the plates drew; the plate lines it
    // told.
    std::vector<std::string> Frame()
    {
        const size_t Before = PlayLogLines().size();
        UCanvas* Drawn = Canvas;
        GUI->ProcessEvent(FName(TEXT("PostRender")), &Drawn);
        std::vector<std::string> Lines = PlayLogLines();
        Lines.erase(Lines.begin(), Lines.begin() + static_cast<long>(Before));
        Lines.erase(std::remove_if(Lines.begin(), Lines.end(),
                                   [](const std::string& L) { return L.rfind("plate: ", 0) != 0; }),
                    Lines.end());
        return Lines;
    }
    UCanvas* Canvas = nullptr;
};

TEST_F(PlateWatchTest, APetsPlateIsToldFromTheTopWithItsColoursOnceUntilItChanges)
{
    const FColor Orange(255, 128, 0, 255), Yellow(255, 255, 0, 255), Green(0, 255, 0, 255),
        Red(255, 45, 45, 255);
    PetAt(TEXT("Fox"), 400.f, 300.f);
    PetAt(TEXT("Cui"), 440.f, 300.f);
    // The pet's name and kind, then the follow NPC's name, empty kind and
    // countdown above them, and a text of another pawn within the box.
    Text(TEXT("Fox"), 390.f, 240.f, Orange);
    Text(TEXT("Kind"), 392.f, 260.f, Yellow);
    Text(TEXT("Cui"), 430.f, 240.f, Green);
    Text(TEXT(""), 440.f, 260.f, Yellow);
    Text(TEXT("Count 2"), 365.f, 235.f, Red);
    Text(TEXT("Other"), 420.f, 250.f, FColor(255, 255, 255, 255));
    EXPECT_EQ(Frame(), (std::vector<std::string>{"plate: \"Fox\" #FF8000 over \"Kind\" #FFFF00",
                                                 "plate: \"Count 2\" #FF2D2D over \"Cui\" #00FF00"}));
    EXPECT_EQ(Frame(), std::vector<std::string>{}) << "an unchanged plate is told once";
    Canvas->Drawn(4).String = TEXT("Count 1");
    EXPECT_EQ(Frame(), std::vector<std::string>{"plate: \"Count 1\" #FF2D2D over \"Cui\" #00FF00"});
    Canvas->Drawn.Empty();
    Text(TEXT("Fox"), 390.f, 240.f, Orange);
    EXPECT_EQ(Frame(), std::vector<std::string>{"plate: \"Fox\" #FF8000"}) << "the kind line went";
}
} // namespace PlateWatchTestLocal
