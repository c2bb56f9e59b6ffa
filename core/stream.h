#pragma once
// Byte streams: a memory stream and a file stream with the semantics the
// model code relies on (position, size, whole-buffer reads that fail with
// "Stream read error" when the bytes are not there).

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/types.h"

class EStreamError : public EORVAError {
public:
    using EORVAError::EORVAError;
};
class EReadError : public EStreamError {
public:
    EReadError() : EStreamError("Stream read error") {}
};
class EWriteError : public EStreamError {
public:
    EWriteError() : EStreamError("Stream write error") {}
};
class EFOpenError : public EStreamError {
public:
    using EStreamError::EStreamError;
};

enum class TSeekOrigin { Beginning, Current, End };

class TStream {
public:
    virtual ~TStream() = default;
    // Reads up to count bytes; returns how many were read.
    virtual int64_t Read(void* buffer, int64_t count) = 0;
    // Writes up to count bytes; returns how many were written.
    virtual int64_t Write(const void* buffer, int64_t count) = 0;
    // Moves the position; returns the new position.
    virtual int64_t Seek(int64_t offset, TSeekOrigin origin) = 0;
    virtual int64_t Size();
    virtual void SetSize(int64_t size) = 0;

    int64_t Position() { return Seek(0, TSeekOrigin::Current); }
    void SetPosition(int64_t pos) { Seek(pos, TSeekOrigin::Beginning); }
    // Bytes between the position and the end.
    int64_t Remaining() { return Size() - Position(); }

    // Reads exactly count bytes or throws EReadError.
    void ReadBuffer(void* buffer, int64_t count);
    // Writes exactly count bytes or throws EWriteError.
    void WriteBuffer(const void* buffer, int64_t count);
    // Copies count bytes from source at its position (count 0: all of source
    // from its start); returns the bytes copied.
    int64_t CopyFrom(TStream& source, int64_t count);
};

class TMemoryStream : public TStream {
public:
    TMemoryStream() = default;
    explicit TMemoryStream(std::vector<uint8_t> bytes) : data_(std::move(bytes)) {}

    int64_t Read(void* buffer, int64_t count) override;
    int64_t Write(const void* buffer, int64_t count) override;
    int64_t Seek(int64_t offset, TSeekOrigin origin) override;
    int64_t Size() override { return static_cast<int64_t>(data_.size()); }
    void SetSize(int64_t size) override;

    void Clear();
    // Replaces the content with the file's bytes (position 0); throws EFOpenError.
    void LoadFromFile(const std::string& fileName);
    void LoadFromStream(TStream& source);
    // Writes the whole content to the file; throws EFOpenError or EWriteError.
    void SaveToFile(const std::string& fileName) const;
    // Writes the whole content to fileName + ".tmp" in the same folder, puts
    // it on the disk and renames it over the file, so the file is either the
    // old one or the new one, whole. A failure throws EFOpenError or
    // EWriteError and leaves the old file and no temporary one.
    void SaveToFileReplacing(const std::string& fileName) const;

    const std::vector<uint8_t>& Bytes() const { return data_; }
    std::vector<uint8_t>& Bytes() { return data_; }

private:
    std::vector<uint8_t> data_;
    int64_t pos_ = 0;
};

enum class TFileMode { Create, OpenRead, OpenReadWrite, Append };

class TFileStream : public TStream {
public:
    // Throws EFOpenError naming the file when it cannot be opened.
    TFileStream(const std::string& fileName, TFileMode mode);
    ~TFileStream() override;
    TFileStream(const TFileStream&) = delete;
    TFileStream& operator=(const TFileStream&) = delete;

    int64_t Read(void* buffer, int64_t count) override;
    int64_t Write(const void* buffer, int64_t count) override;
    int64_t Seek(int64_t offset, TSeekOrigin origin) override;
    void SetSize(int64_t size) override;
    const std::string& FileName() const { return name_; }

private:
    std::FILE* file_ = nullptr;
    std::string name_;
};
