// The drill without a mouse: Tab through the buttons and the open grids,
// arrows across a grid in screen directions, Space as a click; and what a
// screen reader reads of buttons, status box and cells.

#include "tests/support/banc_qt.h"

#include "app/qt/vue/accessibilite.h"

#include <QAccessible>
#include <QApplication>
#include <QPlainTextEdit>

using namespace plivarel;
using namespace plivarel::test;

// Checks that the drill can be worked and read without a mouse, by sending key events to a real
// window and reading the accessibility interfaces of its widgets. Each test builds its own BancQt
// with the same three models, so no state passes from one test to the next. The table-driven tests
// check single arrow steps and single cell names. The last one joins the two helpers, Tab between
// widgets and arrows within a grid, into a complete exercise. The metatype declaration lets a grid
// number be a column of a test table.
Q_DECLARE_METATYPE(plivarel::NumGrille)

namespace {

// Presses Tab until cible has the focus; every widget passed on the way is
// added to passes.
bool tabulerJusqua(QWidget* cible, std::vector<QWidget*>& passes)
{
    // The bound turns a broken Tab chain into a false return instead of an endless loop. The focus
    // is read before each key, so cible has to be reached within 29 presses; where the 30th lands
    // is not looked at.
    for (int n = 0; n < 30; ++n) {
        QWidget* ici = QApplication::focusWidget();
        if (ici == cible)
            return true;
        // cible itself is not added, since the return comes first. With no focus at all the entry
        // is null, so readers of passes may compare the pointers but must not dereference them.
        passes.push_back(ici);
        // Without a focused widget the key goes to the window, which lets the walk start from
        // nowhere.
        QTest::keyClick(ici ? ici : cible->window(), Qt::Key_Tab);
    }
    return false;
}

// Walks the focused cell of vue onto cell cible with the arrow keys alone.
bool allerA(VueGrille* vue, int cible)
{
    // Each turn sends one key. The farthest cells of an answer grid are 8 steps one way and 4 the
    // other, 12 in all, so 20 is enough unless an arrow fails to move.
    for (int n = 0; n < 20 && vue->celluleFocus() != cible; ++n) {
        const int ici = vue->celluleFocus();
        const Qt::Key touche = vue->colonne(ici) < vue->colonne(cible) ? Qt::Key_Right
                               : vue->colonne(ici) > vue->colonne(cible) ? Qt::Key_Left
                               : vue->ligne(ici) < vue->ligne(cible)     ? Qt::Key_Down
                                                                         : Qt::Key_Up;
        QTest::keyClick(vue, touche);
    }
    return vue->celluleFocus() == cible;
}

} // namespace

class TestClavier : public QObject {
    Q_OBJECT
private slots:
    void flechesSuiventLesDirectionsDeLEcranEtSArretentAuBord_data();
    void flechesSuiventLesDirectionsDeLEcranEtSArretentAuBord();
    void marqueDeFocusContrasteSansCacherLaCouleur();
    void cellulesNommeesParGrilleLigneColonneCouleurEtFermeesIndisponibles_data();
    void cellulesNommeesParGrilleLigneColonneCouleurEtFermeesIndisponibles();
    void boutonsEtCommenteNommesEnFrancais();
    void exerciceEntierAuClavierSeulSansErreur();
};

void TestClavier::flechesSuiventLesDirectionsDeLEcranEtSArretentAuBord_data()
{
    QTest::addColumn<NumGrille>("grille");
    QTest::addColumn<int>("depart");
    // The key travels through the table as an int and is cast back to Qt::Key when it is pressed.
    QTest::addColumn<int>("touche");
    QTest::addColumn<int>("arrivee");
    // Text1: cell 0 top-left, rows downwards.
    QTest::newRow("modèle 1 droite") << NumGrille::Text1 << 0 << int(Qt::Key_Right) << 1;
    // A row holds nine cells, so one step down adds 9 to the index.
    QTest::newRow("modèle 1 bas") << NumGrille::Text1 << 0 << int(Qt::Key_Down) << 9;
    // At an edge the arrival equals the start: the focus neither wraps round nor leaves the grid.
    QTest::newRow("modèle 1 bord haut") << NumGrille::Text1 << 0 << int(Qt::Key_Up) << 0;
    // Text2: cell 0 bottom-left, rows upwards.
    QTest::newRow("réponse 1 haut") << NumGrille::Text2 << 0 << int(Qt::Key_Up) << 9;
    QTest::newRow("réponse 1 bord bas") << NumGrille::Text2 << 0 << int(Qt::Key_Down) << 0;
    // Cell 8 is the last of the nine in the bottom row, so the next index, 9, must not be reached
    // by going right.
    QTest::newRow("réponse 1 bord droit") << NumGrille::Text2 << 8 << int(Qt::Key_Right) << 8;
    // Text4: cell 0 bottom-right, columns leftwards, upwards within a column.
    QTest::newRow("réponse 2 gauche") << NumGrille::Text4 << 0 << int(Qt::Key_Left) << 9;
    QTest::newRow("réponse 2 haut") << NumGrille::Text4 << 0 << int(Qt::Key_Up) << 1;
    QTest::newRow("réponse 2 bord droit") << NumGrille::Text4 << 0 << int(Qt::Key_Right) << 0;
    // 44 is the top of the leftmost column (4 * 9 + 8). One column to the right takes 9 away and
    // stays at the top: 35.
    QTest::newRow("réponse 2 droite vers l'extérieur") << NumGrille::Text4 << 44 << int(Qt::Key_Right) << 35;
}

