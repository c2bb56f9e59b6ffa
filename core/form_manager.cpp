/*
 * Turns the text lines of a view (formDef, formPos, formScales) into windows that are created,
 * docked, placed, scaled and shown. ReloadView drives it: the lines are gathered, the defined
 * windows are created or closed, the name map is rebuilt, and each position line is then applied
 * through that map. Placements that depend on other windows are kept in DynPos and computed again
 * when a dock target resizes, a page host is shown or a neighbour is moved here. For this the
 * manager takes over OnResize and OnShow of the windows concerned, still calls the earlier
 * handlers, and returns them when it is destroyed.
 */
#include "core/form_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/globals.h"
#include "core/messages.h"
#include "core/sim_manager.h"
#include "core/sim_module.h"
#include "core/text_file.h"
#include "core/utils.h"

namespace {

constexpr const char* kMainFormName = "ORVAMainForm";
// Placing a window can lead to placing the windows that refer to it. A chain longer than this is
// reported as a circular reference instead of recursing until the stack runs out.
constexpr int32_t kMaxPlacementDepth = 100;

void RegisterFormManagerTexts()
{
    RegisterText("App.Dbg.FormNotFound",
                 "Nie znaleziono okna o nazwie \"<name>\"{ przy interpretacji wpisu:&br;&br;\"<def>\"}.");
    // With the name first: the registry takes the first template whose
    // placeholders outside groups are all given.
    RegisterText("App.Dbg.InvalidFormName",
                 "Nieprawidłowa nazwa okna \"<name>\"{ we wpisie:&br;&br;\"<def>\"}{ w module <module>}.");
    RegisterText("App.Dbg.InvalidFormName",
                 "Nieprawidłowa nazwa okna \"\"{ we wpisie:&br;&br;\"<def>\"}{ w module <module>}.");
    RegisterText("App.Dbg.InvalidLine", "Nieprawidłowe parametry wpisu:&br;&br;\"<def>\".");
    RegisterText("App.Dbg.DuplicatedFormName",
                 "Użyto już zajętej nazwy okna{ \"<name>\"}{ we wpisie:&br;&br;\"<def>\"}{ w module <module>}.");
    RegisterText("App.Dbg.CircularFormRef", "Zapętlenie odwołań w definicji położenia okna \"<name>\".");
    RegisterText("App.Dbg.FormsParentMismatch",
                 "Niezgodny TForm.Parent dla umieszczonych względem siebie okien \"<name1>\" i \"<name2>\".");
}

bool Contains(const std::string& Text, const std::string& Sub)
{
    return Text.find(Sub) != std::string::npos;
}

// The blank-separated words of a line (runs of blanks count as one).
TOUArrayOfString Words(const std::string& Line)
{
    // Only the blank separates words here; quotes and tabs are ordinary characters, so a quoted
    // text with blanks inside is split too.
    TOUArrayOfString words;
    size_t p = 0;
    while (p < Line.size()) {
        while (p < Line.size() && Line[p] == ' ') ++p;
        if (p >= Line.size()) break;
        const size_t e = Line.find(' ', p);
        const size_t end = e == std::string::npos ? Line.size() : e;
        words.push_back(Line.substr(p, end - p));
        p = end;
    }
    return words;
}

// The first two words of a line followed by a blank.
std::string LineKey(const std::string& Line)
{
    const TOUArrayOfString w = Words(Line);
    // The closing blank makes a prefix test match whole names only: "formPos A " does not match a
    // line for "AB". A missing second word counts as empty, so "formDef" alone gives "formDef" and
    // two blanks.
    return (w.empty() ? std::string() : w[0]) + " " + (w.size() < 2 ? std::string() : w[1]) + " ";
}

bool IsAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A letter or "_" followed by letters, digits or "_".
bool IsValidIdent(const std::string& Name)
{
    if (Name.empty() || !(IsAsciiLetter(Name[0]) || Name[0] == '_')) return false;
    return std::all_of(Name.begin(), Name.end(),
                       [](char c) { return IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '_'; });
}

bool EndsWithPercent(const std::string& Value)
{
    return !Value.empty() && Value.back() == '%';
}

// A placement value after its "%" and "-" marks were removed: an integer, or
// with a percent sign a number in the range 0 to 100.
bool IsValidPlacementValue(const std::string& Value, bool Percent)
{
    if (!Percent) return IsInteger(Value);
    if (!IsFloat(Value)) return false;
    const double v = StrToFloatAny(Value, 0.0);
    // The small margin keeps the end points 0 and 100 valid even when the parsed number is
    // slightly off.
    return v > -0.001 && v < 100.001;
}

float PlacementNumber(const std::string& Value, bool Percent)
{
    if (Value.empty()) return 0.0F;
    return Percent ? static_cast<float>(StrToFloatAny(Value, 0.0)) : static_cast<float>(StrToIntDef(Value, 0));
}

int32_t RoundToInt(double Value)
{
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int32_t>(std::nearbyint(Value));
}

// The pixel size of one placement value: a percentage of Space or pixels.
int32_t PlacementPixels(float Value, bool Percent, int32_t Space)
{
    return RoundToInt(Percent ? static_cast<double>(Value) / 100.0 * Space : static_cast<double>(Value));
}

}  // namespace

bool _HasLineAttr(const std::string& Line, const std::string& Attr, const std::string& Value)
{
    // The added blank lets an attribute at the very end of the line match. The blanks on both
    // sides of the pattern stop "scale=1" from matching inside "scale=10" or "xscale=1".
    const std::string line = Line + " ";
    return Contains(line, " " + Attr + "=" + Value + " ") || Contains(line, " " + Attr + "=\"" + Value + "\" ");
}

