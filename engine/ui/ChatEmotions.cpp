// Emotions: the table's look-ups by typed name, ID or position, and the chat
// line that tells an emotion from the player's side.
#include "ui/FZkChatMgr.h"

#include "game/manager/ZkGame.h"
#include "roles/RoleWorld.h"
#include "roles/managers/FZkRoleMgr.h"

#include <cstring>

namespace
{
// Compares a fixed-size field, which may fill all its bytes without a terminator, with a normal
// string. In a field of 4 bytes, "wave" matches "wave", but "waves" is refused by its length
// although the first four bytes agree. The byte after the name is read only when the text is
// shorter than the field.
bool SameName(const char* Field, INT Bytes, const char* Text)
{
    return std::strncmp(Field, Text, Bytes) == 0 && std::strlen(Text) <= size_t(Bytes) &&
           (std::strlen(Text) == size_t(Bytes) || Field[std::strlen(Text)] == 0);
}

// An unknown role gives an empty string, so the line is still shown, just without the name.
FString RoleName(DWORD RoleID)
{
    FZkRoleMgr* Roles = ZkGame::Roles();
    const char* Name = Roles ? Roles->GetNamebyRoleID(RoleID) : nullptr;
    return Name ? appBig5ToString(Name) : FString();
}

// The text with "^S" and "^T" filled in; a caret before anything else ends
// the filling there.
FString FillNames(FString Text, const FString& S, const FString& T)
{
    // Each replacement starts the search again from the front. "^S waves to ^T" with A and B
    // becomes "A waves to ^T", then "A waves to B". An unknown code changes nothing, so the next
    // search finds the same caret, and the comparison with Previous keeps the loop from running
    // forever.
    INT Previous = INDEX_NONE;
    for (INT At = Text.InStr(TEXT("^")); At != INDEX_NONE && At != Previous; At = Text.InStr(TEXT("^")))
    {
        Previous = At;
        // A caret at the very end reads as 0 instead of reaching past the text.
        const TCHAR Next = At + 1 < Text.Len() ? Text.GetCharArray()[At + 1] : 0;
        if (Next == 'S')
            Text = Text.Left(At) + S + Text.Mid(At + 2);
        else if (Next == 'T')
            Text = Text.Left(At) + T + Text.Mid(At + 2);
    }
    return Text;
}
} // namespace

INT VORN_EmotionStrDataTable::GetEmotionIndex(const char* Text) const
{
    guard(VORN_EmotionStrDataTable::GetEmotionIndex);
    // An empty text would otherwise match the first record that has an empty name.
    if (!Text || !*Text)
        return -1;
    for (INT i = 0; i < GetRecordAmount(); i++)
    {
        const _EMOTION_INFO* E = GetRecordByIndex(BYTE(i));
        // Either of a record's two names is enough, and the earliest record wins when several
        // match.
        if (E && (SameName(E->Name, sizeof(E->Name), Text) || SameName(E->Name2, sizeof(E->Name2), Text)))
            return i;
    }
    return -1;
    unguard;
}

// Returns 0 for a text that names no emotion.
BYTE VORN_EmotionStrDataTable::GetEmotionEID(const char* Text) const
{
    guard(VORN_EmotionStrDataTable::GetEmotionEID);
    const INT i = GetEmotionIndex(Text);
    const _EMOTION_INFO* E = i < 0 ? nullptr : GetRecordByIndex(BYTE(i));
    return E ? E->ID : 0;
    unguard;
}

// Shared by the three look-ups below: a nonzero ByPosition reads Value as a table position,
// otherwise it is an emotion ID.
const _EMOTION_INFO* VORN_EmotionStrDataTable::Find(BYTE Value, INT ByPosition) const
{
    return ByPosition ? GetRecordByIndex(Value) : GetRecordByID(Value);
}

BYTE VORN_EmotionStrDataTable::GetEmotionActionID(BYTE Value, INT ByPosition) const
{
    guard(VORN_EmotionStrDataTable::GetEmotionIconID);
    const _EMOTION_INFO* E = Find(Value, ByPosition);
    return E ? E->ActionID : 0;
    unguard;
}

BYTE VORN_EmotionStrDataTable::GetEmotionIconID(BYTE Value, INT ByPosition) const
{
    guard(VORN_EmotionStrDataTable::GetEmotionIconID);
    const _EMOTION_INFO* E = Find(Value, ByPosition);
    return E ? E->IconID : 0;
    unguard;
}

const char* VORN_EmotionStrDataTable::GetEmotionHint(BYTE Value, INT ByPosition) const
{
    guard(VORN_EmotionStrDataTable::GetEmotionHint);
    const _EMOTION_INFO* E = Find(Value, ByPosition);
    // An unknown emotion gives an empty string, not null, so the result can be used as text
    // directly.
    return E ? E->Hint : "";
    unguard;
}

const _EMOTION_INFO* FZkChatMgr::GetEmotion(BYTE EmotionID) const
{
    return m_EmotionTable ? m_EmotionTable->GetRecordByID(EmotionID) : nullptr;
}

// Picks one of five sentences by who acts and at whom, then fills in the names. Without a table, a
// record or an acting role, no line appears.
void FZkChatMgr::ShowEmotionStr(BYTE Emotion, INT ByPosition, DWORD ActorID, DWORD TargetID)
{
    guard(FZkChatMgr::ShowEmotionStr);
    if (!m_EmotionTable)
        return;
    BYTE Position = Emotion;
    // From here on the emotion is handled by position, so an ID is translated first, and an
    // unknown ID ends the call.
    if (!ByPosition && !m_EmotionTable->GetIndexByID(Emotion, Position))
        return;
    const _EMOTION_INFO* E = m_EmotionTable->GetRecordByIndex(Position);
    if (!E)
        return;
    const DWORD Me = ZkRoles::OwnRoleID();
    FString S, T;
    INT Kind;
    // When the player acts, S stays empty; only the target's name is looked up. A target of 0
    // means the emotion is aimed at nobody.
    if (ActorID == Me)
    {
        Kind = TargetID ? _EMOTION_INFO::TEXT_MeAtOther : _EMOTION_INFO::TEXT_MeAlone;
        if (TargetID)
            T = RoleName(TargetID);
    }
    else
    {
        if (ActorID == 0)
            return;
        S = RoleName(ActorID);
        if (TargetID == Me)
            Kind = _EMOTION_INFO::TEXT_OtherAtMe;
        else if (TargetID)
        {
            Kind = _EMOTION_INFO::TEXT_OtherAtOther;
            T = RoleName(TargetID);
        }
        else
            Kind = _EMOTION_INFO::TEXT_OtherAlone;
    }
    // A sentence may fill its whole field without a terminator, so its length is bounded by the
    // field's size.
    const char* Text = E->Texts[Kind];
    ShowLine(FillNames(appBig5ToString(Text, INT(strnlen(Text, _EMOTION_INFO::TEXT_BYTES))), S, T), 3);
    unguard;
}
