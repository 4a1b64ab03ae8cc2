#include "pkg_utils/http/http_client.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <curl/curl.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include "pkg_utils/http/http_network_exception.h"
#include "pkg_utils/utils/assets.h"
#include "pkg_utils/utils/deployment_settings.h"

namespace http_client {

struct X509Free { void operator()(X509* p) const { X509_free(p); } };
struct PkeyFree { void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); } };
using Certificate = std::unique_ptr<X509, X509Free>;
using PrivateKey = std::unique_ptr<EVP_PKEY, PkeyFree>;

// Client certificate of one request, parsed before the transfer so a bad one is reported as
// such rather than as a handshake failure.
struct ClientIdentity {
    std::vector<Certificate> chain;  // leaf first
    PrivateKey key;
};

struct Transfer {
    const HttpRequest* request = nullptr;
    HttpResponse response;
    CURL* curl = nullptr;
    // The identity the connections it makes present: its handle's.
    const ClientIdentity* identity = nullptr;
    std::exception_ptr callbackFailure;
    // The most of the body read, and whether the answer had more.
    qint64 maxBodyBytes = HttpRequest::kMaxBodyBytes;
    bool tooLarge = false;
};

namespace {

std::vector<Certificate> readCertificates(const QByteArray& pem) {
    std::vector<Certificate> out;
    BIO* bio = BIO_new_mem_buf(pem.constData(), int(pem.size()));
    while (X509* cert = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr)) out.emplace_back(cert);
    BIO_free(bio);
    return out;
}

struct StoreFree { void operator()(X509_STORE* p) const { X509_STORE_free(p); } };
using Store = std::unique_ptr<X509_STORE, StoreFree>;

// The authorities every TLS connection trusts: the system's (the files libcurl would read), the
// shipped ICP-Brasil chain (SEFAZ servers), whatever the process added and the deployment's
// extra file. Parsing the system bundle costs tens of milliseconds, so it is built into one store
// that every connection shares and rebuilt only when what it holds changes (the setting names
// another file, the process adds an authority).
struct TrustedAuthorities {
    std::mutex mutex;
    std::once_flag icpLoaded;
    std::vector<Certificate> certificates;
    int icpCount = 0;
    QString deploymentFile;
    std::vector<Certificate> deploymentCertificates;
    Store store;
    // Counts the changes to what the store trusts, so that connections verified against an
    // earlier set are never lent out again.
    quint64 generation = 0;

    // Reads the file the deployment setting names, before a transfer, so that a wrong setting
    // fails the request with its own message instead of as an untrusted server.
    void loadDeploymentFile() {
        const QString file = DeploymentSettings::keptOptionalText(DeploymentSettings::kExtraCertificateAuthorityFile);
        std::lock_guard lock(mutex);
        if (file == deploymentFile) return;
        std::vector<Certificate> loaded;
        if (!file.isEmpty()) {
            QFile pem(file);
            if (pem.open(QIODevice::ReadOnly)) loaded = readCertificates(pem.readAll());
            ERR_clear_error();
            if (loaded.empty()) {
                throw DeploymentSettingException(
                    QStringLiteral("Configuração de implantação inválida: %1 não indica um arquivo PEM de autoridades certificadoras.")
                        .arg(QLatin1String(DeploymentSettings::kExtraCertificateAuthorityFile)));
            }
        }
        deploymentFile = file;
        deploymentCertificates = std::move(loaded);
        changed();
    }

    void loadIcpBrasil() {
        std::call_once(icpLoaded, [this] {
            const QDir folder(Assets::path(QStringLiteral("certificates/icp-brasil")));
            std::vector<Certificate> loaded;
            for (const QString& name : folder.entryList({QStringLiteral("*.pem")}, QDir::Files, QDir::Name)) {
                QFile file(folder.filePath(name));
                if (!file.open(QIODevice::ReadOnly)) continue;
                for (Certificate& cert : readCertificates(file.readAll())) loaded.push_back(std::move(cert));
            }
            std::lock_guard lock(mutex);
            icpCount = int(loaded.size());
            for (Certificate& cert : loaded) certificates.push_back(std::move(cert));
            changed();
        });
    }

