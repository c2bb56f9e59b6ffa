/*
 * Finds container files, reads their directories and hands out members, with loose files as a
 * fallback. The readers by file name create a TAccess, which borrows gLast or gKept or reads the
 * file, and run the matching stream reader on it. Stream readers that need the directory parse it
 * again on each call and turn exceptions into a log line and a failure result. LoadResourceStream
 * joins these steps: path lookup, optional signature check, member, loose file. gLast, gKept and
 * gCurrentName are shared without locking, so one access must end before the next begins.
 */
#include "core/resources.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <memory>
#include <vector>

#include "core/log.h"
#include "core/messages.h"
#include "core/state_stream.h"
#include "core/text_pl.h"
#include "core/utils.h"

namespace fs = std::filesystem;

bool OUORSKeepLast = false;
bool OUORSArchiveOnly = false;
TOUSoundLoadHook SoundLoadHook;
TOUSoundPlayHook SoundPlayHook;

// ---- Platform file names ----

bool OUIsPlainName(const std::string& Name)
{
    if (Name.empty() || Name == "." || Name == "..")
        return false;
    // The explicit length 3 keeps the NUL in the search set; built from the literal alone, the
    // string would end before it and a name with a NUL inside would pass.
    return Name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

namespace {

std::string ForwardSlashes(std::string path)
{
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

bool Exists(const std::string& path)
{
    std::error_code ec;
    return fs::exists(path, ec);
}

std::string JoinPath(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return name;
    if (folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

// The entry of the folder whose name matches ignoring case; the smallest such
// name (in bytes) when several do, so the choice does not depend on the order
// in which the system lists the folder.
std::string MatchInFolder(const std::string& folder, const std::string& name)
{
    std::error_code ec;
    // A folder that cannot be opened sets ec, so the loop never starts. An error while listing
    // ends the loop, and the best match up to then counts.
    fs::directory_iterator it(folder.empty() ? std::string(".") : folder, ec);
    std::string best;
    bool found = false;
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (SameTextPL(entry, name) && (!found || entry < best)) {
            best = entry;
            found = true;
        }
    }
    return found ? best : std::string();
}

// A regular file (after the lookup that ignores case), or empty.
std::string FindRegularFile(const std::string& name)
{
    const std::string found = OUFindFile(name);
    std::error_code ec;
    if (found.empty() || !fs::is_regular_file(found, ec))
        return std::string();
    return found;
}

} // namespace

std::string OUFindFile(const std::string& FileName)
{
    const std::string path = ForwardSlashes(FileName);
    if (path.empty())
        return std::string();
    if (Exists(path))
        return path;

    std::string current = path[0] == '/' ? "/" : "";
    size_t start = 0;
    // Each part is taken exactly if it exists, else by its match ignoring case. For
    // "Data/LOGO.bmp", stored as "data/logo.bmp", current goes from "" to "data" to
    // "data/logo.bmp". A choice is not taken back: if the chosen folder lacks the next part, the
    // lookup fails even when a folder of different case has it.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        const std::string part = path.substr(start, end - start);
        start = end + 1;
        if (part.empty())
            continue;
        const std::string exact = JoinPath(current, part);
        // Folder listings leave out "." and "..", so these are added unmatched; the Exists call at
        // the end covers them.
        if (part == "." || part == ".." || Exists(exact)) {
            current = exact;
            continue;
        }
        const std::string match = MatchInFolder(current, part);
        if (match.empty())
            return std::string();
        current = JoinPath(current, match);
    }
    return Exists(current) ? current : std::string();
}

// ---- Container state ----

namespace {

// Name is the requested name in its "/" form, not the spelling found on disk. A null Stream means
// that no archive is held.
struct TArchive {
    std::string Name;
    std::unique_ptr<TMemoryStream> Stream;
};

// The post's station archive, kept from OUORSKeepOpen until closed.
TArchive gKept;
// With OUORSKeepLast: the container most recently opened by an access.
TArchive gLast;
// File name of the access under way (for the error line); empty otherwise.
std::string gCurrentName;

std::unique_ptr<TMemoryStream> ReadWholeFile(const std::string& name)
{
    const std::string file = FindRegularFile(name);
    if (file.empty())
        return nullptr;
    try {
        auto stream = std::make_unique<TMemoryStream>();
        stream->LoadFromFile(file);
        return stream;
    } catch (const std::exception&) {
        return nullptr;
    }
}

// One access by file name: opens the container (the last or the kept archive
// when the name equals theirs, else the file read whole) and releases it at
// the end of the scope.
class TAccess {
public:
    explicit TAccess(const std::string& fileName)
    {
        if (fileName.empty())
            return;
        name_ = ForwardSlashes(fileName);
        // The names are compared byte for byte, so "a.ors" and "A.ors" are separate even where the
        // lookup finds one file for both. Turning OUORSKeepLast off does not empty gLast, which
        // goes on serving its name.
        if (gLast.Stream && name_ == gLast.Name) {
            stream_ = gLast.Stream.get();
        } else if (gKept.Stream && name_ == gKept.Name) {
            stream_ = gKept.Stream.get();
        } else {
            owned_ = ReadWholeFile(name_);
            stream_ = owned_.get();
        }
        if (stream_)
            gCurrentName = name_;
    }
    ~TAccess()
    {
        gCurrentName.clear();
        // Only a stream read for this access moves into gLast, freeing the one there. With a
        // borrowed stream owned_ is null and gLast stays; a nested access could free the stream
        // that the outer one still uses.
        if (owned_ && OUORSKeepLast) {
            gLast.Name = name_;
            gLast.Stream = std::move(owned_);
        }
    }
    TAccess(const TAccess&) = delete;
    TAccess& operator=(const TAccess&) = delete;

    TMemoryStream* Stream() const { return stream_; }

private:
    std::string name_;
    std::unique_ptr<TMemoryStream> owned_;
    TMemoryStream* stream_ = nullptr;
};

// Outside a TAccess gCurrentName is empty, so a reader called directly on a stream logs no file
// name.
void ReportReadError(const char* reader, const std::exception& e)
{
    RegisterDefaultTexts();
    LogApp(std::string("ERR! ") + reader + ": " +
           GetText("App.ErrorReadingFile", TOUArrayOfString{"fname", gCurrentName}, true) + " / " + e.what());
}

struct TDirEntry {
    std::string Name;
    int32_t Size = 0;
    int64_t Offset = 0;  // from the end of the directory
};

struct TDirectory {
    std::vector<TDirEntry> Entries;
    int64_t DataStart = 0;  // end of the directory
    int64_t DataEnd = 0;    // end of the last member's extra byte
};

// Reads the directory from position 0. Raises EReadError for a count or a
// size that the stream cannot hold.
TDirectory ReadDirectory(TStream& stream)
{
    stream.SetPosition(0);
    const int32_t count = StreamReadIntValue(stream);
    // Each entry takes at least 8 bytes (an empty name and the size).
    if (count < 0 || count > stream.Remaining() / 8)
        throw EReadError();
    TDirectory dir;
    // The count is bounded by now: a 20-byte stream has 16 bytes left after it, so at most 2
    // entries pass, and a false count cannot ask for a huge block.
    dir.Entries.reserve(static_cast<size_t>(count));
    // Offsets follow from the sizes plus one extra byte per member: sizes 10 and 5 give offsets 0
    // and 11, and DataEnd is DataStart + 17. Only negative sizes are refused here; whoever goes on
    // to the data must compare with the stream's size.
    int64_t offset = 0;
    for (int32_t i = 0; i < count; ++i) {
        TDirEntry e;
        StreamReadStrNew(stream, e.Name);
        e.Size = StreamReadIntValue(stream);
        if (e.Size < 0)
            throw EReadError();
        e.Offset = offset;
        offset += static_cast<int64_t>(e.Size) + 1;
        dir.Entries.push_back(std::move(e));
    }
    dir.DataStart = stream.Position();
    dir.DataEnd = dir.DataStart + offset;
    return dir;
}

} // namespace

// ---- Readers on an open stream ----

bool OUORSValidSig(TStream& Stream)
{
    try {
        // A shorter stream has no room for the check value, and a longer one exceeds what the
        // 32-bit counter can hold. Raising inside the try gives both the log line of a failed
        // read.
        const int64_t size = Stream.Size();
        if (size < 4 || size > INT32_MAX)
            throw EReadError();
        int32_t counted = 0;
        int32_t check = 0;
        StreamChecksum(Stream, counted, check);
        Stream.SetPosition(size - 4);
        return StreamReadIntValue(Stream) == check;
    } catch (const std::exception& e) {
        ReportReadError("OUORSValidSig", e);
        return false;
    }
}

std::string OUORSReadSig(TStream& Stream)
{
    try {
        const TDirectory dir = ReadDirectory(Stream);
        // The signature text starts right after the last member's extra byte; a directory whose
        // data would run past the stream is refused before the jump.
        if (dir.DataEnd > Stream.Size())
            throw EReadError();
        Stream.SetPosition(dir.DataEnd);
        std::string sig;
        StreamReadStrNew(Stream, sig);
        return sig;
    } catch (const std::exception& e) {
        ReportReadError("OUORSReadSig", e);
        return std::string();
    }
}

void OUORSReadSig(TStream& Stream, std::string& Sig)
{
    Sig = OUORSReadSig(Stream);
}

bool OUORSGetFileList(TStream& Stream, TOUArrayOfString& Names)
{
    Names.clear();
    try {
        TDirectory dir = ReadDirectory(Stream);
        Names.reserve(dir.Entries.size());
        for (TDirEntry& e : dir.Entries)
            Names.push_back(std::move(e.Name));
    } catch (const std::exception& e) {
        Names.clear();
        ReportReadError("OUORSGetFileList", e);
        return false;
    }
    return !Names.empty();
}

bool OUORSHasFile(TStream& Stream, const std::string& Name, bool TryImageExt)
{
    TOUArrayOfString names;
    if (!OUORSGetFileList(Stream, names))
        return false;
    // A name that matches two members counts as absent.
    const auto has = [&names](const std::string& n) { return IndexOfStr(names, n, true, true) >= 0; };
    if (has(Name))
        return true;
    if (!TryImageExt)
        return false;
    // For "logo.bmp" this tries "logo.bmp.bmp", "logo.bmp.png" and "logo.png"; a name without
    // ".bmp" just repeats the first test in the last one.
    return has(Name + ".bmp") || has(Name + ".png") || has(ReplaceAll(Name, ".bmp", ".png"));
}

bool OUORSLoadBinFile(TStream& Stream, const std::string& Name, TMemoryStream& Target)
{
    try {
        const TDirectory dir = ReadDirectory(Stream);
        // Takes the first match in directory order, whereas OUORSHasFile rejects a name with two
        // matches. A missing member returns false without a log line.
        const auto it = std::find_if(dir.Entries.begin(), dir.Entries.end(),
                                     [&Name](const TDirEntry& e) { return SameTextPL(e.Name, Name); });
        if (it == dir.Entries.end())
            return false;
        const int64_t start = dir.DataStart + it->Offset;
        // With DataStart 40, offset 11 and size 5 the stream must hold at least 56 bytes. Testing
        // this first also keeps the allocation below no larger than the stream.
        if (start + it->Size > Stream.Size())
            throw EReadError();
        // A separate buffer takes the bytes, so a read that raises leaves Target as it was.
        TOUArrayOfByte bytes(static_cast<size_t>(it->Size));
        Stream.SetPosition(start);
        Stream.ReadBuffer(bytes.data(), it->Size);
        Target.Clear();
        Target.Bytes() = std::move(bytes);
        Target.Seek(0, TSeekOrigin::End);
        return true;
    } catch (const std::exception& e) {
        ReportReadError("OUORSLoadBinFile", e);
        return false;
    }
}

// ---- Readers by file name ----

bool OUORSValidSigFrom(const std::string& FileName)
{
    // The result is computed before access is destroyed, so the stream is still there and
    // gCurrentName is still set if the reader logs. An unreadable file gives a null Stream and no
    // log line.
    TAccess access(FileName);
    return access.Stream() && OUORSValidSig(*access.Stream());
}

std::string OUORSReadSigFrom(const std::string& FileName)
{
    TAccess access(FileName);
    return access.Stream() ? OUORSReadSig(*access.Stream()) : std::string();
}

void OUORSReadSigFrom(const std::string& FileName, std::string& Sig)
{
    Sig = OUORSReadSigFrom(FileName);
}

bool OUORSGetFileListFrom(const std::string& FileName, TOUArrayOfString& Names)
{
    TAccess access(FileName);
    if (!access.Stream()) {
        Names.clear();
        return false;
    }
    return OUORSGetFileList(*access.Stream(), Names);
}

bool OUORSHasFileFrom(const std::string& FileName, const std::string& Name, bool TryImageExt)
{
    TAccess access(FileName);
    return access.Stream() && OUORSHasFile(*access.Stream(), Name, TryImageExt);
}

bool OUORSLoadBinFileFrom(const std::string& FileName, const std::string& Name, TMemoryStream& Target)
{
    TAccess access(FileName);
    return access.Stream() && OUORSLoadBinFile(*access.Stream(), Name, Target);
}

// ---- Keeping a container ----

void OUORSKeepOpen(const std::string& FileName)
{
    // The old archive goes first, so after a failed read nothing is kept, rather than the old one.
    OUORSCloseKept();
    if (FileName.empty())
        return;
    // Brought to the same form as in TAccess: an archive kept as "posts\a.ors" serves a loader
    // called with folder "posts" and archive "a.ors".
    const std::string name = ForwardSlashes(FileName);
    if (auto stream = ReadWholeFile(name)) {
        gKept.Name = name;
        gKept.Stream = std::move(stream);
    }
}

bool OUORSIsKept()
{
    return gKept.Stream != nullptr;
}

void OUORSCloseKept()
{
    gKept.Stream.reset();
    gKept.Name.clear();
}

void OUORSCloseAll()
{
    gLast.Stream.reset();
    gLast.Name.clear();
    OUORSCloseKept();
}

// ---- Resource loaders ----

namespace {

// The folder with a trailing "/" ("\" read as "/"); the empty folder stays
// empty, the working folder, rather than becoming the root.
std::string FolderPrefix(const std::string& folder)
{
    std::string result = ForwardSlashes(folder);
    if (!result.empty() && result.back() != '/')
        result += '/';
    return result;
}

bool LooseFileAllowed(int32_t mode)
{
    return mode == 1 || (mode == 0 && !OUORSArchiveOnly);
}

} // namespace

bool LoadResourceStream(const std::string& Folder, const std::string& Archive, const std::string& Name,
                        bool CheckSig, int32_t Mode, TMemoryStream& Target)
{
    const std::string folder = FolderPrefix(Folder);
    bool loaded = false;
    // The container and the loose file must lie in the folder: names that
    // would leave it are refused.
    if (!Archive.empty() && OUIsPlainName(Archive)) {
        const std::string archive = folder + Archive;
        // The file must be on disk even when its container is served from memory. Check and load
        // are two accesses, so a container not held in memory is read twice unless OUORSKeepLast
        // is on.
        if (!FindRegularFile(archive).empty() && (!CheckSig || OUORSValidSigFrom(archive)))
            loaded = OUORSLoadBinFileFrom(archive, Name, Target);
    }
    // Also reached when the container failed its check or lacked the member. Name is tested only
    // here, so a member name with "/" can come from the container but not from a loose file.
    if (!loaded && LooseFileAllowed(Mode) && OUIsPlainName(Name)) {
        const std::string file = FindRegularFile(folder + Name);
        if (!file.empty()) {
            try {
                Target.LoadFromFile(file);
                loaded = true;
            } catch (const std::exception&) {
                loaded = false;
            }
        }
    }
    // OUORSLoadBinFile leaves the position at the end, where a caller would find nothing left to
    // read.
    if (loaded)
        Target.SetPosition(0);
    return loaded;
}

bool LoadResourceText(const std::string& Folder, const std::string& Archive, const std::string& Name,
                      bool CheckSig, int32_t Mode, TOUArrayOfString& Lines)
{
    Lines.clear();
    TMemoryStream stream;
    if (!LoadResourceStream(Folder, Archive, Name, CheckSig, Mode, stream))
        return false;
    Lines = SplitLines(stream.Bytes());
    return true;
}

// ---- Sounds ----

int32_t LoadResourceSound(const std::string& Folder, const std::string& Archive, const std::string& Name,
                          bool CheckSig, int32_t Mode, bool Loop, const std::string& SoundName)
{
    if (!SoundLoadHook)
        return -1;
    // The hook takes SoundName before Name, the reverse of this function's order; both are
    // strings, so a swap would compile unnoticed.
    return SoundLoadHook(Folder, Archive, CheckSig, Mode, Loop, SoundName, Name);
}

void PlaySoundByName(const std::string& SoundName, bool On, const void* Requester)
{
    if (SoundPlayHook)
        SoundPlayHook(SoundName, -1, Requester, On);
}

void PlaySoundByIndex(int32_t Index, bool On, const void* Requester)
{
    if (SoundPlayHook)
        SoundPlayHook(std::string(), Index, Requester, On);
}
