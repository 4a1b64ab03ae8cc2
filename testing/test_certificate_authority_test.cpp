/*
 * Hands the certificates, key files and PKCS#12 bundles an authority writes to the openssl command
 * line, and judges them by its exit code and output. The last three tests work together: the final
 * one starts this same program again, running just the two disabled ones in a single process. They
 * share a folder named by an environment variable, where the first leaves its certificates and the
 * second compares its own with them.
 */
#include "testing/test_certificate_authority.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include "testing/temp_folder.h"

namespace {

struct OpensslRun {
    // Stays -1, with empty output, when openssl does not start or finish in time.
    int exitCode = -1;
    QString output;
};

OpensslRun runOpenssl(const QStringList& arguments) {
    QProcess process;
    // Puts the verdicts and the error messages in the one string the tests search.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("openssl"), arguments);
    OpensslRun run;
    if (!process.waitForFinished(30000)) return run;
    run.exitCode = process.exitCode();
    run.output = QString::fromUtf8(process.readAll());
    return run;
}

// Gives the key as PEM text, so comparing two strings tells whether two certificates hold the same
// key.
QString publicKeyOf(const QString& certificatePath) {
    return runOpenssl({QStringLiteral("x509"), QStringLiteral("-in"), certificatePath, QStringLiteral("-noout"),
                       QStringLiteral("-pubkey")})
        .output;
}

// Keys pass from one test's authorities to a later test's, so the two disabled halves below run
// as two tests of one process, in order, started by the test after them.
constexpr const char* kEarlierTestFolder = "OSKEL_KEY_REUSE_TEST_FOLDER";

}  // namespace

class TestCertificateAuthorityTest : public ::testing::Test {
protected:
    // A skip here keeps the test's body from running.
    void SetUp() override {
        if (QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty())
            GTEST_SKIP() << "the openssl command line is not installed";
    }
    // Made anew for each test and destroyed after its body, so the files outlive the authorities
    // declared in it.
    TempFolder folder;
};

