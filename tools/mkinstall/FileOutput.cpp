/*
 * Makes the missing parent folders, then replaces the file's old content byte for byte.
 */
#include "InstallWriters.h"

#include <fstream>
#include <system_error>

void WriteWholeFile(const fs::path& Path, const std::string& Bytes)
{
    fs::create_directories(Path.parent_path());
    std::ofstream Out(Path, std::ios::binary | std::ios::trunc);
    Out.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
    // A failed open also ends here, since its failbit stays set through the write.
    if (!Out)
        throw fs::filesystem_error("cannot write", Path, std::make_error_code(std::errc::io_error));
}
