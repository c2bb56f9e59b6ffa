// Copying an order record into its form and the form's content back.

#include <string>

#include "core/text_pl.h"
#include "timetable/mroz.h"

namespace {

// Moves values between the order records and the form controls, in both directions. Each
// WypelnijForm method copies the restriction rows, the fields of its kind and, for S and N, the
// shared fields, then has Opis build the caption and labels from the record's footer. The
// CzytajForm methods go the other way but do not read the footer back. The two directions list
// their fields separately, so a field added to one needs its line in the other.
template <std::size_t N>
void WierszeDoFormy(const TMRRozWiersze<N>& r, TFormRozBaza& f)
{
    // N is deduced from the record's base class, 10 for O and 3 for S and N. The second bound
    // keeps the index inside the form's own rows should the two sizes ever differ.
    for (std::size_t i = 0; i < N && i < f.Wiersze.size(); ++i) {
        TFormRozWiersz& w = f.Wiersze[i];
        w.edtOOd = r.OOd[i];
        w.edtODo = r.ODo[i];
        w.edtOVm = r.OVm[i];
        w.edtOPowod = r.OPowod[i];
        w.chkOjo = r.Ojo[i];
        w.chkOdc = r.Odc[i];
    }
}

template <std::size_t N>
void WierszeZFormy(const TFormRozBaza& f, TMRRozWiersze<N>& r)
{
    for (std::size_t i = 0; i < N && i < f.Wiersze.size(); ++i) {
        const TFormRozWiersz& w = f.Wiersze[i];
        r.OOd[i] = w.edtOOd;
        r.ODo[i] = w.edtODo;
        r.OVm[i] = w.edtOVm;
        r.OPowod[i] = w.edtOPowod;
        r.Ojo[i] = w.chkOjo;
        r.Odc[i] = w.chkOdc;
    }
}

// The caption, the labels and the serial on the strip.
void Opis(bool Szczegolny, const char* Kod, const TMRRozStopka& r, TFormRozBaza& f)
{
    f.Caption = std::string("Rozkaz ") + (Szczegolny ? "szczególny" : "pisemny") + " „" + Kod + "” nr " +
                std::to_string(r.Numer);
    // The driver's own number follows only once it is above 0: order 12 reads "nr 12" before that
    // and "nr 12/3" with the number 3.
    if (r.NrMaszynisty > 0) f.Caption += "/" + std::to_string(r.NrMaszynisty);
    f.lblNumer = "dla pociągu nr " + r.Pociag;
    f.lblPostGodz = r.Stacja + ", " + r.Posterunek + ", godz. " + r.Godzina;
    f.lblDyzurny = "dyżurny ruchu " + r.Dyzurny;
    if (!r.Maszynista.empty()) f.lblDyzurny += ", maszynista " + r.Maszynista;
    f.Pasek.NrDruku = PadZeros(std::to_string(r.NrDruku), 6);
}

// The fields the S and N forms share: the permission, the signal, the
// track without a signal and the cancelled block signals.
template <class R>
void WspolneDoFormy(const R& r, TFormRozZBlokiem& f)
{
    // The items must already be in the list, as Wybierz checks the index against them; for this
    // list the form's constructor has filled them.
    f.cbPoOtrzymaniu.Wybierz(r.PoOtrzymaniu);
    f.edtSem = r.Sem;
    f.edtZToru = r.ZToru;
    f.chkUnSBL = r.UnSBL;
    f.edtUnSBLOd = r.UnSBLOd;
    f.edtUnSBLDo = r.UnSBLDo;
    f.edtUnSBLTor = r.UnSBLTor;
    f.edtUnSBLPoc = r.UnSBLPoc;
    f.edtUnSBLPrzybyl = r.UnSBLPrzybyl;
    f.edtUnSBLo = r.UnSBLo;
}

template <class R>
void WspolneZFormy(const TFormRozZBlokiem& f, R& r)
{
    // Bajt turns "none chosen" into 0, which the order's text treats as the signal „Nakaz jazdy”.
    r.PoOtrzymaniu = f.cbPoOtrzymaniu.Bajt();
    r.Sem = f.edtSem;
    r.ZToru = f.edtZToru;
    r.UnSBL = f.chkUnSBL;
    r.UnSBLOd = f.edtUnSBLOd;
    r.UnSBLDo = f.edtUnSBLDo;
    r.UnSBLTor = f.edtUnSBLTor;
    r.UnSBLPoc = f.edtUnSBLPoc;
    r.UnSBLPrzybyl = f.edtUnSBLPrzybyl;
    r.UnSBLo = f.edtUnSBLo;
}

}  // namespace

void TMRoz::WypelnijFormRozO(TFormRozO& F, const TMRRozO& Rec) const
{
    WierszeDoFormy(Rec, F);
    F.chkZajetyTorStc = Rec.ZajetyTorStc;
    F.memInne = Rec.Inne;
    Opis(Szczegolny, "O", Rec, F);
}

