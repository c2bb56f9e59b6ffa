/*
 * Tests the defaults and empty operations of the module base class, then the factory that turns a
 * type name into a module. A name goes one of two ways: built-in names are made by a registered
 * constructor, and other names are passed to the global SimModuleCreateHook. Both the hook and the
 * constructor registry outlive a single factory object, so the fixture has to put them back
 * between tests. Failures arrive as EORVAError, and the tests compare the full message text, which
 * tells an unknown name from a known one that has no working constructor.
 */
#include "core/sim_module.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "core/draw/canvas.h"
#include "core/log.h"
#include "core/test_modules.h"
#include "core/types.h"

namespace sim_module_test {

namespace {

// A module class of the tests, to see which constructor made a module.
class TTestModule : public TORVABaseSimModule {
public:
    // IsAppModule is switched on here, against the base default of false, so a test can see that
    // the factory hands on the constructor's setting unchanged.
    explicit TTestModule(std::string AMadeBy) : MadeBy(std::move(AMadeBy)) { IsAppModule = true; }
    std::string MadeBy;
};

// Restores the hook and the TelDGTE constructor after each test.
class SimModuleFactoryTest : public ::testing::Test {
protected:
    // The save must come before the test body, since the tests overwrite the global hook directly.
    void SetUp() override { savedHook_ = SimModuleCreateHook; }
    void TearDown() override
    {
        SimModuleCreateHook = savedHook_;
        // This runs after every test of the fixture, including those that registered nothing. The
        // types added by RegisterTestModules are not taken out again, so a later test must not
        // count on their being absent.
        TORVASimModuleFactory::UnregisterBuiltInType(TORVASimModuleFactory::TypeTelDGTE);
    }

    // Gives the message of the EORVAError that CreateSimModule raises for T. When creation
    // succeeds it gives a fixed text that matches no expected message, so the comparing test
    // fails. An exception of another type passes through to the test framework.
    static std::string FailureOf(const std::string& T)
    {
        TORVASimModuleFactory factory;
        try {
            factory.CreateSimModule(T);
        } catch (const EORVAError& e) {
            return e.what();
        }
        return "(no failure)";
    }

