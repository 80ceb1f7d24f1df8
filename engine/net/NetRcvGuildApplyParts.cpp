/*
 * Carries an application from request to answer for both guild and alliance, with FApplySide
 * naming the fields, texts and calls of each side. ApplyResult moves the requested ID to the
 * applied one, drops it, or asks about an earlier application. A yes there sends the cancel, and
 * CancelApplyResult then applies again with the requested ID, which must survive until that
 * moment. The other functions read length-prefixed texts and show named results.
 */
#include "net/NetRcvGuildApplyParts.h"

#include "data/PacketReader.h"
#include "data/ZKNet.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "society/FXqSocietyMgr.h"
#include "ui/FZkGUIDataMgr.h"

#include <cstring>

namespace ZkGuildApply
{
void FWireText::Read(FPacketReader& In)
{
    Length = In.Byte();
    // A length byte reaches 255 at most, so the 256-byte array holds any text whole and the next
    // field is read from the right place.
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
    // Printf runs only when the text has a %s, as some rows of a table name the applicant and
    // others do not.
    ZkGuildAlly::Hud(ZkGuildAlly::EShow::Red,
                     Text.InStr(TEXT("%s")) >= 0 ? FString::Printf(*Text, *Name) : Text);
    return true;
}

bool ShowRejectResult(FPacketReader& In, std::span<const char* const> Texts, const FString& Name,
                      BYTE& Select)
{
    BYTE Code = 0;
    if (!ShowNamedResult(In, Texts, Code, Name))
        return false;
    // 255 stands for no selection. A refused rejection keeps the selection, so the player can
    // still act on it.
    if (Code == 0)
        Select = 255;
    return true;
}

FString FieldName(const TCHAR (&Field)[15])
{
    TCHAR Name[15];
    appStrncpy(Name, Field, 15);
    return FString(Name);
}

namespace
{
// Answering no keeps the earlier application.
void KeepEarlierApplication() {}
} // namespace

void AskReplaceApplication(bool bAsk, const FString& Text, void (*Yes)())
{
    if (bAsk && ZkGame::Ui())
        ZkGame::Ui()->OpenMessageBox(Text, Yes, &KeepEarlierApplication, 0, 0, false);
    ZkUi::Modal(FString(TEXT("ZKGUI.JQ_Society")), FString(TEXT("ZKGUI.ZK_YNBox")), 1, 0);
}
bool ApplyResult(FZkGameMgr&, FPacketReader& In, const FApplySide& Side)
{
    using namespace ZkGuildAlly;
    const BYTE Code = In.Byte();
    // The ID follows only the earlier-application code; reading it after other codes would run
    // past a payload that ends with its code.
    const WORD Earlier = Code == Side.EarlierCode ? In.Word() : 0;
    if (!In.Ok())
        return false;
    FXqSocietyMgr& S = *ZkGame::Society();
    WORD& Requested = S.*Side.Requested;
    if (Code == 0)
    {
        WORD& Applied = S.*Side.Applied;
        // The move comes before the text, which looks up the name by the applied ID.
        Applied = Requested;
        Requested = 0;
        Hud(EShow::Yellow, FString::Printf(*Big5(Side.DoneText), *FString(Side.NameOf(S, Applied))));
        ZkUi::CloseMenu(FString(Side.BriefPage));
    }
    else if (Code == Side.EarlierCode)
    {
        const FString EarlierName(Side.NameOf(S, Earlier));
        const FString RequestedName(Side.NameOf(S, Requested));
        // With 12 applied to and 15 requested the question is asked; with 12 and 12 there is
        // nothing to replace. The request is kept either way.
        AskReplaceApplication(Earlier != Requested,
                              FString::Printf(*Big5(Side.EarlierText), *EarlierName, *RequestedName),
                              Side.CancelEarlier);
    }
    else if (Code < Side.Refusals.size() && Side.Refusals[Code].Text)
    {
        Hud(EShow::Red, Big5(Side.Refusals[Code].Text));
        // Only refusals marked so forget the requested ID; the others leave it standing.
        if (Side.Refusals[Code].bDropsRequest)
            Requested = 0;
    }
    return true;
}

bool CancelApplyResult(FZkGameMgr&, FPacketReader& In, const FApplySide& Side)
{
    const BYTE Code = In.Byte();
    if (!In.Ok())
        return false;
    if (Code != 0)
        return true;
    FXqSocietyMgr& S = *ZkGame::Society();
    // The old application is cleared before the new one is sent; the applied ID is set again when
    // ApplyResult reads code 0.
    S.*Side.Applied = 0;
    if (UZKNet* N = ZkGuildAlly::Net())
        (N->*Side.Reapply)(S.*Side.Requested);
    return true;
}
} // namespace ZkGuildApply
