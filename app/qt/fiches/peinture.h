#pragma once
// The worksheets and the catalogue painted with Qt, from the plans of
// app/fiches.h: on a PDF file written all or nothing, on a printer, or in a
// print preview. The same painting serves all three.

#include "app/fiches.h"

#include <QPixmap>
#include <QString>

#include <string>
#include <string_view>
#include <vector>

class QPagedPaintDevice;
class QPrinter;

namespace plivarel {

struct ListeModeles;

// Sets a printer to A4 portrait with its origin at the paper's corner, which
// the plans measure from; their 15 mm margins lie within any printer's.
void prepareImprimante(QPrinter& imprimante);

// Paints the worksheets of the models of these indices on appareil (a PDF
// writer or a printer, A4 portrait, origin at the paper's corner): the
// exercise pages, then with corrige the key. Returns false when the device
// could not be painted on.
bool peintFiches(QPagedPaintDevice& appareil, const ListeModeles& liste, const std::vector<int>& indices,
                 int carreauMm, bool corrige);

// Paints the catalogue of every loaded model on appareil, as peintFiches.
bool peintCatalogue(QPagedPaintDevice& appareil, const ListeModeles& liste);

// Writes the worksheets, or the catalogue, to the PDF file chemin all or
// nothing: a file of that name stays whole when anything fails. Returns the
// error in French, or an empty text.
std::string ecritFichesPdf(const QString& chemin, const ListeModeles& liste, const std::vector<int>& indices,
                           int carreauMm, bool corrige);
std::string ecritCataloguePdf(const QString& chemin, const ListeModeles& liste);

// Model grid 1 of model s above its axis, pixelsParCarreau logical pixels a
// square, at the device pixel ratio ratio: the window's list pictures.
QPixmap imageModele(std::string_view s, int pixelsParCarreau, qreal ratio);

// plivarel --fiches LISTE | --hasard N, or --catalogue: reads "modeles.txt"
// of the current directory (never writing it), writes the PDF and says so
// on standard output. Returns the exit status: 0, or 2 with the reason on
// standard error and nothing written.
int commandeFichesPdf(const DemandeFiches& demande);

} // namespace plivarel
