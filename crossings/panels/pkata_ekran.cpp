// The SPR-2 terminal of the "eab7" panels: its state and status line, the
// fault detection from the field reports, the fault pages and keys, the
// fault lamp, the drawing of the terminal; and the module's saved state.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/state_fields.h"
#include "core/state_stream.h"
#include "core/utils.h"
#include "crossings/panels/pkata.h"

namespace {

// Every step turns the group states, the commands last sent and the timers into one state code
// 0..8. That code picks the lamp row and the status line, and it also decides whether the barriers
// are tested for faults. Detected codes collect in Usterki, while Strona decides whether the
// terminal shows a message, one fault page or plain dashes. The check runs after the drawing, so a
// new message appears on the following step and stays until a function key starts the paging.
// Saving and loading go through one shared field list.
const std::string kKreski(40, '-');
const char* const kKlawisz = "      [ naciśnij dowolny klawisz ]";

// The terminal's lamps "zrg", "stop", "org" per state: 0 off, 1 on, -1
// blinking.
constexpr int32_t kLampy[9][3] = {{0, 0, 1},  {-1, 0, 0}, {-1, 0, 0}, {1, 0, 0}, {1, 0, 0},
                                  {0, 0, -1}, {0, -1, 0}, {-1, 0, 0}, {-1, 0, 0}};

// The barrier a fault code 1..4 watches; nullptr when it is not there.
const uint8_t* Rogatka(const TPKAPrzejazd& P, int32_t Kod)
{
    // Codes 1 and 2 are barriers 0 and 1 of the right group, 3 and 4 those of the left: code 3
    // gives (3 - 1) % 2 = 0, so RgL[0].
    const std::vector<uint8_t>& g = Kod <= 2 ? P.RgP : P.RgL;
    const std::size_t j = static_cast<std::size_t>((Kod - 1) % 2);
    return j < g.size() ? &g[j] : nullptr;
}

// The road-signal pair a fault code 11..14 watches: both lit; -1 when the
// signals are not there.
int32_t ParaSD(const TPKAPrzejazd& P, int32_t Kod)
{
    // Odd codes read SDA and even ones SDB; 11 and 12 take signals 0 and 1, 13 and 14 signals 2
    // and 3. Code 14 thus needs both SDB[2] and SDB[3] lit.
    const std::vector<uint8_t>& g = Kod % 2 == 1 ? P.SDA : P.SDB;
    const std::size_t j = Kod <= 12 ? 0 : 2;
    // A half pair counts as absent: with three signals, codes 13 and 14 get -1.
    if (j + 1 >= g.size()) return -1;
    return g[j] != 0 && g[j + 1] != 0 ? 1 : 0;
}

// The record fields of a crossing after its panel's state.
template <class V>
void PolaPrzejazdu(V& v, TPKAPrzejazd& p)
{
    // Writing and reading both walk this list, so its order is the record format; moving or adding
    // a field makes earlier records unreadable. TCisza is not part of the record.
    for (bool* b : {&p.ZadZL, &p.ZadOL, &p.ZadZP, &p.ZadOP, &p.Dzwonki, &p.AwSW, &p.AwSG, &p.AwZ, &p.AwZL, &p.AwZP,
                    &p.WWO, &p.BezDzw, &p.SterSD, &p.SterDzw, &p.SterZL, &p.SterOL, &p.SterZP, &p.SterOP})
        v.B(*b);
    v.I32(p.TZamk);
    v.I32(p.TOpozn);
    // The barriers and road signals in their configured numbers.
    for (std::vector<uint8_t>* g : {&p.RgL, &p.RgP, &p.SDA, &p.SDB}) {
        // The lengths are not written, so a record fits only crossings with the same numbers of
        // barriers and signals.
        for (uint8_t& b : *g) v.U8(b);
    }
    v.U8(p.StanL);
    v.U8(p.StanP);
    v.B(p.Urg);
    v.I32(p.KodZm);
    v.B(p.MigLPP);
    v.B(p.Stop);
    v.I32(p.StanEkr);
    v.Tekst(p.EkrTekst);
    v.I32(p.TSpr);
    v.I32(p.TStrona);
    ListaZLicznikiem(v, p.Usterki, 4, [&v](int32_t& k) { v.I32(k); });
    v.I32(p.Strona);
    v.I32(p.StronaPok);
    v.I32(p.FazaAw);
    v.B(p.AwO);
    v.B(p.AwSWPok);
}

}  // namespace

std::string TPKatA::LiniaStanu(int32_t Stan)
{
    static const char* const kLinie[9] = {"  przejazd otwarty",   "  ostrzeganie wstępne",      "  opuszczanie drągów",
                                          "  przejazd zamknięty", "  przejazd zamknięty  UTW.", "  podnoszenie drągów",
                                          "  zatrzymanie drągów", "  zatrzymanie drągów",       "  zamykanie awaryjne"};
    return Stan >= 0 && Stan < 9 ? kLinie[Stan] : "";
}

