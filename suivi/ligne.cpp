/*
 * Turns one check into a tab-separated line and back, with the calendar arithmetic and escaping
 * this needs. Writing joins the date, the escaped level and the counts into one string. Reading
 * makes one strict pass and fills a view that points into the caller's bytes, which must outlive
 * it; copieLigne() turns that view into independent values. The reader refuses what it does not
 * recognise instead of repairing it, so a change to a written field needs the matching change on
 * the reading side. The only state kept between calls is the last day converted by lisDate(), one
 * per thread.
 */
#include "suivi/ligne.h"

#include "suivi/texte.h"

#include <array>
#include <charconv>
#include <cstring>
#include <ctime>

namespace plivarel {

namespace {

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar, and
// back (H. Hinnant's algorithms).
std::int64_t joursDepuis1970(std::int64_t a, int m, int j)
{
    // The year is made to start in March, so that the leap day comes last and needs no special
    // case: January 1970 becomes month 10 of 1969.
    a -= m <= 2 ? 1 : 0;
    // An era is 400 years, a fixed 146097 days. Taking off 399 first makes the division round down
    // for negative years, which keeps annee within 0 to 399.
    const std::int64_t ere = (a >= 0 ? a : a - 399) / 400;
    const std::int64_t annee = a - ere * 400;
    // The 153 days of five months from March give the days before the month: for January, (153 *
    // 10 + 2) / 5 = 306.
    const std::int64_t jourAnnee = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + j - 1;
    const std::int64_t jourEre = annee * 365 + annee / 4 - annee / 100 + jourAnnee;
    // 719468 is the day count from 0000-03-01 to 1970-01-01. For that second date, 4 * 146097 +
    // 135080 - 719468 = 0.
    return ere * 146097 + jourEre - 719468;
}

struct Civil {
    std::int64_t annee;
    int mois, jour, heure, minute, seconde;
};

Civil civil(std::int64_t secondes)
{
    // Rounds down before 1970 too, so that reste stays within 0 to 86399: -1 gives day -1 and
    // reste 86399, which is 23:59:59.
    std::int64_t jours = secondes >= 0 ? secondes / 86400 : -((-secondes + 86399) / 86400);
    const std::int64_t reste = secondes - jours * 86400;
    jours += 719468;
    const std::int64_t ere = (jours >= 0 ? jours : jours - 146096) / 146097;
    const std::int64_t jourEre = jours - ere * 146097;
    // Takes the leap days out before dividing by 365. The last term matters on the era's final
    // day: 146096 - 100 + 4 - 1 = 145999 gives year 399, where 146000 would give 400.
    const std::int64_t annee = (jourEre - jourEre / 1460 + jourEre / 36524 - jourEre / 146096) / 365;
    const std::int64_t jourAnnee = jourEre - (365 * annee + annee / 4 - annee / 100);
    const std::int64_t mp = (5 * jourAnnee + 2) / 153;
    const int jour = static_cast<int>(jourAnnee - (153 * mp + 2) / 5 + 1);
    const int mois = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // Undoes the March start: January and February belong to the next calendar year.
    return {annee + ere * 400 + (mois <= 2 ? 1 : 0), mois, jour, static_cast<int>(reste / 3600),
            static_cast<int>(reste / 60 % 60), static_cast<int>(reste % 60)};
}

int joursDuMois(std::int64_t a, int m)
{
    static constexpr std::array<int, 12> jours{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool bissextile = (a % 4 == 0 && a % 100 != 0) || a % 400 == 0;
    return m == 2 && bissextile ? 29 : jours[static_cast<std::size_t>(m - 1)];
}

// Appends v in decimal with zeros in front up to largeur characters, so 3 in width 2 gives "03". A
// longer number is written whole, never cut.
void chiffres(std::string& s, std::int64_t v, int largeur)
{
    char tampon[24];
    const auto fin = std::to_chars(tampon, tampon + sizeof tampon, v).ptr;
    for (auto n = fin - tampon; n < largeur; ++n)
        s += '0';
    s.append(tampon, fin);
}

// Digits at s[i, i + n), or -1.
int lisChiffres(std::string_view s, std::size_t i, std::size_t n)
{
    // No bounds are checked here: lisDate() makes sure of the 25 characters before it calls.
    int v = 0;
    for (std::size_t k = i; k < i + n; ++k) {
        if (s[k] < '0' || s[k] > '9')
            return -1;
        v = v * 10 + (s[k] - '0');
    }
    return v;
}

void ajouteJour(std::string& s, const Civil& c)
{
    chiffres(s, c.annee, 4);
    s += '-';
    chiffres(s, c.mois, 2);
    s += '-';
    chiffres(s, c.jour, 2);
}

} // namespace

Horodatage horodatageMaintenant()
{
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    std::tm utc{};
    ::localtime_r(&t, &local);
    ::gmtime_r(&t, &utc);
    // The offset from the two broken-down times, with POSIX alone.
    const std::int64_t l = joursDepuis1970(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) * 86400
                           + local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    // Both sides go through the day count, so the difference holds across midnight: 00:30 on the
    // 23rd here against 23:30 on the 22nd in UTC gives 3600.
    const std::int64_t u = joursDepuis1970(utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday) * 86400
                           + utc.tm_hour * 3600 + utc.tm_min * 60 + utc.tm_sec;
    // The division and multiplication by 60 drop odd seconds, for which the written offset has no
    // place.
    return {static_cast<std::int64_t>(t), static_cast<int>((l - u) / 60 * 60)};
}

std::string texteDate(Horodatage h)
{
    // Adding the offset first makes the UTC arithmetic of civil() yield the local fields.
    const Civil c = civil(h.secondes + h.decalage);
    std::string s;
    s.reserve(25);
    ajouteJour(s, c);
    s += 'T';
    chiffres(s, c.heure, 2);
    s += ':';
    chiffres(s, c.minute, 2);
    s += ':';
    chiffres(s, c.seconde, 2);
    // The sign is written apart, so hours and minutes come from the absolute value: -12600 gives
    // "-03:30".
    const int d = h.decalage < 0 ? -h.decalage : h.decalage;
    s += h.decalage < 0 ? '-' : '+';
    chiffres(s, d / 3600, 2);
    s += ':';
    chiffres(s, d / 60 % 60, 2);
    return s;
}

std::string texteJour(Horodatage h)
{
    std::string s;
    ajouteJour(s, civil(h.secondes + h.decalage));
    return s;
}

std::optional<Horodatage> lisDate(std::string_view s)
{
    // 2026-12-22T10:15:03+01:00
    if (s.size() != 25 || s[4] != '-' || s[7] != '-' || s[10] != 'T' || s[13] != ':' || s[16] != ':'
        || (s[19] != '+' && s[19] != '-') || s[22] != ':')
        return std::nullopt;
    // The lines of a session share their day: its count of days is kept
    // from the last date read on this thread.
    struct Jour {
        std::uint64_t debut = 0; // "2026-12-" as read into a word
        std::uint16_t fin = 0;   // "22"
        std::int64_t depuis1970 = 0;
    };
    // Its zero words match no date, since lu.debut always holds the dashes checked above.
    thread_local Jour dernierJour;
    Jour lu;
    std::memcpy(&lu.debut, s.data(), sizeof lu.debut);
    std::memcpy(&lu.fin, s.data() + sizeof lu.debut, sizeof lu.fin);
    std::int64_t jours = 0;
    if (lu.debut == dernierJour.debut && lu.fin == dernierJour.fin) {
        jours = dernierJour.depuis1970;
    } else {
        const int a = lisChiffres(s, 0, 4);
        const int m = lisChiffres(s, 5, 2);
        const int j = lisChiffres(s, 8, 2);
        // The month is tested before joursDuMois() uses it as a table index.
        if (a < 0 || m < 1 || m > 12 || j < 1 || j > joursDuMois(a, m))
            return std::nullopt;
        jours = joursDepuis1970(a, m, j);
        lu.depuis1970 = jours;
        // Kept only once the date has passed, so a later match means that these ten characters
        // need no second check.
        dernierJour = lu;
    }
    const int h = lisChiffres(s, 11, 2);
    const int mi = lisChiffres(s, 14, 2);
    const int se = lisChiffres(s, 17, 2);
    const int dh = lisChiffres(s, 20, 2);
    const int dm = lisChiffres(s, 23, 2);
    // The bound is on the whole offset: 18:00 passes, 18:01 does not.
    if (h < 0 || h > 23 || mi < 0 || mi > 59 || se < 0 || se > 59 || dh < 0 || dm < 0 || dm > 59
        || dh * 60 + dm > 18 * 60)
        return std::nullopt;
    const int decalage = (s[19] == '-' ? -1 : 1) * (dh * 3600 + dm * 60);
    // The text is local time, so the offset is taken off: 10:15:03+01:00 is 09:15:03 in UTC.
    return Horodatage{jours * 86400 + h * 3600 + mi * 60 + se - decalage, decalage};
}

VersionSuivi versionSuivi(std::string_view premiereLigne)
{
    // Only the first field decides, or the whole line when it has no tab; the column names play no
    // part.
    const std::string_view premier = premiereLigne.substr(0, premiereLigne.find('\t'));
    if (premier == marqueSuivi)
        return VersionSuivi::cetteVersion;
    constexpr std::string_view prefixe = "#plivarel-suivi ";
    if (premier.starts_with(prefixe) && texte::entier(premier.substr(prefixe.size())))
        return VersionSuivi::autreVersion;
    return VersionSuivi::etranger;
}

std::string echappe(std::string_view s)
{
    static constexpr char hexa[] = "0123456789ABCDEF";
    std::string r;
    r.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const texte::Caractere c = texte::caractere(s, i);
        const unsigned char b = static_cast<unsigned char>(s[i]);
        // A length of 0 stands for a byte that begins no valid character: it is escaped alone,
        // 0xFF as \xFF, and the scan resumes at the next byte.
        if (c.longueur == 0 || texte::estControle(c.point) || b == '\\') {
            switch (b) {
            case '\\': r += "\\\\"; break;
            case '\t': r += "\\t"; break;
            case '\n': r += "\\n"; break;
            case '\r': r += "\\r"; break;
            default:
                // A C1 control is two bytes: both are escaped, one by one.
                for (std::size_t k = 0; k < (c.longueur == 0 ? 1 : c.longueur); ++k) {
                    const unsigned char o = static_cast<unsigned char>(s[i + k]);
                    r += "\\x";
                    r += hexa[o >> 4];
                    r += hexa[o & 0xF];
                }
            }
            i += c.longueur == 0 ? 1 : c.longueur;
        } else {
            r.append(s.substr(i, c.longueur));
            i += c.longueur;
        }
    }
    return r;
}

std::optional<std::string> desechappe(std::string_view s)
{
    // Lowercase digits give -1, because echappe() writes uppercase only.
    const auto hexa = [](char c) {
        return c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    };
    std::string r;
    r.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            r += s[i];
            continue;
        }
        if (++i == s.size())
            return std::nullopt;
        switch (s[i]) {
        case '\\': r += '\\'; break;
        case 't': r += '\t'; break;
        case 'n': r += '\n'; break;
        case 'r': r += '\r'; break;
        case 'x': {
            // i is on the "x" here, so both digits must still lie inside the text.
            if (i + 2 >= s.size())
                return std::nullopt;
            const int h = hexa(s[i + 1]);
            const int b = hexa(s[i + 2]);
            if (h < 0 || b < 0)
                return std::nullopt;
            r += static_cast<char>(h * 16 + b);
            i += 2;
            break;
        }
        default: return std::nullopt;
        }
    }
    return r;
}

