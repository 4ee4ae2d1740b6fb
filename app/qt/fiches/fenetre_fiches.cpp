#include "app/qt/fiches/fenetre_fiches.h"

#include "app/fiches/demande.h"
#include "app/qt/fiches/peinture.h"
#include "app/qt/vue/demarrage.h"
#include "app/qt/vue/pixels.h"
#include "models/liste.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace plivarel {

namespace {

// Every model of the file, read once.
std::vector<ModeleAImprimer> modelesLus()
{
    ListeModeles l;
    chargeModeles(l);
    std::vector<int> tous(static_cast<std::size_t>(l.nbModeles));
    for (int i = 0; i < l.nbModeles; ++i)
        tous[static_cast<std::size_t>(i)] = i;
    return modelesDuFichier(l, tous);
}

constexpr int pixelsParCarreau = 6;

} // namespace

FenetreFiches::FenetreFiches(int carreauMm, bool corrige, QWidget* parent)
    : QWidget(parent), choix_(modelesLus(), carreauMm, corrige)
{
    setWindowTitle(QStringLiteral("Fiches à imprimer"));
    setWindowIcon(iconeFenetre());
    creeControles();
    metAJour();
}

void FenetreFiches::creeControles()
{
    auto* titreListe = new QLabel(QStringLiteral("&Modèles à imprimer :"), this);
    liste_ = new QListWidget(this);
    liste_->setAccessibleName(QStringLiteral("Modèles à imprimer"));
    liste_->setViewMode(QListView::IconMode);
    liste_->setFlow(QListView::LeftToRight);
    liste_->setWrapping(true);
    liste_->setResizeMode(QListView::Adjust);
    liste_->setMovement(QListView::Static);
    liste_->setUniformItemSizes(true);
    liste_->setSpacing(6);
    const DessinVignette vignette = dessinVignette(pixelsParCarreau);
    liste_->setIconSize(QSizeF(vignette.axe.droite(), vignette.axe.bas()).toSize());
    liste_->setMinimumSize(560, 360);
    titreListe->setBuddy(liste_);
    for (int i = 0; i < choix_.nbModeles(); ++i) {
        // The same picture when selected: the style's tint would grey the
        // model's black squares out of sight on the current item.
        const ModeleAImprimer& m = choix_.modele(i);
        const QPixmap image = imageModele(m.motif, pixelsParCarreau, devicePixelRatioF());
        QIcon icone(image);
        icone.addPixmap(image, QIcon::Selected);
        auto* item = new QListWidgetItem(icone, texteQt(m.titre), liste_);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        item->setData(Qt::UserRole, i);
    }
    if (liste_->count() > 0)
        liste_->setCurrentRow(0);
    connect(liste_, &QListWidget::itemChanged, this, &FenetreFiches::caseChangee);

    auto* tout = new QPushButton(QStringLiteral("&Tout cocher"), this);
    auto* rien = new QPushButton(QStringLiteral("&Rien cocher"), this);
    connect(tout, &QPushButton::clicked, this, [this] { toutCocher(true); });
    connect(rien, &QPushButton::clicked, this, [this] { toutCocher(false); });
    etat_ = new QLabel(this);
    etat_->setAccessibleName(QStringLiteral("Modèles cochés"));

    auto* titreCarreau = new QLabel(QStringLiteral("&Carreaux de"), this);
    carreau_ = new QSpinBox(this);
    carreau_->setRange(carreauMinMm, carreauMaxMm);
    carreau_->setSuffix(QStringLiteral(" mm"));
    carreau_->setValue(choix_.carreauMm());
    carreau_->setAccessibleName(QStringLiteral("Taille des carreaux en millimètres"));
    titreCarreau->setBuddy(carreau_);
    connect(carreau_, &QSpinBox::valueChanged, this, [this](int mm) {
        choix_.choisitCarreau(mm);
        metAJour();
    });
    corrige_ = new QCheckBox(QStringLiteral("Avec le c&orrigé"), this);
    corrige_->setChecked(choix_.corrige());
    corrige_->setAccessibleName(QStringLiteral("Avec le corrigé"));
    connect(corrige_, &QCheckBox::toggled, this, [this](bool oui) {
        choix_.choisitCorrige(oui);
        metAJour();
    });

    apercu_ = new QPushButton(QStringLiteral("&Aperçu"), this);
    imprime_ = new QPushButton(QStringLiteral("&Imprimer..."), this);
    enregistre_ = new QPushButton(QStringLiteral("&Enregistrer en PDF..."), this);
    auto* ferme = new QPushButton(QStringLiteral("&Fermer"), this);
    connect(apercu_, &QPushButton::clicked, this, &FenetreFiches::montreApercu);
    connect(imprime_, &QPushButton::clicked, this, &FenetreFiches::imprimeFiches);
    connect(enregistre_, &QPushButton::clicked, this, &FenetreFiches::enregistreFiches);
    connect(ferme, &QPushButton::clicked, this, &QWidget::close);

    auto* cocher = new QHBoxLayout;
    cocher->addWidget(tout);
    cocher->addWidget(rien);
    cocher->addSpacing(12);
    cocher->addWidget(etat_, 1);
    auto* reglages = new QHBoxLayout;
    reglages->addWidget(titreCarreau);
    reglages->addWidget(carreau_);
    reglages->addSpacing(24);
    reglages->addWidget(corrige_);
    reglages->addStretch(1);
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(apercu_);
    boutons->addWidget(imprime_);
    boutons->addWidget(enregistre_);
    boutons->addStretch(1);
    boutons->addWidget(ferme);
    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(titreListe);
    colonne->addWidget(liste_, 1);
    colonne->addLayout(cocher);
    colonne->addLayout(reglages);
    colonne->addLayout(boutons);
    if (choix_.nbModeles() == 0)
        titreListe->setText(QStringLiteral("Aucun modèle : le fichier modeles.txt du dossier courant "
                                           "est absent ou vide."));
    liste_->setFocus();
}

