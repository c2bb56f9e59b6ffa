// The module manager's module life cycle, driven with probe modules that
// record what the manager asks of them and a hand-stepped millisecond clock.

#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/cmdline.h"
#include "core/console.h"
#include "core/draw/canvas.h"
#include "core/globals.h"
#include "core/log.h"
#include "core/md5.h"
#include "core/messages.h"
#include "core/sim_manager.h"
#include "core/state_stream.h"
#include "core/test_modules.h"
#include "core/utils.h"
#include "core/watchdog.h"

namespace sim_manager_life_test {

namespace {

// ---- Probe modules ----

std::vector<std::string>& Journal()
{
    // The function-local static is built on first use and shared by the probes, the fake form
    // manager and the fixture. One list therefore shows the order of events across modules, such
    // as "ClearFormRefs" coming before "Free:p1".
    static std::vector<std::string> journal;
    return journal;
}

// The clock in milliseconds, handed to the manager as its tick source in SetUp. It moves just when
// a probe's cost is added in Act or a test adds to it, so measured durations are exact and do not
// depend on the speed of the machine.
int64_t gNow = 0;

// Second base class of the probe, reached through QueryInterface and a void pointer. It lets the
// tests check that a looked-up interface pointer can really be called.
class IProbeIntf {
public:
    // Compared as plain text in QueryInterface, so it need not be a well-formed GUID.
    static constexpr const char* IID = "{5D1A3C3E-0000-4000-8000-00000000PROB}";
    virtual std::string ProbeName() = 0;

protected:
    // Protected and not virtual: nobody can delete a module through this interface, which keeps
    // ownership with the module pointer.
    ~IProbeIntf() = default;
};

// Attributes: init, upd, state (order keys), inInit, inUpdate, inState ("0"
// leaves the activity), cost (ms the operation costOp takes, default
// "Update"), fail (the operation that raises), draws ("1": has a state view).
class TProbeModule : public TORVABaseSimModule, public IProbeIntf {
public:
    // Kind and single-instance flag are fixed at construction, while the order keys and activities
    // come from the attributes in LoadData.
    TProbeModule(bool App, bool Single)
    {
        IsAppModule = App;
        SingleInstance = Single;
    }
    // UName belongs to the base class, which is destroyed after this body, so the name can still
    // be read here.
    ~TProbeModule() override { Journal().push_back("Free:" + UName); }

    std::string ClassName() const override { return "TProbeModule"; }

    // The common body of the probe's operations. The call is journalled first, then the clock
    // moves, then the failure is raised, so a failing operation still leaves its entry and its
    // cost. With fail=Update, module bad writes "Update:bad" and then throws "boom in Update".
    void Act(const std::string& Op)
    {
        Journal().push_back(Op + ":" + UName);
        if (GetAttr("costOp", "Update") == Op) gNow += GetAttrInt("cost", 0);
        if (GetAttr("fail") == Op) throw std::runtime_error("boom in " + Op);
    }

    void LoadData() override
    {
        // The attributes are read before Act, so a module with fail=LoadData already has its keys
        // when the exception leaves. The default key 1 makes modules tie, and ties are resolved by
        // list order.
        InitOrder = GetAttrInt("init", 1);
        UpdateOrder = GetAttrInt("upd", 1);
        StateOrder = GetAttrInt("state", 1);
        InInit = GetAttr("inInit", "1") == "1";
        InUpdate = GetAttr("inUpdate", "1") == "1";
        InState = GetAttr("inState", "1") == "1";
        Act("LoadData");
    }
    void InitSim() override { Act("InitSim"); }
    void FinalizeSim() override { Act("FinalizeSim"); }
    void InitApp() override { Act("InitApp"); }
    void FinalizeApp() override { Act("FinalizeApp"); }
    void LoadScenario() override { Act("LoadScenario"); }
    void InitAfterLoadState(bool timetableChanged, bool scenarioChanged) override
    {
        // Stored before Act, so the flags can be inspected even if the operation raises.
        TimetableChanged = timetableChanged;
        ScenarioChanged = scenarioChanged;
        Act("InitAfterLoadState");
    }
    void Update(int32_t dt, int32_t dtr) override
    {
        // Captured during the call, because the manager sets the checkpoint back to -1 once the
        // pass is over and a test could not see it afterwards.
        SeenWD = WDSimMdID;
        LastDt = dt;
        LastDtr = dtr;
        Act("Update");
    }
    void SaveState(TStream& Stream) override
    {
        // Act comes before the write, so a module with fail=SaveState adds nothing to the stream.
        // On success its record is one 4-byte integer.
        Act("SaveState");
        StreamWriteInt(Stream, Value);
    }
    void LoadState(TStream& Stream, int32_t Version) override
    {
        Act("LoadState");
        LoadedVersion = Version;
        // Value is assigned after the read has succeeded. A short stream raises inside the read
        // and leaves the old Value, which ShortAndBrokenRecords relies on.
        Value = StreamReadIntValue(Stream);
    }
    bool DrawState(TOUCanvas& /*bmp*/, int32_t cx, int32_t cy, bool imp) override
    {
        // The arguments are recorded whether or not the module has a view. The return value alone
        // tells the manager if there is one.
        DrawArgs = {cx, cy, imp ? 1 : 0};
        Act("DrawState");
        return GetAttr("draws") == "1";
    }
    void* QueryInterface(const std::string& IID) override
    {
        // The inner cast moves the pointer to the IProbeIntf part of the object before the type is
        // lost in void*. Passing plain "this" would give the address of the object itself, and a
        // caller casting it back to IProbeIntf* would use the wrong virtual table.
        if (IID == IProbeIntf::IID) return static_cast<void*>(static_cast<IProbeIntf*>(this));
        return TORVABaseSimModule::QueryInterface(IID);
    }
    std::string ProbeName() override { return UName; }

    int32_t Value = 0;
    // -2 means that Update has not run. It differs from -1, the checkpoint's idle value, and from
    // module ids, which start at 0.
    int32_t SeenWD = -2;
    int32_t LastDt = 0;
    int32_t LastDtr = 0;
    int32_t LoadedVersion = 0;
    bool TimetableChanged = false;
    bool ScenarioChanged = false;
    // Holds cx, cy and imp as 0 or 1 from the latest DrawState call; empty until the first one.
    std::vector<int32_t> DrawArgs;
};

// Creates probes by type name for the module factory. For a type it does not know it returns null
// and leaves Found alone, and types such as TestSimModuleA can still be created from the
// registered modules. Two type names map to the same class where a test needs modules of differing
// types.
std::unique_ptr<TORVABaseSimModule> ProbeHook(const std::string& T, bool& Found)
{
    // Raised before a module exists, which lets a test check how a failure during creation, as
    // opposed to one in LoadData, is reported.
    if (T == "ProbeBroken") throw std::runtime_error("constructor broke");
    if (T == "ProbeApp" || T == "ProbeApp2") {
        Found = true;
        return std::make_unique<TProbeModule>(true, false);
    }
    if (T == "ProbePost" || T == "ProbePost2") {
        Found = true;
        return std::make_unique<TProbeModule>(false, false);
    }
    if (T == "ProbeSingle") {
        Found = true;
        return std::make_unique<TProbeModule>(false, true);
    }
    return nullptr;
}

// Stands in for the form manager and writes into the same journal as the probes, so the tests can
// check where its calls fall between module operations.
class TFakeForms : public IORVAFormManagerIntf {
public:
    virtual ~TFakeForms() = default;
    void ReloadView() override { Journal().push_back("ReloadView"); }
    void ClearFormRefs() override { Journal().push_back("ClearFormRefs"); }
};

// Expected messages are looked up by key instead of spelled out, so a change of wording does not
// break the tests. Params alternates parameter names and values.
std::string Text(const std::string& Key, const TOUArrayOfString& Params = {})
{
    return GetText(Key, Params, true);
}

// The text the manager gives to an exception from a module: a prefix naming the method and step,
// then a message with the module's name and the original text. An InitSim failure of "bad" thus
// starts with "TORVASimManager._InitSimModules / Sim: ".
std::string Failure(const std::string& Prefix, const std::string& Name, const std::string& Message)
{
    return Prefix + Text("App.Dbg.ModuleException", {"name", Name, "message", Message});
}

// A text as a log entry holds it: each run of line breaks becomes " | ".
std::string Flat(const std::string& Text)
{
    std::string out;
    bool inBreak = false;
    for (const char c : Text) {
        const bool lineBreak = c == '\r' || c == '\n';
        // The separator is written on entering a run of breaks, so "a\r\nb" and "a\r\n\r\nb" both
        // become "a | b". A break at the very end leaves a trailing " | ".
        if (lineBreak && !inBreak) out += " | ";
        if (!lineBreak) out += c;
        inBreak = lineBreak;
    }
    return out;
}

// These globals outlive a test, so they are put back before and after each fixture test. The fixed
// version texts also matter to the record tests: "a1" is the first text of a saved record and
// "2024.09.30" becomes its version number.
void ResetGlobals()
{
    GNoAppConfig = true;
    GSimInitialised = false;
    GUpdateHalted = false;
    GAppVersion = "2024.09.30";
    GAppCfgVer = "a1";
    GPostID.clear();
    GPostVer.clear();
    GTimetableFile.clear();
    GScenarioFile.clear();
    GTimetableLines.clear();
    GScenarioLines.clear();
    GTimetableInfo.clear();
    GScenarioInfo.clear();
    GSimTime = 0.0;
    GSimStartTime = 0.0;
    GSimDay = 0;
    GSimTempo = 0.0F;
    // -1 in both checkpoints means that no module is being executed, the state Update has to
    // restore after a pass.
    WDSimMdID = -1;
    WDExecAddr = -1;
}

class SimManagerLife : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetGlobals();
        AppCmdLine().SetArgs("", {});
        // Runs before each fixture test in the same process, so registration has to tolerate being
        // repeated.
        RegisterTestModules();
        SimModuleCreateHook = &ProbeHook;
        gNow = 100000;
        SetSimManagerTickSource([] { return gNow; });
        // The previous test's TearDown destroyed its manager, and the modules freed there left
        // entries in the shared journal.
        Journal().clear();
        mgr = std::make_unique<TORVASimManager>();
        // With an empty program folder, file names are used as given until a test sets a folder of
        // its own.
        GAppDir.clear();
        GFormManagerIntf = &forms;
        // The debug log is shared by the whole process, so the mark is taken last to skip earlier
        // tests and anything logged while the manager was built.
        logMark = OUDebugLog().Items().size();
    }

