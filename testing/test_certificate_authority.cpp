#include "testing/test_certificate_authority.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QSaveFile>
#include <atomic>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include "testing/build_folders.h"

namespace test_certificate_authority {

struct PkeyFree { void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); } };
struct PkeyCtxFree { void operator()(EVP_PKEY_CTX* p) const { EVP_PKEY_CTX_free(p); } };
struct X509Free { void operator()(X509* p) const { X509_free(p); } };
struct BioFree { void operator()(BIO* p) const { BIO_free(p); } };
struct Pkcs12Free { void operator()(PKCS12* p) const { PKCS12_free(p); } };
struct ExtFree { void operator()(X509_EXTENSION* p) const { X509_EXTENSION_free(p); } };
struct StackFree { void operator()(STACK_OF(X509)* p) const { sk_X509_free(p); } };

using Pkey = std::unique_ptr<EVP_PKEY, PkeyFree>;
using Cert = std::unique_ptr<X509, X509Free>;

namespace {

[[noreturn]] void fail(const char* what) {
    char detail[256] = {0};
    ERR_error_string_n(ERR_get_error(), detail, sizeof detail);
    throw std::runtime_error(std::string("test certificate authority: ") + what + ": " + detail);
}

void check(int ok, const char* what) {
    if (ok <= 0) fail(what);
}

QByteArray privateKeyPem(EVP_PKEY* key);

// Making an RSA key took most of the processor time of the tests that start a TLS stand-in
// each (nine tenths of the fiscal documents' ones), so an authority's keys, its own and those of
// what it issued, go back to this pool when it is destroyed and serve the authorities of later
// tests. A key is never handed out again within the test that held it, nor while its authority
// lives, so every key a test's authorities hold is one no other live authority holds, and one
// released outside any test (a test suite's own authority) is never reused. The authorities of
// earlier tests stay trusted by the process (the HTTP client keeps whatever it was told to
// trust), so every root's name is the process's only one of it (see the authority's
// constructor): an earlier root then vouches for no later certificate, whatever key it held.
// Every test program starts with an empty pool, so the new keys of what an authority issues
// (not its own) come from the build folder's store instead (see storedKey): the n-th one a
// process needs is the n-th every other test process of the build uses, made once by the first
// that needs it. A root never holds one, so no two processes' authorities share a key, and
// within a process each stored key is still a key no other one is.
class KeyPool {
public:
    // The key and its place in the pool, which the holder hands back to release(); `root` for an
    // authority's own key.
    std::pair<Pkey, std::size_t> take(bool root) {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::lock_guard lock(mutex_);
        for (std::size_t i = 0; test && i < keys_.size(); ++i) {
            Entry& entry = keys_[i];
            if (entry.inUse || !entry.releasedIn || entry.releasedIn == test || (root && entry.stored)) continue;
            entry.inUse = true;
            EVP_PKEY_up_ref(entry.key.get());
            return {Pkey(entry.key.get()), i};
        }
        Pkey key = root ? newKey() : storedKey(storedTaken_++);
        EVP_PKEY_up_ref(key.get());
        keys_.push_back(Entry{Pkey(key.get()), true, nullptr, !root});
        return {std::move(key), keys_.size() - 1};
    }

    void release(const std::vector<std::size_t>& places) {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::lock_guard lock(mutex_);
        for (std::size_t i : places) {
            keys_[i].inUse = false;
            keys_[i].releasedIn = test;
        }
    }

    static KeyPool& instance() {
        static KeyPool pool;
        return pool;
    }

private:
    struct Entry {
        Pkey key;
        bool inUse = false;
        const ::testing::TestInfo* releasedIn = nullptr;
        bool stored = false;
    };

