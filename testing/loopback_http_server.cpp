#include "testing/loopback_http_server.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <list>
#include <mutex>
#include <stdexcept>
#include <thread>

#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include <httplib.h>
#include <openssl/bio.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>

#include "pkg_utils/http/http_client.h"

namespace loopback_http_server {
namespace {

// The requests one connection carries before the server closes it: enough that a client keeping
// its connections is never cut off mid-test.
constexpr size_t kRequestsPerConnection = 1000;

// How long the server waits on a client in the middle of a TLS handshake, a request or an answer
// (the library's own 5 s): as long as any client's own limit, since a starved machine may leave
// a client unscheduled for seconds between its connect and its first bytes, so the only
// time-outs a test meets are the ones it gave its client.
constexpr time_t kClientPatienceSeconds = 60;

// How often a held answer looks whether its client hung up.
constexpr std::chrono::milliseconds kLookForHangUp{20};

// Whether the peer of a connection closed its end.
bool hungUp(int socket) {
    pollfd look{socket, POLLRDHUP, 0};
    return ::poll(&look, 1, 0) > 0 && (look.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

// Ends a session before a byte of its answer, so the server's own write then fails on it instead
// of reaching the socket: with a close notice to a client still there, which reads an empty
// answer; without one to a client that hung up, as nobody is left to read it.
void endWithoutAnswer(const SSL* constSession, bool clientHungUp) {
    SSL* session = const_cast<SSL*>(constSession);
    if (clientHungUp)
        SSL_set_shutdown(session, SSL_SENT_SHUTDOWN | SSL_RECEIVED_SHUTDOWN);
    else
        SSL_shutdown(session);
    ::shutdown(SSL_get_fd(session), SHUT_RDWR);
}

QString peerSubject(const SSL* ssl) {
    if (!ssl) return {};
    X509* peer = SSL_get1_peer_certificate(ssl);
    if (!peer) return {};
    BIO* bio = BIO_new(BIO_s_mem());
    X509_NAME_print_ex(bio, X509_get_subject_name(peer), 0, XN_FLAG_ONELINE & ~ASN1_STRFLGS_ESC_MSB);
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    QString subject = QString::fromUtf8(data, int(size));
    BIO_free(bio);
    X509_free(peer);
    return subject;
}

// Serves every connection on a thread of its own. A pool's thread stays with a connection the
// client keeps for as long as the server waits for its next request, so a client keeping more
// connections than the pool has threads (the HTTP client keeps several, and a POST opens one of
// its own) had its next connection, handshake and all, wait until a kept one timed out.
class ThreadPerConnection : public httplib::TaskQueue {
public:
    explicit ThreadPerConnection(int port) : port_(port) {}

    void enqueue(std::function<void()> serve) override {
        std::lock_guard lock(mutex_);
        // A finished thread keeps its stack until joined: those of closed connections go now.
        for (auto it = workers_.begin(); it != workers_.end();) {
            if (it->done->load()) {
                it->thread.join();
                it = workers_.erase(it);
            } else {
                ++it;
            }
        }
        auto done = std::make_shared<std::atomic<bool>>(false);
        workers_.push_back({std::thread([serve = std::move(serve), done] {
                                serve();
                                done->store(true);
                            }),
                            done});
    }

    // Called once the server has stopped accepting.
    void shutdown() override {
        stopReadingConnectionsOn(port_);
        std::list<Worker> workers;
        {
            std::lock_guard lock(mutex_);
            workers.swap(workers_);
        }
        for (Worker& worker : workers) worker.thread.join();
    }

private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };

    // Ends the reading side of every connection still open on the server's port: a client
    // holding a half-sent request or handshake kept its thread, and so the stop, for as long
    // as the server waits on a client. An answer being written still goes out whole. The library
    // hands its queue no socket, so they are found among the process's descriptors: a connected
    // socket whose own port is the server's is one the server accepted, since the server holds
    // its port (PortGuard) until this has run, and the system picks a held port for no other
    // socket's connect or bind. A client's end has the server's port as its peer's, not its own.
    static void stopReadingConnectionsOn(int port) {
        DIR* descriptors = ::opendir("/proc/self/fd");
        if (!descriptors) return;
        while (const dirent* entry = ::readdir(descriptors)) {
            char* end = nullptr;
            const long fd = std::strtol(entry->d_name, &end, 10);
            if (end == entry->d_name || *end != '\0' || fd == ::dirfd(descriptors)) continue;
            sockaddr_in own{};
            socklen_t ownSize = sizeof own;
            sockaddr_in peer{};
            socklen_t peerSize = sizeof peer;
            if (::getsockname(int(fd), reinterpret_cast<sockaddr*>(&own), &ownSize) != 0 || own.sin_family != AF_INET ||
                ntohs(own.sin_port) != port)
                continue;
            // The listening socket has no peer.
            if (::getpeername(int(fd), reinterpret_cast<sockaddr*>(&peer), &peerSize) == 0) ::shutdown(int(fd), SHUT_RD);
        }
        ::closedir(descriptors);
    }

    const int port_;
    std::mutex mutex_;
    std::list<Worker> workers_;
};

// Holds the server's port beside its listener and after it: the library closes the listener
// before its queue's shutdown, and a port left free there could go to another socket of the
// process (a client's connect, another server's bind) in time for the shutdown to take it for
// the server's. The library's listener shares its port (SO_REUSEPORT), and a socket that never
// listens is handed no connection.
class PortGuard {
public:
    explicit PortGuard(int port) : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        const int on = 1;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(quint16(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (fd_ < 0 || ::setsockopt(fd_, SOL_SOCKET, SO_REUSEPORT, &on, sizeof on) != 0 ||
            ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            if (fd_ >= 0) ::close(fd_);
            throw std::runtime_error("loopback server: cannot hold its port");
        }
    }
    ~PortGuard() { ::close(fd_); }
    PortGuard(const PortGuard&) = delete;
    PortGuard& operator=(const PortGuard&) = delete;

private:
    const int fd_;
};

void answer(const LoopbackResponse& response, httplib::Response& res) {
    if (response.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(response.delayMs));
    res.status = response.status;
    for (const auto& [name, value] : response.headers)
        res.set_header(name.toStdString(), value.toStdString());
    // These answers end at their head (HTTP says so): a body sent after one is read by the
    // client as the start of the next answer on the same connection.
    const int status = response.status;
    if ((status >= 100 && status < 200) || status == 204 || status == 304) return;
    const std::string contentType = response.contentType.toStdString();
    if (response.generatedBodyBytes > 0) {
        // {"x":"xxx…"} of exactly that length, written a megabyte at a time.
        const size_t total = size_t(std::max<qint64>(response.generatedBodyBytes, 8));
        const auto piece = [total](size_t offset) {
            static constexpr char kHead[] = "{\"x\":\"";
            static constexpr char kTail[] = "\"}";
            std::string bytes(std::min<size_t>(size_t(1) << 20, total - offset), 'x');
            for (size_t i = 0; i < bytes.size(); ++i) {
                const size_t at = offset + i;
                if (at < 6) bytes[i] = kHead[at];
                if (at + 2 >= total) bytes[i] = kTail[at + 2 - total];
            }
            return bytes;
        };
        if (response.chunked) {
            res.set_chunked_content_provider(contentType, [piece, total](size_t offset, httplib::DataSink& sink) {
                const std::string bytes = piece(offset);
                if (!sink.write(bytes.data(), bytes.size())) return false;
                if (offset + bytes.size() >= total) sink.done();
                return true;
            });
        } else {
            res.set_content_provider(total, contentType, [piece](size_t offset, size_t, httplib::DataSink& sink) {
                const std::string bytes = piece(offset);
                return sink.write(bytes.data(), bytes.size());
            });
        }
        return;
    }
    const auto body = std::make_shared<std::string>(response.body.toStdString());
    if (response.trickleMs > 0) {
        const int pause = response.trickleMs;
        res.set_content_provider(body->size(), contentType, [body, pause](size_t offset, size_t, httplib::DataSink& sink) {
            std::this_thread::sleep_for(std::chrono::milliseconds(pause));
            return sink.is_writable() && sink.write(body->data() + offset, 1);
        });
        return;
    }
    if (response.dropAfterBytes >= 0) {
        const size_t keep = std::min(body->size(), size_t(response.dropAfterBytes));
        res.set_content_provider(body->size(), contentType,
                                 [body, keep](size_t offset, size_t, httplib::DataSink& sink) {
                                     if (offset < keep) sink.write(body->data() + offset, keep - offset);
                                     return false;  // abort: the connection closes short of the length
                                 });
    } else if (response.chunked) {
        res.set_chunked_content_provider(contentType, [body](size_t offset, httplib::DataSink& sink) {
            constexpr size_t kChunk = 1024;
            if (offset < body->size()) sink.write(body->data() + offset, std::min(kChunk, body->size() - offset));
            if (offset + kChunk >= body->size()) sink.done();
            return true;
        });
    } else {
        res.set_content(*body, contentType);
    }
}

}  // namespace
}  // namespace loopback_http_server

QByteArray LoopbackRequest::header(const QByteArray& name) const {
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
    return {};
}

struct LoopbackHttpServer::State {
    std::unique_ptr<httplib::Server> server;
    bool tls = false;
    int port = 0;
    // From the bind until the stop has ended.
    std::unique_ptr<loopback_http_server::PortGuard> portGuard;
    std::thread thread;
    mutable std::mutex mutex;
    // Held while a handler runs, apart from `mutex`, so that declaring routes or reading the
    // requests never waits for a handler.
    std::mutex handling;
    // Held answers wait on `released` until a release ends their round (`releases` moves on) or
    // the server stops.
    mutable std::mutex holding;
    std::condition_variable released;
    int held = 0;
    int abandoned = 0;
    quint64 releases = 0;
    bool stopping = false;
    QMap<QPair<QString, QString>, LoopbackHandler> routes;
    QList<std::tuple<QString, QRegularExpression, LoopbackHandler>> patterns;
    QList<LoopbackRequest> requests;
    bool recordRequests = true;
    // The TLS sessions open now, each removed as the server frees it (before it closes the socket).
    QSet<SSL*> sessions;

