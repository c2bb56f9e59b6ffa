#include "core/sim_module.h"

#include <map>
#include <utility>

#include "core/log.h"
#include "core/messages.h"
#include "core/sim_manager.h"

// ---- TORVABaseSimModule ----

TORVABaseSimModule::TORVABaseSimModule() = default;

TORVABaseSimModule::~TORVABaseSimModule() = default;

void TORVABaseSimModule::LoadData() {}

void TORVABaseSimModule::InitSim() {}

void TORVABaseSimModule::FinalizeSim() {}

void TORVABaseSimModule::InitApp() {}

void TORVABaseSimModule::FinalizeApp() {}

void TORVABaseSimModule::LoadScenario() {}

void TORVABaseSimModule::InitAfterLoadState(bool /*timetableChanged*/, bool /*scenarioChanged*/) {}

bool TORVABaseSimModule::DrawState(TOUCanvas& /*bmp*/, int32_t /*cx*/, int32_t /*cy*/, bool /*imp*/)
{
    return false;
}

TOUArrayOfInteger TORVABaseSimModule::GetScales(int32_t /*index*/) { return {}; }

void TORVABaseSimModule::SetScale(int32_t /*index*/, int32_t /*percent*/) {}

void* TORVABaseSimModule::QueryInterface(const std::string& /*IID*/) { return nullptr; }

void TORVABaseSimModule::Log(const std::string& Text) const { ::Log(LogCategory, Text); }

// ---- Globals of the module manager ----

// Defined with the module base rather than with the manager, so that code
// that only looks at them does not need the manager's code.
IORVAFormManagerIntf* GFormManagerIntf = nullptr;
TORVASimManager* GSimManager = nullptr;

// ---- TORVASimModuleFactory ----

TORVASimModuleCreateHook SimModuleCreateHook;

namespace {

// Constructors of the built-in types that the program has installed.
std::map<std::string, TORVASimModuleConstructor>& Constructors()
{
    static std::map<std::string, TORVASimModuleConstructor> constructors;
    return constructors;
}

bool IsBuiltIn(const std::string& T)
{
    for (const std::string& n : TORVASimModuleFactory::BuiltInTypeNames())
        if (n == T) return true;
    return false;
}

[[noreturn]] void Refuse(const std::string& Key, const std::string& T)
{
    TORVASimModuleFactory::_RegisterTexts();
    throw EORVAError("TORVASimModuleFactory.CreateSimModule: " + GetText(Key, {"type", T}, true));
}

}  // namespace

const TOUArrayOfString& TORVASimModuleFactory::BuiltInTypeNames()
{
    static const TOUArrayOfString names = {"TestAppModuleA", "TestAppModuleB", "TestAppModuleC", "TestSimModuleA",
                                           "TestSimModuleB", "TestSimModuleC", TypeTelDGTE};
    return names;
}

std::unique_ptr<TORVABaseSimModule> TORVASimModuleFactory::CreateSimModule(const std::string& T)
{
    std::unique_ptr<TORVABaseSimModule> module;
    if (IsBuiltIn(T)) {
        const auto it = Constructors().find(T);
        if (it == Constructors().end() || !it->second) Refuse("App.Dbg.ModuleNotAvailable", T);
        module = it->second();
        if (!module) Refuse("App.Dbg.ModuleNotAvailable", T);
    } else {
        bool found = false;
        if (SimModuleCreateHook) module = SimModuleCreateHook(T, found);
        // A hook that claims the type must give a module; one that gives a
        // module without claiming the type has its module discarded.
        if (!found || !module) Refuse("App.Dbg.ModuleTypeUnknown", T);
    }
    module->TypeName = T;
    return module;
}

void TORVASimModuleFactory::_RegisterTexts()
{
    RegisterText("App.Dbg.ModuleTypeUnknown", "Nieznany typ modułu <type>.");
    RegisterText("App.Dbg.ModuleNotAvailable", "Moduł typu <type> nie jest dostępny w tej wersji programu.");
}

bool TORVASimModuleFactory::RegisterBuiltInType(const std::string& T, TORVASimModuleConstructor Create)
{
    if (!IsBuiltIn(T)) return false;
    Constructors()[T] = std::move(Create);
    return true;
}

void TORVASimModuleFactory::UnregisterBuiltInType(const std::string& T) { Constructors().erase(T); }