    void add(std::vector<Certificate> added) {
        std::lock_guard lock(mutex);
        for (Certificate& cert : added) certificates.push_back(std::move(cert));
        changed();
    }

    quint64 currentGeneration() {
        std::lock_guard lock(mutex);
        return generation;
    }

    // A new reference to the shared store, for one connection's context to own.
    X509_STORE* sharedStore() {
        loadIcpBrasil();
        std::lock_guard lock(mutex);
        if (!store) store = build();
        X509_STORE_up_ref(store.get());
        return store.get();
    }

private:
    // Under `mutex`.
    void changed() {
        store.reset();
        ++generation;
    }

    Store build() const {
        Store built(X509_STORE_new());
        const SystemLocations system = systemLocations();
        if (!system.file.isEmpty()) X509_STORE_load_file(built.get(), system.file.constData());
        if (!system.folder.isEmpty()) X509_STORE_load_path(built.get(), system.folder.constData());
        // A certificate already in the store (from the system bundle) is reported as an error
        // by older OpenSSL versions; that is harmless here.
        for (const Certificate& cert : certificates) X509_STORE_add_cert(built.get(), cert.get());
        for (const Certificate& cert : deploymentCertificates) X509_STORE_add_cert(built.get(), cert.get());
        // As libcurl sets on the stores it fills itself: a trusted intermediate ends a chain.
        X509_STORE_set_flags(built.get(), X509_V_FLAG_PARTIAL_CHAIN);
        ERR_clear_error();
        return built;
    }

    struct SystemLocations {
        QByteArray file;
        QByteArray folder;
    };

    // Where this libcurl was built to read the system's authorities from.
    static SystemLocations systemLocations() {
        SystemLocations locations;
        std::unique_ptr<CURL, void (*)(CURL*)> probe(curl_easy_init(), curl_easy_cleanup);
        if (!probe) return locations;
        char* value = nullptr;
        if (curl_easy_getinfo(probe.get(), CURLINFO_CAINFO, &value) == CURLE_OK && value) locations.file = value;
        value = nullptr;
        if (curl_easy_getinfo(probe.get(), CURLINFO_CAPATH, &value) == CURLE_OK && value) locations.folder = value;
        return locations;
    }
};

TrustedAuthorities& trusted() {
    // Never destroyed, as the kept handles: a worker finishing a request while the process exits
    // still builds its connection's context from it and gives its handle back against it.
    static TrustedAuthorities* instance = new TrustedAuthorities;
    return *instance;
}

void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CURLcode prepareTlsContext(CURL*, void* sslContext, void* data) {
    auto* transfer = static_cast<Transfer*>(data);
    auto* ctx = static_cast<SSL_CTX*>(sslContext);
    HttpClient::applyTlsOptions(ctx, *transfer->request);
    SSL_CTX_set_cert_store(ctx, trusted().sharedStore());
    const ClientIdentity& identity = *transfer->identity;
    if (identity.chain.empty()) return CURLE_OK;
    if (SSL_CTX_use_certificate(ctx, identity.chain.front().get()) != 1) return CURLE_SSL_CERTPROBLEM;
    for (size_t i = 1; i < identity.chain.size(); ++i) {
        // The context takes ownership of extra chain certificates.
        if (SSL_CTX_add_extra_chain_cert(ctx, X509_dup(identity.chain[i].get())) != 1) return CURLE_SSL_CERTPROBLEM;
    }
    if (SSL_CTX_use_PrivateKey(ctx, identity.key.get()) != 1) return CURLE_SSL_CERTPROBLEM;
    if (SSL_CTX_check_private_key(ctx) != 1) return CURLE_SSL_CERTPROBLEM;
    return CURLE_OK;
}

constexpr qsizetype kUsualHeaderLines = 16;

