#pragma once
// The end of a start-up run: the program quits once its window has painted
// for the first time. The floor and Plivarel share this, so that both runs
// stop at the same point.

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace banc {

class QuitteApresPeinture : public QObject {
public:
    // Watches every widget of fenetre's window; owned by fenetre.
    // With BANC_GARDE_FENETRE set the window stays, to be looked at.
    explicit QuitteApresPeinture(QWidget* fenetre) : QObject(fenetre), fenetre_(fenetre)
    {
        if (!qEnvironmentVariableIsSet("BANC_GARDE_FENETRE"))
            QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        if (!vu_ && e->type() == QEvent::Paint && objet->isWidgetType()
            && static_cast<QWidget*>(objet)->window() == fenetre_) {
            vu_ = true;
            // Queued: the rest of this paint pass, and its flush to the
            // screen, run before the event loop sees the quit.
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                      Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget* fenetre_;
    bool vu_ = false;
};

} // namespace banc
