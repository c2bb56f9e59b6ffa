// The module manager's files and configuration: creation, the search for a
// file by name, text files with "include" lines, the "info" line, the
// settings and language files, the command-line files and the simulated
// clock.

#include <cmath>
#include <exception>
#include <filesystem>

#include "core/cmdline.h"
#include "core/globals.h"
#include "core/ini_file.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/resources.h"
#include "core/sim_manager.h"
#include "core/text_file.h"
#include "core/text_pl.h"
#include "core/utils.h"

namespace {

// The length test comes first because s.size() - suffix.size() would wrap around for a shorter s.
// The comparison is exact in letter case, so "POST.ORS" does not count as ending in ".ors".
bool EndsWith(const std::string& s, const std::string& suffix)
{
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool IsDelim(char c) { return c == '/' || c == '\\'; }

// Position after the last "/" or "\" (0 when there is none).
size_t NameStart(const std::string& f)
{
    // Both separators are accepted because names come from the command line as well as from paths
    // built here with "/". FileDir keeps the trailing separator, so FileDir(f) + FileNameOf(f)
    // gives f again; "a/b.cfg" splits into "a/" and "b.cfg".
    const size_t p = f.find_last_of("/\\");
    return p == std::string::npos ? 0 : p + 1;
}

std::string FileDir(const std::string& f) { return f.substr(0, NameStart(f)); }

std::string FileNameOf(const std::string& f) { return f.substr(NameStart(f)); }

// The file as it exists (a regular file, the name resolved ignoring letter
// case where the exact one is missing); empty when there is none.
std::string ExistingFile(const std::string& name)
{
    if (name.empty()) return std::string();
    const std::string found = OUFindFile(name);
    // The error_code overload makes is_regular_file return false on a file-system error instead of
    // throwing, so an unreadable path simply counts as no file. Folders are turned down by the
    // same test.
    std::error_code ec;
    if (found.empty() || !std::filesystem::is_regular_file(found, ec)) return std::string();
    return found;
}

// A name from a file or the command line that stays below the folders it is
// looked up in: not empty, not absolute, no drive, no ".." part, no NUL.
bool NameStaysInside(const std::string& f)
{
    if (f.empty() || f.find('\0') != std::string::npos || IsDelim(f[0])) return false;
    if (f.size() >= 2 && f[1] == ':') return false;
    // The name is walked part by part, and only a part that is exactly ".." is refused: "a/../b"
    // fails while "a..b/c" passes. The loop runs while start <= size so that the last part, even
    // an empty one after a trailing separator, is looked at before start moves past the end.
    size_t start = 0;
    while (start <= f.size()) {
        size_t end = f.find_first_of("/\\", start);
        if (end == std::string::npos) end = f.size();
        if (f.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return true;
}

// A file-name part built from an identifier: separators and NUL become "_",
// so the name stays in its folder.
std::string NamePart(const std::string& id)
{
    std::string r = id;
    for (char& c : r)
        if (IsDelim(c) || c == '\0') c = '_';
    return r;
}

[[noreturn]] void Raise(const std::string& Prefix, const std::string& Key, const TOUArrayOfString& Params)
{
    // The static operations may raise before any manager registered the texts.
    TORVASimManager::_RegisterTexts();
    throw EORVAError(Prefix + GetText(Key, Params, true));
}

// Reads the plain file into Lines; false when it does not exist or cannot
// be read.
bool ReadPlainFile(const std::string& f, TOUArrayOfString& Lines)
{
    const std::string found = ExistingFile(f);
    if (found.empty()) {
        Lines.clear();
        return false;
    }
    // The resolved name is used, not f, since the letter case on disk may differ from the one
    // asked for. It is split because LoadResourceText takes the folder and the file name apart;
    // the empty second argument means that no archive is named.
    return LoadResourceText(FileDir(found), "", FileNameOf(found), false, 1, Lines);
}

// Member Name of the archive f (the loaders' fallback to a loose file of
// that name in the archive's folder included).
bool ReadArchiveMember(const std::string& f, const std::string& Name, TOUArrayOfString& Lines)
{
    return LoadResourceText(FileDir(f), FileNameOf(f), Name, false, 0, Lines);
}

const TOUCmdLine& Cmd() { return AppCmdLine(); }

}  // namespace

// The name with every occurrence of the application folder removed.
std::string WithoutAppDir(const std::string& f)
{
    // An empty search text is found at every position and erasing it removes nothing, so without
    // this return the loop below would never end.
    if (GAppDir.empty()) return f;
    std::string r = f;
    // The search resumes at p, where the erased text stood, because the rest of the name has moved
    // up to that place.
    for (size_t p = r.find(GAppDir); p != std::string::npos; p = r.find(GAppDir, p)) r.erase(p, GAppDir.size());
    return r;
}

// ---- Creation ----

TORVASimManager::TORVASimManager()
{
    _RegisterTexts();
    // This check stands outside the try block on purpose of effect: raising here must not run
    // _Destroy, which would clear the global lines that belong to the manager already in use.
    if (GSimManager != nullptr) Raise("TORVASimManager.Create: ", "App.Dbg.AlreadyCreated", {});
    try {
        // GAppDir keeps its trailing separator, and the rest of the code joins names to it without
        // adding one. It stays empty when the program name has no folder, and paths are then
        // relative to the current folder.
        GAppDir = FileDir(Cmd().ExeName());
        if (!GAppDir.empty() && GAppDir.back() == '\\') GAppDir.back() = '/';
        GAppCfgDir = GAppDir + GFolderApp + "/";
        GAppCfgLines.clear();
        GPostLines.clear();
        GViewLines.clear();
        GTimetableLines.clear();
        GScenarioLines.clear();

        // The priority is set back first, because _SetSimClock ignores a call whose priority is
        // below the one in force. The clock then starts at midnight of today and the sources read
        // later may replace it.
        FSimClockPriority = ClockPrioToday;
        _SetSimClock(static_cast<int32_t>(std::floor(Now())), ClockPrioToday, 0.0);

        // The order of these steps matters. _LoadLangFile looks for "def.lang" in the archive
        // named by FAppCfgFileName, which _LoadAppConfig sets, and both _LoadLangFile and
        // _ReadIPPort read the settings opened by _LoadSettingsIni. The command-line files come
        // last, so their failures are reported with the language texts already loaded.
        if (!GNoAppConfig) _LoadAppConfig();
        _LoadSettingsIni();
        _LoadLangFile();
        _ReadIPPort();
        _ReadCmdLineFiles();

        // The command-line clock is applied after the post, timetable and scenario have set
        // theirs, under its own priority. Giving only one of the two options is enough, since
        // _SetSimClockText keeps the current value for an empty text.
        if (Cmd().HasOption("time") || Cmd().HasOption("date"))
            _SetSimClockText(Cmd().GetOptionValue("time"), Cmd().GetOptionValue("date"), ClockPrioCmdLine);
        // This overrides the tempo of 1 that _ReadCmdLineFiles sets when a post is given. Only the
        // value "1" together with a loaded post runs the clock; "-tempo" with another value, or
        // without a post, stops it at 0.
        if (Cmd().HasOption("tempo"))
            GSimTempo = (!GPostID.empty() && Cmd().GetOptionValue("tempo") == "1") ? 1.0f : 0.0f;

        Modules = std::make_unique<TORVAGenericListOfObj<TORVABaseSimModule>>();
        // The list does not delete its modules. The manager does that itself in FreeModule, so
        // that a module leaves the list before it is destroyed and the time it takes can be
        // measured.
        Modules->FreeObjects = false;
        Modules->AllowReuseNrID = true;
        _CreateSimModules(smk_AppModules);
        _InitSimModules(smk_AppModules);
        // From here GetSimModuleIntf can find modules, which it cannot do while the application
        // modules run InitApp above. It has to be set before InitSimulation so that the modules
        // can look each other up during InitSim.
        GSimManager = this;
        if (Cmd().HasOption("post")) {
            InitSimulation();
        } else if (GFormManagerIntf != nullptr) {
            GFormManagerIntf->ReloadView();
        }
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the cleanup is
        // called by hand. _Destroy raises its own first failure at its end; that one is dropped
        // here and the original exception goes on to the caller.
        try {
            _Destroy();
        } catch (const std::exception&) {
            // The first failure is the one reported.
        }
        if (GSimManager == this) GSimManager = nullptr;
        throw;
    }
}

// ---- Files ----

void TORVASimManager::_OptionFile(const std::string& Option, const std::string& Folder, const std::string& Ext,
                                  std::string& FileName, std::string& MemberName)
{
    // The option's value is kept apart from FileName because _FindFile rewrites its argument on
    // success, and the error text should show the name as the user typed it.
    const std::string value = Cmd().GetOptionValue(Option);
    FileName = value;
    if (!_FindFile(FileName, MemberName, Folder, Ext))
        Raise("TORVASimManager.Create: ", "App.FileNotFound", {"file", value, "option", Option});
}

// On success FileName becomes the file found and MemberName the archive member to read, or empty
// for a plain file. On failure FileName keeps its value and MemberName is empty.
bool TORVASimManager::_FindFile(std::string& FileName, std::string& MemberName, const std::string& Folder,
                                const std::string& Ext)
{
    MemberName.clear();
    if (!NameStaysInside(FileName)) return false;
    const std::string d = Folder.empty() ? std::string() : IncludePathDelim(Folder);
    std::string e = Ext;
    if (!e.empty() && e[0] != '.') e = "." + e;
    const std::string& a = GAppDir;

    const auto search = [&](const std::string& f, const std::string& ext) {
        // The first hit wins. Names under the application folder go before those relative to the
        // current folder, the given Folder goes before its parent, and the exact name goes before
        // the one with the extension added. A file "x" beside the program is therefore taken
        // before "x.ors" in Folder.
        const std::string candidates[] = {a + d + f, a + f, a + d + f + ext, a + f + ext,
                                          d + f,     f,     d + f + ext,     f + ext};
        for (const std::string& c : candidates) {
            const std::string found = ExistingFile(c);
            if (!found.empty()) return found;
        }
        return std::string();
    };

    std::string f = FileName;
    std::string m;
    std::string found = search(f, e);
    // The whole name is no file, so its last part is tried as a member of an archive. "lk/main"
    // gives m = "main" and f = "lk", and the second search finds "lk" or "lk.ors";
    // "lk.ors/main.cfg" works the same way. Only the last separator splits, so earlier parts
    // remain folders.
    if (found.empty() && f.find_first_of("/\\") != std::string::npos) {
        m = FileNameOf(f);
        if (!m.empty()) f.resize(f.size() - m.size() - 1);
        if (!f.empty()) found = search(f, ".ors");
    }
    if (found.empty()) return false;

    // An archive counts as found only when a member can be named. A given member must match
    // exactly or with ".cfg" added, so "main" selects "main.cfg" only if there is no member
    // "main". Without a given member the first ".cfg" in the archive's list is taken.
    if (EndsWith(found, ".ors")) {
        TOUArrayOfString members;
        OUORSGetFileListFrom(found, members);
        bool ok = false;
        if (!m.empty()) {
            for (const std::string& n : members) ok = ok || n == m;
            if (!ok) {
                for (const std::string& n : members) ok = ok || n == m + ".cfg";
                if (ok) m += ".cfg";
            }
        } else {
            for (const std::string& n : members) {
                if (EndsWith(n, ".cfg")) {
                    m = n;
                    ok = true;
                    break;
                }
            }
        }
        if (!ok) return false;
    } else {
        m.clear();
    }
    FileName = found;
    MemberName = m;
    return true;
}

bool TORVASimManager::_LoadTextFile(const std::string& FileName, const std::string& MemberName,
                                    TOUArrayOfString& Lines, bool ExpandIncludes, bool ArchiveOnly)
{
    // The archive path needs both the ".ors" ending and a member name. With ArchiveOnly set,
    // anything else clears Lines and gives false without touching the disk.
    const bool fromArchive = EndsWith(FileName, ".ors") && !MemberName.empty();
    bool read = false;
    if (fromArchive) {
        read = ReadArchiveMember(FileName, MemberName, Lines);
    } else if (!ArchiveOnly) {
        read = ReadPlainFile(FileName, Lines);
    } else {
        Lines.clear();
    }
    if (!read) return false;
    StripUTF8BOMLines(Lines);
    if (!ExpandIncludes) return true;

    // Going from the last line to the first keeps the indexes still to be visited valid while
    // lines are inserted. Included text lands at i and beyond, which the loop has passed, so
    // "include" lines inside an included file stay as plain text and files that include each other
    // cannot cause endless expansion.
    for (size_t i = Lines.size(); i-- > 0;) {
        if (!StartsWith(Lines[i], "include ")) continue;
        // The 8 characters of "include " are cut off and the rest of the line is the name. Its
        // source follows the parent: a member of the same archive, or a file in the same folder.
        const std::string inc = Lines[i].substr(8);
        TOUArrayOfString incLines;
        bool incRead = false;
        if (fromArchive) {
            incRead = ReadArchiveMember(FileName, inc, incLines);
        } else if (OUIsPlainName(inc)) {
            // A plain include file lies next to its file; names that would
            // leave that folder are refused.
            incRead = ReadPlainFile(FileDir(FileName) + inc, incLines);
        }
        if (!incRead)
            Raise("TORVASimManager._LoadTextFile: ", "App.IncNotFound", {"include", inc, "file", FileName});
        StripUTF8BOMLines(incLines);
        // The "include" line is replaced in place, so the order of the configuration is kept. With
        // the lines A, "include x", B and a file x holding C and D, the result is A, C, D, B.
        Lines.erase(Lines.begin() + static_cast<std::ptrdiff_t>(i));
        Lines.insert(Lines.begin() + static_cast<std::ptrdiff_t>(i), incLines.begin(), incLines.end());
    }
    return true;
}

TOUAttrArray TORVASimManager::_ParseInfoLine(const TOUArrayOfString& Lines)
{
    TOUAttrArray result;
    for (const std::string& line : Lines) {
        // The character after "info" must be a blank or a tab, so a line such as "information" is
        // passed over. That same character then serves as the separator for the whole line.
        if (line.size() < 5 || !StartsWith(line, "info") || (line[4] != ' ' && line[4] != '\t')) continue;
        TORVATextFileLineReader reader;
        reader.Configure(std::string(1, line[4]), "\"", true);
        reader.RaiseOutOfRangeException = false;
        reader.SplitLine(line);
        // Field 0 is the word "info" itself. Only the first info line counts because of the break
        // below; attributes on a later one are not read.
        for (int32_t i = 1; i < reader.Count(); ++i) AttrSetItem(result, reader.NameValue(i), true);
        break;
    }
    // Without attributes from an info line, a post name on the very first line supplies the
    // postID. Polish letters and blanks are replaced, so a name field of "Łódź A" gives "Lodz_A".
    // The other attributes, the version among them, then stay unset.
    if (result.empty() && !Lines.empty() && (StartsWith(Lines[0], "post ") || StartsWith(Lines[0], "nazwa "))) {
        TORVATextFileLineReader reader;
        reader.RaiseOutOfRangeException = false;
        reader.SplitLine(Lines[0]);
        std::string id = RemovePolishDiacritics(reader.Str(1));
        for (char& c : id)
            if (c == ' ') c = '_';
        AttrSet(result, "postID", id, true);
    }
    return result;
}

void TORVASimManager::_SplitPostPath(std::string& FileName, std::string& MemberName)
{
    MemberName.clear();
    if (!EndsWith(FileName, ".cfg") && !EndsWith(FileName, ".kfp")) return;
    // The archive ending is kept in FileName and the separator is dropped: "posts/lk.ors/lk.cfg"
    // has ".ors/" at p = 8, so the member starts at 13 and the file name is cut to 12 characters,
    // "posts/lk.ors". A name without such an ending followed by a separator is left whole.
    size_t p = FileName.find(".ors/");
    if (p == std::string::npos) p = FileName.find(".ors\\");
    if (p == std::string::npos) return;
    MemberName = FileName.substr(p + 5);
    FileName.resize(p + 4);
}

void TORVASimManager::_LoadAppConfig()
{
    std::string f;
    std::string m;
    if (Cmd().HasOption("config")) {
        _OptionFile("config", GFolderApp, "ors", f, m);
    } else {
        // Without "-config" the archive is preferred, and the plain "config.cfg" is used only when
        // there is no "config.ors" in the application's folder. _FindFile then splits the combined
        // name into the archive and its member.
        f = ExistingFile(GAppCfgDir + "config.ors").empty() ? "config.cfg" : "config.ors/config.cfg";
        if (!_FindFile(f, m, GFolderApp, "ors")) Raise("TORVASimManager.Create: ", "App.AppCfgNotFound", {});
    }
    // A file that is found but cannot be read (a damaged archive) is no
    // configuration either.
    TOUArrayOfString lines;
    if (!_LoadTextFile(f, m, lines, true, false)) Raise("TORVASimManager.Create: ", "App.AppCfgNotFound", {});
    // The globals are filled only after the file was read in full, so a failed load does not
    // replace the lines already there.
    GAppCfgLines = std::move(lines);
    FAppCfgFileName = f;
    GAppInfo = _ParseInfoLine(GAppCfgLines);
    GAppCfgVer = AttrGetStr(GAppInfo, "ver", "", true);
    LogApp("TORVASimManager._LoadAppConfig " + WithoutAppDir(f) + ", ver " + GAppCfgVer);
}

void TORVASimManager::_LoadSettingsIni()
{
    GClientID = Cmd().GetOptionValue("clientid");
    std::string prog = FileNameOf(Cmd().ExeName());
    if (EndsWith(prog, ".exe")) prog.resize(prog.size() - 4);
    // The settings file is written by the program: it lives in the config
    // folder of the data root.
    const std::string folder = GDataDir + GFolderConfig + "/";
    std::string file;
    // A client can have its own settings: program "sim" with client "7" looks for "sim_7.ini" and
    // falls back to "sim.ini". A client ID that would make the name more than a plain file name
    // skips the first search. If neither file exists, the common name is still passed to TIniFile.
    const std::string variant = prog + "_" + GClientID + ".ini";
    if (OUIsPlainName(variant)) file = ExistingFile(folder + variant);
    if (file.empty()) {
        file = ExistingFile(folder + prog + ".ini");
        if (file.empty()) file = folder + prog + ".ini";
    }
    // The global pointer is cleared before the assignment destroys a former TIniFile, so it never
    // points to a freed object, not even if the constructor of the new one throws.
    GSettingsIni = nullptr;
    FSettingsIni = std::make_unique<TIniFile>(file);
    GSettingsIni = FSettingsIni.get();
}

void TORVASimManager::_LoadLangFile()
{
    std::string name = Cmd().GetOptionValue("lang");
    if (name.empty() && FSettingsIni) name = FSettingsIni->ReadString("App", "Lang", "");
    TOUArrayOfString lines;
    std::string langName;
    // A language asked for by name must exist, or the start fails. The default "def.lang" is
    // optional: it is taken from the configuration archive, then from the application's
    // configuration folder, and if neither has it GLangName stays empty and the registered texts
    // remain in use.
    if (!name.empty()) {
        std::string f = name;
        std::string m;
        if (!_FindFile(f, m, GFolderLang, "lang") || !ReadPlainFile(f, lines))
            Raise("TORVASimManager._LoadLangFile: ", "App.FileNotFound", {"file", name});
        LoadTextTemplates(lines, true);
        langName = name;
    } else if (EndsWith(FAppCfgFileName, ".ors") && OUORSHasFileFrom(FAppCfgFileName, "def.lang", false) &&
               ReadArchiveMember(FAppCfgFileName, "def.lang", lines)) {
        LoadTextTemplates(lines, true);
        langName = "def";
    } else if (ReadPlainFile(GAppCfgDir + "def.lang", lines)) {
        LoadTextTemplates(lines, true);
        langName = "def";
    }
    // GLangName is the bare name, whatever form the user gave: the language folder with either
    // separator, and then the ".lang" ending, are taken off, so the file "en.lang" in that folder
    // gives "en".
    for (const char* prefix : {"/", "\\"}) {
        const std::string p = GFolderLang + prefix;
        if (StartsWith(langName, p)) {
            langName.erase(0, p.size());
            break;
        }
    }
    if (EndsWith(langName, ".lang")) langName.resize(langName.size() - 5);
    GLangName = langName;
}

void TORVASimManager::_ReadIPPort()
{
    const std::string ip = Cmd().GetOptionValue("ip");
    // The presence of the option decides, not its value, so an empty "-ip" overrides the address
    // from the settings. A port that is no number keeps the value GServerPort already has.
    if (Cmd().HasOption("ip"))
        GServerIP = ip;
    else
        GServerIP = FSettingsIni ? FSettingsIni->ReadString("App", "IP", "") : std::string();
    if (Cmd().HasOption("port"))
        GServerPort = StrToIntDef(Cmd().GetOptionValue("port"), GServerPort);
    else if (FSettingsIni)
        GServerPort = FSettingsIni->ReadInteger("App", "Port", GServerPort);
}

void TORVASimManager::_ReadCmdLineFiles()
{
    // Timetable and scenario belong to a post, so without "-post" their options are not even
    // looked at. The post is selected first, and the tempo is set to 1 only after every given file
    // has loaded.
    if (!Cmd().HasOption("post")) return;
    std::string f;
    std::string m;
    _OptionFile("post", GFolderPost, "ors", f, m);
    // Archive and member are joined into one name because SelectPost takes a single argument;
    // _SplitPostPath takes them apart again.
    SelectPost(m.empty() ? f : f + "/" + m);
    if (Cmd().HasOption("timetable")) {
        _OptionFile("timetable", GFolderTimetable, "srj", f, m);
        SelectTimetable(f);
    }
    if (Cmd().HasOption("scenario")) {
        _OptionFile("scenario", GFolderTimetable, "scn", f, m);
        SelectScenario(f);
    }
    GSimTempo = 1.0f;
}

// ---- Post, timetable, scenario ----

void TORVASimManager::SelectPost(const std::string& FileName)
{
    const std::string prefix = "TORVASimManager.SelectPost: ";
    std::string f = FileName;
    std::string m;
    _SplitPostPath(f, m);
    const std::string found = ExistingFile(f);
    if (found.empty()) Raise(prefix, "App.FileNotFound", {"file", f});
    f = found;
    GPostFile = f;
    if (OUORSKeepLast && !OUORSIsKept()) OUORSKeepOpen(f);

    const std::string fileText = m.empty() ? f : f + " / " + m;
    TOUArrayOfString lines;
    // ArchiveOnly is true here: a post is read only as a member of an ".ors" archive, and a plain
    // file or an archive without a member name ends in "App.PostLoadErr".
    if (!_LoadTextFile(f, m, lines, true, true)) Raise(prefix, "App.PostLoadErr", {"file", fileText});
    GPostLines = std::move(lines);
    GPostInfo = _ParseInfoLine(GPostLines);
    GPostVer = AttrGetStr(GPostInfo, "ver", "", true);
    GPostID = AttrGetStr(GPostInfo, "postID", "", true);
    // The postID is required because later steps use it as the sign that a post is loaded:
    // _CreateSimModules and InitSimulation refuse to run without it, and the view file and log
    // names below are built from it.
    if (GPostID.empty()) Raise(prefix, "App.Dbg.PostIDUndefined", {"file", fileText});
    if (EndsWith(f, ".ors")) GPostWorkVersion = EndsWith(OUORSReadSigFrom(f), "_rob");
    LogApp("TORVASimManager.SelectPost " + WithoutAppDir(f) + ", postID " + GPostID + ", ver " + GPostVer +
           (GPostWorkVersion ? " rob" : ""));

    _SetSimClockText(AttrGetStr(GPostInfo, "defTime", "", true), AttrGetStr(GPostInfo, "defDate", "", true),
                     ClockPrioPost);

    // The user's view file: the post's own when there is one, else the
    // common one; it lives in the config folder of the data root.
    const std::string folder = GDataDir + GFolderConfig + "/";
    const std::string own = "view_" + GPostID + ".cfg";
    TOUArrayOfString view;
    // A postID that cannot be part of a plain file name goes straight to the common view. If
    // neither file can be read, GViewLines keeps its former content.
    if ((OUIsPlainName(own) && ReadPlainFile(folder + own, view)) || ReadPlainFile(folder + "view.cfg", view)) {
        StripUTF8BOMLines(view);
        GViewLines = std::move(view);
    }

    std::string log = "log/log";
    // Both identifiers are passed through NamePart, so a separator in them cannot lead to another
    // folder. Client "7" and post "Ab" give "log/log_7_Ab_" followed by the date and ".txt".
    if (!GClientID.empty()) log += "_" + NamePart(GClientID);
    if (!GPostID.empty()) log += "_" + NamePart(GPostID);
    GLogFileName = log + "_" + FormatDatePL("yyyy-mm-dd", Now()) + ".txt";
}

void TORVASimManager::SelectTimetable(const std::string& FileName)
{
    const std::string found = ExistingFile(FileName);
    if (found.empty()) Raise("TORVASimManager.SelectTimetable: ", "App.FileNotFound", {"file", FileName});
    TOUArrayOfString lines;
    // "include" lines are not expanded in a timetable, while SelectScenario does expand them.
    // LoadState makes the same distinction when it reads these files again, so the two places must
    // agree.
    _LoadTextFile(found, "", lines, false, false);
    GTimetableFile = found;
    GTimetableLines = std::move(lines);
    GTimetableInfo = _ParseInfoLine(GTimetableLines);
    LogApp("TORVASimManager.SelectTimetable " + WithoutAppDir(found));
    const std::string t = AttrGetStr(GTimetableInfo, "dczasp", "", true);
    const std::string d = AttrGetStr(GTimetableInfo, "ddatap", "", true);
    // The two pairs of attributes are not mixed: as soon as one of the first pair is set, defTime
    // and defDate are ignored, and a value absent from the first pair keeps the current clock
    // value.
    if (!t.empty() || !d.empty())
        _SetSimClockText(t, d, ClockPrioTimetable);
    else
        _SetSimClockText(AttrGetStr(GTimetableInfo, "defTime", "", true),
                         AttrGetStr(GTimetableInfo, "defDate", "", true), ClockPrioTimetable);
}

void TORVASimManager::SelectScenario(const std::string& FileName)
{
    const std::string found = ExistingFile(FileName);
    if (found.empty()) Raise("TORVASimManager.SelectScenario: ", "App.FileNotFound", {"file", FileName});
    TOUArrayOfString lines;
    _LoadTextFile(found, "", lines, true, false);
    GScenarioFile = found;
    GScenarioLines = std::move(lines);
    GScenarioInfo = _ParseInfoLine(GScenarioLines);
    LogApp("TORVASimManager.SelectScenario " + WithoutAppDir(found));
    _SetSimClockText(AttrGetStr(GScenarioInfo, "time", "", true), AttrGetStr(GScenarioInfo, "date", "", true),
                     ClockPrioScenario);
}

// ---- Clock ----

void TORVASimManager::_SetSimClock(int32_t Day, int32_t Priority, double Time)
{
    // An equal priority passes, so a second file of the same kind can set the clock again, while a
    // source of lower rank cannot undo a higher one, in whatever order they are loaded.
    if (Priority < FSimClockPriority) return;
    FSimClockPriority = Priority;
    // GSimTime counts days from GSimDay, with the time of day as its fraction. GSimDay is moved
    // back to the Monday of the week and GSimTime grows by one for each day moved: day 4 at 06:00
    // starts as 0.25 and ends as day 2 with 2.25.
    GSimTime = Time - std::trunc(Time);
    GSimDay = Day;
    // Day 2 (1 January 1900) was a Monday.
    while (WeekDayIndex(GSimDay) != 2) {
        --GSimDay;
        GSimTime += 1.0;
    }
    GSimStartTime = GSimTime;
}

void TORVASimManager::_SetSimClockText(const std::string& TimeText, const std::string& DateText,
                                       int32_t Priority)
{
    if (TimeText.empty() && DateText.empty()) return;
    const double time = TimeText.empty() ? GSimTime : ParseDayTime(TimeText, -1);
    // The calendar day has to be put together again, since _SetSimClock keeps whole days in
    // GSimTime: day 2 with time 2.25 is day 4. Passing GSimDay alone would throw a clock that is
    // set by time only back to Monday.
    const int32_t current = GSimDay + static_cast<int32_t>(std::trunc(GSimTime));
    int32_t day = current;
    if (!DateText.empty()) {
        // A date that is no calendar date keeps the current one.
        try {
            day = ParseDate(DateText, current, false);
        } catch (const EConvertError&) {
            day = current;
        }
    }
    _SetSimClock(day, Priority, time);
}

// ---- Texts ----

void TORVASimManager::_RegisterTexts()
{
    // The keys must match those passed to Raise, RaiseText and GetText in both parts of the
    // manager, and the names in angle brackets must match the parameter names given there, such as
    // "file" or "option".
    static const char* const kTexts[][2] = {
        {"App.FileNotFound", "Nie znaleziono pliku{ (-<option>)}: <file>."},
        {"App.AppCfgNotFound", "Nie znaleziono pliku konfiguracji aplikacji."},
        {"App.IncNotFound", "Nie znaleziono pliku include <include> dla <file>."},
        {"App.PostLoadErr", "Nie można otworzyć pliku konfiguracji posterunku <file>."},
        {"App.AppVerIncompatible", "Niezgodna wersja aplikacji."},
        {"App.AppCfgIncompatible", "Niezgodna konfiguracja aplikacji."},
        {"App.PostMismatch", "Niezgodny posterunek."},
        {"App.PostVerIncompatible", "Niezgodna wersja posterunku."},
        {"App.PostCfgIncompatible", "Niezgodne dane posterunku."},
        {"App.TimetableMissing", "Brakuje pliku rozkładu jazdy: <file>."},
        {"App.ScenarioMissing", "Brakuje pliku scenariusza: <file>."},
        {"App.SavFileIncompatible", "Niezgodny format pliku."},
        {"App.Dbg.AlreadyCreated", "Obiekt został już utworzony."},
        {"App.Dbg.PostIDUndefined", "Brak definicji postID w pliku konfiguracji posterunku <file>."},
        {"App.Dbg.MdKindAllNotAllowed", "Użycie simMdKind = smk_All niedozwolone."},
        {"App.Dbg.PostNotLoaded", "Konfiguracja posterunku nie została wczytana."},
        {"App.Dbg.IncompleteCfgLine", "Niekompletny wiersz pliku konfiguracji \"<line>\"."},
        {"App.Dbg.ModuleNameExists", "Moduł o nazwie <name> już istnieje."},
        {"App.Dbg.ModuleTypeExists", "Moduł typu <type> już istnieje."},
        {"App.Dbg.IllegalPostModule",
         "Nie można utworzyć modułu ogólnego dla aplikacji <name> z pliku konfiguracji posterunku."},
        {"App.Dbg.IllegalAppModule",
         "Nie można utworzyć modułu specyficznego dla posterunku <name> z pliku konfiguracji aplikacji."},
        {"App.Dbg.IllegalModuleName", "Niedozwolona nazwa modułu <name>."},
        {"App.Dbg.IncompleteAttr", "Niekompletny atrybut <attr> w pliku konfiguracji w wierszu \"<line>\"."},
        {"App.Dbg.MdKindPostNotAllowed", "Użycie simMdKind = smk_PostSpecificModules niedozwolone."},
        {"App.Dbg.AlreadyInitialized", "Symulacja już została zainicjalizowana."},
        {"App.Dbg.NotInitialized", "Symulacja nie została zainicjalizowana."},
        {"App.Dbg.ModuleNotFound", "Nie znaleziono modułu{ <name>}{ typu <type>}{ z interfejsem <intf>}."},
        {"App.Dbg.NoValidModuleState", "Brak prawidłowego stanu modułu <name> w spodziewanym miejscu pliku."},
        {"App.Dbg.ModuleException", "Moduł <name> wywołał wyjątek:&br;&br;<message>"},
        {"App.Dbg.LongExecTime", "Długi czas wykonania <operation> (<time> ms){ modułu <name>}."},
        {"App.Dbg.MultipleLongExecTime",
         "Wielokrotnie (<count>) długi czas wykonania <operation> (max <time> ms){ modułu <name>}."},
    };
    for (const auto& t : kTexts) RegisterText(t[0], t[1]);
    // "App.Dbg.ModuleTypeUnknown" and the factory's own text.
    TORVASimModuleFactory::_RegisterTexts();
}
