#pragma once
// The page "Qui es-tu ?" with Qt: one large button per first name of a
// ChoixEleve (app/classe/choix_eleve.h), where its grid puts them, in a
// zone that scrolls when the class is too large for it. A click, a tap,
// Space or Enter on a button chooses its first name; Tab and the arrow
// keys move along the buttons (the arrows by rows and columns, as they
// stand). The buttons' accessible names are the first names.

#include "app/classe/choix_eleve.h"

#include <QWidget>

#include <string>
#include <vector>

class QAbstractButton;
class QScrollArea;

namespace plivarel {

class PageEleves : public QWidget {
    Q_OBJECT
public:
    // choix must outlive the page; zone: where the buttons go, in the
    // page's logical pixels.
    PageEleves(ChoixEleve& choix, RectPage zone, QWidget* parent = nullptr);

    const std::vector<QAbstractButton*>& boutons() const { return boutons_; }
    // Gives the focus to the first button.
    void focusPremier();
    // Gives the focus to the button of prenom, in sight (the first button's
    // when prenom is not on the page): the name chosen before, for a pupil
    // who came back to the page.
    void focusPrenom(const std::string& prenom);

signals:
    // The pupil chose: choix().eleve() is set.
    void choisi();

private:
    // The arrow keys, Home and End on button k: the focus goes along the
    // grid, and the zone scrolls to it.
    void deplace(int k, int touche);

    ChoixEleve& choix_;
    GrilleEleves grille_;
    QScrollArea* defile_ = nullptr;
    std::vector<QAbstractButton*> boutons_;
};

} // namespace plivarel
