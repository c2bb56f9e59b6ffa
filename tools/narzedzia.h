#pragma once
// What the build-time drawing tools share: an offscreen application for
// fonts, pictures written as files (bitmaps in 24 bits) and 16-bit mono
// sounds written as WAV files.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <QImage>

// Runs Rysuj (which answers whether everything was written) with an
// application object, which fonts need; it runs offscreen and keeps its
// run-time files in a folder of its own. 0 on success, 1 otherwise.
int ZAplikacja(const std::function<bool()>& Rysuj);

// A ".bmp" name is written in 24 bits (blue, green, red rows), anything
// else in the format its name says. Reports a failure on stderr as Narzedzie.
bool ZapiszObraz(const QImage& Obraz, const std::string& Plik, const char* Narzedzie);

// 16-bit mono PCM at Czestotliwosc samples per second.
bool ZapiszWav(const std::string& Plik, const std::vector<int16_t>& Probki, int Czestotliwosc,
               const char* Narzedzie);
