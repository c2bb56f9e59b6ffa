#pragma once
// Writing resource containers: used by our packing tool (tools/orspack) and by
// tests. The program itself only reads containers (core/resources.h).
//
// Layout, all integers 32-bit little-endian: the member count; for each
// member its name (text: byte count, then the bytes) and its size; for each
// member its bytes followed by one 0 byte; the signature text; the check
// value (StreamChecksum) of every byte before it.

#include <string>
#include <vector>

#include "core/stream.h"
#include "core/types.h"

struct TOUORSMember {
    std::string Name;     // a plain file name, e.g. "logo.bmp"
    TOUArrayOfByte Data;  // the member's content
};

// Writes the container to Target from its position on; Target's content
// before that position is not part of the container. Raises EORVAError for a
// member name that is not a plain file name (OUIsPlainName) or a member too
// large for the 32-bit size.
void OUORSWrite(TStream& Target, const std::vector<TOUORSMember>& Members, const std::string& Sig);
// The container's bytes.
TOUArrayOfByte OUORSBuild(const std::vector<TOUORSMember>& Members, const std::string& Sig);

// The regular files of a folder as members, sorted by name (bytes), so that
// the same folder always gives the same container. Subfolders are not
// members. Raises EORVAError when the folder cannot be read, when a name is no
// plain file name, when two names are equal ignoring letter case (readers
// could tell them apart by neither) or when a file is too large.
std::vector<TOUORSMember> OUORSMembersFromFolder(const std::string& Folder);
