// orspack: writes a resource container (".ors") from the regular files of a
// folder and a signature text.
//
//   orspack OUTPUT.ors SIGNATURE FOLDER
//
// The members are the folder's files in byte order of their names; subfolders
// are not packed. Names that are not plain file names, and two names that are
// equal ignoring letter case, are refused. The container is written to a
// temporary file beside OUTPUT and renamed over it, so a failed run leaves no
// half-written container.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "core/resources_writer.h"
#include "core/stream.h"

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: orspack OUTPUT.ors SIGNATURE FOLDER\n");
        return 2;
    }
    const std::string output = argv[1];
    const std::string signature = argv[2];
    const std::string folder = argv[3];
    try {
        const TMemoryStream container(OUORSBuild(OUORSMembersFromFolder(folder), signature));
        container.SaveToFileReplacing(output);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orspack: %s\n", e.what());
        return 1;
    }
    return 0;
}
