#pragma once
// The window "Fiches à imprimer": the models of "modeles.txt" as a list of
// small pictures with their numbers and check boxes, the square side, the
// key on or off, and a print preview, the system's print dialog and a PDF
// file for the checked models. Its state, the models included, is a
// ChoixFiches (app/fiches/choix.h); the widgets only show it and forward
// what the teacher does. A level filter lists the models of one level, and
// "Nouveaux modèles" lists new models of that level instead, all checked
// (app/fiches/selection.h).

#include "app/fiches/choix.h"
#include "app/fiches/selection.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPrinter;
class QPushButton;
class QSpinBox;

namespace plivarel {

class FenetreFiches : public QWidget {
    Q_OBJECT
public:
    // Reads "modeles.txt" of the current directory, once; nothing checked.
    FenetreFiches(int carreauMm, bool corrige, QWidget* parent = nullptr);

    // Centres the window on its screen and shows it.
    void demarre();

    const ChoixFiches& choix() const { return choix_; }
    QListWidget* liste() const { return liste_; }
    QSpinBox* carreau() const { return carreau_; }
    QCheckBox* corrige() const { return corrige_; }
    QPushButton* apercu() const { return apercu_; }
    QPushButton* imprime() const { return imprime_; }
    QPushButton* enregistre() const { return enregistre_; }
    QLabel* etat() const { return etat_; }
    QComboBox* niveau() const { return niveau_; }
    QCheckBox* nouveaux() const { return nouveaux_; }
    QSpinBox* nombre() const { return nombre_; }

    // Writes the checked models' worksheets to chemin; returns the error in
    // French, or an empty text. "Enregistrer en PDF..." asks for chemin.
    std::string enregistreDans(const QString& chemin);

private:
    void creeControles();
    QLayout* creeSelection();
    // The list's pictures, from the models of choix_.
    void remplitListe();
    // The models of the selection made anew from the level filter and
    // "Nouveaux modèles"; the square side and the key are kept.
    void changeSelection();
    void caseChangee(QListWidgetItem* item);
    void toutCocher(bool oui);
    void metAJour();
    void peint(QPrinter& imprimante);
    void montreApercu();
    void imprimeFiches();
    void enregistreFiches();

    std::vector<std::string> fichier_; // the file's models, read once
    SelectionFiches selection_;
    ChoixFiches choix_;
    QListWidget* liste_ = nullptr;
    QSpinBox* carreau_ = nullptr;
    QCheckBox* corrige_ = nullptr;
    QPushButton* apercu_ = nullptr;
    QPushButton* imprime_ = nullptr;
    QPushButton* enregistre_ = nullptr;
    QLabel* etat_ = nullptr;
    QLabel* titreListe_ = nullptr;
    QComboBox* niveau_ = nullptr;
    QCheckBox* nouveaux_ = nullptr;
    QSpinBox* nombre_ = nullptr;
};

} // namespace plivarel
