// The situation view's messages of kind 21: requests of remote views
// carried out by the networked post, the answers and list updates that a
// remote view applies, and the synchronisation that writes the updates.

#include "core/log.h"
#include "core/messages.h"
#include "core/state_stream.h"
#include "core/text_pl.h"
#include "core/utils.h"
#include "view/situation_view.h"

namespace {

// The kind is the first byte of a message, and both ends must agree on these values. Kinds 1, 6, 7
// and 8 are handled by the networked post, kinds 2 to 5 by the remote view.
constexpr uint8_t KUstaw = 1;
constexpr uint8_t KNumer = 2;
constexpr uint8_t KInfo = 3;
constexpr uint8_t KBlad = 4;
constexpr uint8_t KLista = 5;
constexpr uint8_t KKontrola = 6;
constexpr uint8_t KPolecenie = 7;
constexpr uint8_t KRozkaz = 8;

// The 14 base fields of a list update, in their order.
template <class F, class... R>
void PolaPodstawowe(F& f, R&... r)
{
    // The pack holds one record when fields are read and two when they are compared or written as
    // changes, so one list serves both f.Tekst(v) and f.Tekst(a, b). Its order is also the order
    // in the message.
    f.Tekst(r.trakcja...);
    f.Tekst(r.stan...);
    f.Tekst(r.sekcjaCzolo...);
    f.Tekst(r.sekcjeSrodek...);
    f.Tekst(r.sekcjaKoniec...);
    f.Tekst(r.semPrzod...);
    f.Tekst(r.semTyl...);
    f.Real(r.x...);
    f.Real(r.y...);
    f.Real(r.kursCzola...);
    f.Tekst(r.powod...);
    f.Tekst(r.ograniczenie...);
    f.Real(r.v...);
    f.Real(r.odlPowodu...);
}

// The 11 detail fields.
template <class F, class... R>
void PolaSzczegolow(F& f, R&... r)
{
    f.Tekst(r.ruch...);
    f.Tekst(r.uwagi...);
    f.Tekst(r.odjazd...);
    f.Tekst(r.grupy...);
    f.Real(r.dlugosc...);
    f.Real(r.masa...);
    f.Real(r.moc...);
    f.Real(r.vmax...);
    f.Real(r.km...);
    f.Real(r.przysp...);
    f.Real(r.vDoz...);
}

// Whether every field walked is equal (texts exactly, reals by value).
struct TRowne {
    bool rowne = true;
    void Tekst(const std::string& a, const std::string& b) { rowne = rowne && a == b; }
    // NaN compares unequal even to itself, here and in TZapisZmian alike, so both agree that such
    // a field has changed.
    void Real(const float& a, const float& b) { rowne = rowne && a == b; }
};

// Writes each field with its presence flag: present when it differs from
// the buffered record, or always (wszystkie).
struct TZapisZmian {
    TOUArrayOfByte& dane;
    int32_t& pos;
    bool wszystkie;

    void Tekst(const std::string& nowy, const std::string& stary)
    {
        // An unchanged field costs only its false flag. If only v differs, thirteen base fields
        // send a flag alone and v sends its flag and its value.
        const bool jest = wszystkie || nowy != stary;
        BufWriteBool(dane, jest, pos);
        if (jest) BufWriteStr(dane, nowy, pos);
    }
    void Real(const float& nowy, const float& stary)
    {
        const bool jest = wszystkie || !(nowy == stary);
        BufWriteBool(dane, jest, pos);
        if (jest) BufWriteSingle(dane, nowy, pos);
    }
};

// Reads each present field into the entry.
struct TOdczytZmian {
    const TOUArrayOfByte& dane;
    int32_t& pos;

    void Tekst(std::string& v)
    {
        // An absent field keeps the value the entry already has, so an update makes sense only on
        // top of the earlier ones.
        if (BufReadBool(dane, pos)) BufReadStr(dane, pos, v);
    }
    void Real(float& v)
    {
        if (BufReadBool(dane, pos)) BufReadSingle(dane, pos, v);
    }
};

// Reads each present field as TOdczytZmian does, into nothing, and notes a
// text longer than a list entry shows.
struct TProbaZmian {
    const TOUArrayOfByte& dane;
    int32_t& pos;
    bool wZakresie = true;

