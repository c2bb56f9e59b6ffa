// Trains leaving the model through a boundary joint: the train-data text
// and the composition text that describe them to the neighbouring post, and
// the stage of the step that hands them over and removes them.

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/utils.h"
#include "station/srk.h"

namespace {

// A value rounded to four decimals (halves to even) in its shortest plain
// decimal form, always with "." whatever the locale: 12.5, 40, -0.0001.
std::string Dziesietna(float wartosc) { return FloatToStrDec4(wartosc); }

std::string Flaga(bool b) { return b ? "1" : "0"; }

// "none" for an empty text; underscores become "\_", then blanks "_".
std::string Zakoduj(const std::string& tekst)
{
    if (tekst.empty()) return "none";
    std::string wynik;
    for (const char c : tekst) {
        if (c == '_') {
            wynik += "\\_";
        } else {
            wynik += c;
        }
    }
    for (char& c : wynik) {
        if (c == ' ') c = '_';
    }
    return wynik;
}

}  // namespace

std::string TSRK::FDanePocTekst(int32_t n) const
{
    if (n < 0 || static_cast<std::size_t>(n) >= FSklady.size()) return std::string();
    const TSRKSklad& p = FSklady[static_cast<std::size_t>(n)];
    std::string t = "pc1";
    auto dodaj = [&t](const std::string& s) {
        t += ' ';
        t += s;
    };
    dodaj(Zakoduj(p.nazwa));
    dodaj("-1");
    dodaj(Dziesietna(p.odlZaStykiem));
    dodaj(std::to_string(p.tryb));
    dodaj(Dziesietna(p.v));
    dodaj(Dziesietna(p.vZad));
    dodaj(Dziesietna(p.vPolec));
    dodaj(std::to_string(p.tPolec));
    dodaj(Dziesietna(p.vmsz));
    dodaj(std::to_string(static_cast<uint32_t>(p.maskaPrzejazdow)));
    dodaj(std::to_string(p.tRadioStop));
    for (const bool f : {p.naSBL, p.wykolejony, p.manewr, p.odrzut, p.zaj20, p.zaj30, p.zaj30Zatrz, p.radioW5}) {
        dodaj(Flaga(f));
    }
    for (const uint16_t c : {p.tWstrzym, p.tZglosRadio, p.tPotwRadio, p.confr}) dodaj(std::to_string(c));
    dodaj(Zakoduj(p.tekstPowt));
    dodaj(Zakoduj(p.RozS));
    dodaj(Zakoduj(p.RozSOczek));
    dodaj(std::to_string(p.rcount));
    dodaj(std::to_string(p.dykt));
    dodaj(std::to_string(p.tSz));
    dodaj(std::to_string(p.tOdl));
    dodaj(Dziesietna(p.vOdl));
    dodaj(Dziesietna(p.vOdlWar));
    dodaj(std::to_string(p.RozO.size()));
    for (const TSRKRozO& r : p.RozO) {
        dodaj(Dziesietna(r.kmOd));
        dodaj(Dziesietna(r.kmDo));
        dodaj(Dziesietna(r.vOgr));
        dodaj(Flaga(r.rodzajRozO));
        dodaj(Flaga(r.bylWZasiegu));
    }
    dodaj(std::to_string(p.postoj.size()));
    for (const TSRKPostoj& s : p.postoj) {
        dodaj(Dziesietna(s.kmPostoju));
        dodaj(Dziesietna(s.czasPostoju));
        dodaj(Dziesietna(s.vWznowienia));
    }
    dodaj(std::to_string(p.grupy.size()));
    for (const TSRKPocGrupa& g : p.grupy) {
        dodaj(std::to_string(g.liczbaOsi));
        dodaj(std::to_string(g.rodzaj));
    }
    for (const TSRKPocGrupa& g : p.grupy) dodaj(Zakoduj(g.opis));

    // The check number: the byte sum of the text so far, brought into 1..1000.
    int64_t suma = 0;
    for (const char c : t) suma += static_cast<unsigned char>(c);
    if (suma > 1000) suma = (suma - 1) % 1000 + 1;
    std::string kontrola = std::to_string(suma);
    while (kontrola.size() < 3) kontrola.insert(kontrola.begin(), '0');
    dodaj(kontrola);
    dodaj("pc5");
    return t;
}

