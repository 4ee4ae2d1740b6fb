// A second floor: the bare main window of demarrage_plancher with one word
// of text in it, a label in the interface font. It shows what the first text
// of any Qt window costs (the font database, one font engine, a few glyphs),
// a cost the bare window never pays.

#include "premiere_peinture.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow fenetre;
    fenetre.setCentralWidget(new QLabel(QStringLiteral("Vérifie"), &fenetre));
    new banc::QuitteApresPeinture(&fenetre);
    fenetre.show();
    return app.exec();
}