    void Tekst(const std::string&)
    {
        if (!BufReadBool(dane, pos)) return;
        // Reading goes on after an overlong text, so the position still passes over the remaining
        // fields.
        if (BufReadStr(dane, pos).size() > KPSTTekstMax) wZakresie = false;
    }
    void Real(const float&)
    {
        if (BufReadBool(dane, pos)) BufReadSingle(dane, pos);
    }
};

// Whether a list update from pozycja is whole: every field it announces
// lies within the message, and its name and texts fit their fields.
bool ListaCala(const TOUArrayOfByte& dane, int32_t pozycja)
{
    // Works on its own copy of the position, so AktualizujListe can read the same bytes again from
    // the start.
    int32_t pos = pozycja;
    // The layout is: number, flag and new number, flag and name, the base fields, then optionally
    // a flag and the detail fields.
    BufReadInt(dane, pos);
    if (BufReadBool(dane, pos)) BufReadInt(dane, pos);
    bool wZakresie = !BufReadBool(dane, pos) || BufReadStr(dane, pos).size() <= KPSTNazwaMax;
    // This record only gives the field lists something to walk; TProbaZmian ignores its values.
    const TSRKPocInfo pusty;
    TProbaZmian p{dane, pos};
    PolaPodstawowe(p, pusty);
    // An update without details may end right after the base fields. Reading the flag there would
    // fail the position and refuse a good message, so the end is tested first.
    if (pos >= 0 && static_cast<std::size_t>(pos) < dane.size() && BufReadBool(dane, pos)) PolaSzczegolow(p, pusty);
    wZakresie = wZakresie && p.wZakresie;
    return pos >= 0 && wZakresie;
}

bool Rowne(const TSRKPocInfo& a, const TSRKPocInfo& b, bool zeSzczegolami)
{
    TRowne r;
    PolaPodstawowe(r, a, b);
    // Details count only for a watched consist; for the others a change in, say, km alone causes
    // no message.
    if (zeSzczegolami) PolaSzczegolow(r, a, b);
    return r.rowne;
}

// A list update of consist c: its name when zNazwa, the fields that differ
// from b (all with wszystkie), and the details for a watched consist.
TOUArrayOfByte Aktualizacja(const TSRKPocInfo& c, const TSRKPocInfo& b, bool zNazwa, bool wszystkie,
                            bool szczegoly)
{
    TOUArrayOfByte dane;
    int32_t pos = 0;
    BufWriteByte(dane, KLista, pos);
    BufWriteInt(dane, c.nr, pos);
    // False here means that no new number follows; the receiver then sets its nn to -2.
    BufWriteBool(dane, false, pos);
    BufWriteBool(dane, zNazwa, pos);
    if (zNazwa) BufWriteStr(dane, c.nazwa, pos);
    TZapisZmian z{dane, pos, wszystkie};
    PolaPodstawowe(z, c, b);
    // For an unwatched consist not even a false flag is written; the message simply ends, which
    // ListaCala and AktualizujListe both allow for.
    if (szczegoly) {
        BufWriteBool(dane, true, pos);
        PolaSzczegolow(z, c, b);
    }
    return dane;
}

// A text read from a message, cut to what may be shown.
std::string Przytnij(std::string t, std::size_t max)
{
    if (t.size() > max) t.resize(max);
    return t;
}

}  // namespace

// Asks the post to start or stop sending the details of consist n; the KKontrola branch of
// FKomunikatSieciowy receives it.
void TPSTeren::FWyslijKontrole(int32_t n, bool kontrola, const std::string& post)
{
    TOUArrayOfByte dane;
    int32_t pos = 0;
    BufWriteByte(dane, KKontrola, pos);
    BufWriteInt(dane, n, pos);
    BufWriteBool(dane, kontrola, pos);
    FWyslij(dane, post);
}

// The answer's kind depends on ok. On success the text is what Ustaw left in err, and the remote
// view takes it as a consist number for the placement dialog; on failure it is shown as a message.
void TPSTeren::FOdpowiedz(bool ok, const std::string& tekst)
{
    TOUArrayOfByte dane;
    int32_t pos = 0;
    BufWriteByte(dane, ok ? KNumer : KBlad, pos);
    BufWriteStr(dane, tekst, pos);
    FWyslij(dane, "");
}