    // The slot of every session where the server that opened it is noted.
    static int sessionSlot() {
        static const int slot = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, &forgetSession);
        return slot;
    }

    static void forgetSession(void* session, void* server, CRYPTO_EX_DATA*, int, long, void*) {
        if (!server) return;
        auto* state = static_cast<State*>(server);
        std::lock_guard lock(state->mutex);
        state->sessions.remove(static_cast<SSL*>(session));
    }

    // Under `mutex`.
    void noteSession(const SSL* constSession) {
        SSL* session = const_cast<SSL*>(constSession);
        if (!session || SSL_get_ex_data(session, sessionSlot())) return;
        SSL_set_ex_data(session, sessionSlot(), this);
        sessions.insert(session);
    }

    // Whether the client let the held answer go first, hanging up (HTTPS only: a plain
    // request carries no socket to look at).
    bool waitForRelease(const SSL* session) {
        std::unique_lock lock(holding);
        const quint64 round = releases;
        ++held;
        bool abandonedByClient = false;
        while (!stopping && releases == round) {
            if (session && loopback_http_server::hungUp(SSL_get_fd(session))) {
                abandonedByClient = true;
                ++abandoned;
                break;
            }
            released.wait_for(lock, loopback_http_server::kLookForHangUp);
        }
        --held;
        return abandonedByClient;
    }

