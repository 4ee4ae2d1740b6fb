#pragma once
// What the window's core tells an observer of the exercises, when it has
// one: the class's record (app/classe/) is kept by such an observer. The
// core calls it after a handler has done its own work, and nothing it
// returns, throws or takes changes the drill; a window without one (the
// record off) runs exactly the same handlers.

#include <string_view>

namespace plivarel {

class TemoinExercice {
public:
    virtual ~TemoinExercice() = default;

    // Free drawing begins: at start-up and at "Libre".
    virtual void dessinLibre() = 0;
    // A model is on the boards (prepareExercice): numero as the status box
    // shows it, from 1, and the model string as the list holds it.
    virtual void modeleMontre(int numero, std::string_view modele) = 0;
    // "Vérifie": modele is model grid 1 as it was checked (45 "0"/"1"),
    // erreurs the count that the status box shows.
    virtual void verification(std::string_view modele, int erreurs) = 0;
};

} // namespace plivarel
