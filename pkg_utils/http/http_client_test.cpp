/*
 * Drives HttpClient::send() against servers run inside the test process on loopback, and compares
 * what the caller gets back with what the server recorded of the requests and counted of the
 * connections. A loopback HTTP server plays the well-behaved side, while raw sockets play servers
 * that answer garbage, hand-written lines or nothing. The TLS tests share a fixture with an
 * authority of its own, added to the trusted set. That set and the kept connections belong to the
 * process and pass from one test to the next, so a test that counts connections or compares
 * handles closes the idle ones first.
 */
#include "pkg_utils/http/http_client.h"

#include <gtest/gtest.h>

#include <QFile>
#include <arpa/inet.h>
#include <atomic>
#include <functional>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "pkg_utils/utils/deployment_settings.h"
#include "testing/loopback_http_server.h"
#include "testing/scoped_environment_variable.h"
#include "testing/temp_folder.h"
#include "testing/test_certificate_authority.h"

namespace {

// Runs a request that must fail without an answer and returns the failure.
std::optional<HttpNetworkException> networkFailureOf(const HttpRequest& request) {
    // Catches a network failure and nothing else: an answer of whatever status gives nullopt,
    // which the callers' has_value() check turns into a failed test, and another kind of exception
    // passes through. On a worker thread such an exception would end the whole process, since
    // nothing above it catches there.
    try {
        HttpClient::send(request);
    } catch (const HttpNetworkException& e) {
        return e;
    }
    return std::nullopt;
}

// A socket listening on a free loopback port, for a server that misbehaves below HTTP; -1 when
// none could be opened.
int rawLoopbackListener(quint16& port) {
    // The caller owns the returned descriptor and closes it. Nothing accepts on it here: the
    // kernel completes a client's connection into the backlog, so a client can connect before, or
    // without, an accept().
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listener < 0) return -1;
    // Zeroed, so sin_port stays 0 and bind() lets the system choose a free port.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The order matters: getsockname() knows the chosen port after bind() has run, and it
    // overwrites the same address structure that bind() read. The first call that fails skips the
    // rest and the descriptor is closed.
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener, 4) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(listener);
        return -1;
    }
    // Written on success alone; after a failure the caller's port keeps its value and the -1 is
    // what tells.
    port = ntohs(address.sin_port);
    return listener;
}

// A request the server answers at once, to show that one goes through.
HttpRequest requestAnsweredAtOnce(LoopbackHttpServer& server) {
    // The address is asked for once the server has started. The request holds just that address,
    // so the server passed in has to stay alive until the request has been sent.
    server.route(QStringLiteral("GET"), QStringLiteral("/ok"), LoopbackResponse::of(200, "{}"));
    server.start();
    HttpRequest ok;
    ok.url = server.baseUrl() + QStringLiteral("/ok");
    return ok;
}

}  // namespace

// One exchange checked from both ends: the status, reason, header and body the caller receives,
// and the method, query, header and body the server recorded.
TEST(HttpClient, SendsMethodHeadersAndBodyAndReadsTheWholeAnswer) {
    LoopbackHttpServer server;
    LoopbackResponse created;
    created.status = 201;
    created.body = R"({"id":"x"})";
    created.headers = {{"X-Request-Id", "42"}};
    server.route(QStringLiteral("PATCH"), QStringLiteral("/api/v1/produto"), created);
    server.start();

    HttpRequest request;
    request.method = "PATCH";
    request.url = server.baseUrl() + QStringLiteral("/api/v1/produto?appName=BELTRO");
    request.headers = {{"Content-Type", "application/json"}, {"Authorization", "Bearer abc"}};
    request.body = R"({"Ids":["1"]})";
    const HttpResponse response = HttpClient::send(request);

    EXPECT_EQ(response.status, 201);
    EXPECT_EQ(response.reasonPhrase, QStringLiteral("Created"));
    EXPECT_EQ(response.body, QByteArray(R"({"id":"x"})"));
    // The server wrote X-Request-Id; asking in lower case shows that the lookup ignores case.
    EXPECT_EQ(response.header("x-request-id"), QByteArray("42"));
    const QList<LoopbackRequest> seen = server.requests();
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].method, QStringLiteral("PATCH"));
    // The query is checked as the server split it from the path, so the part after the question
    // mark has to arrive unchanged.
    EXPECT_EQ(seen[0].query, QStringLiteral("appName=BELTRO"));
    EXPECT_EQ(seen[0].header("Authorization"), QByteArray("Bearer abc"));
    EXPECT_EQ(seen[0].body, request.body);
}

// A PUT or PATCH without a body says its length is zero, so a server that reads a body for
// them until the connection closes answers at once; a bodiless DELETE declares none. None of
// them claims to carry a form: a server that checks the type of what it gets refuses that.
TEST(HttpClient, ABodilessPutOrPatchDeclaresAnEmptyBody) {
    struct Caso {
        QByteArray method;
        QByteArray contentLength;
    };
    // An empty expectation means no declared length: QByteArray compares null and empty as equal.
    const std::vector<Caso> casos{{"PUT", "0"}, {"PATCH", "0"}, {"DELETE", {}}};
    for (const Caso& caso : casos) {
        // A new server for each method, so the single recorded request belongs to this case.
        LoopbackHttpServer server;
        server.route(QString::fromLatin1(caso.method), QStringLiteral("/entregador/desvincular-rovix/v1"),
                     LoopbackResponse::of(200, "{}"));
        server.start();
        HttpRequest request;
        request.method = caso.method;
        request.url = server.baseUrl() + QStringLiteral("/entregador/desvincular-rovix/v1");
        // Shorter than the default 30 seconds: should the server wait for a body that does not
        // come, the case fails after 10.
        request.timeoutMs = 10000;
        EXPECT_EQ(HttpClient::send(request).status, 200) << caso.method.constData();
        const QList<LoopbackRequest> seen = server.requests();
        ASSERT_EQ(seen.size(), 1) << caso.method.constData();
        EXPECT_EQ(seen[0].header("Content-Length"), caso.contentLength) << caso.method.constData();
        EXPECT_TRUE(seen[0].body.isEmpty()) << caso.method.constData();
        EXPECT_TRUE(seen[0].header("Content-Type").isNull()) << caso.method.constData();
    }
}

