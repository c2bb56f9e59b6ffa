// The touch-screen telephone's logic: its lines and keys from the module
// lines, far-end presses and patterns, seizing, answering and releasing,
// codes sent as timed tones, the blink, the ring and the saved state.

#include "telephony/tel_dgt.h"

#include <algorithm>
#include <cmath>

#include "core/globals.h"
#include "core/messages.h"
#include "core/resources.h"
#include "core/state_stream.h"
#include "core/text_file.h"
#include "core/text_pl.h"
#include "core/utils.h"

// The one shared platform record, made at the first call. Its window factory has to be set before
// a module runs LoadData; with no factory the module works on without a window.
TDGTPlatforma& DGTPlatforma() {
    static TDGTPlatforma p;
    return p;
}

namespace {

// Drops spaces and tabs, so ". . _" becomes ".._". Ring codes need this because Update compares
// them for exact equality with a pattern that holds no blanks.
std::string BezOdstepow(const std::string& s) {
    std::string w;
    for (const char c : s) {
        if (c != ' ' && c != '\t') w += c;
    }
    return w;
}

// A whole pattern press shorter than this (in days) is short.
constexpr double kKrotkie = 0.666 / 86400.0;
// A pattern is judged this long (in days) after the far end's last press.
constexpr double kKoniecWzoru = 2.0 / 86400.0;

}  // namespace

// The handlers capture this adapter, so it has to live for as long as the module can raise them.
// They test OnWywolanie and OnPolaczenie at each call, which lets the owner set those events
// later.
TCentralkaITel::TCentralkaITel(ITel& Tel) : FTel(Tel) {
    FTel.SetOnLineTone([this](ITel*, int32_t id, bool on) {
        if (OnWywolanie) OnWywolanie(this, id, on);
    });
    FTel.SetOnLineConnected([this](ITel*, int32_t id, bool on) {
        if (OnPolaczenie) OnPolaczenie(this, id, on);
    });
}

int32_t TCentralkaITel::LiczbaLaczy() const { return static_cast<int32_t>(FTel.Lines().GetIDs().size()); }

std::string TCentralkaITel::NazwaLacza(int32_t i) const { return FTel.Lines().HasID(i) ? FTel.Lines().NameOfID(i) : ""; }

// The id found is checked again with HasID, so an unknown name gives -1 whatever the finder
// returns for it.
int32_t TCentralkaITel::NrLacza(const std::string& Nazwa) const {
    if (Nazwa.empty()) return -1;
    const int32_t id = FTel.Lines().IDOfName(Nazwa);
    return FTel.Lines().HasID(id) ? id : -1;
}

std::string TCentralkaITel::OpisLacza(int32_t i) const {
    return FTel.Lines().HasID(i) ? FTel.Lines().RNameOfID(i) : "";
}

// On a line without a ring code the press alone starts the ringing. On a line with one, press and
// release fall at practically the same moment, so they add a single "." that Update judges about
// two seconds later; the line then rings only if its code is ".".
void TCentralkaITel::Wywolaj(int32_t i, bool /*Flaga*/) {
    FTel.SetLineRemoteKey(i, true);
    FTel.SetLineRemoteKey(i, false);
}

TDGTButton::TDGTButton(int32_t AKind, const std::string& ACaption, int32_t ACol, int32_t ARow, TDGTLine* ALine,
                       const std::string& ACode, const std::string& AIcon, bool AActive)
    : Kind(AKind), Active(AActive), Col(ACol), Row(ARow), Line(ALine), Code(BezOdstepow(ACode)), Icon(AIcon) {
    Caption = ACaption.empty() ? TOUArrayOfString{} : SplitStr(ACaption, "|", false);
}

TSimMdTelDGTBase::TSimMdTelDGTBase() {
    FCodeTimeline.SetOptions(true, true, false);
    FCodeTimeline.OnTimeout = [this](TOUTimeoutItemList*, int32_t id, const std::string&) { CodeTimeout(id); };
}

