#pragma once
// A push button whose caption breaks at blanks when it is wider than the
// button, as the small buttons of the panel need. A graphical button shows
// its whole face in one colour, with the caption in the button-text colour.

#include <QColor>
#include <QPushButton>

namespace plivarel {

class BoutonLibelle : public QPushButton {
    Q_OBJECT
public:
    BoutonLibelle(const QString& libelle, QWidget* parent);

    // An invalid colour gives the standard look.
    void setFace(const QColor& face) { face_ = face; update(); }
    QColor face() const { return face_; }
    // Where the caption is laid out: the whole face less a thin edge, since
    // the style's content margins are wider than the smallest buttons.
    QRect zoneLibelle() const { return rect().adjusted(2, 1, -2, -1); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QColor face_;
};

} // namespace plivarel