// A kept handle serves one kind of request after another; each goes out exactly as it would on
// a handle of its own, with nothing an earlier one set reaching it: a method, a body, a file, a
// header line, a progress callback, a cancellation or its limits.
TEST(HttpClient, EachRequestOnAKeptHandleGoesOutAsOnANewOne) {
    // First records how each kind looks when sent alone, then sends every ordered pair of kinds
    // and compares the second request with its recording. Whatever the first left on the handle
    // shows up as a difference in the text.
    LoopbackHttpServer server;
    server.routePattern(QStringLiteral("GET"), QStringLiteral(".*"), [](const LoopbackRequest&) { return LoopbackResponse::of(200, "{}"); });
    for (const char* method : {"HEAD", "POST", "PUT", "PATCH", "DELETE"})
        server.routePattern(QString::fromLatin1(method), QStringLiteral(".*"),
                            [](const LoopbackRequest&) { return LoopbackResponse::of(200, "{}"); });
    server.start();
    // Followed, the redirect would reach the server as a second request for another path.
    LoopbackResponse redirect = LoopbackResponse::of(302);
    // The Location needs the server's address, so this route is added after start(). It has to win
    // over the GET pattern that matches every path, as the last kind expects its 302.
    redirect.headers.append({"Location", (server.baseUrl() + QStringLiteral("/a")).toUtf8()});
    server.route(QStringLiteral("GET"), QStringLiteral("/n"), redirect);
    const TempFolder folder;
    const QString file = folder.write(QStringLiteral("corpo.bin"), "conteudo do arquivo");
    // Raised once its request is done, as by a closed page: a later request that kept its
    // callback would be stopped by it.
    std::atomic<bool> cancelledAfterwards{false};
    // One shape of request. The flags default to a plain one, so a row names just what sets it
    // apart; the order of the fields matters because the rows are filled in by position.
    struct Kind {
        const char* name;
        QByteArray method;
        QString path;
        HttpHeaders headers;
        QByteArray body;
        bool fromFile = false;
        bool progress = false;
        bool cancellable = false;
        bool followRedirects = true;
        bool safeToRepeat = false;
    };
    const HttpHeaders json{{"Accept", "application/json"}, {"Authorization", "Bearer a"}};
    const HttpHeaders typed{{"Accept", "application/json"}, {"Authorization", "Bearer b"}, {"Content-Type", "application/json"}};
    // Neighbouring bodies differ in length, so that a leftover length or body shows: {"v":1} has 7
    // bytes, {"v":22} has 8, "texto" has 5 and [1] has 3. The POSTs marked safe to repeat may use
    // the kept connection; the others open their own.
    const std::vector<Kind> kinds{
        {"GET", "GET", "/a?x=1", json, {}},
        {"GET with other lines", "GET", "/b", {{"X-Outro", "1"}}, {}},
        {"POST", "POST", "/c", typed, R"({"v":1})", false, false, false, true, true},
        {"POST on a connection of its own", "POST", "/d", typed, R"({"v":22})"},
        {"POST without a type", "POST", "/e", json, "texto"},
        {"PUT of a file", "PUT", "/f", {}, {}, true},
        {"bodiless PUT", "PUT", "/g", json, {}},
        {"PATCH", "PATCH", "/h", typed, R"([1])"},
        {"DELETE", "DELETE", "/i", json, {}},
        {"HEAD", "HEAD", "/j", json, {}},
        {"GET with progress", "GET", "/k", json, {}, false, true},
        {"GET that may be cancelled", "GET", "/l", json, {}, false, false, true},
        {"POST that may be cancelled", "POST", "/m", typed, R"({"v":3})", false, false, true, true, true},
        {"GET without redirects", "GET", "/n", json, {}, false, false, false, false},
    };
    const auto send = [&](const Kind& kind) {
        HttpRequest request;
        request.method = kind.method;
        request.url = server.baseUrl() + kind.path;
        request.headers = kind.headers;
        request.body = kind.body;
        if (kind.fromFile) request.bodyFile = file;
        if (kind.progress) request.progress = [](qint64, qint64) {};
        request.followRedirects = kind.followRedirects;
        request.safeToRepeat = kind.safeToRepeat;
        // Declared outside the if so that the scope, when there is one, lives until the lambda
        // returns and covers the send below.
        std::optional<HttpClient::CancellationScope> scope;
        if (kind.cancellable) {
            // The previous cancellable request left the flag true; without this reset the next one
            // would end before going out.
            cancelledAfterwards = false;
            scope.emplace(cancelledAfterwards);
        }
        // A followed redirect would give 200 from /a, so 302 shows that followRedirects = false
        // reached this request.
        EXPECT_EQ(HttpClient::send(request).status, kind.followRedirects ? 200 : 302) << kind.name;
        if (kind.cancellable) cancelledAfterwards = true;
    };
    // What the server saw of the last request, but for the connection's own port.
    const auto lastSeen = [&server] {
        // Reads the newest entry of the server's whole history, which is valid because send()
        // returns after the answer has come and this test sends from a single thread.
        const LoopbackRequest seen = server.requests().last();
        QStringList text{seen.method, seen.rawPath, seen.query, QString::fromLatin1(seen.body)};
        // The REMOTE_ and LOCAL_ entries describe the connection and not the request; their ports
        // change with each new connection and would make equal requests differ.
        for (const auto& [name, value] : seen.headers)
            if (!name.startsWith("REMOTE_") && !name.startsWith("LOCAL_")) text << QString::fromLatin1(name + ": " + value);
        return text;
    };
    // The reference for each kind, in the order of kinds, so alone[i] belongs to kinds[i]. Closing
    // the kept connections first keeps the kind before it from shaping the reference.
    std::vector<QStringList> alone;
    for (const Kind& kind : kinds) {
        HttpClient::closeIdleConnections();
        send(kind);
        alone.push_back(lastSeen());
    }
    // 14 kinds give 14 x 14 = 196 pairs, among them each kind after itself.
    for (const Kind& before : kinds) {
        for (size_t i = 0; i < kinds.size(); ++i) {
            // Leaves nothing kept from the previous pair, so the second request can meet just what
            // `before` left behind.
            HttpClient::closeIdleConnections();
            send(before);
            send(kinds[i]);
            EXPECT_EQ(lastSeen(), alone[i]) << kinds[i].name << " after " << before.name;
        }
    }
}

// A 500 comes back as an ordinary response with its body. Were it thrown as an exception, nothing
// here would catch it and the test would fail.
TEST(HttpClient, ErrorStatusesAreAnswersNotFailures) {
    LoopbackHttpServer server;
    LoopbackResponse failing;
    failing.status = 500;
    failing.body = "boom";
    server.route(QStringLiteral("GET"), QStringLiteral("/erro"), failing);
    server.start();
    HttpRequest request;
    request.url = server.baseUrl() + QStringLiteral("/erro");
    const HttpResponse response = HttpClient::send(request);
    EXPECT_EQ(response.status, 500);
    EXPECT_EQ(response.reasonPhrase, QStringLiteral("Internal Server Error"));
    EXPECT_EQ(response.body, QByteArray("boom"));
}

TEST(HttpClient, ReportsProgressWithTheDeclaredLengthOrMinusOne) {
    LoopbackHttpServer server;
    LoopbackResponse sized;
    sized.body = QByteArray(300000, 'a');
    // Copied from the sized answer, so the two differ in framing alone: a chunked answer declares
    // no length, and the callback must then report -1 instead of 300000.
    LoopbackResponse chunked = sized;
    chunked.chunked = true;
    server.route(QStringLiteral("GET"), QStringLiteral("/sized"), sized);
    server.route(QStringLiteral("GET"), QStringLiteral("/chunked"), chunked);
    server.start();
    for (const auto& [path, declared] : {std::pair{QStringLiteral("/sized"), qint64(300000)},
                                         std::pair{QStringLiteral("/chunked"), qint64(-1)}}) {
        SCOPED_TRACE(path.toStdString());
        QList<QPair<qint64, qint64>> reports;
        HttpRequest request;
        request.url = server.baseUrl() + path;
        // Holding the local list by reference is sound because send() is synchronous: the last
        // call of the callback comes before send() returns.
        request.progress = [&reports](qint64 received, qint64 total) { reports.append({received, total}); };
        const HttpResponse response = HttpClient::send(request);
        ASSERT_EQ(response.body.size(), 300000);
        ASSERT_FALSE(reports.isEmpty());
        // The last report has to cover the whole body, so the caller's progress ends at 300000
        // even when no length was declared.
        EXPECT_EQ(reports.last().first, 300000);
        for (qsizetype i = 0; i < reports.size(); ++i) {
            EXPECT_EQ(reports[i].second, declared);
            // The first report has none before it to compare with. From the second on the count
            // must grow strictly, so a report that brings no new bytes fails.
            if (i > 0) {
                EXPECT_GT(reports[i].first, reports[i - 1].first);
            }
        }
    }
}