int32_t MonitorOfBounds(const TORVAFormBounds& Window, const std::vector<TORVAFormBounds>& Monitors)
{
    // A window belongs to the monitor that holds its centre. The sums are made in 64 bits so that
    // extreme coordinates do not overflow. Left and top edges count as inside, right and bottom
    // ones do not, so side by side monitors never both claim a point: with a border at 1920, a
    // window at 1800 with width 400 has its centre at 2000 and belongs to the right one.
    const int64_t cx = static_cast<int64_t>(Window.Left) + Window.Width / 2;
    const int64_t cy = static_cast<int64_t>(Window.Top) + Window.Height / 2;
    for (size_t i = 0; i < Monitors.size(); ++i) {
        const TORVAFormBounds& m = Monitors[i];
        if (cx >= m.Left && cx < static_cast<int64_t>(m.Left) + m.Width && cy >= m.Top &&
            cy < static_cast<int64_t>(m.Top) + m.Height)
            return static_cast<int32_t>(i);
    }
    // The centre lies on no monitor, so the one with the nearest centre is taken, by squared
    // distance. On a tie the earlier monitor wins, and -1 is left only when the list is empty.
    int32_t best = -1;
    int64_t bestDist = 0;
    for (size_t i = 0; i < Monitors.size(); ++i) {
        const TORVAFormBounds& m = Monitors[i];
        const int64_t dx = cx - (static_cast<int64_t>(m.Left) + m.Width / 2);
        const int64_t dy = cy - (static_cast<int64_t>(m.Top) + m.Height / 2);
        const int64_t dist = dx * dx + dy * dy;
        if (best < 0 || dist < bestDist) {
            best = static_cast<int32_t>(i);
            bestDist = dist;
        }
    }
    return best;
}

TORVAFormBounds CenterOnMonitor(const TORVAFormBounds& Window, const TORVAFormBounds& Monitor)
{
    TORVAFormBounds b = Window;
    // With a monitor at 1920 of width 1920 and a window 800 wide this gives 1920 + 960 - 400 =
    // 2480. A window wider than the monitor sticks out on both sides; its size is not reduced.
    b.Left = Monitor.Left + Monitor.Width / 2 - Window.Width / 2;
    b.Top = Monitor.Top + Monitor.Height / 2 - Window.Height / 2;
    return b;
}

int32_t NearestScale(const TOUArrayOfInteger& Offered, int32_t Requested)
{
    if (Offered.empty()) return Requested;
    if (ContainsInt(Offered, Requested)) return Requested;
    int32_t best = Offered[0];
    int64_t bestDiff = std::llabs(static_cast<int64_t>(best) - Requested);
    for (const int32_t s : Offered) {
        const int64_t diff = std::llabs(static_cast<int64_t>(s) - Requested);
        // The strict comparison lets the earlier offer win a tie: with 100 and 150 offered, a
        // request for 125 gives 100.
        if (diff < bestDiff) {
            best = s;
            bestDiff = diff;
        }
    }
    return best;
}

// ---- Creation ----

TORVAFormManager::TORVAFormManager(TORVAForm* AMainForm) : MainForm(AMainForm)
{
    // The texts are registered before any method can call Refuse, which looks them up by key.
    RegisterFormManagerTexts();
    GFormManagerIntf = this;
}

TORVAFormManager::~TORVAFormManager()
{
    // Cleared only while it still points here, so that another manager that has since taken the
    // place stays published.
    if (GFormManagerIntf == this) GFormManagerIntf = nullptr;
    // The windows outlive the manager: give them back their own handlers.
    for (TIFMEventRedirect& r : ResizeRedirects)
        if (r.Form != nullptr) r.Form->OnResize = std::move(r.Handler);
    // The installed handlers capture this manager and would run on a destroyed object if left in
    // place. The redirects also point at windows that DefForms owns, so this must come before
    // DefForms is cleared.
    for (TIFMEventRedirect& r : ShowRedirects)
        if (r.Form != nullptr) r.Form->OnShow = std::move(r.Handler);
    FormMap.clear();
    DynPos.clear();
    // The dock sites may lie inside the defined windows: drop them first.
    PageControls.clear();
    ScrollBoxes.clear();
    DefForms.clear();
}

void TORVAFormManager::Refuse(const std::string& Operation, const std::string& Key,
                              const TOUArrayOfString& Params) const
{
    // Always throws, and callers rely on that: the code after a refusal uses pointers and indexes
    // that are valid only when the check passed. Params is a flat list of placeholder names, each
    // followed by its value.
    throw EORVAError("TORVAFormManager." + Operation + ": " + GetText(Key, Params, true));
}

// ---- Window names ----

void TORVAFormManager::RegisterForm(TORVAForm* W)
{
    if (W == nullptr || W->GetName().empty()) Refuse("_InterpretFormDef", "App.Dbg.InvalidFormName", {});
    // Registering the same window twice has no further effect. The window can be found by name, as
    // "Ext." and its own name, only after the next UpdateFormRefs.
    if (std::find(ExtForms.begin(), ExtForms.end(), W) == ExtForms.end()) ExtForms.push_back(W);
}

// On failure Form is set to null, so the caller does not go on with a pointer from an earlier
// search.
bool TORVAFormManager::FindForm(const std::string& Name, TORVAForm*& Form) const
{
    for (const TIFMNamedForm& e : FormMap) {
        if (e.Name == Name) {
            Form = e.Form;
            return true;
        }
    }
    Form = nullptr;
    return false;
}

