/*
 * Chooses the posts for an extract and produces its lines. RJPostyWyciagu and RJPostPliku yield
 * texts that fit the PostyPomiaru and Post arguments of RJLinieWyciagu, which has the timetable
 * fill the rows and remarks, gives them to a TWRJ and lets RJPlikHTML pick the output form.
 */
#include "editor/rj_wyciag.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/text_pl.h"
#include "core/utils.h"
#include "timetable/wrj.h"

std::string RJPostyWyciagu(const TOdcinki& Odcinki)
{
    TOUArrayOfString lista;
    const auto dodaj = [&lista](const std::string& Nazwa) {
        // Names and labels share one list, so a label equal to a name already taken adds nothing.
        if (!Nazwa.empty() && std::find(lista.begin(), lista.end(), Nazwa) == lista.end()) lista.push_back(Nazwa);
    };
    for (const TOdcinek& o : Odcinki) {
        for (const TOdcinekPkt& p : o.Punkty) {
            if (!p.Zapowiadajacy) continue;
            dodaj(p.Nazwa);
            dodaj(p.Oznaczenie);
        }
    }
    return JoinStr(lista, ",", false);
}

std::string RJPostPliku(const TMRJ& M)
{
    std::string lista = M.AtrPliku("post");
    std::replace(lista.begin(), lista.end(), ';', ',');
    for (const std::string& n : SplitStr(lista, ",", true)) {
        const std::string nazwa = TrimSpaces(n);
        if (nazwa.empty()) continue;
        // The first name that is not blank decides alone: if it is unknown, the answer is empty
        // even when a later one is known.
        return M.IndeksPostu(nazwa) >= 0 ? nazwa : std::string();
    }
    return std::string();
}

bool RJPlikHTML(const std::string& Plik)
{
    std::string m = Plik;
    // The unsigned char parameter matters, since tolower is undefined for negative values, which
    // bytes of non-ASCII letters may be.
    std::transform(m.begin(), m.end(), m.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return m.size() >= 5 && m.compare(m.size() - 5, 5, ".html") == 0;
}

TOUArrayOfString RJLinieWyciagu(const TMRJ& M, const std::string& Post, const std::string& PostyPomiaru,
                                const std::string& Plik)
{
    TMRJWyciag wiersze;
    TOUArrayOfString uwagi;
    M.Wyciag(Post, wiersze, uwagi, PostyPomiaru, 10, 10);
    TWRJ w;
    w.UstawDane(wiersze, uwagi);
    TOUArrayOfString linie;
    if (RJPlikHTML(Plik)) {
        // The post name is converted for HTML here, once, because the same text serves as heading
        // and as page title.
        const std::string tytul = "Wyciąg z rozkładu jazdy - " + WRJTekstHTML(M.NazwaPostu(M.IndeksPostu(Post), 1));
        w.ZapiszHTML(linie, 2, false, 0xFFFFFF, "", "<b>" + tytul + "</b><br><br>", "", tytul);
    } else {
        w.ZapiszCSV(linie, 2, '\t');
    }
    return linie;
}
