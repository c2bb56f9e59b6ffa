#pragma once
// Configurable simulation modules: the base class of every module that the
// module manager creates from "simModule " lines, and the factory that turns
// a type name into a new module.
//
// The manager sets a module's UName, its list gives the NrID; the factory
// sets TypeName. A descendant sets its kind, its participation flags, its
// order keys and its log category in its constructor.
//
// Windows are held as Qt widgets through forward declarations only: this
// unit does not depend on Qt, the window code fills and reads Forms.
//
// Used from the user-interface thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/base_obj.h"
#include "core/types.h"

class QWidget;
class TOUCanvas;

class TORVABaseSimModule : public TORVABaseObj {
public:
    TORVABaseSimModule();
    // Forgets the windows of Forms without freeing them.
    ~TORVABaseSimModule() override;

    std::string ClassName() const override { return "TORVABaseSimModule"; }

    // Once after creation, with CfgLines and the attributes filled.
    virtual void LoadData();
    // At every simulation start / end, every module.
    virtual void InitSim();
    virtual void FinalizeSim();
    // Once at program start / end, application modules.
    virtual void InitApp();
    virtual void FinalizeApp();
    // At simulation start when the module's scenario block is not empty.
    virtual void LoadScenario();
    // After a saved state was loaded.
    virtual void InitAfterLoadState(bool timetableChanged, bool scenarioChanged);
    // Draws the module's state view of the debug console; false: the module
    // has none (the base).
    virtual bool DrawState(TOUCanvas& bmp, int32_t cx, int32_t cy, bool imp);
    // The scales (percentages) offered for window number index of Forms;
    // none in the base.
    virtual TOUArrayOfInteger GetScales(int32_t index);
    // Shows window number index at one of the offered percentages.
    virtual void SetScale(int32_t index, int32_t percent);

    // The interface with the text identifier IID, or nullptr when the module
    // does not implement it. A module that implements interface I returns
    // static_cast<void*>(static_cast<I*>(this)); the caller casts back to I*.
    virtual void* QueryInterface(const std::string& IID);

    // One log line in the module's LogCategory.
    void Log(const std::string& Text) const;

    TOUArrayOfString CfgLines;   // the module's block of its configuration
    TOUArrayOfString ScnLines;   // the module's block of the scenario
    std::vector<QWidget*> Forms;  // the module's windows; not owned
    std::string TypeName;        // the type name of the declaration
    bool IsAppModule = false;    // application module (else post module)
    bool SingleInstance = false;  // no second module of this TypeName
    bool InInit = true;          // takes part in Init/Finalize App/Sim
    bool InUpdate = true;        // takes part in the manager's Update
    bool InState = true;         // takes part in saved states and the hash
    int32_t InitOrder = 1;       // order keys: lower first
    int32_t UpdateOrder = 1;
    int32_t StateOrder = 1;
    std::string LogCategory = "App";
};

// Asked by the factory for a type it does not know itself: returns the new
// module and sets Found, or leaves Found false.
using TORVASimModuleCreateHook =
    std::function<std::unique_ptr<TORVABaseSimModule>(const std::string& TypeName, bool& Found)>;

// The hook the session shell installs before it creates the module manager;
// empty at start.
extern TORVASimModuleCreateHook SimModuleCreateHook;

// Makes a module of one built-in type.
using TORVASimModuleConstructor = std::function<std::unique_ptr<TORVABaseSimModule>()>;

class TORVASimModuleFactory {
public:
    // The type names the factory knows itself (compared exactly).
    static constexpr const char* TypeTelDGTE = "TelDGTE";
    static const TOUArrayOfString& BuiltInTypeNames();

    // A new module of type T with TypeName = T. Raises EORVAError with
    // "TORVASimModuleFactory.CreateSimModule: " and the text of
    // "App.Dbg.ModuleTypeUnknown" for a type neither built in nor answered
    // by the hook, and of "App.Dbg.ModuleNotAvailable" for a built-in type
    // whose module is not part of this build.
    std::unique_ptr<TORVABaseSimModule> CreateSimModule(const std::string& T);

    // Installs the constructor of a built-in type; the library that holds the
    // module's class calls it at program start. Returns false (and installs
    // nothing) for a name that is not built in.
    static bool RegisterBuiltInType(const std::string& T, TORVASimModuleConstructor Create);
    // Removes the constructor again (tests).
    static void UnregisterBuiltInType(const std::string& T);
    // Registers the factory's default texts ("App.Dbg.ModuleTypeUnknown",
    // "App.Dbg.ModuleNotAvailable").
    static void _RegisterTexts();
};
