#include "core/messages.h"

#include <cstddef>
#include <utility>

#include "core/text_pl.h"
#include "core/utils.h"

namespace {

const std::string kTab = "\t";

std::vector<TOUTextTemplate>& LoadedList() {
    static std::vector<TOUTextTemplate> list;
    return list;
}

std::vector<TOUTextTemplate>& DefaultList() {
    static std::vector<TOUTextTemplate> list;
    return list;
}

std::string StripComment(const std::string& line) {
    const std::size_t pos = line.find("//");
    return pos == std::string::npos ? line : line.substr(0, pos);
}

// The integer value of a text under the same conversion as IsInteger.
bool TextToInt(const std::string& text, int32_t& value) {
    return TryStrToInt(text, value);
}

// A condition part: the first of "<>", "<=", ">=" found in it, else the
// first of "<", ">", "="; name before the operator, value after it.
bool ParseCondition(const std::string& part, TOUTextTemplateParam& cond) {
    static const char* const kTwoChar[] = {"<>", "<=", ">="};
    static const char* const kOneChar[] = {"<", ">", "="};
    std::string op;
    for (const char* candidate : kTwoChar) {
        if (part.find(candidate) != std::string::npos) {
            op = candidate;
            break;
        }
    }
    if (op.empty()) {
        for (const char* candidate : kOneChar) {
            if (part.find(candidate) != std::string::npos) {
                op = candidate;
                break;
            }
        }
    }
    if (op.empty()) return false;
    const std::size_t pos = part.find(op);
    if (pos == 0) return false;
    cond.Param = part.substr(0, pos);
    cond.Op = op;
    cond.Value = part.substr(pos + op.size());
    if (cond.Value.empty()) return false;
    if (op != "=" && op != "<>") {
        int32_t unused = 0;
        if (!TextToInt(cond.Value, unused)) return false;
    }
    return true;
}

// Value of the last given parameter of that name; empty when none.
std::string ParamValue(const TOUArrayOfString& params, const std::string& name) {
    std::string value;
    for (std::size_t i = 0; i + 1 < params.size(); i += 2) {
        if (!params[i + 1].empty() && params[i] == name) value = params[i + 1];
    }
    return value;
}

bool ConditionHolds(const TOUTextTemplateParam& cond, const TOUArrayOfString& params) {
    const std::string value = ParamValue(params, cond.Param);
    if (value.empty()) return false;
    if (cond.Op == "=") return value == cond.Value;
    if (cond.Op == "<>") return value != cond.Value;
    int32_t left = 0;
    int32_t right = 0;
    if (!TextToInt(value, left) || !TextToInt(cond.Value, right)) return false;
    if (cond.Op == "<") return left < right;
    if (cond.Op == ">") return left > right;
    if (cond.Op == "<=") return left <= right;
    return left >= right;  // ">="
}

// A text under construction in which every byte knows whether it comes from
// the template (and so may form braces, placeholders and entities) or from a
// parameter's value (taken as it is).
struct MarkedText {
    std::string text;
    std::vector<bool> literal;