// The callback throws on its first call. Its exception has to come out of send() unchanged, and
// not as the lost connection that a stopped transfer would otherwise look like.
TEST(HttpClient, AFailingProgressCallbackStopsTheTransferAndItsExceptionReachesTheCaller) {
    LoopbackHttpServer server;
    LoopbackResponse big;
    big.body = QByteArray(200000, 'b');
    server.route(QStringLiteral("GET"), QStringLiteral("/big"), big);
    server.start();
    HttpRequest request;
    request.url = server.baseUrl() + QStringLiteral("/big");
    request.progress = [](qint64, qint64) { throw AppException(QStringLiteral("cancelado")); };
    // The network handler stands before the AppException one, so that a network failure which is
    // also an AppException lands there and is not compared as if it were the callback's own.
    try {
        HttpClient::send(request);
        FAIL() << "expected the callback's exception";
    } catch (const HttpNetworkException&) {
        FAIL() << "the callback's exception was replaced by a network failure";
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("cancelado"));
    }
}

TEST(HttpClient, MapsEachNetworkFailureToItsCode) {
    LoopbackHttpServer server;
    LoopbackResponse dropped;
    dropped.body = QByteArray(10000, 'c');
    // The answer promises 10000 bytes and the connection drops after 10, so the client has a
    // status and part of a body, yet must report a failure and not a short answer.
    dropped.dropAfterBytes = 10;
    LoopbackResponse late;
    // The delay of 1500 ms is five times the 300 ms the time-out case allows.
    late.delayMs = 1500;
    server.route(QStringLiteral("GET"), QStringLiteral("/dropped"), dropped);
    server.route(QStringLiteral("GET"), QStringLiteral("/late"), late);
    server.start();
    // Started to obtain a port and stopped again, so that the address is well formed and nothing
    // listens there: the connection is refused.
    LoopbackHttpServer closed;
    closed.start();
    const QString closedUrl = closed.baseUrl() + QStringLiteral("/x");
    closed.stop();

    // One row for each failure. A timeoutMs of 0 takes the default limit, so in those rows the
    // failure has to come from its own cause. The .invalid domain is reserved and resolves to no
    // host.
    struct Case {
        const char* name;
        QString url;
        int timeoutMs;
        HttpNetworkFailure failure;
        std::optional<int> code;
    } cases[] = {
        {"host not found", QStringLiteral("http://servidor-inexistente.invalid/x"), 0,
         HttpNetworkFailure::HostNotFound, 11001},
        {"refused", closedUrl, 0, HttpNetworkFailure::ServerUnreachable, 7},
        {"time-out", server.baseUrl() + QStringLiteral("/late"), 300, HttpNetworkFailure::TimedOut, 10060},
        {"cut short", server.baseUrl() + QStringLiteral("/dropped"), 0, HttpNetworkFailure::ConnectionLost, 10054},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HttpRequest request;
        request.url = c.url;
        request.timeoutMs = c.timeoutMs;
        const auto failure = networkFailureOf(request);
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->failure(), c.failure) << failure->detail().toStdString();
        EXPECT_EQ(failure->code(), c.code);
        EXPECT_FALSE(failure->message().isEmpty());
        // The detail has to carry the full address, so that the log tells which request failed.
        EXPECT_TRUE(failure->detail().contains(c.url)) << failure->detail().toStdString();
    }
}

// An answer is read only up to its bound, declared or sent, and only within the request's
// time: a hostile server can neither fill the memory nor hold the worker with a trickle.
TEST(HttpClient, AnAnswerIsReadWithinItsSizeAndTheRequestsTime) {
    // 104857600 bytes, more than six times the default bound of 16777216, so both large answers
    // have to be cut before their end.
    constexpr qint64 k100MiB = qint64(100) * 1024 * 1024;
    LoopbackHttpServer server;
    LoopbackResponse declarada;
    declarada.generatedBodyBytes = k100MiB;
    LoopbackResponse enviada = declarada;
    // Chunked, the answer gives no length to refuse in advance; the bound has to be found by
    // counting the bytes as they arrive.
    enviada.chunked = true;
    LoopbackResponse gotejada = LoopbackResponse::of(200, QByteArray(200, 'x'));
    // The server keeps sending a little at a time, so a limit on silence alone might not stop it.
    // The 300 ms of its case cover the whole request.
    gotejada.trickleMs = 20;
    server.route(QStringLiteral("GET"), QStringLiteral("/declarada"), declarada);
    server.route(QStringLiteral("GET"), QStringLiteral("/enviada"), enviada);
    server.route(QStringLiteral("GET"), QStringLiteral("/gotejada"), gotejada);
    server.route(QStringLiteral("GET"), QStringLiteral("/mil"), LoopbackResponse::of(200, QByteArray(1000, 'x')));
    server.start();

    // The two /mil rows fix the edge of the bound: the body has 1000 bytes, so a bound of 1000
    // lets it through whole and 999 refuses it. A row without a failure is one that must be
    // answered.
    const struct {
        const char* nome;
        const char* caminho;
        qint64 maxBodyBytes;  // 0: the default
        int timeoutMs;        // 0: the default
        std::optional<HttpNetworkFailure> falha;
    } casos[] = {
        {"100 MiB declared", "/declarada", 0, 0, HttpNetworkFailure::TooLarge},
        {"100 MiB in chunks", "/enviada", 0, 0, HttpNetworkFailure::TooLarge},
        {"one byte past a bound of its own", "/mil", 999, 0, HttpNetworkFailure::TooLarge},
        {"exactly a bound of its own", "/mil", 1000, 0, std::nullopt},
        {"a trickle past the request's time", "/gotejada", 0, 300, HttpNetworkFailure::TimedOut},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        HttpRequest request;
        request.url = server.baseUrl() + QString::fromLatin1(caso.caminho);
        request.maxBodyBytes = caso.maxBodyBytes;
        request.timeoutMs = caso.timeoutMs;
        // The row whose body fits exactly: all 1000 bytes must arrive, and there is no failure to
        // look into.
        if (!caso.falha) {
            EXPECT_EQ(HttpClient::send(request).body.size(), 1000);
            continue;
        }
        const auto failure = networkFailureOf(request);
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->failure(), *caso.falha) << failure->detail().toStdString();
        EXPECT_TRUE(failure->detail().contains(request.url)) << failure->detail().toStdString();
    }
    // Pins the defaults that the zeros in the table stand for, 16 MiB and 30 seconds, so that a
    // change to either is noticed here.
    EXPECT_EQ(HttpRequest().maxBodyBytes, qint64(16) * 1024 * 1024);
    EXPECT_EQ(HttpRequest().timeoutMs, 30000) << "every request has a limit";
}

