#pragma once

#include <chrono>
#include <iosfwd>
#include <stdexcept>
#include <string>

namespace zsf {

// A body slower than this many bytes per quiet-time period has stalled.
inline constexpr long long kMindestbytesJeRuhezeit = 1024;

// A request that failed: no connection, an unknown host, an answer of status 400 or higher,
// a stall (see Ruhezeitlimit), or a request aborted meanwhile.
class HttpFehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a GET reports while it runs, on the thread that runs the event loop.
class HttpEreignisse {
public:
    virtual ~HttpEreignisse() = default;
    // The answer has begun; the announced length can be read now.
    virtual void DocBegin() = 0;
    // More of the body was written into the receive stream.
    virtual void DocData() = 0;
    // The transfer has ended, complete or not; it had begun with a status below 400.
    virtual void DocEnd() = 0;
    // The request ended before any byte of a body: an answer of status 400 or higher, a lost
    // connection, a failed name lookup. Also when the transfer stalled, at any point of it; no
    // DocEnd follows then.
    virtual void RequestFailed() = 0;
};

// The HTTP client of the download. Addresses and names are Windows-1252 texts.
class HttpKlient {
public:
    virtual ~HttpKlient() = default;

    // Settings, read when a request starts.
    std::string URL;
    std::string Agent;  // sent as User-Agent
    std::string Accept; // sent as Accept
    // A request stalls and fails when its answer has not begun within this time, or when its
    // body brings less than kMindestbytesJeRuhezeit in one such period. A body that ends within
    // a period has not stalled, however little it brought.
    std::chrono::milliseconds Ruhezeitlimit{30000};
    // The body of a GET is written here.
    std::ostream* RcvdStream = nullptr;
    // Receives the events of a GET; nothing is delivered while it is null.
    HttpEreignisse* Ereignisse = nullptr;
    // Why the last request failed, in German ("HTTP 404 Not Found", "Server nicht gefunden"):
    // set when Head throws and before RequestFailed is reported.
    std::string Fehlergrund;

    // Sends a HEAD request to URL and blocks until it has ended, following redirections; the
    // events of the user interface are processed meanwhile. Throws HttpFehler when the request
    // fails or is aborted.
    virtual void Head() = 0;
    // Starts a GET of URL, following redirections, and returns at once; the events follow.
    virtual void GetASync() = 0;
    // Stops a running request; it reports nothing more.
    virtual void Abort() = 0;
    // For a run without a window: processes what has arrived, waiting at most `hoechstens`.
    virtual void Warten(std::chrono::milliseconds hoechstens) = 0;

    // After a request: the last segment of the path of the address finally answered (after
    // redirections), without a query part.
    virtual std::string DocName() const = 0;
    // The announced length of the body, 0 or less when none was announced.
    virtual long long ContentLength() const = 0;
    // The number of body bytes received so far.
    virtual long long RcvdCount() const = 0;
    // True when the last transfer was ended by an error (a connection lost midway).
    virtual bool Abgerissen() const = 0;
};

} // namespace zsf
