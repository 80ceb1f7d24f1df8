#include "net/NetRcvGuildApplyParts.h"

#include "game/hooks/BaseGUIController.h"
#include "game/manager/FZkGameMgr.h"
#include "net/PacketReader.h"
#include "ui/FZkGUIDataMgr.h"

#include <cstring>

namespace ZkGuildApply
{
void FWireText::Read(FPacketReader& In)
{
    Length = In.Byte();
    In.Bytes(Bytes, sizeof(Bytes), Length);
}

void FWireText::Store(TCHAR* Field, INT Size) const
{
    std::memset(Field, 0, sizeof(TCHAR) * Size);
    if (!Length)
        return;
    const FString Text = ZkGuildAlly::Big5(Bytes, Length);
    const INT Count = Min<INT>(Text.Len(), Size - 1);
    for (INT i = 0; i < Count; i++)
        Field[i] = (*Text)[i];
}

bool ShowNamedResult(FPacketReader& In, std::span<const char* const> Texts, BYTE& Code, const FString& Name)
{
    Code = In.Byte();
    if (!In.Ok())
        return false;
    if (Code >= Texts.size() || !Texts[Code])
        return true;
    const FString Text = ZkGuildAlly::Big5(Texts[Code]);
    ZkGuildAlly::Hud(ZkGuildAlly::EShow::Red,
                     Text.InStr(TEXT("%s")) >= 0 ? FString::Printf(*Text, *Name) : Text);
    return true;
}

namespace
{
// Answering no keeps the earlier application.
void KeepEarlierApplication() {}
} // namespace

void AskReplaceApplication(FZkGameMgr& Mgr, bool bAsk, const FString& Text, void (*Yes)())
{
    if (bAsk && Mgr.m_FZkGUIDataMgr)
        Mgr.m_FZkGUIDataMgr->OpenMessageBox(Text, Yes, &KeepEarlierApplication, 0, 0, false);
    if (GGUIController)
        GGUIController->eventSetModal(FString(TEXT("ZKGUI.JQ_Society")), FString(TEXT("ZKGUI.ZK_YNBox")), 1,
                                      0);
}
} // namespace ZkGuildApply
