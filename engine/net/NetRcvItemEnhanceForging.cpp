// The results of the transfer page (151/6 kinds 6, 7, 8 and 12): forging and
// conversion, a failed conversion, a replacement and a restoration; and the
// martial-art book replacement (151/23).
#include "data/OnlineRecord.h"
#include "data/PacketReader.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/ItemCodes.h"
#include "items/ItemDataType.h"
#include "items/ItemMessageCodes.h"
#include "net/NetRcvItemEnhance.h"
#include "net/NetRcvItemParts.h"
#include "net/NetRcvShow.h"
#include "roles/RoleWorld.h"
#include "roles/managers/FZkRoleMgr.h"
#include "ui/FZkGUIDataMgr.h"
#include "ui/PageParts.h"

#include <cstring>
#include <iterator>

using namespace ZkItemRcv;
using namespace ZkEnhanceRcv;

namespace
{
// Ranks are compared with the definition's own Rank field, so the forging text depends on the item
// data and not on anything in the message.
enum : WORD
{
    RANK_Legend = 4, // a source of this rank forges into a legend
};
const FLOAT ResultSeconds = 3.f;

// The kinds named by their name alone in the conversion texts.
bool IsPlainNamed(WORD Kind)
{
    return Kind == ZkItemType::InlayCrystal || Kind == ZkItemType::PetCrystal ||
           Kind == ZkItemType::InlayAmethyst || Kind == ZkItemType::SkyCrystal;
}

FString ConversionName(const _ZK_ItemDataType* D)
{
    // The null test guards the ItemType read; an item without a definition falls through to
    // RankedName, which gives an empty string.
    return D && IsPlainNamed(D->ItemType) ? NameOf(D) : RankedName(D);
}

// The forger's name from the online roster; empty for a role not in it.
FString ForgerName(DWORD RoleID)
{
    // The length is bounded by the size of the roster's Name field, so a name that fills the field
    // without a terminator is not read past its end.
    const char* Name = ZkGame::Roles() ? ZkGame::Roles()->GetNamebyRoleID(RoleID) : nullptr;
    return Name ? appBig5ToString(Name, static_cast<INT>(strnlen(Name, sizeof(_ZK_RoleOnlineData::Name))))
                : FString();
}

bool IsOwnRole(DWORD RoleID)
{
    // Role ID 0 never counts as the own role, even while OwnRoleID itself returns 0.
    return RoleID && RoleID == ZkRoles::OwnRoleID();
}

// Shared by the form 1 forging result and the failed conversion. The flag is cleared as the line
// is printed, so one pending bonus gives one "紅利+1".
void ConsumeConversionBonus()
{
    FZkGUIDataMgr* Page = ZkGame::Ui();
    if (!Page || !Page->bConvertBonus)
        return;
    Page->bConvertBonus = 0;
    Chat("紅利+1");
}

// Form 1: the source takes the grade it had, the result the next one.
FString Forging(FZkGameMgr&, FPacketReader& In)
{
    // The two reads are separate declarators and so run left to right: source first, then result.
    // Moved into the arguments of one call, their order would no longer be guaranteed.
    const WORD A = In.Word(), B = In.Word();
    if (!In.Ok())
        return FString();
    const _ZK_ItemDataType* From = ItemOf(A);
    // A source of rank 4 reads "絕世的" and its result "傳說的"; any other rank, or a source without a
    // definition, gives "完美的" and "絕世的".
    const bool bLegend = From && From->Rank == RANK_Legend;
    const FString FromName =
        FString::Printf(TEXT("%s %s"), *appBig5ToString(bLegend ? "絕世的" : "完美的"), *NameOf(From));
    const FString ToName =
        FString::Printf(TEXT("%s %s"), *appBig5ToString(bLegend ? "傳說的" : "絕世的"), *NameOf(ItemOf(B)));
    // Printed here, before the caller sends the returned text to the chat, so this line comes
    // first.
    Chat("轉換成功！");
    return FString::Printf(*appBig5ToString("恭喜你成功將<%s>鑄造成<%s>!"), *FromName, *ToName);
}

// The forger's role ID precedes the two items and picks the wording: "你" for the own role,
// otherwise the name from the roster. Items go by bare name, without rank.
FString ForgingAnnounced(FZkGameMgr&, FPacketReader& In)
{
    const DWORD Forger = In.Dword();
    const WORD A = In.Word(), B = In.Word();
    if (!In.Ok())
        return FString();
    const FString From = NameOf(ItemOf(A)), To = NameOf(ItemOf(B));
    if (IsOwnRole(Forger))
        return FString::Printf(*appBig5ToString("恭喜你成功將<%s>鑄造成<%s>!"), *From, *To);
    return FString::Printf(*appBig5ToString("恭喜%s成功將<%s>鑄造成<%s>!"), *ForgerName(Forger), *From, *To);
}

FString Conversion(FZkGameMgr&, FPacketReader& In)
{
    const WORD A = In.Word(), B = In.Word();
    if (!In.Ok())
        return FString();
    Chat("轉換成功！");
    return FString::Printf(*appBig5ToString("恭喜您將<%s>成功轉換為<%s>了!!"), *ConversionName(ItemOf(A)),
                           *ConversionName(ItemOf(B)));
}

// Each level byte directly follows its item's ID, so the reads must stay interleaved. A level 7
// source, for instance, shows as "<+7" followed by its name.
FString ForgingWithLevels(FZkGameMgr&, FPacketReader& In)
{
    const DWORD Forger = In.Dword();
    const WORD A = In.Word();
    const BYTE LevelA = In.Byte();
    const WORD B = In.Word();
    const BYTE LevelB = In.Byte();
    if (!In.Ok())
        return FString();
    const FString From = ConversionName(ItemOf(A)), To = ConversionName(ItemOf(B));
    if (IsOwnRole(Forger))
        return FString::Printf(*appBig5ToString("恭喜你成功將<+%d%s>鑄造成<+%d%s>!"), LevelA, *From, LevelB,
                               *To);
    return FString::Printf(*appBig5ToString("恭喜%s成功將<+%d%s>鑄造成<+%d%s>!"), *ForgerName(Forger), LevelA,
                           *From, LevelB, *To);
}
} // namespace

