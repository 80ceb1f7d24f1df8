// Texts the server chooses and sends: the templates that TransStr fills and
// the markup that the text parser turns into colours and item names.
#include "DecoderFamily.h"
#include "FilesWorld.h"

#include "items/FWTreasureMgr.h"
#include "ui/FZkGUIDataMgr.h"

#include <string>

namespace TextMarkupDecoderLocal
{
volatile unsigned GSink;

// The bytes as a Big5 text, as the messages carry it.
std::string Text(const uint8_t* Data, size_t Size)
{
    std::string Out(reinterpret_cast<const char*>(Data), Size);
    return Out.substr(0, Out.find('\0'));
}

void DecodeTemplate(const uint8_t* Data, size_t Size)
{
    FZkGUIDataMgr& GUIData = *ZkFuzz::FilesWorld().GetMgr()->m_FZkGUIDataMgr;
    GUIData.TransValueC = 5;
    GUIData.TransItemID = 1;
    GSink = GUIData.TransStr(appBig5ToString(Text(Data, Size).c_str()), false, Size % 3, Size % 2).Len();
}

void DecodeMarkup(const uint8_t* Data, size_t Size)
{
    FWTreasureMgr& Parser = *ZkFuzz::FilesWorld().GetMgr()->m_FWTreasureMgr;
    TCHAR Out[FWTreasureMgr::PRASE_OUT_LEN];
    const std::string Big5 = Text(Data, Size);
    Parser.f_PraseString(Big5.c_str(), Out, true, true);
    GSink = Out[0];
    Parser.f_PraseString(Big5.c_str(), Out, false, false);
    GSink = Out[0];
}

ZK_FUZZ_DECODER(files, "TransStr", DecodeTemplate)
ZK_FUZZ_DECODER(files, "f_PraseString", DecodeMarkup)
} // namespace TextMarkupDecoderLocal
