#include "app/qt/fiches/fenetre_fiches.h"

#include "app/fiches/demande.h"
#include "app/qt/fiches/peinture.h"
#include "app/qt/vue/demarrage.h"
#include "app/qt/vue/pixels.h"
#include "models/liste.h"
#include "niveaux/generateur.h"

#include <QCheckBox>
#include <QComboBox>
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

#include <memory>

namespace plivarel {

namespace {

// Every model of the file, read once.
std::vector<std::string> modelesLus()
{
    auto l = std::make_unique<ListeModeles>();
    chargeModeles(*l);
    return {l->modeles.begin(), l->modeles.begin() + l->nbModeles};
}

constexpr int pixelsParCarreau = 6;

} // namespace

FenetreFiches::FenetreFiches(int carreauMm, bool corrige, QWidget* parent)
    : QWidget(parent), fichier_(modelesLus()), choix_(modelesSelectionnes(selection_, fichier_, 0).modeles,
                                                     carreauMm, corrige)
{
    setWindowTitle(QStringLiteral("Fiches à imprimer"));
    setWindowIcon(iconeFenetre());
    creeControles();
    metAJour();
}

void FenetreFiches::creeControles()
{
    auto* titreListe = titreListe_ = new QLabel(QStringLiteral("&Modèles à imprimer :"), this);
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
    remplitListe();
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
    colonne->addLayout(creeSelection());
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

void FenetreFiches::remplitListe()
{
    const QSignalBlocker bloque(liste_);
    liste_->clear();
    for (int i = 0; i < choix_.nbModeles(); ++i) {
        // The same picture when selected: the style's tint would grey the
        // model's black squares out of sight on the current item.
        const ModeleAImprimer& m = choix_.modele(i);
        const QPixmap image = imageModele(m.motif, pixelsParCarreau, devicePixelRatioF());
        QIcon icone(image);
        icone.addPixmap(image, QIcon::Selected);
        auto* item = new QListWidgetItem(icone, texteQt(m.titre), liste_);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(choix_.estCoche(i) ? Qt::Checked : Qt::Unchecked);
        item->setData(Qt::UserRole, i);
    }
    if (liste_->count() > 0)
        liste_->setCurrentRow(0);
}

QLayout* FenetreFiches::creeSelection()
{
    auto* titreNiveau = new QLabel(QStringLiteral("&Niveau\u00A0:"), this);
    niveau_ = new QComboBox(this);
    niveau_->addItem(QStringLiteral("Tous les niveaux"), 0);
    for (int k = 1; k <= 5; ++k)
        niveau_->addItem(QStringLiteral("Niveau %1").arg(k), k);
    niveau_->setAccessibleName(QStringLiteral("Niveau des modèles"));
    titreNiveau->setBuddy(niveau_);
    nouveaux_ = new QCheckBox(QStringLiteral("No&uveaux modèles"), this);
    nouveaux_->setAccessibleName(QStringLiteral("Nouveaux modèles du niveau, à la place de ceux du fichier"));
    nouveaux_->setEnabled(false);
    nombre_ = new QSpinBox(this);
    nombre_->setRange(1, nbGeneresMax);
    nombre_->setValue(selection_.nombre);
    nombre_->setAccessibleName(QStringLiteral("Nombre de nouveaux modèles"));
    nombre_->setEnabled(false);
    connect(niveau_, &QComboBox::currentIndexChanged, this, [this] { changeSelection(); });
    connect(nouveaux_, &QCheckBox::toggled, this, [this] { changeSelection(); });
    connect(nombre_, &QSpinBox::valueChanged, this, [this] { changeSelection(); });
    auto* ligne = new QHBoxLayout;
    ligne->addWidget(titreNiveau);
    ligne->addWidget(niveau_);
    ligne->addSpacing(24);
    ligne->addWidget(nouveaux_);
    ligne->addWidget(nombre_);
    ligne->addStretch(1);
    return ligne;
}

void FenetreFiches::changeSelection()
{
    selection_.niveau = niveau_->currentData().toInt();
    nouveaux_->setEnabled(selection_.niveau > 0);
    selection_.nouveaux = selection_.niveau > 0 && nouveaux_->isChecked();
    nombre_->setEnabled(selection_.nouveaux);
    selection_.nombre = nombre_->value();
    ModelesListes l = modelesSelectionnes(selection_, fichier_, graineFraiche());
    choix_ = ChoixFiches(std::move(l.modeles), choix_.carreauMm(), choix_.corrige());
    // New models are made to be printed.
    if (selection_.nouveaux)
        choix_.toutCocher(true);
    remplitListe();
    metAJour();
    if (!l.erreur.empty())
        etat_->setText(texteQt("Pas de nouveaux modèles : " + l.erreur + "."));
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
