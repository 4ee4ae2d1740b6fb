#pragma once
// The window "Bilan de la classe": the summary of the class's record as a
// table, one row per pupil and level, the rows of the pupils who need help
// now marked; the record read again, and the summary saved as CSV or PDF.
// Its state is an EtatBilan (app/classe/fenetre_bilan.h), opened behind
// the management password before the window is made; the widgets only show
// it and forward what the teacher does.

#include "app/classe/fenetre_bilan.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;

namespace plivarel {

class FenetreBilan : public QWidget {
    Q_OBJECT
public:
    // etat, opened, must outlive the window.
    explicit FenetreBilan(EtatBilan& etat, QWidget* parent = nullptr);

    // Centres the window on its screen and shows it.
    void demarre();

    QTableWidget* table() const { return table_; }
    QLabel* rapport() const { return rapport_; }
    QPushButton* actualise() const { return actualise_; }

    // Saves the summary to chemin (CSV or PDF by its extension), says the
    // outcome under the table and returns it.
    QString enregistreDans(const QString& chemin);

private:
    void creeControles();
    void remplit();
    void enregistreSous(const QString& filtre, const QString& nom);

    EtatBilan& etat_;
    QLabel* resume_ = nullptr;
    QLabel* absence_ = nullptr;
    QTableWidget* table_ = nullptr;
    QLabel* aAider_ = nullptr;
    QLabel* remarque_ = nullptr;
    QLabel* rapport_ = nullptr;
    QPushButton* actualise_ = nullptr;
    QPushButton* csv_ = nullptr;
    QPushButton* pdf_ = nullptr;
};

} // namespace plivarel
