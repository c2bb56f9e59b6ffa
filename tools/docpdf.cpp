// docpdf: makes a post's documentation, a PDF document of A4 pages, from our
// own text sources in Markdown (UTF-8), joined in the order given.
//
//   docpdf OUT.pdf TITLE SOURCE.md...

#include <cstdio>

#include <QFile>
#include <QFont>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QString>
#include <QTextDocument>

#include "tools/narzedzia.h"

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: docpdf OUT.pdf TITLE SOURCE.md...\n");
        return 2;
    }
    return ZAplikacja([&] {
        QString tekst;
        for (int i = 3; i < argc; ++i) {
            QFile zrodlo(QString::fromLocal8Bit(argv[i]));
            if (!zrodlo.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "docpdf: cannot read %s\n", argv[i]);
                return false;
            }
            // A blank line between the sources keeps their blocks apart.
            tekst += QString::fromUtf8(zrodlo.readAll()) + QStringLiteral("\n\n");
        }
        QTextDocument dokument;
        QFont czcionka(QStringLiteral("Liberation Sans"));
        czcionka.setPointSizeF(10.0);
        dokument.setDefaultFont(czcionka);
        dokument.setMarkdown(tekst);

        const QString plik = QString::fromLocal8Bit(argv[1]);
        {
            QPdfWriter pdf(plik);
            pdf.setTitle(QString::fromUtf8(argv[2]));
            pdf.setCreator(QStringLiteral("ORVA-KT"));
            pdf.setPageSize(QPageSize(QPageSize::A4));
            pdf.setPageMargins(QMarginsF(20.0, 20.0, 20.0, 20.0), QPageLayout::Millimeter);
            dokument.print(&pdf);
        }
        QFile wynik(plik);
        if (!wynik.open(QIODevice::ReadOnly) || !wynik.read(5).startsWith("%PDF-")) {
            std::fprintf(stderr, "docpdf: cannot write %s\n", argv[1]);
            return false;
        }
        return true;
    });
}
