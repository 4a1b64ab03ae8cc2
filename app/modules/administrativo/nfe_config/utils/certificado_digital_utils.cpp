#include "app/modules/administrativo/nfe_config/utils/certificado_digital_utils.h"

#include <QDateTime>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>

#include "app/modules/administrativo/dados_empresa/repositories/dados_empresa_repository_local.h"
#include "app/modules/administrativo/dados_empresa/services/dados_empresa_service.h"
#include "app/modules/administrativo/nfe_config/components/senha_certificado_dialog.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/file_picker_dialog.h"
#include "app/shared/components/dialogs/loading_dialog_cancel_exception.h"
#include "app/shared/components/dialogs/loading_dialog_controller.h"
#include "pkg_utils/exceptions/expired_certificate_exception.h"
#include "pkg_utils/extensions/string_extension.h"

namespace certificado_digital_utils_cpp {

const QString kCnpjNaoConfere =
    QStringLiteral("O CNPJ deste certificado não confere com o da empresa cadastrada.");

void informar(LoadingDialogController* loader, const QString& message) {
    if (loader) loader->setMessage(message);
}

QByteArray lerArquivo(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw CertificadoArquivoException(file.errorString(),
                                          file.error() == QFileDevice::PermissionsError);
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        throw CertificadoArquivoException(file.errorString(),
                                          file.error() == QFileDevice::PermissionsError);
    }
    return bytes;
}

QCoro::Task<QString> escolherPfx(QWidget* context) {
    const QStringList escolhidos =
        co_await FilePickerDialog::pick(context, QStringLiteral("Selecione o arquivo"), QStringLiteral("(*.pfx)"));
    co_return escolhidos.isEmpty() ? QString() : escolhidos.first();
}

}  // namespace certificado_digital_utils_cpp

CertificadoDigitalUtils::Interaction CertificadoDigitalUtils::defaultInteraction() {
    Interaction interaction;
    interaction.escolherArquivo = [](QWidget* context) { return certificado_digital_utils_cpp::escolherPfx(context); };
    interaction.pedirSenha = [](QWidget* context) { return SenhaCertificadoDialog::show(context); };
    interaction.mostrarErro = [](QWidget* context, const std::exception& error) {
        ErrorDialog::show(context, error);
    };
    interaction.dadosEmpresa = [] {
        return DadosEmpresaService(std::make_shared<DadosEmpresaRepositoryLocal>()).get();
    };
    return interaction;
}

CertificadoDigitalUtils::Interaction& CertificadoDigitalUtils::interaction() {
    static Interaction current = defaultInteraction();
    return current;
}

QCoro::Task<std::optional<Certificate>> CertificadoDigitalUtils::selecionarCertificadoDigital(
    QWidget* context, LoadingDialogController* loader) {
    using namespace certificado_digital_utils_cpp;
    if (!_verificaPOSPodeSelecionarCertificado()) co_return std::nullopt;
    // A copy: a test may put another interaction in place while the password is asked.
    const Interaction with = interaction();
    QPointer<QWidget> opener(context);
    try {
        informar(loader, QStringLiteral("Buscando certificado digital..."));
        const QString path = co_await with.escolherArquivo(context);
        if (path.isEmpty() || (context && !opener)) co_return std::nullopt;

        informar(loader, QStringLiteral("Aguardando senha..."));
        const std::optional<QString> senha = co_await with.pedirSenha(context);
        if (!senha || (context && !opener)) co_return std::nullopt;

        informar(loader, QStringLiteral("Carregando certificado digital..."));
        co_return _getCertificadoDigital(path, *senha);
    } catch (const LoadingDialogCancelException&) {
        co_return std::nullopt;
    } catch (const std::exception& error) {
        with.mostrarErro(opener, AppException(mensagemDeErro(error)));
    } catch (...) {
        with.mostrarErro(opener, AppException(QStringLiteral("Erro desconhecido.")));
    }
    co_return std::nullopt;
}

Certificate CertificadoDigitalUtils::_getCertificadoDigital(const QString& path,
                                                           const QString& password) {
    using namespace certificado_digital_utils_cpp;
    Certificate certificate = Certificate::load(lerArquivo(path), password);

    if (!certificate.expirationTime.isEmpty()) {
        const QDateTime fim = QDateTime::fromString(certificate.expirationTime, Qt::ISODateWithMs);
        if (fim.isValid() && QDateTime::currentDateTime() > fim) {
            throw ExpiredCertificateException(QStringLiteral("Certificado digital está vencido."));
        }
    }

    const QString cnpjCertificado = cnpjDoCertificado(certificate);
    if (cnpjCertificado.isNull()) return certificate;

    const std::optional<DadosEmpresaDto> empresa = interaction().dadosEmpresa();
    // A CNPJ kept with its mask must still compare by its digits.
    const QString cnpjEmpresa =
        empresa ? StringExtension::extractNumbers(empresa->cpfCnpj) : QString();
    // Head office and branches share the first eight digits, the CNPJ root.
    if (cnpjEmpresa.isEmpty() || cnpjCertificado.left(8) != cnpjEmpresa.left(8)) {
        throw AppException(kCnpjNaoConfere);
    }
    return certificate;
}

QString CertificadoDigitalUtils::cnpjDoCertificado(const Certificate& certificate) {
    QString base64 = certificate.rootCertBase64Clean();
    base64.remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    const QString conteudo = QString::fromLatin1(QByteArray::fromBase64(base64.toLatin1()));
    // No look-ahead past the fourteenth digit: in DER the byte after a trailing common name is
    // often 0x30, which reads as the digit "0".
    static const QRegularExpression cnpj(QStringLiteral(":([0-9]{14})"));
    const QRegularExpressionMatch match = cnpj.match(conteudo);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString CertificadoDigitalUtils::mensagemDeErro(const std::exception& error) {
    if (const auto* arquivo = dynamic_cast<const CertificadoArquivoException*>(&error)) {
        return arquivo->acessoNegado() ? QStringLiteral("Acesso aos arquivos foi negado.")
                                       : arquivo->message();
    }
    if (dynamic_cast<const ExpiredCertificateException*>(&error)) {
        return QStringLiteral("Certificado digital está vencido.");
    }
    if (const auto* app = dynamic_cast<const AppException*>(&error)) return app->message();
    return QString::fromUtf8(error.what());
}
