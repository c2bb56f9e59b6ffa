/*
 * Checks three layers that build on each other: parsing a tab-separated template line, a registry
 * that turns a key and parameters into text, and message boxes whose captions come from those
 * texts. A lookup goes through the templates of a key in order, loaded lines before the registered
 * ones, and takes the first that fits the conditions and parameters and gives a non-empty result.
 * The registry is shared by the whole process, so texts registered by one test remain for the
 * next, and counts are compared with one taken inside the test. Boxes reach a provider either at
 * once or through a queue, and a recording provider stands in for the screen.
 */
#include "core/messages.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace messages_test {

namespace {

// Every test uses keys of its own ("Tst.<test>...") in the program's registry,
// so that the defaults registered by other units do not interfere.

class LoadedListGuard {
public:
    // Loading no lines with the clear flag set leaves the loaded list empty. As a destructor it
    // also runs when an ASSERT leaves the test early, so loaded lines cannot hide the registered
    // texts in later tests.
    ~LoadedListGuard() { LoadTextTemplates({}, true); }
};

// The "//" part is cut before the line is split at tabs: "Tst.A//\tHello" is left with a key and
// no text and is refused. Runs of tabs and tabs at either end yield no empty fields, and a leading
// "$" is not part of the key. A condition that cannot be read is dropped without making the line
// invalid.
TEST(TextTemplateParse, Lines) {
    struct Case {
        std::string line;
        bool valid;
        std::string key;
        std::string text;
        std::vector<std::vector<std::string>> conds;  // name, op, value
    };
    const Case cases[] = {
        {"Tst.A\tHello", true, "Tst.A", "Hello", {}},
        {"$Tst.A\tHello", true, "Tst.A", "Hello", {}},
        {"\tTst.A\t\t\tHello\t", true, "Tst.A", "Hello", {}},
        {"Tst.A\tHel//lo", true, "Tst.A", "Hel", {}},
        {"Tst.A//\tHello", false, "", "", {}},
        {"Tst.A", false, "", "", {}},
        {"$\tHello", false, "", "", {}},
        {"", false, "", "", {}},
        {"Tst.A\tT\tn>1\tn<5", true, "Tst.A", "T", {{"n", ">", "1"}, {"n", "<", "5"}}},
        {"Tst.A\tT\tk<>x\tk>=-3\tk<=+4", true, "Tst.A", "T", {{"k", "<>", "x"}, {"k", ">=", "-3"}, {"k", "<=", "+4"}}},
        {"Tst.A\tT\tk=a=b", true, "Tst.A", "T", {{"k", "=", "a=b"}}},
        // No condition: no operator, no name, no value, a relation to a non-integer.
        {"Tst.A\tT\tplain\t=x\tk=\tn>abc\tn<1.5", true, "Tst.A", "T", {}},
        // "<>" is looked for before "<" wherever it stands.
        {"Tst.A\tT\ta<b<>c", true, "Tst.A", "T", {{"a<b", "<>", "c"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        TOUTextTemplate t;
        ASSERT_EQ(ParseTextTemplateLine(c.line, t), c.valid);
        // For a refused line only the return value is checked, not what the template then holds.
        if (!c.valid) continue;
        EXPECT_EQ(t.Key, c.key);
        EXPECT_EQ(t.Text, c.text);
        // This must stop the test on a mismatch, because the loop below indexes Conds by the
        // expected count.
        ASSERT_EQ(t.Conds.size(), c.conds.size());
        for (std::size_t i = 0; i < c.conds.size(); ++i) {
            EXPECT_EQ(t.Conds[i].Param, c.conds[i][0]);
            EXPECT_EQ(t.Conds[i].Op, c.conds[i][1]);
            EXPECT_EQ(t.Conds[i].Value, c.conds[i][2]);
        }
        // The flag depends on the text alone. The line with text "T" and condition "n<5" has a "<"
        // only in the condition, so the flag stays false.
        EXPECT_EQ(t.HasParams, c.text.find('<') != std::string::npos);
    }
}

// Line keeps the source as written, with its "$" and the blank before the comment, and loses just
// the part from "//" on.
TEST(TextTemplateParse, FlagsAndLine) {
    TOUTextTemplate t;
    ASSERT_TRUE(ParseTextTemplateLine("$Tst.F\t{a <b>}\tn=1 // note", t));
    EXPECT_TRUE(t.HasParams);
    EXPECT_TRUE(t.HasGroups);
    EXPECT_EQ(t.Line, "$Tst.F\t{a <b>}\tn=1 ");
    // The same object is parsed into again on purpose: flags set by the first line must be cleared
    // by the second, not merely left alone.
    ASSERT_TRUE(ParseTextTemplateLine("Tst.F\tplain", t));
    EXPECT_FALSE(t.HasParams);
    EXPECT_FALSE(t.HasGroups);
}

TEST(TextRegistry, DefaultTexts) {
    RegisterDefaultTexts();
    const std::pair<const char*, const char*> cases[] = {
        {"App.OK", "OK"},
        {"App.Cancel", "Anuluj"},
        {"App.Error", "Błąd"},
        {"App.Confirmation", "Potwierdzenie"},
        {"App.EnterOneLine", "Wprowadź tekst w jednym wierszu."},
        {"App.Edt.UnallowedAttrName", "Niedozwolona (zarezerwowana) nazwa atrybutu <name>"},
        {"App.Dbg.DebugConsole", "Konsola debugowania"},
        {"App.Dbg.InvalidList", "Niepoprawna lista"},
        {"App.Day1", "Poniedziałek"},
        {"App.Day7", "Niedziela"},
        {"App.Day3Sh", "Śr"},
        {"App.Month1", "Styczeń"},
        {"App.Month10", "Październik"},
        {"App.Month12Genitive", "Grudnia"},
        {"App.Month9Genitive", "Września"},
        {"App.Month10Sh", "Paź"},
        {"App.Month12Sh", "Gru"},
    };
    for (const auto& [key, text] : cases) {
        SCOPED_TRACE(key);
        // The defaults' text lines, as the export shows them.
        bool found = false;
        // The scan compares raw template texts. GetText would not do here, since it fills in
        // placeholders and so could not return the "<name>" of App.Edt.UnallowedAttrName as it
        // stands.
        for (int32_t i = 0; i < TextTemplateCount(); ++i) {
            const TOUTextTemplate t = GetTextTemplate(i);
            if (t.Key == key && t.Text == text) found = true;
        }
        EXPECT_TRUE(found);
    }
    EXPECT_EQ(GetText("App.Edt.UnallowedAttrName", {"name", "x"}, true),
              "Niedozwolona (zarezerwowana) nazwa atrybutu x");
    // Searching backwards from position 0 can match only at the start, so a result of 0 means that
    // the text begins with these words.
    EXPECT_EQ(GetTextNoParams("App.Dbg.TooManyMessages", false).rfind("Uwaga: aplikacja usiłuje", 0), 0u);
}

// The count is taken after the first call, as an earlier test may already have registered the
// defaults. The test therefore holds alone and in any order.
TEST(TextRegistry, DefaultsRegisterOnce) {
    RegisterDefaultTexts();
    const int32_t count = TextTemplateCount();
    RegisterDefaultTexts();
    EXPECT_EQ(TextTemplateCount(), count);
}

// A group is left out when its parameter is missing, and an empty value counts as missing. The
// blank before the file name goes with it, so the short form has no trailing space.
TEST(TextRegistry, OptionalGroupOfDefault) {
    RegisterDefaultTexts();
    EXPECT_EQ(GetText("App.ErrorReadingFile", {"fname", "stan.sav"}, true), "Błąd odczytu pliku stan.sav");
    EXPECT_EQ(GetText("App.ErrorReadingFile", {}, true), "Błąd odczytu pliku");
    EXPECT_EQ(GetText("App.ErrorReadingFile", {"fname", ""}, true), "Błąd odczytu pliku");
}

TEST(TextRegistry, FirstTemplateWhosePlaceholdersAreGiven) {
    RegisterText("Tst.FileNotFound", "Nie znaleziono pliku <fname>");
    RegisterText("Tst.FileNotFound", "Brak pliku <file>{ (opcja <option>)}");
    struct Case {
        TOUArrayOfString params;
        std::string expected;
    };
    const Case cases[] = {
        {{"file", "a.cfg"}, "Brak pliku a.cfg"},
        {{"file", "a.cfg", "option", "-p"}, "Brak pliku a.cfg (opcja -p)"},
        {{"fname", "b.txt"}, "Nie znaleziono pliku b.txt"},
        {{"fname", "b.txt", "file", "a.cfg"}, "Nie znaleziono pliku b.txt"},
        {{"fname", "", "file", "a.cfg"}, "Brak pliku a.cfg"},
        {{"option", "-p"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(GetText("Tst.FileNotFound", c.params, false), c.expected);
    }
}

// Parameters are a flat list of names and values in turn. A name left without a value voids the
// whole call, even if the pairs before it would fill the template, and the result is empty
// although the last argument asks for a missing-text notice.
TEST(TextRegistry, OddParamsGiveEmptyText) {
    RegisterText("Tst.Odd", "x <a>");
    EXPECT_EQ(GetText("Tst.Odd", {"a", "1", "b"}, true), "");
    EXPECT_EQ(GetText("Tst.Odd", {"a"}, true), "");
    EXPECT_EQ(GetText("Tst.Odd", {"a", "1"}, true), "x 1");
}

// The last argument decides what a failed lookup gives: false an empty string, true a notice that
// names the key. The "$" of a requested key is dropped before the search, so it does not appear in
// the notice either.
TEST(TextRegistry, MissingText) {
    EXPECT_EQ(GetTextNoParams("Tst.Nowhere", false), "");
    EXPECT_EQ(GetTextNoParams("Tst.Nowhere", true), "(Brak tekstu Tst.Nowhere)");
    EXPECT_EQ(GetTextNoParams("$Tst.Nowhere", true), "(Brak tekstu Tst.Nowhere)");
    // A key whose only template needs a parameter that is not given.
    RegisterText("Tst.NeedsP", "p=<p>");
    EXPECT_EQ(GetTextNoParams("Tst.NeedsP", true), "(Brak tekstu Tst.NeedsP)");
    // Keys are compared exactly.
    EXPECT_EQ(GetText("tst.needsp", {"p", "1"}, false), "");
    // The "$" form finds the template registered without it, because the prefix is not part of the
    // key on either side.
    EXPECT_EQ(GetText("$Tst.NeedsP", {"p", "1"}, false), "p=1");
}

TEST(TextRegistry, MissingTextWithoutItsOwnTemplate) {
    // Declared before anything is loaded, so that the replaced notice cannot leak into the other
    // tests that expect the default one.
    LoadedListGuard guard;
    // A loaded missing-text template that cannot be filled is passed over for
    // the default; one that can be filled is used.
    LoadTextTemplates({"App.MissingText\t<nothing>"}, true);
    EXPECT_EQ(GetTextNoParams("Tst.Nowhere2", true), "(Brak tekstu Tst.Nowhere2)");
    LoadTextTemplates({"App.MissingText\t## <name> ##"}, true);
    // The template has no parentheses of its own: they are put around whatever text the notice
    // template gives, with the requested key as <name>.
    EXPECT_EQ(GetTextNoParams("Tst.Nowhere2", true), "(## Tst.Nowhere2 ##)");
}

// Conditions joined by "&" must all hold, with or without blanks around the sign. The order of
// registration matters: the template without conditions comes last, because placed first it would
// fit each lookup and hide the others.
TEST(TextRegistry, Conditions) {
    RegisterText("Tst.Cond", "few <n>", "n>1 & n<5");
    RegisterText("Tst.Cond", "exactly <n>", "n=7");
    RegisterText("Tst.Cond", "other <n> <k>", "k<>z&n>=-2");
    RegisterText("Tst.Cond", "any");
    struct Case {
        TOUArrayOfString params;
        std::string expected;
    };
    // With n=3 both 3>1 and 3<5 hold, giving "few 3". With n=9 and k=y the first fails on 9<5, the
    // second on n=7, and the third fits as y differs from z and 9>=-2. With n=-3 the third fails
    // too, as -3 is below -2, and "any" is left. Values such as "abc" and "2.5" are no integers,
    // so they fulfil no size relation.
    const Case cases[] = {
        {{"n", "3"}, "few 3"},
        {{"n", "1"}, "any"},
        {{"n", "5"}, "any"},
        {{"n", "7"}, "exactly 7"},
        {{"n", "abc"}, "any"},
        {{"n", "2.5"}, "any"},
        {{}, "any"},
        {{"n", "9", "k", "y"}, "other 9 y"},
        {{"n", "9", "k", "z"}, "any"},
        {{"n", "-3", "k", "y"}, "any"},
        // The condition reads the last given value of the name.
        {{"n", "9", "n", "3"}, "few 9"},
        {{"n", "3", "n", ""}, "few 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // For a repeated name the placeholder takes the first value: with 9 and then 3 the
        // condition accepts 3 but the text shows 9. An empty repeat does not count as given, so 3
        // followed by "" still reads as 3.
        EXPECT_EQ(GetText("Tst.Cond", c.params, false), c.expected);
    }
}

// Groups do not nest. The results fit pairing the first "{" with the nearest "}" and then scanning
// again: "{a{<x>}b}" loses "{a{<x>}" for want of x and leaves "b}", while "{a{b}c}" first becomes
// "a{bc}" and then "abc". Braces without a partner, as in "}a{", stay in the text.
TEST(TextRegistry, GroupsAndEntities) {
    struct Case {
        const char* key;
        const char* text;
        TOUArrayOfString params;
        std::string expected;
    };
    // An entity that is not known, such as "&x;", is left as written. "{&lt;}" gives "<" because a
    // decoded sign is not taken for the start of a placeholder, which would otherwise drop the
    // group.
    const Case cases[] = {
        {"Tst.G1", "a{ b}c", {}, "a bc"},
        {"Tst.G2", "a{ <x>}c{ <y>}", {"y", "Y"}, "ac Y"},
        {"Tst.G3", "}a{", {}, "}a{"},
        {"Tst.G4", "{a{<x>}b}", {}, "b}"},
        {"Tst.G5", "{a{b}c}", {}, "abc"},
        {"Tst.G6", "{a}b{ <x>}", {}, "ab"},
        {"Tst.E1", "&gt;&lt;&lbr;&rbr;&cr;&lf;&tab;&br;&x;", {}, "><{}\r\n\t\r\n&x;"},
        {"Tst.E2", "<a>&lt;<b>", {"a", "1", "b", "2"}, "1<2"},
        {"Tst.E3", "{&lt;}", {}, "<"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        RegisterText(c.key, c.text);
        EXPECT_EQ(GetText(c.key, c.params, false), c.expected);
    }
}

// Without x the first template does fit, but its only group is left out and nothing remains. An
// empty result counts as a failure, so the search goes on to "fallback".
TEST(TextRegistry, EmptyResultGoesOnToNextTemplate) {
    RegisterText("Tst.Empty", "{<x>}");
    RegisterText("Tst.Empty", "fallback");
    EXPECT_EQ(GetTextNoParams("Tst.Empty", false), "fallback");
    EXPECT_EQ(GetText("Tst.Empty", {"x", "v"}, false), "v");
}

// Values are inserted as they are: their "<", braces and entities are not
// taken for the template's own.
TEST(TextRegistry, ValuesAreLiteral) {
    // <v> stands outside the group and must be given, while <w> may be missing and then takes the
    // blank and the parentheses with it.
    RegisterText("Tst.Val", "[<v>]{ (<w>)}");
    struct Case {
        TOUArrayOfString params;
        std::string expected;
    };
    // In the second case the "<w>" brought in by v stays as it is although w is given, and only
    // the template's own <w> becomes W. In the fourth the "}" inside the value does not end the
    // group early.
    const Case cases[] = {
        {{"v", "a<b"}, "[a<b]"},
        {{"v", "x<w>y", "w", "W"}, "[x<w>y] (W)"},
        {{"v", "&lt;{}"}, "[&lt;{}]"},
        {{"v", "1", "w", "a}b{c"}, "[1] (a}b{c)"},
        {{"v", "1", "w", "<"}, "[1] (<)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(GetText("Tst.Val", c.params, false), c.expected);
    }
}

// A repeat is recognised by key, text and condition together. "same" with n=1 is therefore a new
// entry beside plain "same", and registering either again changes nothing.
TEST(TextRegistry, RegisterTextKeepsOneCopy) {
    const int32_t before = TextTemplateCount();
    RegisterText("Tst.Twice", "same");
    RegisterText("Tst.Twice", "same");
    EXPECT_EQ(TextTemplateCount(), before + 1);
    RegisterText("Tst.Twice", "other");
    EXPECT_EQ(TextTemplateCount(), before + 2);
    RegisterText("Tst.Twice", "same", "n=1");
    RegisterText("Tst.Twice", "same", "n=1");
    EXPECT_EQ(TextTemplateCount(), before + 3);
    // No n is given, and "same" was registered before "other", so the first entry answers.
    EXPECT_EQ(GetTextNoParams("Tst.Twice", false), "same");
    // A new registration goes to the end, so the last index holds it. Its Line is put together
    // from key, text and condition with tabs, in the form that the parser reads.
    const TOUTextTemplate last = GetTextTemplate(TextTemplateCount() - 1);
    EXPECT_EQ(last.Line, "Tst.Twice\tsame\tn=1");
}

TEST(TextRegistry, LoadedListComesFirst) {
    LoadedListGuard guard;
    RegisterText("Tst.Lang", "domyślny");
    // Taken while the loaded list is empty, which the guards of the other tests ensure, so the
    // later differences count loaded lines alone.
    const int32_t defaults = TextTemplateCount();
    // The mark at the start is skipped and the line without a tab is ignored, so three lines add
    // two templates. In C++ a hex escape swallows any hex digits after it, so the character after
    // "\xBF" must not be one, as "$" and "T" are not.
    LoadTextTemplates({"\xEF\xBB\xBF$Tst.Lang\tloaded // comment", "not a template", "Tst.Cut\tbefore//after"},
                      true);
    EXPECT_EQ(TextTemplateCount(), defaults + 2);
    EXPECT_EQ(GetTextNoParams("Tst.Lang", false), "loaded ");
    EXPECT_EQ(GetTextNoParams("Tst.Cut", false), "before");
    // Loaded templates take the first indexes, ahead of the registered ones, which is also the
    // order of the lookup.
    TOUTextTemplate first = GetTextTemplate(0);
    EXPECT_EQ(first.Key, "Tst.Lang");
    EXPECT_EQ(first.Line, "$Tst.Lang\tloaded ");

    // Without ClearLoaded the lines join the loaded list; with it they replace it.
    LoadTextTemplates({"Tst.Lang2\tx"}, false);
    EXPECT_EQ(TextTemplateCount(), defaults + 3);
    LoadTextTemplates({"Tst.Lang2\ty"}, true);
    EXPECT_EQ(TextTemplateCount(), defaults + 1);
    // The registered text was only hidden, not replaced, so it answers again once the loaded line
    // is gone.
    EXPECT_EQ(GetTextNoParams("Tst.Lang", false), "domyślny");
    EXPECT_EQ(GetTextNoParams("Tst.Lang2", false), "y");
    // The byte-order mark counts only on the first line.
    LoadTextTemplates({"Tst.Lang3\tz", "\xEF\xBB\xBFTst.Lang4\tw"}, true);
    EXPECT_EQ(GetTextNoParams("Tst.Lang3", false), "z");
    EXPECT_EQ(GetTextNoParams("Tst.Lang4", false), "");
}

TEST(TextRegistry, AddAndExport) {
    LoadedListGuard guard;
    LoadTextTemplates({"Tst.Exp\tfrom file"}, true);
    const int32_t before = TextTemplateCount();
    // Unlike RegisterText, this keeps repeats: both equal lines count, and "junk" is skipped for
    // having no text field.
    AddTextTemplates({"Tst.Add\tone", "Tst.Add\tone", "junk"});
    EXPECT_EQ(TextTemplateCount(), before + 2);

    // Export appends to what the array already holds, so template i ends up at position i + 1
    // behind the existing entry.
    TOUArrayOfString lines = {"existing"};
    ExportTextTemplates(lines);
    ASSERT_EQ(static_cast<int32_t>(lines.size()), TextTemplateCount() + 1);
    EXPECT_EQ(lines[0], "existing");
    EXPECT_EQ(lines[1], "Tst.Exp\tfrom file");
    EXPECT_EQ(lines[lines.size() - 2], "Tst.Add\tone");
    EXPECT_EQ(lines.back(), "Tst.Add\tone");
    for (int32_t i = 0; i < TextTemplateCount(); ++i) {
        EXPECT_EQ(GetTextTemplate(i).Line, lines[static_cast<std::size_t>(i) + 1]);
    }
    // An index below zero or equal to the count gives an empty template, so callers get no error
    // for a bad index.
    EXPECT_EQ(GetTextTemplate(-1).Key, "");
    EXPECT_EQ(GetTextTemplate(TextTemplateCount()).Key, "");
}

// ---- Message boxes ----

struct Shown {
    std::string caption;
    std::string text;
    int32_t flags;
};

// Records each box and returns a preset answer at once, so that a test can play the user, the held
// keys and an open modal window.
class FakeProvider : public TOUMsgBoxProvider {
public:
    int32_t Show(const std::string& Caption, const std::string& Text, int32_t Flags) override {
        shown.push_back({Caption, Text, Flags});
        // Called after the box is recorded and before Show returns, which is the time when a real
        // box would be open. The hook may change the provider or call back into the queue.
        if (onShow) onShow();
        return answer;
    }
    bool IsModalOpen() override { return modal; }
    bool AreShiftAltHeld() override { return shiftAlt; }

    std::vector<Shown> shown;
    std::function<void()> onShow;
    int32_t answer = 0;
    bool modal = false;
    bool shiftAlt = false;
};

// The flags are compared as a whole value, not bit by bit: 20 contains 16 but gets the general
// caption, not the error one. A caption that is given is kept whatever the flags are.
TEST(MsgBox, EmptyCaptionByFlags) {
    struct Case {
        std::string caption;
        int32_t flags;
        std::string expected;
    };
    const Case cases[] = {
        {"", 16, "Błąd"},   {"", 48, "Uwaga"},        {"", 20, "Informacja"},
        {"", 0, "Informacja"}, {"", 64, "Informacja"}, {"Własny", 16, "Własny"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        FakeProvider p;
        TOUMsgBoxQueue q(&p);
        q.MsgBox(c.caption, "tekst", c.flags);
        ASSERT_EQ(p.shown.size(), 1u);
        EXPECT_EQ(p.shown[0].caption, c.expected);
        EXPECT_EQ(p.shown[0].text, "tekst");
        EXPECT_EQ(p.shown[0].flags, c.flags);
    }
}

// Only the yes and OK answers confirm. The value 0, which belongs to neither, counts as a refusal.
// An empty caption here does not depend on the flags, unlike in MsgBox.
TEST(MsgBox, ConfirmBoxAnswers) {
    const std::pair<int32_t, bool> cases[] = {{IDYES, true}, {IDOK, true}, {IDNO, false},
                                              {IDCANCEL, false}, {0, false}};
    for (const auto& [answer, expected] : cases) {
        SCOPED_TRACE(answer);
        FakeProvider p;
        p.answer = answer;
        TOUMsgBoxQueue q(&p);
        EXPECT_EQ(q.ConfirmBox("", "Na pewno?", MB_YESNO | MB_ICONQUESTION), expected);
        ASSERT_EQ(p.shown.size(), 1u);
        EXPECT_EQ(p.shown[0].caption, "Potwierdzenie");
        EXPECT_EQ(p.shown[0].flags, MB_YESNO | MB_ICONQUESTION);
    }
}

TEST(MsgBox, QueueShowsInOrder) {
    FakeProvider p;
    TOUMsgBoxQueue q(&p);
    q.Queue("A", "a", 48);
    q.Queue("", "b", 16);
    q.ShowQueued();
    ASSERT_EQ(p.shown.size(), 2u);
    EXPECT_EQ(p.shown[0].caption, "A");
    // Queued boxes with an empty caption get it by the same flag rule as boxes shown at once.
    EXPECT_EQ(p.shown[1].caption, "Błąd");
    EXPECT_EQ(p.shown[1].text, "b");
    EXPECT_EQ(q.Count(), 0);
    // A normal end lets the next call show again.
    q.Queue("C", "c", 0);
    q.ShowQueued();
    EXPECT_EQ(p.shown.size(), 3u);
}

// The limit lies between 31 and 32 waiting boxes. Below it each is shown. From 32 on the first is
// shown, then one error box quoting it in place of the rest, which are dropped, and the queue is
// disabled.
TEST(MsgBox, TooManyBoxes) {
    struct Case {
        int queued;
        bool flooded;
    };
    for (const Case c : {Case{31, false}, Case{32, true}, Case{40, true}}) {
        SCOPED_TRACE(c.queued);
        FakeProvider p;
        TOUMsgBoxQueue q(&p);
        for (int i = 0; i < c.queued; ++i) q.Queue("K", "m" + std::to_string(i), 64);
        q.ShowQueued();
        EXPECT_EQ(q.Count(), 0);
        if (!c.flooded) {
            EXPECT_EQ(p.shown.size(), static_cast<std::size_t>(c.queued));
            EXPECT_FALSE(q.Disabled());
            continue;
        }
        ASSERT_EQ(p.shown.size(), 2u);
        EXPECT_EQ(p.shown[0].text, "m0");
        EXPECT_EQ(p.shown[1].caption, "Błąd");
        EXPECT_EQ(p.shown[1].flags, 16);
        EXPECT_EQ(p.shown[1].text, GetTextNoParams("App.Dbg.TooManyMessages", true) + "\r\n\r\n\"m0\"");
        EXPECT_TRUE(q.Disabled());
        // Never again in this run: later boxes stay queued.
        q.Queue("K", "late", 64);
        q.ShowQueued();
        EXPECT_EQ(p.shown.size(), 2u);
        EXPECT_EQ(q.Count(), 1);
    }
}

TEST(MsgBox, ShiftAltAndModalWindowHoldTheQueue) {
    FakeProvider p;
    TOUMsgBoxQueue q(&p);
    for (int i = 0; i < 3; ++i) q.Queue("K", std::to_string(i), 0);

    p.shiftAlt = true;
    q.ShowQueued();
    EXPECT_TRUE(p.shown.empty());
    p.shiftAlt = false;
    p.modal = true;
    q.ShowQueued();
    EXPECT_TRUE(p.shown.empty());
    p.modal = false;

    // Keys pressed while the first box is shown stop the rest until the next call.
    p.onShow = [&p] { p.shiftAlt = true; };
    // The keys are checked again before each box, so the first is shown, its hook sets them as
    // held, and two boxes stay in the queue.
    q.ShowQueued();
    EXPECT_EQ(p.shown.size(), 1u);
    EXPECT_EQ(q.Count(), 2);
    // The hook has to go before the next call. Left in place it would set the keys again after box
    // "1" and box "2" would stay queued.
    p.onShow = nullptr;
    p.shiftAlt = false;
    q.ShowQueued();
    ASSERT_EQ(p.shown.size(), 3u);
    EXPECT_EQ(p.shown[2].text, "2");
}

TEST(MsgBox, NoNestedShowing) {
    FakeProvider p;
    TOUMsgBoxQueue q(&p);
    q.Queue("K", "1", 0);
    q.Queue("K", "2", 0);
    // The timer fires again while a box is open.
    p.onShow = [&q] { q.ShowQueued(); };
    // The hook runs inside Show, so this call is still in progress when the inner one starts. Each
    // text must still come out once and in order.
    q.ShowQueued();
    ASSERT_EQ(p.shown.size(), 2u);
    EXPECT_EQ(p.shown[0].text, "1");
    EXPECT_EQ(p.shown[1].text, "2");
}

TEST(MsgBox, ProgramFunctionsUseTheSetProvider) {
    FakeProvider p;
    p.answer = IDOK;
    SetMsgBoxProvider(&p);
    MsgBox("", "x", 48);
    EXPECT_TRUE(ConfirmBox("Pytanie", "y", MB_OKCANCEL));
    QueueMsgBox("Q", "z", 0);
    ShowQueuedMsgBoxes();
    // The program keeps a pointer to a local object, so it must be withdrawn before the test ends.
    // It is done ahead of the ASSERT, which could otherwise return first and leave the pointer
    // dangling.
    SetMsgBoxProvider(nullptr);
    ASSERT_EQ(p.shown.size(), 3u);
    EXPECT_EQ(p.shown[0].caption, "Uwaga");
    EXPECT_EQ(p.shown[1].caption, "Pytanie");
    EXPECT_EQ(p.shown[2].text, "z");
    // The neutral default answers nothing.
    EXPECT_FALSE(ConfirmBox("", "y", MB_OKCANCEL));
}

}  // namespace

}  // namespace messages_test