// A server whose answer is not HTTP at all, on a well-formed address, is a broken connection
// the operator reads as one, never an address to mend; the address stays in the detail for
// the log.
TEST(HttpClient, AnAnswerThatIsNotHttpIsALostConnectionNotABadAddress) {
    quint16 port = 0;
    const int listener = rawLoopbackListener(port);
    ASSERT_GE(listener, 0);
    // Serves one connection and ends. accept() blocks until the client connects, so the join below
    // relies on the request having got that far.
    std::thread server([listener] {
        const int connection = ::accept(listener, nullptr, nullptr);
        if (connection < 0) return;
        // The request is read before the connection is closed: closing a socket with unread bytes
        // makes TCP reset it, and the client could lose the answer already sent.
        char request[4096];
        (void)::recv(connection, request, sizeof request, 0);
        // The size sent is one less than the array's, which leaves out the terminating null.
        // MSG_NOSIGNAL turns a connection the client has already closed into an error return
        // instead of a SIGPIPE that would end the process.
        const char garbage[] = "SSH-2.0-servidor\r\n";
        (void)::send(connection, garbage, sizeof garbage - 1, MSG_NOSIGNAL);
        ::close(connection);
    });
    HttpRequest request;
    request.url = QStringLiteral("http://127.0.0.1:%1/base-centralizada/api/v1/cidades/remover/todos").arg(port);
    request.method = "DELETE";
    const auto failure = networkFailureOf(request);
    // Joined before the first ASSERT after it: a failed ASSERT returns from the test, and
    // destroying a thread that is still joinable ends the process.
    server.join();
    ::close(listener);
    ASSERT_TRUE(failure.has_value()) << "not a network failure";
    EXPECT_EQ(failure->failure(), HttpNetworkFailure::ConnectionLost) << failure->detail().toStdString();
    // The operator's text is compared whole, and it speaks of the interrupted connection and not
    // of the address.
    EXPECT_EQ(failure->message(), QStringLiteral("A conexão com o servidor foi interrompida."));
    EXPECT_TRUE(failure->detail().contains(request.url)) << failure->detail().toStdString();
}

// The answer's lines are read as the server wrote them: a status line may end at its code or
// carry a reason of several words, a value keeps the colons inside it but not the spaces around
// it, and what an interim answer said is not taken for the final answer's.
TEST(HttpClient, ReadsTheStatusAndHeaderLinesAsTheServerWroteThem) {
    const struct {
        const char* caso;
        QByteArray answer;
        int status;
        QString reason;
        QByteArray name;
        QByteArray value;
    } casos[] = {
        {"no reason", "HTTP/1.1 204\r\nX-Id:  7 \r\nConnection: close\r\n\r\n", 204, QString(), "x-id", "7"},
        {"long reason", "HTTP/1.1 404 Not Found Here\r\nLocation: http://a:8080/b \r\nContent-Length: 0\r\n\r\n",
         404, QStringLiteral("Not Found Here"), "LOCATION", "http://a:8080/b"},
        {"interim answer", "HTTP/1.1 100 Continue\r\nX-Interim: 1\r\n\r\nHTTP/1.1 201 Created\r\nContent-Length: 0\r\n\r\n",
         201, QStringLiteral("Created"), "x-interim", QByteArray()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        quint16 port = 0;
        const int listener = rawLoopbackListener(port);
        ASSERT_GE(listener, 0);
        // The answer is captured by copy, so the thread has bytes of its own to send.
        std::thread server([listener, answer = c.answer] {
            const int connection = ::accept(listener, nullptr, nullptr);
            if (connection < 0) return;
            char request[4096];
            (void)::recv(connection, request, sizeof request, 0);
            (void)::send(connection, answer.constData(), size_t(answer.size()), MSG_NOSIGNAL);
            ::close(connection);
        });
        HttpRequest request;
        request.url = QStringLiteral("http://127.0.0.1:%1/linhas").arg(port);
        // Filled inside the try and examined after it. A network failure is recorded without
        // leaving the test, so the thread is joined and the listener closed in either case.
        std::optional<HttpResponse> response;
        try {
            response = HttpClient::send(request);
        } catch (const HttpNetworkException& e) {
            ADD_FAILURE() << e.detail().toStdString();
        }
        server.join();
        ::close(listener);
        if (!response) continue;
        EXPECT_EQ(response->status, c.status);
        EXPECT_EQ(response->reasonPhrase, c.reason);
        // Checked apart from the text because QString treats null and empty as equal: a status
        // line without a reason has to give null, not an empty string.
        EXPECT_EQ(response->reasonPhrase.isNull(), c.reason.isNull());
        EXPECT_EQ(response->header(c.name), c.value);
        // Tells an absent header, which is null, from one present with an empty value; the
        // comparison above takes both for equal.
        EXPECT_EQ(response->header(c.name).isNull(), c.value.isNull());
    }
}

// Closing the window while a server takes the request and never answers (or a dead network
// leaves it waiting for the time-out) must not wait for the time-out: the request ends as soon
// as the worker's owner cancels it, and one sent after that never goes out.
TEST(HttpClient, ACancelledRequestEndsAtOnceInsteadOfWaitingForTheTimeOut) {
    // No server thread here: the test itself accepts the connection and stays silent, while the
    // request waits on a worker.
    quint16 port = 0;
    const int listener = rawLoopbackListener(port);
    ASSERT_GE(listener, 0);
    HttpRequest request;
    request.method = "POST";
    request.url = QStringLiteral("http://127.0.0.1:%1/sincronizacoes").arg(port);
    request.body = "{}";
    // Two minutes, so that an early end cannot come from the time-out; had the time-out ended the
    // request, the failure would also be TimedOut and not Cancelled.
    request.timeoutMs = 120000;

    std::atomic<bool> cancelled{false};
    std::optional<HttpNetworkException> failure;
    // The scope is made inside the worker because it acts on the thread that makes it. `failure`
    // needs no lock: the worker writes it, and the test reads it after join().
    std::thread worker([&] {
        HttpClient::CancellationScope scope(cancelled);
        failure = networkFailureOf(request);
    });
    // The request reached the server, which takes it and says nothing.
    const int connection = ::accept(listener, nullptr, nullptr);
    // Set after accept() has returned, so the flag meets a request that already has its
    // connection. The opposite case, a flag set beforehand, follows below.
    cancelled = true;
    worker.join();
    // The checks wait until the worker is joined, because a failed ASSERT leaves the function at
    // once.
    ASSERT_GE(connection, 0);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->failure(), HttpNetworkFailure::Cancelled) << failure->detail().toStdString();
    EXPECT_EQ(failure->message(), QStringLiteral("Comunicação com o servidor interrompida."));

    // Still cancelled: the next request fails before it connects.
    failure.reset();
    std::thread next([&] {
        HttpClient::CancellationScope scope(cancelled);
        failure = networkFailureOf(request);
    });
    next.join();
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->failure(), HttpNetworkFailure::Cancelled);
    // A connection waiting in the backlog makes the listener readable. The first request's was
    // already accepted, and the second worker has ended, so with no waiting at all poll() returns
    // 0 exactly when the second one did not connect.
    pollfd pending{listener, POLLIN, 0};
    EXPECT_EQ(::poll(&pending, 1, 0), 0) << "a cancelled request connected";
    ::close(connection);
    ::close(listener);

    // Outside a scope nothing is cancelled.
    LoopbackHttpServer server;
    // `cancelled` is still true at this point, but the test's own thread has no scope, so its
    // request is answered as usual.
    const HttpRequest ok = requestAnsweredAtOnce(server);
    EXPECT_EQ(HttpClient::send(ok).status, 200);
}

