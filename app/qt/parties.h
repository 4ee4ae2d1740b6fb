#pragma once
// The worksheets' part, plivarel-fiches.so: the Qt side of the worksheets
// (app/qt/fiches/) with Qt's print support, which the program opens only
// for a worksheet command, so that the drill never loads them. Its entry
// points, which main.cpp looks up and partie_fiches.cpp exports. (The
// password's part is described in installation/reglages.h.)

#include "app/fiches/commande.h"
#include "app/fiches/demande.h"

#include <string>
#include <vector>

namespace plivarel {

struct PartieFiches {
    // Writes each document to its PDF file, all or nothing (EcritDocuments);
    // returns the error in French, or an empty text.
    std::string (*ecritPdfs)(const std::vector<PdfAEcrire>& fichiers);
    // The window "Fiches à imprimer" for this request, in the application
    // that runs, until it is closed; returns the exit status.
    int (*fenetre)(const DemandeFiches& demande);
};
inline constexpr const char* fichierPartieFiches = "plivarel-fiches.so";
inline constexpr const char* symbolePartieFiches = "plivarel_partie_fiches";

} // namespace plivarel
