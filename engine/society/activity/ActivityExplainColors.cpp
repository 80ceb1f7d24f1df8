// The colour markers of the activity pages' explanation texts: "~" and a
// letter stand for a colour code of the page.
#include "society/activity/FTzActivity.h"

#include "game/manager/ZkUi.h"

namespace
{
// The colours of the letters a to z.
const FColor ExplainColors[26] = {
    FColor(255, 240, 0, 255),   FColor(0, 228, 255, 255),   FColor(78, 247, 26, 255),
    FColor(255, 168, 252, 255), FColor(187, 142, 255, 255), FColor(255, 159, 88, 255),
    FColor(103, 150, 255, 255), FColor(255, 142, 142, 255), FColor(255, 255, 255, 255),
    FColor(185, 185, 185, 255), FColor(255, 239, 178, 255), FColor(66, 242, 190, 255),
    FColor(200, 177, 82, 255),  FColor(255, 45, 45, 255),   FColor(222, 39, 255, 255),
    FColor(0, 161, 42, 255),    FColor(81, 39, 255, 255),   FColor(176, 42, 26, 255),
    FColor(212, 255, 39, 255),  FColor(255, 200, 39, 255),  FColor(106, 151, 0, 255),
    FColor(87, 87, 87, 255),    FColor(0, 143, 151, 255),   FColor(55, 104, 67, 255),
    FColor(0, 0, 0, 255),       FColor(0, 0, 255, 255),
};

// The page's code for a marker's letter; empty for a character that is not
// one of the letters.
FString ColorCode(TCHAR Letter)
{
    if (Letter < 'a' || Letter > 'z' || !ZkUi::Present())
        return FString();
    return ZkUi::ColorCode(ExplainColors[Letter - 'a']);
}
} // namespace

void FTzActivity::MarkExplainColor(FString& Text)
{
    guard(FTzActivity::MarkExplainColor);
    FString Rest = Text;
    Text = FString();
    FString Left, Right;
    for (;;)
    {
        Rest.Split(TEXT("~"), &Left, &Right);
        if (Right.Len() == 0)
            break;
        Rest = Right.Mid(1);
        if (Left.Len())
            Text += Left;
        Text += ColorCode(Right[0]);
        Left = FString();
        Right = FString();
    }
    Text += Left.Len() ? Left : Rest;
    unguard;
}
