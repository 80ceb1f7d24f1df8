// The program and its libraries, copied from the built System folder.
#include "InstallWriters.h"

void CopyProgram(const fs::path& Built, const fs::path& System)
{
    fs::copy_file(Built / "main", System / "main", fs::copy_options::overwrite_existing);
}

void CopyLibraries(const fs::path& Built, const fs::path& System)
{
    for (const fs::directory_entry& Entry : fs::directory_iterator(Built))
        if (Entry.is_regular_file() && Entry.path().extension() == ".so")
            fs::copy_file(Entry.path(), System / Entry.path().filename(),
                          fs::copy_options::overwrite_existing);
}