std::string TORVAFormManager::GetFormName(const TORVAForm* W) const
{
    // The name from the map carries the module or "Ext." prefix, which is the form used in view
    // lines. A window not in the map falls back to its bare name.
    if (W == nullptr) return std::string();
    for (const TIFMNamedForm& e : FormMap)
        if (e.Form == W) return e.Name;
    return W->GetName();
}

TOUArrayOfString TORVAFormManager::GetFormNames() const
{
    TOUArrayOfString names;
    names.reserve(FormMap.size());
    for (const TIFMNamedForm& e : FormMap) names.push_back(e.Name);
    return names;
}

std::vector<TORVABaseSimModule*> TORVAFormManager::_SimModules() const
{
    std::vector<TORVABaseSimModule*> modules;
    if (GSimManager == nullptr || !GSimManager->Modules) return modules;
    for (TORVABaseObj* obj : GSimManager->Modules->Items())
        if (auto* m = dynamic_cast<TORVABaseSimModule*>(obj)) modules.push_back(m);
    return modules;
}

// Rebuilds the map from nothing, since windows may have appeared or gone since the last call.
// Every lookup by name depends on it, so it has to run after windows are created or closed and
// before lines that name them are interpreted.
void TORVAFormManager::UpdateFormRefs()
{
    const std::string op = "UpdateFormRefs";
    FormMap.clear();
    TORVAForm* found = nullptr;
    if (MainForm != nullptr) FormMap.push_back({kMainFormName, MainForm});
    // No duplicate check is needed here: _InterpretFormDef refuses the main window's name and
    // reuses a live window that already has the requested one.
    for (const std::unique_ptr<TORVAForm>& f : DefForms)
        if (f->IsAlive()) FormMap.push_back({f->GetName(), f.get()});

    for (TORVABaseSimModule* m : _SimModules()) {
        for (TORVAForm* w : _ModuleForms(*m)) {
            // A null entry is let through on purpose, as it then gets an empty name and is refused
            // below; a window that is no longer alive is merely skipped.
            if (w != nullptr && !w->IsAlive()) continue;
            const std::string name = w == nullptr ? std::string() : w->GetName();
            if (name.empty()) Refuse(op, "App.Dbg.InvalidFormName", {"module", m->UName});
            // The module prefix lets two modules each have a window of the same name. The dot
            // keeps these keys apart from defined windows, whose names IsValidIdent limits to
            // letters, digits and "_".
            const std::string key = m->UName + "." + name;
            if (FindForm(key, found)) Refuse(op, "App.Dbg.DuplicatedFormName", {"name", name, "module", m->UName});
            FormMap.push_back({key, w});
        }
    }

    // A registered window that is gone is forgotten.
    ExtForms.erase(std::remove_if(ExtForms.begin(), ExtForms.end(), [](TORVAForm* w) { return !w->IsAlive(); }),
                   ExtForms.end());
    for (TORVAForm* w : ExtForms) {
        const std::string name = w->GetName();
        if (name.empty()) Refuse(op, "App.Dbg.InvalidFormName", {});
        const std::string key = "Ext." + name;
        if (FindForm(key, found)) Refuse(op, "App.Dbg.DuplicatedFormName", {"name", key});
        FormMap.push_back({key, w});
    }

    // Before the simulation is initialised the list is emptied on each call, so every window is
    // translated again. Afterwards only windows whose names are not yet listed are translated.
    if (!GSimInitialised) Translated.clear();
    for (const TIFMNamedForm& e : FormMap) {
        if (ContainsStr(Translated, e.Name, false)) continue;
        _TranslateForm(*e.Form);
        Translated.push_back(e.Name);
    }
}

// ---- View lines ----

void TORVAFormManager::_UpdateFormDefs()
{
    // The sources are read in rising priority: configuration, post lines, then view lines. A later
    // formPos line for the same window replaces an earlier one, so the view lines have the last
    // word on placement.
    FormDefLines.clear();
    FormPosLines.clear();
    FormScalesLine.clear();
    for (const std::string& l : GAppCfgLines) _AddViewLine(l);
    if (GSimInitialised)
        for (const std::string& l : GPostLines) _AddViewLine(l);
    // This copy is taken before the view lines are added, because page order and task bar
    // exceptions below are to come from the configuration and post lines alone.
    CfgFormPosLines = FormPosLines;
    // The added mark tells _InterpretFormPos to skip the line quietly when its window does not
    // exist, where an unmarked line would be refused.
    if (GSimInitialised)
        for (const std::string& l : GViewLines) _AddViewLine(StartsWith(l, "formPos ") ? l + " userConfig=1" : l);

    NoTaskBarForms.clear();
    PageOrder.clear();
    for (const std::string& l : CfgFormPosLines) {
        const TOUArrayOfString w = Words(l);
        if (w.size() <= 2) continue;
        if (_HasLineAttr(l, "dockSiteMode", "pageControl")) PageOrder.push_back(w[1]);
        if (Contains(l, " showOverPage=") || _HasLineAttr(l, "showInTaskBar", "0")) NoTaskBarForms.push_back(w[1]);
    }
}

void TORVAFormManager::_AddViewLine(const std::string& L)
{
    if (!StartsWith(L, "form")) return;
    // A line marked for one phase is dropped in the other, so the same window can have one line
    // for before and another for after initialisation without the two counting as duplicates.
    if (GSimInitialised && _HasLineAttr(L, "validBeforeInitSim", "1")) return;
    if (!GSimInitialised && _HasLineAttr(L, "validAfterInitSim", "1")) return;
    const std::string key = LineKey(L);
    if (StartsWith(L, "formDef ")) {
        for (std::string& stored : FormDefLines) {
            // The blank is added because a stored line may end right after the window name, while
            // the key always ends in a blank.
            if (!StartsWith(stored + " ", key)) continue;
            if (!_HasLineAttr(L, "override", "1"))
                Refuse("_UpdateFormDefs", "App.Dbg.DuplicatedFormName", {"def", L});
            // The line is replaced where it stands and not moved to the end, so the order in which
            // windows are defined stays the same.
            stored = L;
            return;
        }
        FormDefLines.push_back(L);
    } else if (StartsWith(L, "formPos ")) {
        for (std::string& stored : FormPosLines) {
            if (StartsWith(stored + " ", key)) {
                stored = L;
                return;
            }
        }
        FormPosLines.push_back(L);
    } else if (StartsWith(L, "formScales ")) {
        FormScalesLine = L;
    }
}

