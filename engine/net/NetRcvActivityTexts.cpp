/*
 * Holds the activity messages' Big5 texts in fixed-width rows and turns a row into the string
 * shown, converting the bytes before its first zero.
 */
#include "net/NetRcvActivityTexts.h"

namespace ZkActivityTexts
{
const ANSICHAR Notices[NoticeCount][NoticeBytes] = {
    " ",
    "活動人數已達上限",
    "活動尚未開始",
    "活動正在進行中",
    "活動暫停",
    "不符合參加條件",
    "目前地圖無法參加",
    "此場景無法傳送",
    "在活動分流1-5才能報名",
    "此功能已經使用過",
    "身上無物品，無法使用此效果",
    "你已是第一名，無法使用效果",
    "第一名尚未作答，無法使用效果",
    "次數已用完",
    "背包空間或負重不足，無法得到禮物",
};

const ANSICHAR GiftResults[GiftCount][GiftBytes] = {
    "無法得到禮物", "領獎成功", "紅利已滿", "身上空間不足", "",
};

FString Entry(const ANSICHAR* Text, INT Bytes)
{
    INT Used = 0;
    // The width is tested before the byte, so a row without a zero stops at its end.
    while (Used < Bytes && Text[Used])
        Used++;
    return appBig5ToString(Text, Used);
}
} // namespace ZkActivityTexts
