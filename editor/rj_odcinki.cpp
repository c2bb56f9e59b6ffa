/*
 * Converts the lines of a section file to TOdcinki and alias texts and back, hands the aliases to
 * the timetable's posts, and prepares one section for the grid or the diagram. The functions share
 * no state; output arguments are emptied before they are filled. The order of points within a
 * section matters, since a part of a diagram is cut out by index. A trip through the grid can
 * change a section: nameless rows are dropped and flags may be switched on.
 */
#include "editor/rj_odcinki.h"

#include <algorithm>

#include "core/text_file.h"
#include "core/text_pl.h"
#include "core/utils.h"

void RJWczytajOdcinki(const TOUArrayOfString& Linie, TOdcinki& Odcinki, TOUArrayOfString& Aliasy)
{
    Odcinki.clear();
    Aliasy.clear();
    TORVATextFileLineReader r;
    r.Configure("\t", "\"", false);
    r.RaiseOutOfRangeException = false;
    for (const std::string& linia : Linie) {
        try {
            r.SplitLine(linia);
        } catch (const EORVAError&) {
            // A line the reader refuses to split is dropped alone; the lines after it are still
            // read.
            continue;
        }
        if (r.Count() <= 1) continue;
        const std::string slowo = r.Str(0);
        if (slowo == "odcinek") {
            Odcinki.push_back({r.Str(1), {}});
        } else if (slowo == "punkt" && r.Count() >= 6 && !Odcinki.empty()) {
            Odcinki.back().Punkty.push_back(
                {r.Str(1), r.Str(2), r.Str(3), StrToFloatAny(r.Str(4), 0.0), r.Str(5) == "1"});
        } else if (slowo == "aliasy") {
            Aliasy.push_back(r.Str(1));
        }
    }
}

TOUArrayOfString RJZapiszOdcinki(const TOdcinki& Odcinki, const TOUArrayOfString& Aliasy)
{
    TOUArrayOfString linie;
    TORVATextFileLineWriter w;
    w.ConfigureSep("\t", false);
    const auto linia = [&w, &linie](std::initializer_list<std::string> Pola) {
        w.Clear();
        for (const std::string& p : Pola) w.AddStr(p);
        linie.push_back(w.Line());
    };
    for (const TOdcinek& o : Odcinki) {
        linia({"odcinek", o.Nazwa});
        for (const TOdcinekPkt& p : o.Punkty) {
            // Written field by field because the kilometre and the flag are not strings. With the
            // keyword this gives the six fields that the reader demands of a "punkt" line.
            w.Clear();
            w.AddStr("punkt");
            w.AddStr(p.Nazwa);
            w.AddStr(p.Oznaczenie);
            w.AddStr(p.Linia);
            w.AddFloat(-1, p.Km);
            w.AddBool(p.Zapowiadajacy);
            linie.push_back(w.Line());
        }
    }
    for (const std::string& a : Aliasy) linia({"aliasy", a});
    return linie;
}

void RJZastosujAliasy(TMRJ& M, const TOUArrayOfString& Aliasy)
{
    // The order matters: old posts are cleared, the new ones added, and the route points linked
    // last, against the complete list.
    M.EdWyczyscPosty(false);
    for (const std::string& a : Aliasy) M.DodajPost(SplitStr(ReplaceAll(a, ", ", ","), ",", true));
    M.EdPrzypiszPosty();
}

int32_t RJIndeksOdcinka(const TOdcinki& Odcinki, const std::string& Nazwa)
{
    int32_t wynik = -1;
    // There is no early exit, so of two sections with one name the later index wins.
    for (std::size_t i = 0; i < Odcinki.size(); ++i) {
        if (Odcinki[i].Nazwa == Nazwa) wynik = static_cast<int32_t>(i);
    }
    return wynik;
}

std::vector<TRJWierszOdcinka> RJWierszeOdcinka(const TOdcinek& Odcinek)
{
    std::vector<TRJWierszOdcinka> w;
    for (const TOdcinekPkt& p : Odcinek.Punkty)
        w.push_back({p.Nazwa, p.Oznaczenie, p.Linia, FloatToStrPt(3, p.Km), p.Zapowiadajacy ? "1" : "0"});
    return w;
}

std::vector<TOdcinekPkt> RJPunktyZWierszy(const std::vector<TRJWierszOdcinka>& Wiersze)
{
    std::vector<TOdcinekPkt> punkty;
    for (const TRJWierszOdcinka& r : Wiersze) {
        if (r[0].empty()) continue;
        punkty.push_back({r[0], r[1], r[2], StrToFloatAny(r[3], 0.0), r[4] == "1"});
    }
    if (std::none_of(punkty.begin(), punkty.end(), [](const TOdcinekPkt& p) { return p.Zapowiadajacy; })) {
        for (TOdcinekPkt& p : punkty) p.Zapowiadajacy = true;
    }
    return punkty;
}

bool RJPunktyWykresu(const TOdcinek& Odcinek, bool Czesc, const std::string& Od, const std::string& Do,
                     std::vector<TMRJWykresPkt>& Punkty, double& DlugoscKm)
{
    Punkty.clear();
    DlugoscKm = 0.0;
    const std::vector<TOdcinekPkt>& p = Odcinek.Punkty;
    if (p.empty()) return false;
    int32_t pierwszy = 0;
    int32_t ostatni = static_cast<int32_t>(p.size()) - 1;
    if (Czesc) {
        int32_t a = pierwszy;
        int32_t b = ostatni;
        for (std::size_t i = 0; i < p.size(); ++i) {
            const auto pasuje = [&p, i](const std::string& t) {
                return SameTextPL(t, p[i].Nazwa) || SameTextPL(t, p[i].Oznaczenie);
            };
            // Od is tested first, so a point that fits both texts sets only a. A later match
            // overwrites an earlier one. When only Od matches, say at index 2 of 0 to 5, b keeps 5
            // and the part runs from there to the end.
            if (pasuje(Od)) {
                a = static_cast<int32_t>(i);
            } else if (pasuje(Do)) {
                b = static_cast<int32_t>(i);
            }
        }
        if (a != b) {
            pierwszy = std::min(a, b);
            ostatni = std::max(a, b);
        }
    }
    double min = p[static_cast<std::size_t>(pierwszy)].Km;
    double max = min;
    for (int32_t i = pierwszy; i <= ostatni; ++i) {
        const TOdcinekPkt& q = p[static_cast<std::size_t>(i)];
        Punkty.push_back({q.Nazwa, q.Oznaczenie, q.Linia, static_cast<float>(q.Km), q.Zapowiadajacy});
        min = std::min(min, q.Km);
        max = std::max(max, q.Km);
    }
    // Rejects a single point or equal kilometres before the division by max - min below.
    if (!(max - min > 0.0)) {
        Punkty.clear();
        return false;
    }
    DlugoscKm = max - min;
    for (std::size_t i = 0; i < Punkty.size(); ++i) {
        // Punkty[i] was copied from index pierwszy + i, hence the offset. Kilometres 10, 12.5 and
        // 20 give positions 0, 0.25 and 1; falling kilometres give falling positions.
        const double km = p[static_cast<std::size_t>(pierwszy) + i].Km;
        Punkty[i].Pozycja = static_cast<float>((km - min) / (max - min));
    }
    return true;
}