// Creates the window N, or keeps a live one of that name and only brings its caption up to date. A
// reload therefore does not rebuild windows that stay defined, and their bounds are left to the
// formPos lines.
void TORVAFormManager::_InterpretFormDef(const std::string& L, const std::string& N, const std::string& C)
{
    for (const std::unique_ptr<TORVAForm>& f : DefForms) {
        if (f->IsAlive() && f->GetName() == N) {
            if (f->GetCaption() != C) f->SetCaption(C);
            return;
        }
    }
    if (N == kMainFormName || !IsValidIdent(N))
        Refuse("_InterpretFormDef", "App.Dbg.InvalidFormName", {"name", N, "def", L});
    std::unique_ptr<TORVAForm> f = _NewForm(N);
    f->SetBounds({100, 100, 800, 600});
    f->SetCaption(C);
    DefForms.push_back(std::move(f));
}

void TORVAFormManager::ReloadView()
{
    _UpdateFormDefs();
    // The entries point at windows of the previous view, some of which may be closed below; the
    // position lines fill the list again.
    DynPos.clear();
    // While this is set, docking a page does not run _OnPageChange, which would otherwise act on a
    // view that is only partly built.
    Reloading = true;

    TORVATextFileLineReader rd;
    rd.RaiseOutOfRangeException = false;
    TOUArrayOfString defined;
    // The loop walks a copy, so a change to FormDefLines during the calls cannot invalidate it.
    for (const std::string& l : TOUArrayOfString(FormDefLines)) {
        rd.SplitLine(l);
        if (rd.Count() < 2) Refuse("ReloadView", "App.Dbg.InvalidLine", {"def", l});
        _InterpretFormDef(l, rd.Str(1), rd.Str(2));
        defined.push_back(rd.Str(1));
    }
    // Windows the new view no longer defines are closed but stay in DefForms, which is why the
    // walks over that list test IsAlive.
    for (const std::unique_ptr<TORVAForm>& f : DefForms)
        if (f->IsAlive() && !ContainsStr(defined, f->GetName(), false)) f->Close();

    UpdateFormRefs();

    for (const std::string& l : TOUArrayOfString(FormPosLines)) _InterpretFormPosStr(l);

    // Bounds of neighbours can be compared only within one parent. This is checked after all
    // lines, because a later line may still dock either window elsewhere.
    for (const TIFMDynamicFormPos& r : DynPos) {
        for (const TORVAForm* ref : {r.NextTo, r.PrevTo, r.Below, r.Above}) {
            if (ref != nullptr && !r.Form->SameParent(*ref))
                Refuse("ReloadView", "App.Dbg.FormsParentMismatch",
                       {"name1", GetFormName(r.Form), "name2", GetFormName(ref)});
        }
    }

    _SortPages();
    _UpdateFormScales(FormScalesLine);
    Reloading = false;
}

void TORVAFormManager::ClearFormRefs()
{
    DynPos.clear();
}

// ---- Placement ----

TORVAForm* TORVAFormManager::FormOrRefuse(const std::string& Name, const std::string& L) const
{
    TORVAForm* f = nullptr;
    if (!FindForm(Name, f)) Refuse("_InterpretFormPos", "App.Dbg.FormNotFound", {"name", Name, "def", L});
    return f;
}

void TORVAFormManager::_InterpretFormPosStr(const std::string& L)
{
    TORVATextFileLineReader rd;
    rd.RaiseOutOfRangeException = false;
    rd.SplitLine(L);
    // A word with "=" is an attribute, one without it a number field; an index past the end counts
    // as neither.
    const auto isValue = [&rd](int32_t i) { return i < rd.Count() && rd._Read(i).find('=') == std::string::npos; };
    std::string x, y, w, h;
    int32_t firstAttr = 0;
    // Either all four numbers, only x and y, or none may follow the dock target. "formPos A B 10
    // 20 300 200 show=0" has its attributes from word 7, "formPos A B 10 20 show=0" from word 5
    // and "formPos A B show=0" from word 3. One or three numbers are refused.
    if (rd.Count() >= 3 && isValue(3) && isValue(4) && isValue(5) && isValue(6)) {
        x = rd.Str(3);
        y = rd.Str(4);
        w = rd.Str(5);
        h = rd.Str(6);
        firstAttr = 7;
    } else if (rd.Count() >= 3 && isValue(3) && isValue(4) && !isValue(5)) {
        x = rd.Str(3);
        y = rd.Str(4);
        firstAttr = 5;
    } else if (rd.Count() >= 3 && !isValue(3)) {
        firstAttr = 3;
    } else {
        Refuse("_InterpretFormPosStr", "App.Dbg.InvalidLine", {"def", L});
    }
    TOUAttrArray attrs;
    for (int32_t i = firstAttr; i < rd.Count(); ++i) AttrSetItem(attrs, rd.NameValue(i), true);
    _InterpretFormPos(L, rd.Str(1), rd.Str(2), x, y, w, h, attrs);
}