    static Pkey newKey() {
        Pkey key(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", size_t{2048}));
        if (!key) fail("key generation");
        return key;
    }

    // The store's n-th key, made and written there when no process has yet (or its file does
    // not hold a sound key of that kind, as one left by an older build may not). Processes that
    // make the same one at once each keep their own; the file is replaced whole, so a reader never
    // sees half of one.
    static Pkey storedKey(std::size_t n) {
        const QString folder = BuildFolders::binary() + QStringLiteral("/test_certificate_keys");
        const QString path = QStringLiteral("%1/rsa_2048_%2.pem").arg(folder).arg(n);
        if (Pkey read = readStoredKey(path)) return read;
        Pkey key = newKey();
        QDir().mkpath(folder);
        QSaveFile out(path);
        const QByteArray pem = privateKeyPem(key.get());
        if (out.open(QIODevice::WriteOnly) && out.write(pem) == pem.size()) out.commit();
        return key;
    }

    // Null when the file is missing or holds anything but a consistent 2048-bit RSA key. A file
    // that does not read leaves nothing on OpenSSL's error queue, where it would be taken for a
    // later call's failure.
    static Pkey readStoredKey(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return nullptr;
        const QByteArray pem = file.readAll();
        ERR_set_mark();
        std::unique_ptr<BIO, BioFree> bio(BIO_new_mem_buf(pem.constData(), int(pem.size())));
        Pkey key(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr));
        if (key) {
            std::unique_ptr<EVP_PKEY_CTX, PkeyCtxFree> check(EVP_PKEY_CTX_new_from_pkey(nullptr, key.get(), nullptr));
            const bool sound = EVP_PKEY_is_a(key.get(), "RSA") && EVP_PKEY_get_bits(key.get()) == 2048 && check &&
                               EVP_PKEY_pairwise_check(check.get()) == 1;
            if (!sound) key.reset();
        }
        ERR_pop_to_mark();
        return key;
    }

    std::mutex mutex_;
    std::vector<Entry> keys_;
    std::size_t storedTaken_ = 0;
};

// Serial numbers only need to be unique among the certificates of one test run.
long nextSerial() {
    static std::atomic<long> serial{1000};
    return ++serial;
}

void addEntry(X509_NAME* name, const char* field, const QString& value) {
    const QByteArray utf8 = value.toUtf8();
    check(X509_NAME_add_entry_by_txt(name, field, MBSTRING_UTF8,
                                     reinterpret_cast<const unsigned char*>(utf8.constData()),
                                     int(utf8.size()), -1, 0),
          field);
}

void addExtension(X509* cert, X509* issuer, int nid, const QString& value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    std::unique_ptr<X509_EXTENSION, ExtFree> ext(
        X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.toLatin1().constData()));
    if (!ext) fail("extension");
    check(X509_add_ext(cert, ext.get(), -1), "add extension");
}

void setValidity(X509* cert, TestCertificateValidity validity, int validDays) {
    constexpr long kDay = 24L * 60 * 60;
    long from = -kDay;
    long to = long(validDays) * kDay;
    switch (validity) {
    case TestCertificateValidity::Valid: break;
    case TestCertificateValidity::Expired:
        from = -30 * kDay;
        to = -kDay;
        break;
    case TestCertificateValidity::NotYetValid:
        from = kDay;
        to = long(validDays) * kDay;
        break;
    }
    if (!X509_gmtime_adj(X509_getm_notBefore(cert), from)) fail("not before");
    if (!X509_gmtime_adj(X509_getm_notAfter(cert), to)) fail("not after");
}

QByteArray bioBytes(BIO* bio) {
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    return QByteArray(data, int(size));
}

QByteArray certificatePem(X509* cert) {
    std::unique_ptr<BIO, BioFree> bio(BIO_new(BIO_s_mem()));
    check(PEM_write_bio_X509(bio.get(), cert), "write certificate");
    return bioBytes(bio.get());
}

QByteArray privateKeyPem(EVP_PKEY* key) {
    std::unique_ptr<BIO, BioFree> bio(BIO_new(BIO_s_mem()));
    check(PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr),
          "write key");
    return bioBytes(bio.get());
}

QString oneLine(X509_NAME* name) {
    std::unique_ptr<BIO, BioFree> bio(BIO_new(BIO_s_mem()));
    check(X509_NAME_print_ex(bio.get(), name, 0, XN_FLAG_ONELINE & ~ASN1_STRFLGS_ESC_MSB),
          "print subject");
    return QString::fromUtf8(bioBytes(bio.get()));
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("test certificate authority: cannot write " + path.toStdString());
}

}  // namespace
}  // namespace test_certificate_authority

namespace tca = test_certificate_authority;

struct TestCertificateAuthority::State {
    ~State() { tca::KeyPool::instance().release(pooledKeys); }

