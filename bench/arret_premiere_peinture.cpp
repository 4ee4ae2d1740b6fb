// A Qt generic plugin that ends any Qt program at its first paint, so that
// the real installed program is timed as it starts for a pupil, with
// nothing of the bench compiled into it. Loaded through the environment:
//
//   QT_PLUGIN_PATH=<bench folder>/plugins QT_QPA_GENERIC_PLUGINS=plivarel-arret PROGRAM
//
// The first paint event of a widget queues the end, so that the rest of
// that paint pass and its flush to the screen complete first. By default
// the process then ends at once (_exit: the start-up alone, no tear-down);
// with BANC_ARRET=quitte it leaves the event loop as a program quitting
// normally does, its tear-down included.

#include <QCoreApplication>
#include <QEvent>
#include <QGenericPlugin>

#include <unistd.h>

namespace {

class Arret : public QObject {
public:
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        if (!vu_ && e->type() == QEvent::Paint && objet->isWidgetType()) {
            vu_ = true;
            const bool quitte = qEnvironmentVariable("BANC_ARRET") == QLatin1String("quitte");
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [quitte] {
                    if (quitte)
                        QCoreApplication::quit();
                    else
                        ::_exit(0);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool vu_ = false;
};

} // namespace

class PluginArret : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "arret_premiere_peinture.json")
public:
    QObject* create(const QString&, const QString&) override
    {
        auto* a = new Arret;
        QCoreApplication::instance()->installEventFilter(a);
        return a;
    }
};

#include "arret_premiere_peinture.moc"