bool ZkRcvForged(FZkGameMgr& Mgr, FPacketReader& In)
{
    // Indexed by form minus one, so the order of the entries is the message's numbering: form 3
    // runs Conversion. A new form goes at the end.
    static FString (*const Forms[])(FZkGameMgr&, FPacketReader&) = {&Forging, &ForgingAnnounced, &Conversion,
                                                                    &ForgingWithLevels};
    const BYTE Form = In.Byte();
    if (!In.Ok())
        return false;
    // Form 0 would index before the table and form 5 past it. Both are accepted without any
    // output, since returning false is kept for fields that do not fit.
    if (Form < 1 || Form > std::size(Forms))
        return true;
    const FString Text = Forms[Form - 1](Mgr, In);
    // The handlers return an empty text when their fields run short; testing the reader again
    // turns that into a failure before anything is shown.
    if (!In.Ok())
        return false;
    ZkUi::HudMsg(ZkRcvShow::Red, ResultSeconds, Text);
    Chat(Text);
    if (Form == ZkForgedForm::Forging)
        ConsumeConversionBonus();
    return true;
}

bool ZkRcvConvertFailed(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Code = In.Byte();
    if (!In.Ok())
        return false;
    Chat("轉換失敗！");
    // Any other code redraws no page, yet the failure line is still printed and the pending bonus
    // still consumed.
    if (Code == ZkConvertFailure::First)
        Refresh(TEXT("ZKGUI.JQ_TransItem"), ZkTransItemPage::ConvertFirst);
    else if (Code == ZkConvertFailure::Second)
        Refresh(TEXT("ZKGUI.JQ_TransItem"), ZkTransItemPage::ConvertSecond);
    ConsumeConversionBonus();
    return true;
}

// Reads no fields, so it cannot fail on a short message.
bool ZkRcvReplaced(FZkGameMgr&, FPacketReader&)
{
    ZkUi::HudMsg(ZkRcvShow::Red, ResultSeconds, "置換成功！");
    Chat("置換成功！");
    return true;
}

bool ZkRcvRestored(FZkGameMgr&, FPacketReader& In)
{
    const WORD A = In.Word(), B = In.Word();
    if (!In.Ok())
        return false;
    const _ZK_ItemDataType* From = ItemOf(A);
    const _ZK_ItemDataType* To = ItemOf(B);
    // The chat line needs both definitions; the HUD line and the page redraws below follow even
    // when one is missing.
    if (From && To)
        Chat(FString::Printf(*appBig5ToString("恭喜你成功將<%s>歸原成<%s>!"), *RankedName(From),
                             *RankedName(To)));
    ZkUi::HudMsg(ZkRcvShow::Yellow, ResultSeconds, "置換成功。");
    Refresh(TEXT("ZKGUI.JQ_TransItem"), ZkTransItemPage::Replaced);
    Closing();
    return true;
}

bool ZkRcvBookReplaced(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Result = In.Byte();
    // The new book's ID is read only after a Done result. Reading it for other results would make
    // a message that ends at the result byte fail.
    const WORD NewBook = Result == ZkItemResult::Done ? In.Word() : 0;
    if (!In.Ok())
        return false;
    ZkUi::HudMsg(ZkRcvShow::Yellow, ResultSeconds, "置換成功。");
    FZkGUIDataMgr* Page = ZkGame::Ui();
    // The message names only the new book; the old one comes from the ID kept in ReplacedBook, and
    // with 0 there the chat line is skipped.
    if (Page && Page->ReplacedBook)
    {
        Refresh(TEXT("ZKGUI.JQ_TransItem"), 0);
        Chat(FString::Printf(*appBig5ToString("你的<%s 秘笈>已經成功置換為<%s 秘笈>了!!"),
                             *NameOf(ItemOf(Page->ReplacedBook)), *NameOf(ItemOf(NewBook))));
        // Cleared only after the text above has used it, so a repeated message does not announce
        // the same book twice.
        Page->ReplacedBook = 0;
    }
    if (Result == ZkItemResult::Failed)
        Refresh(TEXT("ZKGUI.JQ_TransItem"), ZkTransItemPage::Replaced);
    return true;
}
