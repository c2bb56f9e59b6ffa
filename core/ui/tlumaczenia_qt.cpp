/*
 * Gives Qt Polish captions from two translators: the qtbase_pl catalogue and a small fixed table
 * of button texts. One call sets up both as function-local statics, so they outlive it and later
 * calls install nothing again.
 */
#include "core/ui/tlumaczenia_qt.h"

#include <QCoreApplication>
#include <QLibraryInfo>

QString TTlumaczeniePrzyciskow::translate(const char* Context, const char* SourceText, const char* /*Disambiguation*/,
                                          int /*N*/) const
{
    // The null string returned here and at the end sends Qt on to the translator installed
    // earlier, the catalogue.
    if (qstrcmp(Context, "QPlatformTheme") != 0) return {};
    if (qstrcmp(SourceText, "Cancel") == 0) return QStringLiteral("Anuluj");
    if (qstrcmp(SourceText, "&Yes") == 0) return QStringLiteral("&Tak");
    if (qstrcmp(SourceText, "&No") == 0) return QStringLiteral("&Nie");
    return {};
}

bool ZaladujTlumaczeniaQt(QTranslator& Tlumaczenie)
{
    return Tlumaczenie.load(QStringLiteral("qtbase_pl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void ZainstalujTlumaczeniaPolskie()
{
    static QTranslator tlumaczenieQt;
    static const bool polskieQt =
        ZaladujTlumaczeniaQt(tlumaczenieQt) && QCoreApplication::installTranslator(&tlumaczenieQt);
    (void)polskieQt;
    static TTlumaczeniePrzyciskow tlumaczenie;
    static const bool zainstalowane = QCoreApplication::installTranslator(&tlumaczenie);
    (void)zainstalowane;
}