    TORVASimModuleCreateHook savedHook_;
};

TEST(SimModuleBaseTest, NewModuleTakesPartInEverythingAsAPostModuleLoggingUnderApp)
{
    // Modules depend on these values when they don't set their own, so a changed default here
    // changes the order or the participation of such modules.
    TORVABaseSimModule m;
    EXPECT_FALSE(m.IsAppModule);
    EXPECT_FALSE(m.SingleInstance);
    EXPECT_TRUE(m.InInit);
    EXPECT_TRUE(m.InUpdate);
    EXPECT_TRUE(m.InState);
    EXPECT_EQ(m.InitOrder, 1);
    EXPECT_EQ(m.UpdateOrder, 1);
    EXPECT_EQ(m.StateOrder, 1);
    EXPECT_EQ(m.LogCategory, "App");
    EXPECT_EQ(m.NrID, -1);
    EXPECT_TRUE(m.TypeName.empty());
    EXPECT_TRUE(m.CfgLines.empty());
    EXPECT_TRUE(m.ScnLines.empty());
    EXPECT_TRUE(m.Forms.empty());
    EXPECT_EQ(m.ClassName(), "TORVABaseSimModule");
}

TEST(SimModuleBaseTest, BaseOperationsOfferNothing)
{
    TORVABaseSimModule m;
    m.LoadData();
    m.InitApp();
    m.InitSim();
    m.LoadScenario();
    m.InitAfterLoadState(true, true);
    m.FinalizeSim();
    m.FinalizeApp();
    m.SetScale(0, 50);
    EXPECT_TRUE(m.GetScales(0).empty());
    EXPECT_EQ(m.QueryInterface("{0BA7837B-9344-4B39-BF78-74154FB4FD8B}"), nullptr);
    TOUCanvas canvas(100, 100);
    EXPECT_FALSE(m.DrawState(canvas, 0, 0, false));
}

TEST(SimModuleBaseTest, LogWritesInTheModulesCategory)
{
    TORVABaseSimModule m;
    m.Log("first");
    m.LogCategory = "Test";
    m.Log("second");
    // The debug log is shared by the whole program and may already hold older entries, so only the
    // last two are examined. The size check comes first because size() - 2 would wrap round to a
    // huge index on a shorter list.
    const auto& items = OUDebugLog().Items();
    ASSERT_GE(items.size(), 2u);
    EXPECT_EQ(items[items.size() - 2].Category, "App");
    EXPECT_EQ(items[items.size() - 2].Text, "first");
    EXPECT_EQ(items.back().Category, "Test");
    EXPECT_EQ(items.back().Text, "second");
}

TEST_F(SimModuleFactoryTest, UnknownTypesGoToTheHookByExactName)
{
    // The hook keeps a reference to this local, so it may be called only while the test body runs.
    // TearDown replaces it without calling it.
    std::string asked;
    SimModuleCreateHook = [&asked](const std::string& T, bool& Found) -> std::unique_ptr<TORVABaseSimModule> {
        asked = T;
        Found = T == "MyModule";
        if (!Found) return nullptr;
        return std::make_unique<TTestModule>("hook");
    };
    TORVASimModuleFactory factory;
    auto m = factory.CreateSimModule("MyModule");
    ASSERT_NE(m, nullptr);
    // The hook left TypeName empty, so it is CreateSimModule that fills in the requested name.
    EXPECT_EQ(m->TypeName, "MyModule");
    EXPECT_EQ(dynamic_cast<TTestModule&>(*m).MadeBy, "hook");

    // A built-in name in another letter case is not built in.
    EXPECT_EQ(FailureOf("testsimmodulea"),
              "TORVASimModuleFactory.CreateSimModule: Nieznany typ modułu testsimmodulea.");
    // The hook received the name before the failure was raised, with its letter case unchanged.
    EXPECT_EQ(asked, "testsimmodulea");
    EXPECT_EQ(FailureOf("teldgte"), "TORVASimModuleFactory.CreateSimModule: Nieznany typ modułu teldgte.");
}

TEST_F(SimModuleFactoryTest, HookFailuresAreUnknownTypes)
{
    struct Case {
        const char* what;
        TORVASimModuleCreateHook hook;
    };
    // A hook result counts only when Found is true and a module comes with it. Each row breaks one
    // of these conditions, and the last shows that a module returned with Found false is dropped.
    const Case cases[] = {
        {"no hook", nullptr},
        {"not found", [](const std::string&, bool& Found) -> std::unique_ptr<TORVABaseSimModule> {
             Found = false;
             return nullptr;
         }},
        {"found without a module", [](const std::string&, bool& Found) -> std::unique_ptr<TORVABaseSimModule> {
             Found = true;
             return nullptr;
         }},
        {"a module but not found", [](const std::string&, bool& Found) -> std::unique_ptr<TORVABaseSimModule> {
             Found = false;
             return std::make_unique<TTestModule>("hook");
         }},
    };
    for (const Case& c : cases) {
        SimModuleCreateHook = c.hook;
        EXPECT_EQ(FailureOf("Other"), "TORVASimModuleFactory.CreateSimModule: Nieznany typ modułu Other.") << c.what;
    }
}

TEST_F(SimModuleFactoryTest, TelephoneModuleIsKnownButNotAvailableUntilItsLibraryRegistersIt)
{
    // This hook would supply a module for whatever name it gets. A failure with hookAsked still
    // false therefore shows that a built-in name never falls back to the hook.
    bool hookAsked = false;
    SimModuleCreateHook = [&hookAsked](const std::string&, bool& Found) -> std::unique_ptr<TORVABaseSimModule> {
        hookAsked = true;
        Found = true;
        return std::make_unique<TTestModule>("hook");
    };
    EXPECT_EQ(FailureOf("TelDGTE"),
              "TORVASimModuleFactory.CreateSimModule: Moduł typu TelDGTE nie jest dostępny w tej wersji programu.");
    EXPECT_FALSE(hookAsked);

    ASSERT_TRUE(TORVASimModuleFactory::RegisterBuiltInType(
        "TelDGTE", [] { return std::make_unique<TTestModule>("telephony"); }));
    TORVASimModuleFactory factory;
    auto m = factory.CreateSimModule("TelDGTE");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->TypeName, "TelDGTE");
    EXPECT_EQ(dynamic_cast<TTestModule&>(*m).MadeBy, "telephony");
    EXPECT_TRUE(m->IsAppModule);
    EXPECT_FALSE(hookAsked);