void TestClavier::flechesSuiventLesDirectionsDeLEcranEtSArretentAuBord()
{
    QFETCH(NumGrille, grille);
    QFETCH(int, depart);
    QFETCH(int, touche);
    QFETCH(int, arrivee);
    BancQt banc(troisModeles());
    VueGrille* vue = banc.vue(grille);
    vue->setFocus(Qt::TabFocusReason);
    // Set once the view has the focus, so that the arrow starts from this cell wherever the focus
    // first came in.
    vue->setCelluleFocus(depart);
    // A copy, compared after the key to show that moving the focus changes nothing in the drill.
    const EtatForm1 avant = banc.form();
    QTest::keyClick(vue, static_cast<Qt::Key>(touche));
    QCOMPARE(vue->celluleFocus(), arrivee);
    QVERIFY(banc.form() == avant);
}

void TestClavier::marqueDeFocusContrasteSansCacherLaCouleur()
{
    BancQt banc(troisModeles());
    VueGrille* vue = banc.vue(NumGrille::Text2);
    banc.fenetre->clicCellule(NumGrille::Text2, 1); // a black cell beside a white one
    for (int i : {0, 1}) {
        const QColor couleur = i == 1 ? Qt::black : Qt::white;
        const QRect r = vue->rectLocal(i);
        // The second round would otherwise start with the focus left by the first, and the image
        // meant to be without the mark would show it.
        vue->clearFocus();
        vue->setCelluleFocus(i);
        QImage sans = vue->grab().toImage();
        vue->setFocus(Qt::TabFocusReason);
        QImage avec = vue->grab().toImage();

        QCOMPARE(avec.pixelColor(r.center()), couleur);
        // Along the mark's top edge both black and white show, whatever the
        // cell's colour, and nothing of it shows without the focus.
        bool noir = false, blanc = false;
        // The scan runs four pixels inside the cell and stops short of both ends, which keeps it
        // off the cell's border and corners.
        for (int x = r.left() + 4; x < r.right() - 4; ++x) {
            const QColor c = avec.pixelColor(x, r.top() + 4);
            noir = noir || c == Qt::black;
            blanc = blanc || c == Qt::white;
            QCOMPARE(sans.pixelColor(x, r.top() + 4), couleur);
        }
        QVERIFY(noir && blanc);
    }
}

void TestClavier::cellulesNommeesParGrilleLigneColonneCouleurEtFermeesIndisponibles_data()
{
    QTest::addColumn<bool>("verifie");
    QTest::addColumn<NumGrille>("grille");
    QTest::addColumn<int>("i");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<bool>("indisponible");
    // Cell 8 of model grid 1 is black (and so the same cell of model grid 2).
    QTest::newRow("modèle 1 coin haut gauche") << false << NumGrille::Text1 << 0 << "Modèle 1, ligne 1, colonne 1, blanc" << false;
    QTest::newRow("modèle 1 coin haut droit") << false << NumGrille::Text1 << 8 << "Modèle 1, ligne 1, colonne 9, noir" << false;
    // The same index 8 is column 9 in Text1 but column 1 here: the name must follow the place on
    // the screen, not the index.
    QTest::newRow("modèle 2 tourné, fermé") << false << NumGrille::Text3 << 8 << "Modèle 2, ligne 1, colonne 1, noir" << true;
    QTest::newRow("modèle 2 coin bas gauche") << false << NumGrille::Text3 << 0 << "Modèle 2, ligne 9, colonne 1, blanc" << true;
    QTest::newRow("réponse 1 coin bas gauche") << false << NumGrille::Text2 << 0 << "Réponse 1, ligne 5, colonne 1, blanc" << false;
    QTest::newRow("réponse 2 coin bas droit") << false << NumGrille::Text4 << 0 << "Réponse 2, ligne 9, colonne 5, blanc" << false;
    QTest::newRow("réponse 2 près de l'axe") << false << NumGrille::Text4 << 44 << "Réponse 2, ligne 1, colonne 1, blanc" << false;
    // Cell 8 is black in the model and was left white in the answer, so the check marks it red.
    // Cell 0, white in both, stays white in the next row. Both are unavailable, because the check
    // closes the grids.
    QTest::newRow("marque rouge après vérification") << true << NumGrille::Text2 << 8 << "Réponse 1, ligne 5, colonne 9, rouge" << true;
    QTest::newRow("juste après vérification") << true << NumGrille::Text2 << 0 << "Réponse 1, ligne 5, colonne 1, blanc" << true;
}

