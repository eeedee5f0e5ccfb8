#include "platform/linux/fetch/HttpsTransfer.h"

#include <gtest/gtest.h>

#include <QTest>

#include <optional>
#include <ostream>
#include <string>

#include "tests/platform/fetch/TestHttpsServer.h"

namespace kestrune {

std::ostream& operator<<(std::ostream& stream, const FetchFailure& failure) {
    return stream << nameOf(failure.reason) << " " << failure.detail;
}

namespace {

constexpr std::int64_t mebibyte = std::int64_t{1} << 20;
constexpr std::chrono::milliseconds soon{300};

class HttpsTransferTest : public ::testing::Test {
protected:
    /// The failure; nothing when all of it went to m_bytes.
    std::optional<FetchFailure> get(const std::string& url, TransferLimits limits = {.bytes = mebibyte},
                                    const std::string& authority = TestAuthority::instance().file()) {
        HttpsTransfer transfer(authority);
        int ends = 0;
        std::optional<FetchFailure> told;
        m_bytes.clear();
        transfer.start(
            url, limits,
            [this](const QByteArray& bytes) -> std::optional<FetchFailure> {
                m_bytes += bytes;
                return std::nullopt;
            },
            [&](std::optional<FetchFailure> failure) {
                ++ends;
                told = std::move(failure);
            });
        EXPECT_EQ(ends, 0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return ends > 0; }, 20'000));
        EXPECT_EQ(ends, 1);
        return told;
    }

    /// What fails when path is asked for.
    FetchReason reason(const char* path, TransferLimits limits = {.bytes = mebibyte}) {
        const auto failure = get(m_server.url(path), limits);
        EXPECT_TRUE(failure.has_value()) << path;
        return failure.value_or(FetchFailure{FetchReason::fetcherMissing, {}}).reason;
    }

