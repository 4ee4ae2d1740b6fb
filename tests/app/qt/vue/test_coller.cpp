// The status box: it survives every paste, whatever the clipboard holds
// (nothing ever copied, an owner with no format, text, an image, a huge
// text), by every gesture (Ctrl+V, Shift+Insert, a middle click, a drop),
// and takes plain text as it always did, up to a bound far above what it
// shows; the whole window survives a random
// run of keys and mouse buttons, paste keys and the middle button among
// them. (That every status text fits the box is test_commente's.)
//
// PLIVAREL_GRAINE fixes the seed of the random run (printed by every run),
// PLIVAREL_SAISIES its number of inputs.

#include "tests/support/banc_qt.h"
#include "tests/support/bureau_test.h"

#include "app/qt/vue/commente.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QScopeGuard>
#include <QPlainTextEdit>
#include <QWindow>

#include <cstdlib>
#include <iostream>
#include <random>

using namespace plivarel;
using namespace plivarel::test;

namespace {

// What the clipboard holds before a paste.
enum class Presse { jamais, sansFormat, texte, image, enorme };
constexpr Presse presses[] = {Presse::jamais, Presse::sansFormat, Presse::texte, Presse::image, Presse::enorme};

const QString texteColle = QStringLiteral("Bonjour <b>pas gras</b> é");
// Far more than the box shows, in words and lines, as a pupil might paste a
// whole page.
QString texteEnorme()
{
    QString s;
    for (int i = 0; i < 20000; ++i)
        s += QStringLiteral("ligne %1 d'un très long texte collé\n").arg(i);
    return s;
}

// Fills the clipboard (and the selection, where the platform has one).
void remplit(Presse p)
{
    QClipboard* c = QGuiApplication::clipboard();
    for (QClipboard::Mode m : {QClipboard::Clipboard, QClipboard::Selection}) {
        if (m == QClipboard::Selection && !c->supportsSelection())
            continue;
        switch (p) {
        case Presse::jamais: c->clear(m); break;
        case Presse::sansFormat: c->setMimeData(new QMimeData, m); break;
        case Presse::texte: c->setText(texteColle, m); break;
        case Presse::image: {
            QImage image(8, 8, QImage::Format_RGB32);
            image.fill(Qt::red);
            c->setImage(image, m);
            break;
        }
        case Presse::enorme: c->setText(texteEnorme(), m); break;
        }
    }
}

// What a paste of p adds to a box that holds avant.
QString texteDe(Presse p, const QString& avant)
{
    switch (p) {
    case Presse::texte: return texteColle;
    case Presse::enorme: return texteEnorme().left(longueurMaxCollage - static_cast<int>(avant.size()));
    default: return {};
    }
}

enum class Geste { ctrlV, majInser, clicMilieu, depot };

// The window of the drill on a desktop double that answers at once: no box
// or prompt ever waits for an answer, and no password opens the management,
// so that nothing may write the model file.
struct Banc {
    Banc()
    {
        ecritFichier("modeles.txt", fichierDe(troisModeles()));
        traduitQt();
        fenetre = std::make_unique<FenetreForm1>(bureau, reglagesDeTest(reglageDistribue()));
        fenetre->demarre();
        fenetre->activateWindow();
        if (!QTest::qWaitForWindowActive(fenetre.get()))
            qFatal("window not active");
    }
    DossierTemporaire dossier;
    BureauMuet bureau;
    std::unique_ptr<FenetreForm1> fenetre;
};

// A key as a keyboard sends it: the modifiers pressed first and released
// last, each event delivered at once. Any of them may close the menu that
// took it, and a window gone gets nothing more.
void tape(const QPointer<QWindow>& w, Qt::Key cle, Qt::KeyboardModifiers mod)
{
    const auto envoie = [&](bool appui, int code, Qt::KeyboardModifiers m, const QString& texte) {
        if (!w)
            return;
        qt_handleKeyEvent(w, appui ? QEvent::KeyPress : QEvent::KeyRelease, code, m, texte);
        QCoreApplication::processEvents();
    };
    const std::pair<Qt::KeyboardModifier, Qt::Key> modificateurs[] = {
        {Qt::ShiftModifier, Qt::Key_Shift}, {Qt::ControlModifier, Qt::Key_Control}, {Qt::AltModifier, Qt::Key_Alt}};
    Qt::KeyboardModifiers tenus;
    for (auto [m, k] : modificateurs)
        if (mod & m) {
            envoie(true, k, tenus, {});
            tenus |= m;
        }
    const char ascii = QTest::keyToAscii(cle);
    QString texte = ascii ? QString(QChar::fromLatin1(ascii)) : QString();
    if (mod & Qt::ShiftModifier)
        texte = texte.toUpper();
    envoie(true, cle, mod, texte);
    envoie(false, cle, mod, texte);
    for (auto it = std::rbegin(modificateurs); it != std::rend(modificateurs); ++it)
        if (mod & it->first) {
            envoie(false, it->second, tenus, {});
            tenus &= ~it->first;
        }
}

} // namespace