TSimMdTelDGTBase::~TSimMdTelDGTBase() {
    // Nothing else would stop the sound once the module is gone, as UpdateRingSound is its only
    // other switch.
    if (FRingOn && RingSound >= 0) PlaySoundByIndex(RingSound, false, this);
}

void TSimMdTelDGTBase::MakeWindow() {
    if (!FOkno && DGTPlatforma().Okno) FOkno = DGTPlatforma().Okno(*this);
}

// The result is in days, so one second is 1/86400; the pattern limits above use the same unit.
double TSimMdTelDGTBase::Teraz() const { return Czas ? Czas() : GSimDay + GSimTime; }

TDGTButton& TSimMdTelDGTBase::AddButton(int32_t Kind, const std::string& Caption, int32_t Col, int32_t Row,
                                        const std::string& Code, const std::string& Icon, bool Active) {
    auto k = std::make_unique<TDGTButton>(Kind, Caption, Col, Row, nullptr, Code, Icon, Active);
    // The reference is taken before the move, since k is empty afterwards; the object itself now
    // belongs to the list.
    TDGTButton& r = *k;
    FButtons.Add(std::move(k));
    return r;
}

TDGTLine* TSimMdTelDGTBase::LineOf(int32_t ID) { return FLines.HasID(ID) ? FLines.ObjByID(ID) : nullptr; }

void* TSimMdTelDGTBase::QueryInterface(const std::string& IID) {
    // The cast to ITel comes before the one to void because ITel is a second base and its part of
    // the object may lie at another address. A caller has to cast the pointer back to ITel and to
    // nothing else.
    if (IID == ITel::IID) return static_cast<void*>(static_cast<ITel*>(this));
    return TORVABaseSimModule::QueryInterface(IID);
}

// ---- Configuration ----

void TSimMdTelDGTBase::LoadData() {
    MakeWindow();
    TORVATextFileLineReader r;
    r.RaiseOutOfRangeException = false;
    for (const std::string& l : CfgLines) {
        r.SplitLine(l);
        if (r.Count() == 0 || r.Str(0) != "line") continue;
        const int32_t col = r.Int(1, 0);
        const int32_t row = r.Int(2, 0);
        const std::string nazwa = r.Str(3);
        const std::string opis = r.Str(4);
        const TOUAttrArray atr = r.Count() > 5 ? r.Attributes(5) : TOUAttrArray{};
        // The first attribute of the name wins. An absent attribute and an empty one look the same
        // to the caller.
        const auto atrybut = [&atr](const std::string& Nazwa) {
            for (const TOUAttribute& a : atr) {
                if (SameTextPL(a.Name, Nazwa)) return a.Value;
            }
            return std::string();
        };
        const std::string nSyg = atrybut("nSyg");
        // An entry with nSyg adds no line, only a key that sends this code. The name in its fourth
        // field says which line it serves; it is kept as text because that line may come later in
        // the configuration.
        if (!nSyg.empty()) {
            TDGTButton& k = AddButton(dkSelective, opis, col, row, nSyg, "", true);
            k.SetAttr("lineName", nazwa);
            continue;
        }
        auto linia = std::make_unique<TDGTLine>();
        linia->UName = nazwa;
        linia->RName = ReplaceAll(opis, "|", " ");
        linia->Syg = atrybut("syg") == "1";
        linia->RingCode = BezOdstepow(atrybut("rSyg"));
        TDGTLine* l2 = linia.get();
        FLines.Add(std::move(linia));
        auto k = std::make_unique<TDGTButton>(dkLine, opis, col, row, l2, "", "", true);
        FButtons.Add(std::move(k));
    }
    // All lines are known now, so the names can be resolved whatever their order. The first line
    // of that name is taken. A key whose name matches none keeps a null Line, which KeyPressed
    // treats as any connected line with selective signalling.
    for (TDGTButton* k : FButtons) {
        if (k->Kind != dkSelective) continue;
        const std::string nazwa = k->GetAttr("lineName");
        k->Line = nullptr;
        for (TDGTLine* l : FLines) {
            if (l->UName == nazwa) {
                k->Line = l;
                break;
            }
        }
    }
    // A grid of at most 64 x 64 cells: fillers of a larger one would fill
    // memory.
    GridW = std::clamp(GetAttrInt("w", 8), 1, 64);
    GridH = std::clamp(GetAttrInt("h", 4), 1, 64);
    // Each cell without a line or selective key gets a blank, inactive key: an 8 by 4 grid with 5
    // such keys, each in its own cell, gets 27. Keys of other kinds do not count as occupying a
    // cell. The fillers enter the key count in the saved state, so a state saved with another grid
    // size can be refused.
    for (int32_t c = 0; c < GridW; ++c) {
        for (int32_t w = 0; w < GridH; ++w) {
            bool zajeta = false;
            for (TDGTButton* k : FButtons) {
                if ((k->Kind == dkLine || k->Kind == dkSelective) && k->Col == c && k->Row == w) zajeta = true;
            }
            if (!zajeta) AddButton(dkLine, "", c, w, "", "", false);
        }
    }
    // Only the Polish phrase inside the title is exchanged for the translated one; the rest of a
    // configured title stays.
    Title = ReplaceAll(GetAttr("title", "Dyżurny ruchu"), "Dyżurny ruchu", GetTextNoParams("DGT.SignalMaster", false));
    Refresh(true);
}

