#include "qt/netz/qt_httpklient.h"

#include "storage/cp1252.h"
#include "storage/sprintf.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTimer>

#include <ostream>

namespace zsf {
namespace {

// What Qt may hold of a body before it is written to the receive stream; beyond it, it stops
// reading from the connection until the program has caught up.
constexpr qint64 kLesepuffer = 256 * 1024;

QString Unicode(const std::string& cp1252) {
    return QString::fromStdString(Utf8(cp1252));
}

bool HttpSchema(const QUrl& url) {
    const QString schema = url.scheme().toLower();
    return schema == "http" || schema == "https";
}

// An error answer's body is a page about the error, not the document asked for.
bool Fehlerstatus(const QNetworkReply* antwort) {
    return antwort->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() >= 400;
}

// Where an answer redirects to; empty when it is no redirection.
long long AngekuendigteLaenge(const QNetworkReply* antwort) {
    const QVariant laenge = antwort->header(QNetworkRequest::ContentLengthHeader);
    return laenge.isValid() ? laenge.toLongLong() : -1;
}

QUrl Umleitungsziel(const QNetworkReply* antwort) {
    const int status = antwort->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray ort = antwort->rawHeader("Location");
    if (status < 300 || status >= 400 || ort.isEmpty())
        return {};
    return antwort->url().resolved(QUrl::fromEncoded(ort, QUrl::TolerantMode));
}

// A redirection is followed to HTTP or HTTPS addresses, but never from HTTPS down to HTTP.
bool Folgen(const QUrl& von, const QUrl& nach) {
    return HttpSchema(nach) && !nach.host().isEmpty() &&
           !(von.scheme().toLower() == "https" && nach.scheme().toLower() == "http");
}

} // namespace

// Why a finished request failed, as the user is told. Qt reports an answer it could not read as
// a connection the server closed, and takes no status line before it has the whole header.
std::string QtHttpKlient::Grund(const QNetworkReply* antwort) {
    using enum Fehlerart;
    const QVariant status = antwort->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.toInt() >= 400)
        return Statusgrund(status.toInt(),
                           Cp1252(antwort->attribute(QNetworkRequest::HttpReasonPhraseAttribute)
                                      .toString()
                                      .trimmed()
                                      .toStdString()));
    switch (antwort->error()) {
    case QNetworkReply::HostNotFoundError:
        return Grundtext(ServerUnbekannt);
    case QNetworkReply::ConnectionRefusedError:
        return Grundtext(Abgelehnt);
    case QNetworkReply::RemoteHostClosedError:
        return Grundtext(status.isValid() ? Beendet : OhneAntwortBeendet);
    case QNetworkReply::UnknownNetworkError: // the socket's other errors, "Network unreachable"
        return Grundtext(status.isValid() ? Gestoert : Unerreichbar);
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        return Grundtext(Unerreichbar);
    case QNetworkReply::TimeoutError:
        return Grundtext(Zeitueberschreitung);
    case QNetworkReply::SslHandshakeFailedError:
        return Grundtext(SichereVerbindung);
    case QNetworkReply::ProtocolFailure:
        return Grundtext(UngueltigeAntwort);
    default:
        return Grundtext("Qt", antwort->error());
    }
}

QtHttpKlient::QtHttpKlient() = default;

QtHttpKlient::~QtHttpKlient() {
    Ereignisse = nullptr;
    Abort();
    delete netz_.data();
}

void QtHttpKlient::RuhezeitUm() {
    if (RuhezeitUeberstanden())
        PeriodeBeginnen();
    else if (antwort_)
        antwort_->abort();
}

void QtHttpKlient::PeriodeBeginnen() {
    periodenstand_ = eingetroffen_;
    ruhe_->start(Ruhezeitlimit);
}

QUrl QtHttpKlient::Adresse() {
    const QUrl url(Unicode(URL), QUrl::TolerantMode);
    if (!url.isValid() || url.host().isEmpty() || !HttpSchema(url))
        Scheitern("keine HTTP-Adresse");
    return url;
}

QNetworkReply* QtHttpKlient::Senden(const QUrl& ziel, bool kopf) {
    if (!netz_) {
        netz_ = new QNetworkAccessManager(QCoreApplication::instance());
        netz_->setProxy(QNetworkProxy::NoProxy);
        ruhe_ = new QTimer(netz_);
        ruhe_->setSingleShot(true);
        QObject::connect(ruhe_, &QTimer::timeout, netz_, [this] { RuhezeitUm(); });
    }
    QNetworkRequest anfrage(ziel);
    anfrage.setRawHeader("User-Agent", QByteArray::fromStdString(Agent));
    anfrage.setRawHeader("Accept", QByteArray::fromStdString(Accept));
    anfrage.setRawHeader("Accept-Encoding", "identity");
    anfrage.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    abgebrochen_ = false;
    stillstand_.clear();
    beantwortet_ = false;
    eingetroffen_ = 0;
    antwort_ = kopf ? netz_->head(anfrage) : netz_->get(anfrage);
    // The periods of the body count from the end of the answer's header, once.
    QObject::connect(antwort_, &QNetworkReply::metaDataChanged, netz_.data(), [this] {
        if (!beantwortet_) {
            beantwortet_ = true;
            PeriodeBeginnen();
        }
    });
    PeriodeBeginnen();
    return antwort_;
}

