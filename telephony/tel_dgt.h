#pragma once
// The touch-screen dispatcher telephone as a simulation module of the module
// framework: ITel, the telephone interface by which the conversation model,
// the communications window and the session shell reach it, and
// TSimMdTelDGTBase, which holds the whole telephone logic (lines with their
// far-end rings, connections, missed calls and ring codes of short and long
// presses; touch keys that seize, answer and release lines and send group
// and selective codes; the ring sound) and the touch handling. The face that
// lays the keys out and paints them is a descendant (telephony/tel_dgte.h).
//
// The model has no Qt: a window made by the platform's factory shows the
// module (its widget goes into Forms) and passes touches back through
// KeyAt and KeyPressed. Line ids are 0, 1, 2 ... in file order; an id that
// Lines does not list is ignored by the setters and answers false. Times of
// the press patterns are simulated date-times (Czas, the session's date and
// clock by default); countdowns take the simulated milliseconds of Update.
// User-interface thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/base_obj.h"
#include "core/sim_module.h"
#include "core/timeouts.h"
#include "telephony/centralka.h"

class ITel;
class TSimMdTelDGTBase;

// (Sender, the line's id, the new state).
using TTelLineEvent = std::function<void(ITel* Sender, int32_t lineID, bool state)>;

class ITel {
public:
    static constexpr const char* IID = "{0BA7837B-9344-4B39-BF78-74154FB4FD8B}";

    virtual IORVAObjFinder& Lines() = 0;
    virtual bool LineToneOn(int32_t lineID) = 0;
    virtual TTelLineEvent GetOnLineTone() = 0;
    virtual void SetOnLineTone(TTelLineEvent Event) = 0;
    virtual bool LineRemoteKey(int32_t lineID) = 0;
    // The far end presses or releases its key on the line.
    virtual void SetLineRemoteKey(int32_t lineID, bool pressed) = 0;
    virtual bool LineConnected(int32_t lineID) = 0;
    virtual TTelLineEvent GetOnLineConnected() = 0;
    virtual void SetOnLineConnected(TTelLineEvent Event) = 0;
    virtual bool LineRemoteActive(int32_t lineID) = 0;
    // The far end joins or leaves the line.
    virtual void SetLineRemoteActive(int32_t lineID, bool active) = 0;
    virtual bool GetEnabled() = 0;
    // Off releases every connected line.
    virtual void SetEnabled(bool Value) = 0;
    virtual TORVABaseSimModule& AsSimModule() = 0;

protected:
    virtual ~ITel() = default;
};

// The lines of a telephone module as an exchange: names, descriptions and
// indices are the module's line ids; a ring of the far end is one short
// press and release of its key; the module's tone and connection events
// come out as OnWywolanie and OnPolaczenie.
class TCentralkaITel : public TCentralkaLacza {
public:
    // Sets both handlers of the module.
    explicit TCentralkaITel(ITel& Tel);
    ITel& Tel() const { return FTel; }
    int32_t LiczbaLaczy() const override;
    std::string NazwaLacza(int32_t i) const override;
    int32_t NrLacza(const std::string& Nazwa) const override;
    std::string OpisLacza(int32_t i) const override;
    void Wywolaj(int32_t i, bool Flaga) override;

private:
    ITel& FTel;
};

class TDGTLine : public TORVABaseObj {
public:
    std::string ClassName() const override { return "TDGTLine"; }

    bool Syg = false;  // selective signalling: seized without ringing
    std::string RingCode;
    bool ToneOn = false;
    bool RemoteKey = false;
    bool Connected = false;
    bool RemoteActive = false;
    bool ToneReported = false;
    bool ConnectedReported = false;
    bool Ringing = false;
    bool Missed = false;
    bool Receiving = false;
    std::string Pattern;  // "." short, "_" long press
    double PatternTime = 0.0;
    int32_t GuardMs = 0;
};

// Key kinds.
enum TDGTKind : int32_t {
    dkLine = 0,
    dkGroup = 1,
    dkSelective = 2,
    dkKeypad = 3,
    dkRelease = 4,
    dkTab = 6,
    dkDarkMode = 7,
    dkAudio = 8,
    dkFunction = 9,
    dkToolbar = 10,
};

// Key states: 0 idle, 1 connected, 2 ringing, 3 calling, 4 receiving,
// 5 missed, 6 released (the guard after a release).
class TDGTButton : public TORVABaseObj {
public:
    // The caption splits at "|"; the code loses its blanks.
    TDGTButton(int32_t AKind, const std::string& ACaption, int32_t ACol, int32_t ARow, TDGTLine* ALine,
               const std::string& ACode, const std::string& AIcon, bool AActive);
    std::string ClassName() const override { return "TDGTButton"; }

    int32_t Kind = dkLine;
    bool Active = false;
    TOUArrayOfString Caption;
    int32_t Col = 0;
    int32_t Row = 0;
    TDGTLine* Line = nullptr;  // not owned
    std::string Code;
    // The icon's member name (without ".bmp" of "TelDGT.ors"); empty: none.
    std::string Icon;
    TObszarTel Rect;  // empty: hidden
    int32_t State = 0;
    bool Lit = false;
    bool Sending = false;
    bool Dirty = true;
};