// ---- ITel ----

bool TSimMdTelDGTBase::LineToneOn(int32_t lineID) {
    const TDGTLine* l = LineOf(lineID);
    return l != nullptr && l->ToneOn;
}

bool TSimMdTelDGTBase::LineRemoteKey(int32_t lineID) {
    const TDGTLine* l = LineOf(lineID);
    return l != nullptr && l->RemoteKey;
}

bool TSimMdTelDGTBase::LineConnected(int32_t lineID) {
    const TDGTLine* l = LineOf(lineID);
    return l != nullptr && l->Connected;
}

bool TSimMdTelDGTBase::LineRemoteActive(int32_t lineID) {
    const TDGTLine* l = LineOf(lineID);
    return l != nullptr && l->RemoteActive;
}

// Repeated calls with the same state do nothing, so each press counts once. While the line is
// connected or already ringing, only the key's state is noted and no pattern is collected.
void TSimMdTelDGTBase::SetLineRemoteKey(int32_t lineID, bool pressed) {
    TDGTLine* l = LineOf(lineID);
    if (l == nullptr || l->RemoteKey == pressed) return;
    l->RemoteKey = pressed;
    if (l->Connected || l->Ringing) return;
    if (l->RingCode.empty()) {
        if (pressed) {
            l->Ringing = true;
            LineChanged(*l);
        }
        return;
    }
    if (pressed && !l->Receiving) {
        l->Receiving = true;
        l->Pattern.clear();
        LineChanged(*l);
    } else if (l->Receiving && !pressed) {
        // PatternTime still holds the moment of the press here, so the difference is its length:
        // 0.3 s adds ".", 1 s adds "_".
        l->Pattern += Teraz() - l->PatternTime < kKrotkie ? "." : "_";
    }
    // Both press and release move this time. It therefore serves as the start of the press being
    // measured and, after a release, as the start of the silence that ends the pattern.
    if (l->Receiving) l->PatternTime = Teraz();
}

// Joining is only noted. Leaving ends whatever was going on: a connection is released, a ring
// becomes a missed call, and a half-received pattern is dropped without being judged. A line that
// rang without its far end having joined sees no change here and goes on ringing.
void TSimMdTelDGTBase::SetLineRemoteActive(int32_t lineID, bool active) {
    TDGTLine* l = LineOf(lineID);
    if (l == nullptr || l->RemoteActive == active) return;
    l->RemoteActive = active;
    if (active) return;
    if (l->Connected) {
        HangUp(*l);
    } else if (l->Ringing) {
        l->Ringing = false;
        l->Missed = true;
        ++MissedCount;
        LineChanged(*l);
    }
    if (l->Receiving) {
        l->Receiving = false;
        LineChanged(*l);
    }
}