std::string TPKatA::TekstUsterki(int32_t Kod)
{
    if (Kod >= 1 && Kod <= 4) return "położenie drąga nap.N" + std::to_string(Kod);
    switch (Kod) {
    case 11: return "sygnalizator S1A i S2A";
    case 12: return "sygnalizator S1B i S2B";
    case 13: return "sygnalizator S3A i S4A";
    case 14: return "sygnalizator S3B i S4B";
    default: return "";
    }
}

void TPKatA::KrokTerminala(int32_t i, int32_t dt)
{
    TPKAPrzejazd& p = Przejazdy[static_cast<std::size_t>(i)];
    // The terminal's state.
    int32_t stan = 0;
    // Without a separate left group StanL is ignored, so the right group alone decides.
    const bool zamkniete = p.StanP == 1 && (p.StanL == 1 || !p.GrupaL);
    const bool otwarte = p.StanP == 2 && (p.StanL == 2 || !p.GrupaL);
    // The first match wins. Reported end positions outrank commands, and commands outrank timers:
    // an open crossing in pre-warning (TZamk 8000) fails the test for open because TZamk is not 0,
    // and with no command sent it reaches state 1.
    if (zamkniete) stan = p.Urg && !p.AwO ? 4 : 3;
    else if (p.AwZ) stan = 8;
    else if (otwarte && p.TZamk == 0) stan = 0;
    else if (p.SterZP || p.SterZL) stan = 2;
    else if (p.SterOP || p.SterOL) stan = 5;
    else if (p.Stop) stan = 6;
    else if (p.TOpozn > 0) stan = 7;
    else if (p.TZamk > 1) stan = 1;
    else stan = p.TZamk == 1 ? 3 : 0;

    if (stan != p.StanEkr) {
        const char* const lampy[3] = {"zrg", "stop", "org"};
        for (int32_t l = 0; l < 3; ++l) UstawLampke(i, lampy[l], kLampy[stan][l], 0);
    }
    if (stan != p.StanEkr || p.Strona != p.StronaPok || p.AwSW != p.AwSWPok || OdswiezEkrany) {
        p.StanEkr = stan;
        p.StronaPok = p.Strona;
        p.AwSWPok = p.AwSW;
        if (p.Strona == -2) {
            PiszEkran(i, "          Pojawiła się usterka", kKlawisz);
        } else if (p.Strona == -3) {
            PiszEkran(i, "     Zmniejszyła się liczba usterek", kKlawisz);
        } else {
            const auto liczba = static_cast<int32_t>(p.Usterki.size());
            std::string druga = kKreski;
            // Strona can come from a saved state, so it is checked against the list before it is
            // used as an index.
            if (p.Strona >= 0 && p.Strona < liczba) {
                const std::string t = TekstUsterki(p.Usterki[static_cast<std::size_t>(p.Strona)]);
                // A code without text leaves the dashes. Page 0 of two faults with code 13 reads
                // "Usterka 1/2 = sygnalizator S3A i S4A".
                if (!t.empty())
                    druga = "Usterka " + std::to_string(p.Strona + 1) + "/" + std::to_string(liczba) + " = " + t;
            }
            PiszEkran(i, LiniaStanu(stan) + (p.AwSW ? " (*)" : ""), druga);
        }
    }

    // The timers and counters count in 64 bits: a saved state may hold them
    // anywhere in their range, and a step must not overflow them.
    // The fault check, once a second while the commands have been quiet.
    const int64_t spr = static_cast<int64_t>(p.TSpr) - dt;
    if (spr <= 0) {
        // The remainder keeps the one-second rhythm: 200 left and a step of 500 give -300, hence
        // 700 until the next check. Whole seconds skipped by a long step are not made up.
        p.TSpr = static_cast<int32_t>(spr % 1000 + 1000);
        if (p.TCisza == 0) SprawdzUsterki(i);
    } else {
        p.TSpr = static_cast<int32_t>(spr);
    }
    // Paging.
    if (p.Strona >= 0) {
        const int64_t strona = static_cast<int64_t>(p.TStrona) - dt;
        if (strona <= 0) {
            p.TStrona = 2000;
            // The last page wraps to the first; an emptied list ends the paging.
            if (static_cast<int64_t>(p.Strona) + 1 >= static_cast<int64_t>(p.Usterki.size()))
                p.Strona = p.Usterki.empty() ? -1 : 0;
            else
                ++p.Strona;
        } else {
            p.TStrona = static_cast<int32_t>(strona);
        }
    }
    // The fault lamp blinks once in 667 ms.
    if (!p.Usterki.empty()) {
        const int32_t przed = p.FazaAw;
        const int64_t faza = static_cast<int64_t>(p.FazaAw) + dt;
        // The lamp is written only when the phase crosses 334: 300 + 50 lights it, and 600 + 100
        // wraps to 33 and puts it out.
        p.FazaAw = static_cast<int32_t>(faza > 667 ? faza % 667 : faza);
        if (przed < 334 && p.FazaAw >= 334) UstawLampke(i, "awaria", 1, 0);
        else if (przed >= 334 && p.FazaAw < 334) UstawLampke(i, "awaria", 0, 0);
    }
}

