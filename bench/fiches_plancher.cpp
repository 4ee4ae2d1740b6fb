// The floor of the worksheet benchmark: the cheapest PDF of the same size,
// written with QPdfWriter on the same offscreen platform. PAGES A4 pages of
// RECTANGLES plain outlined rectangles each (a worksheet page holds 360
// squares and 4 axis bars), no text and so no font, straight to the file.
//
//   fiches_plancher PAGES RECTANGLES FICHIER.pdf

#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 4 || std::atoi(argv[1]) < 1 || std::atoi(argv[2]) < 1) {
        std::fprintf(stderr, "usage: fiches_plancher PAGES RECTANGLES FILE.pdf\n");
        return 2;
    }
    const int pages = std::atoi(argv[1]);
    const int rectangles = std::atoi(argv[2]);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argcQt = 1;
    QGuiApplication app(argcQt, argv);
    QPdfWriter pdf(QString::fromLocal8Bit(argv[3]));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    pdf.setResolution(1200);
    QPainter p(&pdf);
    p.setPen(QPen(Qt::gray, 12));
    // 8 mm squares, 20 to a row, as many rows as needed.
    const double carre = 8.0 / 25.4 * 1200;
    std::vector<QRectF> r;
    for (int k = 0; k < rectangles; ++k)
        r.emplace_back(700 + (k % 20) * carre, 700 + (k / 20) * carre, carre, carre);
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            pdf.newPage();
        p.drawRects(r.data(), static_cast<int>(r.size()));
    }
    return p.end() ? 0 : 1;
}