void TSimMdTelDGTBase::SetEnabled(bool Value) {
    if (FEnabled && !Value) HangUpAll();
    FEnabled = Value;
}

// ---- Keys and codes ----

TDGTButton* TSimMdTelDGTBase::KeyAt(int32_t X, int32_t Y) {
    for (TDGTButton* k : FButtons) {
        if (k->Active && k->Rect.Szer > 0 && k->Rect.Wys > 0 && k->Rect.Zawiera(X, Y)) return k;
    }
    return nullptr;
}

// Acts by the key's kind; the caller passes a key found by KeyAt. Kinds without a case do nothing.
void TSimMdTelDGTBase::KeyPressed(TDGTButton& Key) {
    switch (Key.Kind) {
        case dkDarkMode:
            DarkMode = !DarkMode;
            Refresh(true);
            break;
        case dkRelease:
            if (Key.State == 1) HangUpAll();
            break;
        case dkLine: {
            TDGTLine* l = Key.Line;
            // Filler keys have no line.
            if (l == nullptr) break;
            if (l->Connected) {
                HangUp(*l);
                break;
            }
            // This has to come before the line is marked connected, or it would release the new
            // line as well. It also cuts off any code still being sent on the old one.
            HangUpAll();
            // Read before Ringing is cleared below: answering a ringing line must not send the
            // calling tone.
            const bool dzwonila = l->Ringing;
            l->Connected = true;
            l->Ringing = false;
            l->Missed = false;
            l->Receiving = false;
            // An outgoing call rings the far end with one long tone.
            if (!l->Syg && !l->RemoteActive && !dzwonila && SendCode("_")) {
                Key.Sending = true;
                UpdateKeyState(Key);
            }
            // SendCode has only scheduled its tones, so the connection is reported here before
            // Update starts the first one.
            LineChanged(*l);
            break;
        }
        case dkGroup:
        case dkSelective: {
            // A code still running blocks the next one, as both would share the same timeline and
            // mix their tones.
            if (!FCodeTimeline.IsEmpty()) break;
            // Looks for the connected line with selective signalling that the key may serve; a key
            // without a line accepts any. Only the first one gets the code.
            for (TDGTLine* l : FLines) {
                if (!l->Connected || !l->Syg || (Key.Line != nullptr && Key.Line != l)) continue;
                if (SendCode(Key.Code)) {
                    Key.Sending = true;
                    UpdateKeyState(Key);
                }
                break;
            }
            break;
        }
        default:
            break;
    }
}

// Turns the code into timed events, id 1 for tone on and id 0 for tone off, with t as the running
// time in milliseconds. "._" gives on at 1, off at 334, on at 1334 and off at 2334. A "d" makes
// each later "_" last 6000, so "d_" is on at 1 and off at 6001. Other characters are skipped.
// False means that nothing was scheduled; the caller must then not mark its key as sending,
// because no timeout would come to clear the mark.
bool TSimMdTelDGTBase::SendCode(const std::string& Code) {
    int32_t t = 1;
    bool dlugie = false;
    bool jest = false;
    for (const char c : Code) {
        if (c == 'd') {
            dlugie = true;
        } else if (c == '.') {
            FCodeTimeline.StartID(1, t);
            t += 333;
            FCodeTimeline.StartID(0, t);
            t += 1000;
            jest = true;
        } else if (c == '_') {
            FCodeTimeline.StartID(1, t);
            t += dlugie ? 6000 : 1000;
            FCodeTimeline.StartID(0, t);
            t += 1000;
            jest = true;
        }
    }
    return jest;
}

// Called from the timeline's tick. The tone goes to the first connected line, and once no event is
// left StopCode takes the sending mark off the key.
void TSimMdTelDGTBase::CodeTimeout(int32_t Item) {
    for (TDGTLine* l : FLines) {
        if (!l->Connected) continue;
        l->ToneOn = Item == 1;
        LineChanged(*l);
        break;
    }
    if (FCodeTimeline.IsEmpty()) StopCode();
}

