// What the UI data model's file decoders share: the model of the files world
// and the writing of an input as one of its files under ..\Data.
#pragma once

#include "FilesWorld.h"
#include "FuzzInstall.h"

#include "ui/FZkGUIDataMgr.h"

#include <string>

namespace ZkFuzz
{
inline FZkGUIDataMgr& UiData()
{
    return *FilesWorld().GetMgr()->m_FZkGUIDataMgr;
}

inline void InstallData(const char* File, const uint8_t* Bytes, size_t Size)
{
    WriteInstallFile(std::string("Data/") + File, Bytes, Size);
}
} // namespace ZkFuzz
