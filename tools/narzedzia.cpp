/*
 * Gives command-line tools a temporary windowless Qt application to draw in, and writes their
 * pictures and sounds to disk. The application wrapper reports through an exit code, the two
 * writers through a bool with a message on stderr, so a drawing callback can pass their results
 * straight on.
 */
#include "tools/narzedzia.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <QGuiApplication>

int ZAplikacja(const std::function<bool()>& Rysuj)
{
    std::string run = (std::filesystem::temp_directory_path() / "orvadraw-XXXXXX").string();
    // Replaces the X's in run itself with a unique name, so run is the real folder from here on;
    // on failure Rysuj is not called.
    if (mkdtemp(run.data()) == nullptr) return 1;
    setenv("XDG_RUNTIME_DIR", run.c_str(), 1);
    // Qt keeps referring to argc and argv, so they are declared before app and outlive it.
    int argc = 3;
    char a0[] = "orvadraw", a1[] = "-platform", a2[] = "offscreen";
    char* argv[] = {a0, a1, a2, nullptr};
    const QGuiApplication app(argc, argv);
    const bool ok = Rysuj();
    std::error_code ec;
    // The error code keeps a failed clean-up from throwing or changing the result.
    std::filesystem::remove_all(run, ec);
    return ok ? 0 : 1;
}

bool ZapiszObraz(const QImage& Obraz, const std::string& Plik, const char* Narzedzie)
{
    // Case matters here: "a.BMP" is not converted, nor is a bare ".bmp".
    const bool bmp = Plik.size() > 4 && Plik.compare(Plik.size() - 4, 4, ".bmp") == 0;
    if ((bmp ? Obraz.convertToFormat(QImage::Format_RGB888) : Obraz).save(QString::fromStdString(Plik))) return true;
    std::fprintf(stderr, "%s: cannot write %s\n", Narzedzie, Plik.c_str());
    return false;
}

bool ZapiszWav(const std::string& Plik, const std::vector<int16_t>& Probki, int Czestotliwosc, const char* Narzedzie)
{
    std::ofstream f(Plik, std::ios::binary);
    // Shifting the bytes out, lowest first, gives the order WAV needs on any host.
    auto u32 = [&f](uint32_t v) {
        for (int i = 0; i < 4; ++i) f.put(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&f](uint16_t v) {
        f.put(static_cast<char>(v & 0xFF));
        f.put(static_cast<char>(v >> 8));
    };
    const auto dane = static_cast<uint32_t>(Probki.size() * 2);
    f.write("RIFF", 4);
    // The 36 header bytes after this field plus the samples: 22050 samples make 44100 bytes, so
    // 44136 is written.
    u32(36 + dane);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(static_cast<uint32_t>(Czestotliwosc));
    u32(static_cast<uint32_t>(Czestotliwosc * 2));
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(dane);
    for (int16_t v : Probki) u16(static_cast<uint16_t>(v));
    // A failed open leaves the stream failed through all the writes above, so it is caught here.
    if (f) return true;
    std::fprintf(stderr, "%s: cannot write %s\n", Narzedzie, Plik.c_str());
    return false;
}
