#pragma once
// Makes a demonstration module the way the module manager's factory does,
// with its attributes applied (tests of the modules and of their windows).

#include <memory>
#include <string>

#include "core/sim_module.h"
#include "core/test_modules.h"

inline std::unique_ptr<TORVATestModule> MakeTestModule(const std::string& Type, const TOUArrayOfString& Attrs = {})
{
    RegisterTestModules();
    TORVASimModuleFactory factory;
    std::unique_ptr<TORVABaseSimModule> m = factory.CreateSimModule(Type);
    auto* t = dynamic_cast<TORVATestModule*>(m.get());
    if (t == nullptr) return nullptr;
    m.release();
    std::unique_ptr<TORVATestModule> result(t);
    result->UName = "m1";
    for (size_t i = 0; i + 1 < Attrs.size(); i += 2) result->SetAttr(Attrs[i], Attrs[i + 1]);
    return result;
}