// Serves both the normal end of a code and one cut short by a release, so it clears the pending
// events first; otherwise a leftover event could sound on the next line seized.
void TSimMdTelDGTBase::StopCode() {
    if (!FCodeTimeline.IsEmpty()) FCodeTimeline.Clear();
    for (TDGTLine* l : FLines) {
        if (!l->ToneOn) continue;
        l->ToneOn = false;
        LineChanged(*l);
    }
    for (TDGTButton* k : FButtons) {
        if (!k->Sending) continue;
        k->Sending = false;
        UpdateKeyState(*k);
    }
}

// The flags are cleared before StopCode, which therefore passes over this line and leaves its tone
// and connection to be reported together, in order, by the last call. The guard shows the key as
// released for 600 ms.
void TSimMdTelDGTBase::HangUp(TDGTLine& L) {
    if (!L.Connected) return;
    L.Connected = false;
    L.ToneOn = false;
    L.GuardMs = 600;
    StopCode();
    LineChanged(L);
}

void TSimMdTelDGTBase::HangUpAll() {
    for (TDGTLine* l : FLines) {
        if (l->Connected) HangUp(*l);
    }
}

// Every change of a line's flags ends here. Each flag is compared with the value last reported, so
// an event goes out once per change and extra calls raise none. On a release the end of the tone
// is reported before the disconnection; on a seizure the connection comes before the tone.
void TSimMdTelDGTBase::LineChanged(TDGTLine& L) {
    ITel* ja = this;
    const auto ton = [&] {
        if (L.ToneOn == L.ToneReported) return;
        if (OnLineTone) OnLineTone(ja, L.NrID, L.ToneOn);
        L.ToneReported = L.ToneOn;
    };
    if (L.Connected != L.ConnectedReported) {
        if (!L.Connected) ton();
        if (OnLineConnected) OnLineConnected(ja, L.NrID, L.Connected);
        L.ConnectedReported = L.Connected;
        if (L.Connected) {
            ConnectedText = L.RName;
            ConnectedSince = Teraz();
        } else {
            ConnectedText.clear();
        }
        NeedsRedraw = true;
        for (TDGTButton* k : FButtons) {
            if (k->Kind != dkRelease) continue;
            // Set directly, since UpdateKeyState would give a release key state 0. When the user
            // changes lines, the old one is reported released first, so the new one leaves this
            // key at 1.
            k->State = L.Connected ? 1 : 0;
            k->Dirty = true;
        }
    }
    ton();
    for (TDGTButton* k : FButtons) {
        if (k->Kind == dkLine && k->Line == &L) UpdateKeyState(*k);
    }
    UpdateRingSound();
}

void TSimMdTelDGTBase::UpdateKeyState(TDGTButton& Key) {
    if (Key.Sending) {
        Key.State = 3;
    } else if (Key.Kind == dkLine && Key.Line != nullptr) {
        const TDGTLine& l = *Key.Line;
        // The order is the priority. If a line rings and its caller leaves within the 600 ms after
        // a release, the key shows 6 until the guard ends and only then 5.
        Key.State = l.Connected ? 1 : l.Ringing ? 2 : l.Receiving ? 4 : l.GuardMs > 0 ? 6 : l.Missed ? 5 : 0;
    } else {
        Key.State = 0;
    }
    Key.Dirty = true;
    NeedsRedraw = true;
}

// The sound runs while some line rings and none is connected. A call coming in during a
// conversation is silent, and its ring starts when the conversation is released.
void TSimMdTelDGTBase::UpdateRingSound() {
    bool dzwoni = false;
    bool polaczona = false;
    for (const TDGTLine* l : FLines) {
        dzwoni = dzwoni || l->Ringing;
        polaczona = polaczona || l->Connected;
    }
    const bool chciany = dzwoni && !polaczona;
    // The sound is switched only on a change, so the frequent calls from LineChanged do not
    // restart it.
    if (chciany == FRingOn) return;
    FRingOn = chciany;
    if (RingSound >= 0) PlaySoundByIndex(RingSound, chciany, this);
}