void TORVAFormManager::_InterpretFormPos(const std::string& L, const std::string& N, const std::string& P,
                                         const std::string& x, const std::string& y, const std::string& w,
                                         const std::string& h, const TOUAttrArray& Attrs)
{
    const std::string op = "_InterpretFormPos";
    const auto str = [&Attrs](const char* Name) { return AttrGetStr(Attrs, Name, "", true); };
    const auto flag = [&Attrs](const char* Name) { return AttrGetBool(Attrs, Name, false, true); };
    const auto invalidLine = [&]() { Refuse(op, "App.Dbg.InvalidLine", {"def", L}); };

    // 1. The window and the dock target.
    TORVAForm* W = nullptr;
    if (!FindForm(N, W)) {
        if (flag("userConfig")) return;
        Refuse(op, "App.Dbg.FormNotFound", {"name", N, "def", L});
    }
    TORVAForm* D = P.empty() ? nullptr : FormOrRefuse(P, L);
    // A window cannot be docked into itself or into a window inside it.
    if (D != nullptr && W->Contains(*D)) invalidLine();

    // 2. A window of its own.
    if (D == nullptr) {
        // A page is floated at the place of its page control, while a window docked in another way
        // is just detached from its parent.
        if (_PageControlOf(*W) != nullptr)
            _UndockToScreen(*W);
        else if (W->HasParent())
            W->SetParentForm(nullptr);
        W->SetWindowState(flag("maximized")   ? TORVAFormState::Maximized
                          : flag("minimized") ? TORVAFormState::Minimized
                                              : TORVAFormState::Normal);
    }

    // 3. Plain numbers.
    {
        // Only the fields given as whole numbers change; with "50%" or nothing the current bound
        // stays. Percentages, and minus values of a docked window, are worked out in step 6.
        TORVAFormBounds b = W->GetBounds();
        bool any = false;
        int32_t v = 0;
        const std::pair<const std::string*, int32_t*> fields[4] = {
            {&x, &b.Left}, {&y, &b.Top}, {&w, &b.Width}, {&h, &b.Height}};
        for (const auto& [text, target] : fields) {
            if (TryStrToInt(*text, v)) {
                *target = v;
                any = true;
            }
        }
        if (any) W->SetBounds(b);
    }

    // 4. Docking.
    const std::string dockMode = str("dockSiteMode");
    if (D != nullptr) {
        if (dockMode == "pageControl") {
            TORVAPageControl* c = _DockSitePageControl(*D);
            c->Adopt(*W);
            if (!Reloading) _OnPageChange(*c);
        } else if (dockMode == "scrollBox") {
            _DockSiteScrollBox(*D)->Adopt(*W);
            W->SetBorder(false);
        } else if (dockMode.empty()) {
            // The window is placed directly on the target, so a page control or scroll box there
            // would cover it. They are hidden and not destroyed, and a later line can bring them
            // back.
            for (const std::unique_ptr<TORVAPageControl>& c : PageControls)
                if (c->Host() == D) c->SetVisible(false);
            for (const std::unique_ptr<TORVADockSite>& s : ScrollBoxes)
                if (s->Host() == D) s->SetVisible(false);
            W->SetParentForm(D);
            W->SetBorder(false);
        } else {
            invalidLine();
        }
    } else if (!dockMode.empty()) {
        invalidLine();
    }

    // 5. Attributes a docked window may not have.
    if (flag("canBeUndocked") && dockMode != "pageControl") invalidLine();
    if (D != nullptr && (str("border") == "0" || flag("stayOnTop") || !str("showOnlyWith").empty() ||
                         flag("fitToScreen") || flag("centerOnScreen") || flag("maximized") || flag("minimized")))
        invalidLine();

    // 6. Relative placement.
    const std::string overPage = str("showOverPage");
    const std::string placeNames[4] = {str("placeNextTo"), str("placePrevTo"), str("placeBelow"),
                                       str("placeAbove")};
    const bool anyPlace = std::any_of(std::begin(placeNames), std::end(placeNames),
                                      [](const std::string& s) { return !s.empty(); });
    const bool anyPercent = EndsWithPercent(x) || EndsWithPercent(y) || EndsWithPercent(w) || EndsWithPercent(h);
    // A leading minus means "measured from the far edge" only for a docked window. Without a
    // target, "-20" is an ordinary negative screen coordinate, already set in step 3.
    const bool minusWithTarget = D != nullptr && ((!x.empty() && x[0] == '-') || (!y.empty() && y[0] == '-'));
    if (anyPercent || minusWithTarget || anyPlace || !overPage.empty()) {
        if (D == nullptr && overPage.empty()) invalidLine();
        if (!overPage.empty() && (D != nullptr || anyPlace)) invalidLine();

        TIFMDynamicFormPos r;
        r.Form = W;
        r.DockTarget = D;
        // The order must match placeNames above, since both arrays are walked with one index.
        TORVAForm** places[4] = {&r.NextTo, &r.PrevTo, &r.Below, &r.Above};
        for (int i = 0; i < 4; ++i)
            if (!placeNames[i].empty()) *places[i] = FormOrRefuse(placeNames[i], L);
        if (!overPage.empty()) r.OverPage = FormOrRefuse(overPage, L);
        // Marks the window as waiting for its page; _OnPageChange shows it when the page becomes
        // active.
        r.ShowWithPage = !overPage.empty() && str("show") != "0";

        std::string sx = x, sy = y, sw = w, sh = h;
        const auto takePercent = [](std::string& s) {
            if (!EndsWithPercent(s)) return false;
            s.pop_back();
            return true;
        };
        const auto takeMinus = [](std::string& s) {
            if (s.empty() || s[0] != '-') return false;
            s.erase(0, 1);
            return true;
        };
        // The marks are stripped into flags and the bare number remains: "-25%" sets XPercent and
        // XFromRight and leaves "25".
        r.XPercent = takePercent(sx);
        r.YPercent = takePercent(sy);
        r.WPercent = takePercent(sw);
        r.HPercent = takePercent(sh);
        r.XFromRight = takeMinus(sx);
        r.YFromBottom = takeMinus(sy);
        r.KeepWidth = w.empty();
        r.KeepHeight = h.empty();

        if (!IsValidPlacementValue(sx, r.XPercent) || !IsValidPlacementValue(sy, r.YPercent) ||
            (!w.empty() && !IsValidPlacementValue(sw, r.WPercent)) ||
            (!h.empty() && !IsValidPlacementValue(sh, r.HPercent)))
            invalidLine();
        if ((anyPercent || r.XFromRight || r.YFromBottom) && !dockMode.empty()) invalidLine();
        if (anyPlace && dockMode == "pageControl") invalidLine();

        r.X = PlacementNumber(sx, r.XPercent);
        r.Y = PlacementNumber(sy, r.YPercent);
        r.W = PlacementNumber(sw, r.WPercent);
        r.H = PlacementNumber(sh, r.HPercent);

        // A window has at most one entry, so a second line for it overwrites the first. A new
        // entry lands at the old size of the list, which makes DynPos[index] right in both cases.
        size_t index = DynPos.size();
        for (size_t i = 0; i < DynPos.size(); ++i)
            if (DynPos[i].Form == W) index = i;
        if (index < DynPos.size())
            DynPos[index] = r;
        else
            DynPos.push_back(r);

        if (D != nullptr) {
            const bool hooked = std::any_of(ResizeRedirects.begin(), ResizeRedirects.end(),
                                            [D](const TIFMEventRedirect& e) { return e.Form == D; });
            // Each target is hooked once only. A second hook would store the manager's own handler
            // as the earlier one, and _OnDockTargetResize would then call itself without end.
            if (!hooked) {
                ResizeRedirects.push_back({D, std::move(D->OnResize)});
                D->OnResize = [this](TORVAForm& Sender) { _OnDockTargetResize(Sender); };
            }
            _UpdateDynamicFormPos(DynPos[index], 0);
        } else if (r.OverPage->IsShowing()) {
            _UpdateDynamicFormPos(DynPos[index], 0);
        }
    }

    // 7. A window of its own: screen, border and style.
    if (D == nullptr) {
        const bool fit = flag("fitToScreen");
        const bool center = flag("centerOnScreen");
        if (fit || center) {
            const std::vector<TORVAFormBounds> monitors = _Monitors();
            // The result is -1 only when there are no monitors; the window then stays where it is.
            const int32_t m = MonitorOfBounds(W->GetBounds(), monitors);
            if (m >= 0) {
                const TORVAFormBounds& mb = monitors[static_cast<size_t>(m)];
                if (fit) W->SetBounds(mb);
                if (center) W->SetBounds(CenterOnMonitor(W->GetBounds(), mb));
            }
        }
        W->SetBorder(str("border") != "0");
        // A window over a page is not a child of that page, so it is kept on top to stay visible
        // above it.
        W->SetStayOnTop(flag("stayOnTop") || !overPage.empty());
    }

    // 8. Colour.
    const std::string color = str("bgColor");
    if (!color.empty()) W->SetColor(StrToColorDef(color, 0));

    // 9. Scale.
    const int32_t scale = AttrGetInt(Attrs, "scale", 0, true);
    if (scale != 0) {
        _SetFormScale(N, scale);
        // The global scale takes the requested value, while the window itself may have got the
        // nearest one its module offers.
        if (flag("useAsGlobalScale")) GlobalScale = scale;
    }

    // 10, 11. Task bar and visibility.
    _SetTaskBarMode(*W);
    const std::string show = str("show");
    if (W->IsShowing() && show == "0") {
        W->Hide();
        return;
    }
    // A window over a page is not shown here, as _OnPageChange does that when its page is active.
    if (show != "0" && overPage.empty()) W->Show();
}

