// How the team code speaks to the player: a line in the chat window of the
// team's kind and a HUD line.
#pragma once

#include "Core.h"

namespace ZkTeam
{
// The chat kind of the team's lines.
constexpr BYTE ChatKind = 9;

// A chat line of Kind from a Big5 text.
ENGINE_API void Chat(const FString& Text, BYTE Kind = ChatKind);
// The same with one Big5 name filled into Big5Format's "%s".
ENGINE_API void ChatName(const char* Big5Format, const char* Big5Name, BYTE Kind = ChatKind);
ENGINE_API void HUD(const FColor& Color, FLOAT Seconds, const FString& Text);
// Asks an open page to redraw the part Part names.
ENGINE_API void Refresh(const TCHAR* Page, INT Part);
// The six member status pages, "ZKGUI.XQ_TeamMemberStatusArray<i>GUI".
ENGINE_API FString MemberStatusPage(INT Index);
} // namespace ZkTeam
