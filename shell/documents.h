#pragma once
// The documents the program opens with the system's viewer and the licence
// check shared by the start panel's link and the about box.

#include <cstdint>
#include <string>

// Size and check value of the licence document shipped with the program.
inline constexpr int32_t kRozmiarLicencji = 901;
inline constexpr int32_t kSumaLicencji = 1871437915;

// Opens Katalog + "licencja.pdf" when it is the shipped document; else the
// error box "Nie znaleziono pliku licencji!" (no file) or "Nieprawidłowy plik
// licencji!" (another file), and nothing is opened.
void OtworzLicencje(const std::string& Katalog);
