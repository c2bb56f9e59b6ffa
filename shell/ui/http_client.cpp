/*
 * Downloads one address by HTTP GET, into a string or a file, and blocks the caller until the
 * transfer ends. Both entry points share one transfer routine and differ in the callback that
 * takes the body piece by piece and stops it by returning false. The address is checked before the
 * request and again at each redirection. A nested event loop drives the reply, so other events of
 * the thread may be handled meanwhile. The caller's string or file is replaced only after a
 * complete answer with status 200.
 */
#include "shell/ui/http_client.h"

#include <QEventLoop>
#include <QFile>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>

#include <functional>

namespace {

QUrl Adres(const std::string& Url) {
    // Strict parsing makes a malformed address invalid instead of repairing it, and
    // HttpAdresDozwolony then refuses it.
    return QUrl(QString::fromUtf8(Url.data(), static_cast<qsizetype>(Url.size())), QUrl::StrictMode);
}

bool Lokalny(const QUrl& U) {
    const QString host = U.host();
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0) return true;
    // Besides localhost only a numeric loopback address counts; another host name is not looked
    // up, gives a null address and so false.
    const QHostAddress a(host);
    return !a.isNull() && a.isLoopback();
}

// One GET: every piece of the body goes to Kawalek (false stops the
// transfer); true when the answer was 200 and came whole in time.
bool Pobierz(const std::string& Url, const THttpUstawienia& U, const std::function<bool(const QByteArray&)>& Kawalek) {
    if (!HttpAdresDozwolony(Url)) return false;
    QNetworkAccessManager siec;
    QNetworkRequest zadanie(Adres(Url));
    zadanie.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("MyApp"));
    // Always from the server, never a cached copy.
    zadanie.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    // A redirection is followed only to an address that may be asked.
    zadanie.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    zadanie.setTransferTimeout(U.LimitCzasuMs);
    QNetworkReply* odp = siec.get(zadanie);
    QEventLoop petla;
    bool przerwane = false;
    QObject::connect(odp, &QNetworkReply::redirected, &petla, [&](const QUrl& Cel) {
        if (HttpAdresDozwolony(Cel.toString().toStdString())) {
            Q_EMIT odp->redirectAllowed();
        } else {
            przerwane = true;
            odp->abort();
        }
    });
    QObject::connect(odp, &QNetworkReply::readyRead, &petla, [&] {
        if (przerwane) return;
        if (!Kawalek(odp->readAll())) {
            przerwane = true;
            odp->abort();
        }
    });
    QObject::connect(odp, &QNetworkReply::finished, &petla, &QEventLoop::quit);
    // The transfer's own time-out covers a silent server; this one a server
    // that keeps trickling.
    QTimer::singleShot(U.LimitCzasuMs, &petla, [&] {
        przerwane = true;
        odp->abort();
    });
    // A reply that has already finished would not quit the loop any more, so the loop is not
    // entered then. Bytes still unread afterwards go to Kawalek below.
    if (!odp->isFinished()) petla.exec();
    if (!przerwane && odp->bytesAvailable() > 0 && !Kawalek(odp->readAll())) przerwane = true;
    const bool dobrze = !przerwane && odp->error() == QNetworkReply::NoError &&
                        odp->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
    delete odp;
    return dobrze;
}

}  // namespace

bool HttpAdresDozwolony(const std::string& Url) {
    const QUrl u = Adres(Url);
    if (!u.isValid() || u.host().isEmpty()) return false;
    const QString schemat = u.scheme().toLower();
    return schemat == QLatin1String("https") || (schemat == QLatin1String("http") && Lokalny(u));
}

bool HttpPobierzTekst(const std::string& Url, std::string& Tekst, const THttpUstawienia& U) {
    std::string cialo;
    const bool dobrze = Pobierz(Url, U, [&](const QByteArray& b) {
        // The limit is tested before appending: with MaxTekst 100 and 90 bytes held, 10 more are
        // taken and 11 stop the transfer.
        if (static_cast<int64_t>(cialo.size()) + b.size() > U.MaxTekst) return false;
        cialo.append(b.constData(), static_cast<std::size_t>(b.size()));
        return true;
    });
    if (dobrze) Tekst = std::move(cialo);
    return dobrze;
}

bool HttpPobierzPlik(const std::string& Url, const std::string& Plik, const THttpUstawienia& U) {
    // QSaveFile writes beside the file and renames only on commit.
    QSaveFile plik(QString::fromStdString(Plik));
    if (!plik.open(QIODevice::WriteOnly)) return false;
    int64_t zapisane = 0;
    const bool dobrze = Pobierz(Url, U, [&](const QByteArray& b) {
        zapisane += b.size();
        return zapisane <= U.MaxPlik && plik.write(b) == b.size();
    });
    if (!dobrze) {
        // Drops what was written so far, so a failed download leaves an earlier file as it was.
        plik.cancelWriting();
        return false;
    }
    return plik.commit();
}
