/*
 * Provides byte streams over a growable memory buffer and over a C FILE. Each concrete stream
 * supplies Read, Write, Seek and SetSize, and the base class builds exact-count transfers and
 * copying on them. Read and Write may report fewer bytes than asked; ReadBuffer and WriteBuffer
 * turn that into an exception.
 */
#include "core/stream.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <unistd.h>

int64_t TStream::Size()
{
    const int64_t pos = Seek(0, TSeekOrigin::Current);
    const int64_t end = Seek(0, TSeekOrigin::End);
    Seek(pos, TSeekOrigin::Beginning);
    return end;
}

void TStream::ReadBuffer(void* buffer, int64_t count)
{
    // A count of 0 never touches the buffer. After a short read the position has already moved
    // past the bytes that were found.
    if (count < 0 || (count > 0 && Read(buffer, count) != count))
        throw EReadError();
}

void TStream::WriteBuffer(const void* buffer, int64_t count)
{
    if (count < 0 || (count > 0 && Write(buffer, count) != count))
        throw EWriteError();
}

int64_t TStream::CopyFrom(TStream& source, int64_t count)
{
    if (count == 0) {
        source.SetPosition(0);
        count = source.Size();
    }
    uint8_t chunk[65536];
    int64_t done = 0;
    while (done < count) {
        // 150000 bytes go as 65536, 65536 and 18928. A source that ends early throws with the
        // earlier chunks already written.
        const int64_t n = std::min<int64_t>(count - done, sizeof chunk);
        source.ReadBuffer(chunk, n);
        WriteBuffer(chunk, n);
        done += n;
    }
    return done;
}

int64_t TMemoryStream::Read(void* buffer, int64_t count)
{
    // Seek allows a position past the end, so avail can be negative and is raised to 0 below. With
    // 10 bytes, position 8 and count 5 read 2 bytes; position 12 reads none.
    const int64_t avail = Size() - pos_;
    const int64_t n = std::clamp<int64_t>(count, 0, std::max<int64_t>(avail, 0));
    if (n > 0) {
        std::memcpy(buffer, data_.data() + pos_, static_cast<size_t>(n));
        pos_ += n;
    }
    return n;
}

int64_t TMemoryStream::Write(const void* buffer, int64_t count)
{
    if (count <= 0)
        return 0;
    // A gap left by Seek is filled with zeros: 3 bytes written at position 12 of a 10-byte stream
    // make it 15 long, with bytes 10 and 11 zero.
    if (pos_ + count > Size())
        data_.resize(static_cast<size_t>(pos_ + count));
    std::memcpy(data_.data() + pos_, buffer, static_cast<size_t>(count));
    pos_ += count;
    return count;
}

int64_t TMemoryStream::Seek(int64_t offset, TSeekOrigin origin)
{
    int64_t base = 0;
    if (origin == TSeekOrigin::Current)
        base = pos_;
    else if (origin == TSeekOrigin::End)
        base = Size();
    pos_ = std::max<int64_t>(0, base + offset);
    return pos_;
}

void TMemoryStream::SetSize(int64_t size)
{
    data_.resize(static_cast<size_t>(std::max<int64_t>(size, 0)));
    pos_ = std::min(pos_, Size());
}

void TMemoryStream::Clear()
{
    data_.clear();
    pos_ = 0;
}

void TMemoryStream::LoadFromFile(const std::string& fileName)
{
    TFileStream f(fileName, TFileMode::OpenRead);
    LoadFromStream(f);
}

void TMemoryStream::LoadFromStream(TStream& source)
{
    source.SetPosition(0);
    const int64_t size = source.Size();
    // Reads into a separate vector, so a failed read leaves the old content and position in place.
    std::vector<uint8_t> bytes(static_cast<size_t>(std::max<int64_t>(size, 0)));
    source.ReadBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
    data_ = std::move(bytes);
    pos_ = 0;
}

void TMemoryStream::SaveToFile(const std::string& fileName) const
{
    TFileStream f(fileName, TFileMode::Create);
    f.WriteBuffer(data_.data(), static_cast<int64_t>(data_.size()));
}

void TMemoryStream::SaveToFileReplacing(const std::string& fileName) const
{
    const std::string temporary = fileName + ".tmp";
    std::FILE* f = std::fopen(temporary.c_str(), "wb");
    if (!f)
        throw EFOpenError("Unable to open file \"" + temporary + "\": " + std::strerror(errno));
    // fflush must come before fsync, which does not see bytes still in the FILE buffer.
    const bool written = std::fwrite(data_.data(), 1, data_.size(), f) == data_.size() && std::fflush(f) == 0 &&
                         fsync(fileno(f)) == 0;
    const bool closed = std::fclose(f) == 0;
    std::error_code ec;
    if (!written || !closed) {
        std::filesystem::remove(temporary, ec);
        throw EWriteError();
    }
    std::filesystem::rename(temporary, fileName, ec);
    if (ec) {
        // A second error code keeps the rename's message in ec for the exception.
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw EFOpenError("Unable to replace file \"" + fileName + "\": " + ec.message());
    }
}

TFileStream::TFileStream(const std::string& fileName, TFileMode mode) : name_(fileName)
{
    const char* m = "rb";
    switch (mode) {
    // Create empties an existing file, while both OpenRead modes need one. Append writes at the
    // end wherever Seek has put the position.
    case TFileMode::Create: m = "w+b"; break;
    case TFileMode::OpenRead: m = "rb"; break;
    case TFileMode::OpenReadWrite: m = "r+b"; break;
    case TFileMode::Append: m = "a+b"; break;
    }
    file_ = std::fopen(fileName.c_str(), m);
    if (!file_)
        throw EFOpenError("Unable to open file \"" + fileName + "\": " + std::strerror(errno));
}

TFileStream::~TFileStream()
{
    if (file_)
        std::fclose(file_);
}

int64_t TFileStream::Read(void* buffer, int64_t count)
{
    if (count <= 0)
        return 0;
    return static_cast<int64_t>(std::fread(buffer, 1, static_cast<size_t>(count), file_));
}

int64_t TFileStream::Write(const void* buffer, int64_t count)
{
    if (count <= 0)
        return 0;
    return static_cast<int64_t>(std::fwrite(buffer, 1, static_cast<size_t>(count), file_));
}

int64_t TFileStream::Seek(int64_t offset, TSeekOrigin origin)
{
    const int whence = origin == TSeekOrigin::Beginning ? SEEK_SET
                     : origin == TSeekOrigin::Current   ? SEEK_CUR
                                                        : SEEK_END;
    std::fseek(file_, offset, whence); // on failure the position stays where it was
    return std::ftell(file_);
}

void TFileStream::SetSize(int64_t size)
{
    // Flushes first, since bytes still buffered could be written after the cut and lengthen the
    // file again.
    std::fflush(file_);
    if (ftruncate(fileno(file_), size) != 0)
        throw EWriteError();
}