void QtHttpKlient::Head() {
    Abort();
    angefragt_ = Adresse();
    QUrl ziel = angefragt_;
    for (int umleitungen = 0;; ++umleitungen) {
        const auto fertig = KopfSenden(ziel);
        const QUrl weiter = Umleitungsziel(fertig.get());
        if (weiter.isEmpty()) {
            if (fertig->error() != QNetworkReply::NoError || Fehlerstatus(fertig.get()))
                Scheitern(Grund(fertig.get()));
            docName_ = Dokumentname(fertig.get());
            return;
        }
        if (umleitungen == kHoechstensUmleitungen || !Folgen(ziel, weiter))
            Scheitern(kUmleitungsgrund);
        ziel = weiter;
    }
}

// One HEAD request, waited for in a loop of its own, so that the window stays responsive.
std::unique_ptr<QNetworkReply> QtHttpKlient::KopfSenden(const QUrl& ziel) {
    QPointer<QNetworkReply> antwort = Senden(ziel, true);
    QEventLoop schleife;
    QObject::connect(antwort, &QNetworkReply::finished, &schleife, &QEventLoop::quit);
    if (!antwort->isFinished())
        schleife.exec();
    ruhe_->stop();
    antwort_ = nullptr;
    std::unique_ptr<QNetworkReply> fertig(antwort.data());
    if (abgebrochen_ || !fertig)
        Scheitern("abgebrochen");
    if (!stillstand_.empty())
        Scheitern(stillstand_);
    return fertig;
}

void QtHttpKlient::GetASync() {
    Abort();
    AbrufBeginnen();
    angefragt_ = Adresse();
    Abrufen(angefragt_);
}

void QtHttpKlient::Abrufen(const QUrl& ziel) {
    QNetworkReply* antwort = Senden(ziel, false);
    antwort->setReadBufferSize(kLesepuffer);
    QObject::connect(antwort, &QNetworkReply::readyRead, netz_.data(),
                     [this, antwort] { Lesen(antwort); });
    QObject::connect(antwort, &QNetworkReply::finished, netz_.data(),
                     [this, antwort] { Beendet(antwort); });
}

void QtHttpKlient::Abort() {
    if (!antwort_)
        return;
    QNetworkReply* antwort = antwort_;
    antwort_ = nullptr;
    abgebrochen_ = true;
    ruhe_->stop();
    // A GET reports nothing more; a HEAD still ends the loop it waits in.
    QObject::disconnect(antwort, nullptr, netz_.data(), nullptr);
    const bool kopf = antwort->operation() == QNetworkAccessManager::HeadOperation;
    antwort->abort();
    if (!kopf)
        antwort->deleteLater();
}

void QtHttpKlient::Warten(std::chrono::milliseconds hoechstens) {
    QTimer wecker;
    wecker.setSingleShot(true);
    wecker.start(hoechstens);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void QtHttpKlient::Lesen(QNetworkReply* antwort) {
    const QByteArray daten = antwort->readAll();
    eingetroffen_ += daten.size();
    if (daten.isEmpty() || Fehlerstatus(antwort) || !Umleitungsziel(antwort).isEmpty())
        return;
    Beginnen(AngekuendigteLaenge(antwort));
    if (antwort_ != antwort)
        return; // aborted by the event
    Weitergeben(daten.constData(), daten.size());
}

void QtHttpKlient::Beendet(QNetworkReply* antwort) {
    ruhe_->stop();
    antwort_ = nullptr;
    antwort->deleteLater();
    const QUrl weiter = Umleitungsziel(antwort);
    if (stillstand_.empty() && !weiter.isEmpty()) {
        if (umleitungen_++ < kHoechstensUmleitungen && Folgen(antwort->url(), weiter))
            Abrufen(weiter);
        else
            Fehlschlag(kUmleitungsgrund);
        return;
    }
    Abschliessen(
        antwort->error() != QNetworkReply::NoError || Fehlerstatus(antwort),
        [antwort] { return Grund(antwort); }, AngekuendigteLaenge(antwort));
}

// The document as the address names it when no redirection happened, so that its spelling
// (percent-encoding included) is the one the address was given in.
std::string QtHttpKlient::Dokumentname(const QNetworkReply* antwort) const {
    const QUrl beantwortet = antwort->url();
    if (beantwortet.path().isEmpty())
        return {};
    if (beantwortet != angefragt_)
        return Cp1252(beantwortet.fileName(QUrl::FullyEncoded).toStdString());
    const std::string adresse = URL.substr(0, URL.find_first_of("?#"));
    return adresse.substr(adresse.rfind('/') + 1);
}

} // namespace zsf
