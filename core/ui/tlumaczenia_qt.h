#pragma once
// Qt's own texts in Polish for both programs: the file, colour and input
// dialogues, the text fields' context menus and the standard buttons of the
// message boxes.

#include <QString>
#include <QTranslator>

// The captions of the message boxes' buttons in Polish: "Anuluj", "&Tak",
// "&Nie".
class TTlumaczeniePrzyciskow : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char* Context, const char* SourceText, const char* Disambiguation,
                      int N) const override;
    bool isEmpty() const override { return false; }
};

// Qt's translations "qtbase_pl" of the system's Qt translations folder
// (qt6-translations-l10n); false when they are not installed.
bool ZaladujTlumaczeniaQt(QTranslator& Tlumaczenie);

// Installs, once for the program, Qt's Polish translations and over them the
// button captions above (the translator installed last is asked first).
// Needs the application object.
void ZainstalujTlumaczeniaPolskie();
