#pragma once
// Every fixed text of the worksheets and of their window "Fiches à
// imprimer", in French typography: a no-break space (U+00A0) before ":" and
// inside « », a narrow no-break space (U+202F) before ";", "!" and "?", and
// the typographic apostrophe. A line of a sheet never breaks before its
// colon, and the window's captions read as the teacher's books do. (The
// drill's window keeps its own texts, app/fenetre/textes.h, as they are.)
//
// The texts that carry a number are made by the functions of document.h
// and choix.h; the messages of the commands by demande.h and commande.h.

#include <string_view>

namespace plivarel::textesFiches {

// ---- On the exercise pages: one pupil's sheet

inline constexpr std::string_view titre = "Géométrie — Symétrie";
inline constexpr std::string_view competenceQuadrillage = "Compléter une figure par symétrie, sur quadrillage";
inline constexpr std::string_view competencePointe = "Compléter une figure par symétrie, sur papier pointé";
inline constexpr std::string_view prenom = "Prénom\u00A0:";
inline constexpr std::string_view date = "Date\u00A0:";
// One line, in the words a pupil of six hears in class.
inline constexpr std::string_view consigne = "Colorie les cases de l’autre côté du trait rouge, comme dans un miroir.";

// ---- On the key's pages, for the teacher

inline constexpr std::string_view titreCorrige = "Corrigé";
inline constexpr std::string_view legendeCorrige =
    "En noir\u00A0: le modèle. En gris, avec un point\u00A0: les cases que l’élève colorie.";

// ---- The PDF files' own titles, as a reader shows them

inline constexpr std::string_view titreDocumentFiches = "Fiches Plivarel";
inline constexpr std::string_view titreDocumentCorrige = "Corrigé des fiches Plivarel";
inline constexpr std::string_view titreDocumentCatalogue = "Catalogue des modèles Plivarel";

// ---- The window "Fiches à imprimer"; "&" marks the access key

inline constexpr std::string_view titreFenetre = "Fiches à imprimer";
// The row above the list: which models it shows. Each level is
// "Niveau 3" (texteNiveau).
inline constexpr std::string_view titreNiveau = "&Niveau\u00A0:";
inline constexpr std::string_view tousLesNiveaux = "Tous les niveaux";
inline constexpr std::string_view nomNiveau = "Niveau des modèles";
inline constexpr std::string_view nouveaux = "No&uveaux modèles";
inline constexpr std::string_view nomNouveaux = "Nouveaux modèles du niveau, à la place de ceux du fichier";
inline constexpr std::string_view nomNombre = "Nombre de nouveaux modèles";
// Before the reason when new models cannot be had as many as asked.
inline constexpr std::string_view pasDeNouveaux = "Pas de nouveaux modèles\u00A0: ";
inline constexpr std::string_view titreListe = "&Modèles à imprimer\u00A0:";
inline constexpr std::string_view nomListe = "Modèles à imprimer";
inline constexpr std::string_view listeVide =
    "Aucun modèle\u00A0: le fichier modeles.txt du dossier courant est absent ou vide.";
inline constexpr std::string_view listeVideNiveau =
    "Aucun modèle de ce niveau dans le fichier modeles.txt du dossier courant.";
inline constexpr std::string_view toutCocher = "&Tout cocher";
inline constexpr std::string_view toutDecocher = "Tout &décocher";
inline constexpr std::string_view nomEtat = "Modèles cochés";
inline constexpr std::string_view titreCarreau = "&Carreaux de";
inline constexpr std::string_view suffixeCarreau = " mm";
inline constexpr std::string_view nomCarreau = "Taille des carreaux en millimètres";
inline constexpr std::string_view titrePapier = "Papier\u00A0:";
inline constexpr std::string_view quadrillage = "&Quadrillage";
inline constexpr std::string_view pointe = "Papier &pointé";
inline constexpr std::string_view nomPapier = "Papier des fiches";
inline constexpr std::string_view apercu = "&Aperçu";
inline constexpr std::string_view imprimeFiches = "&Imprimer les fiches...";
inline constexpr std::string_view imprimeCorrige = "Imprimer le c&orrigé...";
inline constexpr std::string_view enregistre = "&Enregistrer en PDF...";
inline constexpr std::string_view corrigeAPart = "Enregistrer aussi le corrigé, dans un &second fichier";
inline constexpr std::string_view nomCorrigeAPart = "Enregistrer aussi le corrigé";
inline constexpr std::string_view ferme = "&Fermer";

inline constexpr std::string_view titreApercu = "Aperçu des fiches";
inline constexpr std::string_view titreImpressionFiches = "Imprimer les fiches";
inline constexpr std::string_view titreImpressionCorrige = "Imprimer le corrigé";
inline constexpr std::string_view titreEnregistrement = "Enregistrer les fiches en PDF";
inline constexpr std::string_view filtrePdf = "Documents PDF (*.pdf)";
// What a failed save or print says, before the reason.
inline constexpr std::string_view pasEnregistre = "Les fiches n’ont pas été enregistrées\u00A0: ";
inline constexpr std::string_view pasImprime = "Rien n’a été imprimé\u00A0: ";
inline constexpr std::string_view imprimanteRefusee = "l’imprimante n’a pas pu être utilisée";
// After the state of the checked models, once saved: "... dans « f.pdf »."
inline constexpr std::string_view enregistreDans = " Enregistré dans ";
// Why a printer is refused: a page of the sheets is A4 portrait, and any
// other page would cut it.
inline constexpr std::string_view refusOrientation =
    "cette imprimante n’accepte pas une page A4 en portrait, la seule où les fiches tiennent entières";

} // namespace plivarel::textesFiches