// ---- Step ----

void TSimMdTelDGTBase::Update(int32_t dt, int32_t /*dtr*/) {
    FCodeTimeline.Tick(dt);
    const double teraz = Teraz();
    for (TDGTLine* l : FLines) {
        // A pattern is judged only when the far end's key is up and more than two seconds have
        // passed since its last move; a key held down postpones this.
        if (!l->Receiving || l->RemoteKey || teraz - l->PatternTime <= kKoniecWzoru) continue;
        // The general call and the alarm ring every line.
        l->Ringing = l->Pattern == l->RingCode || l->Pattern == "..._" || l->Pattern == "_...";
        // A pattern that matched nothing ends here quietly: the line goes back without ringing and
        // without a missed call.
        l->Receiving = false;
        LineChanged(*l);
    }
    // The phase runs 0, 1, 2, 3 and round again. A ringing key is lit in phases 0 and 2, a calling
    // key in 0 and 1, so it blinks at half the speed. Keys in other states keep their Lit value.
    if (CountdownTick(FBlinkMs, dt, 400)) {
        FBlinkPhase = (FBlinkPhase + 1) % 4;
        for (TDGTButton* k : FButtons) {
            bool lit = k->Lit;
            if (k->State == 2) lit = FBlinkPhase % 2 == 0;
            if (k->State == 3) lit = FBlinkPhase < 2;
            if (lit == k->Lit) continue;
            k->Lit = lit;
            k->Dirty = true;
            NeedsRedraw = true;
        }
    }
    for (TDGTLine* l : FLines) {
        if (l->GuardMs <= 0) continue;
        // A negative dt counts as zero and the guard stops at 0: with steps of 250 it goes 600,
        // 350, 100, 0. The line is announced once, at 0, so that its key leaves state 6.
        l->GuardMs = std::max(0, l->GuardMs - std::max(dt, 0));
        if (l->GuardMs == 0) LineChanged(*l);
    }
}

// ---- Painting ----

void TSimMdTelDGTBase::Repaint(bool Full) {
    if (!Full) return;
    for (TDGTButton* k : FButtons) k->Dirty = true;
}

void TSimMdTelDGTBase::Refresh(bool Full) {
    // The keys are marked before the window paints, as it repaints only dirty ones unless asked
    // for everything.
    Repaint(Full);
    if (FOkno) FOkno->Odswiez(Full);
    NeedsRedraw = false;
}

