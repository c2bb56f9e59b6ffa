// The route-interlocking relay desk's record of the saved state. Counts are
// not written: the loaded post gives them. A record that is refused, by a
// false answer or an error, leaves the desk as it was: the desk's own
// record taken before reading is read back.

#include "core/state_stream.h"
#include "core/utils.h"
#include "desks/relay/mneg.h"

namespace {

// Each lamp is written as a number, a flag and three zero bytes. No length is written, so
// CzytajLampy needs a list already sized by the same post.
void ZapiszLampy(TStream& Strumien, const std::vector<TMNEGLampaZ>& Lista)
{
    for (const TMNEGLampaZ& z : Lista) {
        StreamWriteInt(Strumien, z.Kn);
        StreamWriteBool(Strumien, z.Wl);
        for (int32_t k = 0; k < 3; ++k) StreamWriteByte(Strumien, 0);
    }
}

void CzytajLampy(TStream& Strumien, std::vector<TMNEGLampaZ>& Lista)
{
    for (TMNEGLampaZ& z : Lista) {
        StreamReadInt(Strumien, z.Kn);
        StreamReadBool(Strumien, z.Wl);
        uint8_t zero = 0;
        // The three filler bytes must be consumed, or every later field would be read from the
        // wrong place.
        for (int32_t k = 0; k < 3; ++k) StreamReadByte(Strumien, zero);
    }
}

void ZapiszFlagi(TStream& Strumien, const std::vector<bool>& Flagi)
{
    for (const bool f : Flagi) StreamWriteBool(Strumien, f);
}

void CzytajFlagi(TStream& Strumien, std::vector<bool>& Flagi)
{
    for (std::size_t i = 0; i < Flagi.size(); ++i) {
        // std::vector<bool> cannot give a bool& to its elements, so the value is read into a local
        // and then stored.
        bool f = false;
        StreamReadBool(Strumien, f);
        Flagi[i] = f;
    }
}

}  // namespace

void TMNEG::ZapisStanu(TStream& Strumien)
{
    // The post's file name leads the record and is read separately by OdczytStanu. From here on
    // the order must match FCzytaj field by field.
    StreamWriteStr(Strumien, PlikPostu);
    FBazPGZapis(Strumien);
    ZapiszLampy(Strumien, FLampySygn);
    ZapiszLampy(Strumien, FLampySygnM);
    ZapiszLampy(Strumien, FLampySekc);
    ZapiszFlagi(Strumien, FAlarmZW);
    for (const TMNEGRejon& r : FRejony) {
        StreamWriteBool(Strumien, r.Zabieranie);
        StreamWriteInt(Strumien, r.CzasZabierania);
    }
    ZapiszFlagi(Strumien, FLnZW);
    FPN->ZapisStanu(Strumien);
    StreamWriteByte(Strumien, 0);
    StreamWriteByte(Strumien, 0);
}

bool TMNEG::OdczytStanu(TStream& Strumien)
{
    // This stands before the copy and outside the try, so an error raised here goes to the caller
    // with nothing to restore.
    CzytajPlikPostu(Strumien, "TMNEG");

    TMemoryStream kopia;
    // The copy must be taken before FCzytaj, which overwrites the desk's fields as it goes.
    ZapisStanu(kopia);
    auto przywroc = [this, &kopia] {
        try {
            kopia.SetPosition(0);
            std::string p;
            // The file name is read and dropped, because FCzytaj expects the stream to stand just
            // after it.
            StreamReadStr(kopia, p);
            FCzytaj(kopia);
        } catch (const std::exception&) {
            // The desk's own record always reads back.
        }
    };
    try {
        if (!FCzytaj(Strumien)) {
            przywroc();
            return false;
        }
        TMZG& m = GetMZG();
        TIntfUZ& u = GetIntfUZ();
        // The board's keys are not in the record; they are set again from the field interface,
        // type 1 as points and type 2 as derailers.
        for (int32_t i = 0; i < m.FLiczbaZW(); ++i) {
            if (m.FTypZW(i) == 1) TablNast().UstawKlucz(i, u.ZwrOdmknieta(i));
            if (m.FTypZW(i) == 2) TablNast().UstawKlucz(i, u.WkOdmkniete(i));
        }
        for (int32_t k = 0; k < u.ObjLiczba(uzNN); ++k) {
            const int32_t nz = u.ObjNr(uzNN, k);
            TablNast().UstawStan(nz, u.NNWlaczone(nz));
        }
        FAlarmyBL();
        // The bell depends on the points' alarms that were just read, so it is worked out again
        // instead of being stored.
        ObliczDzwonek();
        DzienNocWgPolozen();
        return true;
    } catch (const std::exception&) {
        // The old state is put back before the new error leaves, so the caller sees an unchanged
        // desk.
        przywroc();
        throw EORVAError("TMNEG.OdczytStanu: błąd odczytu stanu");
    }
}

bool TMNEG::FCzytaj(TStream& Strumien)
{
    if (!FBazPGOdczyt(Strumien)) return false;
    CzytajLampy(Strumien, FLampySygn);
    CzytajLampy(Strumien, FLampySygnM);
    CzytajLampy(Strumien, FLampySekc);
    CzytajFlagi(Strumien, FAlarmZW);
    for (TMNEGRejon& r : FRejony) {
        StreamReadBool(Strumien, r.Zabieranie);
        StreamReadInt(Strumien, r.CzasZabierania);
    }
    CzytajFlagi(Strumien, FLnZW);
    FPN->OdczytStanu(Strumien);
    uint8_t znak = 0;
    StreamReadByte(Strumien, znak);
    // The second read overwrites the first, so the last byte alone decides: any value but 0
    // refuses the record, although the fields are already filled by then.
    StreamReadByte(Strumien, znak);
    return znak == 0;
}
