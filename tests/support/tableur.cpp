/*
 * Has LibreOffice convert a CSV file to flat XML, then reads the rows back by plain text search
 * rather than with an XML parser. litAvecCalc runs the conversion and hands the resulting text to
 * lignesFods, which walks the rows, then the cells of each row. Failures to convert come back as
 * nullopt, with the reason in erreur.
 */
#include "tests/support/tableur.h"

#include "tests/support/fichiers.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace plivarel::test {

namespace {

// The key includes the blank before the name and the =" after it, so that "office:value" does not
// match "office:value-type". A missing attribute gives an empty text, which lignesFods takes as an
// empty cell or as no repetition.
std::string attribut(std::string_view balise, std::string_view nom)
{
    // Appended, not " " + ...: GCC 12 at -O3 warns falsely (-Wrestrict) on a
    // literal added to a string.
    std::string cle = " ";
    cle.append(nom).append("=\"");
    const std::size_t i = balise.find(cle);
    if (i == std::string_view::npos)
        return "";
    const std::size_t debut = i + cle.size();
    return std::string(balise.substr(debut, balise.find('"', debut) - debut));
}

std::string sansEntites(std::string s)
{
    // "&amp;" comes last: "&amp;lt;" stands for the text "&lt;", and replacing the ampersand first
    // would turn it into "<".
    for (const auto& [entite, c] : {std::pair{"&apos;", "'"}, {"&quot;", "\""}, {"&lt;", "<"}, {"&gt;", ">"},
                                    {"&amp;", "&"}})
        for (std::size_t i; (i = s.find(entite)) != std::string::npos;)
            s.replace(i, std::string_view(entite).size(), c);
    return s;
}

} // namespace

std::vector<std::vector<Cellule>> lignesFods(const std::string& xml)
{
    std::vector<std::vector<Cellule>> lignes;
    for (std::size_t r = 0; (r = xml.find("<table:table-row", r)) != std::string::npos;) {
        const std::size_t finLigne = xml.find("</table:table-row>", r);
        const std::string ligne = xml.substr(r, finLigne - r);
        r = finLigne;
        std::vector<Cellule> cellules;
        for (std::size_t c = 0; (c = ligne.find("<table:table-cell", c)) != std::string::npos;) {
            const std::size_t finBalise = ligne.find('>', c);
            const std::string balise = ligne.substr(c, finBalise - c);
            c = finBalise;
            Cellule cel{attribut(balise, "office:value-type"), ""};
            // Numbers and dates are taken from the attributes, which hold the value itself and not
            // its displayed form; a string is in the first text:p after the tag.
            if (cel.type == "float")
                cel.valeur = attribut(balise, "office:value");
            else if (cel.type == "date")
                cel.valeur = attribut(balise, "office:date-value");
            else if (cel.type == "string" && !balise.ends_with("/")) {
                const std::size_t p = ligne.find("<text:p>", c);
                cel.valeur = sansEntites(ligne.substr(p + 8, ligne.find("</text:p>", p) - p - 8));
            }
            const std::string repete = attribut(balise, "table:number-columns-repeated");
            // A repeat count of 3 gives three equal cells. The cap of 64 keeps a long run of empty
            // cells from swelling the row, and holds for filled cells too.
            for (int k = repete.empty() ? 1 : std::min(std::atoi(repete.c_str()), 64); k > 0; --k)
                cellules.push_back(cel);
        }
        // Trimming must follow the expansion, which may just have added empty cells. Rows left
        // with nothing are dropped, so an index in the result need not be the sheet's row number.
        while (!cellules.empty() && cellules.back().type.empty())
            cellules.pop_back();
        if (!cellules.empty())
            lignes.push_back(cellules);
    }
    return lignes;
}

std::optional<std::vector<std::vector<Cellule>>> litAvecCalc(const std::filesystem::path& dossier,
                                                             const std::string& csv, const std::string& options,
                                                             std::string& erreur)
{
    if (std::system("command -v soffice >/dev/null") != 0) {
        erreur = "soffice is needed: install libreoffice-calc-nogui";
        return std::nullopt;
    }
    std::string fods = std::filesystem::path(csv).stem().string();
    fods.append(".fods");
    // Without this, a file left by an earlier run would pass the existence test below and hide a
    // failed conversion.
    std::filesystem::remove(dossier / fods);
    const std::string commande = "cd '" + dossier.string() + "' && soffice -env:UserInstallation=file://"
                                 + dossier.string() + "/profil --headless --infilter=\"CSV:" + options
                                 + "\" --convert-to fods --outdir . '" + csv + "' >journal-calc.txt 2>&1";
    if (std::system(commande.c_str()) != 0 || !std::filesystem::exists(dossier / fods)) {
        erreur = litFichier(dossier / "journal-calc.txt");
        return std::nullopt;
    }
    return lignesFods(litFichier(dossier / fods));
}

} // namespace plivarel::test