size_t receiveHeader(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t length = size * count;
    // Read in place: every answer of a sync cycle runs through here, a line at a time.
    const QByteArrayView line = QByteArrayView(data, qsizetype(length)).trimmed();
    HttpResponse& response = transfer->response;
    if (line.startsWith("HTTP/")) {
        // A new status line: an interim (100) or redirected answer came before this one. Room
        // for a usual answer's lines is made once, not grown line by line.
        response.headers.clear();
        response.headers.reserve(kUsualHeaderLines);
        const qsizetype statusAt = line.indexOf(' ');
        const qsizetype reasonAt = statusAt < 0 ? -1 : line.indexOf(' ', statusAt + 1);
        response.status = statusAt < 0 ? 0 : line.sliced(statusAt + 1, (reasonAt < 0 ? line.size() : reasonAt) - statusAt - 1).toInt();
        response.reasonPhrase = reasonAt > 0 ? QString::fromLatin1(line.sliced(reasonAt + 1)) : QString();
    } else if (const qsizetype colon = line.indexOf(':'); colon > 0) {
        response.headers.append({line.first(colon).trimmed().toByteArray(), line.sliced(colon + 1).trimmed().toByteArray()});
    }
    return length;
}

size_t receiveBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t length = size * count;
    // An answer that would not end within the bound is not read on: returning short stops it.
    if (qint64(transfer->response.body.size()) + qint64(length) > transfer->maxBodyBytes) {
        transfer->tooLarge = true;
        return 0;
    }
    transfer->response.body.append(data, qsizetype(length));
    if (transfer->request->progress) {
        curl_off_t declared = -1;
        curl_easy_getinfo(transfer->curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &declared);
        try {
            transfer->request->progress(transfer->response.body.size(), declared < 0 ? -1 : qint64(declared));
        } catch (...) {
            // Exceptions must not unwind through libcurl; stop the transfer and rethrow later.
            transfer->callbackFailure = std::current_exception();
            return 0;
        }
    }
    return length;
}

// The innermost CancellationScope the sending thread lives in, if any.
thread_local const HttpClient::CancellationScope* cancellation = nullptr;

// libcurl asks this while it waits as well as while bytes flow, so a silent server cannot keep
// a cancelled request alive.
int abortWhenCancelled(void* scope, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const HttpClient::CancellationScope*>(scope)->cancelled() ? 1 : 0;
}

size_t readBodyFile(char* data, size_t size, size_t count, void* user) {
    const qint64 read = static_cast<QFile*>(user)->read(data, qint64(size * count));
    return read < 0 ? CURL_READFUNC_ABORT : size_t(read);
}

// Lets libcurl send the file again when a kept connection turns out to be closed by the server
// and it retries on a new one.
int seekBodyFile(void* user, curl_off_t offset, int origin) {
    if (origin != SEEK_SET) return CURL_SEEKFUNC_CANTSEEK;
    return static_cast<QFile*>(user)->seek(qint64(offset)) ? CURL_SEEKFUNC_OK : CURL_SEEKFUNC_FAIL;
}

bool looksLikeTls(const QString& detail) {
    return detail.contains(QLatin1String("SSL"), Qt::CaseInsensitive) ||
           detail.contains(QLatin1String("alert"), Qt::CaseInsensitive) ||
           detail.contains(QLatin1String("certificate"), Qt::CaseInsensitive);
}

// The single place where libcurl's failures become the codes the rest of the program tests.
HttpNetworkFailure classify(CURLcode code, long osErrno, const QString& detail) {
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return HttpNetworkFailure::HostNotFound;
    case CURLE_COULDNT_CONNECT:
        if (osErrno == ENETUNREACH || osErrno == ENETDOWN) return HttpNetworkFailure::NetworkUnreachable;
        return HttpNetworkFailure::ServerUnreachable;
    case CURLE_OPERATION_TIMEDOUT: return HttpNetworkFailure::TimedOut;
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
        // A server that refuses our certificate says so with an alert on the first read.
        return looksLikeTls(detail) ? HttpNetworkFailure::InsecureConnection : HttpNetworkFailure::ConnectionLost;
    case CURLE_PARTIAL_FILE:
    case CURLE_GOT_NOTHING:
    // An answer that is not HTTP (libcurl's "HTTP/0.9" refusal) on a well-formed address: the
    // connection broke down, as when the server cut it short.
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_WEIRD_SERVER_REPLY: return HttpNetworkFailure::ConnectionLost;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH: return HttpNetworkFailure::InsecureConnection;
    default: return HttpNetworkFailure::Other;
    }
}