bool TPSTeren::OdbierzKomunikat(const TOUArrayOfByte& dane, const std::string& post)
{
    // A view that is neither networked nor remote ignores the message. True means only that the
    // message was not malformed, not that a request succeeded; false reports one that was cut
    // short or, for a list update, out of range.
    if (!FSieciowy && !FZdalny) return true;
    int32_t pos = 0;
    const uint8_t rodzaj = BufReadByte(dane, pos);
    if (pos < 0) return false;
    return FSieciowy ? FKomunikatSieciowy(rodzaj, dane, pos) : FKomunikatZdalny(rodzaj, dane, pos, post);
}

bool TPSTeren::FKomunikatSieciowy(uint8_t rodzaj, const TOUArrayOfByte& dane, int32_t pos)
{
    // A record cut short is refused as one whose values are out of range,
    // with the refusal's answer.
    std::string err;
    switch (rodzaj) {
    case KUstaw: {
        TPSTUParamUstaw p;
        if (!OdczytajParam(dane, pos, p)) {
            FOdpowiedz(false, "TFormPSTUstaw.Ustaw: Niepoprawne parametry.");
            // The sender is answered in both cases, but the result differs: a value out of range
            // in a complete record gives true, a record cut short gives false.
            return pos >= 0;
        }
        const bool ok = FFormUstaw->Ustaw(p, err);
        FOdpowiedz(ok, err);
        return true;
    }
    case KKontrola: {
        const int32_t n = BufReadInt(dane, pos);
        const bool kontrola = BufReadBool(dane, pos);
        if (pos < 0) return false;
        if (kontrola) {
            // Only a consist that exists is watched, so the list stays bounded.
            if (FSRK == nullptr || n < 0 || n >= FSRK->LiczbaPoc()) return true;
            // Each number is kept once, so that the single removal below is enough to end the
            // watch.
            if (!ContainsInt(FKontrolowane, n)) FKontrolowane.push_back(n);
            // Dropping the buffered copy makes SynchrLista treat the consist as new and send its
            // name and all fields, details included. Otherwise the watcher would get only the
            // details that differ from a copy it may not have received.
            for (auto i = static_cast<int32_t>(FBufPocInfo.size()) - 1; i >= 0; --i) {
                if (FBufPocInfo[static_cast<std::size_t>(i)].nr != n) continue;
                // The last entry fills the gap. The loop runs from the end, so the entry moved in
                // has already been checked.
                FBufPocInfo[static_cast<std::size_t>(i)] = std::move(FBufPocInfo.back());
                FBufPocInfo.pop_back();
                FZmianaListy = true;
            }
        } else {
            // Ending the watch of a number that is not watched gives a negative index and changes
            // nothing.
            const int32_t i = IndexOfInt(FKontrolowane, n, false);
            if (i >= 0) {
                FKontrolowane[static_cast<std::size_t>(i)] = FKontrolowane.back();
                FKontrolowane.pop_back();
            }
        }
        return true;
    }
    case KPolecenie: {
        TPSTPParamPol p;
        // The record is read before the model is tested, so the position tells whether the message
        // was whole even when there is no station model.
        bool ok = OdczytajParamPol(dane, pos, p) && FSRK != nullptr;
        if (!ok) {
            err = "PSTPPolecenie: Niepoprawne parametry polecenia.";
        } else {
            ok = PSTPPolecenie(*FSRK, p, err);
        }
        // A command that succeeds gets no direct answer, unlike a placement; its effect reaches
        // the remote view through the list updates.
        if (!ok) FOdpowiedz(false, err);
        return pos >= 0;
    }
    case KRozkaz: {
        TPSTPParamRoz p;
        bool ok = OdczytajParamRoz(dane, pos, p) && FSRK != nullptr;
        if (!ok) {
            err = "PSTPRozkaz: Niepoprawne parametry.";
        } else {
            ok = PSTPRozkaz(*FSRK, p, err);
        }
        if (!ok) FOdpowiedz(false, err);
        return pos >= 0;
    }
    default:
        // An unknown kind is skipped and not reported as malformed.
        return true;
    }
}