    void TearDown() override
    {
        // The manager has to go first: its destructor ends a running simulation and still calls
        // the form manager and the modules, so the hooks and globals below must be intact until
        // then.
        mgr.reset();
        GFormManagerIntf = nullptr;
        SimModuleCreateHook = nullptr;
        SetSimManagerTickSource(nullptr);
        ResetGlobals();
    }

    // Creates and starts the application modules without a simulation. If creation raises, the
    // exception leaves before _InitSimModules, so no InitApp is run.
    void CreateApp(const TOUArrayOfString& Lines)
    {
        GAppCfgLines = Lines;
        mgr->_CreateSimModules(smk_AppModules);
        mgr->_InitSimModules(smk_AppModules);
    }

    // Loads a post configuration into the globals and starts a simulation with it. A non-empty
    // post id is required, since InitSimulation otherwise refuses with "post not loaded".
    // Application modules created earlier get their InitSim here too.
    void StartPost(const TOUArrayOfString& Lines)
    {
        GPostID = "P1";
        GPostVer = "v7";
        GPostLines = Lines;
        mgr->InitSimulation();
    }

    // Null if no module has the name or if it is not a probe, such as TestSimModuleA. Post modules
    // are freed by FinalizeSimulation, so the pointer must not be kept beyond it.
    TProbeModule* Probe(const std::string& Name)
    {
        return dynamic_cast<TProbeModule*>(mgr->Modules->ObjByName(Name));
    }

    // Module names in list order, which is the order of creation and the tie-breaker for equal
    // order keys.
    TOUArrayOfString Names()
    {
        TOUArrayOfString names;
        for (TORVABaseObj* o : mgr->Modules->Items()) names.push_back(o->UName);
        return names;
    }

    // The log texts written since the test began.
    TOUArrayOfString NewLog()
    {
        TOUArrayOfString texts;
        const auto& items = OUDebugLog().Items();
        for (size_t i = logMark; i < items.size(); ++i) texts.push_back(items[i].Text);
        // Moving the mark makes each call return just what is new. Tests therefore call NewLog and
        // drop the result to discard the entries about module creation.
        logMark = items.size();
        return texts;
    }

    // The journal entries that begin with Op + ":".
    static TOUArrayOfString Calls(const std::string& Op)
    {
        // The colon is part of the comparison, so a longer operation name with the same beginning
        // does not match. For "Update:bad" and Op "Update", 7 characters are compared and cut off,
        // leaving "bad". Entries without a colon, such as "ReloadView", are not found this way.
        TOUArrayOfString r;
        for (const std::string& j : Journal())
            if (j.compare(0, Op.size() + 1, Op + ":") == 0) r.push_back(j.substr(Op.size() + 1));
        return r;
    }

    // Declared before mgr and so destroyed after it, because the manager calls the form manager
    // while it is being destroyed.
    TFakeForms forms;
    std::unique_ptr<TORVASimManager> mgr;
    size_t logMark = 0;
};