ClientIdentity readIdentity(const HttpRequest& request) {
    ClientIdentity identity;
    if (request.clientCertificatePem.isEmpty() && request.clientPrivateKeyPem.isEmpty()) return identity;
    identity.chain = readCertificates(request.clientCertificatePem);
    BIO* bio = BIO_new_mem_buf(request.clientPrivateKeyPem.constData(), int(request.clientPrivateKeyPem.size()));
    identity.key.reset(PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr));
    BIO_free(bio);
    ERR_clear_error();
    if (identity.chain.empty() || !identity.key || X509_check_private_key(identity.chain.front().get(), identity.key.get()) != 1)
        throw AppException(QStringLiteral("Certificado digital inválido para a conexão segura."));
    return identity;
}

struct CurlFree { void operator()(CURL* p) const { curl_easy_cleanup(p); } };
struct SlistFree { void operator()(curl_slist* p) const { curl_slist_free_all(p); } };
using EasyHandle = std::unique_ptr<CURL, CurlFree>;
using HeaderList = std::unique_ptr<curl_slist, SlistFree>;

// How a request makes its TLS connections. A kept connection serves only a request that would
// have made it the same way: with the same client certificate (or none), the same TLS options
// and the same trusted authorities.
struct ConnectionProfile {
    QByteArray clientIdentity;  // digest of the client certificate and key; empty without one
    bool allowLegacyRenegotiation = false;
    quint64 authorities = 0;

    bool operator==(const ConnectionProfile&) const = default;

    static ConnectionProfile of(const HttpRequest& request, quint64 authorities) {
        ConnectionProfile profile;
        if (!request.clientCertificatePem.isEmpty() || !request.clientPrivateKeyPem.isEmpty()) {
            QCryptographicHash digest(QCryptographicHash::Sha256);
            digest.addData(request.clientCertificatePem);
            digest.addData(QByteArrayView("\0", 1));
            digest.addData(request.clientPrivateKeyPem);
            profile.clientIdentity = digest.result();
        }
        profile.allowLegacyRenegotiation = request.allowLegacyRenegotiation;
        profile.authorities = authorities;
        return profile;
    }
};

// The options of a request that a run of calls to one service repeats unchanged. A plain GET or
// POST (a body in memory, no progress) sets nothing else that outlives it but its address, its
// method and body and its header lines, which the next one sets again; so a handle whose last
// request was one of them serves the next one that repeats these options without being reset
// and set up again, as a caller of libcurl reusing one handle does.
struct SteadyOptions {
    bool https = false;
    bool followRedirects = true;
    long connectTimeoutMs = 0;
    long timeoutMs = 0;
    const HttpClient::CancellationScope* cancelled = nullptr;

    bool operator==(const SteadyOptions&) const = default;

    static SteadyOptions of(const HttpRequest& request, bool https, const HttpClient::CancellationScope* cancelled) {
        const auto bounded = [](int ms) { return long(ms > 0 ? ms : HttpRequest::kTimeoutMs); };
        return {https, request.followRedirects, bounded(request.connectTimeoutMs), bounded(request.timeoutMs), cancelled};
    }
};

// A libcurl handle with what its requests keep in one place: the transfer its callbacks write to,
// the error text, and the header lines it sends, built again only when a request names others.
struct KeptHandle {
    EasyHandle curl{curl_easy_init()};
    Transfer transfer;
    char errorText[CURL_ERROR_SIZE] = {0};
    // Set while the handle holds exactly these steady options and nothing a plain request would
    // have to undo; empty for a new or reset handle.
    std::optional<SteadyOptions> steady;
    HttpHeaders headerSource;
    HeaderList headerList;
    // The client identity of the profile it serves, read from the request's PEM text once, not
    // at every request of a run: its connections hold the same certificate and key anyway.
    std::optional<ClientIdentity> identity;

    // Back to a new handle's options, keeping the connections.
    void reset() {
        curl_easy_reset(curl.get());
        steady.reset();
    }
};
using Kept = std::unique_ptr<KeptHandle>;