    // A key from the pool, released with this authority; `root` for the authority's own.
    tca::Pkey takeKey(bool root) {
        auto [key, place] = tca::KeyPool::instance().take(root);
        pooledKeys.push_back(place);
        return std::move(key);
    }

    std::vector<std::size_t> pooledKeys;
    QString folder;
    tca::Pkey key;
    tca::Cert cert;
    QString pemPath;
    QByteArray pem;

    // Signs a new certificate for subject with the given extensions and writes its files.
    TestCertificate issue(const QString& fileName, X509_NAME* subject, const QString& password,
                          TestCertificateValidity validity, int validDays,
                          const std::vector<std::pair<int, QString>>& extensions) {
        tca::Pkey leafKey = takeKey(false);
        tca::Cert leaf(X509_new());
        if (!leaf) tca::fail("new certificate");
        TestCertificate out;
        out.serialNumber = tca::nextSerial();
        tca::check(X509_set_version(leaf.get(), 2), "version");
        tca::check(ASN1_INTEGER_set(X509_get_serialNumber(leaf.get()), out.serialNumber), "serial");
        tca::setValidity(leaf.get(), validity, validDays);
        tca::check(X509_set_subject_name(leaf.get(), subject), "subject");
        tca::check(X509_set_issuer_name(leaf.get(), X509_get_subject_name(cert.get())), "issuer");
        tca::check(X509_set_pubkey(leaf.get(), leafKey.get()), "public key");
        for (const auto& [nid, value] : extensions) tca::addExtension(leaf.get(), cert.get(), nid, value);
        tca::check(X509_sign(leaf.get(), key.get(), EVP_sha256()), "sign");

        out.subject = tca::oneLine(X509_get_subject_name(leaf.get()));
        out.certificatePem = tca::certificatePem(leaf.get());
        out.privateKeyPem = tca::privateKeyPem(leafKey.get());
        out.pkcs12Password = password;

        std::unique_ptr<STACK_OF(X509), tca::StackFree> chain(sk_X509_new_null());
        tca::check(sk_X509_push(chain.get(), cert.get()), "chain");
        const QByteArray pass = password.toUtf8();
        const QByteArray friendly = fileName.toUtf8();
        // OpenSSL 3's defaults (AES-256-CBC, PBKDF2, SHA-256 MAC): the form current tools write.
        std::unique_ptr<PKCS12, tca::Pkcs12Free> p12(
            PKCS12_create(pass.constData(), friendly.constData(), leafKey.get(), leaf.get(),
                          chain.get(), 0, 0, 0, 0, 0));
        if (!p12) tca::fail("PKCS#12");
        std::unique_ptr<BIO, tca::BioFree> bio(BIO_new(BIO_s_mem()));
        tca::check(i2d_PKCS12_bio(bio.get(), p12.get()), "write PKCS#12");
        out.pkcs12 = tca::bioBytes(bio.get());

        const QString base = folder + QLatin1Char('/') + fileName;
        out.certificatePemPath = base + QStringLiteral(".crt.pem");
        out.privateKeyPemPath = base + QStringLiteral(".key.pem");
        // ".pfx", as certificates reach a shop and as the fiscal settings' file picker lists them.
        out.pkcs12Path = base + QStringLiteral(".pfx");
        tca::writeFile(out.certificatePemPath, out.certificatePem);
        tca::writeFile(out.privateKeyPemPath, out.privateKeyPem);
        tca::writeFile(out.pkcs12Path, out.pkcs12);
        return out;
    }
};