bool TPSTeren::FKomunikatZdalny(uint8_t rodzaj, const TOUArrayOfByte& dane, int32_t pos, const std::string& post)
{
    switch (rodzaj) {
    case KNumer: {
        const std::string numer = Przytnij(BufReadStr(dane, pos), KPSTNazwaMax);
        if (pos < 0) return false;
        // While the edit still holds the remembered number, the answer leaves it alone.
        if (FFormUstaw->edtNumer != FFormUstaw->ZapamietanyNumer) FFormUstaw->UstawNumer(numer);
        return true;
    }
    case KInfo:
    case KBlad: {
        const std::string tekst = Przytnij(BufReadStr(dane, pos), KPSTTekstMax);
        if (pos < 0) return false;
        QueueMsgBox("", tekst, rodzaj == KInfo ? 64 : 16);
        return true;
    }
    case KLista:
        return AktualizujListe(dane, pos, post);
    default:
        return true;
    }
}

// Sends what changed since the last call. FBufPocInfo holds the state last sent; entries are
// paired with FPocInfo by nr, and znacznik marks both sides of a pair as done. Entries of FPocInfo
// left unmarked are new. The marks must be 0 on entry, so they are cleared again at the end.
void TPSTeren::SynchrLista()
{
    for (TSRKPocInfo& c : FPocInfo) {
        for (TSRKPocInfo& b : FBufPocInfo) {
            // The entry was paired in an earlier turn of the inner loop, so the rest of the buffer
            // need not be searched.
            if (c.znacznik != 0) break;
            if (b.znacznik != 0) continue;
            const bool kontrolowany = ContainsInt(FKontrolowane, c.nr);
            const bool ten = c.nr == b.nr;
            // An equal pair is marked without sending anything, so an idle station causes no
            // traffic here.
            if (ten && c.nazwa == b.nazwa && Rowne(c, b, kontrolowany)) {
                c.znacznik = 1;
                b.znacznik = 1;
                continue;
            }
            if (!ten) continue;
            const bool zmianaNazwy = c.nazwa != b.nazwa;
            if (zmianaNazwy) {
                b.nazwa = c.nazwa;
                Log("PST", "SynchrLista: zmiana nazwy na " + c.nazwa + " (n=" + std::to_string(c.nr) + ")");
            }
            // Must come before b = c: the update holds the differences between the two, and after
            // the copy there would be none.
            FWyslij(Aktualizacja(c, b, zmianaNazwy, false, kontrolowany), "");
            b = c;
            c.znacznik = 1;
            b.znacznik = 1;
        }
    }
    const TSRKPocInfo pusty;
    for (const TSRKPocInfo& c : FPocInfo) {
        if (c.znacznik != 0) continue;
        Log("PST", "SynchrLista: nowy n=" + std::to_string(c.nr) + " nazwa=" + c.nazwa);
        // Here all fields are sent, even those equal to an empty record. After a watch request the
        // receiver may already have an entry, and an omitted field would leave its old value
        // there.
        FWyslij(Aktualizacja(c, pusty, true, true, ContainsInt(FKontrolowane, c.nr)), "");
        FBufPocInfo.push_back(c);
    }
    for (TSRKPocInfo& c : FPocInfo) c.znacznik = 0;
    for (TSRKPocInfo& b : FBufPocInfo) b.znacznik = 0;
}