// libcurl handles kept between requests with the connections they opened, so
// that a run of calls to one service pays the TCP and TLS handshakes once. A handle is lent to
// one request at a time, so requests on different workers never share one.
class IdleHandles {
public:
    Kept take(const ConnectionProfile& profile) {
        {
            std::lock_guard lock(mutex_);
            for (auto it = idle_.rbegin(); it != idle_.rend(); ++it) {
                if (it->first != profile) continue;
                Kept handle = std::move(it->second);
                idle_.erase(std::next(it).base());
                return handle;
            }
        }
        return std::make_unique<KeptHandle>();
    }

    // Keeps the handle for a later request, unless the authorities changed while it was lent.
    void give(const ConnectionProfile& profile, Kept handle, quint64 authorities) {
        // Forgets the request's answer and, unless it was plain, its callbacks and buffers,
        // keeping the connections.
        handle->transfer = Transfer{};
        if (!handle->steady) curl_easy_reset(handle->curl.get());
        std::deque<std::pair<ConnectionProfile, Kept>> retired;
        {
            std::lock_guard lock(mutex_);
            if (profile.authorities == authorities) idle_.emplace_back(profile, std::move(handle));
            for (auto it = idle_.begin(); it != idle_.end();) {
                if (it->first.authorities == authorities) {
                    ++it;
                } else {
                    retired.push_back(std::move(*it));
                    it = idle_.erase(it);
                }
            }
            while (idle_.size() > kKept) {
                retired.push_back(std::move(idle_.front()));
                idle_.pop_front();
            }
        }
        // Closing connections may talk to the servers: outside the lock.
    }

    void clear() {
        std::deque<std::pair<ConnectionProfile, Kept>> retired;
        std::lock_guard lock(mutex_);
        retired.swap(idle_);
    }

private:
    static constexpr size_t kKept = 8;
    std::mutex mutex_;
    std::deque<std::pair<ConnectionProfile, Kept>> idle_;  // most recently used last
};

IdleHandles& idleHandles() {
    // Never destroyed: a worker may still be finishing a request while the process exits.
    static IdleHandles* instance = new IdleHandles;
    return *instance;
}

// The handle one request runs on, given back when the request is done whatever its outcome.
struct LentHandle {
    ConnectionProfile profile;
    Kept handle;

    explicit LentHandle(ConnectionProfile p) : profile(std::move(p)), handle(idleHandles().take(profile)) {}
    LentHandle(const LentHandle&) = delete;
    LentHandle& operator=(const LentHandle&) = delete;
    ~LentHandle() {
        if (handle) idleHandles().give(profile, std::move(handle), trusted().currentGeneration());
    }
};

// A kept connection that has been idle longer than this is closed rather than used: a router
// may have dropped it without a word, and a request on it would wait for its whole time-out.
constexpr long kIdleConnectionSeconds = 30;

// Sets the options a run of requests repeats, on a handle holding a new handle's options.
void setSteadyOptions(KeptHandle& kept, const SteadyOptions& steady) {
    CURL* c = kept.curl.get();
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, kept.errorText);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect may never take an https request down to plain http.
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, steady.https ? "https" : "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, steady.followRedirects ? 1L : 0L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, steady.connectTimeoutMs);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, steady.timeoutMs);
    curl_easy_setopt(c, CURLOPT_MAXAGE_CONN, kIdleConnectionSeconds);
    // Every new connection makes a whole handshake: a server that asks for a client certificate
    // may refuse to resume an earlier session outright instead of making a new one.
    curl_easy_setopt(c, CURLOPT_SSL_SESSIONID_CACHE, 0L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    // The shared store stands in for libcurl reading the system's files at every connection.
    curl_easy_setopt(c, CURLOPT_CAINFO, nullptr);
    curl_easy_setopt(c, CURLOPT_CAPATH, nullptr);
    curl_easy_setopt(c, CURLOPT_SSL_CTX_FUNCTION, &prepareTlsContext);
    curl_easy_setopt(c, CURLOPT_SSL_CTX_DATA, &kept.transfer);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &receiveHeader);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &kept.transfer);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &receiveBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &kept.transfer);
    if (steady.cancelled) {
        curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &abortWhenCancelled);
        curl_easy_setopt(c, CURLOPT_XFERINFODATA, steady.cancelled);
    }
}