TestCertificateAuthority::TestCertificateAuthority(const QString& folder, const QString& commonName,
                                                   const QString& caFileName)
    : state_(std::make_unique<State>()) {
    QDir().mkpath(folder);
    state_->folder = folder;
    state_->key = state_->takeKey(true);
    state_->cert.reset(X509_new());
    X509* ca = state_->cert.get();
    tca::check(X509_set_version(ca, 2), "version");
    const long serial = tca::nextSerial();
    tca::check(ASN1_INTEGER_set(X509_get_serialNumber(ca), serial), "serial");
    tca::setValidity(ca, TestCertificateValidity::Valid, 3650);
    X509_NAME* name = X509_get_subject_name(ca);
    tca::addEntry(name, "C", QStringLiteral("BR"));
    tca::addEntry(name, "O", QStringLiteral("ICP-Brasil"));
    tca::addEntry(name, "OU", QStringLiteral("Testes"));
    // Most roots share one common name, and a key goes from one test's root to a later test's:
    // the serial number in the name keeps an earlier root, still trusted by the process, from
    // being taken for a later one's issuer.
    tca::addEntry(name, "serialNumber", QString::number(serial));
    tca::addEntry(name, "CN", commonName);
    tca::check(X509_set_issuer_name(ca, name), "issuer");
    tca::check(X509_set_pubkey(ca, state_->key.get()), "public key");
    tca::addExtension(ca, ca, NID_basic_constraints, QStringLiteral("critical,CA:TRUE"));
    tca::addExtension(ca, ca, NID_key_usage, QStringLiteral("critical,keyCertSign,cRLSign"));
    tca::addExtension(ca, ca, NID_subject_key_identifier, QStringLiteral("hash"));
    tca::check(X509_sign(ca, state_->key.get(), EVP_sha256()), "sign");
    state_->pem = tca::certificatePem(ca);
    state_->pemPath = folder + QLatin1Char('/') + caFileName + QStringLiteral(".crt.pem");
    tca::writeFile(state_->pemPath, state_->pem);
}

TestCertificateAuthority::~TestCertificateAuthority() = default;

const QString& TestCertificateAuthority::certificatePemPath() const { return state_->pemPath; }
const QByteArray& TestCertificateAuthority::certificatePem() const { return state_->pem; }
QString TestCertificateAuthority::subject() const {
    return tca::oneLine(X509_get_subject_name(state_->cert.get()));
}

TestCertificate TestCertificateAuthority::issueServerCertificate(const TestServerCertificateOptions& options) {
    std::unique_ptr<X509_NAME, decltype(&X509_NAME_free)> name(X509_NAME_new(), &X509_NAME_free);
    tca::addEntry(name.get(), "C", QStringLiteral("BR"));
    tca::addEntry(name.get(), "O", QStringLiteral("Servidor de Testes"));
    tca::addEntry(name.get(), "CN", options.commonName);
    QStringList alternatives;
    for (const QString& host : options.hosts)
        alternatives << (QHostAddress(host).isNull() ? QStringLiteral("DNS:") : QStringLiteral("IP:")) + host;
    std::vector<std::pair<int, QString>> extensions = {
        {NID_basic_constraints, QStringLiteral("critical,CA:FALSE")},
        {NID_key_usage, QStringLiteral("critical,digitalSignature,keyEncipherment")},
        {NID_ext_key_usage, QStringLiteral("serverAuth")},
        {NID_authority_key_identifier, QStringLiteral("keyid")},
    };
    if (!alternatives.isEmpty()) extensions.emplace_back(NID_subject_alt_name, alternatives.join(','));
    TestCertificate out = state_->issue(options.fileName, name.get(), options.password,
                                        options.validity, options.validDays, extensions);
    out.commonName = options.commonName;
    return out;
}

TestCertificate TestCertificateAuthority::issueClientCertificate(const TestClientCertificateOptions& options) {
    std::unique_ptr<X509_NAME, decltype(&X509_NAME_free)> name(X509_NAME_new(), &X509_NAME_free);
    tca::addEntry(name.get(), "C", QStringLiteral("BR"));
    tca::addEntry(name.get(), "O", QStringLiteral("ICP-Brasil"));
    tca::addEntry(name.get(), "ST", QStringLiteral("SP"));
    tca::addEntry(name.get(), "L", QStringLiteral("SAO PAULO"));
    tca::addEntry(name.get(), "OU", QStringLiteral("Certificado PJ A1"));
    tca::addEntry(name.get(), "CN", options.commonName);
    const std::vector<std::pair<int, QString>> extensions = {
        {NID_basic_constraints, QStringLiteral("critical,CA:FALSE")},
        {NID_key_usage, QStringLiteral("critical,digitalSignature,nonRepudiation,keyEncipherment")},
        {NID_ext_key_usage, QStringLiteral("clientAuth,emailProtection")},
        {NID_authority_key_identifier, QStringLiteral("keyid")},
    };
    TestCertificate out = state_->issue(options.fileName, name.get(), options.password,
                                        options.validity, options.validDays, extensions);
    out.commonName = options.commonName;
    return out;
}
