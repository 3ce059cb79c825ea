#pragma once

#include "platform/uebertragender_httpklient.h"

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
class QtHttpKlient : public UebertragenderHttpKlient {
public:
    QtHttpKlient();
    ~QtHttpKlient() override;

    void Head() override;
    void GetASync() override;
    void Abort() override;
    void Warten(std::chrono::milliseconds hoechstens) override;

private:
    void RuhezeitUm();
    void PeriodeBeginnen();
    QUrl Adresse();
    QNetworkReply* Senden(const QUrl& ziel, bool kopf);
    std::unique_ptr<QNetworkReply> KopfSenden(const QUrl& ziel);
    void Abrufen(const QUrl& ziel);
    void Lesen(QNetworkReply* antwort);
    void Beendet(QNetworkReply* antwort);
    std::string Dokumentname(const QNetworkReply* antwort) const;
    static std::string Grund(const QNetworkReply* antwort);

    // Owned by the application object, which may end first; the timer belongs to it too.
    QPointer<QNetworkAccessManager> netz_;
    QTimer* ruhe_ = nullptr; // fires at the end of every quiet-time period
    QPointer<QNetworkReply> antwort_;
    QUrl angefragt_;
};

} // namespace zsf
