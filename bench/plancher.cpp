// The floor of the start-up benchmark: a bare Qt main window, shown, that
// quits on its first paint. No Qt program with a window starts faster.

#include "premiere_peinture.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow fenetre;
    new banc::QuitteApresPeinture(&fenetre);
    fenetre.show();
    return app.exec();
}