Q_DECLARE_METATYPE(Presse)
Q_DECLARE_METATYPE(Geste)

class TestColler : public QObject {
    Q_OBJECT
private slots:
    void collerNAjouteQueDuTexteEtJamaisNeFaitTomber_data();
    void collerNAjouteQueDuTexteEtJamaisNeFaitTomber();
    void saisiesAuHasardClavierEtSourisCollerEtBoutonDuMilieuCompris();
};

void TestColler::collerNAjouteQueDuTexteEtJamaisNeFaitTomber_data()
{
    QTest::addColumn<Presse>("presse");
    QTest::addColumn<Geste>("geste");
    const char* const nomsPresse[] = {"jamais rempli", "sans format", "texte", "image", "texte énorme"};
    const std::pair<Geste, const char*> gestes[] = {{Geste::ctrlV, "Ctrl+V"},
                                                    {Geste::majInser, "Maj+Inser"},
                                                    {Geste::clicMilieu, "clic du milieu"},
                                                    {Geste::depot, "dépôt"}};
    for (Presse p : presses)
        for (auto [g, nom] : gestes)
            QTest::addRow("%s, %s", nomsPresse[static_cast<int>(p)], nom) << p << g;
}

void TestColler::collerNAjouteQueDuTexteEtJamaisNeFaitTomber()
{
    QFETCH(Presse, presse);
    QFETCH(Geste, geste);
    Banc banc;
    QPlainTextEdit* boite = banc.fenetre->commente();
    const QString avant = boite->toPlainText();
    remplit(presse);
    boite->setFocus();
    QTest::mouseClick(boite->viewport(), Qt::LeftButton, {}, boite->viewport()->rect().bottomRight() - QPoint(2, 2));
    boite->moveCursor(QTextCursor::End);

    bool colle = true;
    switch (geste) {
    case Geste::ctrlV: QTest::keyClick(boite, Qt::Key_V, Qt::ControlModifier); break;
    case Geste::majInser: QTest::keyClick(boite, Qt::Key_Insert, Qt::ShiftModifier); break;
    case Geste::clicMilieu:
        QTest::mouseClick(boite->viewport(), Qt::MiddleButton, {}, boite->viewport()->rect().center());
        colle = QGuiApplication::clipboard()->supportsSelection();
        break;
    case Geste::depot: {
        // What a drag from another program brings: the clipboard's data.
        QMimeData donnees;
        if (const QMimeData* m = QGuiApplication::clipboard()->mimeData())
            for (const QString& f : m->formats())
                donnees.setData(f, m->data(f));
        const QPoint ici = boite->viewport()->rect().center();
        QDragEnterEvent entree(ici, Qt::CopyAction, &donnees, Qt::LeftButton, {});
        QApplication::sendEvent(boite->viewport(), &entree);
        QDragMoveEvent passage(ici, Qt::CopyAction, &donnees, Qt::LeftButton, {});
        QApplication::sendEvent(boite->viewport(), &passage);
        QDropEvent depot(QPointF(ici), Qt::CopyAction, &donnees, Qt::LeftButton, {});
        QApplication::sendEvent(boite->viewport(), &depot);
        // A drop lands where it is let go, here inside the text.
        const QString t = boite->toPlainText();
        QCOMPARE(t.size(), avant.size() + texteDe(presse, avant).size());
        return;
    }
    }
    QCOMPARE(boite->toPlainText(), colle ? avant + texteDe(presse, avant) : avant);
    // A second paste adds as much again, within the bound.
    if (colle && geste != Geste::clicMilieu) {
        const QString un = boite->toPlainText();
        geste == Geste::ctrlV ? QTest::keyClick(boite, Qt::Key_V, Qt::ControlModifier)
                              : QTest::keyClick(boite, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(boite->toPlainText(), un + texteDe(presse, un));
    }
    // Still a window that answers: the next status text replaces the box.
    QTest::mouseClick(banc.fenetre->bouton(Bouton::libre), Qt::LeftButton);
    QCOMPARE(boite->toPlainText(), QString::fromUtf8(textes::modeLibre));
}

// Random keys and mouse buttons on the whole window, as the windowing
// system delivers them: to the focus, to the widget under the pointer, to
// an open menu. The rules that hold after every input: exactly one of
// "Vérifie" and "Corriger" is shown, every button shows as the core says,
// and the model file is never written (no password opens the management).
void TestColler::saisiesAuHasardClavierEtSourisCollerEtBoutonDuMilieuCompris()
{
    const std::uint64_t graine = std::getenv("PLIVAREL_GRAINE") ? std::strtoull(std::getenv("PLIVAREL_GRAINE"), nullptr, 10)
                                                                : std::random_device{}();
    const int saisies = std::getenv("PLIVAREL_SAISIES") ? std::atoi(std::getenv("PLIVAREL_SAISIES")) : 4000;
    std::cout << saisies << " inputs, seed " << graine << std::endl;
    // The offscreen platform says of every menu that it cannot raise it or
    // grab the keyboard; the other messages go through.
    static QtMessageHandler precedent = nullptr;
    precedent = qInstallMessageHandler([](QtMsgType t, const QMessageLogContext& c, const QString& m) {
        if (!m.startsWith(QLatin1String("This plugin does not support")))
            precedent(t, c, m);
    });
    const auto remet = qScopeGuard([] { qInstallMessageHandler(precedent); });
    std::mt19937_64 gen(graine);
    Banc banc;
    FenetreForm1& w = *banc.fenetre;
    const std::string fichier = litFichier("modeles.txt");

    struct Touche {
        Qt::Key cle;
        Qt::KeyboardModifiers mod;
    };
    const Touche touches[] = {
        {Qt::Key_V, Qt::ControlModifier}, {Qt::Key_Insert, Qt::ShiftModifier}, {Qt::Key_V, Qt::ControlModifier},
        {Qt::Key_Insert, Qt::ShiftModifier}, {Qt::Key_C, Qt::ControlModifier}, {Qt::Key_X, Qt::ControlModifier},
        {Qt::Key_Z, Qt::ControlModifier}, {Qt::Key_Y, Qt::ControlModifier}, {Qt::Key_A, Qt::ControlModifier},
        {Qt::Key_Insert, Qt::ControlModifier}, {Qt::Key_Delete, Qt::ShiftModifier}, {Qt::Key_M, Qt::AltModifier},
        {Qt::Key_Question, Qt::AltModifier}, {Qt::Key_A, {}}, {Qt::Key_C, {}}, {Qt::Key_Q, {}}, {Qt::Key_I, {}},
        {Qt::Key_P, {}}, {Qt::Key_Z, Qt::ShiftModifier}, {Qt::Key_5, {}}, {Qt::Key_Tab, {}},
        {Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Left, {}}, {Qt::Key_Right, {}}, {Qt::Key_Up, {}},
        {Qt::Key_Down, {}}, {Qt::Key_Home, Qt::ControlModifier}, {Qt::Key_End, Qt::ShiftModifier},
        {Qt::Key_PageUp, {}}, {Qt::Key_PageDown, {}}, {Qt::Key_Space, {}}, {Qt::Key_Return, {}},
        {Qt::Key_Enter, {}}, {Qt::Key_Escape, {}}, {Qt::Key_Backspace, {}}, {Qt::Key_Delete, {}},
        {Qt::Key_F1, {}}, {Qt::Key_F10, {}}, {Qt::Key_Menu, {}}, {Qt::Key_Alt, {}},
    };
    const Qt::MouseButton boutons[] = {Qt::LeftButton, Qt::MiddleButton, Qt::RightButton, Qt::MiddleButton};
    std::uniform_int_distribution<int> de(0, 99);

    for (int n = 0; n < saisies; ++n) {
        // Menus and the box's own menu open as popups, which take the input.
        QWidget* dessus = QApplication::activePopupWidget();
        QWindow* cible = dessus && dessus->windowHandle() ? dessus->windowHandle() : w.windowHandle();
        const QPointer<QWindow> fenetre = cible;
        const int r = de(gen);
        std::string quoi;
        if (r < 5) {
            const Presse p = presses[gen() % std::size(presses)];
            remplit(p);
            quoi = "clipboard " + std::to_string(static_cast<int>(p));
        } else if (r < 55) {
            const Touche& t = touches[gen() % std::size(touches)];
            tape(fenetre, t.cle, t.mod);
            quoi = "key " + std::to_string(t.cle) + " mod " + std::to_string(t.mod.toInt());
        } else {
            // Half of the clicks on the status box, the rest anywhere.
            const QSize taille = cible->size();
            QPoint ici(static_cast<int>(gen() % static_cast<unsigned>(std::max(1, taille.width()))),
                       static_cast<int>(gen() % static_cast<unsigned>(std::max(1, taille.height()))));
            if (cible == w.windowHandle() && gen() % 2) {
                QPlainTextEdit* b = w.commente();
                const QRect zone(b->mapTo(&w, QPoint(0, 0)), b->size());
                ici = zone.topLeft() + QPoint(static_cast<int>(gen() % static_cast<unsigned>(zone.width())),
                                              static_cast<int>(gen() % static_cast<unsigned>(zone.height())));
            }
            const Qt::MouseButton b = boutons[gen() % std::size(boutons)];
            for (int fois = gen() % 4 == 0 ? 2 : 1; fois > 0 && fenetre; --fois) {
                QTest::mousePress(fenetre, b, {}, ici);
                if (fenetre)
                    QTest::mouseRelease(fenetre, b, {}, ici);
            }
            quoi = "button " + std::to_string(b) + " at " + std::to_string(ici.x()) + "," + std::to_string(ici.y());
        }
        if (n % 16 == 0)
            QCoreApplication::processEvents();

        const Form1& f = w.form();
        const std::string ou = "input " + std::to_string(n) + " (" + quoi + "), seed " + std::to_string(graine);
        QVERIFY2(f.visible(Bouton::Corrige) != f.visible(Bouton::corriger), ou.c_str());
        for (const RangBouton& rb : plivarel::boutons)
            QVERIFY2(w.bouton(rb.bouton)->isVisibleTo(&w) == f.visible(rb.bouton), ou.c_str());
        QVERIFY2(!f.visible(Bouton::sauve) && !f.visible(Bouton::supprime), ou.c_str());
    }
    if (QWidget* dessus = QApplication::activePopupWidget())
        dessus->close();
    QCOMPARE(litFichier("modeles.txt"), fichier);
}

QTEST_MAIN(TestColler)
#include "test_coller.moc"
