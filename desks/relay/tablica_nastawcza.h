#pragma once
// TTablNast, the fuse and control board of a desk: one fuse item per set of
// points (checked: the fuse is in, the points may be thrown) and one item per
// setting-voltage group with its state "ZAŁ." or "ODŁ." and the buttons "wN"
// and "oN". The board reports the user's actions through OnUstawBN and
// OnUstawNN and shows the states its owner gives it; items are found by
// their number (the tag of their controls).
//
// The window "Tablica kontrolna/bezpieczników nastawczych" comes from the
// platform (TablNastOkno) on the first showing and is built from the lists
// as they are then. States given before that are kept per number and shown
// when it is built, without firing anything; afterwards a fuse set from
// outside fires OnUstawBN as a click would. Without a platform window the
// board keeps its states all the same. User-interface thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class TTablNast;

using TTablNastOnUstaw = std::function<void(TTablNast* Sender, int32_t n, bool wl)>;

struct TTablNastObj {
    std::string Nazwa;
    int32_t Nr = 0;
};

// What the board asks of its window.
class TTablNastWidok {
public:
    virtual ~TTablNastWidok() = default;
    // Moves the window to (x, y) unless either is -1, and shows it.
    virtual void Pokaz(int32_t x, int32_t y) = 0;
    // Shows the state of the voltage group n (every state field tagged n).
    virtual void UstawStan(int32_t n, bool wl) = 0;
    // Shows the fuse n checked or not (every check box tagged n).
    virtual void UstawKlucz(int32_t n, bool wl) = 0;
};

// Makes the window of a board; empty: no window.
using TTablNastFabryka = std::function<std::unique_ptr<TTablNastWidok>(TTablNast& Tablica)>;
TTablNastFabryka& TablNastOkno();

class TTablNast {
public:
    TTablNast();
    ~TTablNast();
    TTablNast(const TTablNast&) = delete;
    TTablNast& operator=(const TTablNast&) = delete;

    TTablNastOnUstaw OnUstawBN;  // a fuse box changed (n, checked)
    TTablNastOnUstaw OnUstawNN;  // "wN" (true) or "oN" (false) of group n

    std::vector<TTablNastObj> ListaBN;
    std::vector<TTablNastObj> ListaNN;

    // Items added after the window was built do not appear on it.
    void DodajBN(const std::string& Nazwa, int32_t Nr);
    void DodajNN(const std::string& Nazwa, int32_t Nr);
    // Sort the lists by name in ascending natural order (names that compare
    // equal keep their order).
    void UtworzBN();
    void UtworzNN();
    // Builds the board on the first call, then moves it to (x, y) unless
    // either is -1 and shows it.
    void Pokaz(int32_t x, int32_t y);
    bool Zbudowana() const { return FZbudowana; }
    TTablNastWidok* Okno() { return FOkno.get(); }
    // The state of voltage group n shown: "ZAŁ." (wl) or "ODŁ.".
    void UstawStan(int32_t n, bool wl);
    // Sets the fuse boxes of number n; a box that changes fires OnUstawBN.
    void UstawKlucz(int32_t n, bool wl);
    // Fires OnUstawNN for the first voltage item named exactly Nazwa.
    void PrzelaczNN(const std::string& Nazwa, bool wl);
    // Fires OnUstawBN for the first fuse item named exactly Nazwa.
    void UstawBNWgNazwy(const std::string& Nazwa, bool wl);

    // What the board shows for number n: fuse checked (true until set),
    // voltage on (true until set).
    bool Klucz(int32_t n) const;
    bool Stan(int32_t n) const;

    // ---- The window's actions ----
    // The user checked or cleared the fuse box n.
    void KlikBN(int32_t n, bool wl);
    // The user clicked "wN" (true) or "oN" (false) of group n.
    void KlikNN(int32_t n, bool wl);

private:
    bool FZbudowana = false;
    std::vector<int32_t> FNaTablicyBN;  // the fuse numbers the board was built with
    std::unique_ptr<TTablNastWidok> FOkno;
    std::map<int32_t, bool> FKlucze;
    std::map<int32_t, bool> FStany;
};