// Applies one update from the given post to FPocInfo. An entry is identified by post and nr
// together, with the name as a fallback, since two posts may use the same numbers. The steps build
// on each other: clear the way for a new number, find or create the entry, renumber and rename it,
// read its fields, then bring the consist windows into line.
bool TPSTeren::AktualizujListe(const TOUArrayOfByte& dane, int32_t pozycja, const std::string& post)
{
    // The whole message is checked before anything changes, so a truncated one cannot leave an
    // entry half updated.
    if (!ListaCala(dane, pozycja)) return false;
    int32_t pos = pozycja;
    const int32_t n = BufReadInt(dane, pos);
    // A value of 0 or more is the consist's new number, -1 removes the consist, and -2 means that
    // no new number was sent.
    int32_t nn = BufReadBool(dane, pos) ? BufReadInt(dane, pos) : -2;
    // A blank name names no consist: it makes no entry, finds none and
    // renames none.
    std::string nazwa = BufReadBool(dane, pos) ? BufReadStr(dane, pos) : std::string();
    if (IsBlankText(nazwa)) nazwa.clear();

    // Fills the gap with the last entry. The order of the list is not kept, and indexes or
    // references to the removed and the last entry no longer hold afterwards.
    const auto usun = [this](std::size_t i) {
        FPocInfo[i] = std::move(FPocInfo.back());
        FPocInfo.pop_back();
    };

    bool nadpisano = false;
    // The new number may still belong to another entry, which must go first, or two entries would
    // share it. With n 3 and nn 5, the post's entry 5 is removed here and entry 3 becomes 5 below.
    if (nn >= 0 && nn != n) {
        for (auto i = static_cast<int32_t>(FPocInfo.size()) - 1; i >= 0; --i) {
            const TSRKPocInfo& e = FPocInfo[static_cast<std::size_t>(i)];
            if (e.post != post || e.nr != nn) continue;
            Log("PST", "Lista: nadpisanie " + std::to_string(nn) + " (post=" + post + ", nazwa=" + e.nazwa + ")");
            usun(static_cast<std::size_t>(i));
            nadpisano = true;
        }
    }

    // Searched only after the removal above, because usun moves entries and an index found earlier
    // could point to another consist.
    int32_t w = -1;
    for (std::size_t i = 0; i < FPocInfo.size(); ++i) {
        if (FPocInfo[i].post == post && FPocInfo[i].nr == n) w = static_cast<int32_t>(i);
    }
    bool poNazwie = false;
    // The number is unknown but the name is not, so the consist is taken to have changed its
    // number. If entry "123" has nr 4 and the update says n 7 with that name, nn becomes 7 and the
    // entry is renumbered instead of duplicated.
    if (w < 0 && !nazwa.empty()) {
        for (std::size_t i = 0; i < FPocInfo.size(); ++i) {
            if (FPocInfo[i].post == post && FPocInfo[i].nazwa == nazwa) w = static_cast<int32_t>(i);
        }
        if (w >= 0) {
            poNazwie = true;
            if (n >= 0) nn = n;
        }
    }
    // A removal creates no entry, and neither does an update without a name.
    if (w < 0 && !nazwa.empty() && nn != -1) {
        // The limit keeps the list bounded however many consists the posts announce. With w still
        // -1, the rest of the update is then passed over.
        if (FPocInfo.size() >= KPSTMaxSkladowZdalnych) {
            Log("PST", "Lista: pełna, pominięto n=" + std::to_string(n) + " (post=" + post + ", nazwa=" + nazwa + ")");
        } else {
            TSRKPocInfo e;
            e.nr = n;
            e.nazwa = nazwa;
            e.post = post;
            FPocInfo.push_back(e);
            w = static_cast<int32_t>(FPocInfo.size()) - 1;
            Log("PST", "Lista: utworzono nowy, post=" + post + ", n=" + std::to_string(n) + ", nazwa=" + nazwa);
        }
    }

    if (w >= 0) {
        TSRKPocInfo& e = FPocInfo[static_cast<std::size_t>(w)];
        if (nn >= 0) {
            Log("PST", "Lista: zmiana nr " + std::to_string(e.nr) + "->" + std::to_string(nn) + " (nazwa=" + e.nazwa +
                           ", post=" + post + ")");
            if (e.nr != nn) {
                for (const auto& f : FFormySkladu) {
                    // Open windows follow the consist to its new number. After a match by name,
                    // the old number may meanwhile be used by a window for a different consist, so
                    // the name must agree as well.
                    if (f->Post == post && f->Id == e.nr && (!poNazwie || f->Nazwa == e.nazwa)) f->Id = nn;
                }
            }
            e.nr = nn;
        }
        if (!nazwa.empty() && nazwa != e.nazwa) {
            Log("PST", "Lista: zmiana nazwy " + e.nazwa + "->" + nazwa + " (n=" + std::to_string(e.nr) +
                           " post=" + post + ")");
            e.nazwa = nazwa;
        }
        // Only the fields present in the message are overwritten. This also moves the position to
        // the details flag, which the test further down relies on.
        TOdczytZmian o{dane, pos};
        PolaPodstawowe(o, e);
        // The windows are closed and the log is written before usun, since e refers to the slot
        // that usun overwrites.
        if (nn == -1) {
            Log("PST", "Lista: usuwanie " + std::to_string(e.nr) + " (post=" + post + ", nazwa=" + e.nazwa + ")");
            for (const auto& f : FFormySkladu) {
                if (f->Post == post && f->Id == e.nr) f->Zamknij();
            }
            usun(static_cast<std::size_t>(w));
            // The slot may now hold another consist; -1 keeps the steps below away from it.
            w = -1;
        }
    }
    FZmianaListy = true;

    // With w at -1 the base fields may not have been read, and the position would then not stand
    // at the details flag. Testing w first avoids taking another byte for it.
    const bool szczegoly = w >= 0 && pos >= 0 && static_cast<std::size_t>(pos) < dane.size() && BufReadBool(dane, pos);
    if (szczegoly) {
        TSRKPocInfo& e = FPocInfo[static_cast<std::size_t>(w)];
        TOdczytZmian o{dane, pos};
        PolaSzczegolow(o, e);
        bool pokazany = false;
        for (std::size_t i = 0; i < FFormySkladu.size(); ++i) {
            const TFormPSTSklad& f = *FFormySkladu[i];
            // A window the user closed shows nothing any more.
            if (f.ZnacznikZamkniecia || f.Post != post || f.Id != e.nr) continue;
            FWypelnijOknoSkladu(e, static_cast<int32_t>(i));
            pokazany = true;
        }
        // Details arrived but no open window shows this consist, so the post is told to stop
        // sending them.
        if (!pokazany) {
            FWyslijKontrole(e.nr, false, post);
            Log("PST", "Lista: odw. kontroli " + std::to_string(e.nr) + " (nazwa=" + e.nazwa + ")");
        }
    } else if (w >= 0 && !nazwa.empty()) {
        const int32_t nr = FPocInfo[static_cast<std::size_t>(w)].nr;
        for (const auto& f : FFormySkladu) {
            if (f->ZnacznikZamkniecia || f->Post != post || f->Nazwa != nazwa) continue;
            FWyslijKontrole(nr, true, post);
            Log("PST", "Lista: kontrola " + std::to_string(nr) + " (nazwa=" + nazwa + ")");
        }
    }

    // Overwriting a number can leave two windows on one consist: with windows for 3 and 5 and a
    // change from 3 to 5, both end at 5. The one later in the list is closed and the earliest
    // stays.
    if (nadpisano) {
        for (auto i = static_cast<int32_t>(FFormySkladu.size()) - 1; i > 0; --i) {
            const TFormPSTSklad& f = *FFormySkladu[static_cast<std::size_t>(i)];
            for (int32_t j = 0; j < i; ++j) {
                const TFormPSTSklad& g = *FFormySkladu[static_cast<std::size_t>(j)];
                if (g.Post == f.Post && g.Id == f.Id) {
                    FFormySkladu[static_cast<std::size_t>(i)]->Zamknij();
                    break;
                }
            }
        }
    }
    return true;
}