// A thread that sends a request for another (a page asked for ahead) makes its scope inside the
// other thread's: the request ends when the other thread's flag turns true as when its own does,
// and the thread's own scopes are back once it ends.
TEST(HttpClient, ARequestSentForAnotherThreadEndsOnThatThreadsFlag) {
    quint16 port = 0;
    const int listener = rawLoopbackListener(port);
    ASSERT_GE(listener, 0);
    HttpRequest request;
    request.url = QStringLiteral("http://127.0.0.1:%1/silencio").arg(port);
    request.timeoutMs = 120000;
    // The same silent exchange twice: first the owner's flag ends the request, then the worker's
    // own.
    for (const bool propria : {false, true}) {
        SCOPED_TRACE(propria ? "the worker's own flag" : "the owner's flag");
        std::atomic<bool> dono{false};
        std::atomic<bool> propriaFlag{false};
        // Lives on the test's thread while the request runs on the worker. It is declared before
        // the worker and outlives it, because the worker is joined within the same pass of the
        // loop.
        const HttpClient::CancellationScope doDono(dono);
        // Taken on the owner's thread, since current() answers for the thread that calls it; on
        // the worker it would not find this scope.
        const HttpClient::CancellationScope* const escopoDoDono = HttpClient::CancellationScope::current();
        ASSERT_EQ(escopoDoDono, &doDono);
        std::optional<HttpNetworkException> failure;
        // Starts with a value other than null, so the null expected below proves that the worker
        // read its own state after its scope ended.
        const HttpClient::CancellationScope* depois = &doDono;
        std::thread worker([&] {
            {
                // The inner block ends this scope before current() is read again. The worker had
                // no scope of its own before, so null has to come back, not the owner's scope.
                const HttpClient::CancellationScope scope(propriaFlag, escopoDoDono);
                failure = networkFailureOf(request);
            }
            depois = HttpClient::CancellationScope::current();
        });
        // The request reached the server, which takes it and says nothing.
        const int connection = ::accept(listener, nullptr, nullptr);
        (propria ? propriaFlag : dono) = true;
        worker.join();
        ASSERT_GE(connection, 0);
        ::close(connection);
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->failure(), HttpNetworkFailure::Cancelled) << failure->detail().toStdString();
        EXPECT_EQ(depois, nullptr) << "the worker's scope outlived it";
        // The owner's thread keeps its innermost scope, whatever the worker did with a scope
        // placed inside it.
        EXPECT_EQ(HttpClient::CancellationScope::current(), &doDono);
    }
    ::close(listener);
}

// A scope inside another adds its flag: a request in flight ends when either turns true, and
// once the inner scope is gone only the outer one's flag counts.
TEST(HttpClient, ARequestInsideTwoScopesEndsOnEitherFlag) {
    // One listener serves both passes; each pass accepts its own connection and closes it before
    // the next begins.
    quint16 port = 0;
    const int listener = rawLoopbackListener(port);
    ASSERT_GE(listener, 0);
    HttpRequest request;
    request.url = QStringLiteral("http://127.0.0.1:%1/silencio").arg(port);
    request.timeoutMs = 120000;
    // In the first pass the outer flag ends the request although the inner scope is the nearer
    // one; in the second the inner flag does.
    for (const bool interna : {false, true}) {
        SCOPED_TRACE(interna ? "the inner flag" : "the outer flag");
        std::atomic<bool> externa{false};
        std::atomic<bool> dentro{false};
        std::optional<HttpNetworkException> failure;
        std::thread worker([&] {
            // The outer scope is made first, so the inner one encloses it in turn and ends before
            // it: C++ destroys locals in reverse order, which gives the thread its scopes back one
            // by one.
            HttpClient::CancellationScope fora(externa);
            HttpClient::CancellationScope scope(dentro);
            failure = networkFailureOf(request);
        });
        // The request reached the server, which takes it and says nothing.
        const int connection = ::accept(listener, nullptr, nullptr);
        (interna ? dentro : externa) = true;
        worker.join();
        ASSERT_GE(connection, 0);
        ::close(connection);
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->failure(), HttpNetworkFailure::Cancelled) << failure->detail().toStdString();
    }
    ::close(listener);

    // The second half needs no worker: the inner flag is true before the request starts, so send()
    // fails at once on this thread. The same request is then sent with just the outer scope left.
    LoopbackHttpServer server;
    const HttpRequest ok = requestAnsweredAtOnce(server);
    const std::atomic<bool> externa{false};
    const std::atomic<bool> dentro{true};
    HttpClient::CancellationScope fora(externa);
    {
        HttpClient::CancellationScope scope(dentro);
        const auto failure = networkFailureOf(ok);
        ASSERT_TRUE(failure.has_value()) << "sent while the inner flag is set";
        EXPECT_EQ(failure->failure(), HttpNetworkFailure::Cancelled);
    }
    EXPECT_EQ(HttpClient::send(ok).status, 200) << "the inner flag outlived its scope";
}

// No address here may lead to an attempt to connect. A network failure means that the address was
// accepted and tried, so it counts as an error just as an answer does.
TEST(HttpClient, RefusesAddressesThatAreNotHttp) {
    // Among them the malformed ones libcurl itself refuses before it sends anything: a space, a
    // line break or another control byte, no host, a port out of range, an unclosed IPv6 host.
    for (const QString& url :
         {QStringLiteral("file:///etc/passwd"), QStringLiteral("ftp://127.0.0.1/x"), QStringLiteral("nada"),
          QStringLiteral("127.0.0.1/x"), QStringLiteral("http://127.0.0.1:99999/x"),
          QStringLiteral("http://127.0.0.1:8a/x"), QStringLiteral("https://exemplo .com.br/x"),
          QStringLiteral("http://127.0.0.1/a b"), QStringLiteral("http://127.0.0.1/a\r\nHost: outro"),
          QStringLiteral("http://127.0.0.1/a\tb"), QStringLiteral("http://127.0.0.1/a\x01"),
          QStringLiteral("http://127.0.0.1/a\x7f"), QStringLiteral("http://"), QStringLiteral("http://:80/x"),
          QStringLiteral("http://127.0.0.1/x?a b"), QStringLiteral("http://[::1/x")}) {
        HttpRequest request;
        request.url = url;
        try {
            HttpClient::send(request);
            // ADD_FAILURE records the failure and goes on, so one accepted address does not hide
            // the result of those after it.
            ADD_FAILURE() << "sent to " << url.toStdString();
        } catch (const HttpNetworkException& e) {
            ADD_FAILURE() << url.toStdString() << " went out: " << e.detail().toStdString();
        } catch (const AppException& e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Endereço inválido"))) << e.message().toStdString();
        }
    }
}