void TestClavier::cellulesNommeesParGrilleLigneColonneCouleurEtFermeesIndisponibles()
{
    QFETCH(bool, verifie);
    QFETCH(NumGrille, grille);
    QFETCH(int, i);
    QFETCH(QString, nom);
    QFETCH(bool, indisponible);
    BancQt banc(troisModeles());
    // Gives every row its black cell. It has to come before the check, which closes the grids.
    banc.fenetre->clicCellule(NumGrille::Text1, 8);
    if (verifie)
        QTest::mouseClick(banc.bouton(Bouton::Corrige), Qt::LeftButton);

    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(banc.vue(grille));
    QCOMPARE(iface->childCount(), nbCellules);
    QAccessibleInterface* c = iface->child(i);
    QVERIFY(c && c->isValid());
    QCOMPARE(c->text(QAccessible::Name), nom);
    QCOMPARE(bool(c->state().disabled), indisponible);
    // child() and indexOfChild() must be inverses. These comparisons are between pointers, so the
    // view has to hand out the same interface object each time it is asked for a cell.
    QCOMPARE(iface->indexOfChild(c), i);
    QCOMPARE(c->parent(), iface);
    // rect() and childAt() both work in screen coordinates, so the centre of a cell must lead back
    // to that cell.
    QCOMPARE(iface->childAt(c->rect().center().x(), c->rect().center().y()), c);
}

void TestClavier::boutonsEtCommenteNommesEnFrancais()
{
    BancQt banc(troisModeles());
    // Written out here, not taken from the window's table.
    const std::pair<const char*, QString> boutons[] = {
        {"libre", QStringLiteral("Libre")},
        {"modele", QStringLiteral("Modèle au hasard")},
        {"precedant", QStringLiteral("<")},
        {"suivant", QStringLiteral(">")},
        {"Corrige", QStringLiteral("Vérifie")},
        {"corriger", QStringLiteral("Corriger")},
        {"sauve", QStringLiteral("Sauver le modèle")},
        {"supprime", QStringLiteral("Supprimer le modèle")}};
    for (const auto& [nom, attendu] : boutons) {
        // The lookup goes by object name, which is kept apart from the caption a screen reader
        // speaks: "Corrige" is read as "Vérifie".
        auto* b = banc.fenetre->findChild<QPushButton*>(QString::fromLatin1(nom));
        QVERIFY2(b, nom);
        QCOMPARE(QAccessible::queryAccessibleInterface(b)->text(QAccessible::Name), attendu);
    }
    QAccessibleInterface* commente = QAccessible::queryAccessibleInterface(banc.fenetre->commente());
    QCOMPARE(commente->text(QAccessible::Name), QStringLiteral("Commentaire"));
    QCOMPARE(commente->text(QAccessible::Value), QStringLiteral("Modèles :  3"));
}

void TestClavier::exerciceEntierAuClavierSeulSansErreur()
{
    BancQt banc(troisModeles());
    // A reference, so the checks below read the live state after each key.
    Form1& f = banc.form();
    std::vector<QWidget*> passes;

    QVERIFY(tabulerJusqua(banc.bouton(Bouton::suivant), passes));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    // The models count from 0 here: number 2 is the third of three.
    QCOMPARE(f.numModele, 2);

    const std::pair<NumGrille, NumGrille> plateaux[] = {{NumGrille::Text2, NumGrille::Text1},
                                                        {NumGrille::Text4, NumGrille::Text3}};
    for (auto [reponse, modele] : plateaux) {
        VueGrille* vue = banc.vue(reponse);
        QVERIFY(tabulerJusqua(vue, passes));
        for (int i = 0; i < nbCellules; ++i) {
            // The answer cell that mirrors a model cell has the same index, so blackening the same
            // indices solves the drill. White cells are skipped because the answer starts white.
            if (f.plateau.grille(modele)[i].couleur != Couleur::Noir)
                continue;
            // The walk starts from the cell blackened last, not from a corner.
            QVERIFY(allerA(vue, i));
            QTest::keyClick(vue, Qt::Key_Space);
        }
        QCOMPARE(motif(f.plateau.grille(reponse)), motif(f.plateau.grille(modele)));
    }

    // Pressed last, since the check closes the grids and ends the entry of answers.
    QVERIFY(tabulerJusqua(banc.bouton(Bouton::Corrige), passes));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(banc.fenetre->commente()->toPlainText(), QStringLiteral("Erreurs:  0"));
    QCOMPARE(f.plateau.Shape4, Couleur::VertClair);
    QCOMPARE(f.plateau.Shape6, Couleur::VertClair);

    // Closed grids never took the focus: model grid 2 at any time, model
    // grid 1 while a model is shown, every grid once checked.
    for (QWidget* w : passes) {
        QVERIFY(w != banc.vue(NumGrille::Text3));
        QVERIFY(w != banc.vue(NumGrille::Text1));
    }
    for (NumGrille g : toutesLesGrilles)
        QCOMPARE(banc.vue(g)->focusPolicy(), Qt::NoFocus);
}

QTEST_MAIN(TestClavier)
#include "test_clavier.moc"
