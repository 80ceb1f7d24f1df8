// The sample installation's texts on screen: the emotions, the scenario
// tree, the rank boards and the hanging boards (Data/), and the banner's
// background and sounds (the content catalogue).
#pragma once

#include <filesystem>
#include <string>

namespace ZkSampleTexts
{
void WriteTextFiles(const std::filesystem::path& Data);
std::string CatalogueText();
} // namespace ZkSampleTexts