// Computes the rectangle of one cell in a grid of equal keys, scaling margins, gaps and area first
// and sharing out the remaining pixels last.
TObszarTel TSimMdTelDGTBase::KeyRect(int32_t col, int32_t row, int32_t cols, int32_t rows, const TObszarTel& area,
                                     int32_t left, int32_t right, int32_t top, int32_t bottom, int32_t hgap,
                                     int32_t vgap, int32_t x0, int32_t y0, double sx, double sy) {
    // Also keeps the divisions below from dividing by zero. The empty rectangle returned makes a
    // key hidden, and KeyAt passes over it.
    if (area.Szer <= 0 || cols <= 0 || rows <= 0) return {};
    const auto skaluj = [](int32_t v, double s) { return s == 1.0 ? v : static_cast<int32_t>(std::nearbyint(v * s)); };
    const auto punkt = [](int32_t v, int32_t o, double s) {
        return s == 1.0 ? v : o + static_cast<int32_t>(std::nearbyint(s * (v - o)));
    };
    left = skaluj(left, sx);
    right = skaluj(right, sx);
    hgap = skaluj(hgap, sx);
    top = skaluj(top, sy);
    bottom = skaluj(bottom, sy);
    vgap = skaluj(vgap, sy);
    // The area's edges are scaled about x0 and y0, and its size is their difference. Areas that
    // share an edge before scaling thus still share it afterwards, with no gap from rounding.
    const int32_t aL = punkt(area.Lewo, x0, sx);
    const int32_t aR = punkt(area.Lewo + area.Szer, x0, sx);
    const int32_t aT = punkt(area.Gora, y0, sy);
    const int32_t aB = punkt(area.Gora + area.Wys, y0, sy);
    const int32_t szerObszaru = aR - aL;
    const int32_t wysObszaru = aB - aT;
    const int32_t w = (szerObszaru - left - right - (cols - 1) * hgap) / cols;
    const int32_t h = (wysObszaru - top - bottom - (rows - 1) * vgap) / rows;
    // Whole-pixel keys seldom fill the area exactly; dx is the used width less the available one.
    // For 3 columns in 101 pixels without margins or gaps, w is 33 and dx is -2, so left and right
    // each grow by 1 and the keys start at 1, 34 and 67. With an odd rest, the extra pixel goes to
    // the right.
    const int32_t dx = cols * w + left + right + (cols - 1) * hgap - szerObszaru;
    if (dx != 0) {
        left -= static_cast<int32_t>(std::ceil(dx / 2.0));
        right -= static_cast<int32_t>(std::floor(dx / 2.0));
    }
    const int32_t dy = rows * h + top + bottom + (rows - 1) * vgap - wysObszaru;
    if (dy != 0) {
        top -= static_cast<int32_t>(std::ceil(dy / 2.0));
        bottom -= static_cast<int32_t>(std::floor(dy / 2.0));
    }
    TObszarTel r;
    r.Lewo = col * (w + hgap) + aL + left;
    r.Gora = row * (h + vgap) + aT + top;
    r.Szer = w;
    r.Wys = h;
    return r;
}

// ---- State ----

void TSimMdTelDGTBase::SaveState(TStream& Stream) {
    // LoadState makes the same test, so neither side touches the stream when saving is off and
    // whatever follows stays aligned.
    if (GetAttr("save") == "0") return;
    StreamWriteInt(Stream, FLines.CountAssigned());
    StreamWriteInt(Stream, FButtons.CountAssigned());
    StreamWriteBool(Stream, FEnabled);
    StreamWriteInt(Stream, FBlinkMs);
    StreamWriteInt(Stream, FBlinkPhase);
    FCodeTimeline.SaveState(Stream);
    StreamWriteStr(Stream, ConnectedText);
    StreamWriteDouble(Stream, ConnectedSince);
    StreamWriteInt(Stream, MissedCount);
    StreamWriteBool(Stream, DarkMode);
    for (TDGTLine* l : FLines) {
        // LoadState takes these flags back by position, B[0] to B[8], so a change of order or
        // number has to be made in both places.
        for (const bool b : {l->ToneOn, l->RemoteKey, l->Connected, l->RemoteActive, l->ToneReported,
                             l->ConnectedReported, l->Ringing, l->Missed, l->Receiving})
            StreamWriteBool(Stream, b);
        StreamWriteStr(Stream, l->Pattern);
        StreamWriteDouble(Stream, l->PatternTime);
        StreamWriteInt(Stream, l->GuardMs);
    }
    for (TDGTButton* k : FButtons) {
        // Inactive keys have no state worth keeping. They are still part of the count written
        // above.
        if (!k->Active) continue;
        StreamWriteInt(Stream, k->State);
        StreamWriteBool(Stream, k->Lit);
        StreamWriteBool(Stream, k->Sending);
    }
}

