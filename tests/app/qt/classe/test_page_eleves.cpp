// The page "Qui es-tu ?" on the offscreen platform: a button per first
// name, in the list's order, named as the first name for a screen reader,
// each a sure target; a click, Space or Enter chooses; the arrows move by
// rows and columns; a class too large for the page scrolls to the button
// that takes the focus.

#include "app/qt/classe/page_eleves.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace plivarel;

namespace {

// Fits the 561 by 414 page of the first test: the zone ends at 12 + 537 = 549 across and 96 + 272
// = 368 down.
constexpr RectPage zone{12, 96, 537, 272};

// Builds the list from text, one name a line, through analyseEleves. The third name is the long
// one, so liste(4) holds "Élève 1", "Élève 2", "Marie-Bérénice-Éléonore" and "Élève 4".
ListeEleves liste(int n)
{
    std::string s;
    for (int k = 1; k <= n; ++k)
        s += (k == 3 ? std::string("Marie-Bérénice-Éléonore") : "Élève " + std::to_string(k)) + "\n";
    return analyseEleves(s);
}

} // namespace

class TestPageEleves : public QObject {
    Q_OBJECT
private slots:
    void unBoutonParPrenomQueLeClicChoisit()
    {
        // The page records the pupil in this object, which is declared first so that it outlives
        // the page.
        ChoixEleve choix(liste(25));
        PageEleves page(choix, zone);
        page.resize(561, 414);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QCOMPARE(page.boutons().size(), std::size_t{25});
        for (std::size_t k = 0; k < 25; ++k) {
            QAbstractButton* b = page.boutons()[k];
            const QString prenom = QString::fromStdString(choix.prenoms()[k]);
            QCOMPARE(b->accessibleName(), prenom);
            QVERIFY(b->width() >= 57 && b->height() >= 57);
            QVERIFY(b->isVisible());
        }
        // The long name fits its button, over two lines at most.
        QAbstractButton* long_ = page.boutons()[2];
        // The room left for the text: a button of 100 by 60 would leave 88 by 52.
        const QRect place = long_->rect().adjusted(6, 4, -6, -4);
        // The rectangle returned grows past the given place when the wrapped text does not fit,
        // which is what the comparison below detects.
        const QRect pris = QFontMetrics(long_->font()).boundingRect(place, Qt::AlignCenter | Qt::TextWordWrap,
                                                                    long_->accessibleName());
        QVERIFY(pris.width() <= place.width() && pris.height() <= place.height());
        QVERIFY(long_->font().pointSizeF() >= 7);
        // A spy counts only the signals sent after it is made, so it comes before the click.
        QSignalSpy choisi(&page, &PageEleves::choisi);
        QTest::mouseClick(page.boutons()[4], Qt::LeftButton);
        QCOMPARE(choisi.count(), 1);
        QCOMPARE(choix.eleve(), std::string("Élève 5"));
    }

    void leClavierParcourtLaGrilleEtChoisit()
    {
        // Taken from the layout function for the zone's size, so the expected button follows the
        // grid instead of a fixed column count.
        const auto columns = grilleEleves(25, RectPage{0, 0, zone.largeur, zone.hauteur}).colonnes;
        for (const Qt::Key touche : {Qt::Key_Space, Qt::Key_Return}) {
            ChoixEleve choix(liste(25));
            PageEleves page(choix, zone);
            page.show();
            QVERIFY(QTest::qWaitForWindowExposed(&page));
            page.focusPremier();
            QCOMPARE(QApplication::focusWidget(), page.boutons()[0]);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            QCOMPARE(QApplication::focusWidget(), page.boutons()[static_cast<std::size_t>(1 + columns)]);
            // From 1 + columns the first Up leads to button 1; the second, on the top row, must
            // leave the focus there, so that Left ends on button 0.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
            QCOMPARE(QApplication::focusWidget(), page.boutons()[0]);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
            QCOMPARE(QApplication::focusWidget(), page.boutons()[24]);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), page.boutons()[23]);
            QSignalSpy choisi(&page, &PageEleves::choisi);
            QTest::keyClick(QApplication::focusWidget(), touche);
            // wait() sees only a signal that comes after it is called. If the choice was already
            // signalled during the key click, it times out after a second and the count decides.
            QVERIFY(choisi.wait(1000) || choisi.count() == 1);
            QCOMPARE(choix.eleve(), std::string("Élève 24"));
        }
    }

    void uneListeLonguedefileJusquAuBoutonChoisi()
    {
        ChoixEleve choix(liste(120));
        PageEleves page(choix, zone);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto* defile = page.findChild<QScrollArea*>();
        // Without something to scroll, the check at the end would prove nothing.
        QVERIFY(defile->verticalScrollBar()->maximum() > 0);
        page.focusPremier();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        QAbstractButton* dernier = page.boutons().back();
        QCOMPARE(QApplication::focusWidget(), dernier);
        // In the viewport's coordinates a button is wholly in sight when its top is at 0 or more
        // and its bottom within the viewport's height.
        const QPoint ici = dernier->mapTo(defile->viewport(), QPoint(0, 0));
        QVERIFY(ici.y() >= 0 && ici.y() + dernier->height() <= defile->viewport()->height());
    }
};

QTEST_MAIN(TestPageEleves)
#include "test_page_eleves.moc"