std::string texteLigne(const LigneSuivi& l)
{
    std::string s;
    s.reserve(100 + l.niveau.size());
    s += texteDate(l.date);
    s += '\t';
    s += echappe(l.niveau);
    s += '\t';
    s += l.modele;
    s += '\t';
    // 0 leaves the field empty, and lisLigne() takes an empty field here as valid.
    if (l.numero > 0)
        chiffres(s, l.numero, 1);
    s += '\t';
    chiffres(s, l.erreurs, 1);
    s += '\t';
    chiffres(s, l.essai, 1);
    s += '\t';
    chiffres(s, l.secondes, 1);
    s += '\n';
    return s;
}

namespace {

constexpr std::size_t rien = std::string_view::npos;

// A count at l[i] up to the next tab or the line's end, as the writer
// writes it (texte::entier): where it ends, or rien.
std::size_t compte(std::string_view l, std::size_t i, std::int64_t& v)
{
    const std::size_t debut = i;
    v = 0;
    for (; i < l.size() && l[i] != '\t'; ++i) {
        const unsigned chiffre = static_cast<unsigned char>(l[i]) - static_cast<unsigned>('0');
        if (chiffre > 9)
            return rien;
        v = v * 10 + chiffre;
    }
    const std::size_t n = i - debut;
    // At most nine digits, so that the value fits the int to which lisLigne() narrows it. "0" is
    // accepted, "07" is not.
    if (n == 0 || n > 9 || (n > 1 && l[debut] == '0'))
        return rien;
    return i;
}

// 45 cells of "0" and "1", eight at a time: each byte minus "0" must be 0
// or 1.
bool cellules(const char* p)
{
    constexpr std::uint64_t zeros = 0x3030303030303030u;
    constexpr std::uint64_t uns = 0x0101010101010101u;
    std::size_t k = 0;
    for (; k + 8 <= cellulesModele; k += 8) {
        std::uint64_t mot;
        // memcpy reads the word whatever the alignment of p. A "2" leaves 0x02 after the XOR,
        // outside the mask, and fails. Five words cover 40 cells; the loop below takes the last
        // five.
        std::memcpy(&mot, p + k, sizeof mot);
        if (((mot ^ zeros) & ~uns) != 0)
            return false;
    }
    for (; k < cellulesModele; ++k)
        if ((p[k] & ~1) != '0')
            return false;
    return true;
}

// What a byte of the level field may be.
enum class Octet : unsigned char { simple, tab, controle, autre };
constexpr std::array<Octet, 256> classes = [] {
    std::array<Octet, 256> c{};
    for (std::size_t b = 0; b < c.size(); ++b)
        c[b] = b < 0x20 || b == 0x7F ? Octet::controle : b >= 0x80 || b == '\\' ? Octet::autre : Octet::simple;
    // Set after the loop, which classed the tab as a control character.
    c['\t'] = Octet::tab;
    return c;
}();

} // namespace