// Turns the outcome of a call into a text, with a fixed one for success, so that success and
// failure can be compared in the same table. Exceptions not derived from std::exception pass
// through.
std::string ErrorOf(const std::function<void()>& F)
{
    try {
        F();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(no error)";
}

// ---- MD5 ----

TEST(MD5Test, DigestsOfTheReferenceSuite)
{
    // The well-known MD5 test vectors. The 62- and 80-character inputs do not fit one 64-byte
    // block together with their padding, so they also exercise the carry of state from one block
    // to the next.
    const struct {
        const char* Input;
        const char* Digest;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& c : cases) EXPECT_EQ(MD5Hex(c.Input), c.Digest) << c.Input;
}

TEST(MD5Test, PaddingBoundaries)
{
    // 55, 56 and 64 bytes put the length into the first or a second block;
    // the digests of those lengths must all differ and be stable.
    const std::string digests[] = {MD5Hex(std::string(55, 'x')), MD5Hex(std::string(56, 'x')),
                                   MD5Hex(std::string(63, 'x')), MD5Hex(std::string(64, 'x')),
                                   MD5Hex(std::string(65, 'x'))};
    // MD5 adds one marker byte and 8 length bytes, then fills up to a multiple of 64. 55 + 9 = 64
    // just fits one block, while 56 + 9 = 65 needs a second. The loops compare all 10 pairs of the
    // five digests.
    for (size_t i = 0; i < std::size(digests); ++i)
        for (size_t k = i + 1; k < std::size(digests); ++k) EXPECT_NE(digests[i], digests[k]);
    EXPECT_EQ(MD5Hex(std::string(64, 'x')), MD5Hex(std::string(64, 'x')));
    // Bytes above 127 count as they are.
    EXPECT_EQ(MD5Hex("\xc5\x82"), MD5Hex(std::string("\xc5\x82")));
    EXPECT_NE(MD5Hex("\xc5\x82"), MD5Hex("\x82\xc5"));
}

// ---- Declarations ----

struct TDeclCase {
    const char* Title;
    TOUArrayOfString Lines;
    TOUArrayOfString Names;  // the modules afterwards, in list order
    std::string Error;       // empty: no error
};

TEST_F(SimManagerLife, DeclarationsInThePostConfiguration)
{
    const std::string p = "TORVASimManager._CreateSimModules: ";
    // The second word is a name unless it contains "=", in which case it is an attribute and the
    // type serves as the name. Creation stops at the first bad line, and modules made before it
    // stay in the list. LoadData runs before the next declaration is handled, so in "LoadData
    // raises" module b is not created.
    const TDeclCase cases[] = {
        {"type only names the module", {"simModule TestSimModuleA"}, {"TestSimModuleA"}, ""},
        {"a name and attributes", {"simModule TestSimModuleA s1 bounce=1"}, {"s1"}, ""},
        {"attributes without a name", {"simModule TestSimModuleA bounce=1 caption=x"}, {"TestSimModuleA"}, ""},
        {"two of one type", {"simModule TestSimModuleA a", "simModule TestSimModuleA b"}, {"a", "b"}, ""},
        {"same name twice",
         {"simModule TestSimModuleA", "simModule TestSimModuleA"},
         {"TestSimModuleA"},
         p + Text("App.Dbg.ModuleNameExists", {"name", "TestSimModuleA"})},
        {"a name that is another module's type",
         {"simModule TestSimModuleA a", "simModule TestSimModuleB TestSimModuleA"},
         {"a"},
         p + Text("App.Dbg.IllegalModuleName", {"name", "TestSimModuleA"})},
        {"a type that is another module's name",
         {"simModule TestSimModuleA TestSimModuleB", "simModule TestSimModuleB x"},
         {"TestSimModuleB"},
         p + Text("App.Dbg.IllegalModuleName", {"name", "TestSimModuleB"})},
        {"attribute without =",
         {"simModule TestSimModuleA s1 bounce"},
         {"s1"},
         p + Text("App.Dbg.IncompleteAttr", {"attr", "bounce", "line", "simModule TestSimModuleA s1 bounce"})},
        {"keyword alone", {"simModule "}, {}, p + Text("App.Dbg.IncompleteCfgLine", {"line", "simModule "})},
        {"application module in the post",
         {"simModule ProbePost a", "simModule TestAppModuleA"},
         {"a"},
         p + Text("App.Dbg.IllegalPostModule", {"name", "TestAppModuleA"})},
        {"single instance type twice",
         {"simModule ProbeSingle a", "simModule ProbeSingle b"},
         {"a"},
         p + Text("App.Dbg.ModuleTypeExists", {"type", "ProbeSingle"})},
        {"type in other letter case",
         {"simModule testsimmodulea"},
         {},
         "TORVASimModuleFactory.CreateSimModule: " + Text("App.Dbg.ModuleTypeUnknown", {"type", "testsimmodulea"})},
        {"constructor raises",
         {"simModule ProbePost a", "simModule ProbeBroken b"},
         {"a"},
         Failure("TORVASimManager._CreateSimModules / Create: ", "b", "constructor broke")},
        {"LoadData raises: the module stays, not loaded",
         {"simModule ProbePost a fail=LoadData", "simModule ProbePost2 b"},
         {"a"},
         Failure("TORVASimManager._CreateSimModules / LoadData: ", "a", "boom in LoadData")},
        {"other lines are no declarations", {"simModules TestSimModuleA", " simModule TestSimModuleB"}, {}, ""},
    };
    for (const TDeclCase& c : cases) {
        SCOPED_TRACE(c.Title);
        GPostID = "P1";
        GPostLines = c.Lines;
        // Without initialisation of the simulation, just the creation step is exercised: the
        // modules are built and their data is loaded, but no InitSim is called.
        EXPECT_EQ(ErrorOf([&] { mgr->_CreateSimModules(smk_PostSpecificModules); }),
                  c.Error.empty() ? "(no error)" : c.Error);
        EXPECT_EQ(Names(), c.Names);
        // The orders name exactly the modules that are there.
        EXPECT_EQ(mgr->UpdateSeq.size(), c.Names.size());
        // Empties the list, so the next case can reuse the same names and types without a clash.
        // It also has to work on what a failed creation left behind.
        mgr->_FreeSimModules(smk_PostSpecificModules);
    }
}

TEST_F(SimManagerLife, DeclarationDetails)
{
    GPostID = "P1";
    // The block of a module runs from its header to the next keyword line. "formPos a b" ends the
    // block of TestSimModuleB, so "y" belongs to no module. Attribute names are found regardless
    // of case, as Bounce and bounce show, and quotes let a value contain a blank.
    GPostLines = {"simModule TestSimModuleA s1 Bounce=1 caption=\"two words\"", "line of s1",
                  "simModule TestSimModuleB", "x", "formPos a b", "y"};
    mgr->_CreateSimModules(smk_PostSpecificModules);
    TORVABaseSimModule* s1 = mgr->Modules->ObjByName("s1");
    ASSERT_NE(s1, nullptr);
    EXPECT_EQ(s1->TypeName, "TestSimModuleA");
    EXPECT_EQ(s1->GetAttr("bounce"), "1");
    EXPECT_EQ(s1->GetAttr("caption"), "two words");
    EXPECT_EQ(s1->CfgLines, TOUArrayOfString({"line of s1"}));
    TORVABaseSimModule* b = mgr->Modules->ObjByName("TestSimModuleB");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->CfgLines, TOUArrayOfString({"x"}));
    // Ids are handed out from 0 in order of creation in a new manager.
    EXPECT_EQ(s1->NrID, 0);
    EXPECT_EQ(b->NrID, 1);
    EXPECT_EQ(NewLog(), TOUArrayOfString({"TORVASimManager: Created SimModule type=TestSimModuleA name=s1 ID=0",
                                          "TORVASimManager: Created SimModule type=TestSimModuleB "
                                          "name=TestSimModuleB ID=1"}));
}

TEST_F(SimManagerLife, KindChecks)
{
    // The calls are wrapped in functions, so they run in the loop with no post loaded and no
    // simulation started. Each must be refused by its own guard, with the method's name in the
    // message.
    const struct {
        std::function<void()> Call;
        std::string Error;
    } cases[] = {
        {[&] { mgr->_CreateSimModules(smk_All); },
         "TORVASimManager._CreateSimModules: " + Text("App.Dbg.MdKindAllNotAllowed")},
        {[&] { mgr->_CreateSimModules(smk_PostSpecificModules); },
         "TORVASimManager._CreateSimModules: " + Text("App.Dbg.PostNotLoaded")},
        {[&] { mgr->_InitSimModules(smk_PostSpecificModules); },
         "TORVASimManager._InitSimModules: " + Text("App.Dbg.MdKindPostNotAllowed")},
        {[&] { mgr->_FinalizeSimModules(smk_PostSpecificModules); },
         "TORVASimManager._FinalizeSimModules: " + Text("App.Dbg.MdKindPostNotAllowed")},
        {[&] { mgr->_FreeSimModules(smk_All); },
         "TORVASimManager._FreeSimModules: " + Text("App.Dbg.MdKindAllNotAllowed")},
        {[&] { mgr->InitSimulation(); }, "TORVASimManager.InitSimulation: " + Text("App.Dbg.PostNotLoaded")},
        {[&] { mgr->FinalizeSimulation(); },
         "TORVASimManager.FinalizeSimulation: " + Text("App.Dbg.NotInitialized")},
        {[&] {
             // The stream is empty on purpose: the "not initialised" check has to come before any
             // access to it.
             TMemoryStream s;
             mgr->SaveState(s);
         },
         "TORVASimManager.SaveState: " + Text("App.Dbg.NotInitialized")},
        {[&] {
             TMemoryStream s;
             mgr->LoadState(s, -1);
         },
         "TORVASimManager.LoadState: " + Text("App.Dbg.NotInitialized")},
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.Call), c.Error);
    // The refused calls must leave the manager usable. A post without modules is a valid
    // simulation, and a second start is refused while it runs.
    StartPost({});
    EXPECT_EQ(ErrorOf([&] { mgr->InitSimulation(); }),
              "TORVASimManager.InitSimulation: " + Text("App.Dbg.AlreadyInitialized"));
}

TEST_F(SimManagerLife, ApplicationConfigurationTakesOnlyApplicationModules)
{
    // The valid module declared before the bad line stays in the list, but the exception leaves
    // CreateApp before the modules are initialised.
    EXPECT_EQ(ErrorOf([&] { CreateApp({"simModule ProbeApp a", "simModule TestSimModuleA"}); }),
              "TORVASimManager._CreateSimModules: " + Text("App.Dbg.IllegalAppModule", {"name", "TestSimModuleA"}));
    EXPECT_EQ(Names(), TOUArrayOfString({"a"}));
}

// ---- Blocks ----

