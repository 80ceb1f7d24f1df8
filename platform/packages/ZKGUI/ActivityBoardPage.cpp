#include "ActivityBoardPage.h"

#include "PlayLog.h"
#include "ZK_GUIController.h"
#include "game/hooks/GUIEventRecords.h"

namespace
{
// The pages that show the player board, with the code that tells them the
// board was written.
const struct
{
    const TCHAR* Page;
    INT What;
} BoardRefreshes[] = {
    {TEXT("ZKGUI.XQ_Activity_PlayerStanding"), 255},
    {TEXT("ZKGUI.XQ_QAGame"), 22},
    {TEXT("ZKGUI.XQ_Shoot"), 401},
    {TEXT("ZKGUI.XQ_ShootB"), 401},
    {TEXT("ZKGUI.XQ_Bite"), 401},
    {TEXT("ZKGUI.XQ_Flip"), 501},
    {TEXT("ZKGUI.XQ_Same"), 501},
    {TEXT("ZKGUI.JQ_Activity_Blocky"), 501},
};

bool ShowsBoard(const FString& Page, INT What)
{
    for (const auto& Refresh : BoardRefreshes)
        if (Refresh.What == What && Page == Refresh.Page)
            return true;
    return false;
}

// The board's places.
constexpr INT BoardPlaces = 15;

// "1. <name> <score>, 2. ..." of the board's filled places; a role the game
// does not know by name is shown by its ID.
FString BoardText(UZK_GUIController& GUI)
{
    FString Text;
    FGUINativeActivityScore Entry;
    for (Entry.Index = 0; Entry.Index < BoardPlaces; Entry.Index++)
    {
        if (!GUI.CallNative(TEXT("GetActivityScore"), Entry) || !Entry.ReturnValue)
            continue;
        const FString Name = Entry.Name.Len() ? Entry.Name : FString::Printf(TEXT("role %u"), Entry.RoleID);
        if (Text.Len())
            Text += TEXT(", ");
        Text += FString::Printf(TEXT("%d. %s %d"), Entry.Index + 1, *Name, Entry.Score);
    }
    return Text;
}
} // namespace

void FActivityBoardPage::Updated(UZK_GUIController& GUI, const FString& Page, INT What)
{
    if (!ShowsBoard(Page, What))
        return;
    const FString Line = FString(TEXT("board: ")) + BoardText(GUI);
    if (Line == LastLine)
        return;
    LastLine = Line;
    FPlayLog::Get().Line(Line);
}