    void releaseAll(bool stop) {
        {
            std::lock_guard lock(holding);
            ++releases;
            if (stop) stopping = true;
        }
        released.notify_all();
    }

    void handle(const httplib::Request& req, httplib::Response& res) {
        LoopbackRequest recorded;
        recorded.method = QString::fromStdString(req.method);
        recorded.path = QString::fromStdString(req.path);
        recorded.rawPath = QString::fromStdString(req.target.substr(0, req.target.find('?')));
        recorded.body = QByteArray::fromStdString(req.body);
        recorded.clientPort = req.remote_port;
        for (const auto& [name, part] : req.files)
            recorded.formParts.append({QString::fromStdString(name), QString::fromStdString(part.filename), QByteArray::fromStdString(part.content)});
        for (const auto& [name, value] : req.headers)
            recorded.headers.append({QByteArray::fromStdString(name), QByteArray::fromStdString(value)});
        for (const auto& [name, value] : req.params) {
            if (!recorded.query.isEmpty()) recorded.query += QLatin1Char('&');
            recorded.query += QString::fromStdString(name) + QLatin1Char('=') + QString::fromStdString(value);
        }
#ifdef CPPHTTPLIB_OPENSSL_SUPPORT
        recorded.clientCertificateSubject = loopback_http_server::peerSubject(req.ssl);
#endif
        LoopbackHandler handler;
        {
            std::lock_guard lock(mutex);
            noteSession(req.ssl);
            if (recordRequests) requests.append(recorded);
            handler = routes.value({recorded.method, recorded.path});
            for (auto it = patterns.cbegin(); !handler && it != patterns.cend(); ++it) {
                const auto& [method, pattern, patternHandler] = *it;
                if (method != recorded.method) continue;
                const QRegularExpressionMatch match = pattern.match(recorded.rawPath);
                if (!match.hasMatch()) continue;
                recorded.captures = match.capturedTexts().mid(1);
                handler = patternHandler;
            }
        }
        if (handler) {
            LoopbackResponse response;
            {
                std::lock_guard serial(handling);
                response = handler(recorded);
            }
            // Outside the lock: a delayed or held answer must not hold up the other routes.
            const bool clientHungUp = response.held && waitForRelease(req.ssl);
            if (clientHungUp || (response.closeWithoutAnswer && req.ssl)) {
                if (!clientHungUp && response.delayMs > 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(response.delayMs));
                loopback_http_server::endWithoutAnswer(req.ssl, clientHungUp);
                return;
            }
            loopback_http_server::answer(response, res);
        } else {
            res.status = 404;
            res.set_content("not found", "text/plain");
        }
    }