TEST(SimManagerBlocks, BlockHeaderRule)
{
    // Pins down how a header is recognised. After a type, the name counts only if a blank follows
    // it; directly after the keyword it may also end the line. A state header must have the name
    // as its whole remainder, so "simModuleState n x" opens nothing.
    const struct {
        const char* Title;
        TOUArrayOfString Lines;
        const char* Name;
        TOUArrayOfString Block;
    } cases[] = {
        {"name without a blank after it", {"simModule T n", "a"}, "n", {}},
        {"name with a trailing blank", {"simModule T n ", "a"}, "n", {"a"}},
        {"name with attributes", {"simModule T n x=1", "a", "b"}, "n", {"a", "b"}},
        {"name equal to the type", {"simModule n", "a"}, "n", {"a"}},
        {"state header", {"simModuleState n", "a"}, "n", {"a"}},
        {"state header with more", {"simModuleState n x", "a"}, "n", {}},
        {"formPos closes the block", {"simModule n", "a", "formPos x y", "b"}, "n", {"a"}},
        {"each keyword closes",
         {"simModule n", "1", "formDef x", "simModule n", "2", "formScales 1", "simModule n", "3",
          "simModuleState q", "simModule n", "4", "simModule q", "5"},
         "n",
         {"1", "2", "3", "4"}},
        {"blocks are concatenated, empty lines kept",
         {"simModule n", "a", "", "simModule q", "z", "simModuleState n", "b"},
         "n",
         {"a", "", "b"}},
        {"only empty lines give nothing", {"simModule n", "", ""}, "n", {}},
        {"a closing header is not examined", {"simModule n", "a", "simModuleState n", "b"}, "n", {"a"}},
        {"keyword needs exact case", {"SimModule n", "a"}, "n", {}},
        {"lines before the header belong to no block", {"a", "simModule n", "b"}, "n", {"b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Title);
        // The old content shows that the result list is replaced, also when no block is found.
        TOUArrayOfString dest = {"old"};
        const bool found = TORVASimManager::_GetModuleLines(c.Lines, c.Name, dest);
        // The result reports whether lines were collected, not whether a header was seen: a block
        // of empty lines gives false and an empty list. A line that closes a block is not tested
        // as a new header, so "simModuleState n" directly after the block of n loses its "b".
        EXPECT_EQ(found, !c.Block.empty());
        EXPECT_EQ(dest, c.Block);
    }
}

// ---- Orders ----

TEST_F(SimManagerLife, OrdersFollowTheKeysThenTheList)
{
    // Modules sort by key, and equal keys keep list order: init keys 5, 1, 1 for A, B, C give B,
    // C, A. The extreme keys guard against comparing by subtraction, since 2147483647 minus
    // -2147483648 overflows 32 bits. A module that leaves an activity is missing from that
    // sequence but keeps its place in the others.
    const struct {
        const char* Title;
        TOUArrayOfString Lines;
        TOUArrayOfString Init;
        TOUArrayOfString Update;
        TOUArrayOfString State;
    } cases[] = {
        {"init keys 5, 1, 1",
         {"simModule ProbePost A init=5", "simModule ProbePost2 B init=1", "simModule TestSimModuleC C"},
         {"B", "C", "A"},
         {"A", "B", "C"},
         {"A", "B", "C"}},
        {"negative and extreme keys",
         {"simModule ProbePost A upd=2147483647 state=-2147483648", "simModule ProbePost2 B upd=-2147483648",
          "simModule TestSimModuleC C upd=0 state=7"},
         {"A", "B", "C"},
         {"B", "C", "A"},
         {"A", "B", "C"}},
        {"modules leave activities",
         {"simModule ProbePost A inUpdate=0", "simModule ProbePost2 B inState=0 inInit=0"},
         {"A"},
         {"B"},
         {"A"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Title);
        GPostID = "P1";
        GPostLines = c.Lines;
        mgr->_CreateSimModules(smk_PostSpecificModules);
        // The sequences hold module ids, so they are translated into names, which makes the
        // expected orders readable and independent of the id values.
        const auto names = [&](const TOUArrayOfInteger& ids) {
            TOUArrayOfString r;
            for (const int32_t id : ids) r.push_back(mgr->Modules->ObjByID(id)->UName);
            return r;
        };
        EXPECT_EQ(names(mgr->InitSeq), c.Init);
        EXPECT_EQ(names(mgr->UpdateSeq), c.Update);
        EXPECT_EQ(names(mgr->StateSeq), c.State);
        // ExecStats must cover the ids in UpdateSeq plus one more entry. With ids 0, 1 and 2 the
        // highest is 2 and the size is 4. Starting from -1 gives size 1 for an empty sequence.
        int32_t highest = -1;
        for (const int32_t id : mgr->UpdateSeq) highest = std::max(highest, id);
        EXPECT_EQ(mgr->ExecStats.size(), static_cast<size_t>(highest + 2));
        mgr->_FreeSimModules(smk_PostSpecificModules);
    }
}

// ---- Life cycle ----

TEST_F(SimManagerLife, SimulationStartAndEnd)
{
    CreateApp({"simModule ProbeApp app init=3"});
    EXPECT_EQ(Calls("InitApp"), TOUArrayOfString({"app"}));
    GScenarioFile = "roz/s.scn";
    // p2 has a scenario block and p1 has none, so LoadScenario is called for p2 alone. The block
    // of a module that does not exist is ignored without an error.
    GScenarioLines = {"simModuleState p2", "go", "simModuleState nobody", "x"};
    Journal().clear();
    StartPost({"simModule ProbePost p1 init=2", "simModule ProbePost2 p2"});
    EXPECT_TRUE(GSimInitialised);
    EXPECT_EQ(Calls("LoadData"), TOUArrayOfString({"p1", "p2"}));
    // Application and post modules share one init order: keys 1, 2 and 3 put p2 first, then p1,
    // then app, although app was created first.
    EXPECT_EQ(Calls("InitSim"), TOUArrayOfString({"p2", "p1", "app"}));
    EXPECT_EQ(Calls("LoadScenario"), TOUArrayOfString({"p2"}));
    EXPECT_EQ(Probe("p2")->ScnLines, TOUArrayOfString({"go"}));
    // The view is reloaded last, when the modules are initialised and have their scenario lines.
    EXPECT_EQ(Journal().back(), "ReloadView");
    const int32_t firstID = Probe("p1")->NrID;

    // A value other than 0 makes it visible that ending the simulation stops the clock tempo.
    GSimTempo = 1.0F;
    Journal().clear();
    mgr->FinalizeSimulation();
    EXPECT_FALSE(GSimInitialised);
    EXPECT_EQ(GSimTempo, 0.0F);
    // Modules are finalised in init order but freed in list order. References held by forms are
    // cleared before the first module is freed, because they would otherwise point to deleted
    // objects. The application module is finalised for the simulation but stays alive.
    EXPECT_EQ(Journal(), TOUArrayOfString({"FinalizeSim:p2", "FinalizeSim:p1", "FinalizeSim:app", "ClearFormRefs",
                                           "Free:p1", "Free:p2", "ReloadView"}));
    EXPECT_EQ(Names(), TOUArrayOfString({"app"}));
    // The sequence has to be rebuilt without the freed post modules, leaving just app.
    EXPECT_EQ(mgr->InitSeq.size(), 1U);

    // A second simulation with the same configuration reuses the ids.
    StartPost({"simModule ProbePost p1 init=2", "simModule ProbePost2 p2"});
    EXPECT_EQ(Probe("p1")->NrID, firstID);
}

TEST_F(SimManagerLife, OperationFailuresAreWrapped)
{
    const struct {
        const char* Op;
        std::string Prefix;
    } cases[] = {
        {"InitSim", "TORVASimManager._InitSimModules / Sim: "},
        {"LoadScenario", "TORVASimManager._LoadScenario: "},
        {"FinalizeSim", "TORVASimManager._FinalizeSimModules / Sim: "},
        {"SaveState", "TORVASimManager.SaveState: "},
        {"LoadState", "TORVASimManager.LoadState: "},
        {"InitAfterLoadState", "TORVASimManager.LoadState / InitAfterLoadState: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Op);
        // Each case gets its own manager, since the previous one may be left in the middle of a
        // failed operation. It is destroyed before the globals are reset because its destructor
        // still uses them.
        mgr.reset();
        ResetGlobals();
        mgr = std::make_unique<TORVASimManager>();
        GScenarioFile = "s.scn";
        // Without a scenario block for "bad" the manager would not call LoadScenario, and that
        // case could not fail.
        GScenarioLines = {"simModuleState bad", "x"};
        GPostID = "P1";
        GPostLines = {"simModule ProbePost bad fail=" + std::string(c.Op)};
        const std::string expected = Failure(c.Prefix, "bad", std::string("boom in ") + c.Op);
        std::string error = ErrorOf([&] { mgr->InitSimulation(); });
        // InitSim and LoadScenario fail during the start. The other operations need a running
        // simulation, so they are tried in sequence, and the first exception ends the sequence
        // with its text.
        if (error == "(no error)") {
            TMemoryStream s;
            error = ErrorOf([&] {
                mgr->SaveState(s);
                s.SetPosition(0);
                mgr->LoadState(s, -1);
                mgr->FinalizeSimulation();
            });
        }
        EXPECT_EQ(error, expected);
    }
    mgr.reset();
}

TEST_F(SimManagerLife, ApplicationStartAndEndFailuresAreWrapped)
{
    EXPECT_EQ(ErrorOf([&] { CreateApp({"simModule ProbeApp a fail=InitApp"}); }),
              Failure("TORVASimManager._InitSimModules / App: ", "a", "boom in InitApp"));
    // The module whose InitApp failed is still in the list and is freed before the next
    // configuration is created.
    mgr->_FreeSimModules(smk_AppModules);
    CreateApp({"simModule ProbeApp b fail=FinalizeApp"});
    EXPECT_EQ(ErrorOf([&] { mgr->_FinalizeSimModules(smk_AppModules); }),
              Failure("TORVASimManager._FinalizeSimModules / App: ", "b", "boom in FinalizeApp"));
}

// ---- Update ----

TEST_F(SimManagerLife, UpdateBeforeTheSimulationRaisesOnce)
{
    // The first call raises and sets GUpdateHalted; while that flag is set, further calls return
    // quietly. Repeated updates thus report the error once instead of on each pass.
    EXPECT_EQ(ErrorOf([&] { mgr->Update(10, 10); }), "TORVASimManager.Update: " + Text("App.Dbg.NotInitialized"));
    EXPECT_TRUE(GUpdateHalted);
    EXPECT_EQ(ErrorOf([&] { mgr->Update(10, 10); }), "(no error)");
}

TEST_F(SimManagerLife, UpdateRunsTheModulesInOrderWithTheirCheckpoint)
{
    StartPost({"simModule ProbePost a upd=2", "simModule ProbePost2 b", "simModule ProbeSingle c inUpdate=0"});
    Journal().clear();
    // A leftover value, so that the test can tell whether Update really resets it to -1.
    WDExecAddr = 14;
    mgr->Update(100, 33);
    EXPECT_EQ(Calls("Update"), TOUArrayOfString({"b", "a"}));
    // While a module updates, the checkpoint holds that module's own id, which lets the watchdog
    // name the module that hangs.
    EXPECT_EQ(Probe("a")->SeenWD, Probe("a")->NrID);
    EXPECT_EQ(Probe("b")->SeenWD, Probe("b")->NrID);
    EXPECT_EQ(Probe("a")->LastDt, 100);
    EXPECT_EQ(Probe("a")->LastDtr, 33);
    EXPECT_EQ(WDSimMdID.load(), -1);
    EXPECT_EQ(WDExecAddr.load(), -1);
}

TEST_F(SimManagerLife, AFailingUpdateStopsOnlyThatModule)
{
    // The failing module sits between two others, so the update of c proves that the pass goes on
    // after the exception.
    StartPost({"simModule ProbePost a", "simModule ProbePost2 bad fail=Update", "simModule ProbeSingle c"});
    Journal().clear();
    NewLog();
    EXPECT_EQ(ErrorOf([&] { mgr->Update(10, 10); }), "(no error)");
    EXPECT_EQ(Calls("Update"), TOUArrayOfString({"a", "bad", "c"}));
    // The exception is logged, not passed on. Its text has the same form as for other failures,
    // but with line breaks flattened for the log.
    EXPECT_EQ(NewLog(),
              TOUArrayOfString({"ERR! " + Flat(Failure("TORVASimManager.Update: ", "bad", "boom in Update"))}));
    EXPECT_EQ(WDSimMdID.load(), -1);
    EXPECT_FALSE(GUpdateHalted);

    // Later passes go on without the failed module and log nothing more.
    Journal().clear();
    mgr->Update(10, 10);
    mgr->Update(10, 10);
    EXPECT_EQ(Calls("Update"), TOUArrayOfString({"a", "c", "a", "c"}));
    EXPECT_TRUE(NewLog().empty());

    // Its other operations still run; a new simulation updates it again.
    TMemoryStream s;
    // Saving still includes the stopped module; otherwise its record would be missing from the
    // state and loading would not match.
    mgr->SaveState(s);
    EXPECT_EQ(Calls("SaveState"), TOUArrayOfString({"a", "bad", "c"}));
    mgr->FinalizeSimulation();
    // Ids can come back in a new simulation, so the mark that stopped "bad" must not outlive the
    // old one.
    StartPost({"simModule ProbePost a", "simModule ProbePost2 bad"});
    Journal().clear();
    mgr->Update(10, 10);
    EXPECT_EQ(Calls("Update"), TOUArrayOfString({"a", "bad"}));
}

// ---- Timing ----

TEST_F(SimManagerLife, RepeatedModuleOverrunsAreThrottled)
{
    // 45 ms exceeds the limit of 40 for one module but stays under the 60 for a whole pass, so
    // just the module warning can appear. The same holds for the 52 ms used below.
    StartPost({"simModule ProbePost slow cost=45"});
    NewLog();
    const std::string once = "WRN! " + Text("App.Dbg.LongExecTime", {"name", "slow", "operation", "Update", "time", "45"});
    mgr->Update(10, 10);
    EXPECT_EQ(NewLog(), TOUArrayOfString({once}));

    // Five more within the next 10 seconds (one of them 52 ms) log nothing.
    Probe("slow")->SetAttr("cost", "52");
    mgr->Update(10, 10);
    Probe("slow")->SetAttr("cost", "45");
    for (int i = 0; i < 4; ++i) {
        // The second and the last four calls are silent: the clock goes from 100045 to 100097,
        // then four steps of 1000 + 45 bring it to 104277, still within 10 seconds of the first
        // warning.
        gNow += 1000;
        mgr->Update(10, 10);
    }
    EXPECT_TRUE(NewLog().empty());

    // The first overrun after them reports the count and the longest time.
    gNow += 6000;
    // The clock now stands at 110277, more than 10 seconds after the first warning. The summary
    // counts the 5 silent overruns plus this one, hence 6, and names 52 as the longest time
    // although this call took 45.
    mgr->Update(10, 10);
    EXPECT_EQ(NewLog(), TOUArrayOfString({"WRN! " + Text("App.Dbg.MultipleLongExecTime",
                                                         {"name", "slow", "operation", "Update", "count", "6",
                                                          "time", "52"})}));
}

TEST_F(SimManagerLife, OverrunLimits)
{
    // Both limits are exclusive: 40 ms for one module and 60 ms for the whole pass. Two modules of
    // 35 ms stay within the first but add up to 70, so the warning is for the pass and carries no
    // module name.
    const struct {
        const char* Title;
        TOUArrayOfString Lines;
        TOUArrayOfString Log;
    } cases[] = {
        {"40 ms is within the limit", {"simModule ProbePost a cost=40"}, {}},
        {"41 ms is not",
         {"simModule ProbePost a cost=41"},
         {"WRN! " + Text("App.Dbg.LongExecTime", {"name", "a", "operation", "Update", "time", "41"})}},
        {"a pass of 70 ms from two modules of 35 ms",
         {"simModule ProbePost a cost=35", "simModule ProbePost2 b cost=35"},
         {"WRN! " + Text("App.Dbg.LongExecTime", {"operation", "Update", "time", "70"})}},
        {"a pass of exactly 60 ms", {"simModule ProbePost a cost=30", "simModule ProbePost2 b cost=30"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Title);
        // Each case runs as a simulation of its own, ended below, because InitSimulation refuses
        // to start while another one is running.
        StartPost(c.Lines);
        NewLog();
        mgr->Update(10, 10);
        EXPECT_EQ(NewLog(), c.Log);
        mgr->FinalizeSimulation();
    }
    // The pass text drops the module group.
    EXPECT_EQ(Text("App.Dbg.LongExecTime", {"operation", "Update", "time", "70"}).find("modułu"), std::string::npos);
}

TEST_F(SimManagerLife, OtherOperationsReportEveryOverrun)
{
    GPostID = "P1";
    // The clock moves by 50 ms per start and not otherwise, so both overruns fall well within 10
    // seconds. Update would report the second one late; here both are logged at once.
    GPostLines = {"simModule ProbePost a cost=50 costOp=InitSim"};
    mgr->InitSimulation();
    mgr->FinalizeSimulation();
    mgr->InitSimulation();
    TOUArrayOfString warnings;
    // The log also holds the entries about created modules, so just the lines marked as warnings
    // are kept.
    for (const std::string& t : NewLog())
        if (t.compare(0, 5, "WRN! ") == 0) warnings.push_back(t);
    const std::string w = "WRN! " + Text("App.Dbg.LongExecTime", {"name", "a", "operation", "InitSim", "time", "50"});
    EXPECT_EQ(warnings, TOUArrayOfString({w, w}));
}

// ---- Saved states ----

// Offsets of the fields 1 to 15 of a manager record.
std::vector<int64_t> HeaderOffsets(const std::vector<uint8_t>& Bytes)
{
    // Walks the header in the order in which it is stored: five texts, an integer, four texts, two
    // doubles, an integer and a single. Reading is needed because the texts vary in length, so no
    // offset after the first is fixed.
    TMemoryStream s(Bytes);
    std::vector<int64_t> offsets;
    std::string t;
    for (int i = 0; i < 5; ++i) {
        offsets.push_back(s.Position());
        StreamReadStr(s, t);
    }
    offsets.push_back(s.Position());
    StreamReadIntValue(s);
    for (int i = 0; i < 4; ++i) {
        offsets.push_back(s.Position());
        StreamReadStr(s, t);
    }
    double d = 0;
    offsets.push_back(s.Position());
    StreamReadDouble(s, d);
    offsets.push_back(s.Position());
    StreamReadDouble(s, d);
    offsets.push_back(s.Position());
    StreamReadIntValue(s);
    offsets.push_back(s.Position());
    StreamReadSingleValue(s);
    // The last entry is not a field but the end of the header, where the first module record
    // begins. Indexes 0 to 13 are the 14 fields, and 6 to 9 are the timetable and scenario texts.
    offsets.push_back(s.Position());
    return offsets;
}

TEST_F(SimManagerLife, RecordLayout)
{
    GAppDir = "/opt/orva/";
    // The module "quiet" takes no part in saving, so it must be missing both from the hash below
    // and from the module records.
    CreateApp({"simModule ProbeApp app", "simModule ProbeApp2 quiet inState=0"});
    // Stored relative to the program folder, as "roz/t.srj". The file need not exist, because
    // saving uses the lines in memory.
    GTimetableFile = "/opt/orva/roz/t.srj";
    GTimetableLines = {"info dczasp=8:00", "1 2"};
    GSimTime = 3.25;
    GSimStartTime = 3.0;
    GSimDay = 45000;
    GSimTempo = 1.0F;
    StartPost({"simModule ProbePost p1 state=2", "simModule TestSimModuleA s"});
    Probe("p1")->Value = 77;
    EXPECT_TRUE(mgr->HasStateModules());
    TMemoryStream out;
    mgr->SaveState(out);

    TMemoryStream in(out.Bytes());
    std::string t;
    // Each hash covers "type,name," for the modules that save state. The post hash takes them in
    // list order, p1 before s, although the records below follow the state keys and put s first.
    const TOUArrayOfString texts = {"a1", MD5Hex("ProbeApp,app,"), "P1", "v7", MD5Hex("ProbePost,p1,TestSimModuleA,s,")};
    for (const std::string& expected : texts) {
        StreamReadStr(in, t);
        EXPECT_EQ(t, expected);
    }
    EXPECT_EQ(StreamReadIntValue(in), static_cast<int32_t>(EncodeDate(2024, 9, 30)));
    // Each line is stored with a trailing "\r\n", the last one included. No scenario gives an
    // empty name and an empty text.
    const TOUArrayOfString files = {"roz/t.srj", "", "info dczasp=8:00\r\n1 2\r\n", ""};
    for (const std::string& expected : files) {
        StreamReadStr(in, t);
        EXPECT_EQ(t, expected);
    }
    double d = 0;
    StreamReadDouble(in, d);
    EXPECT_EQ(d, 3.25);
    StreamReadDouble(in, d);
    EXPECT_EQ(d, 3.0);
    EXPECT_EQ(StreamReadIntValue(in), 45000);
    EXPECT_EQ(StreamReadSingleValue(in), 1.0F);
    // The modules in state order: app, s (key 1), then p1 (key 2).
    StreamReadStr(in, t);
    EXPECT_EQ(t, "app");
    EXPECT_EQ(StreamReadIntValue(in), 0);
    StreamReadStr(in, t);
    EXPECT_EQ(t, "s");
    in.Seek(16, TSeekOrigin::Current);  // the test module's record
    StreamReadStr(in, t);
    EXPECT_EQ(t, "p1");
    EXPECT_EQ(StreamReadIntValue(in), 77);
    // Nothing follows the last module, so the whole record is accounted for.
    EXPECT_EQ(in.Remaining(), 0);
}

TEST_F(SimManagerLife, NoStateModules)
{
    StartPost({"simModule ProbePost a inState=0"});
    EXPECT_FALSE(mgr->HasStateModules());
    // The MD5 digest of empty input: without a state module nothing enters the hash. The same
    // holds for both module kinds.
    EXPECT_EQ(mgr->_ConfigHash(false), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(mgr->_ConfigHash(true), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST_F(SimManagerLife, AppVersionNumber)
{
    // The date at the start of the version text becomes a day number, and text after it is
    // ignored. An empty text or an impossible date gives 0 instead of an exception.
    const struct {
        const char* Version;
        int32_t Day;
    } cases[] = {
        {"2024.09.30", static_cast<int32_t>(EncodeDate(2024, 9, 30))},
        {"2020.11.04 beta", static_cast<int32_t>(EncodeDate(2020, 11, 4))},
        {"", 0},
        {"2024.13.40", 0},
    };
    for (const auto& c : cases) {
        GAppVersion = c.Version;
        EXPECT_EQ(TORVASimManager::_AppVersionNumber(), c.Day) << c.Version;
    }
}

TEST_F(SimManagerLife, SaveAndLoadRoundTrip)
{
    CreateApp({"simModule ProbeApp app"});
    GSimTime = 2.5;
    GSimStartTime = 2.0;
    GSimDay = 45100;
    GSimTempo = 1.0F;
    StartPost({"simModule ProbePost p1", "simModule ProbePost2 p2"});
    Probe("app")->Value = 5;
    Probe("p1")->Value = 11;
    Probe("p2")->Value = 22;
    TMemoryStream s;
    mgr->SaveState(s);

    // Everything saved is overwritten first, so the checks below can pass only if loading restores
    // it.
    Probe("app")->Value = 0;
    Probe("p1")->Value = 0;
    Probe("p2")->Value = 0;
    GSimTime = 9.0;
    GSimStartTime = 9.0;
    GSimDay = 1;
    GSimTempo = 0.0F;
    s.SetPosition(0);
    Journal().clear();
    mgr->LoadState(s, -1);
    EXPECT_EQ(Probe("app")->Value, 5);
    EXPECT_EQ(Probe("p1")->Value, 11);
    EXPECT_EQ(Probe("p2")->Value, 22);
    EXPECT_EQ(Probe("p1")->LoadedVersion, static_cast<int32_t>(EncodeDate(2024, 9, 30)));
    EXPECT_EQ(GSimTime, 2.5);
    EXPECT_EQ(GSimStartTime, 2.0);
    EXPECT_EQ(GSimDay, 45100);
    EXPECT_EQ(GSimTempo, 1.0F);
    EXPECT_EQ(Calls("InitAfterLoadState"), TOUArrayOfString({"app", "p1", "p2"}));
    // Timetable and scenario are the same before and after loading, so the modules are told that
    // neither changed.
    EXPECT_FALSE(Probe("p1")->TimetableChanged);
    EXPECT_FALSE(Probe("p1")->ScenarioChanged);
}

TEST_F(SimManagerLife, IncompatibleHeadersChangeNothing)
{
    CreateApp({"simModule ProbeApp app"});
    StartPost({"simModule ProbePost p1"});
    TMemoryStream saved;
    mgr->SaveState(saved);
    const std::string p = "TORVASimManager.LoadState: ";

    // The saved record stays the same and one current value changes per case. Clearing InState
    // takes the module out of the configuration hash, which then differs from the stored one. Undo
    // is needed because a second mismatch in the next case could hide the error being tested.
    const struct {
        const char* Title;
        std::function<void()> Change;
        std::function<void()> Undo;
        std::string Error;
    } cases[] = {
        {"application version", [] { GAppCfgVer = "a2"; }, [] { GAppCfgVer = "a1"; },
         p + Text("App.AppVerIncompatible")},
        {"application modules", [&] { Probe("app")->InState = false; }, [&] { Probe("app")->InState = true; },
         p + Text("App.AppCfgIncompatible")},
        {"post", [] { GPostID = "P2"; }, [] { GPostID = "P1"; }, p + Text("App.PostMismatch")},
        {"post version", [] { GPostVer = "v8"; }, [] { GPostVer = "v7"; }, p + Text("App.PostVerIncompatible")},
        {"post modules", [&] { Probe("p1")->InState = false; }, [&] { Probe("p1")->InState = true; },
         p + Text("App.PostCfgIncompatible")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Title);
        c.Change();
        // Marker values that differ from the record. They must survive, so the header has to be
        // compared in full before anything is taken over.
        GSimTime = 7.0;
        GTimetableFile = "keep.srj";
        Probe("p1")->Value = 99;
        Journal().clear();
        // A new stream on the same bytes starts at position 0, whatever the previous case has
        // read.
        TMemoryStream s(saved.Bytes());
        EXPECT_EQ(ErrorOf([&] { mgr->LoadState(s, -1); }), c.Error);
        EXPECT_EQ(GSimTime, 7.0);
        EXPECT_EQ(GTimetableFile, "keep.srj");
        EXPECT_EQ(Probe("p1")->Value, 99);
        EXPECT_TRUE(Calls("LoadState").empty());
        c.Undo();
    }
}

TEST_F(SimManagerLife, ShortAndBrokenRecords)
{
    StartPost({"simModule ProbePost p1"});
    GSimTime = 1.5;
    TMemoryStream saved;
    mgr->SaveState(saved);
    const std::vector<uint8_t> full = saved.Bytes();
    const std::vector<int64_t> offsets = HeaderOffsets(full);
    const auto headerEnd = static_cast<size_t>(offsets.back());
    // One module record: a 4-byte length, the 2 characters of "p1" and the probe's 4-byte integer.
    // The limits in the loop below are built on these sizes.
    ASSERT_EQ(full.size(), headerEnd + 4 + 2 + 4);

    const std::string incompatible = Text("App.SavFileIncompatible");
    for (size_t cut = 0; cut < full.size(); ++cut) {
        SCOPED_TRACE(cut);
        GSimTime = 8.0;
        Probe("p1")->Value = 3;
        TMemoryStream s(std::vector<uint8_t>(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(cut)));
        const std::string error = ErrorOf([&] { mgr->LoadState(s, -1); });
        // A cut inside the header is refused as an incompatible file, with the simulation time
        // untouched.
        if (cut < headerEnd) {
            EXPECT_NE(error.find(incompatible), std::string::npos) << error;
            EXPECT_EQ(GSimTime, 8.0);
        } else if (cut < headerEnd + 6) {
            // The header is complete, but the 6 bytes of the module name are not, so no valid
            // state is found for p1.
            EXPECT_EQ(error, "TORVASimManager.LoadState: " + Text("App.Dbg.NoValidModuleState", {"name", "p1"}));
        } else {
            // With 6 to 9 bytes after the header the name is complete, and the failure comes from
            // the probe's own read. It is therefore wrapped as an exception of that module.
            EXPECT_EQ(error, Failure("TORVASimManager.LoadState: ", "p1", "Stream read error"));
        }
        EXPECT_EQ(Probe("p1")->Value, 3);
    }

    // A text count far beyond the bytes that remain is refused before
    // anything is allocated or changed.
    for (size_t field = 6; field < 10; ++field) {
        // Fields 6 to 9 are the timetable and scenario names and their texts. The first 4 bytes of
        // each are its length, which is replaced by a value of nearly 2 GB.
        std::vector<uint8_t> bad = full;
        const int32_t huge = 0x7FFFFFF0;
        std::memcpy(bad.data() + offsets[field], &huge, 4);
        TMemoryStream s(bad);
        GSimTime = 8.0;
        EXPECT_NE(ErrorOf([&] { mgr->LoadState(s, -1); }).find(incompatible), std::string::npos);
        EXPECT_EQ(GSimTime, 8.0);
    }
    // A module name that does not match.
    std::vector<uint8_t> other = full;
    // Skips the 4-byte length and changes the first letter, so the stored name "p1" reads "q1".
    other[headerEnd + 4] = 'q';
    TMemoryStream s(other);
    EXPECT_EQ(ErrorOf([&] { mgr->LoadState(s, -1); }),
              "TORVASimManager.LoadState: " + Text("App.Dbg.NoValidModuleState", {"name", "p1"}));
}

TEST_F(SimManagerLife, CheckStateStr)
{
    TMemoryStream s;
    StreamWriteStr(s, "abc");
    StreamWriteStr(s, "abd");
    s.SetPosition(0);
    // The text is consumed whether or not it matches: the second call reads "abd" and returns
    // false. The third and fourth calls are at the end of the stream, where the last argument
    // decides between returning false and raising.
    EXPECT_TRUE(mgr->_CheckStateStr(s, "abc", false));
    EXPECT_FALSE(mgr->_CheckStateStr(s, "abc", false));
    EXPECT_FALSE(mgr->_CheckStateStr(s, "abc", true));
    EXPECT_EQ(ErrorOf([&] { mgr->_CheckStateStr(s, "abc", false); }),
              "TORVASimManager._CheckStateStr: " + Text("App.SavFileIncompatible"));
}

// Adds a real temporary folder to the fixture for the tests in which loading may read timetable
// and scenario files.
class SimManagerLifeFiles : public SimManagerLife {
protected:
    void SetUp() override
    {
        // Must run first, because the base SetUp clears GAppDir, which is set at the end of this
        // method.
        SimManagerLife::SetUp();
        // The random seed and the test's name go into the folder name, so tests of this fixture do
        // not share files.
        root = std::filesystem::temp_directory_path() /
               ("orva_life_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An aborted earlier run may have left a folder of the same name with files in it.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "app" / "roz");
        // The closing slash is needed, since the tests append names such as "roz/t.srj" directly.
        GAppDir = (root / "app").string() + "/";
    }
    void TearDown() override
    {
        // The manager is destroyed before the files it may refer to are deleted.
        SimManagerLife::TearDown();
        std::filesystem::remove_all(root);
    }
    void Write(const std::filesystem::path& Path, const std::string& Content)
    {
        // Binary mode keeps "\r\n" as written on each platform. The file is closed when the method
        // returns, so it can be read right after. The folder must already exist.
        std::ofstream f(Path, std::ios::binary);
        f << Content;
    }
    std::filesystem::path root;
};

TEST_F(SimManagerLifeFiles, StoredTimetableAndScenarioWinOverTheirFiles)
{
    GTimetableFile = GAppDir + "roz/t.srj";
    GTimetableLines = {"info dczasp=8:00", "train 1"};
    GScenarioFile = GAppDir + "roz/s.scn";
    GScenarioLines = {"simModuleState p1", "act"};
    StartPost({"simModule ProbePost p1"});
    TMemoryStream saved;
    mgr->SaveState(saved);
    // The timetable file now differs from the saved text and the scenario file was not created at
    // all, so reading either of them would show up in the checks.
    Write(root / "app" / "roz" / "t.srj", "edited\r\n");

    const struct {
        const char* Title;
        TOUArrayOfString TimetableBefore;
        std::string ScenarioFileBefore;
        bool TimetableChanged;
        bool ScenarioChanged;
    } cases[] = {
        {"nothing changed", {"info dczasp=8:00", "train 1"}, GAppDir + "roz/s.scn", false, false},
        {"other timetable text", {"train 2"}, GAppDir + "roz/s.scn", true, false},
        {"other scenario name", {"info dczasp=8:00", "train 1"}, GAppDir + "roz/s2.scn", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Title);
        // The two settings are made anew per case, because the previous load replaced them. The
        // flags passed to the modules come from comparing these values with the stored ones.
        GTimetableLines = c.TimetableBefore;
        GScenarioFile = c.ScenarioFileBefore;
        TMemoryStream s(saved.Bytes());
        mgr->LoadState(s, -1);
        EXPECT_EQ(GTimetableLines, TOUArrayOfString({"info dczasp=8:00", "train 1"}));
        EXPECT_EQ(GTimetableFile, GAppDir + "roz/t.srj");
        // The info values are derived from the "info" line of the restored text, so they must be
        // rebuilt together with the lines.
        EXPECT_EQ(AttrGetStr(GTimetableInfo, "dczasp", "", true), "8:00");
        EXPECT_EQ(GScenarioFile, GAppDir + "roz/s.scn");
        EXPECT_EQ(Probe("p1")->ScnLines, TOUArrayOfString({"act"}));
        EXPECT_EQ(Probe("p1")->TimetableChanged, c.TimetableChanged);
        EXPECT_EQ(Probe("p1")->ScenarioChanged, c.ScenarioChanged);
    }
}

TEST_F(SimManagerLifeFiles, EmptyStoredTextReadsTheFile)
{
    GTimetableFile = GAppDir + "roz/t.srj";
    GScenarioFile = GAppDir + "roz/s.scn";
    // No lines were loaded, so the record holds the file names with empty texts. Loading must then
    // fall back to the files themselves.
    StartPost({"simModule ProbePost p1"});
    TMemoryStream saved;
    mgr->SaveState(saved);

    // Missing files.
    const std::string p = "TORVASimManager.LoadState: ";
    GSimTime = 4.0;
    TMemoryStream s1(saved.Bytes());
    // The timetable is looked for first; once it exists, the next attempt fails at the scenario.
    // Messages show the stored relative name.
    EXPECT_EQ(ErrorOf([&] { mgr->LoadState(s1, -1); }), p + Text("App.TimetableMissing", {"file", "roz/t.srj"}));
    Write(root / "app" / "roz" / "t.srj", "from file\r\n");
    TMemoryStream s2(saved.Bytes());
    EXPECT_EQ(ErrorOf([&] { mgr->LoadState(s2, -1); }), p + Text("App.ScenarioMissing", {"file", "roz/s.scn"}));
    // Both failures come before the simulation time is taken over, although the second attempt had
    // already found the timetable.
    EXPECT_EQ(GSimTime, 4.0);

    // Present files are read, the scenario with its includes.
    Write(root / "app" / "roz" / "s.scn", "include inc.scn\r\n");
    Write(root / "app" / "roz" / "inc.scn", "included\r\n");
    TMemoryStream s3(saved.Bytes());
    mgr->LoadState(s3, -1);
    EXPECT_EQ(GTimetableLines, TOUArrayOfString({"from file"}));
    EXPECT_EQ(GScenarioLines, TOUArrayOfString({"included"}));
    // The simulation ran with an empty timetable before, so the text read from the file counts as
    // a change.
    EXPECT_TRUE(Probe("p1")->TimetableChanged);
}

TEST_F(SimManagerLifeFiles, StoredNamesStayInsideTheApplicationFolder)
{
    // The file does exist, one level above the program folder. The load must still report it as
    // missing, which proves that the location is refused and not merely that nothing was found.
    Write(root / "outside.srj", "secret\r\n");
    GTimetableFile = GAppDir + "../outside.srj";
    StartPost({"simModule ProbePost p1"});
    TMemoryStream saved;
    mgr->SaveState(saved);
    TMemoryStream s(saved.Bytes());
    EXPECT_EQ(ErrorOf([&] { mgr->LoadState(s, -1); }),
              "TORVASimManager.LoadState: " + Text("App.TimetableMissing", {"file", "../outside.srj"}));
}

// ---- Debug console and interfaces ----

TEST_F(SimManagerLife, DebugConsoleStateViews)
{
    // Supplies the canvases for the state views, since the manager gets its bitmaps through this
    // callback.
    mgr->NewStateBitmap = [](int32_t W, int32_t H) { return std::make_shared<TOUCanvas>(W, H); };
    StartPost({"simModule ProbePost drawer draws=1", "simModule ProbePost2 plain", "simModule TestSimModuleA t"});
    TOUDebugConsole console;
    mgr->SetDebugConsole(&console);
    // Attaching a console asks the modules to draw once at 0, 0 and lists those that return true.
    // "plain" returns false and is left out.
    EXPECT_EQ(console.StateModules(), TOUArrayOfString({"drawer", "t"}));
    EXPECT_EQ(Probe("drawer")->DrawArgs, std::vector<int32_t>({0, 0, 0}));
    ASSERT_TRUE(console.OnDebugViewDrawRequest);

    TOUCanvas bmp(10, 10);
    // A draw request is passed on by module name with its arguments unchanged, negative ones
    // included. It reaches "plain" too, although that module is not in the list.
    console.OnDebugViewDrawRequest(&console, "plain", bmp, 3, -4, true);
    EXPECT_EQ(Probe("plain")->DrawArgs, std::vector<int32_t>({3, -4, 1}));
    Journal().clear();
    // An unknown name is ignored: no module is called and nothing is raised.
    console.OnDebugViewDrawRequest(&console, "nobody", bmp, 0, 0, false);
    EXPECT_TRUE(Journal().empty());

    // Attaching another console takes the handler away from the first.
    TOUDebugConsole second;
    mgr->SetDebugConsole(&second);
    EXPECT_FALSE(console.OnDebugViewDrawRequest);
    EXPECT_TRUE(second.OnDebugViewDrawRequest);
    // A handler of the program's own stays.
    bool own = false;
    TOUDebugConsole third;
    // Set before attaching. The manager fills in its own handler just when there is none, but it
    // still gives the console the list of modules.
    third.OnDebugViewDrawRequest = [&](TOUDebugConsole*, const std::string&, TOUCanvas&, int32_t, int32_t, bool) {
        own = true;
    };
    mgr->SetDebugConsole(&third);
    third.OnDebugViewDrawRequest(&third, "x", bmp, 0, 0, false);
    EXPECT_TRUE(own);
    EXPECT_EQ(third.StateModules(), TOUArrayOfString({"drawer", "t"}));

    // The manager leaves no handler behind that would call it.
    mgr->SetDebugConsole(&second);
    mgr.reset();
    EXPECT_FALSE(second.OnDebugViewDrawRequest);
}

TEST_F(SimManagerLife, InterfacesByIdentifier)
{
    CreateApp({"simModule TestAppModuleA app"});
    StartPost({"simModule ProbePost p1", "simModule ProbePost2 p2", "simModule TestSimModuleB s"});
    // An empty name takes the first module in the list that offers the interface. A given name
    // restricts the search to that module and is compared with exact case, so "P2" finds nothing,
    // and "s" fails because it lacks the interface.
    const struct {
        const char* IID;
        const char* Name;
        bool Found;
        const char* Module;
    } cases[] = {
        {IProbeIntf::IID, "", true, "p1"},
        {IProbeIntf::IID, "p2", true, "p2"},
        {IProbeIntf::IID, "s", false, ""},
        {IProbeIntf::IID, "P2", false, ""},
        {ITestAppModule::IID, "", true, "app"},
        {ITestSimModule::IID, "", true, "s"},
        {"{00000000-0000-0000-0000-000000000000}", "", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.IID) + " " + c.Name);
        // A junk value that is not null, so that a failed lookup must be seen to clear it.
        void* intf = reinterpret_cast<void*>(1);
        EXPECT_EQ(GetSimModuleIntfByName(c.IID, c.Name, intf), c.Found);
        if (!c.Found) {
            EXPECT_EQ(intf, nullptr);
            continue;
        }
        TORVABaseSimModule* m = mgr->Modules->ObjByName(c.Module);
        EXPECT_EQ(intf, m->QueryInterface(c.IID));
    }
    void* intf = nullptr;
    ASSERT_TRUE(GetSimModuleIntf(IProbeIntf::IID, intf));
    // The cast back from void* is valid because QueryInterface converted to this same type first.
    // Calling through it shows that the pointer is adjusted correctly.
    EXPECT_EQ(static_cast<IProbeIntf*>(intf)->ProbeName(), "p1");
    mgr.reset();
    // Once the manager is gone, the lookup has to report failure instead of searching its modules.
    EXPECT_FALSE(GetSimModuleIntf(IProbeIntf::IID, intf));
}

// ---- Destruction ----

TEST_F(SimManagerLife, DestructionEndsEverything)
{
    CreateApp({"simModule ProbeApp app"});
    StartPost({"simModule ProbePost p1"});
    Journal().clear();
    mgr.reset();
    // The running simulation is ended first: both modules are finalised for it and the post module
    // is freed. Then the application module is finalised and freed. Form references are cleared
    // ahead of each freeing, and unlike in FinalizeSimulation no view is reloaded.
    EXPECT_EQ(Journal(), TOUArrayOfString({"FinalizeSim:app", "FinalizeSim:p1", "ClearFormRefs", "Free:p1",
                                           "FinalizeApp:app", "ClearFormRefs", "Free:app"}));
    EXPECT_FALSE(GSimInitialised);
    EXPECT_EQ(GSimManager, nullptr);
}

TEST_F(SimManagerLife, DestructionFreesModulesEvenWhenOneFails)
{
    CreateApp({"simModule ProbeApp app"});
    // p1 raises while the simulation is being ended, before its modules are freed, which
    // interrupts the normal path of the destructor.
    StartPost({"simModule ProbePost p1 fail=FinalizeSim", "simModule ProbePost2 p2"});
    Journal().clear();
    mgr.reset();
    // All three modules are freed despite the failure, and the application module still gets its
    // FinalizeApp.
    EXPECT_EQ(Calls("Free"), TOUArrayOfString({"app", "p1", "p2"}));
    EXPECT_EQ(Calls("FinalizeApp"), TOUArrayOfString({"app"}));
    EXPECT_FALSE(GSimInitialised);
    const TOUArrayOfString log = NewLog();
    ASSERT_FALSE(log.empty());
    // The failure ends up in the log because an exception leaving a destructor would normally
    // terminate the program.
    EXPECT_EQ(log.back(),
              "ERR! " + Flat(Failure("TORVASimManager._FinalizeSimModules / Sim: ", "p1", "boom in FinalizeSim")));
}

}  // namespace

}  // namespace sim_manager_life_test
