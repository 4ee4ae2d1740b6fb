#pragma once
// plivarel --fiches LISTE | --hasard N | --niveau K | --genere N --niveau K,
// and --catalogue, without a toolkit:
// the steps of the command, from the model file to the file written. The
// writing itself is the toolkit's (the PDF painter of app/qt/fiches/),
// handed in; what is printed and the exit status are the program's.

#include "app/fiches/demande.h"
#include "app/fiches/document.h"

#include <cstdint>
#include <functional>
#include <string>

namespace plivarel {

// Writes document to the file chemin all or nothing; returns the error in
// French, or an empty text.
using EcritDocument = std::function<std::string(const DocumentFiches& document, const std::string& chemin)>;

struct IssueFiches {
    std::string erreur;      // French, empty when the file was written
    std::string compteRendu; // "fiches.pdf écrit : 3 modèles, avec le corrigé."
};

// Reads "modeles.txt" of the current directory (never writing it), chooses
// the models (graine for --hasard, and for --genere without --graine),
// checks the output file, makes the document and has ecrit write it. New
// models (--genere) need no model file; they differ from the file's models
// when there is one, and are titled as exercises. Stops at the first error,
// with nothing written.
IssueFiches commandeFiches(const DemandeFiches& demande, std::uint64_t graine, const EcritDocument& ecrit);

} // namespace plivarel