// Sets the request's header lines, building the list again only when they differ from the last
// request's; `set` says the handle lost the list it was given (a new or reset handle).
void setHeaders(KeptHandle& kept, const HttpHeaders& headers, bool set) {
    if (!kept.headerList || kept.headerSource != headers) {
        HeaderList list;
        const auto add = [&list](const char* line) { list.reset(curl_slist_append(list.release(), line)); };
        bool typed = false;
        // libcurl copies each line: one buffer serves them all.
        std::string line;
        for (const auto& [name, value] : headers) {
            line.assign(name.constData(), size_t(name.size())).append(": ").append(value.constData(), size_t(value.size()));
            add(line.c_str());
            typed = typed || name.compare("Content-Type", Qt::CaseInsensitive) == 0;
        }
        add("Expect:");  // no 100-continue round trip before bodies
        // libcurl would call a body it sends a form; a request whose caller names no type (a
        // bodiless PUT or PATCH among them) carries none.
        if (!typed) add("Content-Type:");
        kept.headerList = std::move(list);
        kept.headerSource = headers;
        set = true;
    }
    if (set) curl_easy_setopt(kept.curl.get(), CURLOPT_HTTPHEADER, kept.headerList.get());
}

}  // namespace
}  // namespace http_client

QByteArray HttpResponse::header(const QByteArray& name) const {
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
    return {};
}

namespace HttpClient {

HttpResponse send(const HttpRequest& request) {
    namespace hc = http_client;
    hc::initialiseCurlOnce();
    const QByteArray url = request.url.toUtf8();
    const bool https = request.url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
    const auto invalidAddress = [&request] { return AppException(QStringLiteral("Endereço inválido: ") + request.url); };
    if (!https && !request.url.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)) throw invalidAddress();

    if (https) {
        hc::trusted().loadDeploymentFile();
        hc::trusted().loadIcpBrasil();
    }

    // Opened only for a request that sends a file: the others, every request of a sync cycle
    // among them, make no QFile.
    std::optional<QFile> bodyFile;
    // Declared after the buffers the handle points to, so it is given back (and reset) first.
    hc::LentHandle lent(hc::ConnectionProfile::of(request, hc::trusted().currentGeneration()));
    if (!lent.handle->curl) throw AppException(QStringLiteral("Falha ao iniciar a comunicação com o servidor."));
    hc::KeptHandle& kept = *lent.handle;
    CURL* c = kept.curl.get();
    hc::Transfer& transfer = kept.transfer;
    transfer.request = &request;
    transfer.curl = c;
    if (!kept.identity) kept.identity = hc::readIdentity(request);
    transfer.identity = &*kept.identity;
    transfer.maxBodyBytes = request.maxBodyBytes > 0 ? request.maxBodyBytes : HttpRequest::kMaxBodyBytes;
    kept.errorText[0] = '\0';

    const QByteArray method = request.method.toUpper();
    const CancellationScope* cancelled = hc::cancellation;
    const bool plain = request.bodyFile.isEmpty() && !request.progress && (method == "GET" || method == "POST");
    const hc::SteadyOptions steady = hc::SteadyOptions::of(request, https, cancelled);
    // Any other request starts from a reset handle, so nothing an earlier one set reaches it.
    const bool setUp = plain && kept.steady == steady;
    if (!setUp) {
        if (kept.steady) kept.reset();
        hc::setSteadyOptions(kept, steady);
    }
    // Until the request is done the handle holds what this one sets: a request that is not plain
    // leaves it to be reset.
    kept.steady.reset();
    hc::setHeaders(kept, request.headers, !setUp);
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    // A declared length beyond the bound ends the request before its body is read.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(transfer.maxBodyBytes));

