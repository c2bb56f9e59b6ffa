#pragma once
// Resource containers (".ors" files): read-only archives of named members,
// and the resource loaders that get a text, a stream or a sound by folder,
// container and member name, falling back to the loose file of the same name
// where the session allows it.
//
// Layout, all integers 32-bit little-endian signed; texts as a 32-bit byte
// count followed by the bytes:
//   count N; N directory entries (member name, member size);
//   for each member its size bytes and one more byte; the signature text;
//   the check value (StreamChecksum) of every byte before its own four.
// Member names are compared with SameTextPL.
//
// Containers are read whole into memory when opened. The kept archive (the
// post's station archive) and, with OUORSKeepLast, the last container read
// are served from memory to later accesses of the same name. Used from the
// user-interface thread only; accesses never nest.
//
// A damaged container never raises out of these readers: the reader logs
// "ERR! <reader>: <App.ErrorReadingFile> / <message>" in category "App" and
// returns its failure result. Every count, size and offset is checked against
// the bytes that are there before anything is allocated or read.

#include <cstdint>
#include <functional>
#include <string>

#include "core/stream.h"
#include "core/types.h"

// ---- Platform file names ----

// True for a name that stays in its folder: not empty, not "." or "..", and
// without "/", "\" or NUL.
bool OUIsPlainName(const std::string& Name);
// The file as it exists: the exact name when that file exists, otherwise,
// folder by folder, the first entry (in byte order) whose name matches
// ignoring letter case (SameTextPL); empty when there is none. "\" counts as
// "/".
std::string OUFindFile(const std::string& FileName);

// ---- Switches ----

// A container opened for an access stays in memory as the last archive.
extern bool OUORSKeepLast;
// The loaders in mode 0 never fall back to loose files.
extern bool OUORSArchiveOnly;

// ---- Readers on an open stream (the position is changed) ----

// The int32 in the last four bytes equals the check value of the bytes
// before them.
bool OUORSValidSig(TStream& Stream);
// The signature text; empty on failure.
std::string OUORSReadSig(TStream& Stream);
void OUORSReadSig(TStream& Stream, std::string& Sig);
// The member names in directory order (empty on failure); true when there is
// at least one.
bool OUORSGetFileList(TStream& Stream, TOUArrayOfString& Names);
// A member of that name exists, found ignoring case and only when no other
// member matches too. With TryImageExt a missing name is tried again as
// Name + ".bmp", Name + ".png" and Name with every ".bmp" replaced by ".png".
bool OUORSHasFile(TStream& Stream, const std::string& Name, bool TryImageExt);
// Reads the first member whose name equals Name ignoring case into Target
// (which then holds exactly its content, position at its end); false, with
// Target unchanged, when there is none or the container is damaged.
bool OUORSLoadBinFile(TStream& Stream, const std::string& Name, TMemoryStream& Target);

// ---- Readers by file name ----
// Each opens the container (the kept or last archive when the name, with "\"
// read as "/", equals theirs exactly; otherwise the file, read whole), runs
// the stream reader and releases the container. A missing file gives false,
// the empty text or an empty list.

bool OUORSValidSigFrom(const std::string& FileName);
std::string OUORSReadSigFrom(const std::string& FileName);
void OUORSReadSigFrom(const std::string& FileName, std::string& Sig);
bool OUORSGetFileListFrom(const std::string& FileName, TOUArrayOfString& Names);
bool OUORSHasFileFrom(const std::string& FileName, const std::string& Name, bool TryImageExt);
bool OUORSLoadBinFileFrom(const std::string& FileName, const std::string& Name, TMemoryStream& Target);

// ---- Keeping a container ----

// Closes the kept archive; then, when the file exists, reads it into memory
// as the new kept archive.
void OUORSKeepOpen(const std::string& FileName);
bool OUORSIsKept();
void OUORSCloseKept();
// Frees the last and the kept archive (program end).
void OUORSCloseAll();

// ---- Resource loaders ----
// Folder: a folder name ("" is the working folder); Archive: the container's
// file name within it (a plain name; "" for none); Name: the member's name,
// also the loose file's name within the folder (a plain name). Mode 0 allows
// the loose file unless OUORSArchiveOnly is on, mode 1 always, any other
// value never. With CheckSig the container must pass OUORSValidSigFrom.

// Target is rewound to position 0 when loaded.
bool LoadResourceStream(const std::string& Folder, const std::string& Archive, const std::string& Name,
                        bool CheckSig, int32_t Mode, TMemoryStream& Target);
// Lines always become the lines of what was loaded (CR LF, LF or CR end a
// line); empty when nothing was.
bool LoadResourceText(const std::string& Folder, const std::string& Archive, const std::string& Name,
                      bool CheckSig, int32_t Mode, TOUArrayOfString& Lines);

// ---- Sounds ----
// The program installs the hooks at start; nothing here plays sound.

// (Folder, Archive, CheckSig, Mode, Loop, SoundName, Name) -> the sound's
// index in the sound list, or -1.
using TOUSoundLoadHook = std::function<int32_t(const std::string& Folder, const std::string& Archive,
                                               bool CheckSig, int32_t Mode, bool Loop,
                                               const std::string& SoundName, const std::string& Name)>;
// (SoundName or "", Index or -1, Requester, On).
using TOUSoundPlayHook =
    std::function<void(const std::string& SoundName, int32_t Index, const void* Requester, bool On)>;

extern TOUSoundLoadHook SoundLoadHook;
extern TOUSoundPlayHook SoundPlayHook;

// The load hook's result; -1 while no hook is installed.
int32_t LoadResourceSound(const std::string& Folder, const std::string& Archive, const std::string& Name,
                          bool CheckSig, int32_t Mode, bool Loop, const std::string& SoundName);
// Starts (On) or stops the named sound for the requester; nothing without a
// play hook.
void PlaySoundByName(const std::string& SoundName, bool On, const void* Requester);
void PlaySoundByIndex(int32_t Index, bool On, const void* Requester);
