#include "testing/loopback_http_server.h"

#include <gtest/gtest.h>

#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QScopeGuard>
#include <future>
#include <thread>
#include <vector>

#include "testing/temp_folder.h"
#include "testing/test_certificate_authority.h"

// The server is checked with cpp-httplib's own client, which shares no code path with the
// project's transport, so that a fault in one cannot hide a fault in the other.

TEST(LoopbackHttpServer, AnswersDeclaredRoutesAndRecordsWhatItReceived) {
    LoopbackHttpServer server;
    LoopbackResponse created;
    created.status = 201;
    created.body = R"({"ok":true})";
    created.headers = {{"X-Trace", "abc"}};
    server.route(QStringLiteral("post"), QStringLiteral("/v1/items"), created);
    server.start();
    ASSERT_GT(server.port(), 0);

    httplib::Client client("127.0.0.1", server.port());
    const auto posted = client.Post("/v1/items?appName=BELTRO", {{"Authorization", "Bearer t"}},
                                    "{\"a\":1}", "application/json");
    ASSERT_TRUE(posted);
    EXPECT_EQ(posted->status, 201);
    EXPECT_EQ(posted->body, R"({"ok":true})");
    EXPECT_EQ(posted->get_header_value("X-Trace"), "abc");
    EXPECT_EQ(posted->get_header_value("Content-Type"), "application/json");

    const auto unknown = client.Get("/v1/other");
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->status, 404);

    const QList<LoopbackRequest> requests = server.requests();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].method, QStringLiteral("POST"));
    EXPECT_EQ(requests[0].path, QStringLiteral("/v1/items"));
    EXPECT_EQ(requests[0].query, QStringLiteral("appName=BELTRO"));
    EXPECT_EQ(requests[0].header("authorization"), QByteArray("Bearer t"));
    EXPECT_EQ(requests[0].body, QByteArray("{\"a\":1}"));
    EXPECT_TRUE(requests[0].clientCertificateSubject.isEmpty());
    EXPECT_EQ(requests[1].method, QStringLiteral("GET"));
    EXPECT_TRUE(requests[1].header("X-Missing").isNull());
}

// A server told to keep no log still answers, and reading the log it did not keep fails
// instead of reading as "nothing was asked".
TEST(LoopbackHttpServer, ALogTurnedOffCannotBeReadAsEmpty) {
    LoopbackHttpServer server;
    server.route(QStringLiteral("GET"), QStringLiteral("/v1/items"), LoopbackResponse::of(200, "[]"));
    server.start();
    httplib::Client client("127.0.0.1", server.port());
    ASSERT_TRUE(client.Get("/v1/items"));

    server.setRecordRequests(false);
    const auto unlogged = client.Get("/v1/items");
    ASSERT_TRUE(unlogged);
    EXPECT_EQ(unlogged->status, 200);
    EXPECT_THROW(server.requests(), std::logic_error);
    EXPECT_THROW(server.connectionCount(), std::logic_error);

    server.setRecordRequests(true);
    ASSERT_TRUE(client.Get("/v1/items"));
    EXPECT_EQ(server.requests().size(), 2);
}

TEST(LoopbackHttpServer, ChunkedAnswerCarriesNoLengthAndArrivesWhole) {
    LoopbackHttpServer server;
    LoopbackResponse chunked;
    chunked.chunked = true;
    chunked.body = QByteArray(5000, 'x');
    server.route(QStringLiteral("GET"), QStringLiteral("/file"), chunked);
    server.start();
    httplib::Client client("127.0.0.1", server.port());
    const auto got = client.Get("/file");
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->has_header("Content-Length"));
    EXPECT_EQ(got->body.size(), 5000u);
}

TEST(LoopbackHttpServer, DroppedOrLateAnswersFailTheClient) {
    LoopbackHttpServer server;
    LoopbackResponse dropped;
    dropped.body = QByteArray(4096, 'y');
    dropped.dropAfterBytes = 100;
    LoopbackResponse late;
    late.delayMs = 1500;
    server.route(QStringLiteral("GET"), QStringLiteral("/dropped"), dropped);
    server.route(QStringLiteral("GET"), QStringLiteral("/late"), late);
    server.start();
    httplib::Client client("127.0.0.1", server.port());
    client.set_read_timeout(0, 200 * 1000);
    EXPECT_FALSE(client.Get("/dropped"));
    EXPECT_FALSE(client.Get("/late"));
}

