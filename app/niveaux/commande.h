#pragma once
// The level commands without a toolkit: plivarel --niveaux, the measure of
// every model of "modeles.txt" as a table, and plivarel --genere N --niveau
// K, new models of a level, printed, or with --ajoute appended to the file
// by the same locked rewrite as the window's save. What is printed and the
// exit status are the program's.

#include <cstdint>
#include <optional>
#include <string>

namespace plivarel {

// What --genere asks for (app/commande/ reads it).
struct DemandeGeneration {
    int nombre = 0;                      // --genere N, 1 to nbGeneresMax
    int niveau = 0;                      // --niveau K, 1 to 5
    std::optional<std::uint64_t> graine; // --graine S; a fresh one when absent
    bool ajoute = false;                 // --ajoute
    bool operator==(const DemandeGeneration&) const = default;
};

struct IssueNiveaux {
    std::string erreur;      // French, one line; empty when the command did its work
    std::string sortie;      // for standard output: the table, or the model lines
    std::string compteRendu; // for standard error: with --ajoute, what was added; else a warning, or empty
};

// plivarel --niveaux: a header line, then one line per model of the file in
// its order, tab-separated: its number (from 1), its level, its features
// (niveaux/mesure.h, colonnesMesure). Reads the file only. A missing file
// or one that cannot be read whole is an error; an empty file gives the
// header alone. A file of more than 1001 models gives the 1001 that the
// drill shows, and says so in compteRendu.
IssueNiveaux commandeNiveaux();

// plivarel --genere: demande.nombre new models of demande.niveau, one line
// each, different from each other and from the models of the file (a
// missing file holds none); the same seed and file give the same lines.
// With ajoute they are made and appended under the file's lock, from the
// file as it is then, and compteRendu says how many were added and how many
// models the file holds now. An error (too few new models at that level,
// the file's limit of 1001 models, a file that cannot be read whole or
// written, the lock not had) writes nothing. graine stands in for a seed
// that demande does not give.
IssueNiveaux commandeGenere(const DemandeGeneration& demande, std::uint64_t graine);

// Why new models of level niveau cannot be had as many as asked: only
// disponibles are left that are new (avecFichier: not already in the
// model file). In French typography, as every text of the worksheets,
// which show it too.
std::string texteTropPeu(int niveau, int disponibles, bool avecFichier);

} // namespace plivarel
