#pragma once
// Program-wide registry of message-text templates and the message boxes that
// show such texts at once or from a queue.
//
// A template line holds TAB-separated fields (runs of TABs count as one): the
// key (a leading "$" is dropped), the text, then any number of conditions
// written as name, operator and value together ("n>1", "kind=x"). "//" starts
// a comment. In a text, "<name>" stands for a parameter's value, "{" and "}"
// enclose a group that is dropped when a placeholder in it has no value, and
// the entities "&gt;", "&lt;", "&lbr;", "&rbr;", "&cr;", "&lf;", "&tab;" and
// "&br;" stand for ">", "<", "{", "}", CR, LF, TAB and CR LF.
//
// Lookups walk the loaded list (language file) first, then the default list
// (registered in code); the first template of the key whose conditions hold
// and whose placeholders outside groups are all given wins.
//
// The registry and the message queue are used from the user-interface thread
// only.

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "core/types.h"

// One condition of a template: the parameter's name, one of "=", "<>", "<",
// ">", "<=", ">=", and the value compared with.
struct TOUTextTemplateParam {
    std::string Param;
    std::string Op;
    std::string Value;
};

struct TOUTextTemplate {
    std::string Key;   // without a leading "$"
    std::string Text;
    std::vector<TOUTextTemplateParam> Conds;  // all must hold
    bool HasParams = false;  // Text contains "<"
    bool HasGroups = false;  // Text contains "{"
    std::string Line;        // the source line without its comment
};

// Parses one template line; false when the line holds no template.
bool ParseTextTemplateLine(const std::string& Line, TOUTextTemplate& Template);

// Adds a default template made of Key, Text and the conditions (joined with
// " & " or "&"), unless a default with exactly that line exists already.
void RegisterText(const std::string& Key, const std::string& Text, const std::string& Conds = "");
// Parses the lines into the loaded list; with ClearLoaded that list is
// emptied first. A UTF-8 byte-order mark on the first line is dropped.
void LoadTextTemplates(const TOUArrayOfString& Lines, bool ClearLoaded);
// Parses the lines and appends them to the default list.
void AddTextTemplates(const TOUArrayOfString& Lines);
// Loaded plus default templates.
int32_t TextTemplateCount();
// Template i in lookup order; an empty template for an index out of range.
TOUTextTemplate GetTextTemplate(int32_t i);
// Appends the line of every template in lookup order.
void ExportTextTemplates(TOUArrayOfString& Lines);

// The text of Key for the parameters (name 1, value 1, name 2, value 2, ...).
// A parameter with an empty value counts as not given. Nothing found: the
// empty text, or with ReportMissing the missing-text placeholder in brackets.
std::string GetText(const std::string& Key, const TOUArrayOfString& Params, bool ReportMissing);
std::string GetTextNoParams(const std::string& Key, bool ReportMissing);

// Registers the utilities' default texts (common words, diagnostic texts,
// day and month names); only the first call of a run does anything.
void RegisterDefaultTexts();

// ---- Message boxes ----

// Style bits and answers of the platform's message boxes.
constexpr int32_t MB_OK = 0x00;
constexpr int32_t MB_OKCANCEL = 0x01;
constexpr int32_t MB_ABORTRETRYIGNORE = 0x02;
constexpr int32_t MB_YESNOCANCEL = 0x03;
constexpr int32_t MB_YESNO = 0x04;
constexpr int32_t MB_RETRYCANCEL = 0x05;
constexpr int32_t MB_ICONERROR = 0x10;
constexpr int32_t MB_ICONQUESTION = 0x20;
constexpr int32_t MB_ICONWARNING = 0x30;
constexpr int32_t MB_ICONINFORMATION = 0x40;
constexpr int32_t MB_DEFBUTTON2 = 0x100;
constexpr int32_t MB_DEFBUTTON3 = 0x200;

constexpr int32_t IDOK = 1;
constexpr int32_t IDCANCEL = 2;
constexpr int32_t IDABORT = 3;
constexpr int32_t IDRETRY = 4;
constexpr int32_t IDIGNORE = 5;
constexpr int32_t IDYES = 6;
constexpr int32_t IDNO = 7;

// The platform side of the message boxes. The default provider shows nothing,
// answers 0 and reports neither a modal window nor held keys.
class TOUMsgBoxProvider {
public:
    virtual ~TOUMsgBoxProvider() = default;
    // Shows a modal box and returns the answer (IDOK, IDYES, ...).
    virtual int32_t Show(const std::string& Caption, const std::string& Text, int32_t Flags);
    // A modal window of the application is open.
    virtual bool IsModalOpen();
    // The user holds both Shift and Alt down.
    virtual bool AreShiftAltHeld();
};

// Sets the provider used by the program's message boxes; nullptr restores the
// default. The provider must outlive its use.
void SetMsgBoxProvider(TOUMsgBoxProvider* Provider);
TOUMsgBoxProvider& GetMsgBoxProvider();

struct TOUTextMessage {
    std::string Caption;
    std::string Text;
    int32_t Flags = 0;
};

// Message boxes shown through a provider, and the queue of boxes waiting to
// be shown. The program uses one instance (the free functions below).
class TOUMsgBoxQueue {
public:
    // Number of boxes still queued after one was shown from which the queue
    // is taken to be flooded by a fault.
    static constexpr int32_t TooManyLimit = 31;

    // nullptr: the provider set with SetMsgBoxProvider.
    explicit TOUMsgBoxQueue(TOUMsgBoxProvider* Provider = nullptr) : provider_(Provider) {}

    void MsgBox(const std::string& Caption, const std::string& Text, int32_t Flags);
    bool ConfirmBox(const std::string& Caption, const std::string& Text, int32_t Flags);
    void Queue(const std::string& Caption, const std::string& Text, int32_t Flags);
    void ShowQueued();

    int32_t Count() const { return static_cast<int32_t>(queue_.size()); }
    // Set after the too-many box: no box is shown from the queue again.
    bool Disabled() const { return disabled_; }

private:
    TOUMsgBoxProvider& provider() const;

    TOUMsgBoxProvider* provider_;
    std::deque<TOUTextMessage> queue_;
    bool showing_ = false;
    bool disabled_ = false;
};

// The program's queue.
TOUMsgBoxQueue& MsgBoxQueue();

// A modal box now. An empty caption becomes "App.Error" for Flags 16,
// "App.Warning" for Flags 48 and "App.Information" otherwise.
void MsgBox(const std::string& Caption, const std::string& Text, int32_t Flags);
void QueueMsgBox(const std::string& Caption, const std::string& Text, int32_t Flags);
// Shows the queued boxes (called from the main window's timer).
void ShowQueuedMsgBoxes();
// True when the answer is Yes or OK; an empty caption becomes
// "App.Confirmation".
bool ConfirmBox(const std::string& Caption, const std::string& Text, int32_t Flags);
