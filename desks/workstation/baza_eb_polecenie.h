#pragma once
// One call of the EB command interpreter as its sections share it: the
// outputs, the words, and the element a refusal alarm would be recorded for;
// and the text helpers of the interpreter and the register. Internal to the
// EB base's files.

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "desks/workstation/baza_eb.h"

struct TMNBazEB::TPolecenie {
    bool Sprawdz;
    int32_t& Wynik;
    std::string& Kategoria;
    std::string& Stacja;
    std::string& Grupa;
    std::string Kod = {};           // emptied by a pending special command's gate
    TOUArrayOfString Slowa = {};    // the command's words, the code first
    std::string TekstElementu = {}; // the words after the code, joined
    bool Oczekuje = false;          // a special command is armed on the post
    int32_t Rodzaj = -1;            // the element's kind number (refusal alarm)
    int32_t Indeks = -1;
};

// The code is one of these.
inline bool JedenZ(const std::string& Kod, std::initializer_list<const char*> Kody)
{
    return std::any_of(Kody.begin(), Kody.end(), [&Kod](const char* k) { return Kod == k; });
}

// ASCII letters in upper case, every other byte as it is.
inline std::string WielkieAscii(std::string Tekst)
{
    for (char& c : Tekst)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return Tekst;
}