// Reads the whole record into local values and assigns them only when everything has been read, so
// a failure half way leaves the telephone as it was.
void TSimMdTelDGTBase::LoadState(TStream& Stream, int32_t /*Version*/) {
    if (GetAttr("save") == "0") return;
    const auto blad = [] {
        throw EORVAError("TSimMdTelDGTBase.LoadState: " + GetTextNoParams("App.ErrorReadingState", true));
    };
    struct TLinia {
        std::array<bool, 9> B{};
        std::string Pattern;
        double PatternTime = 0.0;
        int32_t GuardMs = 0;
    };
    struct TKlawisz {
        int32_t State = 0;
        bool Lit = false;
        bool Sending = false;
    };
    bool enabled = false;
    int32_t blinkMs = 0;
    int32_t blinkPhase = 0;
    // Starting from a copy keeps the present list untouched if reading fails.
    TOUTimeoutItemList os = FCodeTimeline;
    std::string tekst;
    double od = 0.0;
    int32_t nieodebrane = 0;
    bool ciemny = false;
    std::vector<TLinia> linie(static_cast<std::size_t>(FLines.CountAssigned()));
    std::vector<TKlawisz> klawisze;
    try {
        int32_t nl = 0;
        int32_t nk = 0;
        StreamReadInt(Stream, nl);
        StreamReadInt(Stream, nk);
        if (nl != FLines.CountAssigned() || nk != FButtons.CountAssigned()) blad();
        StreamReadBool(Stream, enabled);
        StreamReadInt(Stream, blinkMs);
        StreamReadInt(Stream, blinkPhase);
        os.LoadState(Stream);
        StreamReadStrNew(Stream, tekst);
        StreamReadDouble(Stream, od);
        StreamReadInt(Stream, nieodebrane);
        StreamReadBool(Stream, ciemny);
        for (TLinia& l : linie) {
            for (bool& b : l.B) StreamReadBool(Stream, b);
            StreamReadStrNew(Stream, l.Pattern);
            StreamReadDouble(Stream, l.PatternTime);
            StreamReadInt(Stream, l.GuardMs);
        }
        for (TDGTButton* k : FButtons) {
            if (!k->Active) continue;
            TKlawisz s;
            StreamReadInt(Stream, s.State);
            StreamReadBool(Stream, s.Lit);
            StreamReadBool(Stream, s.Sending);
            klawisze.push_back(s);
        }
    } catch (const EStreamError&) {
        blad();
    }
    FEnabled = enabled;
    FBlinkMs = std::clamp(blinkMs, 0, 400);
    // Brings a value outside 0 to 3 back into range, negative ones too: -1 gives -1, then 3, then
    // 3.
    FBlinkPhase = ((blinkPhase % 4) + 4) % 4;
    FCodeTimeline = os;
    // Binds the handler to this module again after the whole list was replaced.
    FCodeTimeline.OnTimeout = [this](TOUTimeoutItemList*, int32_t id, const std::string&) { CodeTimeout(id); };
    ConnectedText = tekst;
    ConnectedSince = od;
    MissedCount = nieodebrane;
    DarkMode = ciemny;
    std::size_t i = 0;
    for (TDGTLine* l : FLines) {
        const TLinia& s = linie[i++];
        l->ToneOn = s.B[0];
        l->RemoteKey = s.B[1];
        l->Connected = s.B[2];
        l->RemoteActive = s.B[3];
        // The reported values come back with the real ones and LineChanged is not called, so
        // loading raises no tone or connection events. Listeners have to ask for the new state
        // themselves.
        l->ToneReported = s.B[4];
        l->ConnectedReported = s.B[5];
        l->Ringing = s.B[6];
        l->Missed = s.B[7];
        l->Receiving = s.B[8];
        l->Pattern = s.Pattern;
        l->PatternTime = s.PatternTime;
        l->GuardMs = std::max(0, s.GuardMs);
    }
    std::size_t j = 0;
    for (TDGTButton* k : FButtons) {
        // Skips the same keys as SaveState; j counts active keys only.
        if (!k->Active) continue;
        k->State = klawisze[j].State;
        k->Lit = klawisze[j].Lit;
        k->Sending = klawisze[j].Sending;
        ++j;
    }
    Refresh(true);
    // The ring's own flag is not in the record; it is worked out from the restored lines, which
    // starts or stops the sound as needed.
    UpdateRingSound();
}
