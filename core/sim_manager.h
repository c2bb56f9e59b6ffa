#pragma once
// The module manager: reads the application configuration, the settings
// file, the language file, the command line and the post, timetable and
// scenario files (sim_manager_files.cpp), and creates, orders, drives and
// supervises the configurable simulation modules (sim_manager_life.cpp).
//
// One manager exists per process; the main window creates it after the form
// manager and frees it at the end. Every failure raises EORVAError whose
// message is "TORVASimManager.<operation>: " followed by a registered text.
//
// File names use "/" (a "\" in a name counts as "/"). Names that come from
// files or the command line stay inside the folders they are looked up in:
// absolute names and ".." are refused. The files the program writes or the
// user keeps (the settings file and the view files of folder "config") are
// looked up under the data root GDataDir, the others under GAppDir.
//
// Used from the user-interface thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/attributes.h"
#include "core/base_obj.h"
#include "core/sim_module.h"
#include "core/stream.h"
#include "core/types.h"

class TIniFile;
class TOUCanvas;
class TOUDebugConsole;

// Kinds of modules the manager acts on.
enum TSimMdKind : uint8_t { smk_AppModules = 0, smk_PostSpecificModules = 1, smk_All = 2 };

// The three activities that have a module order.
enum TSimMdActivity : uint8_t { sma_Init = 0, sma_Update = 1, sma_State = 2 };

// Long-update statistics of one module (index NrID) or of the whole pass
// (the last record).
struct TORVAExecStat {
    int32_t Count = 0;       // overruns since the last report
    int32_t MaxTime = 0;     // longest overrun since the last report, ms
    int64_t NextReport = 0;  // tick count before which no report is written
};

// What the manager asks of the form manager. The form manager (a window
// class of its own library) implements it and registers itself in
// GFormManagerIntf for its lifetime.
class IORVAFormManagerIntf {
public:
    // Re-reads all view lines and applies them.
    virtual void ReloadView() = 0;
    // Drops the references to module windows that are about to be freed.
    virtual void ClearFormRefs() = 0;

protected:
    ~IORVAFormManagerIntf() = default;
};

// The form manager's interface; nullptr while there is none (the manager
// then skips the view calls).
extern IORVAFormManagerIntf* GFormManagerIntf;

class TORVASimManager;
// The process's manager, published at the end of its creation; nullptr
// before and after.
extern TORVASimManager* GSimManager;

class TORVASimManager : public TORVABaseObj {
public:
    // Clock priorities of the sources that set the simulated clock.
    static constexpr int32_t ClockPrioToday = 0;
    static constexpr int32_t ClockPrioPost = 1;
    static constexpr int32_t ClockPrioTimetable = 2;
    static constexpr int32_t ClockPrioScenario = 3;
    static constexpr int32_t ClockPrioCmdLine = 4;

    // Reads the files (application configuration, settings, language,
    // server address, command-line post, timetable and scenario), sets the
    // clock, creates and starts the application modules, publishes the
    // manager in GSimManager and then either starts the simulation (a post
    // came from the command line) or reloads the view. A failure undoes
    // what was built and passes the exception on.
    TORVASimManager();
    // The steps of _Destroy.
    ~TORVASimManager() override;

    std::string ClassName() const override { return "TORVASimManager"; }

    // ---- Files and configuration (sim_manager_files.cpp) ----

    // The file named by the command-line option, searched by _FindFile;
    // raises "TORVASimManager.Create: " + "App.FileNotFound" when missing.
    void _OptionFile(const std::string& Option, const std::string& Folder, const std::string& Ext,
                     std::string& FileName, std::string& MemberName);
    void _LoadAppConfig();
    void _LoadSettingsIni();
    void _LoadLangFile();
    void _ReadIPPort();
    void _ReadCmdLineFiles();
    // Searches FileName under GAppDir and the working folder (see the
    // candidates in the code); true when found, FileName then being the path
    // found and MemberName the archive member (empty for a plain file).
    static bool _FindFile(std::string& FileName, std::string& MemberName, const std::string& Folder,
                          const std::string& Ext);
    // Reads member MemberName of archive FileName (".ors") or the plain file
    // into Lines; false when not read. With ExpandIncludes the "include "
    // lines are replaced by their files (no nesting); a missing one raises
    // "TORVASimManager._LoadTextFile: " + "App.IncNotFound".
    static bool _LoadTextFile(const std::string& FileName, const std::string& MemberName,
                              TOUArrayOfString& Lines, bool ExpandIncludes, bool ArchiveOnly);
    // The attributes of the first "info" line (or the post identity of a
    // first "post " / "nazwa " line).
    static TOUAttrArray _ParseInfoLine(const TOUArrayOfString& Lines);
    // "x.ors/m.cfg" -> FileName "x.ors", MemberName "m.cfg" (also ".kfp").
    static void _SplitPostPath(std::string& FileName, std::string& MemberName);
    void SelectPost(const std::string& FileName);
    void SelectTimetable(const std::string& FileName);
    void SelectScenario(const std::string& FileName);
    // Sets the clock unless Priority is below that of the last setting.
    void _SetSimClock(int32_t Day, int32_t Priority, double Time);
    void _SetSimClockText(const std::string& TimeText, const std::string& DateText, int32_t Priority);
    // Registers the manager's default message texts (both parts).
    static void _RegisterTexts();

