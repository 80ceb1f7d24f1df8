// The yes/no boxes and the text box. A caller keeps what its answer needs in
// its own state before it asks; the box page calls the stored operation of
// the player's answer.
#include "game/manager/ZkUi.h"
#include "ui/FZkGUIDataMgr.h"

namespace
{
const TCHAR* const EditPage = TEXT("ZKGUI.ZK_MessageBox_Edit");

} // namespace

const TCHAR* FZkGUIDataMgr::MessageBoxPage(INT Kind)
{
    // The page of each box kind, one row per kind; other kinds have none.
    static const struct
    {
        INT Kind;
        const TCHAR* Page;
    } Rows[] = {
        {0, TEXT("ZKGUI.ZK_YNBox")},      {1, TEXT("ZKGUI.ZK_YNBox")},
        {2, TEXT("ZKGUI.ZK_YNBox")},      {3, TEXT("ZKGUI.ZK_YNBox_Wogon")},
        {4, TEXT("ZKGUI.ZK_YNBox_Exit")}, {77, TEXT("ZKGUI.UI_InstanceMsgBox")},
    };
    for (const auto& Row : Rows)
        if (Row.Kind == Kind)
            return Row.Page;
    return nullptr;
}

bool FZkGUIDataMgr::OpenMessageBox(FString Text, FAnswerProc Yes, FAnswerProc No, INT Number, INT Kind,
                                   bool bRefresh)
{
    guard(FZkGUIDataMgr::OpenMessageBox);
    const TCHAR* Page = MessageBoxPage(Kind);
    if (!Page || !ZkUi::Present())
        return false;
    if (bRefresh)
        ZkUi::UpdatePage(Page, 1);
    // The box that is showing keeps its question and its answers.
    if (ZkUi::PageOpen(Page))
        return false;
    MsgBoxYes = nullptr;
    MsgBoxNo = nullptr;
    ZkUi::OpenMenu(Page, Number != 0 ? FString::Printf(TEXT("%s|%d"), *Text, Number) : Text, FString());
    MsgBoxYes = Yes;
    MsgBoxNo = No;
    return true;
    unguard;
}

// A text box opened while another waits cancels that one first.
bool FZkGUIDataMgr::OpenMessageBox_Edit(FString Text, FEditProc Ok, FEditProc Cancel, BYTE Mode)
{
    guard(FZkGUIDataMgr::OpenMessageBox_Edit);
    if (!ZkUi::Present())
        return false;
    if (ZkUi::PageOpen(EditPage))
    {
        if (EditBoxCancel)
            EditBoxCancel(FString());
        ZkUi::CloseMenu(EditPage);
    }
    EditBoxOk = nullptr;
    EditBoxCancel = nullptr;
    ZkUi::OpenMenu(EditPage, Text, FString::Printf(TEXT("%d"), Mode));
    EditBoxOk = Ok;
    EditBoxCancel = Cancel;
    return true;
    unguard;
}
