// orva-rj, the timetable editor: its main window, with the timetable named
// by the first argument opened at start.

#include <QApplication>

#include "core/draw/fonts.h"
#include "core/messages.h"
#include "core/ui/app_style.h"
#include "core/ui/message_box_qt.h"
#include "editor/ui/rj_okno.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("orva-rj");
    SetApplicationFont();
    SetApplicationStyle();
    RegisterDefaultTexts();
    TOUQtMsgBoxProvider pudelka;
    SetMsgBoxProvider(&pudelka);
    QStringList argumenty = QApplication::arguments();
    argumenty.removeFirst();
    TfrmMain okno(argumenty);
    okno.show();
    const int wynik = QApplication::exec();
    SetMsgBoxProvider(nullptr);
    return wynik;
}
