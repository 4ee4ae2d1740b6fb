// The window "Fiches à imprimer": one checkable picture per model of the
// current folder, the three printing buttons open only with a checked
// model, keyboard and screen-reader names, the preview and print dialogs,
// and the PDF it saves.

#include "app/qt/fiches/fenetre_fiches.h"
#include "niveaux/mesure.h"
#include "tests/support/fichiers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <filesystem>

using namespace plivarel;
using namespace plivarel::test;

namespace {

std::vector<std::string> quatreModeles()
{
    return {modeleAvec({0}), modeleAvec({8, 36}), modeleAvec({44}), modeleAvec({0, 44})};
}


} // namespace

class TestFiches : public QObject {
    Q_OBJECT
private slots:
    void chaqueModeleEstUneImageNumeroteeACocher();
    void lesBoutonsNOuvrentQuAvecUnModeleCoche();
    void clavierEtNomsAccessiblesEnFrancais();
    void apercuEtImprimerOuvrentLeursDialogues();
    void enregistrerEcritLesFichesCocheesEtJamaisLeFichierDesModeles();
    void sansModeleLaFenetreLeDit();
    void unNiveauMontreSesModelesOuDeNouveauxModelesCoches();
};

void TestFiches::chaqueModeleEstUneImageNumeroteeACocher()
{
    DossierTemporaire dossier;
    ecritFichier("modeles.txt", fichierDe(quatreModeles()));
    FenetreFiches f(8, true);
    f.demarre();
    QCOMPARE(f.windowTitle(), QStringLiteral("Fiches à imprimer"));
    QCOMPARE(f.liste()->count(), 4);
    for (int k = 0; k < 4; ++k) {
        QListWidgetItem* item = f.liste()->item(k);
        QCOMPARE(item->text(), QStringLiteral("Modèle n° %1").arg(k + 1));
        QVERIFY(item->flags() & Qt::ItemIsUserCheckable);
        QCOMPARE(item->checkState(), Qt::Unchecked);
        QVERIFY(!item->icon().isNull());
    }
    // The picture is model grid 1: cell 0 black at its top-left corner for
    // model 1, white for model 3.
    const QSize taille = f.liste()->iconSize();
    const QImage un = f.liste()->item(0)->icon().pixmap(taille).toImage();
    const QImage trois = f.liste()->item(2)->icon().pixmap(taille).toImage();
    QCOMPARE(un.pixelColor(un.width() / 18, un.width() / 18), QColor(Qt::black));
    QCOMPARE(trois.pixelColor(trois.width() / 18, trois.width() / 18), QColor(Qt::white));
    QCOMPARE(f.carreau()->value(), 8);
    QVERIFY(f.corrige()->isChecked());
}

void TestFiches::lesBoutonsNOuvrentQuAvecUnModeleCoche()
{
    DossierTemporaire dossier;
    ecritFichier("modeles.txt", fichierDe(quatreModeles()));
    FenetreFiches f(8, true);
    f.demarre();
    for (QPushButton* b : {f.apercu(), f.imprime(), f.enregistre()})
        QVERIFY(!b->isEnabled());
    QCOMPARE(f.etat()->text(), QStringLiteral("Aucun modèle coché."));
    f.liste()->item(1)->setCheckState(Qt::Checked);
    f.liste()->item(3)->setCheckState(Qt::Checked);
    QCOMPARE(f.choix().cochees(), (std::vector<int>{1, 3}));
    QCOMPARE(f.etat()->text(), QStringLiteral("2 modèles cochés : 2 pages."));
    for (QPushButton* b : {f.apercu(), f.imprime(), f.enregistre()})
        QVERIFY(b->isEnabled());
    f.carreau()->setValue(10);
    QCOMPARE(f.etat()->text(), QStringLiteral("2 modèles cochés : 4 pages."));
    f.corrige()->setChecked(false);
    QCOMPARE(f.etat()->text(), QStringLiteral("2 modèles cochés : 2 pages."));
    for (QPushButton* b : f.findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("&Rien cocher"))
            b->click();
    QCOMPARE(f.liste()->item(1)->checkState(), Qt::Unchecked);
    QVERIFY(!f.enregistre()->isEnabled());
}

void TestFiches::clavierEtNomsAccessiblesEnFrancais()
{
    DossierTemporaire dossier;
    ecritFichier("modeles.txt", fichierDe(quatreModeles()));
    FenetreFiches f(8, true);
    f.demarre();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    // Space on the current picture checks it, as a click on its box.
    f.liste()->setFocus();
    f.liste()->setCurrentRow(2);
    QTest::keyClick(f.liste(), Qt::Key_Space);
    QCOMPARE(f.choix().cochees(), (std::vector<int>{2}));
    QCOMPARE(f.liste()->accessibleName(), QStringLiteral("Modèles à imprimer"));
    QCOMPARE(f.carreau()->accessibleName(), QStringLiteral("Taille des carreaux en millimètres"));
    QCOMPARE(f.corrige()->accessibleName(), QStringLiteral("Avec le corrigé"));
    // Each button shows its caption and has its own access key.
    QCOMPARE(f.apercu()->text().remove(QLatin1Char('&')), QStringLiteral("Aperçu"));
    QCOMPARE(f.imprime()->text().remove(QLatin1Char('&')), QStringLiteral("Imprimer..."));
    QCOMPARE(f.enregistre()->text().remove(QLatin1Char('&')), QStringLiteral("Enregistrer en PDF..."));
    QSet<QChar> touches;
    for (QAbstractButton* b : f.findChildren<QAbstractButton*>()) {
        const qsizetype k = b->text().indexOf(QLatin1Char('&'));
        QVERIFY2(k >= 0, qPrintable(b->text()));
        const QChar t = b->text().at(k + 1).toLower();
        QVERIFY2(!touches.contains(t), qPrintable(b->text()));
        touches.insert(t);
    }
    for (QLabel* l : f.findChildren<QLabel*>())
        if (l->text().contains(QLatin1Char('&')))
            QVERIFY2(l->buddy(), qPrintable(l->text()));
}