    // A constructor that gives nothing is no module either.
    ASSERT_TRUE(TORVASimModuleFactory::RegisterBuiltInType("TelDGTE", [] { return nullptr; }));
    // The second registration replaced the first, so the new constructor gives null, which is
    // reported just like a missing constructor.
    EXPECT_EQ(FailureOf("TelDGTE"),
              "TORVASimModuleFactory.CreateSimModule: Moduł typu TelDGTE nie jest dostępny w tej wersji programu.");
}

TEST_F(SimModuleFactoryTest, TestModuleNamesMakeTheirClasses)
{
    RegisterTestModules();
    // The hook accepts every name, so a type that wrongly fell through to it would come back as a
    // TTestModule and fail the class name check below.
    SimModuleCreateHook = [](const std::string&, bool& Found) -> std::unique_ptr<TORVABaseSimModule> {
        Found = true;
        return std::make_unique<TTestModule>("hook");
    };
    struct Case {
        const char* type;
        const char* className;
        bool app;
    };
    const Case cases[] = {
        {"TestAppModuleA", "TORVATestAppModuleA", true},  {"TestAppModuleB", "TORVATestAppModuleB", true},
        {"TestAppModuleC", "TORVATestAppModuleC", true},  {"TestSimModuleA", "TORVATestSimModuleA", false},
        {"TestSimModuleB", "TORVATestSimModuleB", false}, {"TestSimModuleC", "TORVATestSimModuleC", false},
    };
    TORVASimModuleFactory factory;
    for (const Case& c : cases) {
        auto m = factory.CreateSimModule(c.type);
        ASSERT_NE(m, nullptr) << c.type;
        EXPECT_EQ(m->ClassName(), c.className);
        EXPECT_EQ(m->TypeName, c.type);
        EXPECT_EQ(m->IsAppModule, c.app) << c.type;
    }
}

TEST_F(SimModuleFactoryTest, OnlyTheBuiltInNamesCanBeRegistered)
{
    // The comparison covers the order as well as the names. TelDGTE is listed although no
    // constructor is registered for it at this point, so the list holds the names that are known,
    // not those that can be made.
    const TOUArrayOfString expected = {"TestAppModuleA", "TestAppModuleB", "TestAppModuleC", "TestSimModuleA",
                                       "TestSimModuleB", "TestSimModuleC", "TelDGTE"};
    EXPECT_EQ(TORVASimModuleFactory::BuiltInTypeNames(), expected);
    for (const char* name : {"MyModule", "teldgte", ""})
        EXPECT_FALSE(TORVASimModuleFactory::RegisterBuiltInType(
            name, [] { return std::make_unique<TTestModule>("x"); }))
            << name;
    // The refused registration left no trace: the name still goes the way of an unknown type.
    EXPECT_EQ(FailureOf("MyModule"), "TORVASimModuleFactory.CreateSimModule: Nieznany typ modułu MyModule.");
}

}  // namespace

}  // namespace sim_module_test
