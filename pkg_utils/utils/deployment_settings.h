#pragma once

#include <QByteArray>
#include <QString>

#include "pkg_utils/exceptions/app_exception.h"

// Secrets an installation is deployed with (the stored-secret key and vector, the key that
// protects local key files). They come from the process environment, set by whoever installs
// and starts the application, and never from the code or the database. Their values are
// never logged or shown: failures name the setting, not its content.
namespace DeploymentSettings {

// 32 ASCII characters: the AES-256 key of the stored secrets, shared by every installation
// of a company and by the cloud.
inline constexpr const char* kSecretKey = "OSKEL_SECRET_KEY";
// 8 ASCII characters: the initialisation vector that goes with kSecretKey.
inline constexpr const char* kSecretIv = "OSKEL_SECRET_IV";
// At least 32 characters, different on every installation: protects this device's key files.
inline constexpr const char* kLocalKeySecret = "OSKEL_LOCAL_KEY_SECRET";
// The secret the maker's public application API exchanges for its access token.
inline constexpr const char* kPublicApiTokenSecret = "OSKEL_PUBLIC_API_TOKEN_SECRET";
// Optional, for testing only: a PEM file of certificate authorities that HTTPS connections trust
// beside the system's, such as the throw-away authority of the loopback stand-ins a sandbox
// points the application at. Servers are verified against it like any other authority.
inline constexpr const char* kExtraCertificateAuthorityFile = "OSKEL_EXTRA_CA_FILE";

// The fiscal proxy's access key (the "Chave" header, 57 upper-case letters and digits) and the
// AES-256 key (32 characters) and vector (16) that protect the certificate password sent to it.
// Read only when an endpoint row names a proxy.
inline constexpr const char* kFiscalProxyChave = "OSKEL_FISCAL_PROXY_CHAVE";
inline constexpr const char* kFiscalProxyAesKey = "OSKEL_FISCAL_PROXY_AES_KEY";
inline constexpr const char* kFiscalProxyAesIv = "OSKEL_FISCAL_PROXY_AES_IV";
// The AES-256 key (32 characters) and vector (16) of the companion apps' access password,
// shared with those apps, which decrypt it from the centralised base.
inline constexpr const char* kAplicativoVinculadoAesKey = "OSKEL_APLICATIVO_VINCULADO_AES_KEY";
inline constexpr const char* kAplicativoVinculadoAesIv = "OSKEL_APLICATIVO_VINCULADO_AES_IV";
// The payment hub's access key (the "chave" header, 64 lower-case hexadecimal characters) and
// the AES-256 key (32 characters) and vector (16) of its message envelope, shared with the hub.
inline constexpr const char* kPagamentoHubChave = "OSKEL_PAGAMENTO_HUB_CHAVE";
inline constexpr const char* kPagamentoHubAesKey = "OSKEL_PAGAMENTO_HUB_AES_KEY";
inline constexpr const char* kPagamentoHubAesIv = "OSKEL_PAGAMENTO_HUB_AES_IV";
// Optional, for testing only: the base address of the SEFAZ stand-in that a sandbox plays
// homologation with. It redirects homologation endpoints alone; production ones never move.
inline constexpr const char* kSefazHomologacaoStandInUrl = "OSKEL_SEFAZ_HOMOLOGACAO_STAND_IN_URL";
// Optional, for testing only: the one host name whose resolution tells the application it is
// online ("localhost" in a sandbox whose stand-ins need no internet); the public hosts when unset.
inline constexpr const char* kConnectivityProbeHost = "OSKEL_CONNECTIVITY_PROBE_HOST";

// The technical responsible of the fiscal documents: its CNPJ, contact name, e-mail and phone,
// and the security code (CSRT, 36 upper-case letters and digits) the state issued to it with its
// identifier ("01" homologation, "02" production). Optional: without them the documents carry
// no technical responsible.
inline constexpr const char* kRespTecCnpj = "OSKEL_RESP_TEC_CNPJ";
inline constexpr const char* kRespTecContato = "OSKEL_RESP_TEC_CONTATO";
inline constexpr const char* kRespTecEmail = "OSKEL_RESP_TEC_EMAIL";
inline constexpr const char* kRespTecFone = "OSKEL_RESP_TEC_FONE";
inline constexpr const char* kCsrtId = "OSKEL_CSRT_ID";
inline constexpr const char* kCsrtHash = "OSKEL_CSRT_HASH";

// The setting's bytes. Throws DeploymentSettingException when it is missing or empty.
QByteArray required(const char* name);

// The setting as ASCII text of exactly `length` characters (or at least `length` when
// `orLonger` is set). Throws DeploymentSettingException otherwise.
QByteArray requiredAscii(const char* name, int length, bool orLonger = false);

// The setting as text, as required reads it, kept by each thread until settingsChanged(): for
// the settings every request reads (a service's address and key), which the installation sets
// before the application starts. A missing one is kept never, so it throws each time it is read.
QString keptText(const char* name);
// An optional setting kept the same way, empty when unset: for one every request reads (the
// extra authorities' file), which an installation mostly leaves unset.
QString keptOptionalText(const char* name);

// Whoever changes settings after the application started (a test) says so, and kept settings
// are read again.
void settingsChanged();

}  // namespace DeploymentSettings

// A deployment setting is missing or malformed: the installation cannot work until it is fixed.
// The shop's operator cannot fix it and reads only that support is needed; the setting's name
// is for whoever installs, in the log.
class DeploymentSettingException : public AppException {
public:
    inline static const QString kMensagemOperador = QStringLiteral(
        "A instalação do aplicativo está incompleta. Entre em contato com o suporte.");

    // `detail` names the setting and what is wrong with it.
    explicit DeploymentSettingException(QString detail) : AppException(std::move(detail)) {}

    QString text() const override { return kMensagemOperador; }
    QString logText() const override { return message(); }
};
