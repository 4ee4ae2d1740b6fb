#pragma once
// The status box Commente: a plain text box that the pupil may click into
// and type in, whose text nothing reads.
//
// Qt 6.4's text control reads the first format of whatever is pasted without
// looking whether there is one, and a clipboard that holds nothing (a
// desktop where nothing was ever copied, an owner that offers no format)
// crashed the window on Ctrl+V, Shift+Insert, a middle click or a drop. The
// box takes plain text only, and anything else is no paste at all: an image,
// or nothing, leaves the box as it was. A paste stops at longueurMaxCollage
// characters in the box, so that a clipboard of megabytes cannot freeze the
// window while it lays them out.

#include <QPlainTextEdit>

namespace plivarel {

// Far more than the three short lines that the box shows.
inline constexpr int longueurMaxCollage = 4096;

class BoiteCommente : public QPlainTextEdit {
public:
    explicit BoiteCommente(QWidget* parent = nullptr);

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    // Inserts the text of source in place of the selection, as much of it
    // as keeps the box within longueurMaxCollage characters.
    void insertFromMimeData(const QMimeData* source) override;
};

} // namespace plivarel
