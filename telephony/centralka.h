#pragma once
// What the conversation model asks of a telephone exchange that shows its
// lines to the dispatcher (the switchboard window, the desk switchboard):
// the lines by index and by name, a call from the far end, and the two
// events by which the exchange reports the dispatcher's connections and
// the call signals he sends.
//
// Lines are numbered from 0 in the exchange's own order. An index outside
// the lines, or a line that is not defined, gives an empty name and
// description, and -1 for a name that no defined line has.
//
// User-interface thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/rect.h"

class TCentralkaLacza;

// Line n connected to (pol true) or released from (false) the dispatcher's
// handset; n = -1 with false: a release of every line with none connected.
using TOnPolaczenieLacza = std::function<void(TCentralkaLacza* Sender, int32_t n, bool pol)>;
// A call signal on line n towards the far end (wyw true: a ring, false: the
// dispatcher's call-out).
using TOnWywolanieLacza = std::function<void(TCentralkaLacza* Sender, int32_t n, bool wyw)>;

class TCentralkaLacza {
public:
    virtual ~TCentralkaLacza() = default;

    virtual int32_t LiczbaLaczy() const = 0;
    virtual std::string NazwaLacza(int32_t i) const = 0;
    virtual int32_t NrLacza(const std::string& Nazwa) const = 0;
    // The line's description on one line of text.
    virtual std::string OpisLacza(int32_t i) const = 0;
    // The far end calls line i.
    virtual void Wywolaj(int32_t i, bool Flaga) = 0;

    TOnPolaczenieLacza OnPolaczenie;
    TOnWywolanieLacza OnWywolanie;
};

// The line lookups of an exchange that keeps its lines as records with
// Nazwa, Opis and Zdefiniowane: the defined lines before the first one that
// is not; a defined line's name and description (line breaks "\r\n" as
// blanks), empty otherwise; the last defined line of a name, -1 none.
template <class TLacze>
bool LaczeZdefiniowane(const std::vector<TLacze>& Lacza, int32_t i) {
    return i >= 0 && static_cast<std::size_t>(i) < Lacza.size() && Lacza[static_cast<std::size_t>(i)].Zdefiniowane;
}
template <class TLacze>
int32_t LiczbaZdefiniowanych(const std::vector<TLacze>& Lacza) {
    int32_t n = 0;
    while (LaczeZdefiniowane(Lacza, n)) ++n;
    return n;
}
template <class TLacze>
std::string NazwaZdefiniowanego(const std::vector<TLacze>& Lacza, int32_t i) {
    return LaczeZdefiniowane(Lacza, i) ? Lacza[static_cast<std::size_t>(i)].Nazwa : std::string();
}
template <class TLacze>
int32_t NrZdefiniowanego(const std::vector<TLacze>& Lacza, const std::string& Nazwa) {
    int32_t wynik = -1;
    for (std::size_t i = 0; i < Lacza.size(); ++i) {
        if (Lacza[i].Zdefiniowane && Lacza[i].Nazwa == Nazwa) wynik = static_cast<int32_t>(i);
    }
    return wynik;
}
template <class TLacze>
std::string OpisZdefiniowanego(const std::vector<TLacze>& Lacza, int32_t i) {
    if (!LaczeZdefiniowane(Lacza, i)) return "";
    std::string t = Lacza[static_cast<std::size_t>(i)].Opis;
    for (std::size_t p = t.find("\r\n"); p != std::string::npos; p = t.find("\r\n", p)) t.replace(p, 2, 1, ' ');
    return t;
}

// A rectangle of a window's client area, pixels.
struct TObszarTel {
    int32_t Lewo = 0;
    int32_t Gora = 0;
    int32_t Szer = 0;
    int32_t Wys = 0;
    // (X, Y) lies strictly inside: not on the edges.
    bool ZawieraWewnatrz(int32_t X, int32_t Y) const {
        return X > Lewo && Y > Gora && X < Lewo + Szer && Y < Gora + Wys;
    }
    bool Zawiera(int32_t X, int32_t Y) const { return X >= Lewo && Y >= Gora && X < Lewo + Szer && Y < Gora + Wys; }
    bool operator==(const TObszarTel&) const = default;
};

inline TRect Prostokat(const TObszarTel& O) { return {O.Lewo, O.Gora, O.Lewo + O.Szer, O.Gora + O.Wys}; }