    TestHttpsServer m_server;
    QByteArray m_bytes;
};

}  // namespace

TEST_F(HttpsTransferTest, getsWhatTheServerHasAndTellsNothingOfTheUser) {
    m_server.serve("/feed", "bytes");
    EXPECT_EQ(get(m_server.url("/feed")), std::nullopt);
    EXPECT_EQ(m_bytes, "bytes");
    ASSERT_EQ(m_server.requests.size(), 1);
    const QByteArray request = m_server.requests[0];
    EXPECT_TRUE(request.contains("User-Agent: Kestrune/" KESTRUNE_VERSION "\r\n")) << request.constData();
    EXPECT_TRUE(request.contains("Accept-Language: *\r\n")) << request.constData();
    EXPECT_TRUE(request.contains("Accept-Encoding: identity\r\n")) << request.constData();
    EXPECT_FALSE(request.toLower().contains("cookie"));
    EXPECT_FALSE(request.toLower().contains("referer"));
}

TEST_F(HttpsTransferTest, anAnswerWithoutALengthEndsWithTheConnection) {
    m_server.on("/feed", TestHttpsServer::sending("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nbytes"));
    EXPECT_EQ(get(m_server.url("/feed")), std::nullopt);
    EXPECT_EQ(m_bytes, "bytes");
}

TEST_F(HttpsTransferTest, anAddressThatIsNotHttpsIsNeverAsked) {
    const std::string port = std::to_string(m_server.serverPort());
    for (const std::string& url :
         {"http://127.0.0.1:" + port + "/", std::string("file:///etc/passwd"), std::string("ftp://127.0.0.1/"),
          std::string(), std::string("https:///feed"), "https://anna:secret@127.0.0.1:" + port + "/",
          std::string("https://local host/"), std::string("data:,x")}) {
        EXPECT_EQ(get(url), (FetchFailure{FetchReason::addressNotSecure, {}})) << url;
    }
    EXPECT_TRUE(m_server.requests.isEmpty());
}

TEST_F(HttpsTransferTest, threeRedirectsWithinTheServerAreFollowedAndNotFour) {
    m_server.serve("/0", "bytes");
    for (int hop = 1; hop <= 4; ++hop) {
        m_server.redirect("/" + QByteArray::number(hop), "/" + std::to_string(hop - 1));
    }
    EXPECT_EQ(get(m_server.url("/3")), std::nullopt);
    EXPECT_EQ(m_bytes, "bytes");
    EXPECT_EQ(reason("/4"), FetchReason::redirectedTooOften);
    m_server.redirect("/loop", "/loop");
    EXPECT_EQ(reason("/loop"), FetchReason::redirectedTooOften);
}

TEST_F(HttpsTransferTest, redirectsToAnotherServerAreRefused) {
    TestHttpsServer other;
    other.serve("/feed", "other");
    for (const std::string& target :
         {other.url("/feed"), m_server.url("/feed", "localhost"), std::string("//example.invalid/feed"),
          "http://127.0.0.1:" + std::to_string(m_server.serverPort()) + "/feed", std::string("file:///etc/passwd"),
          "https://anna@127.0.0.1:" + std::to_string(m_server.serverPort()) + "/feed"}) {
        m_server.redirect("/moved", target);
        EXPECT_EQ(reason("/moved"), FetchReason::redirectRefused) << target;
    }
    EXPECT_TRUE(other.requests.isEmpty());
}

TEST_F(HttpsTransferTest, moreThanTheLimitIsRefusedWhateverTheServerAnnounces) {
    const QByteArray large(2 * mebibyte, 'x');
    m_server.serve("/announced", large);
    EXPECT_EQ(reason("/announced"), FetchReason::tooLarge);
    EXPECT_TRUE(m_bytes.isEmpty());
    m_server.on("/silent", TestHttpsServer::sending("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + large));
    EXPECT_EQ(reason("/silent"), FetchReason::tooLarge);
    EXPECT_LE(m_bytes.size(), mebibyte);
    m_server.serve("/exact", large.first(mebibyte));
    EXPECT_EQ(get(m_server.url("/exact")), std::nullopt);
}

TEST_F(HttpsTransferTest, anEncodingThatWasNotAskedForIsRefused) {
    m_server.on("/bomb", TestHttpsServer::sending(TestHttpsServer::whole("\x1f\x8b", "Content-Encoding: gzip\r\n")));
    EXPECT_EQ(reason("/bomb"), FetchReason::encoded);
    EXPECT_TRUE(m_bytes.isEmpty());
}

TEST_F(HttpsTransferTest, aStatusOtherThanSuccessIsTold) {
    EXPECT_EQ(get(m_server.url("/none")), (FetchFailure{FetchReason::refusedStatus, "404"}));
    for (const char* status : {"401", "407", "204", "206", "304", "500"}) {
        m_server.on("/status", TestHttpsServer::sending(QByteArray("HTTP/1.1 ") + status +
                                                        " x\r\nWWW-Authenticate: Basic realm=\"x\"\r\n"
                                                        "Content-Length: 0\r\nConnection: close\r\n\r\n"));
        EXPECT_EQ(get(m_server.url("/status")), (FetchFailure{FetchReason::refusedStatus, status}));
    }
}

TEST_F(HttpsTransferTest, anEndBeforeTheAnnouncedLengthIsALostConnection) {
    m_server.on("/cut", TestHttpsServer::sending("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nhalf"));
    EXPECT_EQ(get(m_server.url("/cut")), (FetchFailure{FetchReason::connectionLost, "127.0.0.1"}));
    m_server.on("/aborted", [](QSslSocket& socket) { socket.abort(); });
    EXPECT_EQ(reason("/aborted"), FetchReason::connectionLost);
}

TEST_F(HttpsTransferTest, aServerThatDripsIsLeftAtTheDeadline) {
    m_server.on("/drip", [](QSslSocket& socket) {
        socket.write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
        auto* timer = new QTimer(&socket);
        QObject::connect(timer, &QTimer::timeout, &socket, [&socket] { socket.write("x"); });
        timer->start(10);
    });
    EXPECT_EQ(reason("/drip", {.bytes = mebibyte, .untilEnd = soon}), FetchReason::tooSlow);
    EXPECT_FALSE(m_bytes.isEmpty());
}

TEST_F(HttpsTransferTest, silenceEndsATransferAndDrippingHeadersDo) {
    m_server.on("/silent", [](QSslSocket& socket) { socket.write("HTTP/1.1 200 OK\r\n\r\nx"); });
    EXPECT_EQ(reason("/silent", {.bytes = mebibyte, .silence = soon}), FetchReason::tooSlow);
    EXPECT_EQ(m_bytes, "x");
    m_server.on("/headers", [](QSslSocket& socket) {
        socket.write("HTTP/1.1 200 OK\r\n");
        auto* timer = new QTimer(&socket);
        QObject::connect(timer, &QTimer::timeout, &socket, [&socket] { socket.write("X-More: x\r\n"); });
        timer->start(10);
    });
    EXPECT_EQ(reason("/headers", {.bytes = mebibyte, .untilAnswer = soon}), FetchReason::tooSlow);
}

TEST_F(HttpsTransferTest, aCertificateOfAnotherAuthorityIsNotTrusted) {
    m_server.serve("/feed", "bytes");
    const TestAuthority stranger;
    EXPECT_EQ(get(m_server.url("/feed"), {.bytes = mebibyte}, stranger.file()),
              (FetchFailure{FetchReason::certificateUntrusted, "127.0.0.1"}));
    EXPECT_EQ(get(m_server.url("/feed"), {.bytes = mebibyte}, {}),
              (FetchFailure{FetchReason::certificateUntrusted, "127.0.0.1"}));
    EXPECT_TRUE(m_server.requests.isEmpty());
}

TEST_F(HttpsTransferTest, anExpiredCertificateIsRefused) {
    TestHttpsServer server(TestAuthority::instance().issue(QStringLiteral("IP:127.0.0.1"), -1));
    server.serve("/feed", "bytes");
    EXPECT_EQ(get(server.url("/feed")), (FetchFailure{FetchReason::certificateExpired, "127.0.0.1"}));
    EXPECT_TRUE(server.requests.isEmpty());
}

TEST_F(HttpsTransferTest, aCertificateForAnotherNameIsRefused) {
    TestHttpsServer server(TestAuthority::instance().issue(QStringLiteral("DNS:other.example")));
    server.serve("/feed", "bytes");
    EXPECT_EQ(get(server.url("/feed")), (FetchFailure{FetchReason::certificateForOtherHost, "127.0.0.1"}));
    EXPECT_TRUE(server.requests.isEmpty());
}

TEST_F(HttpsTransferTest, aServerWithoutTlsIsRefused) {
    QTcpServer plain;
    plain.listen(QHostAddress::LocalHost);
    QObject::connect(&plain, &QTcpServer::newConnection, &plain, [&plain] {
        QTcpSocket* const socket = plain.nextPendingConnection();
        socket->write("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nbytes");
    });
    EXPECT_EQ(get("https://127.0.0.1:" + std::to_string(plain.serverPort()) + "/"),
              (FetchFailure{FetchReason::handshakeFailed, "127.0.0.1"}));
}

TEST_F(HttpsTransferTest, aServerThatIsNotThereIsTold) {
    const std::string url = m_server.url("/feed");
    m_server.close();
    EXPECT_EQ(get(url), (FetchFailure{FetchReason::unreachable, "127.0.0.1"}));
    EXPECT_EQ(get("https://nowhere.invalid/feed"), (FetchFailure{FetchReason::hostUnknown, "nowhere.invalid"}));
}

TEST_F(HttpsTransferTest, authoritiesThatCannotBeReadTrustNobody) {
    EXPECT_EQ(get(m_server.url("/feed"), {.bytes = mebibyte}, "/nonexistent.pem"),
              (FetchFailure{FetchReason::authorityUnreadable, {}}));
}

TEST_F(HttpsTransferTest, aSinkThatFailsEndsTheTransfer) {
    m_server.serve("/feed", "bytes");
    HttpsTransfer transfer(TestAuthority::instance().file());
    std::optional<FetchFailure> told;
    const FetchFailure full{FetchReason::diskFull, {}};
    transfer.start(
        m_server.url("/feed"), {.bytes = mebibyte}, [&full](const QByteArray&) { return full; },
        [&told](std::optional<FetchFailure> failure) { told = std::move(failure); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return told.has_value(); }));
    EXPECT_EQ(told, full);
}

}  // namespace kestrune
