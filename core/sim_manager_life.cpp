// The module manager's module life cycle: modules created by type name from
// the configuration lines, ordered, started and ended, stepped with timing
// supervision, saved and loaded with the manager's state record, looked up
// by interface, and freed.

#include <algorithm>
#include <chrono>
#include <exception>
#include <utility>

#include "core/console.h"
#include "core/globals.h"
#include "core/ini_file.h"
#include "core/log.h"
#include "core/md5.h"
#include "core/messages.h"
#include "core/sim_manager.h"
#include "core/state_stream.h"
#include "core/text_file.h"
#include "core/utils.h"
#include "core/watchdog.h"

namespace {

// Lines that close a module's block.
const char* const kBlockKeywords[] = {"simModule ", "simModuleState ", "formDef ", "formPos ", "formScales "};

// Limits in milliseconds for one module operation and for a whole update pass. _CheckExecTime
// reports only times above them, so exactly 40 or 60 is still accepted. The interval is the least
// time between two reports for the same update slot.
constexpr int32_t kModuleOpLimitMs = 40;
constexpr int32_t kPassLimitMs = 60;
constexpr int64_t kReportIntervalMs = 10000;

TORVATickSource& TickSource()
{
    // A static inside the function is created on first use, so a source can be set or read while
    // other static objects are still being constructed.
    static TORVATickSource source;
    return source;
}

int64_t SteadyTicks()
{
    // The steady clock is used because it does not jump when the system time is changed, which
    // would show up as false long or negative durations.
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

[[noreturn]] void RaiseText(const std::string& Prefix, const std::string& Key, const TOUArrayOfString& Params)
{
    throw EORVAError(Prefix + GetText(Key, Params, true));
}

// Prefix + "App.Dbg.ModuleException" for a module's failure.
std::string ModuleFailure(const std::string& Prefix, const std::string& Name, const std::string& Message)
{
    // An empty message would drop the text's template; a blank keeps it.
    return Prefix + GetText("App.Dbg.ModuleException", {"name", Name, "message", Message.empty() ? " " : Message},
                            true);
}

// Runs one module operation timed: OpStart, the call, then the time check; a
// failure is raised again as a module failure of the call site.
template <class F>
void RunModuleOp(TORVASimManager& M, const char* Label, const std::string& Prefix, const std::string& Name, F&& Op)
{
    // OpStart is a single field of the manager, so each operation has to set it right before its
    // call. When the operation fails, the time check is skipped and the failure is raised again
    // with the module's name; exceptions not derived from std::exception pass through unchanged.
    M.OpStart = SimManagerTicks();
    try {
        Op();
    } catch (const std::exception& e) {
        throw EORVAError(ModuleFailure(Prefix, Name, e.what()));
    }
    M._CheckExecTime(Label, Name, -1);
}

// A name read from a saved state that stays below the application folder:
// not absolute, no drive, no ".." part, no NUL.
bool StaysInside(const std::string& f)
{
    if (f.empty() || f.find('\0') != std::string::npos || f[0] == '/' || f[0] == '\\') return false;
    if (f.size() >= 2 && f[1] == ':') return false;
    // Each part between separators is checked, and only an exact ".." is refused: "a/../b" fails
    // and "a/..b" passes.
    size_t start = 0;
    while (start <= f.size()) {
        size_t end = f.find_first_of("/\\", start);
        if (end == std::string::npos) end = f.size();
        if (end - start == 2 && f.compare(start, 2, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

// The lines as one text, each followed by CR LF.
std::string JoinLines(const TOUArrayOfString& Lines)
{
    // The break after every line, the last included, lets SplitText restore empty lines at the
    // end. The lines "a" and "" become "a", CR LF, CR LF, and splitting that text gives the same
    // two lines back.
    std::string text;
    for (const std::string& l : Lines) text += l + "\r\n";
    return text;
}

// The lines of a text broken at CR LF, LF or CR; a final break starts no
// line.
TOUArrayOfString SplitText(const std::string& Text)
{
    TOUArrayOfString lines;
    size_t start = 0;
    while (start < Text.size()) {
        size_t end = Text.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(Text.substr(start));
            break;
        }
        lines.push_back(Text.substr(start, end - start));
        // CR LF is skipped as one break; counted singly, it would add an empty line after each
        // real one.
        start = end + ((Text[end] == '\r' && end + 1 < Text.size() && Text[end + 1] == '\n') ? 2 : 1);
    }
    return lines;
}

bool Contains(const TOUArrayOfInteger& Values, int32_t Value)
{
    return std::find(Values.begin(), Values.end(), Value) != Values.end();
}

// The modules of the list in list order.
std::vector<TORVABaseSimModule*> ModulesOf(const TORVAGenericListOfObj<TORVABaseSimModule>* List)
{
    // The result is a copy of the list's pointers, so callers such as _FreeSimModules may remove
    // modules from the list while they go through it. A null list gives an empty result, which
    // lets callers work before any module list exists.
    std::vector<TORVABaseSimModule*> result;
    if (List == nullptr) return result;
    for (TORVABaseObj* o : List->Items())
        if (auto* m = dynamic_cast<TORVABaseSimModule*>(o)) result.push_back(m);
    return result;
}

}  // namespace

// ---- Clock ----

void SetSimManagerTickSource(TORVATickSource Source) { TickSource() = std::move(Source); }

// A source set with SetSimManagerTickSource replaces the steady clock for all timing here, and
// setting an empty one brings the steady clock back. Values are milliseconds and only their
// differences matter.
int64_t SimManagerTicks() { return TickSource() ? TickSource()() : SteadyTicks(); }

// ---- Timing ----

void TORVASimManager::_CheckExecTime(const std::string& Operation, const std::string& ModuleName, int32_t Index)
{
    const int64_t now = SimManagerTicks();
    // An empty module name stands for the whole update pass, measured from PassStart; otherwise
    // the time runs from OpStart, which the caller must have set just before the operation.
    const bool wholePass = ModuleName.empty();
    const auto elapsed = static_cast<int32_t>(now - (wholePass ? PassStart : OpStart));
    if (elapsed <= (wholePass ? kPassLimitMs : kModuleOpLimitMs)) return;
    // The last slot of ExecStats is reserved for the pass, see _BuildOrders.
    if (wholePass) Index = static_cast<int32_t>(ExecStats.size()) - 1;

    // Operations other than updates, and calls without a valid slot, are logged each time they are
    // too slow. Updates repeat with every step, so theirs go through the counter below to keep the
    // log short.
    if (Operation != "Update" || Index < 0 || Index >= static_cast<int32_t>(ExecStats.size())) {
        LogApp("WRN! " + GetText("App.Dbg.LongExecTime",
                                 {"name", ModuleName, "operation", Operation, "time", std::to_string(elapsed)}, true));
        return;
    }
    TORVAExecStat& s = ExecStats[static_cast<size_t>(Index)];
    s.MaxTime = std::max(s.MaxTime, elapsed);
    ++s.Count;
    // Slow runs are collected until the interval is over. After a report at tick 50000, runs of 70
    // ms at 53000 and 90 ms at 58000 are only counted; a run of 55 ms at 60001 then logs a count
    // of 3 and a maximum of 90, and the slot starts again.
    if (s.NextReport >= now) return;
    if (s.Count <= 1) {
        LogApp("WRN! " + GetText("App.Dbg.LongExecTime",
                                 {"name", ModuleName, "operation", Operation, "time", std::to_string(s.MaxTime)}, true));
    } else {
        LogApp("WRN! " + GetText("App.Dbg.MultipleLongExecTime",
                                 {"name", ModuleName, "operation", Operation, "count", std::to_string(s.Count), "time",
                                  std::to_string(s.MaxTime)},
                                 true));
    }
    s.Count = 0;
    s.MaxTime = 0;
    s.NextReport = now + kReportIntervalMs;
}

// ---- Creating and ordering ----

bool TORVASimManager::_GetModuleLines(const TOUArrayOfString& Lines, const std::string& Name, TOUArrayOfString& Dest)
{
    Dest.clear();
    bool open = false;
    bool anyText = false;
    const std::string inner = " " + Name + " ";
    for (const std::string& line : Lines) {
        if (open) {
            bool closes = false;
            for (const char* k : kBlockKeywords) closes = closes || StartsWith(line, k);
            if (closes) {
                open = false;
            } else {
                Dest.push_back(line);
                anyText = anyText || !line.empty();
            }
            continue;
        }
        open = (StartsWith(line, "simModule ") && line.find(inner) != std::string::npos) ||
               line == "simModule " + Name || line == "simModuleState " + Name;
    }
    // Blank lines inside a block are kept, but a block with nothing else counts as none: Dest is
    // emptied and the result is false. _LoadScenario relies on this to call only modules that have
    // scenario lines.
    if (!anyText) Dest.clear();
    return anyText;
}

void TORVASimManager::_CreateSimModules(TSimMdKind Kind)
{
    const std::string prefix = "TORVASimManager._CreateSimModules: ";
    if (Kind == smk_All) RaiseText(prefix, "App.Dbg.MdKindAllNotAllowed", {});
    const bool app = Kind == smk_AppModules;
    // A postID is set by a successful SelectPost, so its absence means that there are no post
    // lines to create modules from.
    if (!app && GPostID.empty()) RaiseText(prefix, "App.Dbg.PostNotLoaded", {});
    if (!Modules) {
        Modules = std::make_unique<TORVAGenericListOfObj<TORVABaseSimModule>>();
        Modules->FreeObjects = false;
        Modules->AllowReuseNrID = true;
    }

    // A copy: the configuration may be replaced while modules load.
    const TOUArrayOfString lines = app ? GAppCfgLines : GPostLines;
    TORVATextFileLineReader reader;
    reader.RaiseOutOfRangeException = false;
    TORVASimModuleFactory factory;
    try {
        for (const std::string& line : lines) {
            if (!StartsWith(line, "simModule ")) continue;
            reader.SplitLine(line);
            if (reader.Count() < 2) RaiseText(prefix, "App.Dbg.IncompleteCfgLine", {"line", line});
            const std::string type = reader.Str(1);
            // The name is optional. In "simModule TClock" and "simModule TClock x=1" the type also
            // serves as the name, and a third field with "=" is already an attribute; in
            // "simModule TClock Main x=1" the name is "Main" and the attributes start one field
            // later.
            const bool nameless = reader.Count() < 3 || reader._Read(2).find('=') != std::string::npos;
            const std::string name = nameless ? type : reader.Str(2);

            // A repeated name, or a second module of a single-instance type, is refused before the
            // factory is called, so no object is constructed for it.
            if (Modules->ObjByName(name) != nullptr) RaiseText(prefix, "App.Dbg.ModuleNameExists", {"name", name});
            for (const TORVABaseSimModule* m : ModulesOf(Modules.get()))
                if (m->TypeName == type && m->SingleInstance) RaiseText(prefix, "App.Dbg.ModuleTypeExists", {"type", type});

            // The unique_ptr owns the module until the list has accepted it, so each refusal
            // raised in between also destroys the new object.
            std::unique_ptr<TORVABaseSimModule> created;
            OpStart = SimManagerTicks();
            try {
                created = factory.CreateSimModule(type);
            } catch (const std::exception& e) {
                // The factory's own refusals pass on unchanged.
                if (StartsWith(e.what(), "TORVASimModuleFactory")) throw;
                throw EORVAError(ModuleFailure("TORVASimManager._CreateSimModules / Create: ", name, e.what()));
            }
            _CheckExecTime("Create", name, -1);
            created->UName = name;

            // Whether a module is application-wide is known only from the created object, so this
            // test cannot come before the factory call.
            if (created->IsAppModule && !app) RaiseText(prefix, "App.Dbg.IllegalPostModule", {"name", name});
            if (!created->IsAppModule && app) RaiseText(prefix, "App.Dbg.IllegalAppModule", {"name", name});
            // Names and types of different modules may not meet.
            for (const TORVABaseSimModule* m : ModulesOf(Modules.get())) {
                // The new module is not in the list yet, so its own name may equal its type.
                // Another module's may not: after a nameless "simModule TClock", a line "simModule
                // TClock Main" is refused, because its type is the name of the first.
                if (m->TypeName == name) RaiseText(prefix, "App.Dbg.IllegalModuleName", {"name", name});
                if (type == m->UName) RaiseText(prefix, "App.Dbg.IllegalModuleName", {"name", m->UName});
            }

            const int32_t id = Modules->Add(created.get());
            if (id < 0) RaiseText(prefix, "App.Dbg.ModuleNameExists", {"name", name});
            TORVABaseSimModule* module = created.release();  // the manager frees it
            LogApp("TORVASimManager: Created SimModule type=" + type + " name=" + name + " ID=" + std::to_string(id));

            // Attributes and configuration lines are filled in before LoadData runs, so a module
            // finds both there. The module is already in the list at this point, and if one of
            // these steps fails it stays there until it is freed with the others.
            for (int32_t i = nameless ? 2 : 3; i < reader.Count(); ++i) {
                if (reader._Read(i).find('=') == std::string::npos)
                    RaiseText(prefix, "App.Dbg.IncompleteAttr", {"attr", reader.Str(i), "line", line});
                module->SetAttrItem(reader.NameValue(i), true);
            }
            _GetModuleLines(lines, name, module->CfgLines);
            RunModuleOp(*this, "LoadData", "TORVASimManager._CreateSimModules / LoadData: ", name,
                        [module] { module->LoadData(); });
        }
    } catch (...) {
        // The modules created so far stay; their orders must name them.
        _BuildOrders();
        throw;
    }
    // The orders have to be rebuilt before _InitSimModules is called, since that goes by InitSeq
    // and would pass over the new modules.
    _BuildOrders();
    _ListStateModules();
}

void TORVASimManager::_SortOrder(TSimMdActivity Activity)
{
    struct TEntry {
        int32_t Key;
        int32_t ID;
    };
    // The sequences hold IDs, not pointers. Their users look each ID up again and skip one that is
    // gone, so a module freed in the meantime does no harm. With the keys 5, 1, 5 for the IDs 0,
    // 1, 2 the sequence is 1, 0, 2.
    std::vector<TEntry> entries;
    for (const TORVABaseSimModule* m : ModulesOf(Modules.get())) {
        switch (Activity) {
        case sma_Init:
            if (m->InInit) entries.push_back({m->InitOrder, m->NrID});
            break;
        case sma_Update:
            if (m->InUpdate) entries.push_back({m->UpdateOrder, m->NrID});
            break;
        case sma_State:
            if (m->InState) entries.push_back({m->StateOrder, m->NrID});
            break;
        }
    }
    // Lower keys first; equal keys keep list order.
    std::stable_sort(entries.begin(), entries.end(), [](const TEntry& a, const TEntry& b) { return a.Key < b.Key; });
    TOUArrayOfInteger& seq = Activity == sma_Init ? InitSeq : (Activity == sma_Update ? UpdateSeq : StateSeq);
    seq.clear();
    for (const TEntry& e : entries) seq.push_back(e.ID);
}

void TORVASimManager::_BuildOrders()
{
    _SortOrder(sma_Init);
    _SortOrder(sma_Update);
    _SortOrder(sma_State);
    int32_t highest = -1;
    for (const TORVABaseSimModule* m : ModulesOf(Modules.get()))
        if (m->InUpdate) highest = std::max(highest, m->NrID);
    // ExecStats is indexed by module ID, with one more slot at the end for the whole pass. With a
    // highest updating ID of 4 there are 6 entries, 0 to 4 for modules and 5 for the pass; without
    // updating modules the single entry belongs to the pass.
    ExecStats.assign(static_cast<size_t>(highest) + 2, TORVAExecStat{});
    // A rebuild is also what gives a module that failed in Update another chance.
    FailedUpdates.clear();
}

// ---- Starting, ending, freeing ----

void TORVASimManager::_InitSimModules(TSimMdKind Kind)
{
    // Post modules cannot be initialised on their own: smk_AppModules calls InitApp on the
    // application modules, while smk_All calls InitSim on both groups, so application modules go
    // through both calls.
    if (Kind == smk_PostSpecificModules)
        RaiseText("TORVASimManager._InitSimModules: ", "App.Dbg.MdKindPostNotAllowed", {});
    if (!Modules) return;
    const bool app = Kind == smk_AppModules;
    // The loop works on a copy, so a rebuild of InitSeq during a module's call cannot disturb it.
    // The first failure ends the loop and the modules after it are not initialised.
    const TOUArrayOfInteger seq = InitSeq;
    for (const int32_t id : seq) {
        TORVABaseSimModule* m = Modules->ObjByID(id);
        if (m == nullptr || (app && !m->IsAppModule)) continue;
        if (app)
            RunModuleOp(*this, "InitApp", "TORVASimManager._InitSimModules / App: ", m->UName, [m] { m->InitApp(); });
        else
            RunModuleOp(*this, "InitSim", "TORVASimManager._InitSimModules / Sim: ", m->UName, [m] { m->InitSim(); });
    }
}

void TORVASimManager::_FinalizeSimModules(TSimMdKind Kind)
{
    if (!Modules) return;
    if (Kind == smk_PostSpecificModules)
        RaiseText("TORVASimManager._FinalizeSimModules: ", "App.Dbg.MdKindPostNotAllowed", {});
    const bool app = Kind == smk_AppModules;
    // Modules are finalised in the same order in which they were initialised, not in reverse. Only
    // those with InInit take part, as on the way in.
    const TOUArrayOfInteger seq = InitSeq;
    for (const int32_t id : seq) {
        TORVABaseSimModule* m = Modules->ObjByID(id);
        if (m == nullptr || (app && !m->IsAppModule)) continue;
        if (app)
            RunModuleOp(*this, "FinalizeApp", "TORVASimManager._FinalizeSimModules / App: ", m->UName,
                        [m] { m->FinalizeApp(); });
        else
            RunModuleOp(*this, "FinalizeSim", "TORVASimManager._FinalizeSimModules / Sim: ", m->UName,
                        [m] { m->FinalizeSim(); });
    }
}

namespace {

// Takes the module out of the list and frees it, timed as "Free".
void FreeModule(TORVASimManager& M, TORVABaseSimModule* Module)
{
    // The name is copied because it is still needed for the log and the time check after the
    // module is gone. Leaving the list comes before the delete, so a lookup made by the destructor
    // no longer finds the dying module.
    const std::string name = Module->UName;
    M.Modules->RemoveByID(Module->NrID);
    LogApp("TORVASimManager: Freeing SimModule " + name);
    M.OpStart = SimManagerTicks();
    delete Module;
    M._CheckExecTime("Free", name, -1);
}

}  // namespace

void TORVASimManager::_FreeSimModules(TSimMdKind Kind)
{
    if (!Modules) return;
    if (Kind == smk_All) RaiseText("TORVASimManager._FreeSimModules: ", "App.Dbg.MdKindAllNotAllowed", {});
    // The form manager drops its references to forms before any module is deleted, so that it does
    // not hold on to what goes away with the modules.
    if (GFormManagerIntf != nullptr) GFormManagerIntf->ClearFormRefs();
    const bool app = Kind == smk_AppModules;
    for (TORVABaseSimModule* m : ModulesOf(Modules.get()))
        if (m->IsAppModule == app) FreeModule(*this, m);
    // Without this the sequences would keep the IDs of freed modules, which a module created later
    // could be given.
    _BuildOrders();
}

void TORVASimManager::_LoadScenario()
{
    if (GScenarioFile.empty()) return;
    // ScnLines is refilled for every module, also with nothing, so no lines of an earlier scenario
    // remain. Modules are called in list order, not in InitSeq order.
    for (TORVABaseSimModule* m : ModulesOf(Modules.get())) {
        _GetModuleLines(GScenarioLines, m->UName, m->ScnLines);
        if (!m->ScnLines.empty())
            RunModuleOp(*this, "LoadScenario", "TORVASimManager._LoadScenario: ", m->UName, [m] { m->LoadScenario(); });
    }
}

void TORVASimManager::InitSimulation()
{
    const std::string prefix = "TORVASimManager.InitSimulation: ";
    if (GSimInitialised) RaiseText(prefix, "App.Dbg.AlreadyInitialized", {});
    if (GPostID.empty()) RaiseText(prefix, "App.Dbg.PostNotLoaded", {});
    LogApp("TORVASimManager.InitSimulation");
    // Post modules must exist before InitSim runs, as it goes to application modules too and these
    // may look for them. The scenario follows once all are initialised. The flag is set last, so a
    // failure on the way leaves the simulation marked as not started.
    _CreateSimModules(smk_PostSpecificModules);
    _InitSimModules(smk_All);
    _LoadScenario();
    GSimInitialised = true;
    if (GFormManagerIntf != nullptr) GFormManagerIntf->ReloadView();
}

void TORVASimManager::FinalizeSimulation()
{
    if (!GSimInitialised) RaiseText("TORVASimManager.FinalizeSimulation: ", "App.Dbg.NotInitialized", {});
    LogApp("TORVASimManager.FinalizeSimulation");
    // All modules are finalised while all of them still exist; only then are the post modules
    // freed. Application modules stay for the next simulation. If a module fails here, the flag
    // stays set.
    _FinalizeSimModules(smk_All);
    _FreeSimModules(smk_PostSpecificModules);
    GSimInitialised = false;
    GSimTempo = 0.0F;
    // While the manager is being destroyed the view is not rebuilt, since the modules it would
    // show are about to go.
    if (!Destroying && GFormManagerIntf != nullptr) GFormManagerIntf->ReloadView();
}

// ---- The step ----

void TORVASimManager::Update(int32_t dt, int32_t dtr)
{
    if (GUpdateHalted) return;
    if (!GSimInitialised) {
        // The error is raised once. The flag makes all later steps return at the top, so a timer
        // that keeps calling does not repeat the same message.
        GUpdateHalted = true;
        RaiseText("TORVASimManager.Update: ", "App.Dbg.NotInitialized", {});
    }
    PassStart = SimManagerTicks();
    if (Modules) {
        // By index: the order arrays change only when modules are created or
        // freed, which no update does.
        for (size_t i = 0; i < UpdateSeq.size(); ++i) {
            const int32_t id = UpdateSeq[i];
            // The IDs of failed modules remain in UpdateSeq and are skipped here, which avoids
            // changing the sequence in the middle of the loop.
            if (Contains(FailedUpdates, id)) continue;
            TORVABaseSimModule* m = Modules->ObjByID(id);
            if (m == nullptr) continue;
            // These two globals name the module being updated for as long as its call lasts. They
            // are set back to -1 on the normal path and on the failure path, so a delay elsewhere
            // is not put down to this module.
            WDSimMdID = id;
            WDExecAddr = -1;
            OpStart = SimManagerTicks();
            try {
                m->Update(dt, dtr);
            } catch (const std::exception& e) {
                // The failing module is left out of the updates until the
                // modules are rebuilt; the others and the later passes go on.
                WDSimMdID = -1;
                WDExecAddr = -1;
                FailedUpdates.push_back(id);
                LogApp("ERR! " + ModuleFailure("TORVASimManager.Update: ", m->UName, e.what()));
                continue;
            }
            WDSimMdID = -1;
            WDExecAddr = -1;
            _CheckExecTime("Update", m->UName, id);
        }
    }
    // The empty name selects the pass timing, so many modules that each stay below 40 ms can still
    // be reported when together they take more than 60.
    _CheckExecTime("Update", "", -1);
}

// ---- Saved states ----

std::string TORVASimManager::_ConfigHash(bool AppModules)
{
    // The text is built in list order from type and name, such as "TA,a,TB,b,", so a state fits
    // only a configuration with the same state modules in the same order. Modules without a state
    // do not count and may change freely.
    std::string text;
    for (const TORVABaseSimModule* m : ModulesOf(Modules.get()))
        if (m->InState && m->IsAppModule == AppModules) text += m->TypeName + "," + m->UName + ",";
    return MD5Hex(text);
}

int32_t TORVASimManager::_AppVersionNumber()
{
    // Only the leading digits and dots are used as a date, so a suffix such as the "b" in "2.1b"
    // is cut off before parsing. A text that is no date gives 0.
    std::string date;
    for (const char c : GAppVersion) {
        if ((c < '0' || c > '9') && c != '.') break;
        date += c;
    }
    try {
        return ParseDate(date, 0, false);
    } catch (const EConvertError&) {
        return 0;
    }
}

bool TORVASimManager::HasStateModules()
{
    for (const TORVABaseSimModule* m : ModulesOf(Modules.get()))
        if (m->InState) return true;
    return false;
}

void TORVASimManager::SaveState(TStream& Stream)
{
    const std::string prefix = "TORVASimManager.SaveState: ";
    if (!GSimInitialised) RaiseText(prefix, "App.Dbg.NotInitialized", {});
    LogApp("TORVASimManager.SaveState");
    // LoadState reads these fields in exactly this order, so a change here needs the same change
    // there. The first five strings are compared with the running session; the others are values
    // to restore.
    StreamWriteStr(Stream, GAppCfgVer);
    StreamWriteStr(Stream, _ConfigHash(true));
    StreamWriteStr(Stream, GPostID);
    StreamWriteStr(Stream, GPostVer);
    StreamWriteStr(Stream, _ConfigHash(false));
    StreamWriteInt(Stream, _AppVersionNumber());
    // Names are stored without the application folder, so a state can be loaded by a program in
    // another folder. The text is stored too, which lets LoadState work without the timetable and
    // scenario files.
    StreamWriteStr(Stream, WithoutAppDir(GTimetableFile));
    StreamWriteStr(Stream, WithoutAppDir(GScenarioFile));
    StreamWriteStr(Stream, JoinLines(GTimetableLines));
    StreamWriteStr(Stream, JoinLines(GScenarioLines));
    StreamWriteDouble(Stream, GSimTime);
    StreamWriteDouble(Stream, GSimStartTime);
    StreamWriteInt(Stream, GSimDay);
    StreamWriteSingle(Stream, GSimTempo);
    if (!Modules) return;
    const TOUArrayOfInteger seq = StateSeq;
    for (const int32_t id : seq) {
        TORVABaseSimModule* m = Modules->ObjByID(id);
        if (m == nullptr) continue;
        // The name in front of each module's data is a marker: LoadState checks it, and so notices
        // when the module before it has read too much or too little.
        StreamWriteStr(Stream, m->UName);
        RunModuleOp(*this, "SaveState", prefix, m->UName, [m, &Stream] { m->SaveState(Stream); });
    }
}

bool TORVASimManager::_CheckStateStr(TStream& Stream, const std::string& Expected, bool Tolerate)
{
    try {
        return StreamCheckStr(Stream, Expected);
    } catch (const EReadError&) {
        // With Tolerate a stream that ends early counts as a mismatch, so the caller can report
        // its own text, such as the name of the module whose state was expected. Otherwise it is
        // reported as an incompatible file.
        if (Tolerate) return false;
        RaiseText("TORVASimManager._CheckStateStr: ", "App.SavFileIncompatible", {});
    }
}

namespace {

// The timetable or the scenario as a saved state gives it.
struct TSavedFile {
    std::string Name;  // relative to the application folder; empty: none
    std::string Text;  // the lines, each followed by CR LF
    std::string File;
    TOUArrayOfString Lines;
    TOUAttrArray Info;
};

// Resolves the file of a saved state: its stored text, else the file itself
// (which must exist and stay below the application folder).
void ResolveSavedFile(TSavedFile& F, bool ExpandIncludes, const char* MissingKey)
{
    // Without a name all fields stay empty, and LoadState then clears the timetable or scenario of
    // the running session.
    if (F.Name.empty()) return;
    F.File = GAppDir + F.Name;
    // Stored text goes before the file, so a session comes back with the lines it was saved with
    // even if the file has since changed. SplitText undoes the JoinLines of SaveState.
    if (!F.Text.empty()) {
        F.Lines = SplitText(F.Text);
    } else if (!StaysInside(F.Name) ||
               !TORVASimManager::_LoadTextFile(F.File, "", F.Lines, ExpandIncludes, false)) {
        RaiseText("TORVASimManager.LoadState: ", MissingKey, {"file", F.Name});
    }
    F.Info = TORVASimManager::_ParseInfoLine(F.Lines);
}

}  // namespace

void TORVASimManager::LoadState(TStream& Stream, int32_t Version)
{
    const std::string prefix = "TORVASimManager.LoadState: ";
    if (!GSimInitialised) RaiseText(prefix, "App.Dbg.NotInitialized", {});
    LogApp("TORVASimManager.LoadState");

    // The order follows SaveState, and each value has its own message, so the user learns what
    // does not fit. The hashes are computed from the modules loaded now.
    const std::pair<std::string, const char*> header[] = {
        {GAppCfgVer, "App.AppVerIncompatible"},   {_ConfigHash(true), "App.AppCfgIncompatible"},
        {GPostID, "App.PostMismatch"},            {GPostVer, "App.PostVerIncompatible"},
        {_ConfigHash(false), "App.PostCfgIncompatible"}};
    for (const auto& [expected, key] : header)
        if (!_CheckStateStr(Stream, expected, false)) RaiseText(prefix, key, {});

    // The rest of the header is read and resolved before anything changes,
    // so a short or broken record leaves the session as it was.
    TSavedFile timetable;
    TSavedFile scenario;
    double time = 0.0;
    double startTime = 0.0;
    int32_t day = 0;
    float tempo = 0.0F;
    try {
        // The parameter's incoming value is not used: it is replaced by the version number that
        // SaveState wrote, and this is what each module's LoadState gets to tell the format of its
        // data.
        Version = StreamReadIntValue(Stream);
        StreamReadStrNew(Stream, timetable.Name);
        StreamReadStrNew(Stream, scenario.Name);
        StreamReadStrNew(Stream, timetable.Text);
        StreamReadStrNew(Stream, scenario.Text);
        StreamReadDouble(Stream, time);
        StreamReadDouble(Stream, startTime);
        StreamReadInt(Stream, day);
        StreamReadSingle(Stream, tempo);
    } catch (const EReadError&) {
        RaiseText(prefix, "App.SavFileIncompatible", {});
    }
    ResolveSavedFile(timetable, false, "App.TimetableMissing");
    ResolveSavedFile(scenario, true, "App.ScenarioMissing");

    // The comparison must come before the globals are overwritten. A changed name or changed lines
    // count as a change, and modules receive both results in InitAfterLoadState.
    const bool timetableChanged = WithoutAppDir(GTimetableFile) != timetable.Name ||
                                  JoinLines(GTimetableLines) != JoinLines(timetable.Lines);
    const bool scenarioChanged = WithoutAppDir(GScenarioFile) != scenario.Name ||
                                 JoinLines(GScenarioLines) != JoinLines(scenario.Lines);
    GTimetableFile = timetable.File;
    GTimetableLines = std::move(timetable.Lines);
    GTimetableInfo = std::move(timetable.Info);
    GScenarioFile = scenario.File;
    GScenarioLines = std::move(scenario.Lines);
    GScenarioInfo = std::move(scenario.Info);
    GSimTime = time;
    GSimStartTime = startTime;
    GSimDay = day;
    GSimTempo = tempo;

    if (!Modules) return;
    const TOUArrayOfInteger seq = StateSeq;
    // The states follow in StateSeq order, the order in which SaveState wrote them. The data has
    // no index, so each module must read exactly what it wrote.
    for (const int32_t id : seq) {
        TORVABaseSimModule* m = Modules->ObjByID(id);
        if (m == nullptr) continue;
        if (!_CheckStateStr(Stream, m->UName, true)) RaiseText(prefix, "App.Dbg.NoValidModuleState", {"name", m->UName});
        RunModuleOp(*this, "LoadState", prefix, m->UName, [m, &Stream, Version] { m->LoadState(Stream, Version); });
    }
    // A second loop is needed so that InitAfterLoadState runs only when all states are in place
    // and a module can rely on the others. It calls every module, also those without a saved
    // state, after renewing their scenario lines.
    for (TORVABaseSimModule* m : ModulesOf(Modules.get())) {
        _GetModuleLines(GScenarioLines, m->UName, m->ScnLines);
        RunModuleOp(*this, "InitAfterLoadState", "TORVASimManager.LoadState / InitAfterLoadState: ", m->UName,
                    [m, timetableChanged, scenarioChanged] { m->InitAfterLoadState(timetableChanged, scenarioChanged); });
    }
}

// ---- State views of the debug console ----

void TORVASimManager::DrawModuleState(const std::string& Name, TOUCanvas& Bmp, int32_t cx, int32_t cy, bool imp)
{
    if (!Modules) return;
    if (TORVABaseSimModule* m = Modules->ObjByName(Name)) m->DrawState(Bmp, cx, cy, imp);
}

void TORVASimManager::SetDebugConsole(TOUDebugConsole* C)
{
    if (C == Console) return;
    // The handler given to the former console would call a manager that no
    // longer drives it.
    if (Console != nullptr && FDrawHandlerInstalled) Console->OnDebugViewDrawRequest = nullptr;
    FDrawHandlerInstalled = false;
    Console = C;
    if (C != nullptr && !C->OnDebugViewDrawRequest) {
        // The handler captures this manager, so it must not outlive it; _Destroy takes it back for
        // that reason.
        C->OnDebugViewDrawRequest = [this](TOUDebugConsole* /*Sender*/, const std::string& moduleName, TOUCanvas& bmp,
                                           int32_t cx, int32_t cy, bool imp) {
            DrawModuleState(moduleName, bmp, cx, cy, imp);
        };
        FDrawHandlerInstalled = true;
    }
    _ListStateModules();
}

void TORVASimManager::_ListStateModules()
{
    if (Console == nullptr || !NewStateBitmap) return;
    const std::vector<TORVABaseSimModule*> modules = ModulesOf(Modules.get());
    if (modules.empty()) return;
    const std::shared_ptr<TOUCanvas> bmp = NewStateBitmap(100, 100);
    if (!bmp) return;
    // A module shows whether it has a state view by the result of a trial drawing on a small
    // bitmap. Modules already listed are not drawn again, so this can be called after every
    // creation of modules and every change of console.
    for (TORVABaseSimModule* m : modules)
        if (!Console->HasStateModule(m->UName) && m->DrawState(*bmp, 0, 0, false)) Console->AddStateModule(m->UName);
}

// ---- Interfaces ----

bool GetSimModuleIntfByName(const std::string& IID, const std::string& Name, void*& Intf)
{
    // Intf is null unless the result is true. Without a name the first module in list order that
    // offers the interface is taken, so with several providers the configuration's order decides.
    Intf = nullptr;
    if (GSimManager == nullptr) return false;
    for (TORVABaseSimModule* m : ModulesOf(GSimManager->Modules.get())) {
        if (!Name.empty() && m->UName != Name) continue;
        if (void* p = m->QueryInterface(IID)) {
            Intf = p;
            return true;
        }
    }
    return false;
}

bool GetSimModuleIntf(const std::string& IID, void*& Intf) { return GetSimModuleIntfByName(IID, "", Intf); }

// ---- Destruction ----

TORVASimManager::~TORVASimManager()
{
    // _Destroy raises the first failure again at its end, and an exception leaving a destructor
    // would terminate the program.
    try {
        _Destroy();
    } catch (const std::exception& e) {
        // A module that fails while the program ends is recorded; the rest
        // of the manager is freed all the same.
        LogApp(std::string("ERR! ") + e.what());
    }
}

void TORVASimManager::_Destroy()
{
    Destroying = true;
    std::exception_ptr first;
    // Each step runs even if an earlier one failed. The first exception is kept and raised once
    // everything has been released.
    const auto attempt = [&first](auto&& Step) {
        try {
            Step();
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    };
    // FinalizeSimulation raises an error when nothing was started, hence the test. The application
    // modules follow, as the simulation's modules may still need them until they are freed.
    if (GSimInitialised) attempt([this] { FinalizeSimulation(); });
    attempt([this] { _FinalizeSimModules(smk_AppModules); });
    attempt([this] { _FreeSimModules(smk_AppModules); });

    // Modules that a failed step left behind are freed all the same: the
    // manager owns them and nothing will run them again.
    if (Modules) {
        // This also covers post modules of an InitSimulation that broke off: the simulation was
        // never marked as started, so FinalizeSimulation was not called for them, and they are
        // freed here without FinalizeSim.
        const std::vector<TORVABaseSimModule*> left = ModulesOf(Modules.get());
        if (!left.empty() && GFormManagerIntf != nullptr) attempt([] { GFormManagerIntf->ClearFormRefs(); });
        for (TORVABaseSimModule* m : left) FreeModule(*this, m);
        Modules.reset();
    }
    // FinalizeSimulation resets this flag only when all its steps succeed, so after a failure it
    // would still be set for the next manager, whose InitSimulation would refuse to start.
    GSimInitialised = false;
    FailedUpdates.clear();
    if (Console != nullptr && FDrawHandlerInstalled) Console->OnDebugViewDrawRequest = nullptr;
    FDrawHandlerInstalled = false;
    Console = nullptr;

    // The global pointer is cleared before the object is destroyed, and only if it points to this
    // manager's settings.
    if (GSettingsIni == FSettingsIni.get()) GSettingsIni = nullptr;
    FSettingsIni.reset();
    GAppCfgLines.clear();
    GPostLines.clear();
    GViewLines.clear();
    GTimetableLines.clear();
    GScenarioLines.clear();
    if (GSimManager == this) GSimManager = nullptr;
    if (first) std::rethrow_exception(first);
}