// Sends a command from a consist window to that window's post. A new number (command 30) is first
// compared with the names in the list, whichever post they belong to; if it is taken, the user is
// told at once and nothing is sent.
void TPSTeren::sSkladPolecenie(const TFormPSTSklad& okno, const TPSTPParamPol& param)
{
    if (param.polecenie == 30) {
        for (const TSRKPocInfo& i : FPocInfo) {
            if (SameTextPL(i.nazwa, param.tekst)) {
                MsgBox("", "Nazwa " + param.tekst + " jest zajęta.", 16);
                return;
            }
        }
    }
    FWyslijPolecenie(param, okno.Post);
}

void TPSTeren::FWyslijPolecenie(const TPSTPParamPol& param, const std::string& post)
{
    TOUArrayOfByte dane;
    int32_t pos = 0;
    // The kind byte goes first and the record follows at the advanced position, just as
    // OdbierzKomunikat reads them.
    BufWriteByte(dane, KPolecenie, pos);
    ZapiszParamPol(dane, param, pos);
    FWyslij(dane, post);
}

// Nothing is checked here: a refusal comes from PSTPRozkaz at the post and returns as a KBlad
// message.
void TPSTeren::sSkladRozkaz(const TFormPSTSklad& okno, const TPSTPParamRoz& param)
{
    TOUArrayOfByte dane;
    int32_t pos = 0;
    BufWriteByte(dane, KRozkaz, pos);
    ZapiszParamRoz(dane, param, pos);
    FWyslij(dane, okno.Post);
}