// A held answer waits for the test however long its client waits, and a release lets go only
// the answers held then; stopping the server lets one the test never released go, so the
// server's thread ends.
TEST(LoopbackHttpServer, HeldAnswersWaitForTheTestToLetThemGo) {
    LoopbackHttpServer server;
    LoopbackResponse held = LoopbackResponse::of(200, "held");
    held.held = true;
    server.route(QStringLiteral("GET"), QStringLiteral("/held"), held);
    server.start();
    const auto heldNow = [&server](int count) {
        for (int i = 0; i < 6000 && server.heldAnswers() != count; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return server.heldAnswers() == count;
    };
    auto answered = std::async(std::launch::async, [port = server.port()] {
        httplib::Client client("127.0.0.1", port);
        client.set_read_timeout(300, 0);
        const auto result = client.Get("/held");
        return result ? result->body : std::string("(no answer)");
    });
    // Stopped before the client's future is waited on, on every way out: a failed check would
    // otherwise leave that client waiting on its held answer for all of its limit.
    const auto stopFirst = qScopeGuard([&server] { server.stop(); });
    ASSERT_TRUE(heldNow(1));
    EXPECT_EQ(answered.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
    server.releaseHeldAnswers();
    EXPECT_EQ(answered.get(), "held");
    EXPECT_TRUE(heldNow(0));

    httplib::Client impatient("127.0.0.1", server.port());
    impatient.set_read_timeout(0, 200 * 1000);
    EXPECT_FALSE(impatient.Get("/held"));
    ASSERT_TRUE(heldNow(1));
    server.stop();
    EXPECT_EQ(server.heldAnswers(), 0);
}

TEST(LoopbackHttpServer, PatternRoutesMatchTheEncodedPathAfterTheExactRoutes) {
    LoopbackHttpServer server;
    LoopbackResponse exact;
    exact.body = "exact";
    server.route(QStringLiteral("GET"), QStringLiteral("/items/fixed"), exact);
    server.routePattern(QStringLiteral("GET"), QStringLiteral("/items/([^/]+)"), [](const LoopbackRequest& request) {
        LoopbackResponse response;
        response.body = request.captures.join(u'|').toUtf8();
        return response;
    });
    server.start();

    httplib::Client client("127.0.0.1", server.port());
    EXPECT_EQ(client.Get("/items/fixed")->body, "exact");
    // An encoded "/" stays inside the one segment the pattern captures.
    EXPECT_EQ(client.Get("/items/a%2Fb?x=1")->body, "a%2Fb");
    EXPECT_EQ(client.Get("/items/a/b")->status, 404);
    EXPECT_EQ(client.Post("/items/a", "", "text/plain")->status, 404);
}

TEST(LoopbackHttpServer, HandlerRoutesAnswerFromTheRequestAndKeepStateOneRequestAtATime) {
    LoopbackHttpServer server;
    // A read-then-write of plain state: requests handled at once would lose increments.
    int served = 0;
    server.route(QStringLiteral("POST"), QStringLiteral("/count"), [&served](const LoopbackRequest& request) {
        const int seen = served;
        std::this_thread::yield();
        served = seen + 1;
        LoopbackResponse response;
        response.body = request.body + ':' + QByteArray::number(served);
        return response;
    });
    server.start();

    httplib::Client first("127.0.0.1", server.port());
    const auto echoed = first.Post("/count", "a", "text/plain");
    ASSERT_TRUE(echoed);
    EXPECT_EQ(echoed->body, "a:1");

    constexpr int kThreads = 6;
    constexpr int kEach = 15;
    std::vector<std::thread> clients;
    for (int t = 0; t < kThreads; ++t)
        clients.emplace_back([port = server.port()] {
            httplib::Client client("127.0.0.1", port);
            for (int i = 0; i < kEach; ++i) client.Post("/count", "x", "text/plain");
        });
    for (std::thread& client : clients) client.join();
    const auto last = first.Post("/count", "z", "text/plain");
    ASSERT_TRUE(last);
    EXPECT_EQ(last->body, "z:" + std::to_string(2 + kThreads * kEach));
}

class LoopbackHttpsServerTest : public ::testing::Test {
protected:
    LoopbackHttpsServerTest() : ca(folder.path()) {}
    TempFolder folder;
    TestCertificateAuthority ca;
};

TEST_F(LoopbackHttpsServerTest, RequiresAClientCertificateOfTheTestAuthority) {
    const TestCertificate serverCert = ca.issueServerCertificate();
    const TestCertificate valid = ca.issueClientCertificate();
    TestCertificateAuthority stranger(folder.file(QStringLiteral("stranger")), QStringLiteral("AC ESTRANHA"));
    TestClientCertificateOptions strangerOptions;
    strangerOptions.commonName = QStringLiteral("OUTRA EMPRESA:99999999000191");
    const TestCertificate foreign = stranger.issueClientCertificate(strangerOptions);

    LoopbackHttpServer server({serverCert.certificatePemPath, serverCert.privateKeyPemPath, ca.certificatePemPath()});
    server.route(QStringLiteral("POST"), QStringLiteral("/ws"), LoopbackResponse{});
    server.start();

    struct Case {
        const char* name;
        const TestCertificate* client;
        bool accepted;
    } cases[] = {{"own authority", &valid, true}, {"no certificate", nullptr, false}, {"other authority", &foreign, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.clearRequests();
        std::unique_ptr<httplib::SSLClient> client;
        if (c.client)
            client = std::make_unique<httplib::SSLClient>("127.0.0.1", server.port(),
                                                          c.client->certificatePemPath.toStdString(),
                                                          c.client->privateKeyPemPath.toStdString());
        else
            client = std::make_unique<httplib::SSLClient>("127.0.0.1", server.port());
        client->set_ca_cert_path(ca.certificatePemPath().toStdString().c_str());
        client->enable_server_certificate_verification(true);
        const auto result = client->Post("/ws", "<x/>", "text/xml");
        EXPECT_EQ(bool(result), c.accepted);
        const QList<LoopbackRequest> requests = server.requests();
        if (c.accepted) {
            ASSERT_EQ(requests.size(), 1);
            EXPECT_TRUE(requests[0].clientCertificateSubject.contains(QStringLiteral("EMPRESA TESTE:12345678000195")));
        } else {
            EXPECT_TRUE(requests.isEmpty());
        }
    }
}

TEST_F(LoopbackHttpsServerTest, ConnectionsKeptIdleNeverHoldANewRequestBack) {
    // However many connections clients keep open between requests, a request on a new one, and
    // the next request on every kept one, is answered at once rather than after a kept
    // connection's keep-alive wait ends. The wait is longer than any client's patience here, so
    // a request held behind one fails instead of arriving late.
    const TestCertificate serverCert = ca.issueServerCertificate();
    LoopbackHttpServer server({serverCert.certificatePemPath, serverCert.privateKeyPemPath, {}});
    server.setKeepAliveSeconds(3600);
    server.route(QStringLiteral("GET"), QStringLiteral("/ping"), LoopbackResponse::of(200, "pong"));
    server.start();

    const int kept = int(std::thread::hardware_concurrency()) + 8;
    std::vector<std::unique_ptr<httplib::SSLClient>> clients;
    for (int i = 0; i <= kept; ++i) {
        SCOPED_TRACE(i);
        auto& client = clients.emplace_back(std::make_unique<httplib::SSLClient>("127.0.0.1", server.port()));
        client->enable_server_certificate_verification(false);
        client->set_keep_alive(true);
        client->set_connection_timeout(60, 0);
        client->set_read_timeout(60, 0);
        const auto result = client->Get("/ping");
        ASSERT_TRUE(result);
        EXPECT_EQ(result->body, "pong");
    }
    for (int round = 0; round < 3; ++round)
        for (const auto& client : clients) {
            const auto result = client->Get("/ping");
            ASSERT_TRUE(result);
            EXPECT_EQ(result->status, 200);
        }
    EXPECT_EQ(server.connectionCount(), kept + 1);
    EXPECT_EQ(server.requests().size(), 4 * (kept + 1));
}

// A held answer whose client hangs up ends there and is counted, so a test can see a request
// cancelled from the server's side; one answered after a release is not counted.
TEST_F(LoopbackHttpsServerTest, AHeldAnswerWhoseClientHangsUpEndsAndIsCounted) {
    const TestCertificate serverCert = ca.issueServerCertificate();
    LoopbackHttpServer server({serverCert.certificatePemPath, serverCert.privateKeyPemPath, {}});
    LoopbackResponse held = LoopbackResponse::of(200, "held");
    held.held = true;
    server.route(QStringLiteral("GET"), QStringLiteral("/held"), held);
    server.start();
    const auto seen = [&server](int holding, int abandoned) {
        for (int i = 0; i < 6000 && (server.heldAnswers() != holding || server.heldAnswersAbandoned() != abandoned); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return server.heldAnswers() == holding && server.heldAnswersAbandoned() == abandoned;
    };
    {
        httplib::SSLClient impatient("127.0.0.1", server.port());
        impatient.enable_server_certificate_verification(false);
        impatient.set_read_timeout(0, 200 * 1000);
        EXPECT_FALSE(impatient.Get("/held"));
    }
    EXPECT_TRUE(seen(0, 1));

    auto answered = std::async(std::launch::async, [port = server.port()] {
        httplib::SSLClient client("127.0.0.1", port);
        client.enable_server_certificate_verification(false);
        client.set_read_timeout(300, 0);
        const auto result = client.Get("/held");
        return result ? result->body : std::string("(no answer)");
    });
    const auto stopFirst = qScopeGuard([&server] { server.stop(); });
    ASSERT_TRUE(seen(1, 1));
    server.releaseHeldAnswers();
    EXPECT_EQ(answered.get(), "held");
    EXPECT_TRUE(seen(0, 1));
}

namespace {

// A client that writes its requests by hand, so a test can leave one half-sent; closed on every
// way out.
class RawClient {
public:
    explicit RawClient(int port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(quint16(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = fd_ >= 0 && ::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawClient() {
        if (fd_ >= 0) ::close(fd_);
    }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool connected() const { return connected_; }
    bool send(const std::string& text) const {
        return ::send(fd_, text.data(), text.size(), MSG_NOSIGNAL) == ssize_t(text.size());
    }
    // What comes until the text ends with `end`, or until the server closes when `end` is empty.
    std::string receive(const std::string& end = {}) const {
        std::string received;
        char buffer[4096];
        for (ssize_t n; (end.empty() || !received.ends_with(end)) && (n = ::recv(fd_, buffer, sizeof buffer, 0)) > 0;)
            received.append(buffer, size_t(n));
        return received;
    }
    // Whether the server has closed the connection: a read finds its end, not a byte.
    bool closedByServer() const {
        char byte;
        return ::recv(fd_, &byte, 1, 0) == 0;
    }

private:
    const int fd_;
    bool connected_ = false;
};

const std::string kPing = "GET /ping HTTP/1.1\r\nHost: 127.0.0.1\r\n";

}  // namespace

// A client left unscheduled for longer than the library's own 5 s in the middle of its request
// (as of its TLS handshake, read the same way) is still answered: the time-outs a test meets are
// the ones it gave its client.
TEST(LoopbackHttpServer, WaitsOnAClientThatStallsMidRequest) {
    LoopbackHttpServer server;
    server.route(QStringLiteral("GET"), QStringLiteral("/ping"), LoopbackResponse::of(200, "pong"));
    server.start();
    const RawClient client(server.port());
    ASSERT_TRUE(client.connected());
    ASSERT_TRUE(client.send(kPing));
    std::this_thread::sleep_for(std::chrono::seconds(6));
    ASSERT_TRUE(client.send("Connection: close\r\n\r\n"));
    const std::string received = client.receive();
    EXPECT_EQ(received.rfind("HTTP/1.1 200", 0), 0u) << received;
    EXPECT_TRUE(received.ends_with("pong")) << received;
}

// A stop waits for no client to finish sending: a connection holding a half-sent request is
// closed at once. It closes only its own server's: another server of the process, and the
// process's own clients of it, go on on their kept connection.
TEST(LoopbackHttpServer, StopsWithoutWaitingForAClientStalledMidRequest) {
    LoopbackHttpServer server;
    LoopbackHttpServer other;
    // The kept connection outlasts the first server's stop however slow the machine is.
    other.setKeepAliveSeconds(600);
    for (LoopbackHttpServer* each : {&server, &other}) {
        each->route(QStringLiteral("GET"), QStringLiteral("/ping"), LoopbackResponse::of(200, "pong"));
        each->start();
    }
    // Declared before the clients: they close first on every way out, and the client letting go
    // ends the stop even where the server would wait on it.
    std::future<void> stopped;
    const RawClient stalled(server.port());
    const RawClient kept(other.port());
    // A whole request answered first on each: the server's thread is on the connection, waiting
    // for the next request, when the stalled one's first half comes.
    for (const RawClient* client : {&stalled, &kept}) {
        ASSERT_TRUE(client->connected());
        ASSERT_TRUE(client->send(kPing + "\r\n"));
        ASSERT_TRUE(client->receive("pong").ends_with("pong"));
    }
    ASSERT_TRUE(stalled.send(kPing));

    stopped = std::async(std::launch::async, [&server] { server.stop(); });
    // A guard against a test that hangs, far below the server's wait on a client.
    ASSERT_EQ(stopped.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_TRUE(stalled.closedByServer());
    ASSERT_TRUE(kept.send(kPing + "\r\n"));
    EXPECT_TRUE(kept.receive("pong").ends_with("pong")) << "the other server's connection is still open";
    EXPECT_EQ(other.connectionCount(), 1);
}

// An answer that can carry no body (204, 304) is sent without one whatever the route holds: a
// client reads the next answer on the same connection right after the head, so a body there
// would become the start of that next answer.
TEST(LoopbackHttpServer, AnswersWithoutABodyLeaveAKeptConnectionClean) {
    for (const int status : {204, 304}) {
        SCOPED_TRACE(status);
        LoopbackHttpServer server;
        server.route(QStringLiteral("DELETE"), QStringLiteral("/vazio"), LoopbackResponse::of(status, "null"));
        server.route(QStringLiteral("GET"), QStringLiteral("/ping"), LoopbackResponse::of(200, "pong"));
        server.start();

        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(quint16(server.port()));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        // The second request goes once the first answer's head is in, as a client reusing the
        // connection sends it; whatever came after that head is read as the second answer.
        const auto sendAll = [fd](const std::string& text) { return ::send(fd, text.data(), text.size(), 0) == ssize_t(text.size()); };
        ASSERT_TRUE(sendAll("DELETE /vazio HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
        std::string received;
        char buffer[4096];
        for (ssize_t n; received.find("\r\n\r\n") == std::string::npos && (n = ::recv(fd, buffer, sizeof buffer, 0)) > 0;)
            received.append(buffer, size_t(n));
        ASSERT_TRUE(sendAll("GET /ping HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n"));
        for (ssize_t n; (n = ::recv(fd, buffer, sizeof buffer, 0)) > 0;) received.append(buffer, size_t(n));
        ::close(fd);

        const size_t endOfFirstHead = received.find("\r\n\r\n");
        ASSERT_NE(endOfFirstHead, std::string::npos) << received;
        EXPECT_EQ(received.rfind("HTTP/1.1 " + std::to_string(status), 0), 0u) << received;
        EXPECT_EQ(received.compare(endOfFirstHead + 4, 12, "HTTP/1.1 200"), 0) << received;
        EXPECT_TRUE(received.ends_with("pong")) << received;
    }
}