    void install() {
        // Asked for when the server starts listening, once its port is bound.
        server->new_task_queue = [this] { return new loopback_http_server::ThreadPerConnection(port); };
        server->set_keep_alive_max_count(loopback_http_server::kRequestsPerConnection);
        server->set_read_timeout(loopback_http_server::kClientPatienceSeconds, 0);
        server->set_write_timeout(loopback_http_server::kClientPatienceSeconds, 0);
        // The server writes an answer's head and body apart; as a real server does, it sends the
        // body at once instead of holding it until the client acknowledges the head, which a
        // client that delays its acknowledgements makes a 40 ms wait on a kept connection.
        // Accepted connections take the option from the listening socket.
        server->set_socket_options([](socket_t sock) {
            httplib::default_socket_options(sock);
            const int on = 1;
            ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        });
        const auto handler = [this](const httplib::Request& req, httplib::Response& res) { handle(req, res); };
        const std::string any = ".*";
        server->Get(any, handler);
        server->Post(any, handler);
        server->Put(any, handler);
        server->Patch(any, handler);
        server->Delete(any, handler);
        server->Options(any, handler);
    }
};

LoopbackHttpServer::LoopbackHttpServer() : state_(std::make_unique<State>()) {
    state_->server = std::make_unique<httplib::Server>();
    state_->install();
}

LoopbackHttpServer::LoopbackHttpServer(const LoopbackTlsOptions& tls) : state_(std::make_unique<State>()) {
    const QByteArray cert = tls.certificatePemPath.toLocal8Bit();
    const QByteArray key = tls.privateKeyPemPath.toLocal8Bit();
    const QByteArray clientCa = tls.requiredClientCaPemPath.toLocal8Bit();
    auto server = std::make_unique<httplib::SSLServer>(cert.constData(), key.constData(),
                                                       clientCa.isEmpty() ? nullptr : clientCa.constData());
    if (!server->is_valid()) throw std::runtime_error("loopback server: unusable certificate or key");
    state_->server = std::move(server);
    state_->tls = true;
    state_->install();
}

LoopbackHttpServer::~LoopbackHttpServer() { stop(); }

void LoopbackHttpServer::route(const QString& method, const QString& path, const LoopbackResponse& response) {
    route(method, path, [response](const LoopbackRequest&) { return response; });
}

void LoopbackHttpServer::route(const QString& method, const QString& path, LoopbackHandler handler) {
    std::lock_guard lock(state_->mutex);
    state_->routes.insert({method.toUpper(), path}, std::move(handler));
}

void LoopbackHttpServer::routePattern(const QString& method, const QString& pattern, LoopbackHandler handler) {
    std::lock_guard lock(state_->mutex);
    state_->patterns.append({method.toUpper(), QRegularExpression(QRegularExpression::anchoredPattern(pattern)),
                             std::move(handler)});
}

void LoopbackHttpServer::setKeepAliveSeconds(int seconds) { state_->server->set_keep_alive_timeout(seconds); }

void LoopbackHttpServer::start() {
    if (state_->thread.joinable()) return;
    {
        std::lock_guard lock(state_->holding);
        state_->stopping = false;
    }
    state_->port = state_->server->bind_to_any_port("127.0.0.1");
    if (state_->port <= 0) throw std::runtime_error("loopback server: cannot bind a port");
    state_->portGuard = std::make_unique<loopback_http_server::PortGuard>(state_->port);
    state_->thread = std::thread([server = state_->server.get()] { server->listen_after_bind(); });
    for (int i = 0; i < 500 && !state_->server->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

void LoopbackHttpServer::stop() {
    if (!state_->thread.joinable()) return;
    state_->releaseAll(true);
    // A connection our client keeps would hold the server's thread until its keep-alive wait ends.
    HttpClient::closeIdleConnections();
    state_->server->stop();
    state_->thread.join();
    state_->portGuard.reset();
}

int LoopbackHttpServer::port() const { return state_->port; }

QString LoopbackHttpServer::baseUrl() const {
    return QStringLiteral("%1://127.0.0.1:%2").arg(state_->tls ? "https" : "http").arg(state_->port);
}

QString LoopbackHttpServer::baseUrlByName() const {
    return QStringLiteral("%1://localhost:%2").arg(state_->tls ? "https" : "http").arg(state_->port);
}

QList<LoopbackRequest> LoopbackHttpServer::requests() const {
    std::lock_guard lock(state_->mutex);
    if (!state_->recordRequests) throw std::logic_error("the server keeps no requests: setRecordRequests(false)");
    return state_->requests;
}

void LoopbackHttpServer::clearRequests() {
    std::lock_guard lock(state_->mutex);
    state_->requests.clear();
}

void LoopbackHttpServer::setRecordRequests(bool record) {
    std::lock_guard lock(state_->mutex);
    state_->recordRequests = record;
}

int LoopbackHttpServer::connectionCount() const {
    std::lock_guard lock(state_->mutex);
    if (!state_->recordRequests) throw std::logic_error("the server keeps no requests: setRecordRequests(false)");
    QSet<int> ports;
    for (const LoopbackRequest& request : state_->requests) ports.insert(request.clientPort);
    return int(ports.size());
}

int LoopbackHttpServer::heldAnswers() const {
    std::lock_guard lock(state_->holding);
    return state_->held;
}

int LoopbackHttpServer::heldAnswersAbandoned() const {
    std::lock_guard lock(state_->holding);
    return state_->abandoned;
}

void LoopbackHttpServer::releaseHeldAnswers() { state_->releaseAll(false); }

void LoopbackHttpServer::dropConnections() {
    std::lock_guard lock(state_->mutex);
    for (SSL* session : std::as_const(state_->sessions)) ::shutdown(SSL_get_fd(session), SHUT_RDWR);
}
