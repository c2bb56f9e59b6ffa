// The model half of the situation view's step: the refresh clock, the
// consist list taken from the station model, the texts of a consist
// control window, and opening such a window.

#include <algorithm>
#include <cmath>

#include "core/log.h"
#include "core/text_pl.h"
#include "core/utils.h"
#include "view/situation_view.h"

namespace {

constexpr int32_t KTaktMs = 500;

// A real rounded to a whole number (halves to even), as text.
std::string Calkowita(float v)
{
    return FloatToStrPt(0, std::nearbyint(static_cast<double>(v)));
}

std::string LubKreska(const std::string& t)
{
    return t.empty() ? std::string("-") : t;
}

}  // namespace

std::string PSTOpisObiektu(const TSRKPocInfo& info)
{
    if (info.powod.empty()) return {};
    std::string t = info.powod;
    if (!info.ograniczenie.empty()) t += ": " + info.ograniczenie;
    return t + ", " + Calkowita(info.odlPowodu) + " m";
}

void TPSTeren::Krok(int32_t /*dt*/, int32_t dtr, double /*czas*/)
{
    FTaktMs = std::max(FTaktMs - dtr, 0);
    if (FTaktMs == 0) FTaktMs = KTaktMs;
    const bool takt = FTaktMs == KTaktMs;

    // The consist list: at a tick (not in a remote view, whose list the
    // server's updates keep) or after a change.
    if (!((takt && !FZdalny) || FFormLista->FiltrZmieniony || FZmianaListy)) return;
    bool wymus = FFormLista->FiltrZmieniony || FZmianaListy;
    FFormLista->FiltrZmieniony = false;
    FZmianaListy = false;
    if (FZdalny || FSRK == nullptr) return;

    const int32_t liczba = FSRK->LiczbaPoc();
    if (FPocInfo.size() != static_cast<std::size_t>(liczba)) {
        FPocInfo.resize(static_cast<std::size_t>(liczba));
        wymus = true;
    }
    TSRKPocInfo info;
    for (int32_t i = 0; i < liczba; ++i) {
        const bool kontrolowany = FSieciowy && ContainsInt(FKontrolowane, i);
        FSRK->InfoPoc(i, !kontrolowany, info);
        for (std::string* t : {&info.sekcjaCzolo, &info.sekcjaKoniec, &info.sekcjeSrodek}) {
            std::replace(t->begin(), t->end(), '_', '/');
        }
        if (kontrolowany) info.grupy = FOpisSkladu(i);
        if (FAktualizujInfo(FPocInfo[static_cast<std::size_t>(i)], info)) wymus = true;
    }
    if (wymus && FSieciowy) SynchrLista();
}

std::string TPSTeren::FOpisSkladu(int32_t n) const
{
    std::string t;
    if (FSRK == nullptr) return t;
    TSRKPocGrupa g;
    const int32_t grupy = FSRK->LiczbaGrupPoc(n);
    for (int32_t i = 0; i < grupy; ++i) {
        FSRK->GrupaPoc(n, i, true, g);
        if (!t.empty()) t += ",";
        t += g.opis + ",";
        switch (g.rodzaj) {
        case 0:
            t += "wagony";
            break;
        case 1:
            t += "trakc. nieel.";
            break;
        case 2:
            t += "trakcja el.";
            break;
        default:
            break;
        }
        // A group is as long as its axles, 5 m each.
        t += "," + std::to_string(static_cast<int32_t>(g.liczbaOsi) * 5) + " m";
    }
    return t;
}

void TPSTeren::FWypelnijOknoSkladu(const TSRKPocInfo& info, int32_t okno)
{
    if (okno < 0 || static_cast<std::size_t>(okno) >= FFormySkladu.size()) return;
    TFormPSTSklad& f = *FFormySkladu[static_cast<std::size_t>(okno)];
    f.Tytul = "Kontrola składu " + (info.post.empty() ? std::string() : info.post + " / ") + info.nazwa;
    f.lblNazwa = info.nazwa;
    f.Nazwa = info.nazwa;
    f.lblSeria = info.trakcja;
    f.lblDlugosc = Calkowita(info.dlugosc);
    f.lblMasa = Calkowita(info.masa);
    f.lblMoc = Calkowita(info.moc);
    f.lblTryb = info.stan;
    f.lblStan = info.ruch;
    f.lblRoz = LubKreska(info.uwagi);
    f.lblGodz = LubKreska(info.odjazd);
    f.lblOdcC = LubKreska(info.sekcjaCzolo);
    f.lblOdcK = LubKreska(info.sekcjaKoniec);
    f.lblVmax = Calkowita(info.vmax);
    f.lblKm = info.km > -100.0f ? FloatToStrPt(3, info.km) : "-";
    f.lblNSygn = LubKreska(PSTOpisObiektu(info));
    f.lblA = FloatToStrPt(3, info.przysp);
    f.lblV = Calkowita(info.v);
    f.lblVD = Calkowita(info.vDoz);
    f.Ruch = info.v != 0.0f;
    if (info.grupy != f.OpisGrup) {
        f.OpisGrup = info.grupy;
        const TOUArrayOfString pozycje = SplitStr(info.grupy, ",", false);
        f.sgGrupy.resize(1);
        for (std::size_t i = 0; i + 2 < pozycje.size(); i += 3) {
            f.sgGrupy.push_back({pozycje[i], pozycje[i + 1], pozycje[i + 2]});
        }
    }
    if (f.Okno() != nullptr) f.Okno()->Zmieniono();
}

void TPSTeren::PokazKontrole(const std::string& post, int32_t id, int32_t okno, int32_t lewo, int32_t gora)
{
    const auto ustaw = [&](TFormPSTSklad& f) {
        f.OknoWidoku = okno;
        f.btnPokazWidoczny = okno >= 0;
        if (lewo != -1 || gora != -1) {
            f.Lewo = lewo;
            f.Gora = gora;
        }
    };
    bool jest = false;
    for (const auto& f : FFormySkladu) {
        if (f->Id != id || f->Post != post) continue;
        jest = true;
        f->ZnacznikZamkniecia = false;
        ustaw(*f);
        f->Pokaz();
    }
    if (!jest) {
        FFormySkladu.push_back(std::make_unique<TFormPSTSklad>());
        TFormPSTSklad& f = *FFormySkladu.back();
        f.Zdalny = FZdalny;
        f.Id = id;
        f.Post = post;
        if (FZdalny) {
            f.OnPolecenie = [this](TFormPSTSklad* s, const TPSTPParamPol& p) { sSkladPolecenie(*s, p); };
            f.OnRozkaz = [this](TFormPSTSklad* s, const TPSTPParamRoz& p) { sSkladRozkaz(*s, p); };
        } else {
            f.UstawSRK(FSRK);
        }
        if (OnOtwRozklad) {
            f.btnRozkladWidoczny = true;
            f.OnOtwRozklad = [this](TFormPSTSklad*, const std::string& nazwa, const std::string& p, int32_t npoc) {
                if (OnOtwRozklad) OnOtwRozklad(this, nazwa, p, npoc);
            };
        }
        ustaw(f);
        if (OnNowaFormaSkladu) OnNowaFormaSkladu(f);
        f.Pokaz();
    }
    FTaktMs = 0;
    if (FZdalny) {
        FWyslijKontrole(id, true, post);
        Log("PST", "Lista: kontrola " + std::to_string(id) + " (post=" + post + ")");
    }
}