void FenetreFiches::demarre()
{
    centreSurEcran(*this);
    show();
}

void FenetreFiches::caseChangee(QListWidgetItem* item)
{
    const int i = item->data(Qt::UserRole).toInt();
    const bool oui = item->checkState() == Qt::Checked;
    if (choix_.estCoche(i) == oui)
        return;
    choix_.coche(i, oui);
    metAJour();
}

void FenetreFiches::toutCocher(bool oui)
{
    choix_.toutCocher(oui);
    const QSignalBlocker bloque(liste_);
    for (int k = 0; k < liste_->count(); ++k)
        liste_->item(k)->setCheckState(oui ? Qt::Checked : Qt::Unchecked);
    metAJour();
}

void FenetreFiches::metAJour()
{
    etat_->setText(texteQt(choix_.etat()));
    const bool oui = choix_.peutImprimer();
    apercu_->setEnabled(oui);
    imprime_->setEnabled(oui);
    enregistre_->setEnabled(oui);
}

void FenetreFiches::peint(QPrinter& imprimante) { peintDocument(imprimante, choix_.document()); }

void FenetreFiches::montreApercu()
{
    QPrinter imprimante(QPrinter::HighResolution);
    prepareImprimante(imprimante);
    QPrintPreviewDialog apercu(&imprimante, this);
    apercu.setWindowTitle(QStringLiteral("Aperçu des fiches"));
    connect(&apercu, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) { peint(*p); });
    apercu.exec();
}

void FenetreFiches::imprimeFiches()
{
    QPrinter imprimante(QPrinter::HighResolution);
    prepareImprimante(imprimante);
    QPrintDialog dialogue(&imprimante, this);
    dialogue.setWindowTitle(QStringLiteral("Imprimer les fiches"));
    if (dialogue.exec() == QDialog::Accepted)
        peint(imprimante);
}

std::string FenetreFiches::enregistreDans(const QString& chemin)
{
    if (std::string r = refusSortie(chemin.toStdString()); !r.empty())
        return r;
    return ecritPdf(choix_.document(), chemin);
}

void FenetreFiches::enregistreFiches()
{
    const QString chemin = QFileDialog::getSaveFileName(
        this, QStringLiteral("Enregistrer les fiches en PDF"),
        QDir::current().filePath(texteQt(sortieFichesDefaut)), QStringLiteral("Documents PDF (*.pdf)"));
    if (chemin.isEmpty())
        return;
    const std::string erreur = enregistreDans(chemin);
    if (!erreur.empty()) {
        QMessageBox::warning(this, QStringLiteral("Fiches à imprimer"),
                             texteQt("Les fiches n'ont pas été enregistrées : " + erreur + "."));
        return;
    }
    etat_->setText(texteQt(choix_.etat()) + QStringLiteral(" Enregistré dans ") + chemin + QStringLiteral("."));
}

} // namespace plivarel
