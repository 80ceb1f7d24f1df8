/*
 * Reads the team's state and its member places and logs only the lines that differ from those
 * logged last. Show builds one string for the team at index 0 and one for each place after it,
 * then compares them with the copies in Shown. Updated leads to Show for this panel's page alone,
 * and PlaceOf searches the places without touching Shown.
 */
#include "PartyPanel.h"

#include "PlayLog.h"
#include "ZK_GUIController.h"
#include "game/hooks/PartyPanelPageRecords.h"

namespace
{
// Lines, Shown and the comparing loop use 7, which is this count plus the team's line, so they
// have to change together.
constexpr INT Places = 6;

FString MemberText(const FGUINativePartyMember& M)
{
    FString Text = M.Name + FString::Printf(TEXT(" (%d): level %d, scene %d, HP %d/%d, MP %d/%d, "), M.RoleID,
                                            M.Level, M.SceneID, M.CurHP, M.MaxHP, M.CurMP, M.MaxMP);
    // The seconds are part of the compared text, so an offline member is logged again once the
    // rounded value has moved.
    Text +=
        M.bOnline ? FString(TEXT("online")) : FString::Printf(TEXT("offline for %.0f s"), M.OfflineSeconds);
    if (M.bLookChanged)
        Text += TEXT(", a new portrait");
    return Text;
}

FString StateText(const FGUINativePartyState& S)
{
    return FString::Printf(TEXT("%d members, experience mode %d, %s window, private mode %d, joining %s%s, "),
                           S.Count, S.ExpMode, S.bMini ? TEXT("small") : TEXT("full"), S.PrivateMode,
                           S.bAcceptJoin ? TEXT("accepted") : TEXT("asked"),
                           S.bRequesting ? TEXT(", a request waiting") : TEXT("")) +
           (S.bFollowing ? FString(TEXT("following ")) + S.FollowedName : FString(TEXT("following nobody"))) +
           FString::Printf(TEXT(", offline members removed after %d s"), S.OfflineRemoveSeconds);
}
} // namespace

const TCHAR* const FPartyPanel::PageName = TEXT("ZKGUI.ZK_TeamMemberStatus");

void FPartyPanel::Updated(UZK_GUIController& GUI, const FString& Page)
{
    if (Page == PageName)
        Show(GUI);
}

void FPartyPanel::Show(UZK_GUIController& GUI)
{
    FGUINativePartyState State;
    GUI.CallNative(TEXT("GetPartyState"), State);
    FString Lines[7];
    Lines[0] = StateText(State);
    for (INT Place = 0; Place < Places; Place++)
    {
        FGUINativePartyMember Member;
        Member.Index = Place;
        GUI.CallNative(TEXT("GetPartyMember"), Member);
        if (Member.ReturnValue)
            Lines[Place + 1] = FString::Printf(TEXT("place %d: "), Place + 1) + MemberText(Member);
    }
    for (INT i = 0; i < 7; i++)
    {
        // An empty string stands for a place without a member. Shown starts out empty too, so
        // places that were never filled log nothing.
        if (Lines[i] == Shown[i])
            continue;
        Shown[i] = Lines[i];
        FPlayLog::Get().Line(FString(TEXT("party panel: ")) +
                             (Lines[i].IsEmpty() ? FString::Printf(TEXT("place %d: empty"), i) : Lines[i]));
    }
}

INT FPartyPanel::PlaceOf(UZK_GUIController& GUI, INT RoleID)
{
    for (INT Place = 0; Place < Places; Place++)
    {
        FGUINativePartyMember Member;
        Member.Index = Place;
        GUI.CallNative(TEXT("GetPartyMember"), Member);
        // ReturnValue is tested too, so a place without a member cannot match by its RoleID. The
        // result counts from 0: index 2 is "place 3" in the log.
        if (Member.ReturnValue && Member.RoleID == RoleID)
            return Place;
    }
    return -1;
}