void TPKatA::SprawdzUsterki(int32_t i)
{
    TPKAPrzejazd& p = Przejazdy[static_cast<std::size_t>(i)];
    // Appearing and vanishing are separate conditions; when neither holds, the fault stays as it
    // is. A code enters the list once, in order of detection, and the last change of a check
    // decides which message is shown.
    const auto zmien = [&](int32_t Kod, bool Pojawia, bool Znika) {
        const bool jest = IndexOfInt(p.Usterki, Kod, false) >= 0;
        if (!jest && Pojawia) {
            p.Usterki.push_back(Kod);
            p.Strona = -2;
        } else if (jest && Znika) {
            p.Usterki.erase(std::find(p.Usterki.begin(), p.Usterki.end(), Kod));
            p.Strona = -3;
            // The blinking stops with an empty list, so the lamp has to be put out here.
            if (p.Usterki.empty()) UstawLampke(i, "awaria", 0, 0);
        }
    };
    for (int32_t kod = 1; kod <= 4; ++kod) {
        const uint8_t* b = Rogatka(p, kod);
        if (b == nullptr) continue;
        // Barriers are judged only in states 3 and 0; moving or locked states leave the list
        // alone. If a barrier leaves its closed position after a finished closing, the requests
        // are already cleared and TZamk is still 1, so the state falls through to 3 and the
        // barrier is reported.
        zmien(kod, (p.StanEkr == 3 && *b != 1) || (p.StanEkr == 0 && *b != 2),
              (p.StanEkr == 3 && *b == 1) || (p.StanEkr == 0 && *b == 2));
    }
    for (int32_t kod = 11; kod <= 14; ++kod) {
        const int32_t v = ParaSD(p, kod);
        // Outside a closing cycle dark signals are normal, so a signal fault found earlier waits
        // for the next cycle to be cleared.
        if (v < 0 || p.TZamk <= 0) continue;
        zmien(kod, v == 0, v == 1);
    }
}

void TPKatA::KlawiszTerminala(int32_t i)
{
    TPKAPrzejazd& p = Przejazdy[static_cast<std::size_t>(i)];
    // A key only acknowledges a message; during paging it does nothing.
    if (p.Strona != -2 && p.Strona != -3) return;
    if (p.Usterki.empty()) {
        p.Strona = -1;
    } else {
        p.Strona = 0;
        p.TStrona = 2000;
    }
}

void TPKatA::PiszEkran(int32_t i, const std::string& Linia1, const std::string& Linia2)
{
    TPKAPrzejazd& p = Przejazdy[static_cast<std::size_t>(i)];
    // The scale is part of the key (1, 1.5, 2 give 2, 3, 4), so the same text is drawn again after
    // a scale change.
    const std::string klucz = Linia1 + Linia2 + std::to_string(static_cast<int32_t>(std::nearbyint(2 * Skala)));
    if (klucz == p.EkrTekst) return;
    p.EkrTekst = klucz;
    TPMGrafika* g = Grafika(i);
    if (g == nullptr) return;
    const TPMProstokat obszar = Skala == 2.0f   ? TPMProstokat{62, 46, 62 + 276, 46 + 24}
                                : Skala == 1.5f ? TPMProstokat{46, 35, 46 + 207, 35 + 17}
                                                : TPMProstokat{30, 23, 30 + 140, 23 + 12};
    g->EkranTekstu({Linia1, Linia2}, 10.0f, 0x000000, 0x55A78F, obszar);
    Pulpit(i).Odmaluj();
}

// ---- Saved state ----

void TPKatA::ZapisStanu(TStream& Strumien)
{
    TZapisPol v(Strumien);
    int32_t liczba = PrzejLiczba();
    v.I32(liczba);
    v.F64(CzasSym);
    for (int32_t i = 0; i < liczba; ++i) {
        Pulpit(i).ZapisStanu(Strumien);
        PolaPrzejazdu(v, Przejazdy[static_cast<std::size_t>(i)]);
    }
    int32_t koniec = 0;
    v.I32(koniec);
}

// A record refused or broken part way leaves the device as it was.
bool TPKatA::OdczytStanu(TStream& Strumien)
{
    return StreamReadWholeOrNothing(*this, Strumien, [this](TStream& S) { return FOdczytStanu(S); });
}

bool TPKatA::FOdczytStanu(TStream& Strumien)
{
    try {
        TOdczytPol v(Strumien);
        int32_t liczba = 0;
        v.I32(liczba);
        // The count is compared before any field is touched.
        if (liczba != PrzejLiczba()) return false;
        v.F64(CzasSym);
        for (int32_t i = 0; i < liczba; ++i) {
            // Thrown to reach the handler below, so a panel record that does not fit gives the
            // same error as a short stream.
            if (!Pulpit(i).OdczytStanu(Strumien)) throw EReadError();
            PolaPrzejazdu(v, Przejazdy[static_cast<std::size_t>(i)]);
        }
        int32_t koniec = -1;
        v.I32(koniec);
        // By now the fields are overwritten; a wrong end mark relies on the caller, OdczytStanu,
        // to put the old state back.
        return koniec == 0;
    } catch (const EStreamError&) {
        throw EORVAError("TPKatA.OdczytStanu: błąd odczytu stanu");
    }
}
