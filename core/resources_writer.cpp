/*
 * Collects a folder's files as members, lays them out as a container in memory and writes the
 * result to a stream. OUORSMembersFromFolder supplies a sorted list, OUORSBuild turns it into
 * bytes and OUORSWrite sends those out in one piece. Bad input raises EORVAError before OUORSWrite
 * touches its target.
 */
#include "core/resources_writer.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/resources.h"
#include "core/state_stream.h"
#include "core/text_pl.h"
#include "core/utils.h"

namespace {

constexpr int64_t kMaxInt32 = INT32_MAX;

} // namespace

TOUArrayOfByte OUORSBuild(const std::vector<TOUORSMember>& Members, const std::string& Sig)
{
    // The exact size is summed in 64 bits before anything is written. A 10-byte member "a.txt"
    // with signature "X" gives 13 + 24 = 37. The limit tested after the loop makes the later casts
    // to int32_t lossless.
    int64_t total = 4 + 4 + static_cast<int64_t>(Sig.size()) + 4;
    for (const TOUORSMember& m : Members) {
        if (!OUIsPlainName(m.Name))
            throw EORVAError("OUORSBuild: member name is not a plain file name: \"" + m.Name + "\"");
        if (static_cast<int64_t>(m.Data.size()) > kMaxInt32)
            throw EORVAError("OUORSBuild: member too large: " + m.Name);
        total += 4 + static_cast<int64_t>(m.Name.size()) + 4 + static_cast<int64_t>(m.Data.size()) + 1;
    }
    if (total > kMaxInt32)
        throw EORVAError("OUORSBuild: container too large");

    TMemoryStream s;
    StreamWriteInt(s, static_cast<int32_t>(Members.size()));
    for (const TOUORSMember& m : Members) {
        StreamWriteStr(s, m.Name);
        StreamWriteInt(s, static_cast<int32_t>(m.Data.size()));
    }
    // The data must follow in directory order, since readers work out each position from the sizes
    // before it plus one byte per member.
    for (const TOUORSMember& m : Members) {
        s.WriteBuffer(m.Data.data(), static_cast<int64_t>(m.Data.size()));
        StreamWriteByte(s, 0);
    }
    StreamWriteStr(s, Sig);
    // The check value covers every byte before its own four.
    StreamWriteInt(s, 0);
    // The zero just written brings the stream to its full length, because the checksum leaves out
    // the last four bytes; the real value then overwrites it in place.
    int32_t size = 0;
    int32_t check = 0;
    StreamChecksum(s, size, check);
    s.Seek(-4, TSeekOrigin::End);
    StreamWriteInt(s, check);
    return std::move(s.Bytes());
}

void OUORSWrite(TStream& Target, const std::vector<TOUORSMember>& Members, const std::string& Sig)
{
    const TOUArrayOfByte bytes = OUORSBuild(Members, Sig);
    Target.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
}

std::vector<TOUORSMember> OUORSMembersFromFolder(const std::string& Folder)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::directory_iterator it(Folder, ec);
    if (ec)
        throw EORVAError("OUORSMembersFromFolder: cannot read the folder \"" + Folder + "\": " + ec.message());

    std::vector<fs::path> files;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec)
            break;
        if (it->is_regular_file(ec))
            files.push_back(it->path());
    }
    // A failed increment turns the iterator into the end iterator, so the loop stops as if
    // complete. Without this test a partial listing would pass for the whole folder.
    if (ec)
        throw EORVAError("OUORSMembersFromFolder: cannot read the folder \"" + Folder + "\": " + ec.message());
    std::sort(files.begin(), files.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename().string() < b.filename().string(); });

    std::vector<TOUORSMember> members;
    for (const fs::path& file : files) {
        TOUORSMember m;
        m.Name = file.filename().string();
        if (!OUIsPlainName(m.Name))
            throw EORVAError("OUORSMembersFromFolder: not a plain file name: \"" + m.Name + "\"");
        for (const TOUORSMember& other : members)
            if (SameTextPL(other.Name, m.Name))
                throw EORVAError("OUORSMembersFromFolder: names equal ignoring case: \"" + other.Name + "\", \"" +
                                 m.Name + "\"");
        const uintmax_t size = fs::file_size(file, ec);
        if (ec)
            throw EORVAError("OUORSMembersFromFolder: cannot read \"" + file.string() + "\": " + ec.message());
        if (size > static_cast<uintmax_t>(kMaxInt32))
            throw EORVAError("OUORSMembersFromFolder: file too large: \"" + file.string() + "\"");
        std::ifstream in(file, std::ios::binary);
        if (in)
            m.Data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // The iterators read the stream buffer directly and set no state bits on the stream, so a
        // read that ends early shows up only in the byte count.
        if (!in || in.bad() || m.Data.size() != size)
            throw EORVAError("OUORSMembersFromFolder: cannot read \"" + file.string() + "\"");
        members.push_back(std::move(m));
    }
    return members;
}