std::string TSRK::FZestawPocTekst(int32_t n) const
{
    if (n < 0 || static_cast<std::size_t>(n) >= FSklady.size()) return std::string();
    const TSRKSklad& p = FSklady[static_cast<std::size_t>(n)];
    std::string t;
    const std::size_t ile = p.grupy.size();
    for (std::size_t k = 0; k < ile; ++k) {
        // In the direction of travel: the first group leads when v > 0.
        const TSRKPocGrupa& g = p.v > 0.0f ? p.grupy[k] : p.grupy[ile - 1 - k];
        if (!t.empty()) t += ',';
        t += g.opis + "," + std::to_string(g.liczbaOsi) + "," + std::to_string(g.rodzaj);
    }
    return t;
}

void TSRK::FWyjazdyPoc(int32_t)
{
    if (!(Tempo > 0.0f)) return;
    for (int32_t i = 0; static_cast<std::size_t>(i) < FSklady.size(); ++i) {
        if (FSklady[static_cast<std::size_t>(i)].stykWyjazdu == -1) continue;

        int32_t styk = -1;
        std::string dane;
        std::string zestaw;
        {
            TSRKSklad& p = FSklady[static_cast<std::size_t>(i)];
            if (p.stykWyjazdu >= 0 && static_cast<std::size_t>(p.stykWyjazdu) < FStyk.size()) {
                // A pending switch into shunting and the W5 radio flag are
                // settled before the neighbour takes the train over.
                if (p.tManewr != 0) {
                    if (p.vPolec == 25.0f * (p.tManewr > 0 ? 1.0f : -1.0f)) p.manewr = true;
                    p.tManewr = 0;
                }
                if (p.tW5 > 0) p.radioW5 = true;
                if (p.tW5 < 0) p.radioW5 = false;
                dane = FDanePocTekst(i);
                zestaw = FZestawPocTekst(i);
                styk = p.stykWyjazdu;
            }
        }

        // The axles run off the model and out of their sections.
        const auto liczbaOsi = static_cast<int32_t>(FSklady[static_cast<std::size_t>(i)].osie.size());
        const float v = FSklady[static_cast<std::size_t>(i)].v;
        const float znak = v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f);
        const float droga = 5.0f * static_cast<float>(liczbaOsi) * znak;
        for (int32_t k = 0; k < liczbaOsi; ++k) {
            FRuchOsi(FSklady[static_cast<std::size_t>(i)].osie[static_cast<std::size_t>(k)], i, k, 0, droga, true,
                     false, false);
            FLiczOsiePoc(i, k, false);
            TSRKOs& os = FSklady[static_cast<std::size_t>(i)].osie[static_cast<std::size_t>(k)];
            const int32_t it = FItOsi(os);
            if (it >= 0) {
                --FIt[static_cast<std::size_t>(it)]->LiczbaOsi;
                os.Rodzaj = 0;
                FZmienionoPociagi();
                FAktualizujIt(it, true);
            }
        }

        if (styk >= 0 && OnStykPrzyjazd) {
            OnStykPrzyjazd(this, styk, FSklady[static_cast<std::size_t>(i)].nazwa, zestaw, dane);
        }
        // A handler that removed trains itself leaves nothing to remove here.
        if (static_cast<std::size_t>(i) >= FSklady.size()) break;

        const auto ostatni = static_cast<int32_t>(FSklady.size()) - 1;
        FZmianaNrSk(i, -1);
        if (i < ostatni) {
            FZmianaNrSk(ostatni, i);
            FSklady[static_cast<std::size_t>(i)] = std::move(FSklady[static_cast<std::size_t>(ostatni)]);
        }
        FSklady.pop_back();
        FZmienionoPociagi();
        // The record moved into slot i is looked at in the next substep.
    }
}