void TORVAFormManager::_UpdateDynamicFormPos(TIFMDynamicFormPos& R, int32_t Depth)
{
    if (Depth > kMaxPlacementDepth)
        Refuse("_UpdateDynamicFormPos", "App.Dbg.CircularFormRef", {"name", GetFormName(R.Form)});

    // First the free space is found, then the window is placed in it. Neighbours narrow the space:
    // in a target 800 wide, next to a window that ends at 200, 600 remain, so x of 50% gives a
    // left edge of 200 + 300 = 500.
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    if (R.OverPage != nullptr) {
        const TORVAPageControl* c = _PageControlOf(*R.OverPage);
        if (c == nullptr) return;  // the page is docked nowhere: no space to place in
        // The window lies on the screen and not inside the page control, so the space is taken in
        // screen coordinates.
        const TORVAFormBounds s = c->ClientScreenRect();
        left = s.Left;
        top = s.Top;
        right = s.Left + s.Width;
        bottom = s.Top + s.Height;
    } else {
        // Only the width and height of the target are used, because docked windows are placed
        // relative to it.
        const TORVAFormBounds target = R.DockTarget ? R.DockTarget->GetBounds() : TORVAFormBounds{};
        if (R.NextTo) {
            const TORVAFormBounds b = R.NextTo->GetBounds();
            left = b.Left + b.Width;
        }
        if (R.Below) {
            const TORVAFormBounds b = R.Below->GetBounds();
            top = b.Top + b.Height;
        }
        right = R.PrevTo ? R.PrevTo->GetBounds().Left : target.Width;
        bottom = R.Above ? R.Above->GetBounds().Top : target.Height;
    }
    const int32_t sw = right - left;
    const int32_t sh = bottom - top;

    const TORVAFormBounds old = R.Form->GetBounds();
    TORVAFormBounds b = old;
    int32_t px = PlacementPixels(R.X, R.XPercent, sw);
    // The distance runs from the far edge to the window's left edge: "-200" in a space of 800
    // gives 600, so a window 200 wide just touches the right edge.
    if (R.XFromRight) px = sw - px;
    b.Left = left + px;
    int32_t py = PlacementPixels(R.Y, R.YPercent, sh);
    if (R.YFromBottom) py = sh - py;
    b.Top = top + py;
    if (!R.KeepWidth) b.Width = PlacementPixels(R.W, R.WPercent, sw);
    if (!R.KeepHeight) b.Height = PlacementPixels(R.H, R.HPercent, sh);
    R.Form->SetBounds(b);

    if (R.OverPage != nullptr) return;
    TORVAForm* form = R.Form;
    // Passing the change on stops once a window did not move. Two windows placed next to each
    // other keep pushing one another, and the growing depth then ends in the refusal above.
    if (form->GetBounds() == old) return;
    UpdateDependents(*form, Depth + 1);
}