void TMRoz::WypelnijFormRozS(TFormRozS& F, const TMRRozS& Rec) const
{
    WierszeDoFormy(Rec, F);
    F.rbWjazd = Rec.Wjazd;
    WspolneDoFormy(Rec, F);
    F.chkManewrZaW5 = Rec.ManewrZaW5;
    F.edtKilometrW5 = Rec.KilometrW5;
    F.chkTorZamkniety = Rec.TorZamkniety;
    F.chkTorZajety = Rec.TorZajety;
    F.chkDoKilometra = Rec.DoKilometra;
    F.chkPostojNaSzl = Rec.PostojNaSzl;
    F.edtKilometr = Rec.Kilometr;
    F.edtPowrotDoGodz = Rec.PowrotDoGodz;
    F.memInne = Rec.Inne;
    Opis(Szczegolny, "S", Rec, F);
}

void TMRoz::WypelnijFormRozN(TFormRozN& F, const TMRRozN& Rec) const
{
    WierszeDoFormy(Rec, F);
    F.edtZmkOd = Rec.ZmkOd;
    F.edtZmkDo = Rec.ZmkDo;
    F.edtZmkTor = Rec.ZmkTor;
    F.edtR2KTor = Rec.R2KTor;
    F.chkZajetyTorStc = Rec.ZajetyTorStc;
    F.rbKierWjazd = Rec.KierWjazdWybrany;
    F.edtKierWjazd = Rec.KierWjazd;
    F.edtKierWyjazd = Rec.KierWyjazd;
    F.edtTorSzl = Rec.TorSzl;
    WspolneDoFormy(Rec, F);
    F.edtZToruSzl = Rec.ZToruSzl;
    F.cbNaPost.Wybierz(Rec.NaPostRodzaj);
    F.edtNaPost = Rec.NaPost;
    // Przygotuj must have been called on F first: it fills this list and clears the choice, so
    // with an empty list any byte would choose nothing. A byte past the last item, such as 4 when
    // the list has three, also leaves the list without a choice.
    F.cbPoOtrzymaniuSzl.Wybierz(Rec.PoOtrzymaniuSzl);
    F.memInne = Rec.Inne;
    Opis(Szczegolny, "N", Rec, F);
}

// Overwrites only what the user can edit. The footer in Rec (numbers, train, names, hour, date)
// stays as it was, so Rec should be the record the form was filled from or a fresh one with its
// footer set. Zatwierdzono is not consulted here; that check is left to the caller.
void TMRoz::CzytajFormRozO(const TFormRozO& F, TMRRozO& Rec)
{
    WierszeZFormy(F, Rec);
    Rec.ZajetyTorStc = F.chkZajetyTorStc;
    Rec.Inne = F.memInne;
}

void TMRoz::CzytajFormRozS(const TFormRozS& F, TMRRozS& Rec)
{
    WierszeZFormy(F, Rec);
    Rec.Wjazd = F.rbWjazd;
    WspolneZFormy(F, Rec);
    Rec.ManewrZaW5 = F.chkManewrZaW5;
    Rec.KilometrW5 = F.edtKilometrW5;
    Rec.TorZamkniety = F.chkTorZamkniety;
    Rec.TorZajety = F.chkTorZajety;
    Rec.DoKilometra = F.chkDoKilometra;
    Rec.PostojNaSzl = F.chkPostojNaSzl;
    Rec.Kilometr = F.edtKilometr;
    Rec.PowrotDoGodz = F.edtPowrotDoGodz;
    Rec.Inne = F.memInne;
}

void TMRoz::CzytajFormRozN(const TFormRozN& F, TMRRozN& Rec)
{
    WierszeZFormy(F, Rec);
    Rec.ZmkOd = F.edtZmkOd;
    Rec.ZmkDo = F.edtZmkDo;
    Rec.ZmkTor = F.edtZmkTor;
    Rec.R2KTor = F.edtR2KTor;
    Rec.ZajetyTorStc = F.chkZajetyTorStc;
    Rec.KierWjazdWybrany = F.rbKierWjazd;
    Rec.KierWjazd = F.edtKierWjazd;
    Rec.KierWyjazd = F.edtKierWyjazd;
    Rec.TorSzl = F.edtTorSzl;
    WspolneZFormy(F, Rec);
    Rec.ZToruSzl = F.edtZToruSzl;
    Rec.NaPostRodzaj = F.cbNaPost.Bajt();
    Rec.NaPost = F.edtNaPost;
    // The byte is a position in the list that Przygotuj chose, so it has a meaning only together
    // with the naming in force.
    Rec.PoOtrzymaniuSzl = F.cbPoOtrzymaniuSzl.Bajt();
    Rec.Inne = F.memInne;
}
