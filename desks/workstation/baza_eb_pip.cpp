// The EB workstations' train-number fields: the queue window's fields from
// the diagram, reading and writing a field for it, placing a number at a
// signal or on a track, and the trains offered for insertion.

#include "core/state_stream.h"
#include "core/text_pl.h"
#include "desks/workstation/baza_eb.h"

void TMNBazEB::UtworzPIP()
{
    TMZG& m = GetMZG();
    struct TPole {
        int32_t Tor;
        int32_t Symbol;
        float x, y;
    };
    std::vector<TPole> pola;
    const TPKWSymbol domyslny = PKW.SymbolDomyslny();
    for (int32_t t = 0; t < m.FLiczbaTor(); ++t) {
        if (!m.FTorPIP(t)) continue;
        const int32_t s = PKW.SymbolZnajdz(m.FNazwaTor(t) + "_pip");
        const TPKWSymbol dane = s >= 0 ? PKW.SymbolDane(s) : domyslny;
        pola.push_back({t, s, dane.Pkt.x, dane.Pkt.y});
    }
    // Left to right; at one x the upper first (y points up).
    for (bool zamiana = true; zamiana;) {
        zamiana = false;
        for (std::size_t i = 0; i + 1 < pola.size(); ++i) {
            const TPole& a = pola[i];
            const TPole& b = pola[i + 1];
            if (a.x > b.x || (a.x == b.x && a.y < b.y)) {
                std::swap(pola[i], pola[i + 1]);
                zamiana = true;
            }
        }
    }
    for (const TPole& p : pola) {
        const bool odwr = p.Symbol >= 0 && PKW.SymbolAtrybut(p.Symbol, "pipodwr") == "1";
        TOUArrayOfString strony[2];
        for (const int32_t kier : {1, 2}) {
            TOUArrayOfInteger k12, k21;
            m.FTorySasiedniePIP(p.Tor, kier, k12, k21);
            // Fields whose end signals append the numbers (read 1 to 2) first.
            TOUArrayOfString& lista = strony[(kier == 1) != odwr ? 0 : 1];
            for (const TOUArrayOfInteger* l : {&k12, &k21})
                for (const int32_t t : *l) lista.push_back(m.FNazwaTor(t));
        }
        const std::string nazwa = m.FNazwaTor(p.Tor);
        std::string opis = p.Symbol >= 0 ? PKW.SymbolAtrybut(p.Symbol, "pipopis") : std::string();
        if (opis.empty()) {
            opis = "tor " + nazwa;
            if (!PKW.NazwaPosterunku2().empty()) opis = PKW.NazwaPosterunku2() + " " + opis;
        }
        PIP.DodajPole(nazwa, opis, strony[0], strony[1]);
        FMaPIP = true;
    }
}

void TMNBazEB::DodajPociagPIP(const std::string& Numer, const std::string& Opis) { PIP.DodajPociag(Numer, Opis); }

bool TMNBazEB::OdbierzPociagPIP(const TOUArrayOfByte& Dane)
{
    int32_t poz = 0;
    if (BufReadByte(Dane, poz) != 104) return false;
    const std::string numer = BufReadStr(Dane, poz);
    const std::string opis = BufReadStr(Dane, poz);
    if (poz < 0 || static_cast<std::size_t>(poz) != Dane.size() || IsBlankText(numer)) return false;
    DodajPociagPIP(numer, opis);
    return true;
}

void TMNBazEB::KasujPociagiPIP() { PIP.KasujPociagi(); }

void TMNBazEB::NumerPociaguSygn(const std::string& Numer, const std::string& Sygnal)
{
    TMZG& m = GetMZG();
    const int32_t n = m.FNrSygn(Sygnal);
    if (n >= 0) {
        // The train stands at the signal, at the end of the field that the
        // signal leaves by: the last number of a field read 1 to 2, else the
        // first, the one that a route from this signal moves on.
        const TMZGSygn s = m.FSygn(n);
        if (s.TorPip >= 0)
            m.DodajNumerPIP(s.TorPip, s.PipK12 ? -1 : 1, Numer);
        else if (s.TorPipm >= 0)
            m.DodajNumerPIP(s.TorPipm, s.PipmK12 ? -1 : 1, Numer);
    }
    DodajPociagPIP(Numer, "");
}

void TMNBazEB::NumerPociaguTor(const std::string& Numer, const std::string& Tor)
{
    TMZG& m = GetMZG();
    const int32_t n = m.FNrTor(Tor);
    if (n >= 0 && m.FTorPIP(n)) m.DodajNumerPIP(n, 1, Numer);
    DodajPociagPIP(Numer, "");
}

void TMNBazEB::PIPSprNumeryPola(const std::string& Nazwa)
{
    const TMZG& m = GetMZG();
    const int32_t n = m.FNrTor(Nazwa);
    if (n < 0 || !m.FTorPIP(n)) return;
    TOUArrayOfString numery = m.FNumeryPIP(n);
    const int32_t s = PKW.SymbolZnajdz(Nazwa + "_pip");
    if (s >= 0 && PKW.SymbolAtrybut(s, "pipodwr") == "1") ReverseStrArray(numery);
    PIP.UstawNumery(Nazwa, numery);
}

void TMNBazEB::PIPZmienNumeryPola(const std::string& Nazwa, const TOUArrayOfString& Numery)
{
    TMZG& m = GetMZG();
    const int32_t n = m.FNrTor(Nazwa);
    if (n < 0 || !m.FTorPIP(n)) return;
    TOUArrayOfString numery = Numery;
    const int32_t s = PKW.SymbolZnajdz(Nazwa + "_pip");
    if (s >= 0 && PKW.SymbolAtrybut(s, "pipodwr") == "1") ReverseStrArray(numery);
    m.WyczyscPIP(n);
    for (const std::string& x : numery) m.DodajNumerPIP(n, -1, x);
}