    // The application configuration file as found (an archive path with its
    // member or a plain file).
    const std::string& AppCfgFileName() const { return FAppCfgFileName; }
    // The priority of the last clock setting.
    int32_t SimClockPriority() const { return FSimClockPriority; }

    // ---- Module life cycle (sim_manager_life.cpp) ----

    void _CreateSimModules(TSimMdKind Kind);
    void _FreeSimModules(TSimMdKind Kind);
    void _InitSimModules(TSimMdKind Kind);
    void _FinalizeSimModules(TSimMdKind Kind);
    void _LoadScenario();
    static bool _GetModuleLines(const TOUArrayOfString& Lines, const std::string& Name,
                                TOUArrayOfString& Dest);
    void _SortOrder(TSimMdActivity Activity);
    void _BuildOrders();
    void _CheckExecTime(const std::string& Operation, const std::string& ModuleName, int32_t Index);
    std::string _ConfigHash(bool AppModules);
    static int32_t _AppVersionNumber();

    void InitSimulation();
    void FinalizeSimulation();
    void Update(int32_t dt, int32_t dtr) override;
    void SaveState(TStream& Stream) override;
    void LoadState(TStream& Stream, int32_t Version) override;
    bool _CheckStateStr(TStream& Stream, const std::string& Expected, bool Tolerate);
    bool HasStateModules();
    void DrawModuleState(const std::string& Name, TOUCanvas& Bmp, int32_t cx, int32_t cy, bool imp);
    void SetDebugConsole(TOUDebugConsole* C);
    void _ListStateModules();

    // The steps of Destroy: ends a running simulation, finalizes and frees
    // the application modules, frees the module list and the settings file
    // and clears GSimManager when it names this manager. Run by the
    // destructor and by a constructor that fails.
    void _Destroy();

    // ---- Fields of the files and configuration ----
private:
    std::string FAppCfgFileName;
    int32_t FSimClockPriority = 0;
    std::unique_ptr<TIniFile> FSettingsIni;  // published in GSettingsIni

public:
    // ---- Fields of the module life cycle ----
    bool Destroying = false;
    // All modules; FreeObjects false (the manager frees them), AllowReuseNrID.
    std::unique_ptr<TORVAGenericListOfObj<TORVABaseSimModule>> Modules;
    TOUDebugConsole* Console = nullptr;
    int64_t OpStart = 0;
    int64_t PassStart = 0;
    std::vector<TORVAExecStat> ExecStats;
    TOUArrayOfInteger InitSeq;
    TOUArrayOfInteger UpdateSeq;
    TOUArrayOfInteger StateSeq;

    // life-cycle state (kept by the life-cycle code)

    // NrIDs of the modules whose Update raised: they are left out of the
    // update pass until the modules are rebuilt (created or freed), so a
    // broken module stops alone while the others go on.
    TOUArrayOfInteger FailedUpdates;
    // Makes the 100 x 100 bitmap on which _ListStateModules asks the modules
    // whether they draw a state view (the program sets it; the canvas needs
    // the drawing library). Empty: no module is listed.
    std::function<std::shared_ptr<TOUCanvas>(int32_t Width, int32_t Height)> NewStateBitmap;

private:
    // The manager installed its own state-view handler in Console.
    bool FDrawHandlerInstalled = false;

public:
};

// The interface IID of the first module (in list order) named Name (any
// module for an empty Name) that implements it; false without a manager or
// without such a module.
bool GetSimModuleIntfByName(const std::string& IID, const std::string& Name, void*& Intf);
bool GetSimModuleIntf(const std::string& IID, void*& Intf);

// The name with every occurrence of the application folder removed.
std::string WithoutAppDir(const std::string& f);

// The manager's 64-bit millisecond tick count (the platform's steady clock);
// tests install their own. An empty function restores the platform's.
using TORVATickSource = std::function<int64_t()>;
void SetSimManagerTickSource(TORVATickSource Source);
int64_t SimManagerTicks();
