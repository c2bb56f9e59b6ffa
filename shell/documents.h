#pragma once
// The documents the program opens with the system's viewer and the licence
// check shared by the start panel's link and the about box.

#include <cstdint>
#include <string>

// Size and check value of the licence document shipped with the program.
inline constexpr int32_t kRozmiarLicencji = 901;
inline constexpr int32_t kSumaLicencji = 1871437915;

// Opens the target (a file, a web or mail address) with the system's
// viewer. When nothing can be started to open it, a queued error box says so
// at once; an opener that ends without having opened it is told by
// ZglosNieotwarte.
void OtworzDokument(const std::string& Cel);
// Queues an error box for each target that the system's opener could not
// open after all (nothing on the system opens its kind, or the opener
// failed). The main window's timer asks every 50 ms.
void ZglosNieotwarte();

// Opens Katalog + "licencja.pdf" when it is the shipped document; else the
// error box "Nie znaleziono pliku licencji!" (no file) or "Nieprawidłowy plik
// licencji!" (another file), and nothing is opened.
void OtworzLicencje(const std::string& Katalog);
