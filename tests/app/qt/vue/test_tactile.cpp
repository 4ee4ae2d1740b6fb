// On the whiteboard a finger does what the mouse does: a tap is one click,
// never two (Qt turns a touch into mouse events for widgets that take no
// touch events themselves), two quick taps are two clicks, and nothing
// happens on hovering.

#include "tests/support/banc_qt.h"

#include <QPointingDevice>
#include <QSignalSpy>

using namespace plivarel;
using namespace plivarel::test;

namespace {

QPointingDevice* ecranTactile()
{
    static QPointingDevice* d = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
    return d;
}

void tape(QWidget* w, QPoint p)
{
    QTest::touchEvent(w, ecranTactile()).press(0, p, w);
    QTest::touchEvent(w, ecranTactile()).release(0, p, w);
}

} // namespace

Q_DECLARE_METATYPE(plivarel::NumGrille)

class TestTactile : public QObject {
    Q_OBJECT
private slots:
    void unTapEstUnClicSurLaCellule_data();
    void unTapEstUnClicSurLaCellule();
    void unTapSurUnBoutonLanceSonHandlerUneFois();
    void survolerNeChangeRien();
};

void TestTactile::unTapEstUnClicSurLaCellule_data()
{
    QTest::addColumn<NumGrille>("grille");
    QTest::addColumn<int>("taps");
    QTest::addColumn<bool>("ouverte");
    QTest::addColumn<QString>("attendu");
    // Taps come well inside the double-click time: each still counts once.
    QTest::newRow("un tap, réponse 1") << NumGrille::Text2 << 1 << true << QString::fromStdString(modeleAvec({22}));
    QTest::newRow("deux taps, réponse 1") << NumGrille::Text2 << 2 << true << QString::fromStdString(modeleAvec({}));
    QTest::newRow("trois taps, réponse 2") << NumGrille::Text4 << 3 << true << QString::fromStdString(modeleAvec({22}));
    QTest::newRow("un tap, modèle 1") << NumGrille::Text1 << 1 << true << QString::fromStdString(modeleAvec({22}));
    QTest::newRow("un tap, modèle 2 fermé") << NumGrille::Text3 << 1 << false << QString::fromStdString(modeleAvec({}));
}

void TestTactile::unTapEstUnClicSurLaCellule()
{
    QFETCH(NumGrille, grille);
    QFETCH(int, taps);
    QFETCH(bool, ouverte);
    QFETCH(QString, attendu);
    BancQt banc(troisModeles());
    QSignalSpy clics(banc.vue(grille), &VueGrille::clicCellule);
    for (int k = 0; k < taps; ++k)
        tape(banc.vue(grille), banc.centre(grille, 22));
    // A closed cell takes no click (VueGrille asks the core first).
    QCOMPARE(clics.count(), ouverte ? taps : 0);
    QCOMPARE(QString::fromStdString(motif(banc.form().plateau.grille(grille))), attendu);
    QCOMPARE(banc.form().plateau.grille(grille)[22].ouverte, ouverte);
}

void TestTactile::unTapSurUnBoutonLanceSonHandlerUneFois()
{
    BancQt banc(troisModeles());
    QPushButton* suivant = banc.bouton(Bouton::suivant);
    QSignalSpy clics(suivant, &QPushButton::clicked);
    // After start-up the current model is the second: ">" shows the third,
    // then the first.
    tape(suivant, suivant->rect().center());
    QCOMPARE(clics.count(), 1);
    QCOMPARE(QString::fromStdString(motif(banc.form().plateau.grille(NumGrille::Text1))),
             QString::fromStdString(troisModeles()[2]));
    tape(suivant, suivant->rect().center());
    QCOMPARE(clics.count(), 2);
    QCOMPARE(QString::fromStdString(motif(banc.form().plateau.grille(NumGrille::Text1))),
             QString::fromStdString(troisModeles()[0]));
}

void TestTactile::survolerNeChangeRien()
{
    BancQt banc(troisModeles());
    QSignalSpy clics(banc.vue(NumGrille::Text2), &VueGrille::clicCellule);
    const std::string avant = banc.form().Commente;
    for (int i : {0, 22, 44})
        QTest::mouseMove(banc.vue(NumGrille::Text2), banc.centre(NumGrille::Text2, i));
    QTest::mouseMove(banc.bouton(Bouton::modele), banc.bouton(Bouton::modele)->rect().center());
    QCOMPARE(clics.count(), 0);
    QCOMPARE(QString::fromStdString(motif(banc.form().plateau.grille(NumGrille::Text2))),
             QString::fromStdString(modeleAvec({})));
    QCOMPARE(banc.form().Commente, avant);
}

QTEST_MAIN(TestTactile)
#include "test_tactile.moc"
