// Holds the X clipboard and the primary selection, as another program on
// the desktop would after a copy, until it is killed. The argument says
// what it holds: "sans-format" (an owner that offers nothing), "texte",
// "image", or "enorme" (2 MB of text, sent in pieces). Writes "pret" on
// standard output once it owns both.

#include <QGuiApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QTimer>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2)
        return 2;
    const char* genre = argv[1];
    QClipboard* c = QGuiApplication::clipboard();
    for (QClipboard::Mode m : {QClipboard::Clipboard, QClipboard::Selection}) {
        if (std::strcmp(genre, "sans-format") == 0) {
            c->setMimeData(new QMimeData, m);
        } else if (std::strcmp(genre, "texte") == 0) {
            c->setText(QStringLiteral("Bonjour <b>pas gras</b> é"), m);
        } else if (std::strcmp(genre, "image") == 0) {
            QImage image(64, 64, QImage::Format_RGB32);
            image.fill(Qt::red);
            c->setImage(image, m);
        } else if (std::strcmp(genre, "enorme") == 0) {
            c->setText(QString(2 << 20, QLatin1Char('x')), m);
        } else {
            return 2;
        }
    }
    // Said once the X server has taken the ownership in.
    QTimer attente;
    QObject::connect(&attente, &QTimer::timeout, [&] {
        if (c->ownsClipboard() && c->ownsSelection()) {
            attente.stop();
            std::puts("pret");
            std::fflush(stdout);
        }
    });
    attente.start(20);
    return QGuiApplication::exec();
}
