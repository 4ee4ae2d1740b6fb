#pragma once
// A worksheet document (app/fiches/document.h) painted with Qt: on a PDF
// file written all or nothing, on a printer, or in a print preview. The
// same painting serves all three; what to paint is the document's alone.

#include "app/fiches/document.h"

#include <QPixmap>
#include <QString>

#include <string>
#include <string_view>

class QPagedPaintDevice;
class QPrinter;

namespace plivarel {

// Sets a printer to A4 portrait with its origin at the paper's corner, which
// the plans measure from; their 15 mm margins lie within any printer's.
void prepareImprimante(QPrinter& imprimante);

// Paints every page of document on appareil (a PDF writer or a printer, A4
// portrait, origin at the paper's corner). Returns false when the device
// could not be painted on.
bool peintDocument(QPagedPaintDevice& appareil, const DocumentFiches& document);

// Writes document to the PDF file chemin all or nothing: a file of that
// name stays whole when anything fails. Returns the error in French, or an
// empty text.
std::string ecritPdf(const DocumentFiches& document, const QString& chemin);

// Model grid 1 of model s above its axis, pixelsParCarreau logical pixels a
// square, at the device pixel ratio ratio: the window's list pictures.
QPixmap imageModele(std::string_view s, int pixelsParCarreau, qreal ratio);

} // namespace plivarel