    void Append(const std::string& s, bool isLiteral) {
        text += s;
        literal.insert(literal.end(), s.size(), isLiteral);
    }
    void Erase(std::size_t pos, std::size_t count) {
        text.erase(pos, count);
        literal.erase(literal.begin() + static_cast<std::ptrdiff_t>(pos),
                      literal.begin() + static_cast<std::ptrdiff_t>(pos + count));
    }
    std::size_t FindLiteral(char c, std::size_t from) const {
        for (std::size_t i = from; i < text.size(); ++i) {
            if (literal[i] && text[i] == c) return i;
        }
        return std::string::npos;
    }
};

// Puts the values of the given parameters in place of their "<name>".
MarkedText SubstituteParams(const std::string& text, const TOUArrayOfString& params, bool hasParams) {
    MarkedText out;
    if (!hasParams) {
        out.Append(text, true);
        return out;
    }
    std::size_t i = 0;
    std::size_t literalStart = 0;
    while (i < text.size()) {
        bool replaced = false;
        if (text[i] == '<') {
            for (std::size_t p = 0; p + 1 < params.size(); p += 2) {
                const std::string& name = params[p];
                if (params[p + 1].empty()) continue;
                const std::string placeholder = "<" + name + ">";
                if (text.compare(i, placeholder.size(), placeholder) == 0) {
                    out.Append(text.substr(literalStart, i - literalStart), true);
                    out.Append(params[p + 1], false);
                    i += placeholder.size();
                    literalStart = i;
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced) ++i;
    }
    out.Append(text.substr(literalStart), true);
    return out;
}

// Drops every group that still holds a "<", keeps the others without braces.
void ResolveGroups(MarkedText& m) {
    for (;;) {
        const std::size_t open = m.FindLiteral('{', 0);
        if (open == std::string::npos) return;
        const std::size_t close = m.FindLiteral('}', open + 1);
        if (close == std::string::npos) return;
        const std::size_t lt = m.FindLiteral('<', open + 1);
        if (lt != std::string::npos && lt < close) {
            m.Erase(open, close - open + 1);
        } else {
            m.Erase(close, 1);
            m.Erase(open, 1);
        }
    }
}

std::string ReplaceEntities(std::string s) {
    static const std::pair<const char*, const char*> kEntities[] = {
        {"&gt;", ">"},  {"&lt;", "<"},  {"&lbr;", "{"}, {"&rbr;", "}"},
        {"&cr;", "\r"}, {"&lf;", "\n"}, {"&tab;", "\t"}, {"&br;", "\r\n"},
    };
    for (const auto& [entity, replacement] : kEntities) s = ReplaceAll(std::move(s), entity, replacement);
    return s;
}

// Joins the pieces, replacing the entities in the template's own text only.
std::string Finish(const MarkedText& m) {
    std::string result;
    std::size_t i = 0;
    while (i < m.text.size()) {
        std::size_t j = i;
        while (j < m.text.size() && m.literal[j] == m.literal[i]) ++j;
        const std::string run = m.text.substr(i, j - i);
        result += m.literal[i] && run.find('&') != std::string::npos ? ReplaceEntities(run) : run;
        i = j;
    }
    return result;
}

// The text of one template for the parameters; false when the template is
// not usable for them.
bool ApplyTemplate(const TOUTextTemplate& t, const TOUArrayOfString& params, std::string& result) {
    for (const TOUTextTemplateParam& cond : t.Conds) {
        if (!ConditionHolds(cond, params)) return false;
    }
    MarkedText m = SubstituteParams(t.Text, params, t.HasParams);
    if (t.HasGroups) ResolveGroups(m);
    if (t.HasParams && m.FindLiteral('<', 0) != std::string::npos) return false;
    result = Finish(m);
    return true;
}

void ParseLinesInto(const TOUArrayOfString& lines, std::vector<TOUTextTemplate>& list, bool dropBom) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string line = lines[i];
        if (dropBom && i == 0 && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
        TOUTextTemplate t;
        if (ParseTextTemplateLine(line, t)) list.push_back(std::move(t));
    }
}

}  // namespace

bool ParseTextTemplateLine(const std::string& Line, TOUTextTemplate& Template) {
    TOUTextTemplate t;
    t.Line = StripComment(Line);
    const TOUArrayOfString parts = SplitStrResult(t.Line, kTab, true);
    if (parts.size() < 2) return false;
    t.Key = parts[0];
    if (!t.Key.empty() && t.Key[0] == '$') t.Key.erase(0, 1);
    if (t.Key.empty()) return false;
    t.Text = parts[1];
    t.HasParams = t.Text.find('<') != std::string::npos;
    t.HasGroups = t.Text.find('{') != std::string::npos;
    for (std::size_t i = 2; i < parts.size(); ++i) {
        TOUTextTemplateParam cond;
        if (ParseCondition(parts[i], cond)) t.Conds.push_back(std::move(cond));
    }
    Template = std::move(t);
    return true;
}

void RegisterText(const std::string& Key, const std::string& Text, const std::string& Conds) {
    std::string line = Key + kTab + Text;
    if (!Conds.empty()) line += kTab + ReplaceAll(ReplaceAll(Conds, " & ", kTab), "&", kTab);
    // Compare with what the parsed template would keep as its line.
    const std::string stored = StripComment(line);
    for (const TOUTextTemplate& t : DefaultList()) {
        if (t.Line == stored) return;
    }
    TOUTextTemplate t;
    if (ParseTextTemplateLine(line, t)) DefaultList().push_back(std::move(t));
}

void LoadTextTemplates(const TOUArrayOfString& Lines, bool ClearLoaded) {
    if (ClearLoaded) LoadedList().clear();
    ParseLinesInto(Lines, LoadedList(), true);
}

void AddTextTemplates(const TOUArrayOfString& Lines) {
    ParseLinesInto(Lines, DefaultList(), false);
}

int32_t TextTemplateCount() {
    return static_cast<int32_t>(LoadedList().size() + DefaultList().size());
}

TOUTextTemplate GetTextTemplate(int32_t i) {
    if (i < 0) return {};
    const auto index = static_cast<std::size_t>(i);
    if (index < LoadedList().size()) return LoadedList()[index];
    if (index - LoadedList().size() < DefaultList().size()) return DefaultList()[index - LoadedList().size()];
    return {};
}

void ExportTextTemplates(TOUArrayOfString& Lines) {
    for (const TOUTextTemplate& t : LoadedList()) Lines.push_back(t.Line);
    for (const TOUTextTemplate& t : DefaultList()) Lines.push_back(t.Line);
}

std::string GetText(const std::string& Key, const TOUArrayOfString& Params, bool ReportMissing) {
    if (Params.size() % 2 != 0) return {};
    const std::string key = !Key.empty() && Key[0] == '$' ? Key.substr(1) : Key;
    for (const auto* list : {&LoadedList(), &DefaultList()}) {
        for (const TOUTextTemplate& t : *list) {
            if (t.Key != key) continue;
            std::string result;
            if (ApplyTemplate(t, Params, result) && !result.empty()) return result;
        }
    }
    if (!ReportMissing) return {};
    RegisterDefaultTexts();
    std::string missing = GetText("App.MissingText", {"name", key}, false);
    if (missing.empty()) missing = "Missing text " + key;
    return "(" + missing + ")";
}

std::string GetTextNoParams(const std::string& Key, bool ReportMissing) {
    return GetText(Key, {}, ReportMissing);
}

void RegisterDefaultTexts() {
    static bool registered = false;
    if (registered) return;
    registered = true;

    static const char* const kTexts[][2] = {
        {"App.OK", "OK"},
        {"App.Cancel", "Anuluj"},
        {"App.Error", "Błąd"},
        {"App.Warning", "Uwaga"},
        {"App.Information", "Informacja"},
        {"App.Confirmation", "Potwierdzenie"},
        {"App.ErrorReadingState", "Błąd odczytu stanu"},
        {"App.ErrorReadingFile", "Błąd odczytu pliku{ <fname>}"},
        {"App.EnterValue", "Wprowadź wartość"},
        {"App.EnterOneLine", "Wprowadź tekst w jednym wierszu."},
        {"App.MissingText", "Brak tekstu <name>"},
        {"App.Edt.selectColor", "wybierz..."},
        {"App.Edt.selectColorDescr", "otwiera okno wyboru koloru"},
        {"App.Edt.EditingAttr", "Edycja atrybutu <name>"},
        {"App.Edt.MissingAttr", "Brak atrybutu <name>"},
        {"App.Edt.InvalidAttrValue", "Nieprawidłowa wartość atrybutu <name>"},
        {"App.Edt.UnallowedAttrName", "Niedozwolona (zarezerwowana) nazwa atrybutu <name>"},
        {"App.Edt.DuplicatedAttr", "Zdublowany atrybut <name>"},
        {"App.Dbg.Send", "Wyślij"},
        {"App.Dbg.filter", "filtr:"},
        {"App.Dbg.showState", "pokaż stan:"},
        {"App.Dbg.stopPrinting", "zatrzymaj wyświetlanie"},
        {"App.Dbg.Clear", "Wyczyść"},
        {"App.Dbg.Restore", "Przywróć"},
        {"App.Dbg.saveTo", "zapis do:"},
        {"App.Dbg.errorSound", "dźwięk błędu"},
        {"App.Dbg.ModulesCmd", "Moduły przyjmujące polecenia:"},
        {"App.Dbg.CommandSent", "Wysłano polecenie:"},
        {"App.Dbg.DebugConsole", "Konsola debugowania"},
        {"App.Dbg.TooManyMessages",
         "Uwaga: aplikacja usiłuje wyświetlić dużą liczbę komunikatów, co prawdopodobnie jest skutkiem "
         "błędu. Wyświetlanie komunikatów zostanie wyłączone. Aplikacja może nie działać poprawnie. "
         "Proszę zgłosić błąd autorowi oprogramowania, opisując okoliczności jego wystąpienia oraz "
         "przekazując treść tego komunikatu. Ostatnio wyświetlany komunikat:"},
        {"App.Dbg.AlreadyAssigned", "Już przypisano"},
        {"App.Dbg.InvalidList", "Niepoprawna lista"},
    };
    for (const auto& entry : kTexts) RegisterText(entry[0], entry[1]);

    static const char* const kDays[] = {"Poniedziałek", "Wtorek", "Środa", "Czwartek",
                                        "Piątek",       "Sobota", "Niedziela"};
    static const char* const kDaysShort[] = {"Pn", "Wt", "Śr", "Cz", "Pt", "So", "Nd"};
    for (int i = 0; i < 7; ++i) {
        const std::string n = std::to_string(i + 1);
        RegisterText("App.Day" + n, kDays[i]);
        RegisterText("App.Day" + n + "Sh", kDaysShort[i]);
    }

    static const char* const kMonths[] = {"Styczeń", "Luty",     "Marzec",   "Kwiecień",
                                          "Maj",     "Czerwiec", "Lipiec",   "Sierpień",
                                          "Wrzesień", "Październik", "Listopad", "Grudzień"};
    static const char* const kMonthsGenitive[] = {"Stycznia", "Lutego",    "Marca",        "Kwietnia",
                                                  "Maja",     "Czerwca",   "Lipca",        "Sierpnia",
                                                  "Września", "Października", "Listopada", "Grudnia"};
    static const char* const kMonthsShort[] = {"Sty", "Lut", "Mar", "Kwi", "Maj", "Cze",
                                               "Lip", "Sie", "Wrz", "Paź", "Lis", "Gru"};
    for (int i = 0; i < 12; ++i) {
        const std::string n = std::to_string(i + 1);
        RegisterText("App.Month" + n, kMonths[i]);
        RegisterText("App.Month" + n + "Genitive", kMonthsGenitive[i]);
        RegisterText("App.Month" + n + "Sh", kMonthsShort[i]);
    }
}

// ---- Message boxes ----

int32_t TOUMsgBoxProvider::Show(const std::string&, const std::string&, int32_t) {
    return 0;
}

bool TOUMsgBoxProvider::IsModalOpen() {
    return false;
}

bool TOUMsgBoxProvider::AreShiftAltHeld() {
    return false;
}

namespace {

TOUMsgBoxProvider*& ProviderSlot() {
    static TOUMsgBoxProvider* provider = nullptr;
    return provider;
}

}  // namespace

void SetMsgBoxProvider(TOUMsgBoxProvider* Provider) {
    ProviderSlot() = Provider;
}

TOUMsgBoxProvider& GetMsgBoxProvider() {
    static TOUMsgBoxProvider neutral;
    TOUMsgBoxProvider* p = ProviderSlot();
    return p != nullptr ? *p : neutral;
}

TOUMsgBoxProvider& TOUMsgBoxQueue::provider() const {
    return provider_ != nullptr ? *provider_ : GetMsgBoxProvider();
}

void TOUMsgBoxQueue::MsgBox(const std::string& Caption, const std::string& Text, int32_t Flags) {
    std::string caption = Caption;
    if (caption.empty()) {
        RegisterDefaultTexts();
        const char* key = Flags == MB_ICONERROR     ? "App.Error"
                          : Flags == MB_ICONWARNING ? "App.Warning"
                                                    : "App.Information";
        caption = GetTextNoParams(key, true);
    }
    provider().Show(caption, Text, Flags);
}

bool TOUMsgBoxQueue::ConfirmBox(const std::string& Caption, const std::string& Text, int32_t Flags) {
    std::string caption = Caption;
    if (caption.empty()) {
        RegisterDefaultTexts();
        caption = GetTextNoParams("App.Confirmation", true);
    }
    const int32_t answer = provider().Show(caption, Text, Flags);
    return answer == IDYES || answer == IDOK;
}

void TOUMsgBoxQueue::Queue(const std::string& Caption, const std::string& Text, int32_t Flags) {
    queue_.push_back(TOUTextMessage{Caption, Text, Flags});
}

void TOUMsgBoxQueue::ShowQueued() {
    if (showing_ || disabled_ || provider().IsModalOpen()) return;
    showing_ = true;
    while (!queue_.empty() && !provider().AreShiftAltHeld()) {
        const TOUTextMessage msg = queue_.front();
        MsgBox(msg.Caption, msg.Text, msg.Flags);
        queue_.pop_front();
        if (Count() >= TooManyLimit) {
            // Flooded: most likely a fault repeating one message. Say so once
            // and show nothing from the queue for the rest of the run.
            disabled_ = true;
            RegisterDefaultTexts();
            MsgBox("", GetTextNoParams("App.Dbg.TooManyMessages", true) + "\r\n\r\n\"" + msg.Text + "\"",
                   MB_ICONERROR);
            queue_.clear();
            return;  // showing_ stays set for good
        }
    }
    showing_ = false;
}

TOUMsgBoxQueue& MsgBoxQueue() {
    static TOUMsgBoxQueue queue;
    return queue;
}

void MsgBox(const std::string& Caption, const std::string& Text, int32_t Flags) {
    MsgBoxQueue().MsgBox(Caption, Text, Flags);
}

void QueueMsgBox(const std::string& Caption, const std::string& Text, int32_t Flags) {
    MsgBoxQueue().Queue(Caption, Text, Flags);
}

void ShowQueuedMsgBoxes() {
    MsgBoxQueue().ShowQueued();
}

bool ConfirmBox(const std::string& Caption, const std::string& Text, int32_t Flags) {
    return MsgBoxQueue().ConfirmBox(Caption, Text, Flags);
}
