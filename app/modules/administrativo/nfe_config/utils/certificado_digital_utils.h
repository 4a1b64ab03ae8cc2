#pragma once

#include <QCoroTask>

#include <QString>
#include <exception>
#include <functional>
#include <optional>

#include "app/modules/administrativo/dados_empresa/dtos/dados_empresa_dto.h"
#include "pkg_certificate/src/certificate.h"

class LoadingDialogController;
class QWidget;

// Where the operator picks the company's A1 certificate: the PFX file, its password, and the
// checks that it is still valid and issued to this company.
class CertificadoDigitalUtils {
public:
    // What the selection asks of the operator and of the company data. Tests replace them;
    // by default they are the system file dialog, the certificate-password dialog, the error
    // dialog and the stored company record.
    struct Interaction {
        // The chosen file's path, or a null text when none was chosen.
        std::function<QCoro::Task<QString>(QWidget* context)> escolherArquivo;
        std::function<QCoro::Task<std::optional<QString>>(QWidget* context)> pedirSenha;
        std::function<void(QWidget* context, const std::exception& error)> mostrarErro;
        std::function<std::optional<DadosEmpresaDto>()> dadosEmpresa;
    };
    static Interaction& interaction();
    static Interaction defaultInteraction();

    // The loaded certificate, or none when the operator cancelled or a failure was shown.
    // Never throws. Runs on the UI thread: it opens dialogs.
    static QCoro::Task<std::optional<Certificate>> selecionarCertificadoDigital(
        QWidget* context, LoadingDialogController* loader = nullptr);

    // Opens the file with the password and checks its validity and company; throws
    // CertificateException, ExpiredCertificateException or AppException.
    static Certificate _getCertificadoDigital(const QString& path, const QString& password);

    static bool _verificaPOSPodeSelecionarCertificado() { return true; }

    // The fourteen digits after the first colon followed by fourteen digits in the
    // certificate's encoded content (ICP-Brasil company certificates put "name:CNPJ" in the
    // common name); null when there is none, as in a personal certificate.
    static QString cnpjDoCertificado(const Certificate& certificate);

    // The text the error dialog shows for a failure of the selection.
    static QString mensagemDeErro(const std::exception& error);
};

// A file the selection could not read, with the operating system's description. Denied
// access gets its own text.
class CertificadoArquivoException : public AppException {
public:
    CertificadoArquivoException(QString message, bool acessoNegado)
        : AppException(std::move(message)), acessoNegado_(acessoNegado) {}
    bool acessoNegado() const { return acessoNegado_; }

private:
    bool acessoNegado_;
};
