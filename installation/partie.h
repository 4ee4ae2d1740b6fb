#pragma once
// A shared object that the program opens only when it is first needed, so
// that what a pupil's window never uses (the print path, the password's
// libraries, RandR) is not loaded before the window shows: one of the
// program's own parts (emplacements.h says where they lie), or a library of
// the system by its soname. Once opened it stays open for the life of the
// program, since what it made may outlive any caller.

#include <filesystem>
#include <string>

namespace plivarel {

class Partie {
public:
    // When the symbols that a part and the libraries it brings need are
    // bound: all at its opening, so that one that is missing is said then
    // (immediate), or each at its first use, as for a program linked with
    // them (paresseuse): binding every symbol of Qt at once would slow the
    // start of the drill, which opens its window's part at once.
    enum class Liaison { immediate, paresseuse };

    // chemin: a path, or a bare soname ("libxcb-randr.so.0") that the
    // system's loader looks up. Nothing is opened yet.
    explicit Partie(std::filesystem::path chemin, Liaison liaison = Liaison::immediate)
        : chemin_(std::move(chemin)), liaison_(liaison)
    {
    }
    Partie(const Partie&) = delete;
    Partie& operator=(const Partie&) = delete;

    // The address of the symbol nom, the part opened at the first call;
    // nullptr when the part or the symbol cannot be had, erreur() saying
    // why.
    void* symbole(const char* nom);

    // Why the last symbol could not be had, in French: "la partie
    // « plivarel-fiches.so » du programme n'a pas pu être ouverte : ...".
    const std::string& erreur() const { return erreur_; }

    // The object of type T that the part exports under nom (a table of its
    // entry points).
    template <typename T> const T* objet(const char* nom) { return static_cast<const T*>(symbole(nom)); }

private:
    std::filesystem::path chemin_;
    Liaison liaison_;
    void* poignee_ = nullptr;
    std::string erreur_;
};

} // namespace plivarel