// What the module asks of its window.
class TDGTWidok {
public:
    virtual ~TDGTWidok() = default;
    // The buffer's size: the paint box's.
    virtual int32_t Szerokosc() const = 0;
    virtual int32_t Wysokosc() const = 0;
    // Paint anew: everything (Pelne) or the display and the dirty keys.
    virtual void Odswiez(bool Pelne) = 0;
};

// The platform's window of a module; it also puts its widget into Forms.
struct TDGTPlatforma {
    std::function<std::unique_ptr<TDGTWidok>(TSimMdTelDGTBase& Modul)> Okno;
};
TDGTPlatforma& DGTPlatforma();

class TSimMdTelDGTBase : public TORVABaseSimModule, public ITel {
public:
    TSimMdTelDGTBase();
    ~TSimMdTelDGTBase() override;
    std::string ClassName() const override { return "TSimMdTelDGTBase"; }

    static constexpr const char* Archiwum = "TelDGT.ors";

    // ---- Module ----
    void LoadData() override;
    void Update(int32_t dt, int32_t dtr) override;
    void SaveState(TStream& Stream) override;
    // EORVAError "TSimMdTelDGTBase.LoadState: " + "App.ErrorReadingState"
    // for another number of lines or keys or a record that does not hold
    // together; nothing changes then.
    void LoadState(TStream& Stream, int32_t Version) override;
    void* QueryInterface(const std::string& IID) override;

    // ---- ITel ----
    IORVAObjFinder& Lines() override { return FLines; }
    bool LineToneOn(int32_t lineID) override;
    TTelLineEvent GetOnLineTone() override { return OnLineTone; }
    void SetOnLineTone(TTelLineEvent Event) override { OnLineTone = std::move(Event); }
    bool LineRemoteKey(int32_t lineID) override;
    void SetLineRemoteKey(int32_t lineID, bool pressed) override;
    bool LineConnected(int32_t lineID) override;
    TTelLineEvent GetOnLineConnected() override { return OnLineConnected; }
    void SetOnLineConnected(TTelLineEvent Event) override { OnLineConnected = std::move(Event); }
    bool LineRemoteActive(int32_t lineID) override;
    void SetLineRemoteActive(int32_t lineID, bool active) override;
    bool GetEnabled() override { return FEnabled; }
    void SetEnabled(bool Value) override;
    TORVABaseSimModule& AsSimModule() override { return *this; }

    // ---- Keys ----
    // The first active key, in list order, whose rectangle holds the point;
    // nullptr none.
    TDGTButton* KeyAt(int32_t X, int32_t Y);
    void KeyPressed(TDGTButton& Key);
    // Lays the keys out (the face) and paints; full: every key anew.
    void Refresh(bool Full);
    virtual void Repaint(bool Full);
    // (Part of the face's layout.)
    static TObszarTel KeyRect(int32_t col, int32_t row, int32_t cols, int32_t rows, const TObszarTel& area,
                              int32_t left, int32_t right, int32_t top, int32_t bottom, int32_t hgap,
                              int32_t vgap, int32_t x0, int32_t y0, double sx, double sy);

    TORVAGenericListOfObj<TDGTLine>& LineList() { return FLines; }
    TORVAGenericListOfObj<TDGTButton>& Buttons() { return FButtons; }
    TDGTWidok* Okno() const { return FOkno.get(); }
    int32_t GridW = 8;
    int32_t GridH = 4;
    std::string Title;
    std::string ConnectedText;
    double ConnectedSince = 0.0;
    int32_t MissedCount = 0;
    bool DarkMode = false;
    bool NeedsRedraw = false;
    int32_t RingSound = -1;
    bool RingOn() const { return FRingOn; }
    int32_t BlinkPhase() const { return FBlinkPhase; }
    const TOUTimeoutItemList& CodeTimeline() const { return FCodeTimeline; }
    // The icons the face adds by name (members name + ".bmp").
    void AddIcon(const std::string& Name) { FIcons.push_back(Name); }
    const TOUArrayOfString& Icons() const { return FIcons; }

    TTelLineEvent OnLineTone;
    TTelLineEvent OnLineConnected;
    // The simulated date and time; the session's date and clock by default.
    std::function<double()> Czas;

protected:
    // A fixed key of the face, before LoadData adds the configured ones.
    TDGTButton& AddButton(int32_t Kind, const std::string& Caption, int32_t Col, int32_t Row,
                          const std::string& Code, const std::string& Icon, bool Active);
    void MakeWindow();

private:
    TDGTLine* LineOf(int32_t ID);
    bool SendCode(const std::string& Code);
    void CodeTimeout(int32_t Item);
    void StopCode();
    void HangUp(TDGTLine& L);
    void HangUpAll();
    void LineChanged(TDGTLine& L);
    void UpdateKeyState(TDGTButton& Key);
    void UpdateRingSound();
    double Teraz() const;

    std::unique_ptr<TDGTWidok> FOkno;
    TORVAGenericListOfObj<TDGTLine> FLines;
    TORVAGenericListOfObj<TDGTButton> FButtons;
    TOUArrayOfString FIcons;
    bool FEnabled = false;
    int32_t FBlinkMs = 400;
    int32_t FBlinkPhase = 0;
    bool FRingOn = false;
    TOUTimeoutItemList FCodeTimeline;
};