void TestFiches::apercuEtImprimerOuvrentLeursDialogues()
{
    DossierTemporaire dossier;
    ecritFichier("modeles.txt", fichierDe(quatreModeles()));
    FenetreFiches f(8, true);
    f.demarre();
    f.liste()->item(0)->setCheckState(Qt::Checked);
    QString vu;
    const auto ferme = [&vu] {
        QTimer::singleShot(200, [&vu] {
            QWidget* m = QApplication::activeModalWidget();
            QVERIFY(m);
            vu = QString::fromLatin1(m->metaObject()->className());
            qobject_cast<QDialog*>(m)->reject();
        });
    };
    ferme();
    f.apercu()->click();
    QCOMPARE(vu, QStringLiteral("QPrintPreviewDialog"));
    ferme();
    f.imprime()->click();
    QVERIFY2(vu.contains(QStringLiteral("PrintDialog")), qPrintable(vu));
}

void TestFiches::enregistrerEcritLesFichesCocheesEtJamaisLeFichierDesModeles()
{
    DossierTemporaire dossier;
    const std::string modeles = fichierDe(quatreModeles());
    ecritFichier("modeles.txt", modeles);
    FenetreFiches f(10, false);
    f.demarre();
    for (int k : {0, 2, 3})
        f.liste()->item(k)->setCheckState(Qt::Checked);
    QCOMPARE(f.enregistreDans(QStringLiteral("classe.pdf")), std::string());
    QCOMPARE(litFichier("classe.pdf").substr(0, 5), std::string("%PDF-"));
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {QStringLiteral("classe.pdf")});
    QVERIFY(info.waitForFinished());
    QVERIFY(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+3\\n")));
    const std::string refus = f.enregistreDans(QStringLiteral("modeles.txt"));
    QVERIFY2(refus.find("est le fichier des modèles") != std::string::npos, refus.c_str());
    QCOMPARE(litFichier("modeles.txt"), modeles);
}

void TestFiches::sansModeleLaFenetreLeDit()
{
    DossierTemporaire dossier;
    FenetreFiches f(8, true);
    f.demarre();
    QCOMPARE(f.liste()->count(), 0);
    bool dit = false;
    for (QLabel* l : f.findChildren<QLabel*>())
        dit = dit || l->text().contains(QStringLiteral("Aucun modèle"));
    QVERIFY(dit);
    QVERIFY(!f.apercu()->isEnabled());
}

// The level filter lists the file's models of that level under their own
// numbers; "Nouveaux modèles" lists new models of the level instead, as
// exercises, checked, written nowhere; without a level there are none.
void TestFiches::unNiveauMontreSesModelesOuDeNouveauxModelesCoches()
{
    DossierTemporaire dossier;
    const std::string modeles = fichierDe(quatreModeles()); // levels 3, 4, 1, 4
    ecritFichier("modeles.txt", modeles);
    FenetreFiches f(8, true);
    f.demarre();
    QVERIFY(!f.nouveaux()->isEnabled());
    f.niveau()->setCurrentIndex(4);
    QCOMPARE(f.liste()->count(), 2);
    QCOMPARE(f.liste()->item(0)->text(), QStringLiteral("Modèle n° 2"));
    QCOMPARE(f.liste()->item(1)->text(), QStringLiteral("Modèle n° 4"));
    QVERIFY(f.choix().cochees().empty());
    QVERIFY(f.nouveaux()->isEnabled());

    f.nombre()->setValue(3);
    f.nouveaux()->setChecked(true);
    QCOMPARE(f.liste()->count(), 3);
    QCOMPARE(f.choix().cochees(), (std::vector<int>{0, 1, 2}));
    QCOMPARE(f.etat()->text(), QStringLiteral("3 modèles cochés : 4 pages."));
    for (int k = 0; k < 3; ++k) {
        QCOMPARE(f.liste()->item(k)->text(), QStringLiteral("Exercice %1").arg(k + 1));
        QCOMPARE(f.liste()->item(k)->checkState(), Qt::Checked);
        const std::string& m = f.choix().modele(k).motif;
        QCOMPARE(mesure(m).niveau, 4);
        QVERIFY(modeles.find(m) == std::string::npos);
    }
    f.niveau()->setCurrentIndex(0);
    QCOMPARE(f.liste()->count(), 4);
    QVERIFY(!f.nouveaux()->isEnabled());
    QCOMPARE(f.liste()->item(3)->text(), QStringLiteral("Modèle n° 4"));
    QCOMPARE(litFichier("modeles.txt"), modeles);
}

QTEST_MAIN(TestFiches)
#include "test_fenetre_fiches.moc"