// The address is known good once a byte went out: a redirect to a malformed one is the server's
// failure, not the caller's address.
TEST(HttpClient, ARedirectToAMalformedAddressIsNoInvalidAddressOfTheCaller) {
    LoopbackHttpServer server;
    LoopbackResponse redirect = LoopbackResponse::of(302, "");
    // The port 99999 is past 65535, the highest there is, so the target cannot be contacted, while
    // the address the caller gave is a good one.
    redirect.headers.append({QByteArray("Location"), QByteArray("http://127.0.0.1:99999/x")});
    server.route(QStringLiteral("GET"), QStringLiteral("/desvio"), redirect);
    server.start();
    HttpRequest request;
    request.url = server.baseUrl() + QStringLiteral("/desvio");
    // Passing means reaching the empty handler: a network failure is the expected end, and an
    // AppException of another kind would blame the caller's address.
    try {
        HttpClient::send(request);
        ADD_FAILURE() << "followed to a malformed address";
    } catch (const HttpNetworkException&) {
    } catch (const AppException& e) {
        ADD_FAILURE() << e.message().toStdString();
    }
    // The server saw the first request and no more: the redirect was answered but led to no second
    // one.
    EXPECT_EQ(server.requests().size(), 1);
}

TEST(HttpClient, ShipsTheIcpBrasilAuthorities) {
    // A lower bound: more authorities may be shipped without touching this test, while fewer than
    // 170 loaded fails it.
    EXPECT_GE(HttpClient::icpBrasilAuthorityCount(), 170);
}

// Gives each TLS test a temporary folder and an authority that the process trusts, and starts
// servers with certificates to choose. The trust lasts for the rest of the process, so a test that
// needs an untrusted authority makes another one and does not add it.
class HttpClientTlsTest : public ::testing::Test {
protected:
    HttpClientTlsTest() : ca(folder.path()) { HttpClient::trustCertificateAuthorities(ca.certificatePem()); }

    // Returns a server already started that answers "ok" to GET and POST on /ws; the caller owns
    // it. A path in clientCa makes it ask for a client certificate from that authority, and the
    // default leaves that out.
    std::unique_ptr<LoopbackHttpServer> serve(const TestCertificate& cert, const QString& clientCa = {}) {
        auto server = std::make_unique<LoopbackHttpServer>(
            LoopbackTlsOptions{cert.certificatePemPath, cert.privateKeyPemPath, clientCa});
        LoopbackResponse ok;
        ok.body = "ok";
        server->route(QStringLiteral("POST"), QStringLiteral("/ws"), ok);
        server->route(QStringLiteral("GET"), QStringLiteral("/ws"), ok);
        server->start();
        return server;
    }

    // Declared before `ca`, which is built from its path: members are constructed in the order of
    // their declaration and destroyed in reverse, so the folder outlasts the authority.
    TempFolder folder;
    TestCertificateAuthority ca;
};