void TORVAFormManager::UpdateDependents(const TORVAForm& W, int32_t Depth)
{
    for (size_t i = 0; i < DynPos.size(); ++i) {
        TIFMDynamicFormPos& r = DynPos[i];
        // DockTarget is not compared here, since a change of the target's size arrives through
        // _OnDockTargetResize.
        if (r.NextTo == &W || r.PrevTo == &W || r.Below == &W || r.Above == &W) _UpdateDynamicFormPos(r, Depth);
    }
}

// ---- Dock sites ----

TORVAPageControl* TORVAFormManager::_PageControlOf(const TORVAForm& W) const
{
    for (const std::unique_ptr<TORVAPageControl>& c : PageControls)
        for (int32_t i = 0; i < c->PageCount(); ++i)
            if (c->PageForm(i) == &W) return c.get();
    return nullptr;
}

TORVAPageControl* TORVAFormManager::_DockSitePageControl(TORVAForm& D)
{
    // A host shows one kind of dock site at a time, so its scroll box is hidden before the page
    // control appears.
    for (const std::unique_ptr<TORVADockSite>& s : ScrollBoxes)
        if (s->Host() == &D) s->SetVisible(false);
    for (const std::unique_ptr<TORVAPageControl>& c : PageControls) {
        if (c->Host() == &D) {
            c->SetVisible(true);
            return c.get();
        }
    }
    std::unique_ptr<TORVAPageControl> c = _NewPageControl(D);
    c->OnChange = [this](TORVAPageControl& Sender) { _OnPageChange(Sender); };
    const bool hooked = std::any_of(ShowRedirects.begin(), ShowRedirects.end(),
                                    [&D](const TIFMEventRedirect& e) { return e.Form == &D; });
    // One hook per host, for the same reason as with OnResize: a repeated one would make the
    // manager's handler call itself.
    if (!hooked) {
        ShowRedirects.push_back({&D, std::move(D.OnShow)});
        D.OnShow = [this](TORVAForm& Sender) { _OnPageHostShow(Sender); };
    }
    PageControls.push_back(std::move(c));
    // The pointer stays valid when the list grows, because the list holds owning pointers and the
    // control itself does not move.
    return PageControls.back().get();
}

TORVADockSite* TORVAFormManager::_DockSiteScrollBox(TORVAForm& D)
{
    for (const std::unique_ptr<TORVAPageControl>& c : PageControls)
        if (c->Host() == &D) c->SetVisible(false);
    for (const std::unique_ptr<TORVADockSite>& s : ScrollBoxes) {
        if (s->Host() == &D) {
            s->SetVisible(true);
            return s.get();
        }
    }
    ScrollBoxes.push_back(_NewScrollBox(D));
    return ScrollBoxes.back().get();
}

void TORVAFormManager::_UndockToScreen(TORVAForm& W)
{
    const TORVAPageControl* c = _PageControlOf(W);
    if (c == nullptr) return;
    // The rectangle is read before the window leaves the control, so it appears on the screen
    // where its page was. A control without an area yet gives way to fixed bounds.
    TORVAFormBounds r = c->ClientScreenRect();
    if (r.Width <= 0 || r.Height <= 0) r = {100, 100, 800, 600};
    W.Float(r);
    _SetTaskBarMode(W);
    if (!W.IsShowing()) W.Show();
}

void TORVAFormManager::_SetTaskBarMode(TORVAForm& W)
{
    if (&W == MainForm) return;
    // Windows the configuration lists as exceptions are left as they are; for the others the task
    // bar button depends on having no parent, so this must run after docking.
    if (ContainsStr(NoTaskBarForms, GetFormName(&W), false)) return;
    W.SetShowInTaskBar(!W.HasParent());
}

void TORVAFormManager::_SortPages()
{
    const auto orderKey = [this](const TORVAPageControl& c, int32_t i) {
        const TORVAForm* f = c.PageForm(i);
        // A page without a window gets -1 and so goes to the front.
        if (f == nullptr) return -1;
        return IndexOfStr(PageOrder, GetFormName(f), true, false);
    };
    for (const std::unique_ptr<TORVAPageControl>& c : PageControls) {
        bool moved = true;
        while (moved) {
            moved = false;
            for (int32_t i = 0; i + 1 < c->PageCount(); ++i) {
                // Neighbours are swapped until a pass moves nothing: the keys 2, 0, 1 become 0, 1,
                // 2 in one pass, and a second confirms it. The strict comparison keeps pages with
                // equal keys in their order and lets the loop end.
                if (orderKey(*c, i + 1) < orderKey(*c, i)) {
                    c->MovePage(i + 1, i);
                    moved = true;
                }
            }
        }
    }
}

