#pragma once
// Dependency tables for the table-interlocking tests, written as a list of
// columns and rows of named cells instead of long TAB-separated lines.

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/types.h"
#include "interlocking/mzt.h"

// "a|b|c" with every "|" a TAB.
inline std::string ZTabulatorami(std::string Linia)
{
    for (char& c : Linia) {
        if (c == '|') c = '\t';
    }
    return Linia;
}

inline TOUArrayOfString Linie(std::initializer_list<const char*> Wiersze)
{
    TOUArrayOfString l;
    for (const char* w : Wiersze) l.push_back(ZTabulatorami(w));
    return l;
}

// A table built column by column: each column has its header kind and its
// key, the element name of row 1 (for a route column the key is its kind).
class TTabelaMZT {
public:
    // Columns after the keyword and name cells, as (kind, element name).
    TTabelaMZT(std::initializer_list<std::pair<std::string, std::string>> Kolumny) : kol_(Kolumny) {}

    // A row: its keyword, its name (routes) and its cells by key.
    TTabelaMZT& Wiersz(const std::string& Slowo, const std::string& Nazwa,
                      const std::map<std::string, std::string>& Komorki)
    {
        std::vector<std::string> w{Slowo, Nazwa};
        for (const auto& k : kol_) {
            const std::string& klucz = k.second.empty() ? k.first : k.second;
            const auto it = Komorki.find(klucz);
            w.push_back(it != Komorki.end() ? it->second : std::string());
        }
        wiersze_.push_back(Polacz(w));
        return *this;
    }

    TOUArrayOfString Linie() const
    {
        std::vector<std::string> naglowek{"x", "y"}, nazwy{"", ""};
        for (const auto& k : kol_) {
            naglowek.push_back(k.first);
            nazwy.push_back(k.second);
        }
        TOUArrayOfString l{Polacz(naglowek), Polacz(nazwy)};
        l.insert(l.end(), wiersze_.begin(), wiersze_.end());
        return l;
    }

    // A model that has read the table.
    void Wczytaj(TMZT& M) const
    {
        TOUArrayOfString l = Linie();
        M.WczytajPlik(l);
    }

private:
    static std::string Polacz(const std::vector<std::string>& Komorki)
    {
        std::string s;
        for (std::size_t i = 0; i < Komorki.size(); ++i) s += (i > 0 ? "\t" : "") + Komorki[i];
        return s;
    }

    std::vector<std::pair<std::string, std::string>> kol_;
    TOUArrayOfString wiersze_;
};

// Every event of a model as one line of text, in the order raised.
class TZdarzeniaMZT {
public:
    void Podlacz(TMZT& M)
    {
        auto b = [](bool v) { return std::string(v ? "1" : "0"); };
        auto n = [](int32_t v) { return std::to_string(v); };
        M.OnZmianaZW = [=, this](TMZT*, int32_t i, const TMZTStanZW& s) {
            Dodaj("ZW " + n(i) + " " + b(s.KnP) + b(s.KnM) + " zmk" + b(s.Zmk) + " utw" + b(s.Utw));
        };
        M.OnZmianaIt = [=, this](TMZT*, int32_t i, bool zaj, bool utw, bool utwdo, bool iz) {
            Dodaj("It " + n(i) + " " + b(zaj) + b(utw) + b(utwdo) + b(iz));
        };
        M.OnZmianaPrzeb = [=, this](TMZT*, int32_t i, bool zmk, bool utw) { Dodaj("Przeb " + n(i) + " " + b(zmk) + b(utw)); };
        M.OnZmianaPrzej = [=, this](TMZT*, int32_t i, const TMZTStanPrzej& s) {
            Dodaj("Przej " + n(i) + " " + b(s.ZamkKn) + b(s.OtwKn) + b(s.Utw));
        };
        M.OnSterSygn = [=, this](TMZT*, int32_t i, int32_t v1, int32_t v2, bool w19, bool w20, bool w24) {
            Dodaj("SterSygn " + n(i) + " " + n(v1) + " " + n(v2) + " " + b(w19) + b(w20) + b(w24));
        };
        M.OnSterSygnSz = [=, this](TMZT*, int32_t i, bool sz, bool no) { Dodaj("Sz " + n(i) + " " + b(sz) + b(no)); };
        M.OnSterLnSz = [=, this](TMZT*, int32_t i, bool w) { Dodaj("LnSz " + n(i) + " " + b(w)); };
        M.OnBLinZmianaSygnWj = [=, this](TMZT*, int32_t i, int32_t s) { Dodaj("BLin SygnWj " + n(i) + " " + n(s)); };
        M.OnBLinZmianaSWj = [=, this](TMZT*, int32_t i, bool v) { Dodaj("BLin SWj " + n(i) + " " + b(v)); };
        M.OnBLinZmianaSWyj = [=, this](TMZT*, int32_t i, bool v) { Dodaj("BLin SWyj " + n(i) + " " + b(v)); };
        M.OnBLinZmianaSzWj = [=, this](TMZT*, int32_t i, bool v) { Dodaj("BLin SzWj " + n(i) + " " + b(v)); };
        M.OnBLinZmianaSzWyj = [=, this](TMZT*, int32_t i, bool v) { Dodaj("BLin SzWyj " + n(i) + " " + b(v)); };
        M.OnBLinZmianaUtwWj = [=, this](TMZT*, int32_t i, bool v) { Dodaj("BLin UtwWj " + n(i) + " " + b(v)); };
        M.OnBLinZmianaUtwWyj = [=, this](TMZT*, int32_t i, bool v) { Dodaj("BLin UtwWyj " + n(i) + " " + b(v)); };
        M.OnBLinZmianaZajOdc = [=, this](TMZT*, int32_t i, bool v) { Dodaj("BLin ZajOdc " + n(i) + " " + b(v)); };
        M.OnZmianaBLin = [=, this](TMZT*, int32_t i) { Dodaj("BLin " + n(i)); };
        M.OnBLinStw = [=, this](TMZT*, int32_t i) { Dodaj("BLin Stw " + n(i)); };
        M.OnZmianaNO = [=, this](TMZT*, int32_t i, bool w) { Dodaj("NO " + n(i) + " " + b(w)); };
    }

    // The events since the last call, and forgets them.
    std::vector<std::string> Wez()
    {
        std::vector<std::string> z;
        z.swap(z_);
        return z;
    }

    // Only the events whose text begins with Poczatek, and forgets all.
    std::vector<std::string> Wez(const std::string& Poczatek)
    {
        std::vector<std::string> z;
        for (std::string& s : Wez()) {
            if (s.rfind(Poczatek, 0) == 0) z.push_back(std::move(s));
        }
        return z;
    }

private:
    void Dodaj(std::string S) { z_.push_back(std::move(S)); }

    std::vector<std::string> z_;
};
