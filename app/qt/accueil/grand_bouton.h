#pragma once
// A large button of the start window, for a pupil's finger or mouse: a
// caption on the orange of the drill's model frames, and below it, when
// given, the picture of a model as the drill's board 2 shows it (model
// grid 2 beside its red vertical axis) and a row of dots, one a level; a
// caption alone stands in the middle of the face.
// Space and Enter press it; the arrow keys are left to its page, which
// moves the focus along its buttons.

#include <QAbstractButton>

#include <string>

namespace plivarel {

class GrandBouton : public QAbstractButton {
    Q_OBJECT
public:
    // modele: a model string, or empty for a caption alone; points: the
    // dots drawn under the picture.
    GrandBouton(const QString& legende, std::string modele, int points, QWidget* parent);

    const std::string& modele() const { return modele_; }
    int points() const { return points_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    void peintImage(QPainter& p, const QRectF& zone) const;

    std::string modele_;
    int points_;
};

} // namespace plivarel