TEST_F(HttpClientTlsTest, VerifiesTheServerCertificateEveryTime) {
    // Its certificate is added to no trusted set, so a server certificate it issues is sound in
    // itself and fails on the authority alone.
    TestCertificateAuthority stranger(folder.file(QStringLiteral("stranger")), QStringLiteral("AC NAO CONFIAVEL"));
    TestServerCertificateOptions expired;
    expired.fileName = QStringLiteral("expired");
    expired.validity = TestCertificateValidity::Expired;
    TestServerCertificateOptions otherHost;
    otherHost.fileName = QStringLiteral("other_host");
    otherHost.commonName = QStringLiteral("sefaz.exemplo.gov.br");
    otherHost.hosts = {QStringLiteral("sefaz.exemplo.gov.br")};
    // Each refused row breaks one thing: the dates, the host name or the issuer. The two accepted
    // rows use a default certificate by address and by name, so the refusals cannot come from the
    // loopback set-up.
    struct Case {
        const char* name;
        TestCertificate cert;
        bool byName;
        bool accepted;
    } cases[] = {
        {"trusted, by address", ca.issueServerCertificate(), false, true},
        {"trusted, by name", ca.issueServerCertificate(), true, true},
        {"expired", ca.issueServerCertificate(expired), false, false},
        {"other host name", ca.issueServerCertificate(otherHost), false, false},
        {"unknown authority", stranger.issueServerCertificate(), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto server = serve(c.cert);
        HttpRequest request;
        request.method = "POST";
        request.url = (c.byName ? server->baseUrlByName() : server->baseUrl()) + QStringLiteral("/ws");
        if (c.accepted) {
            EXPECT_EQ(HttpClient::send(request).body, QByteArray("ok"));
        } else {
            const auto failure = networkFailureOf(request);
            ASSERT_TRUE(failure.has_value());
            EXPECT_EQ(failure->failure(), HttpNetworkFailure::InsecureConnection) << failure->detail().toStdString();
            // The refusal comes during the handshake, before the request goes out, so the server
            // has not seen the POST.
            EXPECT_TRUE(server->requests().isEmpty());
        }
    }
}

TEST_F(HttpClientTlsTest, TrustsTheAuthoritiesOfTheDeploymentsExtraFileAndStillVerifiesTheServer) {
    ScopedEnvironmentVariable setting(DeploymentSettings::kExtraCertificateAuthorityFile);
    // Trusted only through the setting, never added to the process.
    TestCertificateAuthority sandbox(folder.file(QStringLiteral("sandbox")), QStringLiteral("AC SANDBOX"));
    TestCertificateAuthority stranger(folder.file(QStringLiteral("stranger")), QStringLiteral("AC NAO CONFIAVEL"));
    TestServerCertificateOptions expired;
    expired.fileName = QStringLiteral("expired");
    expired.validity = TestCertificateValidity::Expired;
    auto server = serve(sandbox.issueServerCertificate());
    auto expiredServer = serve(sandbox.issueServerCertificate(expired));
    // Used for its private key file, which exists and can be read but holds no certificate.
    const TestCertificate notAnAuthority = sandbox.issueClientCertificate();

    // What each row must end in: an answer, an InsecureConnection failure, or a
    // DeploymentSettingException because the file gives no authority.
    enum class Outcome { Answered, Insecure, BadSetting };
    // The order of the rows is part of the test. "Not set again" comes after a row that succeeded,
    // so trust gained through the setting must go away with it.
    struct Case {
        const char* name;
        QString file;
        LoopbackHttpServer* target;
        Outcome outcome;
    } cases[] = {
        {"not set", {}, server.get(), Outcome::Insecure},
        {"the server's authority", sandbox.certificatePemPath(), server.get(), Outcome::Answered},
        {"the server's authority, expired certificate", sandbox.certificatePemPath(), expiredServer.get(), Outcome::Insecure},
        {"another authority", stranger.certificatePemPath(), server.get(), Outcome::Insecure},
        {"a file without a certificate", notAnAuthority.privateKeyPemPath, server.get(), Outcome::BadSetting},
        {"a missing file", folder.file(QStringLiteral("nada.pem")), server.get(), Outcome::BadSetting},
        {"not set again", {}, server.get(), Outcome::Insecure},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Changed between requests of the same process, so send() has to go by the value of the
        // moment and not by one kept from an earlier row.
        setting.set(c.file.toLocal8Bit());
        HttpRequest request;
        // A POST opens a connection of its own, so each row makes a new handshake and cannot ride
        // on one verified under another setting.
        request.method = "POST";
        request.url = c.target->baseUrl() + QStringLiteral("/ws");
        switch (c.outcome) {
        case Outcome::Answered: EXPECT_EQ(HttpClient::send(request).body, QByteArray("ok")); break;
        case Outcome::Insecure: {
            const auto failure = networkFailureOf(request);
            ASSERT_TRUE(failure.has_value());
            EXPECT_EQ(failure->failure(), HttpNetworkFailure::InsecureConnection) << failure->detail().toStdString();
            break;
        }
        case Outcome::BadSetting:
            try {
                HttpClient::send(request);
                ADD_FAILURE() << "sent with an unusable setting";
            } catch (const DeploymentSettingException& e) {
                // The log names the setting that has to be mended, while the operator gets a fixed
                // text.
                EXPECT_TRUE(e.logText().contains(QLatin1String(DeploymentSettings::kExtraCertificateAuthorityFile)))
                    << e.logText().toStdString();
                EXPECT_EQ(e.text(), DeploymentSettingException::kMensagemOperador);
            }
            break;
        }
    }
    // Of the seven rows a single one, with the server's own authority and a current certificate,
    // got a request through.
    EXPECT_TRUE(server->requests().size() == 1 && expiredServer->requests().isEmpty());
}

TEST_F(HttpClientTlsTest, AllowsLegacyRenegotiationOnlyWhenTheRequestAsksForIt) {
    // Looks at the option on a bare context, without a connection: true when applyTlsOptions() has
    // left OpenSSL's legacy bit set. The smart pointer frees the context on return.
    const auto legacy = [](bool asked) {
        std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
        HttpRequest request;
        request.allowLegacyRenegotiation = asked;
        HttpClient::applyTlsOptions(context.get(), request);
        return (SSL_CTX_get_options(context.get()) & SSL_OP_LEGACY_SERVER_CONNECT) != 0;
    };
    EXPECT_FALSE(legacy(false)) << "OpenSSL's default refusal stays for every other server";
    EXPECT_TRUE(legacy(true));

    // The option leaves a connection to a current server as it was: verified, with the client's certificate.
    auto server = serve(ca.issueServerCertificate(), ca.certificatePemPath());
    const TestCertificate client = ca.issueClientCertificate();
    HttpRequest request;
    request.method = "POST";
    request.url = server->baseUrl() + QStringLiteral("/ws");
    request.clientCertificatePem = client.certificatePem;
    request.clientPrivateKeyPem = client.privateKeyPem;
    request.allowLegacyRenegotiation = true;
    EXPECT_EQ(HttpClient::send(request).status, 200);
}

TEST_F(HttpClientTlsTest, PresentsTheClientCertificateFromMemory) {
    // The fixture's authority plays both parts: it signed the server's certificate, and the server
    // accepts client certificates that it issued.
    auto server = serve(ca.issueServerCertificate(), ca.certificatePemPath());
    const TestCertificate client = ca.issueClientCertificate();
    TestClientCertificateOptions expiredOptions;
    expiredOptions.fileName = QStringLiteral("client_expired");
    expiredOptions.validity = TestCertificateValidity::Expired;
    const TestCertificate expiredClient = ca.issueClientCertificate(expiredOptions);

    HttpRequest request;
    request.method = "POST";
    request.url = server->baseUrl() + QStringLiteral("/ws");
    request.clientCertificatePem = client.certificatePem;
    request.clientPrivateKeyPem = client.privateKeyPem;
    EXPECT_EQ(HttpClient::send(request).status, 200);
    ASSERT_EQ(server->requests().size(), 1);
    // The subject is what the server read from the certificate, which shows that the one given in
    // memory was presented.
    EXPECT_TRUE(server->requests()[0].clientCertificateSubject.contains(QStringLiteral("EMPRESA TESTE:12345678000195")));

    struct Refused {
        const char* name;
        QByteArray cert;
        QByteArray key;
    } refused[] = {
        {"no certificate", {}, {}},
        {"expired certificate", expiredClient.certificatePem, expiredClient.privateKeyPem},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.name);
        // The same request is reused with nothing but its certificate and key replaced, so a
        // refusal can come from those alone.
        request.clientCertificatePem = r.cert;
        request.clientPrivateKeyPem = r.key;
        const auto failure = networkFailureOf(request);
        ASSERT_TRUE(failure.has_value());
        // Under TLS 1.3 the server refuses the certificate after the client's handshake has
        // finished, so the client sees either the server's alert or a connection it closed.
        EXPECT_TRUE(failure->failure() == HttpNetworkFailure::InsecureConnection ||
                    failure->failure() == HttpNetworkFailure::ConnectionLost)
            << failure->detail().toStdString();
    }
    // Still the one request from the accepted certificate: neither refused attempt reached the
    // point of being recorded.
    EXPECT_EQ(server->requests().size(), 1);
}

