#include "storage/datenbank.h"

#include "platform/meldungen.h"
#include "storage/sprintf.h"
#include "storage/sqlite_speicher.h"

#include <sqlite3.h>

#include <cctype>

namespace zsf {
namespace {

constexpr int kLaengsterWert = 2 << 20;
constexpr int kLaengstesMuster = 1000;
// Well above what a district of a hundred times the usual size needs.
constexpr sqlite3_int64 kSqliteSpeicher = sqlite3_int64{512} << 20;

} // namespace

Datenbank::~Datenbank() {
    Schliessen();
}

bool Datenbank::Oeffnen(const std::filesystem::path& pfad, bool nurLesen) {
    return Verbinden(pfad, nurLesen, false);
}

bool Datenbank::UnveraenderlichOeffnen(const std::filesystem::path& pfad) {
    return Verbinden(pfad, true, true);
}

namespace {

// The name SQLite opens: the path, or a URI that carries `immutable=1`, with every byte but
// letters, digits, "-._~/:" written as %XX.
std::string Dateiname(const std::filesystem::path& pfad, bool unveraenderlich) {
    const auto utf8 = pfad.u8string();
    if (!unveraenderlich)
        return std::string(utf8.begin(), utf8.end());
    std::error_code ec;
    const auto absolut = std::filesystem::absolute(pfad, ec).generic_u8string();
    // An empty authority, then the path: "C:/..." is written "/C:/...".
    std::string uri = absolut.starts_with(u8"/") ? "file://" : "file:///";
    for (const char8_t zeichen : absolut) {
        const auto c = static_cast<char>(zeichen);
        if (std::string_view("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~/:")
                .find(c) != std::string_view::npos)
            uri += c;
        else
            uri += Sprintf("%%%02X", static_cast<unsigned char>(c));
    }
    return uri + "?immutable=1";
}

} // namespace

bool Datenbank::Verbinden(const std::filesystem::path& pfad, bool nurLesen, bool unveraenderlich) {
    Schliessen();
    // Something at the path that is no regular file (a FIFO, a device) would keep SQLite waiting.
    std::error_code ec;
    const auto art = std::filesystem::status(pfad, ec).type();
    if (art != std::filesystem::file_type::not_found && art != std::filesystem::file_type::regular)
        return false;
    // Before SQLite's first use; where that has passed, SQLite bounds its heap itself.
    static const bool eigeneGrenze = SqliteSpeicherBegrenzen(kSqliteSpeicher);
    const auto name = Dateiname(pfad, unveraenderlich);
    // A connection is only ever used by the thread that opened it.
    const int flags =
        SQLITE_OPEN_NOMUTEX | (unveraenderlich ? SQLITE_OPEN_URI : 0) |
        (nurLesen ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // The file is known by its identity before and after SQLite opens it: where another program
    // put a new file at the path meanwhile, it would be unknown which one the connection reads.
    sqlite3* handle = nullptr;
    for (int versuch = 0;; ++versuch) {
        const auto vorher = DateistandLesen(pfad);
        if (sqlite3_open_v2(name.c_str(), &handle, flags, nullptr) != SQLITE_OK) {
            sqlite3_close(handle);
            return false;
        }
        geoeffnet_ = DateistandLesen(pfad);
        if (geoeffnet_.SelbeDatei(vorher))
            break;
        sqlite3_close(handle);
        handle = nullptr;
        if (versuch == 3)
            return false;
    }
    sqlite3_db_config(handle, SQLITE_DBCONFIG_DQS_DML, 1, nullptr);
    sqlite3_db_config(handle, SQLITE_DBCONFIG_DQS_DDL, 1, nullptr);
    sqlite3_db_config(handle, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(handle, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(handle, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_db_config(handle, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    // Nor may a file exhaust the memory: no text or blob (and no row) beyond a couple of megabytes,
    // no LIKE pattern beyond a short one (the statements use none), SQLite's heap as a whole
    // bounded well above what the largest season needs, and no CHECK constraint of the file's
    // tables evaluated on our own writes.
    sqlite3_limit(handle, SQLITE_LIMIT_LENGTH, kLaengsterWert);
    sqlite3_limit(handle, SQLITE_LIMIT_LIKE_PATTERN_LENGTH, kLaengstesMuster);
    if (!eigeneGrenze)
        sqlite3_hard_heap_limit64(kSqliteSpeicher);
    sqlite3_exec(handle, "PRAGMA ignore_check_constraints=ON;", nullptr, nullptr, nullptr);
    // Room for the whole database of a large district in the page cache (32 MiB).
    sqlite3_exec(handle, "PRAGMA cache_size=-32768;", nullptr, nullptr, nullptr);
    handle_ = handle;
    nurLesen_ = nurLesen;
    pfad_ = pfad;
    return true;
}

bool Datenbank::Ersetzt() const {
    return handle_ != nullptr && !DateistandLesen(pfad_).SelbeDatei(geoeffnet_);
}

bool Datenbank::InTransaktion() const {
    return handle_ != nullptr && sqlite3_get_autocommit(handle_) == 0;
}

bool Datenbank::NebenlaeufigNutzbar() {
    return sqlite3_threadsafe() != 0;
}

void Datenbank::Schliessen() {
    BehalteneVerwerfen();
    AntwortenVergessen();
    veraendert_ = false;
    if (handle_ != nullptr) {
        sqlite3_close_v2(handle_);
        handle_ = nullptr;
    }
}

namespace {

// Binds the next parameters to the statement's '?'s and steps through its rows; false when a
// step fails.
template <typename Zeilenfunktion>
bool AnweisungAusfuehren(sqlite3_stmt* anweisung, const std::vector<std::string>& parameter,
                         std::size_t& naechsterParameter, Zeilenfunktion& zeile) {
    const int anzahl = sqlite3_bind_parameter_count(anweisung);
    for (int i = 1; i <= anzahl && naechsterParameter < parameter.size(); ++i) {
        const std::string& wert = parameter[naechsterParameter++];
        sqlite3_bind_text(anweisung, i, wert.data(), static_cast<int>(wert.size()),
                          SQLITE_TRANSIENT);
    }
    int rc;
    while ((rc = sqlite3_step(anweisung)) == SQLITE_ROW)
        zeile(anweisung);
    return rc == SQLITE_DONE;
}

} // namespace

bool Datenbank::AlleAnweisungen(std::string_view sql, const std::vector<std::string>& parameter,
                                const std::function<void(sqlite3_stmt*)>& zeile) const {
    if (handle_ == nullptr)
        return false;
    const char* rest = sql.data();
    const char* ende = sql.data() + sql.size();
    std::size_t naechsterParameter = 0;
    while (rest < ende) {
        sqlite3_stmt* anweisung = nullptr;
        const char* folgt = nullptr;
        if (sqlite3_prepare_v2(handle_, rest, static_cast<int>(ende - rest), &anweisung, &folgt) !=
            SQLITE_OK)
            return false;
        rest = folgt;
        if (anweisung == nullptr)
            continue; // blanks or a comment only
        AnweisungBeginnt(anweisung);
        const bool ok = AnweisungAusfuehren(anweisung, parameter, naechsterParameter, zeile);
        sqlite3_finalize(anweisung);
        AnweisungEndet();
        if (!ok)
            return false;
    }
    return true;
}

namespace {

bool NurLeerzeichen(const char* anfang, const char* ende) {
    for (; anfang < ende; ++anfang)
        if (!std::isspace(static_cast<unsigned char>(*anfang)))
            return false;
    return true;
}

// Statements are kept up to this number; then all are dropped and collecting starts again.
constexpr std::size_t kBehalteneAnweisungen = 128;
// Answers of up to this many rows are kept (a name, a score, a table's columns), up to this
// many answers.
constexpr int kKleineAntwort = 16;
constexpr std::size_t kBehalteneAntworten = 4096;

// The key of a kept answer: the statement and its parameters, each ended by a NUL.
std::string Antwortschluessel(std::string_view sql, const std::vector<std::string>& parameter) {
    std::string schluessel(sql);
    for (const auto& p : parameter) {
        schluessel += '\0';
        schluessel += p;
    }
    return schluessel;
}

} // namespace

sqlite3_stmt* Datenbank::BehalteneAnweisung(std::string_view sql) const {
    const std::string text(sql);
    if (const auto gefunden = behaltene_.find(text); gefunden != behaltene_.end())
        return gefunden->second;
    sqlite3_stmt* anweisung = nullptr;
    const char* folgt = nullptr;
    if (sqlite3_prepare_v2(handle_, text.c_str(), static_cast<int>(text.size()), &anweisung,
                           &folgt) != SQLITE_OK ||
        anweisung == nullptr || !NurLeerzeichen(folgt, text.c_str() + text.size())) {
        sqlite3_finalize(anweisung);
        return nullptr;
    }
    if (behaltene_.size() >= kBehalteneAnweisungen)
        BehalteneVerwerfen();
    behaltene_.emplace(text, anweisung);
    return anweisung;
}

void Datenbank::BehalteneVerwerfen() const {
    for (const auto& [text, anweisung] : behaltene_)
        sqlite3_finalize(anweisung);
    behaltene_.clear();
}

void Datenbank::AnweisungBeginnt(sqlite3_stmt* anweisung) const {
    // Transaction brackets count as reading; what a rollback undoes was written before it.
    if (!sqlite3_stmt_readonly(anweisung)) {
        AntwortenVergessen();
        veraendert_ = true;
    }
}

void Datenbank::AnweisungEndet() const {
    if (veraendert_ && !InTransaktion()) {
        AntwortenVergessen();
        veraendert_ = false;
    }
}

bool Datenbank::AntwortenGelten() const {
    // Within a transaction that reads nobody else can change the data. Only once it reads has
    // SQLite looked whether another program changed the file before; then its count of changes
    // tells whether the kept answers are still those of the file.
    if (sqlite3_txn_state(handle_, "main") == SQLITE_TXN_NONE && !LesenBeginnen())
        return false;
    unsigned stand = 0;
    if (sqlite3_file_control(handle_, "main", SQLITE_FCNTL_DATA_VERSION, &stand) != SQLITE_OK)
        return false;
    if (stand != antwortstand_) {
        AntwortenVergessen();
        antwortstand_ = stand;
    }
    return true;
}

bool Datenbank::LesenBeginnen() const {
    // An open transaction that has not read yet: reading the schema's version makes it read, so
    // that even its first query may be answered from what is kept.
    if (!InTransaktion())
        return false;
    sqlite3_stmt* anweisung = nullptr;
    if (sqlite3_prepare_v2(handle_, "PRAGMA schema_version;", -1, &anweisung, nullptr) !=
        SQLITE_OK) {
        sqlite3_finalize(anweisung);
        return false;
    }
    sqlite3_step(anweisung);
    sqlite3_finalize(anweisung);
    return sqlite3_txn_state(handle_, "main") != SQLITE_TXN_NONE;
}

void Datenbank::AntwortenVergessen() const {
    antworten_.clear();
    abgeleitete_.clear();
}

std::shared_ptr<const void> Datenbank::AbgeleitetesFinden(const std::string& schluessel) const {
    if (!behalten_ || !InTransaktion() || !AntwortenGelten())
        return nullptr;
    const auto gefunden = abgeleitete_.find(schluessel);
    return gefunden == abgeleitete_.end() ? nullptr : gefunden->second;
}

void Datenbank::AbgeleitetesBehalten(const std::string& schluessel,
                                     std::shared_ptr<const void> wert) const {
    if (behalten_ && InTransaktion() && !veraendert_ && AntwortenGelten())
        abgeleitete_.insert_or_assign(schluessel, std::move(wert));
}

void Datenbank::Zwischenspeichern(bool an) {
    behalten_ = an;
    if (!an) {
        BehalteneVerwerfen();
        AntwortenVergessen();
    }
}

bool Datenbank::Lesen(std::string_view sql, const std::vector<std::string>& parameter,
                      const std::function<void(sqlite3_stmt*)>& zeile) const {
    sqlite3_stmt* behalten = nullptr;
    if (behalten_ && handle_ != nullptr && !parameter.empty())
        behalten = BehalteneAnweisung(sql);
    if (behalten == nullptr)
        return AlleAnweisungen(sql, parameter, zeile);
    std::size_t naechsterParameter = 0;
    AnweisungBeginnt(behalten);
    const bool ok = AnweisungAusfuehren(behalten, parameter, naechsterParameter, zeile);
    sqlite3_reset(behalten);
    sqlite3_clear_bindings(behalten);
    AnweisungEndet();
    return ok;
}

Abfrageergebnis Datenbank::Abfragen(std::string_view sql,
                                    const std::vector<std::string>& parameter) const {
    std::string schluessel;
    if (behalten_ && InTransaktion()) {
        schluessel = Antwortschluessel(sql, parameter);
        if (AntwortenGelten())
            if (const auto gefunden = antworten_.find(schluessel); gefunden != antworten_.end())
                return gefunden->second;
    }
    Abfrageergebnis ergebnis;
    const bool ok = Lesen(sql, parameter, [&](sqlite3_stmt* anweisung) {
        const int n = sqlite3_column_count(anweisung);
        if (ergebnis.Spalten() == 0)
            ergebnis = Abfrageergebnis(n);
        ergebnis.ZeileAnfuegen(Abfragezeile(anweisung), n);
    });
    if (!ok)
        return {};
    if (!schluessel.empty() && !veraendert_ && ergebnis.Zeilen() <= kKleineAntwort &&
        AntwortenGelten()) {
        // A full store starts again, so that the answers of what is shown now are kept.
        if (antworten_.size() >= kBehalteneAntworten)
            antworten_.clear();
        antworten_.insert_or_assign(std::move(schluessel), ergebnis);
    }
    return ergebnis;
}

bool Datenbank::ZeilenDurchgehen(std::string_view sql, const std::vector<std::string>& parameter,
                                 const std::function<void(const Abfragezeile&)>& zeile) const {
    return Lesen(sql, parameter, [&](sqlite3_stmt* anweisung) { zeile(Abfragezeile(anweisung)); });
}

bool Datenbank::WertZuLang() const {
    return handle_ != nullptr && sqlite3_errcode(handle_) == SQLITE_TOOBIG;
}

bool Datenbank::Ausfuehren(std::string_view sql, std::string* fehler,
                           const std::vector<std::string>& parameter) {
    const bool ok = AlleAnweisungen(sql, parameter, [](sqlite3_stmt*) {});
    if (!ok && fehler != nullptr)
        *fehler = handle_ != nullptr ? sqlite3_errmsg(handle_)
                                     : "keine Datenbank ge\xF6"
                                       "ffnet";
    return ok;
}

Abfrageergebnis AbfragenUndBehalten(const Datenbank& db, std::string_view sql,
                                    const std::vector<std::string>& parameter) {
    return *db.Abgeleitet<Abfrageergebnis>("Abfrage\n" + Antwortschluessel(sql, parameter),
                                           [&] { return db.Abfragen(sql, parameter); });
}

std::string Schreibfehler(const std::string& sql, const std::string& fehler) {
    return Sprintf("Fehler\n\r%s\n\r%s", sql.c_str(), fehler.c_str());
}

bool SchreibenMitMeldung(Datenbank& db, Meldungen& meldungen, const std::string& sql) {
    std::string fehler;
    if (db.Ausfuehren(sql, &fehler))
        return true;
    meldungen.Zeigen(Schreibfehler(sql, fehler), "Fehler", Meldungssymbol::Keins,
                     Meldungsknoepfe::Ok);
    return false;
}

void SchreibenOhneMeldung(Datenbank& db, const std::string& sql) {
    db.Ausfuehren(sql);
}

} // namespace zsf
