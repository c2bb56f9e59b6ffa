#pragma once
// The window manager over Qt widgets: windows are QWidgets, page controls are
// QTabWidgets and scroll boxes QScrollAreas created inside their host window
// and kept filling it.
//
// Every widget the manager meets is seen through one TORVAForm made on first
// use (QtForm) and kept for the whole run, so references held by the manager
// never dangle: once the widget is destroyed its form reports IsAlive false
// and ignores every call. The windows that "formDef " lines create belong to
// the manager and are destroyed with it.

#include <string>

#include "core/form_manager.h"

class QWidget;

// The manager's view of Widget; nullptr for nullptr.
TORVAForm* QtForm(QWidget* Widget);
// The widget behind a form of this layer; nullptr when it is gone or the form
// is not one of this layer.
QWidget* QtWidget(const TORVAForm* Form);

class TORVAQtFormManager : public TORVAFormManager {
public:
    // MainWindow may be nullptr.
    explicit TORVAQtFormManager(QWidget* MainWindow);

    using TORVAFormManager::FindForm;
    using TORVAFormManager::GetFormName;
    using TORVAFormManager::RegisterForm;
    void RegisterForm(QWidget* W);
    bool FindForm(const std::string& Name, QWidget*& W) const;
    std::string GetFormName(QWidget* W) const;

protected:
    std::unique_ptr<TORVAForm> _NewForm(const std::string& Name) override;
    std::unique_ptr<TORVAPageControl> _NewPageControl(TORVAForm& D) override;
    std::unique_ptr<TORVADockSite> _NewScrollBox(TORVAForm& D) override;
    std::vector<TORVAFormBounds> _Monitors() const override;
    void _TranslateForm(TORVAForm& W) override;
    std::vector<TORVAForm*> _ModuleForms(const TORVABaseSimModule& M) const override;
};