// The openssl command line is the independent judge of what the authority writes.
TEST_F(TestCertificateAuthorityTest, OpensslVerifiesEachCertificateAsItsValidityDemands) {
    TestCertificateAuthority ca(folder.path());
    struct Case {
        const char* name;
        TestCertificateValidity validity;
        bool server;
        // Text looked for in openssl's output, because a failing exit code alone would not tell an
        // expired certificate from one not yet valid.
        const char* expected;
    } cases[] = {
        {"server_ok", TestCertificateValidity::Valid, true, ": OK"},
        {"client_ok", TestCertificateValidity::Valid, false, ": OK"},
        {"client_expired", TestCertificateValidity::Expired, false, "certificate has expired"},
        {"server_expired", TestCertificateValidity::Expired, true, "certificate has expired"},
        {"client_future", TestCertificateValidity::NotYetValid, false, "certificate is not yet valid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestCertificate issued;
        if (c.server) {
            TestServerCertificateOptions options;
            // A name for each case keeps its files from overwriting those of the case before.
            options.fileName = QString::fromLatin1(c.name);
            options.validity = c.validity;
            issued = ca.issueServerCertificate(options);
        } else {
            TestClientCertificateOptions options;
            options.fileName = QString::fromLatin1(c.name);
            options.validity = c.validity;
            issued = ca.issueClientCertificate(options);
        }
        // The purpose makes openssl check the extended key usage too: serverAuth for sslserver,
        // clientAuth for sslclient.
        const QString purpose = c.server ? QStringLiteral("sslserver") : QStringLiteral("sslclient");
        const OpensslRun run = runOpenssl({QStringLiteral("verify"), QStringLiteral("-purpose"), purpose,
                                           QStringLiteral("-CAfile"), ca.certificatePemPath(),
                                           issued.certificatePemPath});
        EXPECT_TRUE(run.output.contains(QString::fromLatin1(c.expected))) << run.output.toStdString();
    }
}

TEST_F(TestCertificateAuthorityTest, AnotherAuthorityDoesNotVouchForItsCertificates) {
    TestCertificateAuthority ca(folder.path());
    // Needs a folder of its own: both authorities write ca.crt.pem, and in a shared folder the
    // second would replace the first.
    TestCertificateAuthority stranger(folder.file(QStringLiteral("other")), QStringLiteral("AC ESTRANHA"));
    const TestCertificate server = ca.issueServerCertificate();
    const OpensslRun run = runOpenssl({QStringLiteral("verify"), QStringLiteral("-CAfile"),
                                       stranger.certificatePemPath(), server.certificatePemPath});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_FALSE(run.output.contains(QStringLiteral(": OK")));
}

TEST_F(TestCertificateAuthorityTest, ServerCertificateNamesLoopbackHostAndAddress) {
    TestCertificateAuthority ca(folder.path());
    const TestCertificate server = ca.issueServerCertificate();
    for (const QString& check : {QStringLiteral("-verify_hostname=localhost"), QStringLiteral("-verify_ip=127.0.0.1")}) {
        const QStringList parts = check.split('=');
        const OpensslRun run = runOpenssl({QStringLiteral("verify"), parts[0], parts[1], QStringLiteral("-CAfile"),
                                           ca.certificatePemPath(), server.certificatePemPath});
        EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    }
    // The same chain was accepted above, so the refusal comes from the host name, which is not
    // among the alternative names.
    const OpensslRun wrong = runOpenssl({QStringLiteral("verify"), QStringLiteral("-verify_hostname"),
                                         QStringLiteral("example.com"), QStringLiteral("-CAfile"),
                                         ca.certificatePemPath(), server.certificatePemPath});
    EXPECT_NE(wrong.exitCode, 0);
}

TEST_F(TestCertificateAuthorityTest, Pkcs12OpensWithItsPasswordOnlyAndCarriesKeyAndChain) {
    TestCertificateAuthority ca(folder.path());
    TestClientCertificateOptions options;
    // The space and symbols reach openssl intact, since QProcess passes each list item as one
    // argument without a shell.
    options.password = QStringLiteral("s3nh@ Teste");
    const TestCertificate client = ca.issueClientCertificate(options);
    EXPECT_EQ(client.commonName, QStringLiteral("EMPRESA TESTE:12345678000195"));
    // The one-line form puts spaces around the equals sign.
    EXPECT_TRUE(client.subject.contains(QStringLiteral("CN = EMPRESA TESTE:12345678000195")))
        << client.subject.toStdString();

    // With -nodes the key is printed unencrypted, hence the plain "BEGIN PRIVATE KEY" header
    // looked for below.
    const OpensslRun opened = runOpenssl({QStringLiteral("pkcs12"), QStringLiteral("-in"), client.pkcs12Path,
                                          QStringLiteral("-passin"), QStringLiteral("pass:") + options.password,
                                          QStringLiteral("-nodes")});
    ASSERT_EQ(opened.exitCode, 0) << opened.output.toStdString();
    EXPECT_TRUE(opened.output.contains(QStringLiteral("BEGIN PRIVATE KEY")));
    EXPECT_EQ(opened.output.count(QStringLiteral("BEGIN CERTIFICATE")), 2);  // own and the authority's
    EXPECT_TRUE(opened.output.contains(QStringLiteral("EMPRESA TESTE:12345678000195")));

    const OpensslRun refused = runOpenssl({QStringLiteral("pkcs12"), QStringLiteral("-in"), client.pkcs12Path,
                                           QStringLiteral("-passin"), QStringLiteral("pass:errada"),
                                           QStringLiteral("-nodes")});
    EXPECT_NE(refused.exitCode, 0);
}

TEST_F(TestCertificateAuthorityTest, KeyFileMatchesItsCertificate) {
    TestCertificateAuthority ca(folder.path());
    const TestCertificate client = ca.issueClientCertificate();
    // Both commands write the public key in the same PEM form, so their outputs can be compared as
    // text.
    const OpensslRun fromCert = runOpenssl({QStringLiteral("x509"), QStringLiteral("-in"),
                                            client.certificatePemPath, QStringLiteral("-noout"),
                                            QStringLiteral("-pubkey")});
    const OpensslRun fromKey = runOpenssl({QStringLiteral("pkey"), QStringLiteral("-in"),
                                           client.privateKeyPemPath, QStringLiteral("-pubout")});
    // Both runs must have succeeded first, as two empty outputs would also be equal.
    ASSERT_EQ(fromCert.exitCode, 0);
    ASSERT_EQ(fromKey.exitCode, 0);
    EXPECT_EQ(fromCert.output, fromKey.output);
}

// An authority of the default name, as the HTTP client would go on trusting it, and its
// certificates, whose keys go back to the pool when the test ends.
TEST_F(TestCertificateAuthorityTest, DISABLED_EarlierTestTrustsItsAuthority) {
    const QString shared = qEnvironmentVariable(kEarlierTestFolder);
    if (shared.isEmpty()) GTEST_SKIP() << "run by the test below";
    // Destroyed while this test is still the current one, so the pool marks its three keys as
    // released here and a later test may take them.
    TestCertificateAuthority ca(shared);
    // The results are dropped because the next test reads server.crt.pem and client.crt.pem from
    // the shared folder.
    ca.issueServerCertificate();
    ca.issueClientCertificate();
}

TEST_F(TestCertificateAuthorityTest, DISABLED_LaterTestsAuthoritiesAreNotVouchedForByTheEarlierOne) {
    const QString shared = qEnvironmentVariable(kEarlierTestFolder);
    if (shared.isEmpty()) GTEST_SKIP() << "run by the test below";
    const QString earlierRoot = shared + QStringLiteral("/ca.crt.pem");
    // The root's key comes first; front() below relies on that.
    const QStringList earlierKeys = {publicKeyOf(earlierRoot), publicKeyOf(shared + QStringLiteral("/server.crt.pem")),
                                     publicKeyOf(shared + QStringLiteral("/client.crt.pem"))};
    bool reused = false;
    bool earlierRootsKeyIsALaterRootsOwn = false;
    // More authorities and certificates than the earlier test left keys, so that each of its
    // keys serves in some role here.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The pool is searched from its start, so round 0 gives the earlier root's key to this
        // root and the other two to its server and client certificates. Those keys are then marked
        // as released in this test, so rounds 1 and 2 get others.
        TestCertificateAuthority ca(folder.file(QString::number(i)));
        const QString issued[] = {ca.certificatePemPath(), ca.issueServerCertificate().certificatePemPath,
                                  ca.issueClientCertificate().certificatePemPath};
        earlierRootsKeyIsALaterRootsOwn =
            earlierRootsKeyIsALaterRootsOwn || publicKeyOf(ca.certificatePemPath()) == earlierKeys.front();
        for (const QString& path : issued) {
            reused = reused || earlierKeys.contains(publicKeyOf(path));
            // With -partial_chain any certificate in the trust file may end the chain, even one
            // that is not self-signed.
            const OpensslRun run = runOpenssl({QStringLiteral("verify"), QStringLiteral("-partial_chain"),
                                               QStringLiteral("-CAfile"), earlierRoot, path});
            // The names differ even when the key is the same. Serials start at 1001, so the
            // earlier root is named with 1001, its two certificates take 1002 and 1003, and the
            // first root here is named with 1004, which no longer matches as issuer.
            EXPECT_NE(run.exitCode, 0) << path.toStdString() << ": " << run.output.toStdString();
        }
    }
    // Otherwise the pool gave nothing back and the checks above proved nothing.
    EXPECT_TRUE(reused);
    // The case where a root of the same name would vouch for everything the later one issued.
    EXPECT_TRUE(earlierRootsKeyIsALaterRootsOwn);
}

TEST_F(TestCertificateAuthorityTest, AKeyReusedByALaterTestNeverMakesAnEarlierTestsAuthorityVouchForItsCertificates) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The folder belongs to this outer test, so the first half's files are still there when the
    // second half runs.
    environment.insert(QString::fromLatin1(kEarlierTestFolder), folder.path());
    // Both halves in the one program, whatever shard this one is.
    for (const char* name : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_SHARD_STATUS_FILE", "GTEST_OUTPUT"})
        environment.remove(QString::fromLatin1(name));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    // The filter matches the two disabled tests and not this one, so the program does not start
    // itself again without end.
    program.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--gtest_also_run_disabled_tests"),
                   QStringLiteral("--gtest_filter=TestCertificateAuthorityTest.DISABLED_*")});
    ASSERT_TRUE(program.waitForFinished(300000));
    const QString output = QString::fromUtf8(program.readAll());
    EXPECT_EQ(program.exitCode(), 0) << output.toStdString();
    // Skipped tests also leave exit code 0, but they are not counted as passed, so this line
    // proves that both halves ran.
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 2 tests"))) << output.toStdString();
}
