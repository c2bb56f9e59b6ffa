/*
 * Gives the view's models their Qt windows. The constructor builds the list and placing windows
 * and installs hooks through which the view asks for further windows, prompts and orders. View
 * windows are owned by okna_, while consist windows are tracked by QPointer, so a deleted one
 * reads as null and is skipped. The hooks capture this object, so the destructor removes them
 * first.
 */
#include "view/ui/situation_windows.h"

#include "view/situation_view.h"

TPSTOknaEkranowe::TPSTOknaEkranowe(TPSTeren& teren) : teren_(teren)
{
    lista_ = std::make_unique<TFormPSTListaOkno>(teren.FormaLista());
    ustaw_ = std::make_unique<TFormPSTUstawOkno>(teren.FormaUstaw());
    teren.OnNoweOkno = [this](TPSTOkno& o) {
        okna_.push_back(std::make_unique<TPSTFormaOknaWidoku>(teren_, o.Indeks));
        o.Ekran = okna_.back().get();
    };
    // Windows created before the hook was set go through it here, in index order, which OknoWidoku
    // relies on.
    for (int32_t i = 0; i < teren.LiczbaOkien(); ++i) teren.OnNoweOkno(*teren.Okno(i));
    teren.OnZapytaj = PSTZapytaj;
    teren.OnPokazRozkaz = [](TFormPSTRozkaz& r) { PSTPokazRozkaz(r, nullptr); };
    teren.OnNowaFormaSkladu = [this](TFormPSTSklad& f) {
        const std::vector<TFormPSTSkladOkno*> dotad = OknaSkladu();
        auto* okno = new TFormPSTSkladOkno(f);
        // Without a given place a new window would open exactly on the
        // previous one: it goes 16 pixels right and down of it.
        if (f.Lewo == -1 && f.Gora == -1 && !dotad.empty()) okno->move(dotad.back()->pos() + QPoint(16, 16));
        skladu_.emplace_back(okno);
    };
}

TPSTOknaEkranowe::~TPSTOknaEkranowe()
{
    teren_.OnNoweOkno = nullptr;
    teren_.OnZapytaj = nullptr;
    teren_.OnPokazRozkaz = nullptr;
    teren_.OnNowaFormaSkladu = nullptr;
    // okna_ is destroyed only after this body, so the records drop their pointers first.
    for (int32_t i = 0; i < teren_.LiczbaOkien(); ++i) teren_.Okno(i)->Ekran = nullptr;
    for (const QPointer<TFormPSTSkladOkno>& w : skladu_) delete w.data();
}

TPSTFormaOknaWidoku* TPSTOknaEkranowe::OknoWidoku(int32_t i) const
{
    if (i < 0 || static_cast<std::size_t>(i) >= okna_.size()) return nullptr;
    return okna_[static_cast<std::size_t>(i)].get();
}

std::vector<TFormPSTSkladOkno*> TPSTOknaEkranowe::OknaSkladu() const
{
    std::vector<TFormPSTSkladOkno*> w;
    for (const QPointer<TFormPSTSkladOkno>& p : skladu_) {
        if (!p.isNull()) w.push_back(p.data());
    }
    return w;
}
