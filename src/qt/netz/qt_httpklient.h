#pragma once

#include "platform/httpklient.h"

#include <QPointer>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace zsf {

// The HTTP client on Qt Network: HTTP and HTTPS, no proxy, redirections followed (but never
// from HTTPS to HTTP), bodies taken as sent (no compression asked for). It may be created
// before the application object; its requests need one.
//
// It follows redirections itself, request by request: Qt's own following sometimes sends the
// first request twice.
class QtHttpKlient : public HttpKlient {
public:
    QtHttpKlient();
    ~QtHttpKlient() override;

    void Head() override;
    void GetASync() override;
    void Abort() override;
    void Warten(std::chrono::milliseconds hoechstens) override;
    std::string DocName() const override { return docName_; }
    long long ContentLength() const override { return laenge_; }
    long long RcvdCount() const override { return empfangen_; }
    bool Abgerissen() const override { return abgerissen_; }

private:
    [[noreturn]] void Scheitern(const std::string& grund);
    void Fehlschlag(const std::string& grund);
    void RuhezeitUm();
    void PeriodeBeginnen();
    QUrl Adresse();
    QNetworkReply* Senden(const QUrl& ziel, bool kopf);
    std::unique_ptr<QNetworkReply> KopfSenden(const QUrl& ziel);
    void Abrufen(const QUrl& ziel);
    void Lesen(QNetworkReply* antwort);
    void Beendet(QNetworkReply* antwort);
    void Beginnen(QNetworkReply* antwort);
    void Melden(void (HttpEreignisse::*ereignis)());
    std::string Dokumentname(const QNetworkReply* antwort) const;

    // Owned by the application object, which may end first; the timer belongs to it too.
    QPointer<QNetworkAccessManager> netz_;
    QTimer* ruhe_ = nullptr; // fires at the end of every quiet-time period
    QPointer<QNetworkReply> antwort_;
    QUrl angefragt_;
    int umleitungen_ = 0; // followed so far by the running GET
    std::string docName_;
    long long laenge_ = 0;
    long long empfangen_ = 0;
    long long eingetroffen_ = 0;  // body bytes of the running request, whatever its answer
    long long periodenstand_ = 0; // eingetroffen_ when the quiet-time period began
    bool beantwortet_ = false;    // the running request's answer header has arrived
    bool begonnen_ = false;
    bool abgerissen_ = false;
    bool abgebrochen_ = false;
    std::string stillstand_; // why the running request was given up as stalled, if it was
};

} // namespace zsf
