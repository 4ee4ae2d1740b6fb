// The status box shows three lines. Every text that the program can write
// there (textesCommente, app/fenetre/textes.h: the counts and numbers at
// their most digits, free mode, the report of every outcome of a save or a
// deletion) is laid out in the window's own box, with its font, at scale 1:
// three lines at most, each as wide as the box, all inside it.

#include "tests/support/banc_qt.h"

#include "app/fenetre/textes.h"

#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

using namespace plivarel;
using namespace plivarel::test;

class TestCommente : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void chaqueTexteTientEnTroisLignesDansLaZone_data();
    void chaqueTexteTientEnTroisLignesDansLaZone();

private:
    std::unique_ptr<BancQt> banc_;
};

void TestCommente::initTestCase()
{
    banc_ = std::make_unique<BancQt>(troisModeles());
    QCOMPARE(banc_->fenetre->devicePixelRatioF(), 1.0);
}

void TestCommente::cleanupTestCase() { banc_.reset(); }

void TestCommente::chaqueTexteTientEnTroisLignesDansLaZone_data()
{
    QTest::addColumn<QString>("texte");
    for (const std::string& t : textesCommente())
        QTest::newRow(t.c_str()) << QString::fromStdString(t);
}

void TestCommente::chaqueTexteTientEnTroisLignesDansLaZone()
{
    QFETCH(QString, texte);
    QPlainTextEdit* zone = banc_->fenetre->commente();
    zone->setPlainText(texte);
    auto* mise = qobject_cast<QPlainTextDocumentLayout*>(zone->document()->documentLayout());
    QVERIFY(mise);
    const qreal marge = zone->document()->documentMargin();
    const qreal largeur = zone->viewport()->width() - 2 * marge;
    const qreal hauteur = zone->viewport()->height() - marge;
    QStringList lignes;
    qreal bas = marge;
    for (QTextBlock bloc = zone->document()->firstBlock(); bloc.isValid(); bloc = bloc.next()) {
        mise->ensureBlockLayout(bloc);
        const QTextLayout* l = bloc.layout();
        for (int i = 0; i < l->lineCount(); ++i) {
            const QTextLine ligne = l->lineAt(i);
            lignes << bloc.text().mid(ligne.textStart(), ligne.textLength());
            QVERIFY2(ligne.naturalTextWidth() <= largeur,
                     qPrintable(QStringLiteral("line wider than the box: ") + lignes.back()));
            bas = marge + bloc.layout()->position().y() + ligne.y() + ligne.height();
        }
    }
    const QString vues = QLatin1Char('[') + lignes.join(QStringLiteral("] [")) + QLatin1Char(']');
    QVERIFY2(lignes.size() <= 3, qPrintable(QString::number(lignes.size()) + QStringLiteral(" lines: ") + vues));
    QVERIFY2(bas <= hauteur, qPrintable(QStringLiteral("below the box: ") + vues));
}

QTEST_MAIN(TestCommente)
#include "test_commente.moc"
