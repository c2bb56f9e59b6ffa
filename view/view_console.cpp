// The "PST" commands of the debug console, taken by the view's step.

#include <algorithm>

#include "core/log.h"
#include "core/utils.h"
#include "view/situation_view.h"

namespace {

const char* const KPomoc[][2] = {
    {"PST usun <nazwa>", "usunięcie składu (lokalnie w TSRK)"},
    {"PST kontrola", "otwarcie okna z pełnymi uprawnieniami"},
    {"PST odsw", "odświeżenie listy składów w serwerze"},
    {"PST spr", "sprawdzenie stanu roboczych tablic składów"},
    {"PST ustaw", "otwarcie okna ustawienia składu"},
    {"PST ustaw (<post>) <nazwa> <sklad> <sygn> <odl>",
     "ustawienie składu (\"_\" = spacja; <post> - tylko dla ORVA-MS, <sklad> - nazwy grup wg listy)"},
    {"PST ustaw (<post>) <nazwa> *<sklad> <sygn> <odl>",
     "ustawienie składu (\"_\" = spacja; <post> - tylko dla ORVA-MS, <sklad> - pełny wpis zestawienia)"},
};

// The words of a command: split at spaces, repeated spaces counting as one.
TOUArrayOfString Slowa(const std::string& tekst)
{
    TOUArrayOfString w;
    std::size_t p = 0;
    while (p < tekst.size()) {
        while (p < tekst.size() && tekst[p] == ' ') ++p;
        // Trailing spaces end the loop here, so no empty word is added.
        if (p >= tekst.size()) break;
        const std::size_t k = tekst.find(' ', p);
        w.push_back(tekst.substr(p, k == std::string::npos ? std::string::npos : k - p));
        p = k == std::string::npos ? tekst.size() : k;
    }
    return w;
}

// Names may contain spaces, but the command is split at them, so the user types "_" instead:
// "Ab_12" becomes "Ab 12".
std::string ZeSpacjami(std::string t)
{
    std::replace(t.begin(), t.end(), '_', ' ');
    return t;
}

}  // namespace

// Matches the text exactly, case included, and ignores what it does not know. Commands with
// arguments are recognised by their beginning, the space included, so "ustaw" alone opens the
// dialog while "ustaw " followed by words places a consist directly.
void TPSTeren::FPolecenie(const std::string& polecenie)
{
    std::string p = polecenie;
    if (p == "?") {
        for (const auto& l : KPomoc) Log("PST", std::string("\"") + l[0] + "\" - " + l[1]);
    } else if (p.rfind("usun ", 0) == 0) {
        if (FSRK == nullptr) return;
        // From the highest number down: one consist by name, or all.
        for (int32_t n = FSRK->LiczbaPoc() - 1; n >= 0; --n) {
            // Going down, a removal cannot shift the numbers still to be visited.
            const std::string nazwa = FSRK->NazwaPoc(n);
            if (p == "usun *") {
                FSRK->UsunPoc(n);
            } else if (p == "usun " + nazwa || p == "usun \"" + nazwa + "\"") {
                FSRK->UsunPoc(n);
                // The emptied text matches nothing further, so just one consist is removed even if
                // a name occurs twice.
                p.clear();
            }
        }
    } else if (p == "kontrola") {
        if (FSRK == nullptr) return;
        TOUWidok w;
        w.CX = 0.0;
        w.CY = 0.0;
        // The new window starts at the model's origin with 5 pixels to one model unit.
        w.Zoom = 5.0f;
        const int32_t i = NoweOkno(w, 3);
        TPSTOkno* o = Okno(i);
        if (o != nullptr && o->Ekran != nullptr) o->Ekran->Pokaz();
    } else if (p == "spr") {
        for (std::size_t i = 0; i < FPocInfo.size(); ++i) {
            Log("PST", "FPocInfo[" + std::to_string(i) + "] n=" + std::to_string(FPocInfo[i].nr) +
                           " nazwa=" + FPocInfo[i].nazwa);
        }
        for (std::size_t i = 0; i < FBufPocInfo.size(); ++i) {
            Log("PST", "FBufPocInfo[" + std::to_string(i) + "] n=" + std::to_string(FBufPocInfo[i].nr) +
                           " nazwa=" + FBufPocInfo[i].nazwa);
        }
    } else if (p == "odsw") {
        // Without FSieciowy the tables are left as they are. Otherwise both are emptied and
        // FZmianaListy is raised to mark the change.
        if (!FSieciowy) return;
        FPocInfo.clear();
        FBufPocInfo.clear();
        FZmianaListy = true;
    } else if (p == "ustaw") {
        PokazUstawSklad(-1, -1, "", "", "");
    } else if (p.rfind("ustaw ", 0) == 0) {
        const TOUArrayOfString w = Slowa(p);
        // The command word counts too: five words are a placing without a post, six one with it.
        // Other counts are dropped without a message.
        if (w.size() != 5 && w.size() != 6) return;
        FSprKonfiguracja();
        TFormPSTUstaw& u = *FFormUstaw;
        u.ZapamietanyNumer = u.edtNumer;
        // k shifts the later words when a post is given. In "ustaw P A B S 50" k is 1, so the post
        // is P, the name A, the consist B, the signal S and the distance 50. Without P, k is 0 and
        // A is read from w[1].
        const std::size_t k = w.size() == 6 ? 1 : 0;
        const std::string post = k == 1 ? w[1] : std::string();
        const auto odl = static_cast<float>(StrToFloatAny(w[4 + k], 10.0));
        // Only the name and the consist get their spaces back; the post and the signal are passed
        // as typed.
        u.UstawZKonsoli(post, ZeSpacjami(w[1 + k]), ZeSpacjami(w[2 + k]), w[3 + k], odl, 0.0f, false);
    }
}