    // libcurl sends a request once more, on a new connection, when a kept one closes before any
    // answer; the server may have carried it out by then, which only a request whose repetition
    // changes nothing can stand, or one the caller vouches for. Any other one always goes on a
    // connection of its own.
    const bool idempotent = method == "GET" || method == "HEAD" || method == "PUT" || method == "DELETE" || method == "OPTIONS";
    curl_easy_setopt(c, CURLOPT_FRESH_CONNECT, idempotent || request.safeToRepeat ? 0L : 1L);
    if (!request.bodyFile.isEmpty()) {
        QFile& file = bodyFile.emplace(request.bodyFile);
        if (!file.open(QIODevice::ReadOnly))
            throw AppException(QStringLiteral("Não foi possível ler o arquivo ") + request.bodyFile);
        curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, method.constData());
        curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(file.size()));
        curl_easy_setopt(c, CURLOPT_READFUNCTION, &hc::readBodyFile);
        curl_easy_setopt(c, CURLOPT_READDATA, &file);
        curl_easy_setopt(c, CURLOPT_SEEKFUNCTION, &hc::seekBodyFile);
        curl_easy_setopt(c, CURLOPT_SEEKDATA, &file);
    } else if (method == "GET") {
        // Also turns a POST the handle carried before back into a GET.
        curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    } else if (method == "HEAD") {
        curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
    } else {
        if (method != "POST") curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, method.constData());
        // A bodiless PUT or PATCH still says its body is empty: without a length the server
        // waits for a body until the connection times out.
        if (method == "POST" || method == "PUT" || method == "PATCH" || !request.body.isEmpty()) {
            curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
            curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.body.constData());
        }
    }
    if (plain) kept.steady = steady;

    if (cancelled && cancelled->cancelled()) throw HttpNetworkException(HttpNetworkFailure::Cancelled, request.url);

    const CURLcode result = curl_easy_perform(c);
    if (transfer.callbackFailure) std::rethrow_exception(transfer.callbackFailure);
    if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED)
        throw HttpNetworkException(HttpNetworkFailure::TooLarge,
                                   QStringLiteral("%1: resposta acima de %2 bytes").arg(request.url).arg(transfer.maxBodyBytes));
    if (result == CURLE_ABORTED_BY_CALLBACK && cancelled && cancelled->cancelled())
        throw HttpNetworkException(HttpNetworkFailure::Cancelled, request.url);
    // libcurl reads the address before it sends a byte, and refuses it as malformed then; once
    // the request went out, a failure is the server's or the network's (a redirect to a
    // malformed address among them), never the address's.
    long sent = 0;
    if (result == CURLE_URL_MALFORMAT && curl_easy_getinfo(c, CURLINFO_REQUEST_SIZE, &sent) == CURLE_OK && sent == 0)
        throw invalidAddress();
    if (result != CURLE_OK) {
        long osErrno = 0;
        curl_easy_getinfo(c, CURLINFO_OS_ERRNO, &osErrno);
        QString detail = QString::fromUtf8(kept.errorText);
        if (detail.isEmpty()) detail = QString::fromUtf8(curl_easy_strerror(result));
        detail = QStringLiteral("%1 (libcurl %2, errno %3): %4")
                     .arg(request.url).arg(int(result)).arg(osErrno).arg(detail);
        throw HttpNetworkException(hc::classify(result, osErrno, detail), detail);
    }
    return std::move(transfer.response);
}

CancellationScope::CancellationScope(const std::atomic<bool>& cancelled)
    : flag_(cancelled), enclosing_(http_client::cancellation), previous_(std::exchange(http_client::cancellation, this)) {}

CancellationScope::CancellationScope(const std::atomic<bool>& cancelled, const CancellationScope* enclosing)
    : flag_(cancelled), enclosing_(enclosing), previous_(std::exchange(http_client::cancellation, this)) {}

CancellationScope::~CancellationScope() { http_client::cancellation = previous_; }

const CancellationScope* CancellationScope::current() { return http_client::cancellation; }

bool CancellationScope::cancelled() const {
    for (const CancellationScope* scope = this; scope; scope = scope->enclosing_)
        if (scope->flag_.load()) return true;
    return false;
}

void closeIdleConnections() { http_client::idleHandles().clear(); }

void trustCertificateAuthorities(const QByteArray& pem) {
    namespace hc = http_client;
    hc::trusted().add(hc::readCertificates(pem));
}

void applyTlsOptions(SSL_CTX* context, const HttpRequest& request) {
    if (request.allowLegacyRenegotiation) SSL_CTX_set_options(context, SSL_OP_LEGACY_SERVER_CONNECT);
}

int icpBrasilAuthorityCount() {
    http_client::TrustedAuthorities& store = http_client::trusted();
    store.loadIcpBrasil();
    std::lock_guard lock(store.mutex);
    return store.icpCount;
}

}  // namespace HttpClient