// ---- Events ----

void TORVAFormManager::_OnDockTargetResize(TORVAForm& Sender)
{
    for (size_t i = 0; i < ResizeRedirects.size(); ++i) {
        const TIFMEventRedirect& r = ResizeRedirects[i];
        // The window's own handler runs first, so the placements below see any changes it makes.
        if (r.Form == &Sender && r.Handler) r.Handler(Sender);
    }
    for (size_t i = 0; i < DynPos.size(); ++i)
        if (DynPos[i].DockTarget == &Sender) _UpdateDynamicFormPos(DynPos[i], 0);
}

void TORVAFormManager::_OnPageHostShow(TORVAForm& Sender)
{
    for (size_t i = 0; i < ShowRedirects.size(); ++i) {
        const TIFMEventRedirect& r = ShowRedirects[i];
        if (r.Form == &Sender && r.Handler) r.Handler(Sender);
    }
    for (const std::unique_ptr<TORVAPageControl>& c : PageControls) {
        if (c->Host() != &Sender) continue;
        // The screen rectangle of the control may differ from the one last used, so windows over
        // its pages are placed anew before _OnPageChange shows them.
        for (size_t i = 0; i < DynPos.size(); ++i) {
            TIFMDynamicFormPos& r = DynPos[i];
            if (r.OverPage != nullptr && _PageControlOf(*r.OverPage) == c.get()) _UpdateDynamicFormPos(r, 0);
        }
        _OnPageChange(*c);
        // A host has at most one page control, as _DockSitePageControl reuses an existing one.
        return;
    }
}

void TORVAFormManager::_OnPageChange(TORVAPageControl& C)
{
    const TORVAForm* active = C.ActiveForm();
    for (size_t i = 0; i < DynPos.size(); ++i) {
        TIFMDynamicFormPos& r = DynPos[i];
        if (r.OverPage == nullptr || _PageControlOf(*r.OverPage) != &C) continue;
        // A window closed because its page was left is marked to return with it. One that the user
        // closed on the active page has no mark, since it was cleared when the window was shown,
        // and stays closed when the page comes back.
        if (r.Form->IsShowing()) {
            if (r.OverPage != active) {
                r.Form->Close();
                r.ShowWithPage = true;
            }
        } else if (r.OverPage == active && r.ShowWithPage) {
            r.Form->Show();
            r.ShowWithPage = false;
        }
    }
}

// ---- Scales ----

void TORVAFormManager::SetFormScaleEntry(const std::string& N, int32_t S)
{
    for (auto& e : FormScales) {
        if (e.first == N) {
            e.second = S;
            return;
        }
    }
    FormScales.emplace_back(N, S);
}

void TORVAFormManager::_SetFormScale(const std::string& N, int32_t S)
{
    TORVAForm* f = nullptr;
    // An unknown name is ignored, so a scale kept for a window that is gone does no harm.
    if (!FindForm(N, f) || f == nullptr) return;
    for (TORVABaseSimModule* m : _SimModules()) {
        const std::vector<TORVAForm*> forms = _ModuleForms(*m);
        const auto it = std::find(forms.begin(), forms.end(), f);
        if (it == forms.end()) continue;
        // Scales belong to module windows and are addressed by the position in _ModuleForms; a
        // window found in no module is left unscaled.
        const auto index = static_cast<int32_t>(it - forms.begin());
        const TOUArrayOfInteger offered = m->GetScales(index);
        if (offered.empty()) return;
        const int32_t s = NearestScale(offered, S);
        m->SetScale(index, s);
        // The scale really applied is recorded, not the requested one, and _UpdateFormScales later
        // uses it to see what has to be reset.
        SetFormScaleEntry(N, s);
        // A new scale may change the size of the window, so those placed relative to it are moved
        // as well.
        UpdateDependents(*f, 0);
        return;
    }
}

void TORVAFormManager::_UpdateFormScales(const std::string& L)
{
    TOUArrayOfString reset;
    bool globalKept = false;
    // Collects the windows scaled earlier whose position line no longer gives a scale. They are
    // only noted here, because _SetFormScale changes FormScales and must not be called while it is
    // walked.
    for (const auto& [name, scale] : FormScales) {
        if (scale == 100) continue;
        bool kept = false;
        for (const std::string& line : FormPosLines) {
            if (StartsWith(line, "formPos " + name + " ") && Contains(line, " scale=")) {
                kept = true;
                if (_HasLineAttr(line, "useAsGlobalScale", "1")) globalKept = true;
                break;
            }
        }
        if (!kept) reset.push_back(name);
    }
    if (!globalKept) GlobalScale = 100;

    if (StartsWith(L, "formScales ")) {
        TORVATextFileLineReader rd;
        rd.RaiseOutOfRangeException = false;
        rd.SplitLine(L);
        // The first word after the keyword is the global scale and overrides the value set above;
        // text that is not a number gives 100.
        if (rd.Count() > 1) GlobalScale = StrToIntDef(rd.Str(1), 100);
        for (int32_t i = 2; i < rd.Count(); ++i) {
            const std::string name = rd.Name(i);
            _SetFormScale(name, StrToIntDef(rd.Value(i), 100));
            // A window named in this line has just got its scale and must not be set back to 100
            // below.
            RemoveStr(reset, name, false);
        }
    }
    for (const std::string& name : reset) _SetFormScale(name, 100);
}