TEST_F(HttpClientTlsTest, RefusesAClientKeyThatDoesNotMatchItsCertificate) {
    // Two pairs, each valid in itself. Putting the first certificate with the second key gives two
    // readable halves that do not belong together, which is noticed by comparing them and not by
    // parsing.
    const TestCertificate first = ca.issueClientCertificate();
    TestClientCertificateOptions other;
    other.fileName = QStringLiteral("other");
    const TestCertificate second = ca.issueClientCertificate(other);
    struct Case {
        const char* name;
        QByteArray cert;
        QByteArray key;
    } cases[] = {
        {"mismatched key", first.certificatePem, second.privateKeyPem},
        {"garbage certificate", "not a certificate", first.privateKeyPem},
        {"missing key", first.certificatePem, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HttpRequest request;
        // No server is started for this address. The pair has to be refused before connecting, and
        // an attempt to connect would surface as the network failure caught below.
        request.url = QStringLiteral("https://127.0.0.1:1/ws");
        request.clientCertificatePem = c.cert;
        request.clientPrivateKeyPem = c.key;
        try {
            HttpClient::send(request);
            ADD_FAILURE() << "expected a refusal";
        } catch (const HttpNetworkException& e) {
            ADD_FAILURE() << "the certificate was not checked before connecting: " << e.detail().toStdString();
        } catch (const AppException& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Certificado digital inválido para a conexão segura."));
        }
    }
}

TEST_F(HttpClientTlsTest, KeepsAConnectionOnlyForRequestsThatWouldHaveMadeItTheSameWay) {
    // Connections left by earlier tests are closed, so this one starts with none kept.
    HttpClient::closeIdleConnections();
    auto server = serve(ca.issueServerCertificate(), ca.certificatePemPath());
    const TestCertificate client = ca.issueClientCertificate();
    TestClientCertificateOptions otherOptions;
    otherOptions.fileName = QStringLiteral("other_client");
    otherOptions.commonName = QStringLiteral("OUTRA EMPRESA:98765432000198");
    const TestCertificate other = ca.issueClientCertificate(otherOptions);
    const auto send = [&](const TestCertificate& identity, bool legacy, const QByteArray& method = "GET",
                          bool safeToRepeat = false) {
        HttpRequest request;
        request.method = method;
        request.safeToRepeat = safeToRepeat;
        request.url = server->baseUrl() + QStringLiteral("/ws");
        request.clientCertificatePem = identity.certificatePem;
        request.clientPrivateKeyPem = identity.privateKeyPem;
        request.allowLegacyRenegotiation = legacy;
        return HttpClient::send(request).status;
    };
    // `connections` is the server's running total, so a step that repeats the number before it
    // reused a connection and one that raises it opened another. The fourth step stays at 2: the
    // first certificate's connection was still kept while the second's was in use.
    struct Step {
        const char* name;
        const TestCertificate* identity;
        bool legacy;
        QByteArray method;
        int connections;  // after the step
        bool safeToRepeat = false;
    } steps[] = {
        {"first request", &client, false, "GET", 1},
        {"same identity", &client, false, "GET", 1},
        {"another certificate", &other, false, "GET", 2},
        {"first certificate again", &client, false, "GET", 2},
        // A new connection of a kept handle makes a whole handshake: this server, which asks
        // for a certificate, refuses to resume a session.
        {"a POST, on a connection of its own", &client, false, "POST", 3},
        {"a POST safe to repeat, on a kept one", &client, false, "POST", 3, true},
        {"legacy renegotiation asked", &client, true, "GET", 4},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        EXPECT_EQ(send(*step.identity, step.legacy, step.method, step.safeToRepeat), 200);
        EXPECT_EQ(server->connectionCount(), step.connections);
    }
    const QList<LoopbackRequest> seen = server->requests();
    ASSERT_EQ(seen.size(), 7);
    // The third request carries the other certificate and the fourth the first one again, so a
    // reused connection belongs to the identity that the request asked for.
    EXPECT_TRUE(seen[2].clientCertificateSubject.contains(QStringLiteral("OUTRA EMPRESA")));
    EXPECT_TRUE(seen[3].clientCertificateSubject.contains(QStringLiteral("EMPRESA TESTE")));

    // A new authority retires the kept connections: they were verified against the old set.
    TestCertificateAuthority another(folder.file(QStringLiteral("another")), QStringLiteral("AC OUTRA"));
    HttpClient::trustCertificateAuthorities(another.certificatePem());
    // The same GET that found a kept connection before; the fifth connection shows that it no
    // longer does, although the added authority has no part in this server's certificate.
    EXPECT_EQ(send(client, false), 200);
    EXPECT_EQ(server->connectionCount(), 5);
}

// A kept connection the server closes on a request without answering: a PUT (here of a file,
// read again from its start) goes once more on a new connection; a POST, which the server may
// have carried out, is never sent twice and fails as a lost connection.
TEST_F(HttpClientTlsTest, OnlyARequestWhoseRepetitionChangesNothingIsSentAgainWhenTheKeptConnectionClosesOnIt) {
    HttpClient::closeIdleConnections();
    auto server = serve(ca.issueServerCertificate());
    // Builds a handler that closes the connection on its first call and answers from the second
    // on. The counter is held through a shared pointer, so copies of one handler count together,
    // while each route gets a counter of its own.
    const auto closesTheFirstTime = [](QByteArray body) {
        return [body, calls = std::make_shared<int>(0)](const LoopbackRequest&) {
            LoopbackResponse response = LoopbackResponse::of(200, body);
            // The increment comes after the comparison's value is taken: the first call sees 0 and
            // closes, the next sees 1 and answers.
            response.closeWithoutAnswer = (*calls)++ == 0;
            return response;
        };
    };
    server->route(QStringLiteral("PUT"), QStringLiteral("/upload"), closesTheFirstTime("gravado"));
    server->route(QStringLiteral("POST"), QStringLiteral("/pagar"), closesTheFirstTime("pago"));
    const QByteArray content(200000, 'x');
    const QString path = folder.file(QStringLiteral("arquivo.bin"));
    {
        // The block closes the file at its end, so the content is flushed to disk before the
        // upload reads it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // A plain GET whose purpose is to leave a connection kept, the one the upload will meet.
    HttpRequest first;
    first.url = server->baseUrl() + QStringLiteral("/ws");
    ASSERT_EQ(HttpClient::send(first).status, 200);

    HttpRequest upload;
    upload.method = "PUT";
    upload.url = server->baseUrl() + QStringLiteral("/upload");
    upload.bodyFile = path;
    const HttpResponse response = HttpClient::send(upload);
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, QByteArray("gravado"));
    QList<LoopbackRequest> seen = server->requests();
    // The GET, the upload that was closed on, and the upload sent again: three requests on two
    // connections.
    ASSERT_EQ(seen.size(), 3);
    // The repeated upload carries all 200000 bytes, so the file was read from its start and not
    // from where the first attempt had stopped.
    EXPECT_EQ(seen[2].body, content);
    EXPECT_EQ(server->connectionCount(), 2);

    HttpRequest payment;
    payment.method = "POST";
    payment.url = server->baseUrl() + QStringLiteral("/pagar");
    payment.body = R"({"valor":10})";
    const auto failure = networkFailureOf(payment);
    // A second attempt would have been answered with "pago" and given no failure, so having one
    // also shows that the payment was not repeated.
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->failure(), HttpNetworkFailure::ConnectionLost) << failure->detail().toStdString();
    seen = server->requests();
    ASSERT_EQ(seen.size(), 4) << "the payment reached the server once";
    EXPECT_EQ(server->connectionCount(), 3) << "on a connection of its own";
}

TEST_F(HttpClientTlsTest, WorkersSendAtTheSameTimeEachOnAConnectionOfItsOwn) {
    HttpClient::closeIdleConnections();
    auto server = serve(ca.issueServerCertificate());
    constexpr int kWorkers = 6;
    constexpr int kRequestsEach = 5;
    // Atomic because the six workers add to it at the same time.
    std::atomic<int> answered = 0;
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w) {
        workers.emplace_back([&] {
            for (int i = 0; i < kRequestsEach; ++i) {
                HttpRequest request;
                request.url = server->baseUrl() + QStringLiteral("/ws");
                // An exception that left the thread's function would end the process, so it is
                // swallowed here; the request it belonged to is then missing from the count.
                try {
                    if (HttpClient::send(request).body == "ok") ++answered;
                } catch (...) {
                }
            }
        });
    }
    // The workers hold the server and the counter by reference, so all must have ended before
    // either is read or goes away.
    for (std::thread& worker : workers) worker.join();
    // 6 workers with 5 requests each make 30, and each must have brought back the whole body.
    EXPECT_EQ(answered, kWorkers * kRequestsEach);
    // An upper bound, not an exact count: at most six requests run at once, and a worker may take
    // up a connection that another has finished with, so fewer than six can be enough.
    EXPECT_LE(server->connectionCount(), kWorkers);
}