// One pass over the fields in their order: the date's 25 characters, the
// level up to its tab, the 45 cells, then the four counts.
bool lisLigne(std::string_view ligne, VueLigneSuivi& v)
{
    constexpr std::size_t tailleDate = 25;
    // The sum is 79, the shortest possible check: level and number empty, one digit in each of the
    // three other counts. It also makes the fixed positions read next valid.
    if (ligne.size() < tailleDate + 1 + 1 + cellulesModele + 1 + 1 + 1 + 1 + 1 + 1 + 1 || ligne[tailleDate] != '\t')
        return false;
    const auto date = lisDate(ligne.substr(0, tailleDate));
    if (!date)
        return false;
    v.date = *date;

    // A level that the writer could not have written is no check:
    // raw control characters, bytes that are not UTF-8, unknown escapes.
    std::size_t i = tailleDate + 1;
    bool simple = true;
    for (; i < ligne.size(); ++i) {
        const Octet o = classes[static_cast<unsigned char>(ligne[i])];
        if (o == Octet::tab)
            break;
        if (o == Octet::controle)
            return false;
        simple = simple && o == Octet::simple;
    }
    v.niveauEcrit = ligne.substr(tailleDate + 1, i - tailleDate - 1);
    // A level of plain characters skips both tests. desechappe() is called only to learn whether
    // the escapes hold; the view keeps the text as written.
    if (!simple && (!texte::utf8Valide(v.niveauEcrit) || !desechappe(v.niveauEcrit)))
        return false;

    const std::size_t m = i + 1;
    // If the level ran to the end of the line without a tab, m lies past the end and the first
    // test refuses the line before a cell is read.
    if (m + cellulesModele >= ligne.size() || ligne[m + cellulesModele] != '\t' || !cellules(ligne.data() + m))
        return false;
    v.modele = ligne.substr(m, cellulesModele);

    std::size_t j = m + cellulesModele + 1;
    std::int64_t n = 0;
    // With an empty number, j stays on the tab that ends the field, just where compte() would have
    // left it.
    if (j < ligne.size() && ligne[j] != '\t') {
        j = compte(ligne, j, n);
        if (j == rien || n < 1 || n > numeroMax)
            return false;
        v.numero = static_cast<int>(n);
    }
    std::int64_t erreurs = 0, essai = 0;
    // compte() stops on a tab or at the end of the line. The first test refuses a line that ended
    // too early; otherwise j + 1 begins the next field.
    if (j >= ligne.size() || (j = compte(ligne, j + 1, erreurs)) == rien || erreurs > erreursMax)
        return false;
    if (j >= ligne.size() || (j = compte(ligne, j + 1, essai)) == rien || essai < 1)
        return false;
    // The last count must reach the end of the line, so a further tab, from an extra field or a
    // second line run on, is refused.
    if (j >= ligne.size() || (j = compte(ligne, j + 1, v.secondes)) == rien || j != ligne.size())
        return false;
    v.erreurs = static_cast<int>(erreurs);
    v.essai = static_cast<int>(essai);
    return true;
}

LigneSuivi copieLigne(const VueLigneSuivi& v)
{
    LigneSuivi l;
    l.date = v.date;
    // The fallback keeps the raw text for a view that did not come from lisLigne(), which already
    // refuses a level that cannot be unescaped.
    l.niveau = desechappe(v.niveauEcrit).value_or(std::string(v.niveauEcrit));
    l.modele = std::string(v.modele);
    l.numero = v.numero;
    l.erreurs = v.erreurs;
    l.essai = v.essai;
    l.secondes = v.secondes;
    return l;
}

} // namespace plivarel
