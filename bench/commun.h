#pragma once
// What the benchmark programs share: a silent desktop, model files of a
// given size, and a private working folder.

#include "app/bureau.h"

#include <filesystem>
#include <string>

namespace banc {

// A desktop that answers at once: no sound, boxes dismissed, the prompt
// answered with a fixed text.
class BureauMuet : public plivarel::Bureau {
public:
    void bip() override {}
    void boiteMessage(std::string_view, std::string_view) override {}
    std::string saisieCachee(std::string_view, std::string_view) override { return reponse; }
    void termine() override {}

    std::string reponse;
};

// The text of a model file of n models of 45 "0"/"1" characters, each line
// ended by LF; the same n always gives the same models.
std::string fichierModeles(int n);

// A fresh folder under the system's temporary folder, removed at exit. Each
// subfolder "n<N>" holds a "modeles.txt" of N models for N in tailles.
class Dossier {
public:
    Dossier();
    ~Dossier();
    Dossier(const Dossier&) = delete;
    Dossier& operator=(const Dossier&) = delete;

    // Makes the subfolder of n models the current folder, writing its model
    // file the first time.
    void entre(int n);
    const std::filesystem::path& chemin() const { return chemin_; }

private:
    std::filesystem::path chemin_;
};

} // namespace banc
